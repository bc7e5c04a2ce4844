#pragma once

#include <QString>
#include <QVector>

// An employee whose month is split between service takers pays his INSS and
// income tax on the whole month: the brackets, the ceiling, the simplified
// discount and the minimum withholding apply once. The run calculates each
// taker's part, gathers the figures the taxes need, and calculates again
// with the whole month known; each taker's lines then carry his share.
namespace kx::payroll {

// What the closing's taxes of one taker's part saw.
struct FigurasTomador
{
    QString tomador;
    bool inssProgressivo = false; // INSS on the progressive brackets, nothing else to net off
    double baseInss = 0;
    bool temIr = false;
    double baseIr = 0, faltas = 0, pensao = 0, inss = 0;

    bool operator==(const FigurasTomador &o) const;
};

struct MesDividido
{
    bool ativo = false;
    QVector<FigurasTomador> anterior; // the whole month, as the previous round found it
    QVector<FigurasTomador> atual;    // this round's, in pass order

    FigurasTomador &doTomador(const QString &tomador);
    // The previous round's INSS bases, when every taker there took the
    // brackets and `tomador` is among them; its index in `indice`.
    QVector<double> basesInss(const QString &tomador, int &indice) const;
    // The previous round's income-tax figures, when `tomador` is among them.
    QVector<FigurasTomador> figurasIr(const QString &tomador, int &indice) const;
    // Nothing the taxes read moved since the previous round.
    bool estavel() const { return atual == anterior; }
};

// An amount spread over weights in proportion, in cents, the last share
// taking what the others left so that the shares sum to the amount.
QVector<double> rateia(double total, const QVector<double> &pesos);

} // namespace kx::payroll
