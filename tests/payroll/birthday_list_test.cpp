#include "payroll/BirthdayList.h"
#include "platform/print/TextPrintJob.h"

#include <gtest/gtest.h>

using kx::payroll::Aniversariante;

namespace {

QStringList printed(const std::vector<Aniversariante> &people, const QSet<int> &months, int page = 1)
{
    kx::print::TextPrintJob job;
    kx::payroll::escreveAniversariantes(job, QStringLiteral("PADARIA SAO JOAO LTDA"), people, months);
    QStringList lines;
    for (int l = 1; l <= 66; ++l)
        lines << job.lineText(page, l).trimmed();
    return lines;
}

} // namespace

TEST(BirthdayListTest, OnlyTheMonthsAskedThatHaveBirthdays)
{
    const std::vector<Aniversariante> people = {{QDate(1980, 3, 10), QStringLiteral("ANA")},
                                                {QDate(1990, 3, 20), QStringLiteral("CARLA")},
                                                {QDate(1985, 7, 5), QStringLiteral("BRUNO")}};
    const QStringList lines = printed(people, {3, 5});
    EXPECT_EQ(lines[1], "ANIVERSARIANTES");
    EXPECT_EQ(lines[3], "PADARIA SAO JOAO LTDA");
    EXPECT_EQ(lines[4], QString(45, QLatin1Char('-')));
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Marco"); // accents folded for the printer
    EXPECT_EQ(lines[7], "============");
    EXPECT_EQ(lines[8], "10     - ANA");
    EXPECT_EQ(lines[9], "20     - CARLA");
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("BRUNO")));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Maio")));
}

TEST(BirthdayListTest, LongListGoesOnUnderTheHeading)
{
    std::vector<Aniversariante> people;
    for (int i = 0; i < 70; ++i)
        people.push_back({QDate(1990, 1, 1 + i % 28), QStringLiteral("EMPREGADO %1").arg(i)});
    const QStringList second = printed(people, {1}, 2);
    EXPECT_EQ(second[1], "ANIVERSARIANTES");
    EXPECT_TRUE(second[5].contains(QStringLiteral("EMPREGADO")));
}
