#include "reinf/generation/ConstrutoresReinf.h"

#include <gtest/gtest.h>

using namespace kx::reinf;

TEST(PeriodoReinf, MesInicialEFimDoMes)
{
    // 35 days back from 5 March 2024 is 30 January; from 7 March, 1 February.
    EXPECT_EQ(mesInicialReinf(QDate(2024, 3, 5)), QStringLiteral("01/2024"));
    EXPECT_EQ(mesInicialReinf(QDate(2024, 3, 7)), QStringLiteral("02/2024"));

    struct Caso
    {
        const char *cp;
        QDate ini, fim;
        const char *iniSql, *fimSql, *perApur;
    };
    const Caso casos[] = {
        {"02/2024", QDate(2024, 2, 1), QDate(2024, 2, 29), "02/01/2024", "02/29/2024", "2024-02"},
        {"12/2023", QDate(2023, 12, 1), QDate(2023, 12, 31), "12/01/2023", "12/31/2023", "2023-12"},
        {"02/2023", QDate(2023, 2, 1), QDate(2023, 2, 28), "02/01/2023", "02/28/2023", "2023-02"},
    };
    for (const Caso &c : casos) {
        const auto p = periodoDoMes(QLatin1String(c.cp));
        ASSERT_TRUE(p.has_value()) << c.cp;
        EXPECT_EQ(p->ini, c.ini) << c.cp;
        EXPECT_EQ(p->fim, c.fim) << c.cp;
        EXPECT_EQ(p->iniSql, QLatin1String(c.iniSql)) << c.cp;
        EXPECT_EQ(p->fimSql, QLatin1String(c.fimSql)) << c.cp;
        EXPECT_EQ(p->perApur, QLatin1String(c.perApur)) << c.cp;
    }
    for (const char *invalido : {"13/2024", "  /    ", "ab/2024"})
        EXPECT_FALSE(periodoDoMes(QLatin1String(invalido)).has_value()) << invalido;
}

TEST(PeriodoReinf, TelefoneSoComDigitos)
{
    // The first 14 characters, punctuation and blanks dropped.
    EXPECT_EQ(telefoneReinf(QStringLiteral("(11) 3456-7890 ramal 12")), QStringLiteral("1134567890"));
    EXPECT_EQ(telefoneReinf(QStringLiteral("27 3333-4444")), QStringLiteral("2733334444"));
    EXPECT_EQ(telefoneReinf(QString()), QString());
}
