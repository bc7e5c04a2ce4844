#include "payroll/ImpostoRenda.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

namespace kx::payroll {

namespace {

bool temLinhaDeTransportador(ExecucaoFolha &x)
{
    const QString semDecimo =
        x.estado().mes_ini.month() == 12 ? QStringLiteral("AND P_PROVENTOS.TIPO <> 'D'") : QString();
    bool tem = false;
    linhasDoMes(x, LinhasDoMes::Todas, semDecimo, [&tem](Query &q) {
        if (q.asString(QStringLiteral("GPROV")).trimmed() == QLatin1String("TA"))
            tem = true;
    });
    return tem;
}

double dedutivelPorDependente(TDM &dm)
{
    Dataset *im = dm.OS_Im;
    return im->isOpen() && im->hasCurrentRow() ? im->field(QStringLiteral("VDIR"))->asDouble() : 0.0;
}

int dependentes(TDM &dm)
{
    Dataset *depe = dm.PS_Depe;
    return depe->isOpen() ? depe->recordCount() : 0;
}

} // namespace

ImpostoCalculado impostoDaTabela(const QVector<FaixaTabela> &faixas, double base)
{
    const FaixaTabela *f = faixaDaBase(faixas, base);
    if (!f || f->al <= 0)
        return {};
    return {RoundHalfEven(base * f->al / 100 - f->pd), textoTaxa(f->al)};
}

void cal_ir(ExecucaoFolha &x, const DatasFerias &ferias)
{
    EstadoCalculo &e = x.estado();
    TDM &dm = x.dm();

    if ((e.tipo_calc == QLatin1String("M") || e.tipo_calc == QLatin1String("R")) && temLinhaDeTransportador(x))
        e.base_ir = RoundHalfEven(e.base_ir * 0.4);
    e.num_dependentes = dependentes(dm);
    e.valor_linha = 0;
    e.aliquota = 0;

    double base = e.base_ir - e.total_inss - e.total_faltas - e.valor_pensao;
    const double vdir = dedutivelPorDependente(dm);
    if (vdir > 0)
        base -= e.num_dependentes * vdir;

    e.codch_linha.clear();
    if (!e.comp_linha.trimmed().isEmpty())
        e.codch_linha = primeiraRubrica(dm, QStringLiteral("IR"), e.comp_linha);
    if (e.codch_linha.isEmpty())
        e.codch_linha = primeiraRubrica(dm, QStringLiteral("IR"));
    if (e.codch_linha.isEmpty())
        e.codch_linha = QStringLiteral("550");

    const QVector<FaixaTabela> faixas = faixasDoMes(dm.TS_Irrf);
    if (!faixas.isEmpty()) {
        ImpostoCalculado imposto = impostoDaTabela(faixas, base);
        if (e.mes_ini >= QDate(2023, 5, 1)) {
            // the simplified discount replaces every legal deduction
            const double desconto = RoundHalfEven(faixas.first().rs * 0.25);
            const ImpostoCalculado simplificado = impostoDaTabela(faixas, e.base_ir - desconto);
            if (!(simplificado.valor > imposto.valor))
                imposto = simplificado;
        }
        e.valor_linha = imposto.valor;
        e.ref_linha = imposto.referencia;
        if (e.valor_linha > 10.00) {
            const int cat = dm.PS_Folha->field(QStringLiteral("CAT"))->asInteger();
            const bool linhaFerias = e.linha_ferias == QLatin1String("S");
            const bool parte = e.parte_ferias == QLatin1String("M") || e.parte_ferias == QLatin1String("S");
            const QDate datap = linhaFerias ? ultimoDiaDoMes(ferias.inicio).addDays(5) : parte ? ferias.fim : e.mes_fim;
            QDate gpsp = e.data_pagto;
            if (e.tipo_calc == QLatin1String("F"))
                gpsp = linhaFerias ? ultimoDiaDoMes(ferias.fim).addDays(5) : parte ? ferias.fim : e.mes_fim;
            x.escritor().escreve({e.codch_linha, e.valor_linha, e.ref_linha, QString(),
                                  contribuinteIndividual(cat) ? QStringLiteral("P") : e.tipo_calc, datap, gpsp});
        }
    }
    e.comp_linha = QStringLiteral("     ");
    e.ref_linha = QStringLiteral("    ");
}

} // namespace kx::payroll
