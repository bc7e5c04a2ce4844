#pragma once

#include "bookkeeping/Ledger.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <functional>

namespace kx::bookkeeping {

// The accounts and months a piece of work changed, each once, in the order
// first met; month 0 stands for the whole year.
class TouchedMonths
{
public:
    void add(const QString &account, int month);
    bool isEmpty() const { return m_list.isEmpty(); }
    const QList<QPair<QString, int>> &list() const { return m_list; }

private:
    QList<QPair<QString, int>> m_list;
};

// The stored figures of one account and year (C_PLANOAUX), months 0..11.
struct BalanceRow
{
    qint64 id = 0;
    std::array<double, 12> sAnt{}, vDeb{}, vCre{}, sAtu{};
    std::array<double, 12> xAnt{}, xDeb{}, xCre{}, xAtu{};
};

// Keeps C_PLANOAUX: the monthly sums of an account's entries and the chain
// of balances, S_ATU = S_ANT + debits - credits, each month opening with the
// previous month's close.
//
// Nothing here commits: the balances are part of the caller's operation,
// which runs them inside its savepoint together with the entries it wrote
// and commits once, so that a failure on any account leaves every account
// and entry as it was.
class MonthlyBalances
{
public:
    // The closing flag of the bookkeeping form: normal, posting a closing
    // lot ('S'), deleting one ('X').
    enum class Closing { None, Posting, Deleting };

    explicit MonthlyBalances(const Ledger &ledger);

    // The date that asks for the whole working year instead of one month.
    static QDate wholeYear() { return QDate(1961, 12, 12); }

    // Re-sums the account's entries of the month of `date` (of the whole
    // year for wholeYear()) and re-chains the twelve months; creates the
    // balance row when missing.
    void recompute(const QString &account, const QDate &date, Closing closing = Closing::None, int finalMonth = 0);
    // The same for every account and month given.
    void recompute(const TouchedMonths &touched, Closing closing = Closing::None, int finalMonth = 0);

    // The questions and progress of a rebuild.
    struct RebuildCallbacks
    {
        // "Não existe a conta : ..., quer incluir a conta ?"
        std::function<bool(const QString &account)> createMissingAccount;
        // "Existe lançamento no dia: ... na conta: ... Corrija e retorne"
        std::function<void(const QDate &date, const QString &account)> entryOnSyntheticAccount;
    };

    // Rebuilds every balance row of the year from the entries. Returns false
    // when accounts had to be created: the chain is then left for the next run.
    // The accounts created and the rows dropped are part of the same work.
    bool rebuild(const RebuildCallbacks &callbacks);

    // Numbers the year's entries from 1 by date, lot code and old number, with
    // amounts rounded to cents; LOTED is kept. Not committed here.
    void renumber();

    // Opens each balance row of the year with the December close of the same
    // account in the year before; rows without one keep their opening.
    // Returns the rows changed. Not committed here.
    int carryDecember();

    // The stored row, when there is one.
    bool read(const QString &account, BalanceRow &row) const;

    // The chain over a row: S_ANT_01 rounded, each month's close rounded to cents.
    static void chain(BalanceRow &row, double opening);

private:
    qint64 ensureRow(const QString &account, BalanceRow &row);
    void write(const BalanceRow &row, bool snapshot);

    Ledger m_ledger;
};

} // namespace kx::bookkeeping
