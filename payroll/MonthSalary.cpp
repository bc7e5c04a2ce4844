#include "payroll/MonthSalary.h"

#include "common/NumberFormat.h"
#include "payroll/EmployeeReload.h"
#include "payroll/RunClosing.h"

#include <cmath>

namespace kx::payroll {

namespace {

bool noMes(const QDate &d, const QDate &mesIni)
{
    return d.isValid() && d.year() == mesIni.year() && d.month() == mesIni.month();
}

bool semanal(const QString &tipo)
{
    return tipo == QLatin1String("1") || tipo == QLatin1String("2") || tipo == QLatin1String("3")
        || tipo == QLatin1String("4");
}

} // namespace

void salarioDaPassagem(EstadoCalculo &e, const Passagem &p)
{
    std::vector<Entrada> entradas;
    for (const EntradaMes &m : p.entradas)
        entradas.push_back({m.codch, m.qtd});
    const BuscaItem busca = [&p](const QString &codch) -> std::optional<ItemFolha> {
        const ItemCalculo *i = p.itens.item(codch);
        if (!i)
            return std::nullopt;
        return ItemFolha{i->rd, i->gprov, false};
    };
    // with a floor code the salary item must exist among the items at all
    const bool temItemSalario = p.itens.primeiroDoGrupo(QStringLiteral("SM")) || p.itens.primeiroDoGrupo(QStringLiteral("SH"));
    Empregado emp{p.emp.cdpiso, p.emp.qtdSal};
    std::optional<PisoSalarial> piso;
    if (p.piso)
        piso = PisoSalarial{p.piso->tipopg, p.piso->valor};
    if (!emp.cdpiso.isEmpty() && !temItemSalario)
        entradas.clear();
    const SalarioMes s = salarioDoMes(entradas, busca, emp, piso);
    e.salario_mes = s.vSalario;
    e.salario_base = s.vSalarioMes;
    e.base_he += s.vBaseAcmhe;
    e.base_an += s.vBaseSban;
    e.salario_adic += s.vBaseSbsi;
}

void calculaAdiantamento(EstadoCalculo &e, Passagem &p)
{
    if (p.emp.cat >= 700 || noMes(p.emp.demissao, e.mes_ini))
        return;
    e.base_an = 0;
    const double M = e.media_total;
    double somaAdicionais = 0;
    for (const EntradaMes &m : p.entradas) {
        const ItemCalculo *item = p.itens.item(m.codch);
        if (!item)
            continue;
        e.codch_linha = m.codch;
        e.valor_linha = 0;
        e.ref_linha = QStringLiteral("    ");
        e.comp_linha = QStringLiteral("     ");
        const double q = m.qtd > 0 ? m.qtd : 0;
        if ((q == 0 && item->un != QLatin1String("A")) || item->gprov == QLatin1String("SD"))
            continue;
        bool percentual = false;
        bool salario = false;
        const QString &un = item->un;
        if (un == QLatin1String("V")) {
            e.valor_linha = q;
            if (item->gprov == QLatin1String("SM")) {
                salario = true;
                if (p.emp.msind == QLatin1String("S")) {
                    const double v = p.piso && p.piso->valor > 0 ? p.piso->valor : q;
                    if (p.piso && p.piso->tipopg == QLatin1String("H")) {
                        e.valor_linha = q * v;
                        e.salario_mes = e.valor_linha;
                        e.ref_linha = textoNumero(q);
                    } else {
                        e.valor_linha = q * v / 30 * e.dias_trab;
                        e.ref_linha = textoDias(e.dias_trab);
                    }
                } else {
                    e.valor_linha = m.qtd / 30 * e.dias_trab;
                    e.ref_linha = textoDias(e.dias_trab);
                }
                somaAdicionais = e.valor_linha;
            }
        } else if (un == QLatin1String("0")) {
            if (p.sindicato && p.pisoEmpregado && p.sindicato->piso > 0) {
                e.valor_linha = proporcional(p.sindicato->piso * q / 100, e.dias_trab);
                percentual = true;
            }
        } else if (un == QLatin1String("1")) {
            e.valor_linha = proporcional((e.salario_mes - M) * q / 100, e.dias_trab);
            percentual = true;
        } else if (un == QLatin1String("2")) {
            e.valor_linha = proporcional(p.im.sm * q / 100, e.dias_trab);
            percentual = true;
        } else if (un == QLatin1String("6")) {
            double x = q / 100 * e.salario_mes;
            if (p.im.dum > 0)
                x = x / (p.im.dum + e.dias_repouso) * p.im.dum;
            e.valor_linha = proporcional(x, e.dias_trab);
            percentual = true;
        } else if (un == QLatin1String("S")) {
            e.valor_linha = proporcional((e.salario_mes + e.salario_adic - M) * q / 100, e.dias_trab);
            percentual = true;
        }
        if (percentual)
            e.ref_linha = textoPercentual(q);
        // the salary item already stands in the sum; counted once
        if (item->sal && !salario)
            somaAdicionais += e.valor_linha;
    }

    const ItemCalculo *ad = p.itens.primeiroDoGrupo(QStringLiteral("AD"));
    if (!ad)
        return;
    e.codch_linha = ad->codch;
    const double P = numeroDigitado(p.opcoes.percAdiantamento);
    e.ref_linha = textoNumero(P) + QLatin1Char('%');

    const bool semana = semanal(e.tipo_calc);
    const bool baseSalario = p.opcoes.baseAdiantamento != QLatin1String("G");
    const double base = baseSalario ? e.salario_base : somaAdicionais;
    double adiant = 0;
    if (semana)
        adiant = (base - 0.1 * base) / 30 * 7;
    else if (!baseSalario || e.dias_trab == 30)
        adiant = P / 100 * base;
    else if (p.opcoes.formaCalculo == 0)
        adiant = base / 30 * e.dias_trab * P / 100;
    else if (p.opcoes.formaCalculo == 1)
        adiant = base / 30 * (e.dias_trab - 15) * P / 100;
    else
        adiant = P / 100 * base;
    adiant = centavos(adiant);
    if (p.opcoes.arredondamento == 0)
        adiant = RoundHalfEven(adiant, 0);
    else if (p.opcoes.arredondamento == 1)
        adiant = RoundHalfEven(adiant, 1);

    if (p.modoMarcados && p.pergunta) {
        QString valor = textoNumero(adiant);
        if (p.pergunta(QStringLiteral("Confirme o Valor do Adiantamento"), QStringLiteral("Valor: "), valor))
            adiant = centavos(numeroDigitado(valor));
    }
    if (adiant > 0)
        gravaLinha(e, p, e.codch_linha, adiant, e.ref_linha,
                   semana ? e.tipo_calc + QStringLiteral(".SEM") : QString(), e.tipo_calc);
}

void calculaDiferencaSalarial(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos)
{
    e.base_inss = e.base_ir = e.base_fgts_resc = 0;
    p.base_dsr = 0;
    QString resposta;
    if (!p.pergunta
        || !p.pergunta(QStringLiteral("DIFERENÇA SALARIAL "),
                       p.emp.nome.trimmed() + QStringLiteral("  Entre com o Valor: "), resposta))
        return;
    const double valor = numeroDigitado(resposta);
    const ItemCalculo *ds = p.itens.primeiroDoGrupo(QStringLiteral("DS"));
    if (!ds)
        throw ErroEntrada(QStringLiteral("Não há no cadastro de proventos código do grupo de Diferença Salarial (DS)."));
    e.codch_linha = ds->codch;
    e.valor_linha = centavos(valor);
    // this employee's line: no reference or complement left by another
    e.ref_linha.clear();
    e.comp_linha.clear();
    somaBasesImpostos(e, ds, e.valor_linha);
    if (ds->rsr)
        p.base_dsr += e.valor_linha;
    if (e.valor_linha > 0)
        gravaLinha(e, p, ds->codch, e.valor_linha, QString(), QString(), QStringLiteral("B"));
    if (e.base_inss > 0) {
        e.comp_linha.clear();
        impostos.cal_inss();
    }
}

void linhasTransportadas(EstadoCalculo &e, Passagem &p)
{
    if (const ItemCalculo *lr = p.itens.primeiroDoGrupo(QStringLiteral("LR"))) {
        e.codch_linha = lr->codch;
        for (const LinhaDoMes &l : p.licencasMesAnterior) {
            if (l.codch != lr->codch)
                continue;
            if (lr->sban)
                e.base_an += l.valor;
            somaBasesImpostos(e, lr, l.valor);
            gravaLinha(e, p, lr->codch, l.valor, l.referencia, l.comp, e.tipo_calc);
            break;
        }
    }

    double soma = 0;
    for (const Passagem::Complementar &c : p.complementares13)
        if (c.datap.month() == 12)
            soma += c.rd == QLatin1String("R") ? c.valor : -c.valor;
    soma = centavos(soma);
    if (soma > 0) {
        e.codch_linha = QStringLiteral("251");
        if (const ItemCalculo *i = p.itens.item(e.codch_linha)) {
            if (i->inss)
                e.base_inss_13 += soma;
            somaBasesImpostos(e, i, soma);
            if (i->rsr)
                p.base_dsr += soma;
        }
        gravaLinha(e, p, e.codch_linha, soma, QString(), QString(), e.tipo_calc);
    }
}

void ordemDeAvaliacao(Passagem &p)
{
    for (EntradaMes &m : p.entradas) {
        const ItemCalculo *i = p.itens.item(m.codch);
        if (i)
            m.acmhe = grupoSalario(i->gprov) ? QStringLiteral("V") : i->acmhe;
    }
}

} // namespace kx::payroll
