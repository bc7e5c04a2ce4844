#pragma once

#include "bookkeeping/BookFrame.h"
#include "bookkeeping/Ledger.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class Query;

namespace kx::print {
class TextPageLayout;
class TextPrintJob;
}

// The general ledger: for each account of a range that has balances for the
// year, a heading with the balance at the start of the period, every entry
// of the period with its running balance, and the account's totals.
namespace kx::bookkeeping {

// The form's fields, converted. Continuing a printing that stopped: the
// first account's entries dated before `stoppedAt`, or on it and numbered
// below `nextEntry`, are only summed; no continuation without a date.
struct LedgerOptions : BookOptions
{
    QString title = QStringLiteral("RAZAO ANALITICO");
    QString initialAccount, finalAccount;
    bool monthByMonth = false; // the period text names the month being printed
    bool counterpart = true;
    QDate stoppedAt;
};

class LedgerBook
{
public:
    LedgerBook(const Ledger &ledger, BookCompany company, LedgerOptions options);
    ~LedgerBook();

    // Percent of the accounts done in the current copy.
    void setProgress(std::function<void(int)> progress) { m_progress = std::move(progress); }

    // Opens the job and writes every copy; the job's geometry is set here.
    void write(kx::print::TextPrintJob &job);

    // The one ordered read of a run: each balances row of the range with its
    // title and its entries from the first day of the start month to the
    // end of the period, by account, date and entry number. A row without
    // entries comes once, with a null entry.
    QString selectionSql() const;
    QVariantMap selectionParams() const;

    int accountWidth() const { return m_m; }   // m
    int historyWidth() const { return m_h; }   // H
    const ColumnTable &columns() const { return m_columns; }

    // Published for the run: the page heading, the account's heading line,
    // an entry printed, and an entry summed without being printed.
    void CB_RAZAO();
    void Transporte();
    void ImprNormal();
    void ApenasSoma();

private:
    struct Row;
    void writeHeading(kx::print::TextPageLayout &layout);
    void writeCopy(bool firstCopy);
    void writeAccount(bool firstAccount);
    bool readRow();
    bool summedOnly() const;
    QString periodText() const;
    QString rule() const;
    QDate firstPrintedDate() const;
    int countAccounts() const;
    void placeBalance(int amountColumn, int markColumn, double balance);

    Ledger m_ledger;
    BookCompany m_company;
    LedgerOptions m_options;
    int m_m = 0, m_h = 0, m_s = 0, m_t = 0;
    ColumnTable m_columns;
    std::function<void(int)> m_progress;

    // Run state.
    std::unique_ptr<Query> m_query;
    std::unique_ptr<Row> m_row;
    std::unique_ptr<kx::print::TextPageLayout> m_layout;
    QString m_monthName;
    QString m_account, m_title;
    double m_opening = 0, m_debits = 0, m_credits = 0, m_balance = 0;
    bool m_first = true;
};

} // namespace kx::bookkeeping
