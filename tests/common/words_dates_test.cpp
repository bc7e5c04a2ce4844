#include "common/DateRoutines.h"
#include "common/NumberWords.h"

#include "tests/common/FakeDialogs.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase
{
    QString (*routine)(double);
    double value;
    const char *expected;
};

class WordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(WordsTest, WritesTheAmount)
{
    FakeDialogs dialogs;
    const WordsCase &c = GetParam();
    EXPECT_EQ(c.routine(c.value), QString::fromUtf8(c.expected)) << c.value;
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    InWords, WordsTest,
    ::testing::Values(
        WordsCase{extenso, 1234.56, "Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos"},
        WordsCase{extenso, 1000, "Um Mil Reais."},
        WordsCase{extenso, 0.01, "Um Centavo"},
        WordsCase{extenso, 0.5, "Cinquenta Centavos"},
        WordsCase{extenso, 1500, "Um Mil,  e Quinhentos Reais."},
        WordsCase{extenso, 1, " e Um Real."},
        WordsCase{extenso, 100, " e Cem Reais."},
        WordsCase{extenso, 115, " e Cento e Quinze Reais."},
        WordsCase{extenso, 150, " e Cento e Cinquenta Reais."},
        WordsCase{extenso, 1.01, "Um Real, e Um Centavo"},
        WordsCase{extenso, 2.5, "Dois Reais, e Cinquenta Centavos"},
        WordsCase{extenso, 1005, "Um Mil,  e Cinco Reais."},
        WordsCase{extenso, 1005.1, "Um Mil,  e Cinco Reais, e Dez Centavos"},
        WordsCase{extenso, 1010, "Um Mil,  e Dez Reais."},
        WordsCase{extenso, 1010.5, "Um Mil, Dez Reais, e Cinquenta Centavos"},
        WordsCase{extenso, 2100.99, "Dois Mil, Cem Reais, e Noventa e Nove Centavos"},
        WordsCase{extenso, 999999.99,
                  "Novecentos e Noventa e Nove Mil, Novecentos e Noventa e Nove Reais, e Noventa e Nove Centavos"},
        WordsCase{extenso, 17.11, "Dezessete Reais, e Onze Centavos"},
        WordsCase{extenso, 310, " e Trezentos e Dez Reais."},
        WordsCase{extenso, 0.004, ""},
        WordsCase{extenso, 0, ""},
        WordsCase{ExtensoFeminino, 1000, "Uma Mil"},
        WordsCase{ExtensoFeminino, 21, " e Vinte e Uma"},
        WordsCase{ExtensoFeminino, 2, " e Duas"},
        WordsCase{ExtensoFeminino, 1234.56, "Uma Mil, Duzentos e Trinta e Quatro, e Cinquenta e Seis"},
        WordsCase{ExtensoFeminino, 1500, "Uma Mil,  e Quinhentos"},
        WordsCase{ExtensoFeminino, 0.5, "Cinquenta"},
        WordsCase{ExtensoFeminino, 3, " e Tres"},
        WordsCase{ExtensoMasculino, 1000, "Um Mil"},
        WordsCase{ExtensoMasculino, 2, " e Dois"},
        WordsCase{ExtensoMasculino, 22000, "Vinte e Dois Mil"},
        WordsCase{ExtensoMasculino, 1234.56, "Um Mil, Duzentos e Trinta e Quatro, e Cinquenta e Seis"}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(InWords, OutOfRangeShowsTheMessageAndGivesNothing)
{
    for (auto routine : {extenso, ExtensoFeminino, ExtensoMasculino}) {
        for (double value : {1000000.0, 999999.995, -0.01, 1e300, std::nan("")}) {
            FakeDialogs dialogs;
            EXPECT_EQ(routine(value), "") << value;
            ASSERT_EQ(dialogs.messages.size(), 1) << value;
            EXPECT_EQ(dialogs.messages[0].text,
                      "O valor está fora do intervalo permitido.O número deve ser maior ou igual a zero e menor "
                      "que 999.999,99. Se não for corrigido o número não será escrito por extenso.");
        }
    }
}

TEST(Names, MonthsAndWeekdays)
{
    const char *months[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                            "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(MostraMes(QDate(2024, m, 10)), QString::fromUtf8(months[m - 1]));
    EXPECT_EQ(MostraMes(QDate()), "");
    EXPECT_EQ(DataPorExtenso(QDate(2020, 5, 5)), "05 de Maio de 2020");
    EXPECT_EQ(DataPorExtenso(QDate(1999, 3, 14)), QString::fromUtf8("14 de Março de 1999"));
    EXPECT_EQ(DataPorExtenso(QDate()), "");

    // 7 January 2024 was a Sunday
    const char *days[] = {"Domingo", "Segunda-feira", "Terça-feira", "Quarta-feira",
                          "Quinta-feira", "Sexta-feira", "Sábado"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(DiaSemana(QDate(2024, 1, 7).addDays(i)), QString::fromUtf8(days[i]));
    EXPECT_EQ(DiaSemana(QDate()), "");
}

TEST(UltimoDia, FebruaryFollowsTheFullYear)
{
    struct Case
    {
        const char *date;
        const char *expected;
    } cases[] = {
        {"15/02/1900", "28"}, {"15/02/2000", "29"}, {"15/02/2024", "29"}, {"15/02/2023", "28"},
        {"15/02/2100", "28"}, {"01/02/2400", "29"}, {"31/01/2023", "31"}, {"10/04/2023", "30"},
        {"10/12/2023", "31"}, {"10/11/2023", "30"}, {"10/07/2023", "31"}, {"10/08/2023", "31"},
        {"  /  /    ", "30"}, {"", "30"},           {"10/13/2023", "30"}, {"10/ab/2023", "30"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UltimoDia(c.date), c.expected) << c.date;
}

// Only February reads the year; a year it cannot read is an error, not a day.
TEST(UltimoDia, FebruaryWithoutAReadableYearIsAnError)
{
    for (const char *date : {"15/02/24", "15/02/20x4", "15/02/", "15/02/ 024", "15/02"})
        EXPECT_THROW(UltimoDia(date), EConvertError) << date;
}

TEST(StrToDate, ReadsDayMonthYearOrRaisesTheConversionError)
{
    EXPECT_EQ(StrToDate("29/02/2024"), QDate(2024, 2, 29));
    EXPECT_EQ(StrToDate(" 01/12/2025 "), QDate(2025, 12, 1));
    for (const char *date : {"29/02/2025", "01/13/2025", "  /  /    ", "", "1/2/2025"}) {
        try {
            StrToDate(date);
            ADD_FAILURE() << date;
        } catch (const EConvertError &e) {
            EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("'%1' não é uma data válida").arg(date));
        }
    }
}

TEST(DataSQL, SwapsDayAndMonth)
{
    EXPECT_EQ(DataSQL("05/03/2024"), "03/05/2024");
    EXPECT_EQ(DataSQL("05032024"), "03/05/2024");
    EXPECT_EQ(DataSQL("31.12.1999"), "12/31/1999");
    EXPECT_EQ(DataSQL(""), "//");
}

struct SpanCase
{
    QDate start;
    QDate end;
    int entre;
    int avos;
};

class MonthSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(MonthSpanTest, CountsMonths)
{
    const SpanCase &c = GetParam();
    EXPECT_EQ(MesesEntre(c.start, c.end), c.entre) << c.start.toString().toStdString() << " " << c.end.toString().toStdString();
    EXPECT_EQ(MesesAvos(c.start, c.end), c.avos) << c.start.toString().toStdString() << " " << c.end.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthSpanTest,
    ::testing::Values(SpanCase{QDate(2024, 1, 15), QDate(2024, 3, 10), 3, 2},
                      SpanCase{QDate(2024, 1, 31), QDate(2024, 2, 1), 2, 0},
                      SpanCase{QDate(2024, 1, 17), QDate(2024, 3, 14), 3, 1},
                      SpanCase{QDate(2024, 1, 10), QDate(2024, 3, 20), 3, 3},
                      SpanCase{QDate(2024, 5, 1), QDate(2024, 5, 31), 1, 1},
                      SpanCase{QDate(2024, 5, 20), QDate(2024, 5, 10), 1, -1},
                      SpanCase{QDate(2024, 6, 1), QDate(2024, 3, 1), 1, -1},
                      // across February of leap and common years
                      SpanCase{QDate(1900, 2, 14), QDate(1900, 3, 15), 2, 1},
                      SpanCase{QDate(2000, 2, 14), QDate(2000, 3, 15), 2, 2},
                      SpanCase{QDate(2100, 2, 13), QDate(2100, 2, 28), 1, 1},
                      SpanCase{QDate(2024, 2, 14), QDate(2024, 2, 29), 1, 1},
                      SpanCase{QDate(2023, 12, 1), QDate(2024, 11, 30), 12, 12},
                      SpanCase{QDate(2020, 3, 16), QDate(2024, 2, 29), 48, 48},
                      SpanCase{QDate(2020, 3, 17), QDate(2024, 2, 14), 48, 46},
                      SpanCase{QDate(), QDate(2024, 1, 1), 0, 0}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(Times, MinutesBetween)
{
    const QDateTime a(QDate(2024, 3, 1), QTime(8, 0));
    EXPECT_EQ(MinutosEntre(a, a.addSecs(90 * 60)), 90);
    EXPECT_EQ(MinutosEntre(a.addSecs(90 * 60), a), 90);
    EXPECT_EQ(MinutosEntre(a, a.addSecs(59)), 0);
    EXPECT_EQ(MinutosEntre(a, a.addMSecs(60000 - 3)), 1); // 0,99995 of a minute counts whole
    EXPECT_EQ(MinutosEntre(a, a.addMSecs(60000 - 9)), 0);
    EXPECT_EQ(MinutosEntre(a, a.addDays(400)), 400LL * 24 * 60);
    EXPECT_EQ(MinutosEntre(QDateTime(), a), 0);
}

TEST(Times, HoraMinutos)
{
    EXPECT_EQ(HoraMinutos("08:30"), 510);
    EXPECT_EQ(HoraMinutos("00:00"), 0);
    EXPECT_EQ(HoraMinutos("23:59"), 1439);
    for (const char *time : {"8:30", "", "ab:cd", "08:3", "08:x0", "0830"})
        EXPECT_THROW(HoraMinutos(time), EConvertError) << time;
}

TEST(Times, AnoBissexto)
{
    EXPECT_FALSE(AnoBissexto(QDate(1900, 1, 1)));
    EXPECT_TRUE(AnoBissexto(QDate(2000, 6, 1)));
    EXPECT_TRUE(AnoBissexto(QDate(2024, 12, 31)));
    EXPECT_FALSE(AnoBissexto(QDate(2100, 1, 1)));
    EXPECT_FALSE(AnoBissexto(QDate(2023, 1, 1)));
    EXPECT_FALSE(AnoBissexto(QDate()));
}

} // namespace

TEST(IdadeEm, CompletedYearsByTheCalendar)
{
    const struct {
        QDate nascimento, dia;
        int idade;
    } casos[] = {
        {QDate(2010, 3, 15), QDate(2024, 3, 14), 13}, // the day before the 14th birthday
        {QDate(2010, 3, 15), QDate(2024, 3, 15), 14}, // on the birthday
        {QDate(2006, 1, 5), QDate(2024, 1, 1), 17},   // 18 whole 365-day periods, still 17
        {QDate(2006, 1, 5), QDate(2024, 1, 5), 18},
        {QDate(2008, 2, 29), QDate(2023, 2, 28), 14}, // born on 29/02: a common year's birthday is 01/03
        {QDate(2008, 2, 29), QDate(2023, 3, 1), 15},
        {QDate(2008, 2, 29), QDate(2024, 2, 29), 16},
        {QDate(2024, 5, 1), QDate(2024, 4, 30), 0},   // before the birth
        {QDate(), QDate(2024, 1, 1), 0},
        {QDate(2000, 1, 1), QDate(), 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(IdadeEm(c.nascimento, c.dia), c.idade) << c.nascimento.toString().toStdString() << " "
                                                          << c.dia.toString().toStdString();
}

TEST(InWords, PrintedAmountDropsOnlyTheLeadingE)
{
    FakeDialogs fake;
    const struct {
        double valor;
        const char *texto;
    } casos[] = {
        {150, "Cento e Cinquenta Reais."},
        {1, "Um Real."},
        {1234.56, "Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos"},
        {0.5, "Cinquenta Centavos"},
        {0, ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(extensoImpresso(c.valor), QString::fromUtf8(c.texto)) << c.valor;
    EXPECT_TRUE(fake.messages.isEmpty());
}
