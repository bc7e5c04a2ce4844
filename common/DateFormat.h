#pragma once

#include <QDateTime>
#include <QString>

// Dates and times written by a picture as the users type them in templates:
// d dd ddd dddd (day, weekday names), m mm mmm mmmm (month, month names;
// right after an hour the minutes), yy yyyy, h hh, n nn (minutes), s ss,
// z zzz (milliseconds), "/" and ":" as themselves, text between quotes as
// it is; any other character as itself.
QString FormatDateTime(const QString &picture, const QDateTime &moment);

// "dd/mm/yyyy", "dd/mm/yyyy hh:nn" or "dd/mm/yyyy hh:nn:ss" as a moment;
// EConvertError "'text' não é uma data e hora válida" otherwise.
QDateTime StrToDateTime(const QString &text);
