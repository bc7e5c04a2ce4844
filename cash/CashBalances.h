#pragma once

#include "cash/CashState.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <stdexcept>

class TDM;

namespace kx::cash {

// The column prefixes of one twelve-month set.
struct BalanceSet
{
    QString opening, debit, credit, closing;
    QString column(const QString &prefix, int month) const;
};
BalanceSet balanceSet(CashView view);

// Twelve months of one set: month m is index m-1.
struct TwelveMonths
{
    std::array<double, 12> opening{}, debit{}, credit{}, closing{};
    // Openings and closings again from the January opening and the months'
    // debits and credits, each to the cent.
    void chain();
};

// A figure of the balance panel: number format, right-aligned in 14.
QString balanceText(double value);

// A column of a bank account's row (X_CON), by name.
using ColumnValue = std::function<double(const QString &column)>;
// One bank account's year in the view's set as its row stores it.
TwelveMonths bankAccountYear(CashView view, const ColumnValue &row);
// Every bank account together: the months' debits and credits and the
// January openings summed, the later months chained from January.
TwelveMonths allBankAccountsYear(CashView view, const QList<ColumnValue> &rows);

// A recomputation the open year or the account can't take.
class RecomputeRefused : public std::runtime_error
{
public:
    explicit RecomputeRefused(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Where the January openings of a cash account come from.
enum class Carry {
    Stored,  // as they are
    ViewSet, // the view's set from the previous year's December closing
    AllSets  // the three sets so (a row just created)
};

// The monthly balances of the cash accounts (X_CAX) and bank accounts
// (X_CON), rebuilt from the movements of X_CPR with one aggregate read, in
// the shared transaction. A row is locked while it is rebuilt, so a desk
// that meets another's pending rebuild fails whole instead of mixing both.
class CashBalances
{
public:
    explicit CashBalances(TDM &dm);

    static const QString BlankAccountRefused;
    static const QString PeriodRefused;
    static const QString NoYearRefused;

    // The first and last day a period date asks for: 12/12/1961 the open
    // year, any other date its month.
    static std::pair<QDate, QDate> period(const CashState &state, const QDate &periodDate);

    // The view's set of one cash account for the period, then the year
    // chained again; a missing row of the year is created with the January
    // openings carried from the previous year.
    void recomputeAccount(const CashState &state, int workingCompany, const QString &account,
                          const QDate &periodDate, Carry carry = Carry::Stored);
    // Every set of each of these cash accounts for the open year, whatever
    // the view; an account no longer in the chart is passed over.
    void recomputeAccountsWhole(const CashState &state, int workingCompany, const QStringList &accounts);
    // The view's set of every bank account of the company for the open year,
    // from the opening typed in its register.
    void recomputeBankAccounts(const CashState &state, int workingCompany);
    // The cash set of one bank account (by its number) for the open year:
    // its own paid movements only, chained from its typed opening.
    void recomputeBankAccount(const CashState &state, int workingCompany, const QString &numConta);
    // Paid movements of the open year without a bank account go to "CAIXA";
    // returns how many.
    int assignCashBankAccount(const CashState &state, int workingCompany);
    // Every account of the chart, carried from the previous year, the paid
    // movements without bank account, then the bank accounts.
    void recomputeYear(const CashState &state, int workingCompany);

    // The view's set of a cash account's row, as stored; zeros without row.
    TwelveMonths stored(const CashState &state, int workingCompany, const QString &account);

private:
    using Sums = QHash<QString, TwelveMonths>; // by account (trimmed)
    Sums movementSums(const CashState &state, int cashCompany, const QString &keyColumn,
                      const QString &keyValue, const QDate &first, const QDate &last);
    void rebuildAccount(const CashState &state, int cashCompany, const QString &account, const QDate &first,
                        const QDate &last, const TwelveMonths &sums, Carry carry);
    void check(const CashState &state, const QDate &periodDate) const;
    // The view's set of the company's bank accounts, or of the one numbered.
    void rebuildBankAccounts(const CashState &state, int cashCompany, const QString &numConta);

    TDM &m_dm;
};

} // namespace kx::cash
