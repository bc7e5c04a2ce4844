#pragma once

#include <QString>

// Numbers as the printed books and government files show them: decimal
// comma, thousands dot. Values are taken as written with 15 significant
// digits before any rounding, so that 1,005 rounds to 1,01 and 0,125 is a
// true half.

// Delphi-style picture: "0" digit, "#" optional digit, "." decimal point,
// "," thousands, quoted or other text literal, up to three sections
// "positive;negative;zero" (an empty one falls back to the positive one).
// Halves are rounded away from zero. Scientific pictures ("E+") are not
// used by the system and read as literal text.
QString FormatFloat(const QString &mask, double value);

enum class FloatFormat { General, Exponent, Fixed, Number };

// Rounds to `precision` significant digits (at most 15), then shows `digits`
// decimals (Fixed, Number) or at least `digits` exponent digits (General,
// Exponent). Fixed and Number fall back to General when the integer part has
// more digits than the precision.
QString FloatToStrF(double value, FloatFormat format, int precision, int digits);

// The general format with 15 significant digits, shortest form.
QString FloatToStr(double value);

// "%14s" and "%-14s": the text right-aligned (left-aligned with "-") in the
// width, never cut. Any other spec gives the text unchanged.
QString FormatStr(const QString &spec, const QString &text);

// The column recipe of the text reports: the number format at a precision,
// cut to the width, trimmed and right-aligned in the width ("%14s").
QString NumberField(double value, int precision, int width, int decimals = 2,
                    FloatFormat format = FloatFormat::Number);

// Rounding to a number of decimals on the value as written.
double RoundHalfAway(double value, int decimals = 2);
double RoundHalfEven(double value, int decimals = 2);

// A typed number: optional sign, digits with "." thousands groups and a ","
// decimal part ("1.234,56", "-0,5", "1234"); blanks around are ignored.
// False (and 0) for anything else.
bool TryStrToFloat(const QString &text, double &value);
double StrToFloatDef(const QString &text, double fallback);
