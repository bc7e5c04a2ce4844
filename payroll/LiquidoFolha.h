#pragma once

// Net pay totals, alimony and the annual union fee of the payroll run.
namespace kx::payroll {

class ExecucaoFolha;

// Totals the employee's lines of the run's type held in PS_Prov: earnings
// (not in an advance run), deductions, advances discounted, INSS and income
// tax; the net pay and the earnings net of those taxes.
void liquido(ExecucaoFolha &x);

// The alimony of the month's input of item codch_linha, by the item's unit:
// a percentage of the net earnings less the family allowance ("L", "P"), of
// the salary ("0"), of the salary less averages ("1"), of the minimum wage
// ("2"), of the salary with additions less averages ("S"), or the typed
// amount. Writes at most one line and leaves it in valor_pensao.
void cal_pensao(ExecucaoFolha &x);

// One day's wage of union fee in the year, unless an admission union fee was
// deducted in January or February.
void cal_sind_anual(ExecucaoFolha &x);

} // namespace kx::payroll
