#include "payroll/InputEvaluation.h"

#include "payroll/LeaveLines.h"
#include "payroll/ServiceTimeBonus.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace kx::payroll {

namespace {

bool sim(const QString &flag)
{
    return flag == QLatin1String("S");
}

const QString cincoBrancos = QStringLiteral("     ");

// The hourly rate of the overtime units: the hourly floor's hours, the
// monthly hours, or 220.
double taxaHora(const Passagem &p, double base)
{
    if (p.emp.qtdSal > 0)
        return base / p.emp.qtdSal;
    return base / 220;
}

void salarioMensal(EstadoCalculo &e, Passagem &p, double q)
{
    const double M = e.media_total;
    const bool saldoComMedia = e.tipo_calc == QLatin1String("R") && sim(p.cfg.calSaldoSal);
    e.valor_linha = q;
    if (sim(p.emp.msind)) {
        const double pisoValor = p.piso ? p.piso->valor : 0;
        if (pisoValor > 0)
            e.valor_linha = pisoValor;
        const bool hora = p.piso && p.piso->tipopg == QLatin1String("H");
        if (p.sindicato && p.sindicato->crsr > 0 && hora)
            p.valor_dsr_piso = q / 4 * p.sindicato->crsr * e.valor_linha;
        if (hora) {
            p.valor_hora_piso = e.valor_linha;
            p.horas_salario = q;
            e.valor_linha = q * p.valor_hora_piso;
            if (e.tipo_calc == QLatin1String("T") && pisoValor > 0)
                e.valor_linha = e.salario_resc_compl * pisoValor;
            if (saldoComMedia)
                e.valor_linha = proporcional(e.valor_linha + M, e.dias_trab);
            e.salario_mes = e.valor_linha;
            e.ref_linha = textoNumero(q);
        } else {
            e.valor_linha = q * e.valor_linha;
            e.valor_linha = saldoComMedia ? proporcional(e.valor_linha + M, e.dias_trab)
                                          : proporcional(e.valor_linha, e.dias_trab);
            e.ref_linha = textoDias(e.dias_trab);
        }
    } else {
        // a vacation ending or starting in a month of 28, 29 or 31 days
        const double divisor = e.parte_ferias == QLatin1String("1") && e.mes_ini.isValid() ? e.mes_ini.daysInMonth() : 30;
        e.valor_linha = centavos(q / divisor * e.dias_trab);
        e.salario_mes = q;
        if (saldoComMedia)
            e.valor_linha = proporcional(q + M, e.dias_trab);
        e.ref_linha = textoDias(e.dias_trab);
    }
    if (e.tipo_calc == QLatin1String("T")) {
        e.valor_linha = e.salario_resc_compl / 30 * e.dias_trab;
        e.ref_linha = textoDias(e.dias_trab);
    }
}

void horas(EstadoCalculo &e, Passagem &p, const ItemCalculo &item, double q)
{
    const double M = e.media_total;
    const double pisoValor = p.piso ? p.piso->valor : 0;
    const QString tipopg = p.piso ? p.piso->tipopg : QString();
    e.valor_linha = 0;
    if (grupoSalario(item.gprov))
        p.horas_salario = q;
    e.comp_linha = cincoBrancos;
    e.ref_linha = textoNumero(q);
    double r = 0;
    if (sim(p.emp.msind) && p.emp.codSalario == QLatin1String("H")) {
        p.valor_hora_piso = r = pisoValor;
        e.salario_mes = q * r;
        e.comp_linha = QLatin1Char('(') + textoNumero(r) + QLatin1Char(')');
    } else {
        r = taxaHora(p, e.salario_mes - M);
        if (r == 0)
            r = taxaHora(p, pisoValor);
    }
    if (p.sindicato && p.sindicato->crsr > 0 && tipopg == QLatin1String("H"))
        p.valor_dsr_piso = q / 4 * p.sindicato->crsr * r;
    e.valor_linha = q * r;
    if (e.tipo_calc == QLatin1String("R") && sim(p.cfg.calSaldoSal))
        e.valor_linha += M;
    if (tipopg == QLatin1String("M") && item.codch == QLatin1String("102")) {
        e.ref_linha = textoNumero(q / 30 * e.dias_trab);
        e.valor_linha = e.valor_linha / 30 * e.dias_trab;
    }
    if (item.gprov == QLatin1String("SH") && item.rsr)
        e.rsr_media = QStringLiteral("S");
    if (e.tipo_calc == QLatin1String("T") && pisoValor > 0) {
        e.valor_linha = e.salario_resc_compl * pisoValor;
        e.ref_linha = textoNumero(e.salario_resc_compl);
    }
    const QString seis = item.descricao.left(6);
    if (seis == QLatin1String("ATRAZO") || seis == QLatin1String("ATRASO")) {
        if (p.horas_salario == 0 && p.emp.qtdSal > 0)
            p.horas_salario = p.emp.qtdSal;
        if (p.valor_hora_piso > 0)
            e.valor_linha = centavos(valorHorasMinutos(q, divide(e.base_he, p.horas_salario)));
        e.comp_linha.clear();
    }
}

// Unit "3": a percentage of the line of the item's reference code.
void percentualDeLinha(EstadoCalculo &e, Passagem &p, const ItemCalculo &item, double q)
{
    double b = 0;
    bool achou = false;
    for (const LinhaDoMes &l : p.linhas)
        if (l.codch == item.codchr.trimmed()) {
            b = l.valor;
            achou = true;
            break;
        }
    if (achou && p.sindicato && p.sindicato->crsr > 0)
        b = p.valor_dsr_piso;
    if (b <= 0)
        return;
    const double pc = item.perc;
    if (item.gprov != QLatin1String("HE")) {
        e.valor_linha = pc / 100 * b;
        e.comp_linha = cincoBrancos;
        e.ref_linha = textoPercentual(pc);
        return;
    }
    if (p.valor_hora_piso > 0)
        e.valor_linha = centavos(valorHorasMinutos(b, p.valor_hora_piso) * pc / 100);
    else if (p.emp.qtdSal > 0)
        e.valor_linha = centavos(valorHorasMinutos(q, b / p.emp.qtdSal) * pc / 100);
    else
        e.valor_linha = centavos(valorHorasMinutos(b, e.base_he / 220) * pc / 100);
    e.ref_linha = textoNumero(std::trunc(pc)) + QLatin1Char('%');
}

// Unit "E": a percentage of the lines whose codes the item names.
double somaDeLinhas(const Passagem &p, const ItemCalculo &item)
{
    double t = 0;
    for (const LinhaDoMes &l : p.linhas) {
        if (!l.codch.isEmpty() && item.codchr.contains(l.codch))
            t += l.valor;
        const ItemCalculo *dela = p.itens.item(l.codch);
        if (dela && grupoSalario(dela->gprov))
            t += l.valor;
    }
    return t;
}

} // namespace

void valorDaEntrada(EstadoCalculo &e, Passagem &p, const ItemCalculo &item, double q)
{
    const QString &un = item.un;
    const double S = e.salario_mes, M = e.media_total;
    const double d = e.dias_trab + p.dias_reducao_aplic;
    const double sm = p.im.sm;
    const double fatorUteis = p.im.dum > 0 ? p.im.dum / (p.im.dum + e.dias_repouso) : 1.0;
    auto percentual = [&e, q](double valor, bool limpaComp) {
        e.valor_linha = valor;
        e.ref_linha = textoPercentual(q);
        if (limpaComp)
            e.comp_linha = cincoBrancos;
    };
    // the overtime rates: an hourly floor's own rate first
    const double taxaHe = p.valor_hora_piso > 0 ? divide(e.base_he, p.horas_salario) : taxaHora(p, e.base_he);
    const double taxaPiso = p.valor_hora_piso > 0 ? p.valor_hora_piso : taxaHora(p, e.base_he);

    if (un == QLatin1String("V")) {
        if (item.gprov == QLatin1String("SM"))
            salarioMensal(e, p, q);
        else
            e.valor_linha = q;
    }
    if (grupoSalario(item.gprov))
        e.base_he = e.salario_mes;
    if (un == QLatin1String("H"))
        horas(e, p, item, q);
    else if (un == QLatin1String("0")) {
        if (!p.sindicato)
            return;
        double base = 0;
        if (p.pisoEmpregado && p.pisoEmpregado->valor > 0)
            base = p.pisoEmpregado->valor;
        else if (p.sindicato->piso > 0)
            base = p.sindicato->piso;
        if (base > 0)
            percentual(proporcional(base * q / 100, e.dias_trab), false);
    } else if (un == QLatin1String("1")) {
        const double v = (S - M) * q / 100;
        percentual(p.emp.codSalario == QLatin1String("M") ? proporcional(v, d) : v, true);
    } else if (un == QLatin1String("B")) {
        percentual((S - M) * q / 100, true);
    } else if (un == QLatin1String("2")) {
        percentual(proporcional(sm * q / 100, d), false);
    } else if (un == QLatin1String("3")) {
        percentualDeLinha(e, p, item, q);
    } else if (un == QLatin1String("4")) {
        e.valor_linha = centavos(valorHorasMinutos(q, taxaHe) * (1 + item.perc / 100));
        e.ref_linha = textoNumero(q);
    } else if (un == QLatin1String("5")) {
        e.valor_linha = centavos(valorHorasMinutos(q, taxaPiso) * item.perc / 100);
        e.ref_linha = textoNumero(q) + QLatin1Char('h');
    } else if (un == QLatin1String("6")) {
        percentual(proporcional(q / 100 * S * fatorUteis, d), true);
    } else if (un == QLatin1String("Z")) {
        percentual(proporcional(sm * q / 100 * fatorUteis, d), true);
    } else if (un == QLatin1String("7") || un == QLatin1String("A")) {
        adicionalTempoServico(e, p, item, q);
    } else if (un == QLatin1String("8")) {
        e.valor_linha = centavos(q * taxaPiso * (1 + item.perc / 100));
        e.ref_linha = textoNumero(q);
        e.comp_linha = cincoBrancos;
    } else if (un == QLatin1String("9")) {
        const double taxa = p.valor_hora_piso > 0 ? p.valor_hora_piso
                          : p.emp.qtdSal > 0     ? e.base_an / p.emp.qtdSal
                                                 : e.base_he / 220;
        e.valor_linha = centavos(q * taxa * item.perc / 100);
        e.ref_linha = textoNumero(q);
        e.comp_linha = cincoBrancos;
    } else if (un == QLatin1String("D")) {
        e.valor_linha = centavos((S - M) / 30 * q);
        e.ref_linha = textoNumero(q);
        e.comp_linha = cincoBrancos;
    } else if (un == QLatin1String("F")) {
        const double base = p.valor_hora_piso > 0 ? divide(e.base_he, p.horas_salario) : e.base_he;
        e.valor_linha = centavos(base / 30 * q * 2);
        e.ref_linha = textoDias(q);
        e.comp_linha = cincoBrancos;
    } else if (un == QLatin1String("S")) {
        percentual(proporcional((S + e.salario_adic - M) * q / 100, d), true);
    } else if (un == QLatin1String("J")) {
        // no salary found: nothing to take the hours from
        e.valor_linha = divide(S + e.salario_adic - M, S) * item.perc / 100 * q;
        e.ref_linha = textoNumero(q) + QLatin1Char('h');
        e.comp_linha = textoPercentual(item.perc);
    } else if (un == QLatin1String("E")) {
        percentual((somaDeLinhas(p, item) - M) * q / 100, true);
    } else if (un == QLatin1String("T")) {
        percentual(proporcional(centavos(q / 100 * S), d - e.qtd_faltas_mes), true);
    } else if (un == QLatin1String("G")) {
        percentual(proporcional(centavos(sm * q / 100), d - e.qtd_faltas_mes), true);
    } else if (un == QLatin1String("K")) {
        e.valor_linha = centavos(p.emp.qtdSal > 0 ? q * S / p.emp.qtdSal / 3 : S / 220 * q / 3);
        e.ref_linha = textoNumero(q);
        e.comp_linha = cincoBrancos;
    }
    if (!std::isfinite(e.valor_linha))
        e.valor_linha = 0;
}

void avaliaEntradas(EstadoCalculo &e, Passagem &p)
{
    QVector<EntradaMes> entradas = p.entradas;
    std::stable_sort(entradas.begin(), entradas.end(), [](const EntradaMes &a, const EntradaMes &b) {
        if (a.acmhe != b.acmhe)
            return a.acmhe > b.acmhe;
        return a.codch < b.codch;
    });
    e.base_an = 0;
    e.rsr_media = QStringLiteral("N");
    p.horas_salario = p.valor_hora_piso = p.valor_dsr_piso = 0;
    const QString tipo = tipoAvaliado(e, p);

    auto prepara = [&e](const EntradaMes &m) {
        e.codch_linha = m.codch;
        e.valor_linha = 0;
        e.ref_linha = QStringLiteral("    ");
        e.comp_linha = cincoBrancos;
        return m.qtd > 0 ? m.qtd : 0.0;
    };
    auto somaBases = [&e](const ItemCalculo &item, double v) {
        if (item.acmhe == QLatin1String("S") && !grupoSalario(item.gprov))
            e.base_he += v;
        if (item.sban)
            e.base_an += v;
        if (item.sbsi)
            e.salario_adic += v;
    };

    for (const EntradaMes &m : entradas) {
        const double q = prepara(m);
        const ItemCalculo *item = p.itens.item(m.codch);
        if (!item || (q == 0 && item->un != QLatin1String("A")))
            continue;
        const QString &g = item->gprov;
        if (g == QLatin1String("SD") || g == QLatin1String("PA") || g == QLatin1String("PD") || g == QLatin1String("PF"))
            continue;
        valorDaEntrada(e, p, *item, q);
        if (grupoSalario(g))
            linhasSuspensaoReducao(e, p, m.codch);
        e.valor_linha = centavos(e.valor_linha);
        if (g == QLatin1String("FA") && !QStringLiteral("SJETGK").contains(item->un))
            e.total_faltas += e.valor_linha;
        if (e.valor_linha > 0 && item->rsr)
            p.base_dsr += e.valor_linha;
        if (e.valor_linha <= 0 && e.dias_trab + p.dias_reducao_aplic <= 0)
            continue;
        const double v = item->rd == QLatin1String("D") ? -e.valor_linha : e.valor_linha;
        somaBases(*item, v);
        if (item->inss)
            e.base_inss += v;
        if (item->ir)
            e.base_ir += std::abs(v);
        if (item->fgts)
            e.base_fgts_resc += v;
        if (e.valor_linha > 0)
            gravaLinha(e, p, m.codch, e.valor_linha, e.ref_linha, e.comp_linha, tipo);
    }

    // union fees, once everything else is in the bases
    for (const EntradaMes &m : entradas) {
        const double q = prepara(m);
        const ItemCalculo *item = p.itens.item(m.codch);
        if (!item || item->gprov != QLatin1String("SD") || (q == 0 && item->un != QLatin1String("A")))
            continue;
        const QString &un = item->un;
        const double d = e.dias_trab + p.dias_reducao_aplic;
        bool percentual = true;
        if (un == QLatin1String("V")) {
            e.valor_linha = q;
            percentual = false;
        } else if (un == QLatin1String("B"))
            e.valor_linha = (e.salario_mes - e.media_total) * q / 100;
        else if (un == QLatin1String("0")) {
            if (p.sindicato && p.pisoEmpregado && p.sindicato->piso > 0)
                e.valor_linha = proporcional(p.sindicato->piso * q / 100, e.dias_trab);
            else
                percentual = false;
        } else if (un == QLatin1String("1"))
            e.valor_linha = proporcional(q / 100 * e.salario_mes, d);
        else if (un == QLatin1String("2"))
            e.valor_linha = proporcional(p.im.sm * q / 100, d);
        else
            percentual = false;
        if (percentual)
            e.ref_linha = textoPercentual(q);
        e.valor_linha = centavos(e.valor_linha);
        if (e.valor_linha <= 0 || e.dias_trab <= 0)
            continue;
        somaBases(*item, e.valor_linha);
        somaBasesImpostos(e, item, e.valor_linha);
        gravaLinha(e, p, m.codch, e.valor_linha, e.ref_linha, e.comp_linha, tipo);
    }

    if (p.base_dsr <= 0)
        return;
    QString codigo = p.itens.codigoDoGrupo(QStringLiteral("RS"), QStringLiteral("138"));
    const bool pisoHora = p.piso && p.piso->tipopg == QLatin1String("H");
    const QString grupo = sim(p.emp.msind) && pisoHora ? QStringLiteral("RH") : QStringLiteral("RM");
    codigo = p.itens.codigoDoGrupo(grupo, codigo);
    e.ref_linha = QStringLiteral("    ");
    double valor = 0;
    if (e.rsr_media == QLatin1String("S") || (p.sindicato && p.sindicato->crsr > 0 && sim(p.emp.msind)))
        valor = centavos(p.base_dsr / 6);
    else if (p.im.dum > 0) // a month without working days has no rest to pay
        valor = centavos(p.base_dsr / (p.im.dum + 0.000001) * e.dias_repouso);
    const ItemCalculo *item = p.itens.item(codigo);
    // a rest line needs its item in the register to count anywhere
    if (valor <= 0 || !item)
        return;
    somaBases(*item, valor);
    somaBasesImpostos(e, item, valor);
    gravaLinha(e, p, codigo, valor, e.ref_linha, cincoBrancos, tipo);
}

} // namespace kx::payroll
