#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace kx::bookkeeping {

// A fixed asset (F_ENTRADA_BEM) as depreciation sees it.
struct FixedAsset
{
    qint64 id = 0;
    QString code;
    QString description;
    QDate acquisition;
    double value = 0;
    bool valueMissing = false;
    QDate depreciationStart;
    QDate writeOff;
    QString account;
};

// The highest rate that still gives a useful life.
inline constexpr double MaximumDepreciationRate = 100.0;

// Months of useful life for an annual rate in percent: 1200 / rate rounded to
// whole months (15 % is 80, 6,67 % is 180). 0 for a rate of 0 or less or above 100.
int usefulLifeMonths(double rate);

// One month of an asset's run.
struct MonthlyQuota
{
    int year = 0;
    int month = 0;
    double quota = 0;
};

// Straight-line quotas from the acquisition month up to the end of the life or
// the month before the write-off month, whichever comes first. Quotas are the
// value / life rounded to cents (ties to even); the last month of the life
// takes the difference, so that a whole life sums to the value to the cent,
// and no quota follows once the value is reached.
QList<MonthlyQuota> monthlySchedule(const FixedAsset &asset, double rate);

// What an account's assets add up to in one year.
struct YearTotals
{
    std::array<double, 12> depreciation{}; // quotas of each month of the year
    std::array<double, 12> acquisitions{}; // values of assets acquired in each month
    double depreciatedBefore = 0;          // quotas of the months before the year
    double acquiredBefore = 0;             // values of assets acquired before the year

    // What was still to depreciate when the year opened.
    double openingBalance() const { return acquiredBefore - depreciatedBefore; }
    bool anyDepreciation() const;
};

// Assets written off before the year are left out.
YearTotals yearTotals(const QList<FixedAsset> &assets, double rate, int year);

// A row of the tab's account list.
struct DepreciableAccount
{
    QString code;
    QString title;
    int grade = 0;
    double rate = 0;
    bool marked = false;
};

// The accounts the calculation and the posting process: the first run of
// accounts of the highest grade (and the group rows before it), those with a
// rate, all of them or only the marked ones. Accounts of that run without a
// rate that would have been processed go to `withoutRate`, contra accounts
// ("(-)" titles) excepted.
QList<DepreciableAccount> accountsToDepreciate(const QList<DepreciableAccount> &list, int highestGrade, bool all,
                                               QList<DepreciableAccount> *withoutRate = nullptr);

// The accounts the prints cover: every account with a rate, all or marked.
QList<DepreciableAccount> accountsToPrint(const QList<DepreciableAccount> &list, bool all);

// The first account whose rate gives no useful life; an empty code when none.
DepreciableAccount firstRateTooHigh(const QList<DepreciableAccount> &accounts);

// Upper-cased, trimmed title without a leading "(-)".
QString assetTitleKey(const QString &title);

} // namespace kx::bookkeeping
