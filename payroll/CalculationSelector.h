#pragma once

#include "payroll/CalculationState.h"

#include <QDate>
#include <QString>

#include <functional>

class TDM;

// What the choice of a calculation type does before any run: the notice days
// of a termination and the transfer without termination.
namespace kx::payroll {

// Whole years of service from the admission to the date: a year is complete
// on its anniversary. 0 for a date before the admission.
int anosCompletos(const QDate &admissao, const QDate &data);

// Notice days of a termination (Lei 12.506/2011), the one rule of every
// handler and of the notice document: 30 for an indemnified notice (15 for
// an intermittent contract not paid by the hour, whatever the kind), and 3
// more per full year of service up to 60 for a termination after 12/10/2011,
// unless the cause begins with "10". The years are the employee's own, up to
// the termination date.
int diasDeAviso(const QString &aviso, const QString &causa, const QDate &admissao, const QDate &demissao,
                bool intermitenteMensal = false);

// The contract whose notice starts at 15 days: intermittent, not hourly.
bool avisoIntermitente(const QString &tipoContr, const QString &codSalario);

// The item of the transfer's mark line: the first of group "AB", else "916".
QString itemTransferencia(TDM &dm);

// The parameters' reminder date goes back a day, so that today's reminders
// are built again.
void lembreteDeOntem(TDM &dm);

// Prepares the current employee of PS_Folha for the termination panel and
// commits: the notice days when he is dismissed in the competence month,
// otherwise today's notice date when he has none (and no notice days when he
// has no dismissal after his admission). The parameters' reminder date goes
// back a day so that today's reminders show again.
void preparaRescisao(TDM &dm, const EstadoCalculo &e);

// The transfer without termination of the current employee: asks the date
// (Cancel leaves everything as it was and returns false), sets the cause "23"
// and the notice and dismissal dates, and, unless his latest leave is an
// agreement's, writes the transfer line of type "S" with no amount.
bool transfereSemRescisao(TDM &dm, EstadoCalculo &e,
                          const std::function<bool(const QString &, const QString &, QString &)> &pergunta);

} // namespace kx::payroll
