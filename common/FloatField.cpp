#include "common/FloatField.h"

#include "common/NumberFormat.h"

QString FormatFloatField(const QString &mask, double value)
{
    const int width = int(mask.section(QLatin1Char(';'), 0, 0).size());
    return FormatFloat(mask, value).rightJustified(width, QLatin1Char(' '));
}
