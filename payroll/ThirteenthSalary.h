#pragma once

#include "payroll/RunClosing.h"

// The 13th salary of a pass: the twelfths due, the instalment's value and
// its lines, the 13th on an indemnified notice, the deduction of what was
// paid before, and the taxes of the 13th.
namespace kx::payroll {

void calculaDecimoTerceiro(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos, const RotinaMedias &medias);

// The absence days the absence lines hold: hours count as eighths of a day,
// rest days and lines without a reference count nothing.
int diasDeFalta(const QVector<LinhaFalta> &linhas);

} // namespace kx::payroll
