#pragma once

#include "bookkeeping/Ledger.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class Query;

// The closing of a period: the balance of every result account at the end of
// the final month moves into the chosen equity account, as the closing lot
// "F" + month. The statements of the period are built from that lot, and
// the X_ columns of the balances keep the final month as it stood before it.
namespace kx::bookkeeping {

// "F" + the final month as typed, zero-filled to two characters.
QString closingLot(const QString &finalMonth);

// The last day of the final month of the year.
QDate closingDate(int year, int finalMonth);

// The rows of a lot in the ledger's year, in entry order, open on the first.
std::unique_ptr<Query> openLotRows(const Ledger &ledger, const QString &lot);

// An amount of the closing's messages: thousands dots, two decimals,
// right-aligned in 18 characters.
QString closingAmount(double value);

// Assets (codes beginning with "1") against liabilities (all other codes
// below "3"), each made absolute and rounded to cents.
struct BalanceCheck
{
    double assets = 0;
    double liabilities = 0;
    bool equal() const { return assets == liabilities; }
};

class YearEndClosing
{
public:
    YearEndClosing(const Ledger &ledger, int user);

    static QString lotExistsMessage();
    static QString noResultAccountMessage();
    static QString openingMismatchMessage(const BalanceCheck &check);
    static QString closingMismatchMessage(const BalanceCheck &check);
    // The description the prepared closing proposes.
    static QString defaultHistorico();
    static QString missingResultAccountMessage();
    static QString syntheticResultAccountMessage();
    static QString invalidMonthMessage();

    // "Encerra o Exercício": the closing lot of the final month, refused when
    // the year has it already or when January opens with assets and
    // liabilities apart.
    // NoResultAccount: the chosen result account is not in the chart;
    // SyntheticResultAccount: it is, but below the chart's highest grade.
    enum class Refusal { None, LotExists, OpeningMismatch, NoResultAccount, SyntheticResultAccount, InvalidMonth };
    struct Preparation
    {
        Refusal refusal = Refusal::None;
        QString lot;
        BalanceCheck opening;
        QString message; // the error to show when refused
    };
    Preparation prepare(const QString &finalMonth) const;

    // Whether the year holds rows of the lot.
    bool lotExists(const QString &lot) const;
    // January's opening balances of the balance-sheet accounts.
    BalanceCheck openingBalances() const;
    // The close of the month of the balance-sheet accounts.
    BalanceCheck closingBalances(int month) const;

    // "&Confirma o Encerramento".
    struct Posting
    {
        // Nothing is written when refused; LotExists: another desk closed
        // the month meanwhile.
        Refusal refusal = Refusal::None;
        bool noResultAccounts = false;
        int rows = 0;             // closing rows written
        int firstEntry = 0;       // N_LANCE of the first one
        BalanceCheck after;       // the final check
    };
    // `resultAccount` is the text of the result account's list (its first 20
    // characters hold the code). Every result account is re-chained from its
    // entries before its balance is read, so that entries imported since the
    // last rebuild are closed too. The rows and the balances go in one piece
    // and are committed together; nothing of the lot stays after a failure.
    // `progress` gets 0..100 while the accounts are closed.
    Posting post(const QString &finalMonth, const QString &resultAccount, const QString &historico,
                 const std::function<void(int percent)> &progress = {});

    // How often a posting retries while another desk is numbering the same company.
    void setRetry(int attempts, int delayMs)
    {
        m_attempts = attempts;
        m_delayMs = delayMs;
    }

private:
    void postOnce(const QString &lot, int month, const QString &resultAccount, const QString &historico,
                  const std::function<void(int)> &progress, Posting &out);
    BalanceCheck balanceSheetTotals(const QString &column) const;

    Ledger m_ledger;
    int m_user = 0;
    int m_attempts = 50;
    int m_delayMs = 100;
};

} // namespace kx::bookkeeping
