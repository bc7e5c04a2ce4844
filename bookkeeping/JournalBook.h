#pragma once

#include "bookkeeping/BookFrame.h"
#include "bookkeeping/Ledger.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class Query;

namespace kx::print {
class TextPageLayout;
class TextPrintJob;
}

// The journal: every entry side of a period in date and entry order, its
// history folded under it, a total per day and per month, and the rest of
// each month's last page cancelled by a diagonal of marks.
namespace kx::bookkeeping {

using JournalCompany = BookCompany;

// The form's fields, converted. Entries of the first day numbered below
// `nextEntry` are counted, not printed.
struct JournalOptions : BookOptions
{
    JournalOptions() { addressLine = true; }
    int linesPerPage = 82;
};

// The lines per page a run accepts: room for the heading and a day, and no
// more lines than the paper holds.
inline constexpr int MinJournalLines = 12;
inline constexpr int MaxJournalLines = 88;

struct JournalResult
{
    int lastPage = 0;
    int rowsSelected = 0;
    // Entry numbers printed whose account is not in the company's chart, in
    // the order printed, each once.
    QList<int> entriesWithoutAccount;
};

class JournalBook
{
public:
    JournalBook(const Ledger &ledger, JournalCompany company, JournalOptions options);
    ~JournalBook();

    // Percent of the rows printed in the current copy.
    void setProgress(std::function<void(int)> progress) { m_progress = std::move(progress); }

    // Opens the job and writes every copy; the job's geometry is set here.
    JournalResult write(kx::print::TextPrintJob &job);

    // The selection: the company's entry sides of the period with the title
    // of their account in the same company's chart, when it has one.
    static QString selectionSql();
    // Its company and period.
    QVariantMap selectionParams() const;

    // Account column width: the mask's length, plus the "-9" of a check digit.
    int accountWidth() const { return m_m; }
    // The columns of the entry line and the headings.
    const ColumnTable &columns() const { return m_columns; }

private:
    struct Row;
    // The page heading: the next page of the job under the title, the company
    // block on a copy's first page, the rule and the column headings.
    void TITULO_DIA();
    void writeCopy(bool firstCopy);
    void writeHeading(kx::print::TextPageLayout &layout);
    bool readRow();
    void printEntry();
    void printTotal(const QString &label, double debit, double credit);
    void cancelRestOfPage();
    QString rule() const;

    Ledger m_ledger;
    JournalCompany m_company;
    JournalOptions m_options;
    int m_m = 0; // account width
    int m_s = 0; // document shift
    ColumnTable m_columns;
    std::function<void(int)> m_progress;

    // Run state.
    std::unique_ptr<Query> m_query;
    std::unique_ptr<Row> m_row;
    std::unique_ptr<kx::print::TextPageLayout> m_layout;
    JournalResult m_result;
    QString m_monthName;
    bool m_firstCopy = true;
    int m_printed = 0;
    double m_dayDebit = 0, m_dayCredit = 0;
};

} // namespace kx::bookkeeping
