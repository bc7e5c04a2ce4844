#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/SupplierBalanceList.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kx::print {
class TextPrintJob;
}

// The instalments of sales and purchases still waiting on the customers' and
// suppliers' accounts (C_CONC): the list, its corrections and deletions, and
// the printed report.
namespace kx::bookkeeping {

struct PendingDuplicate
{
    qint64 id = 0;
    QString doc;
    QDate due;
    double value = 0;
    QString account;
    QString title; // the account's title in the chart
    bool inChart = true; // false: the account is not in the company's chart
};

// The company's duplicates by account, document and due date, or, given an
// account, that account's by document and due date.
QList<PendingDuplicate> readPendingDuplicates(const Ledger &ledger, const QString &account = QString());

struct ChartAccountRef
{
    QString code;
    QString title;
};

// The company's accounts whose title holds the typed text (taken literally,
// in any case), in account order.
QList<ChartAccountRef> accountsTitled(const Ledger &ledger, const QString &text);

enum class DuplicateChange {
    Done,
    Invalid,          // a document, due date or value missing
    ChangedElsewhere, // another desk changed the row since it was read
    Gone,             // another desk settled or deleted it
};

// Writes `edited` over the row read as `original`, only when the row still
// holds what was read; commits on success.
DuplicateChange correctDuplicate(const Ledger &ledger, const PendingDuplicate &original,
                                 const PendingDuplicate &edited);

// Deletes the row; commits. Gone when no row with its id is left.
DuplicateChange deleteDuplicate(const Ledger &ledger, const PendingDuplicate &row);

// What the user is told for an outcome other than Done.
QString duplicateChangeMessage(DuplicateChange change);

// The margin spinner stops where the value column still ends on the page.
inline constexpr int MaxDuplicateMargin = 37;

struct DuplicateReportInput
{
    PartyRecord company;
    int margin = 10;
    QList<PendingDuplicate> duplicates; // by account, document and due date; only the chart's accounts print
};

// Page geometry: 88 lines, 96 columns, 8 lpi, 12 cpi, accents folded.
void setUpDuplicateReportJob(kx::print::TextPrintJob &job);

// Opens the job and places the report; `progress` (0–100) follows the accounts.
void writeDuplicateReport(kx::print::TextPrintJob &job, const DuplicateReportInput &in,
                          const std::function<void(int)> &progress = {});

} // namespace kx::bookkeeping
