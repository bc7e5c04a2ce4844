#pragma once

// The family allowance of one step of the payroll run.
#include <QDate>

namespace kx::payroll {

class ExecucaoFolha;

// A child draws the allowance up to 14 (Law 8.213/1991, art. 65): counted on
// the reference day until the day before the 14th birthday, by the
// calendar. A child without a birth date does not count.
bool filhoComSalarioFamilia(const QDate &nascimento, const QDate &referencia);

// The allowance for the employee's children under 14, by the month's limits
// and quotas compared with base_inss, prorated by dias_sal_fam (monthly run)
// or dias_trab; a child born in the month counts from its day of birth when
// desconta_dia_nasc is "S". Writes at most one earnings line and leaves the
// amount in valor_sal_fam.
void cal_sal_fam(ExecucaoFolha &x);

} // namespace kx::payroll
