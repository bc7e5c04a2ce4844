#pragma once

#include "cash/CashReportContext.h"
#include "cash/CashReportData.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

// "Resumo": the month's account of a company's cash, above all for
// condominiums: open items by account, revenues expected and received,
// other receipts, arrears received, payments, instalments owed, the receipt
// total and the balances of the cash and bank accounts.
namespace kx::cash {

struct SummaryBank
{
    QString label;
    double opening = 0, in = 0, out = 0, closing = 0; // of the period's first month
};

struct SummaryBudgetItem
{
    QString description;
    double value = 0;
};

struct CashSummaryData
{
    QString companyName, cnpj;
    bool condominium = false;
    QDate from, to, today;
    QList<CashAccount> chart;
    QList<CashTitle> openDue;          // open, due in the period
    QList<CashTitle> paid;             // paid in the period, in account order
    QList<SummaryBudgetItem> budget;   // a condominium's items of the period
    QList<CashTitle> otherReceipts;    // a condominium's receipts without apartment
    QStringList owing;                 // the counterpart of each open item, in order
    QList<CashTitle> receivablesDue;   // open receivables due in the period
    QList<SummaryBank> banks;
};

CashSummaryData loadCashSummary(Database *db, Transaction *tr, const CashReportContext &context, const QDate &from,
                                const QDate &to);

// 136 columns at 17 characters an inch, 66 lines a page with the heading
// again on every page.
void writeCashSummary(kx::print::TextPrintJob &job, const CashSummaryData &data);

} // namespace kx::cash
