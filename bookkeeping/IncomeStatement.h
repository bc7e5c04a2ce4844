#pragma once

#include "bookkeeping/ClosingSheet.h"
#include "bookkeeping/Ledger.h"
#include "bookkeeping/StatementPrint.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace kx::print {
class TextPrintJob;
}

// The income statement of a closed period: the company's items in code
// order, each summing the analytic accounts under the result accounts
// allocated to it, with the amounts the closing lot zeroed.
namespace kx::bookkeeping {

struct IncomeStatementItem
{
    QString code;  // CODEM
    QString title; // TITULO
};

struct IncomeStatementAllocation
{
    QString item;    // CODEM
    QString account; // R_CONTA
};

struct IncomeStatementInput
{
    int copies = 1;                  // "QTD de Vias :"
    bool signatureEveryPage = false; // "Imprime Assinatura em todas as páginas ..."
    QString revenueDigit = QStringLiteral("3");
    QString expenseDigit = QStringLiteral("4");
    QString taxRegime;               // COD_TRIB
    std::vector<ChartLine> chart;    // the whole chart in code order
    int highestGrade = 5;
    QList<IncomeStatementItem> items;             // in code order
    QList<IncomeStatementAllocation> allocations; // by item and account
    QHash<QString, double> amounts;               // trimmed code -> amount before the closing
    QHash<QString, double> previousAmounts;       // the same lot of the year before (comparative)
    SignatureInput signature;
};

// Each analytic account's amount in the closing lot: its first row's
// credit, or minus its debit when it has one (the balance it had, debit
// positive).
QHash<QString, double> closingLotAmounts(const Ledger &ledger, const QString &lot);
QList<IncomeStatementItem> incomeStatementItems(const Ledger &ledger);
// The allocations whose account the chart has.
QList<IncomeStatementAllocation> incomeStatementAllocations(const Ledger &ledger);

// Prints every copy on the open job; `p` holds the period and the company,
// its firstPage the first page of each copy, its `comparative` the second
// year's column. Returns the page number after
// the last one printed.
int writeIncomeStatement(StatementPrint &p, const IncomeStatementInput &in);

// The profit or loss label of the result line.
QString incomeStatementResultLabel(double result, const QString &taxRegime);

// DR_PF after a print whose next page number is `nextPage`: less the
// journal's pages when it has any.
int statementPageCount(int nextPage, int journalPages);

} // namespace kx::bookkeeping
