#include "bookkeeping/DepreciationSchedule.h"

#include "common/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace kx::bookkeeping {

int usefulLifeMonths(double rate)
{
    if (!(rate > 0) || rate > MaximumDepreciationRate)
        return 0;
    // The life in months the rate stands for: 15 % is 80 months, 6,67 % is 180.
    return int(std::lround(1200.0 / rate));
}

QList<MonthlyQuota> monthlySchedule(const FixedAsset &asset, double rate)
{
    QList<MonthlyQuota> run;
    const int life = usefulLifeMonths(rate);
    if (life == 0 || !asset.acquisition.isValid())
        return run;
    // In cents, so that the quotas add up to the value exactly.
    qint64 left = std::llround(RoundHalfEven(asset.value, 2) * 100);
    const qint64 quota = std::llround(RoundHalfEven(asset.value / life, 2) * 100);
    QDate month(asset.acquisition.year(), asset.acquisition.month(), 1);
    const QDate lastOfLife = month.addMonths(life - 1);
    QDate stop = lastOfLife.addMonths(1);
    if (asset.writeOff.isValid())
        stop = std::min(stop, QDate(asset.writeOff.year(), asset.writeOff.month(), 1));
    for (; month < stop && left > 0; month = month.addMonths(1)) {
        // The last month of the life takes what rounding left over.
        const qint64 cents = month == lastOfLife ? left : std::min(quota, left);
        if (cents <= 0)
            continue;
        run.append({month.year(), month.month(), double(cents) / 100});
        left -= cents;
    }
    return run;
}

bool YearTotals::anyDepreciation() const
{
    for (double d : depreciation)
        if (RoundHalfEven(d, 2) > 0)
            return true;
    return false;
}

YearTotals yearTotals(const QList<FixedAsset> &assets, double rate, int year)
{
    YearTotals totals;
    for (const FixedAsset &asset : assets) {
        // Written off before the year: nothing of it is left to depreciate.
        if (asset.writeOff.isValid() && asset.writeOff.year() < year)
            continue;
        for (const MonthlyQuota &q : monthlySchedule(asset, rate)) {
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
