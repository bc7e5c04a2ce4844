#include "payroll/CalculationState.h"

#include <gtest/gtest.h>

using namespace kx::payroll;

namespace {

QDate dia(const char *ddmmyyyy)
{
    return QDate::fromString(QLatin1String(ddmmyyyy), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TEST(CompetenceCalendarTest, February2024)
{
    EstadoCalculo e;
    ASSERT_TRUE(abreCalendario(e, QStringLiteral("02/2024"), 3));
    EXPECT_EQ(e.mes_ini, dia("01/02/2024"));
    EXPECT_EQ(e.mes_fim, dia("29/02/2024"));
    EXPECT_EQ(e.mes_ini_txt, "02/01/2024");
    EXPECT_EQ(e.mes_fim_txt, "02/29/2024");
    EXPECT_EQ(e.data_ats, dia("16/02/2024"));
    EXPECT_EQ(e.mes_ant_ini, dia("01/01/2024"));
    EXPECT_EQ(e.mes_ant_fim, dia("31/01/2024"));
    EXPECT_EQ(e.mes_ant_ini_txt, "01/01/2024");
    EXPECT_EQ(e.mes_ant_fim_txt, "01/31/2024");
    EXPECT_EQ(e.media_ini, dia("01/02/2023"));
    EXPECT_EQ(e.media_fim, dia("31/01/2024"));
    EXPECT_EQ(e.media_ini_txt, "02/01/2023");
    EXPECT_EQ(e.media_fim_txt, "01/31/2024");
    EXPECT_EQ(e.ano_ini, dia("01/01/2024"));
    EXPECT_EQ(e.ano_fim, dia("31/12/2024"));
    // 16/02 less 90 days is 18/11/2023: November stays listed
    EXPECT_EQ(e.demitidos_ini, dia("01/11/2023"));
    EXPECT_EQ(e.demitidos_ini_txt, "11/01/2023");
    EXPECT_EQ(e.demitidos_fim_txt, "11/30/2023");
}

TEST(CompetenceCalendarTest, MonthsOfEveryLengthEndOnTheirLastDay)
{
    const struct
    {
        const char *cp, *fim, *antIni, *antFim;
    } casos[] = {{"01/2024", "31/01/2024", "01/12/2023", "31/12/2023"},
                 {"03/2024", "31/03/2024", "01/02/2024", "29/02/2024"},
                 {"03/2023", "31/03/2023", "01/02/2023", "28/02/2023"},
                 {"04/2024", "30/04/2024", "01/03/2024", "31/03/2024"},
                 {"12/2025", "31/12/2025", "01/11/2025", "30/11/2025"}};
    for (const auto &c : casos) {
        EstadoCalculo e;
        ASSERT_TRUE(abreCalendario(e, QLatin1String(c.cp), 0)) << c.cp;
        EXPECT_EQ(e.mes_fim, dia(c.fim)) << c.cp;
        EXPECT_EQ(e.mes_ant_ini, dia(c.antIni)) << c.cp;
        EXPECT_EQ(e.mes_ant_fim, dia(c.antFim)) << c.cp;
        EXPECT_EQ(e.demitidos_ini, e.mes_ini) << c.cp;
    }
}

TEST(CompetenceCalendarTest, TextThatIsNoMonthChangesNothing)
{
    EstadoCalculo e;
    ASSERT_TRUE(abreCalendario(e, QStringLiteral("05/2024"), 0));
    for (const char *cp : {"13/2024", "__/____", "", "00/2024"}) {
        EXPECT_FALSE(abreCalendario(e, QLatin1String(cp), 0)) << cp;
        EXPECT_EQ(e.mes_ini, dia("01/05/2024")) << cp;
    }
}

TEST(PaymentDateTest, MonthlySuggestionByRegime)
{
    const struct
    {
        const char *fim, *regime, *esperado;
    } casos[] = {
        {"31/01/2024", "Caixa", "05/02/2024"}, // Monday
        {"30/04/2024", "Caixa", "03/05/2024"}, // Sunday 05/05 back to Friday
        {"30/09/2024", "Caixa", "04/10/2024"}, // Saturday 05/10 back to Friday
        {"31/03/2024", "Compe", "29/03/2024"}, // the month ends on a Sunday
        {"31/03/2024", " Compe ", "29/03/2024"},
        {"31/05/2024", "Compe", "31/05/2024"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(pagamentoMensalSugerido(dia(c.fim), QLatin1String(c.regime)), dia(c.esperado)) << c.fim << c.regime;
}

TEST(PaymentDateTest, TerminationVacationAdvanceAnd13th)
{
    EXPECT_EQ(pagamentoRescisao(dia("15/03/2024"), QStringLiteral("I")), dia("22/03/2024"));
    EXPECT_EQ(pagamentoRescisao(dia("15/03/2024"), QStringLiteral("T")), dia("15/03/2024")); // Saturday 16/03 back
    EXPECT_EQ(pagamentoRescisao(dia("12/03/2024"), QStringLiteral("T")), dia("13/03/2024"));
    EXPECT_EQ(pagamentoFerias(dia("12/03/2024")), dia("10/03/2024"));
    EXPECT_EQ(pagamentoFerias(dia("10/03/2024")), dia("06/03/2024")); // Sunday
    EXPECT_EQ(pagamentoFerias(dia("09/03/2024")), dia("06/03/2024")); // Saturday
    EXPECT_EQ(pagamentoDecimoTerceiro(dia("01/12/2024")), dia("20/12/2024"));
    EXPECT_EQ(pagamentoDecimoTerceiro(dia("01/12/2025")), dia("19/12/2025")); // the 20th is a Saturday
    EXPECT_EQ(pagamentoDecimoTerceiro(dia("01/12/2026")), dia("18/12/2026")); // the 20th is a Sunday
}

// The first and last instants of days asked in turn, more days than are kept
// at once and the same ones again: each answer is of the day asked.
TEST(DayBoundsTest, DaysAskedInTurnGetTheirOwnInstants)
{
    const char *dias[] = {"01/03/2026", "31/03/2026", "01/03/2026", "28/02/2026", "10/03/2026",
                          "05/04/2026", "31/03/2026", "01/01/2025", "01/03/2026", "31/12/2026"};
    for (int volta = 0; volta < 2; ++volta)
        for (const char *texto : dias) {
            const QDate d = dia(texto);
            const QDateTime inicio = inicioDoDia(d), fim = fimDoDia(d);
            EXPECT_EQ(inicio.date(), d) << texto;
            EXPECT_EQ(inicio.time(), QTime(0, 0)) << texto;
            EXPECT_EQ(fim.date(), d) << texto;
            EXPECT_EQ(fim.time(), QTime(23, 59, 59, 999)) << texto;
            EXPECT_EQ(inicio.timeSpec(), Qt::LocalTime) << texto;
        }
    EXPECT_FALSE(inicioDoDia(QDate()).isValid());
    EXPECT_FALSE(fimDoDia(QDate(2026, 2, 30)).isValid());
}
