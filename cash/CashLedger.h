#pragma once

#include "cash/CashReportData.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace kx::print {
class TextPrintJob;
}

// The ledger of the cash accounts ("RAZAO ANALITICO DO FINANCEIRO"): for each
// account of a code range, its opening balance of the period's first month
// and the titles paid in the period with the running balance.
namespace kx::cash {

struct CashLedgerOptions
{
    CashCompany company;
    int year = 0;
    int copies = 1;
    int firstPage = 1;
};

// What the ledger prints of one account.
struct CashLedgerAccount
{
    CashAccount account;
    double opening = 0;
    QList<CashTitle> titles; // paid in the period, in payment order
};

struct CashLedgerInput
{
    QString from, to, copies, firstPage, nextEntry;
};
// Empty when the boxes can be printed with, else the message to show.
QString checkCashLedgerInput(const CashLedgerInput &input);

class CashLedger
{
public:
    // The accounts of the range in code order; `load` fills one account's
    // balance and titles when its turn comes, so a long chart is never held
    // whole.
    using LoadAccount = std::function<CashLedgerAccount(const CashAccount &)>;

    CashLedger(CashLedgerOptions options, QList<CashAccount> accounts, LoadAccount load);

    void write(kx::print::TextPrintJob &job) const;

private:
    CashLedgerOptions m_options;
    QList<CashAccount> m_accounts;
    LoadAccount m_load;
};

} // namespace kx::cash
