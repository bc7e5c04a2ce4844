#include "payroll/SplitMonth.h"

#include <cmath>

namespace kx::payroll {

namespace {

bool igual(double a, double b)
{
    return std::llround(a * 100) == std::llround(b * 100);
}

} // namespace

bool FigurasTomador::operator==(const FigurasTomador &o) const
{
    return tomador == o.tomador && inssProgressivo == o.inssProgressivo && igual(baseInss, o.baseInss)
           && temIr == o.temIr && igual(baseIr, o.baseIr) && igual(faltas, o.faltas) && igual(pensao, o.pensao)
           && igual(inss, o.inss);
}

FigurasTomador &MesDividido::doTomador(const QString &tomador)
{
    for (FigurasTomador &f : atual)
        if (f.tomador == tomador)
            return f;
    atual.append(FigurasTomador{});
    atual.last().tomador = tomador;
    return atual.last();
}

QVector<double> MesDividido::basesInss(const QString &tomador, int &indice) const
{
    QVector<double> bases;
    indice = -1;
    for (const FigurasTomador &f : anterior) {
        if (f.baseInss <= 0)
            continue;
        if (!f.inssProgressivo)
            return {};
        if (f.tomador == tomador)
            indice = int(bases.size());
        bases.append(f.baseInss);
    }
    return indice < 0 ? QVector<double>() : bases;
}

QVector<FigurasTomador> MesDividido::figurasIr(const QString &tomador, int &indice) const
{
    QVector<FigurasTomador> figuras;
    indice = -1;
    for (const FigurasTomador &f : anterior) {
        if (!f.temIr)
            continue;
        if (f.tomador == tomador)
            indice = int(figuras.size());
        figuras.append(f);
    }
    return indice < 0 ? QVector<FigurasTomador>() : figuras;
}

QVector<double> rateia(double total, const QVector<double> &pesos)
{
    QVector<double> partes(pesos.size(), 0.0);
    if (pesos.isEmpty())
        return partes;
    double soma = 0;
    for (double p : pesos)
        soma += std::max(p, 0.0);
    const qint64 centavos = std::llround(total * 100);
    qint64 dados = 0;
    for (int i = 0; i + 1 < pesos.size(); ++i) {
        const qint64 c = soma > 0 ? std::llround(double(centavos) * std::max(pesos.at(i), 0.0) / soma) : 0;
        partes[i] = double(c) / 100;
        dados += c;
    }
    partes.last() = double(centavos - dados) / 100;
    return partes;
}

} // namespace kx::payroll
