#include "fiscal/FiscalPeriodo.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "fiscal/PastasXml.h"

#include <QDateTime>
#include <QDir>

namespace kx::fiscal {

QDate inicioPadrao(const QDate &hoje)
{
    const QDate antes = hoje.addDays(-12);
    return QDate(antes.year(), antes.month(), 1);
}

QDate fimDoPeriodo(const QDate &inicio, bool ipi, int decendio)
{
    if (ipi && decendio == 1)
        return QDate(inicio.year(), inicio.month(), 10);
    if (ipi && decendio == 2)
        return QDate(inicio.year(), inicio.month(), 20);
    return QDate(inicio.year(), inicio.month(), inicio.daysInMonth());
}

QDate dataDoTexto(const QString &texto)
{
    return StrToDate(texto);
}

QDate dataDoDia(const QString &dia, const QString &mesAno)
{
    return QDate::fromString(dia.trimmed().rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') + mesAno.trimmed(),
                             QStringLiteral("dd/MM/yyyy"));
}

QVariant dataHora(const QDate &data)
{
    return data.isValid() ? QVariant(QDateTime(data, QTime(0, 0))) : QVariant();
}

QString textoSql(const QString &ddmmyyyy)
{
    return ddmmyyyy.mid(3, 2) + QLatin1Char('/') + ddmmyyyy.mid(0, 2) + QLatin1Char('/') + ddmmyyyy.mid(6, 4);
}

void criaPastasPeriodo(const QString &pastaSistema, int codEmp, const QDate &fim)
{
    const QDir raiz(pastaSistema);
    const QString empresa = StrZero(QString::number(codEmp), 5);
    const QString ano = QString::number(fim.year());
    raiz.mkpath(QStringLiteral("LDIGITAL/%1/%2").arg(empresa, ano));
    raiz.mkpath(pastaXml(pastaSistema, codEmp, fim, true));
    raiz.mkpath(pastaXml(pastaSistema, codEmp, fim, false));
    // A single level: nothing is made when NFE_XML\xml is missing.
    raiz.mkdir(QStringLiteral("NFE_XML/xml/NFe"));
}

QString itemSerie(const QString &especie, const QString &serie, const QString &subSerie, const QString &descricao,
                  int codAidf)
{
    return especie + QLatin1Char(' ') + serie + QLatin1Char(' ') + subSerie + QLatin1Char(' ') + descricao
           + QStringLiteral(" 0") + QString::number(codAidf);
}

int codigoDoItemSerie(const QString &item)
{
    const QString ultimo = item.section(QLatin1Char(' '), -1);
    bool ok = false;
    const int codigo = ultimo.toInt(&ok);
    return ok ? codigo : 0;
}

QString itemSituacao(const QString &codSitr, const QString &descricao)
{
    return codSitr + QStringLiteral("    |  ") + descricao;
}

bool situacaoCanceladaSemCfop(const QString &codSitr, const QString &cfed)
{
    return codSitr.left(3).toUpper() == QLatin1String("CAN") && PreparaSefip(cfed).trimmed().isEmpty();
}

} // namespace kx::fiscal
