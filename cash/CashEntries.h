#pragma once

#include "cash/CashState.h"
#include "platform/db/DbError.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class Dataset;
class TDM;

namespace kx::cash {

// What a cash row puts into the running month totals.
struct CashRowAmounts
{
    QString kind;        // COD_TIPO_LAN
    QString account;     // COD_CONTA
    QString bankAccount; // NUM_CONTA
    QDate paid;          // DATA_PAGAMENTO
    double valuePaid = 0;
    QDate due; // VENCIMENTO
    double value = 0;

    // The current row of a dataset over X_CPR.
    static CashRowAmounts of(const Dataset &row);
};

// The month total a row counts in: a paid row its paid value in the cash set
// by payment date ("R" debits, "P" credits); an open one its value in the
// payables ("P") or receivables ("R") set by due date. Nothing for a row
// without a positive amount or of another kind.
struct MonthTotal
{
    QString column; // as V_DEB_03
    int year = 0;
    double amount = 0;
};
std::optional<MonthTotal> monthTotalOf(const CashRowAmounts &row);

// The history memo as stored: trimmed, at most 199 characters, every run of
// blanks or control characters (line breaks too) kept as its first one.
QString compactHistory(const QString &memo);
// Where the caret goes after a chosen history was added to the memo.
int historyCaret(const QString &memo);

// The value proposed for a receivable of a service customer: the product's,
// less 16 for a customer of service "A" registered in 2004 or before.
double serviceCustomerValue(double productValue, const QString &codServico, const QVariant &dataCadastro);

// The document number of a new payable or receivable.
QString newDocumentNumber(const QVariant &idCpr);

// A save or deletion refused because another desk holds the totals or
// changed the row; nothing of it was kept.
class EntryConflict : public DbError
{
public:
    using DbError::DbError;
};

// Runs the work inside a savepoint of the shared transaction, tried again
// for a moment while another desk holds what it locks. Then, or when the
// work finds a row changed or deleted meanwhile (RecordConflict), nothing
// of it is kept and EntryConflict with this message is thrown.
void asOneStep(TDM &dm, const QString &savepoint, const QString &conflict, const std::function<void()> &work);

// Saving and deleting cash rows with their running month totals in X_CAX
// (per cash account and year) and X_CON (per bank account, open year). Each
// save or deletion is whole or nothing, and commits.
class CashEntries
{
public:
    explicit CashEntries(TDM &dm);

    static const QString SaveConflict;
    static const QString DeleteConflict;

    // The row's amount into (sign 1) or out of (sign -1) the total of its
    // cash account for the year of its date, and of its bank account when the
    // date lies in the open year. Taking out leaves a total smaller than the
    // amount as it is.
    void applyToTotals(const CashState &state, int workingCompany, const CashRowAmounts &row, int sign);

    // Saves the row being inserted or edited in `row` (a dataset over
    // X_CPR): the counterpart defaults, the office's company code, the
    // previous amounts out of the totals and the new ones in, the row itself,
    // and the counterpart's last cash account. Throws EntryConflict when
    // another desk holds the totals or changed the row, DbError when the
    // database refuses it; then nothing of it is kept and the dataset stays
    // in edit.
    void save(const CashState &state, int workingCompany, Dataset &row);

    // Deletes the current row of `rows`: its amounts out of the totals of its
    // own accounts, the row, the view's set of its cash account recomputed
    // and, for the cash view, the log line. A failure (the log file included)
    // keeps the row and the totals as they were and throws; the list may have
    // let the row go, so the caller queries it again.
    void remove(const CashState &state, int workingCompany, Dataset &rows);

private:
    void keepLastAccount(const CashState &state, int workingCompany, const Dataset &row);
    TDM &m_dm;
};

} // namespace kx::cash
