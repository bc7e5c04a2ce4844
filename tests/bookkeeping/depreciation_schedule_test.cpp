#include "bookkeeping/DepreciationSchedule.h"
#include "tests/support/TestPaths.h"
#include "tests/bookkeeping/property_seed.h"

#include <QFile>
#include <gtest/gtest.h>
#include <cmath>
#include <random>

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
        {10, 120}, {20, 60}, {6.67, 180}, {4, 300}, {25, 48}, {33.33, 36}, {3, 400}, {40, 30}, {15, 80},
        {12, 100}, {100, 12}, {12.5, 96}, {100.01, 0}, {150, 0}, {0, 0}, {-5, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(usefulLifeMonths(c.rate), c.months) << "taxa " << c.rate;
}

TEST(DepreciationSchedule, TenPercentFromMarchRunsOneHundredTwentyEqualQuotas)
{
    const QList<MonthlyQuota> run = monthlySchedule(asset(QDate(2020, 3, 20), 10000), 10);
    ASSERT_EQ(run.size(), 120);
    EXPECT_EQ(monthText(run.first()), QStringLiteral("03/2020"));
    EXPECT_EQ(monthText(run.last()), QStringLiteral("02/2030"));
    for (int i = 0; i < 119; ++i)
        EXPECT_DOUBLE_EQ(run[i].quota, 83.33);
    // The last quota takes what rounding left: 10.000,00 - 119 x 83,33.
    EXPECT_DOUBLE_EQ(run.last().quota, 83.73);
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
    // life adds nothing past the life.
    EXPECT_TRUE(monthlySchedule(asset(QDate(2020, 3, 1), 1000, QDate(2020, 3, 31)), 10).isEmpty());
    EXPECT_EQ(monthlySchedule(asset(QDate(2020, 1, 31), 1200, QDate(2021, 4, 1)), 100).size(), 12);
}

TEST(DepreciationSchedule, RunStopsAtTheAssetsValue)
{
    const struct { double value; double rate; QDate bought; QDate writeOff; int quotas; double total; double last; } cases[] = {
        // Life ended years before the write-off: 60 quotas, the whole value, no more.
        {1200, 20, QDate(2015, 1, 10), QDate(2024, 6, 5), 60, 1200, 20},
        // 120 x 8,33 would leave 0,40 undepreciated.
        {1000, 10, QDate(2023, 1, 1), QDate(), 120, 1000, 8.73},
        // 15 %: 80 months, not 72.
        {800, 15, QDate(2023, 1, 1), QDate(), 80, 800, 10},
        // A quota rounded up reaches the value before the life ends.
        {1, 6.67, QDate(2023, 1, 1), QDate(), 100, 1, 0.01},
    };
    for (const auto &c : cases) {
        const QList<MonthlyQuota> run = monthlySchedule(asset(c.bought, c.value, c.writeOff), c.rate);
        double total = 0;
        for (const MonthlyQuota &q : run)
            total += q.quota;
        EXPECT_EQ(run.size(), c.quotas) << c.value << " " << c.rate;
        EXPECT_NEAR(total, c.total, 0.001) << c.value << " " << c.rate;
        ASSERT_FALSE(run.isEmpty());
        EXPECT_DOUBLE_EQ(run.last().quota, c.last) << c.value << " " << c.rate;
    }
}

// Over random assets at the shipped rates: a whole life sums to the value to
// the cent, a cut one to no more; no quota after the value is reached, after
// the life or in and after the write-off month.
TEST(DepreciationSchedule, QuotasSumToTheValueToTheCent)
{
    QFile file((kx::test::sourceDir() + QStringLiteral("/bookkeeping/files/TABTXTI.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    QList<double> rates;
    bool inRates = false;
    for (const QString &line : lines) {
        if (line.trimmed() == QLatin1String("T_TaxaDep"))
            inRates = true;
        else if (inRates && line.startsWith(QLatin1Char('*')))
            break;
        else if (inRates)
            rates.append(line.mid(37).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    }
    ASSERT_GE(rates.size(), 4);
    rates << 12 << 40 << 3 << 6.67 << 33.33;

    const unsigned seed = propertySeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<qint64> cents(1, 50'000'000);
    std::uniform_int_distribution<int> day(0, 365 * 30), pick(0, int(rates.size()) - 1), writeOffChance(0, 2);
    for (int i = 0; i < 3000; ++i) {
        const double value = double(cents(rng)) / 100;
        const double rate = rates[pick(rng)];
        const QDate bought = QDate(2000, 1, 1).addDays(day(rng));
        const QDate writeOff = writeOffChance(rng) == 0 ? bought.addDays(day(rng) / 2) : QDate();
        const QList<MonthlyQuota> run = monthlySchedule(asset(bought, value, writeOff), rate);
        const QDate first(bought.year(), bought.month(), 1);
        const QDate endOfLife = first.addMonths(usefulLifeMonths(rate));
        qint64 sum = 0;
        for (const MonthlyQuota &q : run) {
            const QDate month(q.year, q.month, 1);
            ASSERT_LT(sum, std::llround(value * 100)) << "quota after the value was reached";
            ASSERT_GE(month, first);
            ASSERT_LT(month, endOfLife);
            if (writeOff.isValid())
                ASSERT_LT(month, QDate(writeOff.year(), writeOff.month(), 1));
            ASSERT_GT(q.quota, 0);
            ASSERT_DOUBLE_EQ(q.quota * 100, double(std::llround(q.quota * 100))) << "quota in cents";
            sum += std::llround(q.quota * 100);
        }
        const bool cut = writeOff.isValid() && QDate(writeOff.year(), writeOff.month(), 1) < endOfLife;
        if (cut)
            ASSERT_LE(sum, std::llround(value * 100)) << value << " " << rate;
        else
            ASSERT_EQ(sum, std::llround(value * 100)) << value << " " << rate;
    }
}

TEST(DepreciationSchedule, DayOfTheMonthNeverMattersAndQuotasRoundHalfToEven)
{
    const QList<MonthlyQuota> run = monthlySchedule(asset(QDate(2023, 1, 31), 1500.30), 20);
    ASSERT_EQ(run.size(), 60);
    EXPECT_EQ(monthText(run.first()), QStringLiteral("01/2023"));
    EXPECT_EQ(monthText(run.last()), QStringLiteral("12/2027"));
    EXPECT_DOUBLE_EQ(run.first().quota, 25.00); // 25,005 -> 25,00
    EXPECT_DOUBLE_EQ(monthlySchedule(asset(QDate(2023, 1, 1), 1500.90), 20).first().quota, 25.02); // 25,015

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
    // The asset written off in 2022 is no longer on the books.
    EXPECT_DOUBLE_EQ(later.acquiredBefore, 14400);
    EXPECT_DOUBLE_EQ(later.openingBalance(), 0);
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
