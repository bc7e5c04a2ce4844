#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Month and weekday names and the date arithmetic of payroll and reports.
// Texts of dates are dd/mm/yyyy. An invalid date gives an empty text or 0.

QString MostraMes(const QDate &date);
// Sunday first, as "Domingo" .. "Sábado".
QString DiaSemana(const QDate &date);

// Last day of the month of a dd/mm/yyyy text: "28" to "31". A month text
// that is not 01-12 gives "30". February takes the leap rule of the full
// year (1900 is not leap, 2000 is); a two-digit year (dd/mm/yy) counts
// from 2000. February with no readable year gives "28".
QString UltimoDia(const QString &date);

// The digits of the text as ddmmyyyy, rewritten mm/dd/yyyy.
QString DataSQL(const QString &date);

// Months from the start's month to the end's month, both counted (1 when
// the end's month is not after the start's).
int MesesEntre(const QDate &start, const QDate &end);
// Twelfths by the 15-day rule.
int MesesAvos(const QDate &start, const QDate &end);

qint64 MinutosEntre(const QDateTime &a, const QDateTime &b);
// "hh:mm" as minutes since midnight; -1 when it can't be read.
int HoraMinutos(const QString &time);
bool AnoBissexto(const QDate &date);
