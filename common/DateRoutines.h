#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <stdexcept>

// Month and weekday names and the date arithmetic of payroll and reports.
// Texts of dates are dd/mm/yyyy. An invalid date gives an empty text or 0.

// Raised when the digits a routine must read from a text are not there.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A dd/mm/yyyy text as a date; EConvertError "'text' não é uma data válida"
// otherwise, as the platform's date conversion.
QDate StrToDate(const QString &text);

QString MostraMes(const QDate &date);
// "05 de Maio de 2020", as letters date a day; empty for no date.
QString DataPorExtenso(const QDate &date);
// Sunday first, as "Domingo" .. "Sábado".
QString DiaSemana(const QDate &date);

// Last day of the month of a dd/mm/yyyy text: "28" to "31". A month text
// that is not 01-12 gives "30". February takes the leap rule of the full
// year (1900 is not leap, 2000 is) and raises EConvertError when the four
// digits of the year are not there (a dd/mm/yy February among them).
QString UltimoDia(const QString &date);

// The digits of the text as ddmmyyyy, rewritten mm/dd/yyyy.
QString DataSQL(const QString &date);

// Months from the start's month to the end's month, both counted (1 when
// the end's month is not after the start's).
int MesesEntre(const QDate &start, const QDate &end);
// Twelfths by the 15-day rule.
int MesesAvos(const QDate &start, const QDate &end);

qint64 MinutosEntre(const QDateTime &a, const QDateTime &b);
// "hh:mm" as minutes since midnight; raises EConvertError when the hours or
// the minutes are not two digits.
int HoraMinutos(const QString &time);
bool AnoBissexto(const QDate &date);
// A person's age on a day: the years completed, a year counting once the
// birthday is reached (born 29/02, on 01/03 of a common year). 0 for no date
// or a day before the birth.
int IdadeEm(const QDate &nascimento, const QDate &dia);
