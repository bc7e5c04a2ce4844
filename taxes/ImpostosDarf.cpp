#include "taxes/ImpostosDarf.h"

#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "taxes/DarfBases.h"

#include <QDateTime>

#include <algorithm>

namespace kx::taxes {

namespace {

double centavos(double v)
{
    return RoundHalfEven(v, 2);
}

// The sum of the month's payroll lines that a condition on the item and the
// employee selects.
double somaFolha(TDM &dm, int emp, const Competencia &comp, const QString &condicao, const QVariantMap &extras = {})
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT SUM(P.VALOR) FROM P_PROVENTOS P\n"
                            "INNER JOIN P_PTRD T ON T.CODCH = P.CODCH\n"
                            "INNER JOIN P_FOLHA F ON F.COD_EMP = P.COD_EMP AND F.MAT = P.MAT\n"
                            "WHERE P.COD_EMP = :emp\n"
                            "AND P.DATAP >= :inicio AND P.DATAP < :depois\n")
             + condicao);
    q.setParam(QStringLiteral("emp"), emp);
    q.setParam(QStringLiteral("inicio"), comp.DataIni.startOfDay());
    q.setParam(QStringLiteral("depois"), comp.DataFim.addDays(1).startOfDay());
    q.setParams(extras);
    q.open();
    const double soma = q.eof() ? 0 : q.value(0).toDouble();
    q.close();
    return soma;
}

} // namespace

DasDoMes dasPeloServico(TDM &dm, GpsMensal gps)
{
    return [&dm, gps](const EntradaDarf &e) {
        ProtocoloDas das(dm);
        if (gps)
            das.setGps(gps);
        das.Tag = 2;
        das.EmpresaDarf = e.empresa.COD_EMP;
        das.cp = e.cp;
        das.FormShow();
        das.cp = e.cp;
        SimplesDoMes r;
        r.valor = das.valorDoMes();
        r.linhas = das.Memo1;
        return r;
    };
}

BlocosImpostos::BlocosImpostos(TDM &dm, DasDoMes das) : m_dm(dm), m_das(das ? std::move(das) : dasPeloServico(dm))
{
}

double BlocosImpostos::folha(const EntradaDarf &e, ResultadoDarf &)
{
    const Competencia comp = competencia(e.cp);
    if (e.codigo.COD_DARF.trimmed() == QLatin1String("8301")) {
        // Earnings subject to INSS of active employees still employed after
        // the month's first day (a null ATIVO is no active employee).
        const double folhaMes = somaFolha(m_dm, e.empresa.COD_EMP, comp,
                                          QStringLiteral("AND T.RD = 'R' AND T.INSS = 'S' AND F.ATIVO <> 'N'\n"
                                                         "AND (F.DEMISSAO IS NULL OR F.DEMISSAO >= :segundoDia)"),
                                          {{QStringLiteral("segundoDia"), comp.DataIni.addDays(1).startOfDay()}});
        return centavos(e.codigo.AL_SER / 100 * folhaMes);
    }
    // The income tax withheld from the employees on the books some day of the month.
    return somaFolha(m_dm, e.empresa.COD_EMP, comp,
                     QStringLiteral("AND T.GPROV = 'IR'\n"
                                    "AND F.ADMISSAO < :depois AND (F.DEMISSAO IS NULL OR F.DEMISSAO >= :inicio)"));
}

double BlocosImpostos::receitaBruta(const EntradaDarf &e, ResultadoDarf &r)
{
    r.Panel6 = true;
    r.caixas.insert(QStringLiteral("edtSmes"), textoMes(e.ServicosMes));
    r.caixas.insert(QStringLiteral("edtAls"), textoPercentual(e.empresa.ALISS));
    const QString cod = e.codigo.COD_DARF.trimmed();
    if (cod == QLatin1String("2985") && emCentavos(e.ServicosMes) > 0)
        return centavos(e.ServicosMes * e.empresa.ALISS / 100);
    if (cod == QLatin1String("2991") && emCentavos(e.VendasMes) > 0)
        return centavos(e.VendasMes * e.empresa.ALISS / 100);
    return 0;
}

double BlocosImpostos::simples(const EntradaDarf &e, ResultadoDarf &r)
{
    r.SimplesVisivel = true;
    const SimplesDoMes das = m_das(e);
    r.Memo1 = das.linhas.join(QLatin1Char('\n')).trimmed();
    // The DAS goes into the deposit box only for the user's information:
    // the slip carries this branch's own amount.

    const BaseMes &b = e.caixas;
    const int m = competencia(e.cp).mes;
    double vendas = 0, servicos = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        vendas += b(VendasSimples, mes);
        servicos += b(ServicosSimples, mes);
    }
    const double receita = vendas + servicos;
    if (m % 3 != 0)
        return 0;
    double vTrim = 0, sTrim = 0;
    for (int mes = m - 2; mes <= m; ++mes) {
        vTrim += b(VendasSimples, mes);
        sTrim += b(ServicosSimples, mes);
    }
    r.caixas.insert(QStringLiteral("edtVtrim"), textoBase(vTrim));
    r.caixas.insert(QStringLiteral("edtStrim"), textoBase(sTrim));
    if (emCentavos(receita) <= emCentavos(LimiteAdicionalSimples))
        return 0;

    double anteriores = 0; // the quarters before this one
    for (int mes = 1; mes <= m - 3; ++mes)
        anteriores += b(VendasSimples, mes) + b(ServicosSimples, mes);
    // Only revenue above the limit pays, each part in the quarter it came:
    // what the year owes so far less what the earlier quarters owed, so the
    // quarters' slips add up to the year's additional to the cent.
    const auto acima = [](double ate) { return std::max(0.0, ate - LimiteAdicionalSimples); };
    const auto devido = [&](double ate) { return centavos(acima(ate) * 0.08 * 0.1); };
    const double excesso = acima(receita) - acima(anteriores);
    const double presumido = excesso * 0.08;
    const double adicional = devido(receita) - devido(anteriores);
    r.Label36Visivel = true;
    r.Label36 = QStringLiteral("Atenção:Ad.IR(10%)fat>750.000,00");
    r.Label37 = textoValor(excesso) + QStringLiteral("x8%/") + textoValor(presumido) + QStringLiteral("x10%");
    r.caixas.insert(QStringLiteral("edtVMes"), textoMes(b(VendasSimples, m)));
    r.caixas.insert(QStringLiteral("edtVacm"), textoMes(vendas));
    r.caixas.insert(QStringLiteral("edtSmes"), textoMes(b(ServicosSimples, m)));
    r.caixas.insert(QStringLiteral("edtSacm"), textoMes(servicos));
    r.caixas.insert(QStringLiteral("edtTacm"), textoMes(receita));
    // The slip and the callers see the IRPJ code.
    kx::data::reabre(m_dm.TS_CRDarf,
                     {QStringLiteral("select * from T_CRDARF\nWHERE COD_DARF = :cod\nORDER BY cod_darf"),
                      {{QStringLiteral("cod"), QStringLiteral("2089")}}});
    m_dm.TS_CRDarf->first();
    return adicional;
}

} // namespace kx::taxes
