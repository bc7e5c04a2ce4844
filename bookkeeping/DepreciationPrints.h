#pragma once

#include "bookkeeping/DepreciationSchedule.h"
#include "bookkeeping/Ledger.h"

#include <QList>
#include <QString>
#include <array>

namespace kx::print {
class TextPrintJob;
}

namespace kx::bookkeeping {

// One year of the depreciation map: the quotas of its months.
struct MapYear
{
    int year = 0;
    std::array<double, 12> months{};
    double total() const;
};

// Stored map rows in year order, rows of one year summed into one line.
struct MapRow
{
    int year = 0;
    std::array<double, 12> months{}; // empty cells as 0
};
QList<MapYear> sumByYear(const QList<MapRow> &rows);

struct MapAsset
{
    FixedAsset asset;
    QList<MapYear> years;
};

struct MapAccount
{
    QString code;
    QString title;
    QList<MapAsset> assets;
    QList<MapYear> summary; // every asset of the account, year by year
};

// The company as the report headers show it.
struct ReportCompany
{
    QString code;
    QString name;
};

// The map of the accounts given, from the stored rows; accounts without
// assets are left out.
QList<MapAccount> loadDepreciationMap(const Ledger &ledger, const QList<DepreciableAccount> &accounts);

// Sets the job up (66 lines of 160 columns, 20 cpi, 6 lpi, accents folded),
// opens it and places the map: one page or more per account.
void writeDepreciationMap(kx::print::TextPrintJob &job, const ReportCompany &company, int year,
                          const QList<MapAccount> &accounts);

// An asset account in the auxiliary ledger of one year.
struct LedgerAccount
{
    QString code;
    QString title;
    YearTotals totals; // built with the quotas as posted
};

// The ledger's accounts: those with assets, with their year's totals.
QList<LedgerAccount> loadAssetLedger(const Ledger &ledger, const QList<DepreciableAccount> &accounts);

// Sets the job up (66 lines of 96 columns, 12 cpi, 6 lpi, accents folded),
// opens it and places one page per account that has something to show.
void writeAssetLedger(kx::print::TextPrintJob &job, const QString &companyName, int year,
                      const QList<LedgerAccount> &accounts);

} // namespace kx::bookkeeping
