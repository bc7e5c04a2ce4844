#include "office/DarfIrFonte.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "taxes/AcrescimosLegais.h"

#include <QDateTime>

#include <algorithm>

namespace kx::office {

namespace {

const QString ItensIr = QStringLiteral("FROM P_PROVENTOS\n"
                                      "JOIN P_PTRD ON P_PROVENTOS.codch = P_PTRD.codch\n");
const QString PeriodoIr = QStringLiteral("WHERE P_PROVENTOS.GPSP BETWEEN :ini AND :fim\n"
                                         "AND P_PTRD.gprov = 'IR'\n");

void periodo(Query &q, const QDate &inicio, const QDate &fim)
{
    q.setParam(QStringLiteral("ini"), QDateTime(inicio, QTime(0, 0)));
    q.setParam(QStringLiteral("fim"), QDateTime(fim, QTime(23, 59, 59, 999)));
}

} // namespace

DarfIrFonte::DarfIrFonte(TDM &dm)
    : m_dm(dm)
{
}

QDate DarfIrFonte::inicioProposto(const QDate &hoje)
{
    const QDate anterior = hoje.addDays(-hoje.day());
    return QDate(anterior.year(), anterior.month(), 1);
}

QDate DarfIrFonte::fimDoPeriodo(const QDate &inicio)
{
    return QDate(inicio.year(), inicio.month(), 1).addMonths(1).addDays(-1);
}

QList<IrFonteEmpresa> DarfIrFonte::empresas(const QDate &inicio, const QDate &fim) const
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    // Summed first and the company looked up once per row of the sum, not
    // once per line.
    q.setSql(QStringLiteral("SELECT t.cod_emp, O_Empresa.razao_social, O_Empresa.cpf_cnpj, O_Empresa.telefones, "
                            "t.ano, t.mes, t.total FROM (SELECT P_PROVENTOS.cod_emp, "
                            "extract(year from P_PROVENTOS.GPSP) as ano, extract(month from P_PROVENTOS.GPSP) as mes, "
                            "SUM(P_PROVENTOS.valor) as total\n")
             + ItensIr + PeriodoIr
             + QStringLiteral("GROUP BY 1, 2, 3) t\n"
                              "LEFT OUTER JOIN O_Empresa ON t.cod_emp = O_Empresa.cod_emp\n"
                              "ORDER BY t.cod_emp, t.ano, t.mes"));
    periodo(q, inicio, fim);
    QList<IrFonteEmpresa> r;
    for (q.open(); !q.eof(); q.next())
        r.append({q.asInteger(QStringLiteral("COD_EMP")), q.asString(QStringLiteral("RAZAO_SOCIAL")).trimmed(),
                  q.asString(QStringLiteral("CPF_CNPJ")).trimmed(), q.asString(QStringLiteral("TELEFONES")).trimmed(),
                  q.asInteger(QStringLiteral("ANO")), q.asInteger(QStringLiteral("MES")),
                  q.asDouble(QStringLiteral("TOTAL"))});
    return r;
}

QList<IrFonteLinha> DarfIrFonte::linhas(const QDate &inicio, const QDate &fim) const
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT P_PROVENTOS.cod_emp, P_PROVENTOS.mat, P_Folha.empregado, P_Folha.admissao, "
                            "P_Folha.cargo, P_PROVENTOS.datap, P_PROVENTOS.GPSP, P_PROVENTOS.valor\n")
             + ItensIr
             + QStringLiteral("LEFT OUTER JOIN P_folha ON P_PROVENTOS.mat = P_folha.mat "
                              "AND P_PROVENTOS.cod_emp = P_folha.cod_emp\n")
             + PeriodoIr + QStringLiteral("ORDER BY P_Folha.empregado, P_PROVENTOS.mat"));
    periodo(q, inicio, fim);
    QList<IrFonteLinha> r;
    for (q.open(); !q.eof(); q.next())
        r.append({q.asInteger(QStringLiteral("COD_EMP")), q.asString(QStringLiteral("MAT")),
                  q.asString(QStringLiteral("EMPREGADO")).trimmed(), q.asString(QStringLiteral("CARGO")).trimmed(),
                  q.asDate(QStringLiteral("ADMISSAO")), q.asDate(QStringLiteral("DATAP")), q.asDate(QStringLiteral("GPSP")),
                  q.asDouble(QStringLiteral("VALOR"))});
    return r;
}

std::optional<int> DarfIrFonte::diaVencimento() const
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select DVC from T_CRDARF where COD_DARF = :cod"));
    q.setParam(QStringLiteral("cod"), CodigoIrFonte);
    q.open();
    if (q.eof()) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning,
                                  QStringLiteral("O código de receita %1 não está na tabela de Códigos DARF.")
                                      .arg(CodigoIrFonte));
        return std::nullopt;
    }
    return q.isNull(QStringLiteral("DVC")) ? 0 : q.asInteger(QStringLiteral("DVC"));
}

QDate DarfIrFonte::vencimento(const QDate &fim, int dia, const kx::taxes::Feriados &feriados)
{
    const QDate seguinte = QDate(fim.year(), fim.month(), 1).addMonths(1);
    const QDate venc = dia > 0 ? QDate(seguinte.year(), seguinte.month(), std::min(dia, seguinte.daysInMonth())) : fim;
    return kx::taxes::diaUtilAnterior(venc, feriados);
}

std::optional<double> valorDigitado(const QString &texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    t.remove(QLatin1Char('.'));
    double v = 0;
    if (!TryStrToFloat(t, v))
        return std::nullopt;
    return v;
}

} // namespace kx::office
