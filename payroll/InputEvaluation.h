#pragma once

#include "payroll/PayrollPass.h"

// The valuation of the month's inputs by their item's unit: a line per
// input with a positive value, the tax, overtime, night-work and union
// bases, the union fees, and the weekly paid rest.
namespace kx::payroll {

// Values every input in evaluation order (key descending, then code).
void avaliaEntradas(EstadoCalculo &e, Passagem &p);

// The value of one input of the first pass into valor_linha, ref_linha and
// comp_linha (0 when the unit gives none).
void valorDaEntrada(EstadoCalculo &e, Passagem &p, const ItemCalculo &item, double q);

} // namespace kx::payroll
