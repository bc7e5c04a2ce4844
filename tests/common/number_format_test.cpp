#include "common/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

struct MaskCase
{
    const char *mask;
    double value;
    const char *expected;
};

class FormatFloatTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatFloatTest, FormatsLikeThePrintedBooks)
{
    const MaskCase &c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
        << c.mask << " " << c.value;
}

// The masks the modules use, with the amounts that matter to them.
INSTANTIATE_TEST_SUITE_P(
    ModuleMasks, FormatFloatTest,
    ::testing::Values(
        MaskCase{"###,###,###0.00", 1234.56, "1.234,56"},
        MaskCase{"###,###,###0.00", 0, "0,00"},
        MaskCase{"###,###,###0.00", 0.5, "0,50"},
        MaskCase{"###,###,###0.00", 999.999, "1.000,00"},
        MaskCase{"###,###,###0.00", 1234567.891, "1.234.567,89"},
        MaskCase{"###,###,###0.00", 123456789012.34, "123.456.789.012,34"},
        MaskCase{"###,###,###0.00", -1234.5, "-1.234,50"},
        MaskCase{"###,###,###0.00", -0.004, "0,00"},
        MaskCase{"###,###,###0.00", 0.125, "0,13"},
        MaskCase{"###,###,###0.00", 1.005, "1,01"},
        MaskCase{"###,###,###0.00", 2.675, "2,68"},
        MaskCase{"###,###,###0.00", 0.1 + 0.2, "0,30"},
        MaskCase{"###,###,##0.00", 1234.56, "1.234,56"},
        MaskCase{"###,###,##0.00", 0.07, "0,07"},
        MaskCase{"###,###0.00", 12345678.9, "12.345.678,90"},
        MaskCase{"#,##0.00", 100, "100,00"},
        MaskCase{"#,##0.00", 1000, "1.000,00"},
        MaskCase{"###,###,##0.00;;0.00", 0, "0,00"},
        MaskCase{"###,###,##0.00;;0.00", -5, "-5,00"},
        MaskCase{"###,##0.00;;0.00", 0.001, "0,00"},
        MaskCase{"#,###,##0.00;;0.00", 7654321, "7.654.321,00"},
        MaskCase{"###,###,###,##0.00;;0.00", 1e12, "1.000.000.000.000,00"},
        MaskCase{",0.00;(,0.00)", 1234.5, "1.234,50"},
        MaskCase{",0.00;(,0.00)", -1234.5, "(1.234,50)"},
        MaskCase{",0.00;(,0.00)", 0, "0,00"},
        // What rounds to zero is no negative, whatever the negative section
        MaskCase{",0.00;(,0.00)", -0.004, "0,00"},
        MaskCase{",0.00;(,0.00)", 0.3 - 0.1 - 0.2, "0,00"},
        MaskCase{",0.00;(,0.00)", -0.005, "(0,01)"},
        MaskCase{"0.00;'negativo'", -0.001, "0,00"},
        MaskCase{"0.00;'negativo'", -0.4, "negativo"},
        MaskCase{"0.00;'negativo';'zero'", -0.001, "zero"},
        MaskCase{",0.00", 1234567, "1.234.567,00"},
        MaskCase{"###,###,###0.0000", 1.5, "1,5000"},
        MaskCase{"###,###,###0.0000", 1234.56789, "1.234,5679"},
        MaskCase{"###,###0.000", 0.0005, "0,001"},
        MaskCase{"###,###,###0.000", 1000.1, "1.000,100"},
        MaskCase{"0.00", 3.14159, "3,14"},
        MaskCase{"0.00", -3.145, "-3,15"},
        MaskCase{"0.000", 1.2345, "1,235"},
        MaskCase{"0.000000", 0.1234567, "0,123457"},
        MaskCase{"000000.00", 1234.56, "001234,56"},
        MaskCase{"000000.00", 999999.99, "999999,99"},
        MaskCase{"000000.00", 0.01, "000000,01"},
        MaskCase{"#", 0, ""},
        MaskCase{"#", 12.6, "13"},
        MaskCase{"###", 1234, "1234"},
        MaskCase{"#########", 123, "123"},
        MaskCase{"#.###", 1.5, "1,5"},
        MaskCase{"#.###", 0, ""},
        MaskCase{"0.##", 2, "2"},
        MaskCase{"0.0#", 2.5, "2,5"},
        MaskCase{"R$ #,##0.00", 1234.5, "R$ 1.234,50"},
        MaskCase{"'Total: '0.00", 7, "Total: 7,00"},
        MaskCase{"0.00' %'", 12.5, "12,50 %"},
        MaskCase{"0.00;'negativo'", -1, "negativo"},
        MaskCase{"0.00;;'zero'", 0.004, "zero"},
        MaskCase{"", 1234.5, "1234,5"}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(FormatFloat, NonFiniteValuesGiveAWordNotGarbage)
{
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
}

TEST(FormatFloat, HugeAmountsKeepEveryIntegerDigit)
{
    const QString text = FormatFloat("###,###,##0.00", 1e20);
    EXPECT_EQ(text, "100.000.000.000.000.000.000,00");
}

// Independent check over whole cents: integer arithmetic builds the text.
TEST(FormatFloat, AgreesWithIntegerFormattingOnRandomCents)
{
    std::mt19937_64 rng(20260713);
    std::uniform_int_distribution<long long> cents(-99999999999LL, 99999999999LL);
    for (int i = 0; i < 20000; ++i) {
        const long long k = cents(rng);
        const long long a = k < 0 ? -k : k;
        QString whole = QString::number(a / 100);
        for (qsizetype pos = whole.size() - 3; pos > 0; pos -= 3)
            whole.insert(pos, '.');
        QString expected = whole + ',' + QString::number(a % 100).rightJustified(2, '0');
        if (k < 0)
            expected.prepend('-');
        const double value = double(k) / 100.0;
        ASSERT_EQ(FormatFloat("###,###,###0.00", value), expected) << k;
        double back = 0;
        ASSERT_TRUE(TryStrToFloat(expected, back)) << expected.toStdString();
        ASSERT_EQ(back, value) << expected.toStdString();
    }
}

struct FloatCase
{
    double value;
    FloatFormat format;
    int precision;
    int digits;
    const char *expected;
};

class FloatToStrFTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatToStrFTest, Formats)
{
    const FloatCase &c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), QString::fromUtf8(c.expected)) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Precisions, FloatToStrFTest,
    ::testing::Values(
        FloatCase{1234.56, FloatFormat::Number, 12, 2, "1.234,56"},
        FloatCase{1234.565, FloatFormat::Number, 12, 2, "1.234,57"},
        FloatCase{0, FloatFormat::Number, 12, 2, "0,00"},
        FloatCase{-1234.5, FloatFormat::Number, 15, 2, "-1.234,50"},
        FloatCase{-0.001, FloatFormat::Number, 15, 2, "0,00"},
        FloatCase{1234567890.12, FloatFormat::Number, 12, 2, "1.234.567.890,12"},
        FloatCase{1234567890.126, FloatFormat::Number, 12, 2, "1.234.567.890,13"},
        FloatCase{123456789012.3, FloatFormat::Number, 12, 2, "123.456.789.012,00"},
        // Rounded to the precision first: a 7-column quantity shows 1.235,0 after the cut
        FloatCase{1234.567, FloatFormat::Number, 4, 3, "1.235,000"},
        FloatCase{12345, FloatFormat::Number, 4, 3, "1,235E004"},
        // One rounding, not two: the precision's cut must not make a half the decimals see
        FloatCase{1.0049, FloatFormat::Number, 4, 2, "1,00"},
        FloatCase{1234567.1249, FloatFormat::Number, 10, 2, "1.234.567,12"},
        FloatCase{-0.01249, FloatFormat::Fixed, 3, 3, "-0,012"},
        FloatCase{99.9951, FloatFormat::Number, 5, 2, "100,00"},
        FloatCase{0.0049, FloatFormat::Number, 1, 2, "0,00"},
        FloatCase{1234.56, FloatFormat::Number, 16, 2, "1.234,56"},
        FloatCase{3.14159, FloatFormat::Fixed, 15, 2, "3,14"},
        FloatCase{1234.5, FloatFormat::Fixed, 15, 2, "1234,50"},
        FloatCase{1234.5, FloatFormat::General, 15, 0, "1234,5"},
        FloatCase{1e20, FloatFormat::General, 15, 0, "1E20"},
        FloatCase{0.00001, FloatFormat::General, 15, 0, "0,00001"},
        FloatCase{-0.000001, FloatFormat::General, 15, 0, "-1E-6"},
        FloatCase{123456, FloatFormat::General, 4, 2, "1,235E05"},
        FloatCase{1234.5, FloatFormat::Exponent, 4, 2, "1,235E+03"},
        FloatCase{-0.5, FloatFormat::Exponent, 3, 1, "-5,00E-1"}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(FloatToStr, ShortestGeneralForm)
{
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(FloatToStr(0), "0");
    EXPECT_EQ(FloatToStr(-2.5), "-2,5");
    EXPECT_EQ(FloatToStr(100), "100");
    EXPECT_EQ(FloatToStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(FloatToStr(1234567890123456.0), "1,23456789012346E15");
}

TEST(FormatStr, PadsWithoutCutting)
{
    EXPECT_EQ(FormatStr("%14s", "1.234,56"), "      1.234,56");
    EXPECT_EQ(FormatStr("%-6s", "ab"), "ab    ");
    EXPECT_EQ(FormatStr("%4s", "123456"), "123456");
    EXPECT_EQ(FormatStr("%s", "x"), "x");
    EXPECT_EQ(FormatStr("%xs", "x"), "x");
    EXPECT_EQ(FormatStr("14s", "x"), "x");
    EXPECT_EQ(FormatStr("%0s", ""), "");
}

// The module recipe: number format at a precision, cut, trimmed, padded.
TEST(FormatStr, ComposesWithTheNumberFormat)
{
    auto cell = [](double v) {
        return FormatStr("%14s", FloatToStrF(v, FloatFormat::Number, 12, 2).left(14).trimmed());
    };
    EXPECT_EQ(cell(1234.5), "      1.234,50");
    EXPECT_EQ(cell(0), "          0,00");
    EXPECT_EQ(cell(98765432109.87), "98.765.432.109");
    for (double v : {1234.5, 0.0, 98765432109.87, -3.333})
        EXPECT_EQ(NumberField(v, 12, 14), cell(v)) << v;
}

TEST(NumberField, CutsRoundsAndAligns)
{
    struct Case
    {
        double value;
        int precision, width, decimals;
        const char *expected;
    } cases[] = {
        {1234.567, 4, 7, 3, "1.235,0"},       // the inventory quantity column
        {12345, 4, 7, 3, "1,235E0"},          // scientific, then cut
        {19.9, 8, 10, 2, "     19,90"},
        {1234.5, 13, 15, 2, "       1.234,50"},
        {-1500, 12, 10, 2, " -1.500,00"},
        {5, 12, 0, 2, ""},                   // no room at all
        {1234.1249, 7, 10, 2, "  1.234,12"}, // rounded once, not through 1.234,125
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberField(c.value, c.precision, c.width, c.decimals), c.expected) << c.value;
    EXPECT_EQ(NumberField(1234.5, 15, 10, 2, FloatFormat::Fixed), "   1234,50");
}

struct RoundCase
{
    double value;
    int decimals;
    double halfAway;
    double halfEven;
};

class RoundingTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingTest, RoundsTheValueAsWritten)
{
    const RoundCase &c = GetParam();
    EXPECT_EQ(RoundHalfAway(c.value, c.decimals), c.halfAway) << c.value;
    EXPECT_EQ(RoundHalfEven(c.value, c.decimals), c.halfEven) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cents, RoundingTest,
    ::testing::Values(RoundCase{0.125, 2, 0.13, 0.12},
                      RoundCase{0.375, 2, 0.38, 0.38},
                      RoundCase{0.135, 2, 0.14, 0.14},
                      RoundCase{0.145, 2, 0.15, 0.14},
                      RoundCase{1.005, 2, 1.01, 1.0},
                      RoundCase{2.675, 2, 2.68, 2.68},
                      RoundCase{-0.125, 2, -0.13, -0.12},
                      RoundCase{-2.5, 0, -3, -2},
                      RoundCase{2.5, 0, 3, 2},
                      RoundCase{3.5, 0, 4, 4},
                      RoundCase{0.1251, 2, 0.13, 0.13},
                      RoundCase{0.004, 2, 0, 0},
                      RoundCase{99.995, 2, 100, 100},
                      RoundCase{12345678901234.5, 0, 12345678901235.0, 12345678901234.0},
                      RoundCase{0, 2, 0, 0}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(Rounding, HalfCentsAgreeWithIntegerArithmetic)
{
    std::mt19937 rng(77);
    std::uniform_int_distribution<long long> halves(0, 2000000000LL);
    for (int i = 0; i < 20000; ++i) {
        const long long n = 2 * halves(rng) + 1; // an odd number of half cents
        const long long down = n / 2;
        const long long even = down % 2 == 0 ? down : down + 1;
        const double value = double(n) / 200.0;
        ASSERT_EQ(RoundHalfEven(value, 2), double(even) / 100.0) << n;
        ASSERT_EQ(RoundHalfAway(value, 2), double(down + 1) / 100.0) << n;
        ASSERT_EQ(RoundHalfEven(-value, 2), -double(even) / 100.0) << n;
    }
}

struct ParseCase
{
    const char *text;
    bool ok;
    double value;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsTypedNumbers)
{
    const ParseCase &c = GetParam();
    double value = -1;
    EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.text), value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 0.0) << c.text;
    EXPECT_EQ(StrToFloatDef(QString::fromUtf8(c.text), -7), c.ok ? c.value : -7.0) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ParseTest,
    ::testing::Values(ParseCase{"1.234,56", true, 1234.56},
                      ParseCase{"1234,56", true, 1234.56},
                      ParseCase{"-0,5", true, -0.5},
                      ParseCase{"+3", true, 3},
                      ParseCase{"  12  ", true, 12},
                      ParseCase{",5", true, 0.5},
                      ParseCase{"5,", true, 5},
                      ParseCase{"1.234.567", true, 1234567},
                      ParseCase{"0", true, 0},
                      ParseCase{"", false, 0},
                      ParseCase{"   ", false, 0},
                      ParseCase{"abc", false, 0},
                      ParseCase{"1.23", false, 0},
                      ParseCase{"1234.567", false, 0},
                      ParseCase{"12.3456", false, 0},
                      ParseCase{"1.234.56", false, 0},
                      ParseCase{".5", false, 0},
                      ParseCase{"1,2,3", false, 0},
                      ParseCase{"1e5", false, 0},
                      ParseCase{"--1", false, 0},
                      ParseCase{"1 234", false, 0},
                      ParseCase{",", false, 0},
                      ParseCase{"-", false, 0},
                      ParseCase{"1.234,56 R$", false, 0},
                      ParseCase{"١٢", false, 0}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(Parse, RefusesNumbersBeyondTheDoubleRange)
{
    double value = -1;
    EXPECT_FALSE(TryStrToFloat(QString(400, '9'), value));
    EXPECT_EQ(value, 0);
}

} // namespace
