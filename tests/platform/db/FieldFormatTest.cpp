#include "platform/db/Field.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldFormatTest, DisplayFormatsOfNumbersAndDates)
{
    struct Case
    {
        QVariant value;
        FieldType type;
        QString format;
        QString expected;
    };
    const Case cases[] = {
        {1234567.891, FieldType::Double, "###,###,###0.00", "1.234.567,89"},
        {0.0, FieldType::Double, "###,###,###0.00", "0,00"},
        {-1500.5, FieldType::Numeric, "###,###,###0.00", "-1.500,50"},
        {-0.001, FieldType::Numeric, "#,##0.00", "0,00"},
        {999.999, FieldType::Numeric, "#,##0.00", "1.000,00"},
        {12.5, FieldType::Double, "0.###", "12,5"},
        {7.0, FieldType::Double, "000", "007"},
        {1234.5, FieldType::Numeric, "R$ #,##0.00", "R$ 1.234,50"},
        {-3.0, FieldType::Numeric, "#,##0.00;(#,##0.00)", "(3,00)"},
        {-0.004, FieldType::Numeric, "#,##0.00;(#,##0.00)", "0,00"},
        {0.3 - 0.1 - 0.2, FieldType::Double, "#,##0.00;(#,##0.00)", "0,00"},
        {-0.02, FieldType::Numeric, "#,##0.00;(#,##0.00)", "(0,02)"},
        // Halves of the value as written go away from zero, as on paper.
        {2.675, FieldType::Double, "###,###,###0.00", "2,68"},
        {-2.675, FieldType::Double, "#,##0.00", "-2,68"},
        {1.005, FieldType::Double, "0.00", "1,01"},
        {0.125, FieldType::Double, "0.00", "0,13"},
        {0.124999, FieldType::Double, "0.00", "0,12"},
        {9.995, FieldType::Double, "#,##0.00", "10,00"},
        {999999.995, FieldType::Double, "#,##0.00", "1.000.000,00"},
        {0.0005, FieldType::Double, "0.000", "0,001"},
        {123456789012.345, FieldType::Double, "#,##0.00", "123.456.789.012,35"},
        {2.675, FieldType::Double, "0", "3"},
        {1234.5, FieldType::Double, "", "1234,5"},
        {0.1 + 0.2, FieldType::Double, "", "0,3"},
        {42, FieldType::Integer, "", "42"},
        {QDate(2024, 3, 5), FieldType::Date, "dd/mm/yyyy", "05/03/2024"},
        {QDate(2024, 3, 5), FieldType::Date, "", "05/03/2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)), FieldType::DateTime, "", "05/03/2024 14:30:00"},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)), FieldType::DateTime, "dd/mm/yyyy hh:mm", "05/03/2024 14:30"},
        {QDateTime(QDate(2024, 3, 5), QTime(9, 7)), FieldType::DateTime, "hh:nn", "09:07"},
        {QString("ABC"), FieldType::String, "", "ABC"},
        {QVariant(), FieldType::Double, "#,##0.00", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Field::formatValue(c.value, c.type, c.format), c.expected)
            << c.format.toStdString() << " / " << c.value.toString().toStdString();
}

} // namespace
