#include "payroll/ContribuicaoInss.h"

#include "common/Money.h"
#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <functional>

namespace kx::payroll {

namespace {

// The day the vacation step's INSS line belongs to; the month's last day
// for every other step.
QDate dataDaLinha(const EstadoCalculo &e, const DatasFerias &ferias)
{
    if (e.linha_ferias == QLatin1String("S"))
        return ultimoDiaDoMes(ferias.inicio).addDays(5);
    if (e.parte_ferias == QLatin1String("M"))
        return ferias.inicio;
    if (e.parte_ferias == QLatin1String("S"))
        return ferias.fim;
    return e.mes_fim;
}

struct BaseDoMes
{
    double base = 0;
    bool transportador = false;
};

// The base of a monthly or termination step from the lines stored so far:
// the lines of the run's type, plus the month's vacation and leave lines,
// whose INSS is noted in inss_ferias_afast.
BaseDoMes baseDasLinhas(ExecucaoFolha &x)
{
    EstadoCalculo &e = x.estado();
    BaseDoMes b;
    // December's 13th salary has a base of its own
    const bool semDecimo = e.mes_ini.month() == 12;
    linhasDoMes(x, LinhasDoMes::TodasDoTomador, [&](const LinhaTributavel &l) {
        if (semDecimo && (l.tipoNulo || l.tipoEntre({"D"})))
            return;
        if (l.gprov == QLatin1String("TA"))
            b.transportador = true;
        if (l.tipo == e.tipo_calc && l.inss)
            b.base += l.valor;
    });
    linhasDoMes(x, LinhasDoMes::ComRubricaDoTomador, [&](const LinhaTributavel &l) {
        if (!l.tipoEntre({"F", "S"}))
            return;
        if (l.inss) {
            b.base += l.valor;
            e.base_inss += l.valor;
        }
        if (l.gprov == QLatin1String("IN"))
            e.inss_ferias_afast += l.valor;
    });
    return b;
}

} // namespace

QVector<ParcelaInss> inssProgressivo(const QVector<FaixaTabela> &faixas, double base)
{
    QVector<ParcelaInss> parcelas;
    if (faixas.isEmpty())
        return parcelas;
    base = std::min(base, faixas.last().rs);
    Money exato, largura, anteriores;
    for (const FaixaTabela &f : faixas) {
        const bool dentro = f.ri <= base && base <= f.rs;
        const Money parcela = dentro ? Money::of(base) - Money::of(f.ri) : Money::of(f.rs) - largura;
        const Money valor = parcela * f.al / 100;
        exato += valor;
        parcelas.append({f.al, truncaCentavos(valor.toDouble())});
        if (dentro)
            break;
        largura += parcela;
        anteriores += Money::of(parcelas.last().valor);
    }
    parcelas.last().valor = (exato.rounded() - anteriores).centavos();
    return parcelas;
}

double contribuicaoIndividual(const QVector<FaixaTabela> &faixas, double base, double aliquota, double jaRetido)
{
    if (faixas.isEmpty())
        return 0;
    const double teto = faixas.last().rs;
    double valor = aliquota / 100 * std::min(base, teto);
    if (jaRetido > 0) {
        const Money limite = Money::of(teto) * aliquota / 100 - Money::of(jaRetido);
        valor = std::min(valor, limite.toDouble());
    }
    return std::max(valor, 0.0);
}

double baseInssFrete(double frete)
{
    return RoundHalfEven(frete * 0.2);
}

double terceirosFrete(double baseInss)
{
    return RoundHalfEven(baseInss * 0.025);
}

void cal_inss(ExecucaoFolha &x, const DatasFerias &ferias)
{
    EstadoCalculo &e = x.estado();
    TDM &dm = x.dm();
    Dataset *folha = dm.PS_Folha;

    e.inss_ferias_afast = 0;
    double base = e.base_inss;
    bool transportador = false;
    if (e.tipo_calc == QLatin1String("M")
        || (e.tipo_calc == QLatin1String("R") && e.comp_linha.trimmed() != QLatin1String("13SAL"))) {
        const BaseDoMes b = baseDasLinhas(x);
        base = b.base;
        transportador = b.transportador;
    }

    const double valorFixo = folha->field(QStringLiteral("VAL_INSS_DIF"))->asDouble();
    if (textoDe(folha, "CAL_INSS_DIF") == QLatin1String("S") && valorFixo > 0)
        e.base_inss = valorFixo;

    e.soma_inss_faixas = 0;
    e.valor_linha = 0;
    e.ref_linha = QStringLiteral("    ");
    e.aliquota = 0;
    base = std::max(base - e.total_faltas, 0.0);

    const int cat = folha->field(QStringLiteral("CAT"))->asInteger();
    e.codch_linha = primeiraRubrica(x, QStringLiteral("IN"));
    if (e.codch_linha.isEmpty())
        e.codch_linha = QStringLiteral("500");
    if (contribuinteIndividual(cat)) {
        const QString ia = primeiraRubrica(x, QStringLiteral("IA"));
        if (!ia.isEmpty())
            e.codch_linha = ia;
        e.aliquota = textoDe(dm.OS_Empresas, "FPAS") == QLatin1String("639") ? 20 : 11;
    } else if (!e.comp_linha.trimmed().isEmpty()) {
        const QString doPasso = primeiraRubrica(x, QStringLiteral("IN"), e.comp_linha);
        if (!doPasso.isEmpty())
            e.codch_linha = doPasso;
    }

    const QVector<FaixaTabela> faixas = faixasDoMes(dm.TS_Inss);
    const bool progressivo = !transportador && !faixas.isEmpty() && e.aliquota <= 0
                             && e.mes_ini >= QDate(2020, 3, 1) && cat < 700;
    // a split month shares the brackets only when every part walks them with nothing to net off
    const bool mesDividido = e.impostos_do_mes && e.mes_dividido.ativo;
    if (mesDividido) {
        FigurasTomador &f = e.mes_dividido.doTomador(e.tomador_atual);
        f.inssProgressivo = progressivo && e.inss_ferias_afast <= 0;
        f.baseInss = base;
    }
    if (transportador) {
        e.base_inss = baseInssFrete(e.base_inss);
        base = baseInssFrete(base);
        e.valor_linha = terceirosFrete(base);
        e.ref_linha = textoTaxa(2.5);
        e.comp_linha = QStringLiteral("Terc.");
        if (e.valor_linha > 0)
            cal_inss_i(x, ferias);
        return;
    }
    if (faixas.isEmpty())
        return;
    if (e.aliquota > 0) {
        e.valor_linha = contribuicaoIndividual(faixas, e.base_inss, e.aliquota);
        e.ref_linha = textoTaxa(e.aliquota);
        if (e.valor_linha > 0)
            cal_inss_i(x, ferias);
        return;
    }

    if (e.mes_ini >= QDate(2020, 3, 1) && cat < 700) {
        e.ref_linha.clear();
        if (mesDividido && e.inss_ferias_afast <= 0) {
            int indice = -1;
            const QVector<double> bases = e.mes_dividido.basesInss(e.tomador_atual, indice);
            if (!bases.isEmpty()) {
                // the brackets walked once by the whole month; each line shared by the takers' bases
                double todas = 0;
                for (double b : bases)
                    todas += b;
                for (const ParcelaInss &p : inssProgressivo(faixas, todas)) {
                    e.aliquota = p.aliquota;
                    e.valor_linha = rateia(p.valor, bases).at(indice);
                    e.ref_linha = textoTaxa(p.aliquota);
                    if (e.valor_linha > 0)
                        cal_inss_i(x, ferias);
                }
                return;
            }
        }
        const QVector<ParcelaInss> parcelas = inssProgressivo(faixas, base);
        for (const ParcelaInss &p : parcelas) {
            e.aliquota = p.aliquota;
            e.valor_linha = p.valor;
            e.ref_linha = textoTaxa(p.aliquota);
            if (p.valor > 0) {
                if (e.inss_ferias_afast > 0)
                    e.soma_inss_faixas = RoundHalfEven(e.soma_inss_faixas + p.valor);
                else
                    cal_inss_i(x, ferias);
            }
        }
        if (e.inss_ferias_afast > 0) {
            e.valor_linha = RoundHalfEven(e.soma_inss_faixas - e.inss_ferias_afast);
            if (e.valor_linha > 0)
                cal_inss_i(x, ferias);
        }
        return;
    }

    // one rate on the whole base, the amount capped at the ceiling's
    const FaixaTabela *f = faixaDaBase(faixas, base);
    const FaixaTabela &ultima = faixas.last();
    e.aliquota = f->al;
    e.valor_linha = f->al > 0 ? f->al / 100 * e.base_inss : f->rs * f->al / 100;
    e.ref_linha = textoTaxa(e.aliquota);
    if (e.valor_linha > ultima.rs * e.aliquota / 100) {
        e.aliquota = ultima.al;
        e.valor_linha = ultima.rs * ultima.al / 100;
        e.ref_linha = textoTaxa(e.aliquota);
    }
    if (e.inss_ferias_afast > 0)
        e.valor_linha -= e.inss_ferias_afast;
    if (e.valor_linha > 0)
        cal_inss_i(x, ferias);
}

void cal_inss_i(ExecucaoFolha &x, const DatasFerias &ferias)
{
    EstadoCalculo &e = x.estado();
    const int cat = x.dm().PS_Folha->field(QStringLiteral("CAT"))->asInteger();
    if (cat == 901)
        return;
    QString tipo = e.tipo_calc;
    if (contribuinteIndividual(cat))
        tipo = QStringLiteral("P");
    else if (e.comp_linha == QLatin1String("Afast."))
        tipo = e.letra_fgts_afast == QLatin1String("Q") ? e.tipo_calc : QStringLiteral("S");
    const QDate datap = dataDaLinha(e, ferias);
    x.escritor().escreve({e.codch_linha, e.valor_linha, e.ref_linha, QString(), tipo, datap, pagamentoDaLinha(e, datap)});
    e.total_inss += e.valor_linha;
}

} // namespace kx::payroll
