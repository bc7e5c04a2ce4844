#pragma once

#include <QString>

// The text printers' masked value: FormatFloat right-aligned in as many
// characters as the mask's first section has (14 for
// "###,###,##0.00;;0.00", 10 for "###,##0.00;;0.00"), never cut.
QString FormatFloatField(const QString &mask, double value);
