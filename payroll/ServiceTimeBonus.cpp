#include "payroll/ServiceTimeBonus.h"

#include <cmath>

namespace kx::payroll {

namespace {

QString inteiro(double v)
{
    return textoNumero(std::trunc(v));
}

void porPeriodo(EstadoCalculo &e, const Passagem &p, const ItemCalculo &item, double q, double anos)
{
    const double periodos = item.perc > 0 ? std::trunc(anos / item.perc) : 0;
    if (periodos <= 0)
        return;
    const double B = e.salario_mes - e.media_total;
    e.valor_linha = proporcional(B * q / 100 * periodos, e.dias_trab + p.dias_reducao_aplic);
    e.ref_linha = inteiro(q) + QLatin1Char('%');
    e.comp_linha = inteiro(periodos) + QStringLiteral("x(") + inteiro(item.perc) + QStringLiteral("a)");
}

void doSindicato(EstadoCalculo &e, const Passagem &p, const ItemCalculo &item, double anos)
{
    if (!p.sindicato)
        return;
    const SindicatoCalculo &s = *p.sindicato;
    const double B = e.salario_mes - e.media_total;
    // a union without a limit date puts everybody under the later rules
    const bool antes = s.dataLimite.isValid() && p.emp.admissao.isValid() && s.dataLimite >= p.emp.admissao;
    if (s.tipoAdic == QLatin1String("P")) {
        const int k = antes ? 2 : 5;
        const double n = std::trunc(anos) - s.fi[k] + 1;
        if (n <= 0)
            return;
        e.valor_linha = centavos(B * s.p[k] / 100 * n);
        e.ref_linha = inteiro(s.p[k] * n) + QLatin1Char('%');
        e.comp_linha = inteiro(anos) + QLatin1Char('a');
    } else if (s.tipoAdic == QLatin1String("F")) {
        // an item without years per period counts single years
        const double periodos = std::trunc(anos / (item.perc > 0 ? item.perc : 1));
        const int primeira = antes ? 0 : 3;
        for (int r = 0; r < 3; ++r) {
            const int k = primeira + r;
            const bool ultima = r == 2;
            if (periodos >= s.fi[k] && (ultima || periodos < s.fs[k])) {
                e.valor_linha = centavos(B * s.p[k] / 100);
                e.ref_linha = inteiro(s.p[k]) + QLatin1Char('%');
                e.comp_linha = QStringLiteral("Fx%1/").arg(r + 1) + inteiro(periodos) + QLatin1Char('a');
                return;
            }
        }
    }
}

} // namespace

void adicionalTempoServico(EstadoCalculo &e, const Passagem &p, const ItemCalculo &item, double q)
{
    if (!p.emp.admissao.isValid())
        return;
    const double anos = p.emp.admissao.daysTo(e.data_ats) / 365.0;
    if (item.un == QLatin1String("7"))
        porPeriodo(e, p, item, q, anos);
    else if (item.un == QLatin1String("A"))
        doSindicato(e, p, item, anos);
}

} // namespace kx::payroll
