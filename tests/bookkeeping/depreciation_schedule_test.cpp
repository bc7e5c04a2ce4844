#include "bookkeeping/DepreciationSchedule.h"

#include <gtest/gtest.h>

using namespace kx::bookkeeping;

namespace {

FixedAsset asset(const QDate &acquired, double value, const QDate &writeOff = QDate())
{
    FixedAsset a;
    a.code = QStringLiteral("00001");
    a.acquisition = acquired;
    a.value = value;
    a.writeOff = writeOff;
    return a;
}

QString monthText(const MonthlyQuota &q)
{
    return QStringLiteral("%1/%2").arg(q.month, 2, 10, QLatin1Char('0')).arg(q.year);
}

} // namespace

TEST(DepreciationSchedule, UsefulLifeFromTheRate)
{
    const struct { double rate; int months; } cases[] = {
        {10, 120}, {20, 60}, {6.67, 180}, {4, 300}, {25, 100 / 25 * 12}, {33.33, 36}, {3, 396}, {40, 24},
        {100, 12}, {12.5, 96}, {100.01, 0}, {150, 0}, {0, 0}, {-5, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(usefulLifeMonths(c.rate), c.months) << "taxa " << c.rate;
}

TEST(DepreciationSchedule, TenPercentFromMarchRunsOneHundredTwentyEqualQuotas)
{
    const QList<MonthlyQuota> run = monthlySchedule(asset(QDate(2020, 3, 20), 10000), 10);
    ASSERT_EQ(run.size(), 120);
    EXPECT_EQ(monthText(run.first()), QStringLiteral("03/2020"));
    EXPECT_EQ(monthText(run.last()), QStringLiteral("02/2030"));
    for (const MonthlyQuota &q : run)
        EXPECT_DOUBLE_EQ(q.quota, 83.33);
    // Consecutive months, none skipped nor repeated.
    for (int i = 1; i < run.size(); ++i)
        EXPECT_EQ(QDate(run[i].year, run[i].month, 1), QDate(run[i - 1].year, run[i - 1].month, 1).addMonths(1));
}

TEST(DepreciationSchedule, WriteOffEndsTheRunBeforeItsMonth)
{
    const QList<MonthlyQuota> run = monthlySchedule(asset(QDate(2020, 3, 20), 10000, QDate(2021, 7, 10)), 10);
    ASSERT_EQ(run.size(), 16);
    EXPECT_EQ(monthText(run.last()), QStringLiteral("06/2021"));

    // A write-off in the acquisition month leaves nothing; one after the
    // life keeps adding quotas up to it.
    EXPECT_TRUE(monthlySchedule(asset(QDate(2020, 3, 1), 1000, QDate(2020, 3, 31)), 10).isEmpty());
    EXPECT_EQ(monthlySchedule(asset(QDate(2020, 1, 31), 1200, QDate(2021, 4, 1)), 100).size(), 15);
}

TEST(DepreciationSchedule, DayOfTheMonthNeverMattersAndQuotasRoundHalfToEven)
{
    const QList<MonthlyQuota> run = monthlySchedule(asset(QDate(2023, 1, 31), 1500.30), 20);
    ASSERT_EQ(run.size(), 60);
    EXPECT_EQ(monthText(run.first()), QStringLiteral("01/2023"));
    EXPECT_EQ(monthText(run.last()), QStringLiteral("12/2027"));
    EXPECT_DOUBLE_EQ(run.first().quota, 25.00); // 25,005 -> 25,00
    EXPECT_DOUBLE_EQ(monthlySchedule(asset(QDate(2023, 1, 1), 1500.90), 20).first().quota, 25.02); // 25,015

    // Unrounded for the ledger.
    EXPECT_DOUBLE_EQ(monthlySchedule(asset(QDate(2023, 1, 1), 100), 10, false).first().quota, 100.0 / 120);
    // A rate without life gives no quota at all.
    EXPECT_TRUE(monthlySchedule(asset(QDate(2023, 1, 1), 100), 120).isEmpty());
}

TEST(DepreciationSchedule, YearTotalsSplitBeforeAndWithinTheYear)
{
    const QList<FixedAsset> assets{asset(QDate(2020, 3, 20), 12000), asset(QDate(2021, 5, 2), 2400),
                                   asset(QDate(2021, 11, 9), 1200, QDate(2022, 2, 1))};
    const YearTotals t = yearTotals(assets, 10, 2021);
    EXPECT_DOUBLE_EQ(t.acquiredBefore, 12000);
    EXPECT_DOUBLE_EQ(t.depreciatedBefore, 10 * 100.0);
    EXPECT_DOUBLE_EQ(t.acquisitions[4], 2400);
    EXPECT_DOUBLE_EQ(t.acquisitions[10], 1200);
    EXPECT_DOUBLE_EQ(t.depreciation[0], 100);
    EXPECT_DOUBLE_EQ(t.depreciation[4], 120);
    EXPECT_DOUBLE_EQ(t.depreciation[10], 130);
    EXPECT_DOUBLE_EQ(t.openingBalance(), 11000);
    EXPECT_TRUE(t.anyDepreciation());

    const YearTotals later = yearTotals(assets, 10, 2035);
    EXPECT_FALSE(later.anyDepreciation());
    EXPECT_DOUBLE_EQ(later.acquiredBefore, 15600);
}

TEST(DepreciationSchedule, AccountWalkTakesTheFirstRunOfAnalyticAccounts)
{
    const QList<DepreciableAccount> list{
        {QStringLiteral("1.2"), QStringLiteral("IMOBILIZADO"), 2, 0, false},
        {QStringLiteral("1.2.1.01.001"), QStringLiteral("MOVEIS"), 5, 10, false},
        {QStringLiteral("1.2.1.01.002"), QStringLiteral("VEICULOS"), 5, 20, true},
        {QStringLiteral("1.2.1.01.003"), QStringLiteral("TERRENOS"), 5, 0, true},
        {QStringLiteral("1.2.1.02.001"), QStringLiteral("(-) MOVEIS"), 5, 0, true},
        {QStringLiteral("1.2.2"), QStringLiteral("INTANGIVEL"), 3, 0, false},
        {QStringLiteral("1.2.2.01.001"), QStringLiteral("SOFTWARE"), 5, 20, true}};

    QList<DepreciableAccount> withoutRate;
    QList<DepreciableAccount> all = accountsToDepreciate(list, 5, true, &withoutRate);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].code, QStringLiteral("1.2.1.01.001"));
    EXPECT_EQ(all[1].code, QStringLiteral("1.2.1.01.002"));
    ASSERT_EQ(withoutRate.size(), 1);
    EXPECT_EQ(withoutRate[0].code, QStringLiteral("1.2.1.01.003"));

    const QList<DepreciableAccount> marked = accountsToDepreciate(list, 5, false);
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked[0].code, QStringLiteral("1.2.1.01.002"));

    // The prints have no grade test and go to the end.
    const QList<DepreciableAccount> printed = accountsToPrint(list, false);
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[1].code, QStringLiteral("1.2.2.01.001"));

    QList<DepreciableAccount> rates = all;
    EXPECT_TRUE(firstRateTooHigh(rates).code.isEmpty());
    rates[1].rate = 101;
    EXPECT_EQ(firstRateTooHigh(rates).code, QStringLiteral("1.2.1.01.002"));
}

TEST(DepreciationSchedule, TitleKeyDropsTheContraMark)
{
    EXPECT_EQ(assetTitleKey(QStringLiteral(" (-) Moveis e Utensilios ")), QStringLiteral("MOVEIS E UTENSILIOS"));
    EXPECT_EQ(assetTitleKey(QStringLiteral("(-)VEICULOS")), QStringLiteral("VEICULOS"));
    EXPECT_EQ(assetTitleKey(QStringLiteral("VEICULOS (-)")), QStringLiteral("VEICULOS (-)"));
}
