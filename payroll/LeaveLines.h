#pragma once

#include "payroll/RunClosing.h"

// The lines of leaves and working-time agreements: the suspension and
// reduction lines written with the salary item, and the month's leave lines
// with the family allowance of the leave days.
namespace kx::payroll {

// After a salary input (groups SM, SH) of code codch was valued.
void linhasSuspensaoReducao(EstadoCalculo &e, Passagem &p, const QString &codch);

// The month's leave lines, in the closing after the advances discount.
void linhasAfastamento(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos, const RotinaMedias &medias);

} // namespace kx::payroll
