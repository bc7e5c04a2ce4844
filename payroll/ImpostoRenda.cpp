#include "payroll/ImpostoRenda.h"

#include "common/Money.h"
#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace kx::payroll {

namespace {

bool temLinhaDeTransportador(ExecucaoFolha &x)
{
    // December's 13th-salary lines are not the month's
    const bool semDecimo = x.estado().mes_ini.month() == 12;
    bool tem = false;
    linhasDoMes(x, LinhasDoMes::Todas, [&](const LinhaTributavel &l) {
        if (semDecimo && (l.tipoNulo || l.tipoEntre({"D"})))
            return;
        if (l.gprov == QLatin1String("TA"))
            tem = true;
    });
    return tem;
}

double dedutivelPorDependente(TDM &dm)
{
    Dataset *im = dm.OS_Im;
    return im->isOpen() && im->hasCurrentRow() ? im->field(QStringLiteral("VDIR"))->asDouble() : 0.0;
}

int dependentes(TDM &dm, const QDate &mesIni)
{
    Dataset *depe = dm.PS_Depe;
    int n = 0;
    if (depe->isOpen())
        for (depe->first(); !depe->eof(); depe->next())
            if (dependenteNoMes(depe, mesIni))
                ++n;
    return n;
}

} // namespace

std::optional<ReducaoImposto> reducaoDoMes(TDM &dm, const QDate &mesIni, const QDate &mesFim)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select * from T_IRRF_REDUCAO where periodoi = (select max(periodoi) from T_IRRF_REDUCAO "
                            "where periodoi <= :ini AND (periodof >= :fim OR periodof IS NULL))"));
    q.setParam(QStringLiteral("ini"), fimDoDia(mesIni));
    q.setParam(QStringLiteral("fim"), inicioDoDia(mesFim));
    q.open();
    if (q.eof())
        return std::nullopt;
    return ReducaoImposto{q.asDouble(QStringLiteral("RENDA_ISENTA")), q.asDouble(QStringLiteral("REDUCAO_MAX")),
                          q.asDouble(QStringLiteral("RENDA_LIMITE")), q.asDouble(QStringLiteral("PARCELA")),
                          q.asDouble(QStringLiteral("FATOR"))};
}

double impostoReduzido(const ReducaoImposto &r, double renda, double imposto)
{
    double reducao = 0;
    if (renda <= r.rendaIsenta)
        reducao = std::min(r.reducaoMax, imposto);
    else if (renda <= r.rendaLimite)
        reducao = (Money::of(r.parcela) - Money::of(renda) * r.fator).centavos();
    return std::max((Money::of(imposto) - Money::of(std::max(reducao, 0.0))).centavos(), 0.0);
}

ImpostoCalculado impostoDaTabela(const QVector<FaixaTabela> &faixas, double base)
{
    const FaixaTabela *f = faixaDaBase(faixas, base);
    if (!f || f->al <= 0)
        return {};
    return {(Money::of(base) * f->al / 100 - Money::of(f->pd)).centavos(), textoTaxa(f->al)};
}

ImpostoCalculado impostoDoMes(const QVector<FaixaTabela> &faixas, double baseDeduzida, double renda,
                              const QDate &mesIni, const std::optional<ReducaoImposto> &reducao)
{
    if (faixas.isEmpty())
        return {};
    ImpostoCalculado imposto = impostoDaTabela(faixas, baseDeduzida);
    if (mesIni >= QDate(2023, 5, 1)) {
        // the simplified discount replaces the legal deductions
        const Money desconto = (Money::of(faixas.first().rs) * 0.25).rounded();
        const ImpostoCalculado simplificado = impostoDaTabela(faixas, (Money::of(renda) - desconto).toDouble());
        if (!(simplificado.valor > imposto.valor))
            imposto = simplificado;
    }
    if (reducao && imposto.valor > 0)
        imposto.valor = impostoReduzido(*reducao, renda, imposto.valor);
    return imposto;
}

bool retencaoDispensada(double imposto)
{
    return !(imposto > 10.00);
}

double baseIrrfFrete(double frete)
{
    return (Money::of(frete) * 0.1).centavos();
}

void cal_ir(ExecucaoFolha &x, const DatasFerias &ferias)
{
    EstadoCalculo &e = x.estado();
    TDM &dm = x.dm();

    if ((e.tipo_calc == QLatin1String("M") || e.tipo_calc == QLatin1String("R")) && temLinhaDeTransportador(x))
        e.base_ir = RoundHalfEven(e.base_ir * 0.4);
    e.num_dependentes = dependentes(dm, e.mes_ini);
    e.valor_linha = 0;
    e.aliquota = 0;

    const double vdir = dedutivelPorDependente(dm);
    // sums of amounts as written: a tie of the tax must not hang on the noise
    // of binary fractions
    const auto deducoes = [&](double baseIr, double inss, double faltas, double pensao) {
        return Money::of(baseIr) - Money::of(inss) - Money::of(faltas) - Money::of(pensao);
    };
    const Money porDependentes = vdir > 0 ? Money::of(vdir) * e.num_dependentes : Money();
    double base = (deducoes(e.base_ir, e.total_inss, e.total_faltas, e.valor_pensao) - porDependentes).toDouble();

    e.codch_linha.clear();
    if (!e.comp_linha.trimmed().isEmpty())
        e.codch_linha = primeiraRubrica(x, QStringLiteral("IR"), e.comp_linha);
    if (e.codch_linha.isEmpty())
        e.codch_linha = primeiraRubrica(x, QStringLiteral("IR"));
    if (e.codch_linha.isEmpty())
        e.codch_linha = QStringLiteral("550");

    // Absences are pay not received, not a deduction: the income of every road.
    double renda = (Money::of(e.base_ir) - Money::of(e.total_faltas)).toDouble();
    // A month split between service takers is taxed whole; this taker's
    // line carries his share, by his part of the taxable income.
    QVector<double> pesos;
    int indice = -1;
    if (e.impostos_do_mes && e.mes_dividido.ativo) {
        FigurasTomador &f = e.mes_dividido.doTomador(e.tomador_atual);
        f.temIr = true;
        f.baseIr = e.base_ir;
        f.faltas = e.total_faltas;
        f.pensao = e.valor_pensao;
        f.inss = e.total_inss;
        const QVector<FigurasTomador> todas = e.mes_dividido.figurasIr(e.tomador_atual, indice);
        if (!todas.isEmpty()) {
            Money somaBase, somaRenda;
            for (const FigurasTomador &t : todas) {
                somaBase += deducoes(t.baseIr, t.inss, t.faltas, t.pensao);
                somaRenda += Money::of(t.baseIr) - Money::of(t.faltas);
                pesos.append(t.baseIr);
            }
            base = (somaBase - porDependentes).toDouble();
            renda = somaRenda.toDouble();
        }
    }
    const QVector<FaixaTabela> faixas = faixasDoMes(dm.TS_Irrf);
    if (!faixas.isEmpty()) {
        const ImpostoCalculado imposto =
            impostoDoMes(faixas, base, renda, e.mes_ini, x.lidaUmaVez<std::optional<ReducaoImposto>>(
                             QStringLiteral("T_IRRF_REDUCAO %1 %2").arg(e.mes_ini.toString(Qt::ISODate), e.mes_fim.toString(Qt::ISODate)),
                             [&] { return reducaoDoMes(dm, e.mes_ini, e.mes_fim); }));
        e.valor_linha = imposto.valor;
        e.ref_linha = imposto.referencia;
        // the minimum withholding looks at the whole month's tax
        const bool retem = !retencaoDispensada(e.valor_linha);
        if (retem && !pesos.isEmpty())
            e.valor_linha = rateia(imposto.valor, pesos).at(indice);
        if (retem && e.valor_linha > 0) {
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
