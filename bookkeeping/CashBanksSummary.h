#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/PendingDuplicateList.h"
#include "bookkeeping/StatementSignature.h"

#include <QList>
#include <QString>

namespace kx::print {
class TextPrintJob;
}

// The monthly summary of the cash and bank accounts sent to the client: what
// came in and went out through them by the account on the other side, the
// result, and the opening and closing balances of cash and of banks.
namespace kx::bookkeeping {

struct CashBanksAmount
{
    QString title;
    double amount = 0; // the account's net against cash and banks, above zero
};

struct CashBanksSection
{
    bool present = false; // the months have entries on the section's accounts
    QList<CashBanksAmount> accounts;
};

struct CashBanksBalance
{
    QString title;
    double previous = 0; // opening balance of the first month
    double current = 0;  // closing balance of the last month
};

struct CashBanksFigures
{
    CashBanksSection receipts, payments;
    QList<CashBanksBalance> cash, banks;
};

// The cash-and-banks group: the chart's first account of grade 3; empty
// without one.
ChartAccountRef cashBanksGroup(const Ledger &ledger);

// The figures of the months `first` to `last` of the ledger's year for the
// group account `group` (its first five characters mark the counterparts
// that are cash or bank).
CashBanksFigures readCashBanks(const Ledger &ledger, const QString &group, int first, int last);

struct CashBanksInput
{
    int year = 0;
    int firstMonth = 1, lastMonth = 1;
    PartyRecord company;
    CashBanksFigures figures;
    bool withAccountant = false; // "Assinatura do Contador ?"
    QList<Signer> partners;      // in their order; the first signing one signs
    Accountant accountant;
};

// Page geometry: 66 lines, 96 columns, 6 lpi, 12 cpi, accents folded.
void setUpCashBanksJob(kx::print::TextPrintJob &job);

// Opens the job and places the summary.
void writeCashBanksSummary(kx::print::TextPrintJob &job, const CashBanksInput &in);

} // namespace kx::bookkeeping
