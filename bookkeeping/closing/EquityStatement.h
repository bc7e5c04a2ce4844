#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/StatementSignature.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace kx::print {
class TextPrintJob;
}

// The statement of changes in equity of a company's year: the four equity
// columns (share capital, capital reserves, profit reserves, accumulated
// profits) and their total, an opening row, one row per equity account with
// balances, and the closing row.
namespace kx::bookkeeping {

// Amounts of a row: the four columns, then their total; credit balances of
// equity are positive here.
using EquityAmounts = std::array<double, 5>;

struct EquityAccount
{
    QString code; // N_CONTA as stored
    QString title;
    int grade = 0;
};

struct EquityBalance
{
    double opening = 0; // S_ANT_01
    double closing = 0; // S_ATU_12
};

struct EquityRow
{
    QString code;
    QString title;
    EquityAmounts amounts{};
};

// The chart codes the columns stand for; empty when the chart lacks one.
using EquityColumnCodes = std::array<QString, 4>;

struct EquityFigures
{
    EquityColumnCodes columnCodes;
    EquityAmounts opening{};
    std::vector<EquityRow> rows;
    EquityAmounts closing{}; // the opening plus every row
};

// The column accounts (the last grade-4 account of each column's titles up
// to the first result account) and the equity range [first, end): from the
// group above the first result account up to that account.
struct EquityLayout
{
    EquityColumnCodes columnCodes;
    size_t first = 0, end = 0;
};
EquityLayout equityLayout(const std::vector<EquityAccount> &chart);

// The columns an account belongs to by its code: the column account and
// every account below it.
std::vector<int> equityColumnsByCode(const EquityColumnCodes &columns, const QString &code);
// The column a title puts an account in when its code puts it in none; -1
// for none. The profits' titles count only for the movements (movement).
int equityColumnByTitle(const QString &title, bool movement);
// A balance-signed amount spread over the columns as the statement shows it
// (sign reversed, rounded, total last).
EquityAmounts equitySpread(const EquityColumnCodes &columns, const EquityAccount &a, double amount, bool movement);

// The computation over a chart in code order and the year's balance rows
// (accounts without a row are absent from the map).
EquityFigures equityFigures(const std::vector<EquityAccount> &chart, const QHash<QString, EquityBalance> &balances);

// The same over the company's chart and balances of the ledger's year.
EquityFigures equityFigures(const Ledger &ledger);

// What heads and closes the page.
struct EquityPage
{
    QString company; // RAZAO_SOCIAL
    QString cnpj;    // CPF_CNPJ
    QString from;    // "01/01/2024", as typed
    QString to;
    int page = 2;
    QDate issued; // the place-and-date line's date
    SignatureInput signature; // city, state, partners and accountant
};

// The statement on a job of 66 lines and 160 columns, from line 2, with its
// signature block.
void printEquityStatement(kx::print::TextPrintJob &job, const EquityFigures &figures, const EquityPage &page);

// One money field of a row as printed from `column`: the field of 14 columns
// with its bar; a negative amount one column further right in parentheses.
QString equityAmountField(double value, bool last);

} // namespace kx::bookkeeping
