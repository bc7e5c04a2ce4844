#include "bookkeeping/DepreciationSchedule.h"

#include "common/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace kx::bookkeeping {

int usefulLifeMonths(double rate)
{
    if (!(rate > 0) || rate > MaximumDepreciationRate)
        return 0;
    // The next whole year counts when its own rate, shown with two decimals,
    // is the rate typed: 100 / 15 = 6,666... is typed as 6,67.
    const double typed = RoundHalfEven(rate, 2);
    auto years = int(std::floor(RoundHalfEven(100.0 / rate, 9)));
    if (RoundHalfEven(100.0 / (years + 1), 2) == typed)
        ++years;
    return 12 * std::max(years, 1);
}

QList<MonthlyQuota> monthlySchedule(const FixedAsset &asset, double rate, bool rounded)
{
    QList<MonthlyQuota> run;
    const int life = usefulLifeMonths(rate);
    if (life == 0 || !asset.acquisition.isValid())
        return run;
    const double quota = rounded ? RoundHalfEven(asset.value / life, 2) : asset.value / life;
    QDate month(asset.acquisition.year(), asset.acquisition.month(), 1);
    const QDate stop = asset.writeOff.isValid() ? QDate(asset.writeOff.year(), asset.writeOff.month(), 1)
                                                : month.addMonths(life);
    for (; month < stop; month = month.addMonths(1))
        run.append({month.year(), month.month(), quota});
    return run;
}

bool YearTotals::anyDepreciation() const
{
    for (double d : depreciation)
        if (RoundHalfEven(d, 2) > 0)
            return true;
    return false;
}

YearTotals yearTotals(const QList<FixedAsset> &assets, double rate, int year, bool rounded)
{
    YearTotals totals;
    for (const FixedAsset &asset : assets) {
        for (const MonthlyQuota &q : monthlySchedule(asset, rate, rounded)) {
            if (q.year == year)
                totals.depreciation[q.month - 1] += q.quota;
            else if (q.year < year)
                totals.depreciatedBefore += q.quota;
        }
        if (!asset.acquisition.isValid())
            continue;
        if (asset.acquisition.year() == year)
            totals.acquisitions[asset.acquisition.month() - 1] += asset.value;
        else if (asset.acquisition.year() < year)
            totals.acquiredBefore += asset.value;
    }
    return totals;
}

QList<DepreciableAccount> accountsToDepreciate(const QList<DepreciableAccount> &list, int highestGrade, bool all,
                                               QList<DepreciableAccount> *withoutRate)
{
    QList<DepreciableAccount> chosen;
    bool inRun = false;
    for (const DepreciableAccount &a : list) {
        if (a.grade == highestGrade)
            inRun = true;
        else if (inRun && a.grade < highestGrade)
            break;
        if (a.grade != highestGrade || !(all || a.marked))
            continue;
        if (a.rate > 0)
            chosen.append(a);
        // Contra accounts are meant to have no rate: no warning for them.
        else if (withoutRate && !a.title.trimmed().startsWith(QLatin1String("(-)")))
            withoutRate->append(a);
    }
    return chosen;
}

QList<DepreciableAccount> accountsToPrint(const QList<DepreciableAccount> &list, bool all)
{
    QList<DepreciableAccount> chosen;
    for (const DepreciableAccount &a : list)
        if (a.rate > 0 && (all || a.marked))
            chosen.append(a);
    return chosen;
}

DepreciableAccount firstRateTooHigh(const QList<DepreciableAccount> &accounts)
{
    for (const DepreciableAccount &a : accounts)
        if (a.rate > 0 && usefulLifeMonths(a.rate) == 0)
            return a;
    return {};
}

QString assetTitleKey(const QString &title)
{
    QString t = title.trimmed();
    if (t.startsWith(QLatin1String("(-)")))
        t = t.mid(3);
    return t.trimmed().toUpper();
}

} // namespace kx::bookkeeping
