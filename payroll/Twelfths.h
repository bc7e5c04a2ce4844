#pragma once

#include <QDate>

// The twelfths of the 13th salary and of proportional vacation, and the end
// of a contract the indemnified notice projects. Every termination step and
// document counts them here.
namespace kx::payroll {

// The contract extended by the indemnified notice, which counts as time of
// service (CLT art. 487 § 1).
QDate fimProjetado(const QDate &demissao, int diasAviso);

// 13th salary (Lei 4.090/1962): one twelfth per calendar month with 15 days
// or more of the contract between ini and fim, both included.
int avosDecimo(const QDate &ini, const QDate &fim);

// Proportional vacation (CLT art. 146): one twelfth per month of the
// acquisition period counted from its first day, and one for a last
// fraction of more than 14 days, up to fim included.
int avosFerias(const QDate &inicioPeriodo, const QDate &fim);

} // namespace kx::payroll
