#pragma once

#include "payroll/PayrollPass.h"

#include <QString>

#include <optional>

// The averages of the variable items ("médias") the 13th salary, the
// vacation and the termination add to the salary: the month's inputs of the
// items marked "V" valued as they stand, and the past lines of the items
// marked "M" totalled item by item, divided by the months and valued again
// at the present salary. The sum goes to media_total.
namespace kx::payroll {

// Does nothing unless media_calculada is "N". Inside a run (em_calculo "S")
// it may ask the user to confirm the sum and, for a detailed 13th, writes a
// line per average; outside (the averages report) it fills
// p.relatorioMedias with the report's lines.
void cal_media(EstadoCalculo &e, Passagem &p);

// Hours written hours.minutes (10.30 is ten hours and thirty minutes) as
// minutes, and back.
int minutosDeHoras(double horasMinutos);
double horasDeMinutos(double minutos);

// The quantity a result line's reference holds: the digits and commas of its
// first nine characters up to a point (in `lida`); none for a fraction such
// as 3/12, for a text that is no number (a lone comma, two commas).
std::optional<double> quantidadeDaReferencia(const QString &referencia, QString &lida);

} // namespace kx::payroll
