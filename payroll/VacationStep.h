#pragma once

#include "payroll/RunClosing.h"

// The vacation of a pass: the acquisition period, the expired periods
// proposed to the user, the absences and leaves that cut the right, the
// vacation lines with their thirds, and the vacation's taxes.
namespace kx::payroll {

void calculaFerias(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos, const RotinaMedias &medias);

// Twelfths of a proportional period by calendar month: the months between,
// the first when it starts before the 15th, the last from its 15th on.
int avosPorCalendario(const QDate &ini, const QDate &fim);

} // namespace kx::payroll
