#pragma once

#include "bookkeeping/ClosingSheet.h"
#include "bookkeeping/Ledger.h"
#include "bookkeeping/StatementPrint.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// The balance sheet of a closed period, and its comparative beside the
// opening of the year: the asset and liability branches of the chart group
// by group, with the group totals of grades 1 to 8.
namespace kx::bookkeeping {

// An analytic account's balance at the end of the final month and its
// opening of the year (debit positive).
struct AccountBalance
{
    double current = 0;
    double opening = 0;
};

struct BalanceSheetInput
{
    int copies = 1;                  // "QTD de Vias :"
    bool signatureEveryPage = false; // "Imprime Assinatura em todas as páginas ..."
    bool variation = false;          // "Imprime Variação no Balanço Comparado ?"
    std::vector<ChartLine> chart;    // the asset and liability branches, code order
    int highestGrade = 5;
    QHash<QString, AccountBalance> balances; // trimmed code
    SignatureInput signature;
};

// The figures of the three ratios: the totals of the groups titled
// "CIRCULANTE" and "REALIZAVEL A LONGO PRAZO" of class 1, "CIRCULANTE" and
// "EXIGIVEL A LONGO PRAZO" of class 2 and "PATRIMONIO LIQUIDO", each the
// shallowest such group, as absolute amounts.
struct FinancialRatios
{
    double ac = 0, pc = 0, rlp = 0, elp = 0, pl = 0;

    // The lines shown on the closing sheet.
    QStringList lines() const;
};

// Prints every copy on the open job; `p.comparative` chooses the
// comparative. Returns the page number after the last one printed; the
// ratios come from the group totals.
struct BalanceSheetResult
{
    int nextPage = 0;
    FinancialRatios ratios;
};
BalanceSheetResult writeBalanceSheet(StatementPrint &p, const BalanceSheetInput &in);

// The page header; adds 1 to the page.
void printBalanceSheetHeader(StatementPrint &p, bool variation);

// The accounts below "3.1" in code order: assets, liabilities and the first
// row of the results, which closes the liability groups.
std::vector<ChartLine> balanceSheetChart(const std::vector<ChartLine> &chart);

// The year's stored balances of the final month and of the opening; none
// when the first month is after the final month.
QHash<QString, AccountBalance> balanceSheetBalances(const Ledger &ledger, int firstMonth, int finalMonth);

// Whether the chosen closing lot has rows in the year.
bool closingLotPosted(const Ledger &ledger, const QString &lot);
QString noClosingMessage();

// A ratio as the sheet shows it: rounded to hundredths (ties to even), the
// shortest form with a decimal comma.
QString ratioText(double value);

} // namespace kx::bookkeeping
