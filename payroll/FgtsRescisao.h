#pragma once

#include <QString>

// The FGTS deposit of a termination step, an informative line of the month.
namespace kx::payroll {

class ExecucaoFolha;

// Whether the FGTS movement code of the termination cause gives the deposit:
// codes beginning with "I", or exactly "J ", "U1" or "L ".
bool causaComFgtsRescisao(const QString &cdFgts);

// The deposit on base_fgts_resc at the month's rate (2 % for apprentices),
// plus the additional rate outside Simples Nacional and FPAS 604 and 868,
// when the employee is dismissed in the competence month for a cause that
// gives it. Writes at most one line.
void cal_fgts_resc(ExecucaoFolha &x);

} // namespace kx::payroll
