#include "taxes/DarfBases.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace kx::taxes {

namespace {

const char *const Prefixos[NumColunasBase] = {"vs", "vc", "vp", "vl", "vi", "ss", "sc", "sp", "sl", "si", "sr", "sa"};

// Where each tax letter puts an exit's and a service's base.
struct Letra
{
    QChar letra;
    ColunaBase venda;
    ColunaBase servico;
};
const Letra Letras[] = {
    {QLatin1Char('S'), VendasSimples, ServicosSimples}, {QLatin1Char('P'), VendasPis, ServicosPis},
    {QLatin1Char('C'), VendasCofins, ServicosCofins},   {QLatin1Char('L'), VendasCsll, ServicosCsll},
    {QLatin1Char('I'), VendasIrpj, ServicosIrpj},
};

bool temLetra(const QString &codIr, QChar letra)
{
    return codIr.left(5).contains(letra);
}

QVariant inicioDoDia(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}


} // namespace

QString prefixoColuna(ColunaBase coluna)
{
    return QLatin1String(Prefixos[coluna]);
}

QString nomeCaixa(ColunaBase coluna, int mes)
{
    return prefixoColuna(coluna) + QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

const QStringList &caixasBase()
{
    static const QStringList nomes = [] {
        QStringList n;
        for (int c = 0; c < NumColunasBase; ++c)
            for (int mes = 1; mes <= 12; ++mes)
                n << nomeCaixa(ColunaBase(c), mes);
        return n;
    }();
    return nomes;
}

void acumulaSaida(BaseMes &base, int mes, const QString &enf, double bcimp, const QString &codIr)
{
    if (bcimp == 0)
        return;
    const bool transporte = enf.trimmed().toUpper() == QLatin1String("CTRC");
    for (const Letra &l : Letras) {
        if (!temLetra(codIr, l.letra))
            continue;
        const ColunaBase coluna = l.venda == VendasSimples && transporte ? ServicosSimples : l.venda;
        base(coluna, mes) += bcimp;
    }
}

void acumulaServico(BaseMes &base, int mes, double bcimp, double valord, double valorIra, const QString &codIr)
{
    base(ServicosIrRetido, mes) += valord;
    base(ServicosRetAntecipado, mes) += valorIra;
    if (bcimp == 0)
        return;
    for (const Letra &l : Letras)
        if (temLetra(codIr, l.letra))
            base(l.servico, mes) += bcimp;
}

Competencia competencia(const QString &cp)
{
    const QString t = cp.trimmed();
    bool okMes = false, okAno = false;
    const int mes = t.left(2).toInt(&okMes);
    const int ano = t.mid(3).toInt(&okAno);
    const bool digitos = t.size() == 7 && t.at(2) == QLatin1Char('/') && SoNumeros(t).size() == 6;
    if (!digitos || !okMes || !okAno || mes < 1 || mes > 12 || ano < 1)
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(cp).toStdString());
    Competencia c;
    c.mes = mes;
    c.ano = ano;
    c.DataIni = QDate(ano, mes, 1);
    c.DataFim = ultimoDiaDoMes(c.DataIni);
    c.IniMesSQL = c.DataIni.toString(QStringLiteral("MM/dd/yyyy"));
    c.FimMesSQL = c.DataFim.toString(QStringLiteral("MM/dd/yyyy"));
    c.IniAnoSQL = QStringLiteral("01/01/%1").arg(ano, 4, 10, QLatin1Char('0'));
    return c;
}

QDate ultimoDiaDoMes(const QDate &data)
{
    const QDate adiante = QDate(data.year(), data.month(), 1).addDays(45);
    return adiante.addDays(-adiante.day());
}

QDate foraDoFimDeSemana(const QDate &data)
{
    if (data.dayOfWeek() == Qt::Saturday)
        return data.addDays(2);
    if (data.dayOfWeek() == Qt::Sunday)
        return data.addDays(1);
    return data;
}

QDate vencimentoDoCodigo(const QDate &dataFim, int dvc)
{
    return vencimentoDarf(dataFim, dvc).data;
}

VencimentoDarf vencimentoDarf(const QDate &dataFim, int dvc)
{
    const QDate d = dvc > 0 ? dataFim.addDays(dvc) : dataFim;
    const QDate util = foraDoFimDeSemana(d);
    return {util, int(d.daysTo(util))};
}

int diaDeVencimento(const VencimentoDarf &calculado, const QDate &digitado)
{
    if (calculado.data.dayOfWeek() == Qt::Monday)
        return digitado.addDays(-calculado.deslocamento).day();
    return digitado.day();
}

QString competenciaPadrao(const QDate &hoje)
{
    return hoje.addDays(-22).toString(QStringLiteral("MM/yyyy"));
}

QDate vencimentoProvisorio(const QString &cp)
{
    return foraDoFimDeSemana(competencia(cp).DataFim.addDays(2));
}

QString textoBase(double valor)
{
    return FormatStr(QStringLiteral("%14s"), textoValor(valor));
}

QString textoPercentual(double valor)
{
    return FormatStr(QStringLiteral("%5s"), FormatFloat(QStringLiteral("0.00"), valor));
}

QString textoValor(double valor)
{
    return FormatFloat(QStringLiteral("###,###,##0.00"), valor);
}

qint64 emCentavos(double valor)
{
    return std::llround(RoundHalfEven(valor, 2) * 100);
}

double leCaixa(const QString &texto)
{
    double v = 0;
    if (!TryStrToFloat(TiraPontos(texto), v))
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido.").arg(texto.trimmed()).toStdString());
    return v;
}

void acumulaEmpresa(Database *db, Transaction *tr, int codEmp, const Competencia &comp, BasesDoAno &bases)
{
    // Documents dated on the last day, at any hour, belong to the month.
    const QVariant inicio = inicioDoDia(QDate(comp.ano, 1, 1));
    const QVariant fim = inicioDoDia(comp.DataFim.addDays(1));

    auto abre = [&](Query &q, const QString &sql) {
        q.setSql(sql);
        q.setParam(QStringLiteral("emp"), codEmp);
        q.setParam(QStringLiteral("ini"), inicio);
        q.setParam(QStringLiteral("fim"), fim);
        q.open();
    };

    Query saidas(db, tr);
    // Only the month of a date is read: a date and time per row costs more
    // than the rest of the row. Within one year the last exit in date order
    // is one of the latest month.
    abre(saidas, QStringLiteral("select extract(month from DATAS), ENF, VALORC, BCIMP, COD_IR from F_SAIDA\n"
                                "where cod_emp = :emp and datas >= :ini and datas < :fim"));
    int ultimoMes = 0;
    for (; !saidas.eof(); saidas.next()) {
        const int m = saidas.value(0).toInt();
        if (m == comp.mes)
            bases.VendasMes += saidas.value(2).toDouble();
        acumulaSaida(bases.base, m, saidas.value(1).toString(), saidas.value(3).toDouble(), saidas.value(4).toString());
        ultimoMes = std::max(ultimoMes, m);
    }
    if (ultimoMes > 0)
        bases.mesUltimaSaida = ultimoMes;
    saidas.close();

    Query servicos(db, tr);
    abre(servicos, QStringLiteral("select extract(month from DATA), VALOR, VALORD, VALOR_IRA, BCIMP, COD_IR from O_SERVICO\n"
                                  "where cod_emp = :emp and data >= :ini and data < :fim\n"
                                  "and (TOM_PRE <> 'T' or TOM_PRE is null)"));
    for (; !servicos.eof(); servicos.next()) {
        const int m = servicos.value(0).toInt();
        if (m == comp.mes)
            bases.ServicosMes += servicos.value(1).toDouble();
        acumulaServico(bases.base, m, servicos.value(4).toDouble(), servicos.value(2).toDouble(),
                       servicos.value(3).toDouble(), servicos.value(5).toString());
    }
    servicos.close();

    const int m = bases.mesUltimaSaida;
    bases.TemServico = m > 0 && bases.base(ServicosSimples, m) > 0 ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace kx::taxes
