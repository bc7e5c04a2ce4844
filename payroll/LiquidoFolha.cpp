#include "payroll/LiquidoFolha.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "payroll/PayrollSteps.h"
#include "payroll/TributosFolha.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"


namespace kx::payroll {

void liquido(ExecucaoFolha &x)
{
    EstadoCalculo &e = x.estado();
    e.total_proventos = e.total_descontos = e.total_adiant = e.total_tributos = 0;
    e.valor_liquido = e.liquido_legal = 0;
    if (e.tipo_calc.trimmed().isEmpty())
        e.tipo_calc = QStringLiteral("M");

    const TabelaItens itens = itensDaExecucao(x.dm(), &x);
    Dataset *prov = x.dm().PS_Prov;
    if (prov->isOpen()) {
        for (prov->first(); !prov->eof(); prov->next()) {
            const QString tipo = prov->field(QStringLiteral("TIPO"))->asString();
            const ItemCalculo *item = itens.item(textoDe(prov, "CODCH"));
            if (tipo != e.tipo_calc || !item)
                continue;
            const double valor = prov->field(QStringLiteral("VALOR"))->asDouble();
            if (item->rd == QLatin1String("R") && tipo != QLatin1String("A"))
                e.total_proventos += valor;
            if (item->rd == QLatin1String("D"))
                e.total_descontos += valor;
            if (item->gprov == QLatin1String("DA"))
                e.total_adiant += valor;
            if (item->gprov == QLatin1String("IN") || item->gprov == QLatin1String("IA")
                || item->gprov == QLatin1String("IR"))
                e.total_tributos += valor;
        }
    }
    e.valor_liquido = e.total_proventos - e.total_descontos;
    e.liquido_legal = e.total_proventos - e.total_tributos;
}

void cal_pensao(ExecucaoFolha &x)
{
    EstadoCalculo &e = x.estado();
    TDM &dm = x.dm();
    e.valor_linha = 0;
    Dataset *mov = dm.PS_Mov;
    const QString codch = e.codch_linha.trimmed();
    if (!mov->isOpen() || mov->isEmpty())
        return;
    if (!mov->hasCurrentRow() || textoDe(mov, "CODCH") != codch) {
        if (!mov->locate(QStringLiteral("CODCH"), codch))
            return;
    }
    const double qtd = mov->field(QStringLiteral("QTD"))->asDouble();
    e.ref_linha = FloatToStr(qtd) + QLatin1Char('%');

    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select UN from P_PTRD where CODCH = :c"));
    q.setParam(QStringLiteral("c"), codch);
    q.open();
    const QString un = q.eof() ? QString() : q.asString(QStringLiteral("UN")).trimmed();
    q.close();

    double valor = 0;
    if (un == QLatin1String("L") || un == QLatin1String("P"))
        valor = RoundHalfEven((e.liquido_legal - e.valor_sal_fam) * qtd / 100);
    else if (un == QLatin1String("0"))
        valor = e.salario_base * qtd / 100;
    else if (un == QLatin1String("1"))
        valor = (e.salario_mes - e.media_total) * qtd / 100;
    else if (un == QLatin1String("2")) {
        Dataset *im = dm.OS_Im;
        const double sm = im->isOpen() && im->hasCurrentRow() ? im->field(QStringLiteral("SM"))->asDouble() : 0.0;
        valor = sm * qtd / 100;
    } else if (un == QLatin1String("S"))
        valor = (e.salario_mes + e.salario_adic - e.media_total) * qtd / 100;
    else {
        valor = qtd;
        e.ref_linha.clear();
    }
    e.valor_linha = valor;
    if (valor <= 0)
        return;
    e.valor_pensao = valor;
    x.escritor().escreve({e.codch_linha, valor, e.ref_linha, QStringLiteral("     "), e.tipo_calc, e.mes_fim,
                          pagamentoDaLinha(e, e.mes_fim)});
}

void cal_sind_anual(ExecucaoFolha &x)
{
    EstadoCalculo &e = x.estado();
    TDM &dm = x.dm();
    const int ano = e.mes_ini.year();
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select count(*) from P_PROVENTOS INNER JOIN P_PTRD ON P_PROVENTOS.CODCH = P_PTRD.CODCH "
                            "WHERE P_PROVENTOS.COD_EMP = :emp AND P_PROVENTOS.MAT = :mat "
                            "AND P_PROVENTOS.DATAP BETWEEN :vmesi AND :vmesf AND P_PTRD.GPROV = 'SC'"));
    q.setParam(QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP")));
    q.setParam(QStringLiteral("mat"), textoDe(dm.PS_Folha, "MAT"));
    q.setParam(QStringLiteral("vmesi"), inicioDoDia(QDate(ano, 1, 1)));
    q.setParam(QStringLiteral("vmesf"), fimDoDia(ultimoDiaDoMes(QDate(ano, 2, 1))));
    q.open();
    const bool admissional = !q.eof() && q.value(0).toInt() > 0;
    q.close();
    if (admissional)
        return;

    const QString sa = primeiraRubrica(x, QStringLiteral("SA"));
    if (!sa.isEmpty())
        e.codch_linha = sa;
    const double diaria = RoundHalfEven((e.salario_base + e.media_total) / 30);
    double valor = diaria / 30 * e.dias_trab;
    if (e.letra_fgts_afast != QLatin1String("Q") && e.dias_trab == 0)
        valor = 0;
    e.valor_linha = valor;
    if (valor <= 0)
        return;
    x.escritor().escreve({e.codch_linha, valor, QStringLiteral("1 d"), QStringLiteral("     "),
                          e.letra_fgts_afast == QLatin1String("Q") ? QStringLiteral("S") : e.tipo_calc, e.mes_fim,
                          pagamentoDaLinha(e, e.mes_fim)});
}

} // namespace kx::payroll
