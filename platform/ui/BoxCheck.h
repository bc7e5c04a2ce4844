#pragma once

#include <QDate>
#include <QString>

class Field;

// What a form checks in a box before it posts or looks for something with
// it, so that the user gets the form's own words instead of the database's:
// a date that is a real day of the years the office works in, a text no
// longer than its column.
namespace kx::ui {

inline const QDate FirstAcceptedDate{1900, 1, 1};
inline const QDate LastAcceptedDate{2099, 12, 31};

// The day typed "dd/mm/yyyy" (blanks around it allowed); invalid when it is
// no day or lies outside the accepted years.
QDate typedDate(const QString &text);
// What is wrong with the date typed; empty when typedDate takes it.
QString dateProblem(const QString &text);

// What is wrong with a text for a text column: longer than the column
// holds. `label` names the box ("O código"); empty when it fits or the
// field is no text.
QString lengthProblem(const Field *field, const QString &text, const QString &label);

} // namespace kx::ui
