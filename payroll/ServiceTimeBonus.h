#pragma once

#include "payroll/PayrollPass.h"

// The bonus for time of service of the input units "7" (a percentage per
// period of the item's years) and "A" (the union agreement's rules).
namespace kx::payroll {

// Sets valor_linha, ref_linha and comp_linha for an input of unit "7" or "A"
// with quantity q; leaves valor_linha at 0 when the employee earns none.
void adicionalTempoServico(EstadoCalculo &e, const Passagem &p, const ItemCalculo &item, double q);

} // namespace kx::payroll
