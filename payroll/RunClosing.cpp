#include "payroll/RunClosing.h"

#include "payroll/LeaveLines.h"
#include "payroll/TerminationLines.h"

#include <cmath>

namespace kx::payroll {

namespace {

bool mensalOuRescisao(const EstadoCalculo &e)
{
    return e.tipo_calc == QLatin1String("M") || e.tipo_calc == QLatin1String("R");
}

void intermitente(EstadoCalculo &e, Passagem &p)
{
    if (p.emp.tipoContr != QLatin1String("4") || e.tipo_calc == QLatin1String("R"))
        return;
    const double d = centavos(e.base_inss / 12);
    if (p.itens.item(QStringLiteral("275")) && d > 0)
        gravaLinha(e, p, QStringLiteral("275"), d, QString(), QString(), e.tipo_calc);
    const ItemCalculo *ferias = p.itens.item(QStringLiteral("276"));
    if (p.cfg.calFeriasProp.trimmed() != QLatin1String("M") || !ferias)
        return;
    const double v = centavos(d + d / 3);
    if (v <= 0)
        return;
    somaBasesImpostos(e, ferias, d + v);
    gravaLinha(e, p, QStringLiteral("276"), v, QString(), QString(), e.tipo_calc);
}

void descontoAdiantamentos(EstadoCalculo &e, Passagem &p)
{
    if (e.adiant_pagos <= 0)
        return;
    const ItemCalculo *da = p.itens.primeiroDoGrupo(QStringLiteral("DA"));
    // an advance paid and not discounted would overstate the net pay
    if (!da)
        throw ErroEntrada(QStringLiteral("Não há no cadastro de proventos código do grupo Desconto de Adiantamento (DA)."));
    gravaLinha(e, p, da->codch, e.adiant_pagos, QString(), QString(), tipoAvaliado(e, p));
}

void arredondamentoAnterior(EstadoCalculo &e, Passagem &p)
{
    e.arred_anterior = 0;
    if (p.cfg.arred.trimmed() <= QLatin1String("0"))
        return;
    if (p.arredondamentoAnterior && *p.arredondamentoAnterior > 0)
        e.arred_anterior = *p.arredondamentoAnterior;
    const ItemCalculo *wd = p.itens.primeiroDoGrupo(QStringLiteral("WD"));
    if (e.arred_anterior > 0 && e.dias_trab > 0 && mensalOuRescisao(e) && wd)
        gravaLinha(e, p, wd->codch, e.arred_anterior, QString(), QString(), e.tipo_calc);
}

// The paid-leave days of the vacations starting in the month.
void licencaRemunerada(EstadoCalculo &e, Passagem &p)
{
    if (p.diasRemunerados <= 0)
        return;
    const double valor = centavos(p.diasRemunerados * (e.salario_base + e.media_total) / 30);
    // without the item the line would take whatever item came last
    const ItemCalculo *lr = p.itens.primeiroDoGrupo(QStringLiteral("LR"));
    if (!lr)
        throw ErroEntrada(MsgSemLicencaRemunerada);
    somaBasesImpostos(e, lr, valor);
    gravaLinha(e, p, lr->codch, valor, textoDias(p.diasRemunerados), QString(), e.tipo_calc);
}

void sindicatoAdmissional(EstadoCalculo &e, Passagem &p)
{
    const ItemCalculo *sc = p.itens.primeiroDoGrupo(QStringLiteral("SC"));
    const QDate adm = p.emp.admissao;
    if (!sc || !adm.isValid() || adm.toString(QStringLiteral("MM/yyyy")) != p.cp.trimmed())
        return;
    if (e.dias_afast != 0 || !mensalOuRescisao(e) || p.cfg.calsia.trimmed() != QLatin1String("S")
        || p.emp.isind != QLatin1String("N") || adm.month() == 3)
        return;
    const double valor = e.dias_trab == 0 ? 0 : centavos((e.media_total + e.salario_adic) / 30);
    if (valor > 0)
        gravaLinha(e, p, sc->codch, valor, QStringLiteral("1 d"), QStringLiteral("     "), e.tipo_calc);
}

void arredondamentoDoLiquido(EstadoCalculo &e, Passagem &p)
{
    p.valor_arred = 0;
    if (e.valor_liquido <= 0 || p.emp.cat >= 700)
        return;
    p.valor_arred = arredondamentoLiquido(e.valor_liquido, p.cfg.arred.trimmed());
    const ItemCalculo *wr = p.itens.primeiroDoGrupo(QStringLiteral("WR"));
    if (p.valor_arred > 0 && e.tipo_calc == QLatin1String("M") && wr)
        gravaLinha(e, p, wr->codch, p.valor_arred, QString(), QString(), e.tipo_calc);
}

} // namespace

double arredondamentoLiquido(double liquido, const QString &arred)
{
    const qint64 cents = std::llround(liquido * 100);
    if (cents <= 0)
        return 0;
    const qint64 passo = arred == QLatin1String("2") ? 100 : arred == QLatin1String("1") ? 10 : 0;
    if (passo == 0 || cents % passo == 0)
        return 0;
    return double(passo - cents % passo) / 100;
}

void linhaDepositoFgts(EstadoCalculo &e, Passagem &p, bool referenciaFixa)
{
    if (p.cfg.tcf.trimmed() != QLatin1String("S") || p.emp.cat >= 700)
        return;
    e.base_fgts_resc -= e.total_faltas;
    const bool aprendiz = p.emp.cat == 103;
    // the reference shows the rate the deposit was taken at
    const double aliquota = aprendiz ? 2 : p.im.alfgts > 0 ? p.im.alfgts : 8;
    const double valor = centavos(e.base_fgts_resc * aliquota / 100);
    if (valor <= 0)
        return;
    QString codigo = QStringLiteral("441");
    for (const ItemCalculo &i : p.itens.itens())
        if (i.descricao.trimmed() == QLatin1String("FGTS DEP")) {
            codigo = i.codch;
            break;
        }
    const QString ref = referenciaFixa ? (aprendiz ? QStringLiteral("2%") : QStringLiteral("8%")) : textoPercentual(aliquota);
    gravaLinha(e, p, codigo, valor, ref, QStringLiteral("      "), e.tipo_calc);
}

void pensaoDoMes(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos, bool calcula)
{
    for (const EntradaMes &m : p.entradas) {
        const ItemCalculo *i = p.itens.item(m.codch);
        if (i && i->gprov == QLatin1String("PA")) {
            e.codch_linha = i->codch;
            if (calcula)
                impostos.cal_pensao();
            return;
        }
    }
}

void fechaPassagem(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos, const RotinaMedias &medias)
{
    intermitente(e, p);
    descontoAdiantamentos(e, p);
    linhasAfastamento(e, p, impostos, medias);
    arredondamentoAnterior(e, p);
    // absences off first: the allowance's pay limit looks at the pay received
    e.base_inss -= e.total_faltas;
    if (mensalOuRescisao(e) && p.emp.cat < 700) {
        e.dias_sal_fam = e.dias_trab + p.dias_reducao_aplic;
        e.desconta_dia_nasc = QStringLiteral("S");
        impostos.cal_sal_fam();
    }
    e.comp_linha = QStringLiteral("     ");
    linhasExperienciaAviso(e, p, medias);
    licencaRemunerada(e, p);
    if (e.base_inss > 0) {
        e.comp_linha.clear();
        e.impostos_do_mes = true;
        impostos.cal_inss();
        e.impostos_do_mes = false;
    }
    if (e.tipo_calc == QLatin1String("R") && e.base_fgts_resc > 0) {
        e.comp_linha = QStringLiteral("DO MES");
        impostos.cal_fgts_resc();
    }
    e.valor_linha = 0;
    e.aliquota_fgts = p.emp.cat == 103 ? 2 : p.im.alfgts;
    estimativaMultaFgts(e, p);
    sindicatoAdmissional(e, p);
    impostos.liquido();
    arredondamentoDoLiquido(e, p);
    pensaoDoMes(e, p, impostos);
    indenizacaoDissidio(e, p);
    if (e.base_ir > 0) {
        e.comp_linha.clear();
        e.impostos_do_mes = true;
        impostos.cal_ir();
        e.impostos_do_mes = false;
    }
    linhaDepositoFgts(e, p, false);
}

} // namespace kx::payroll
