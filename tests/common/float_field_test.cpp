#include "common/FloatField.h"

#include <gtest/gtest.h>

TEST(FormatFloatField, RightAlignedInTheWidthOfTheFirstSectionNeverCut)
{
    const struct
    {
        const char *mask;
        double value;
        const char *field;
    } cases[] = {
        {"###,###,##0.00;;0.00", 1234.5, "      1.234,50"},
        {"###,###,##0.00;;0.00", 0, "          0,00"},
        {"###,###,##0.00;;0.00", -80, "        -80,00"},
        {"###,##0.00;;0.00", 160, "    160,00"},
        {"###,##0.00;;0.00", 12345678.9, "12.345.678,90"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFloatField(QString::fromLatin1(c.mask), c.value), QString::fromLatin1(c.field)) << c.mask;
}
