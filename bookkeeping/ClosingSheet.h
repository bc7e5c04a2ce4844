#pragma once

#include "bookkeeping/Ledger.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// What the closing sheet prepares before the statements, the closing and the
// representation letter run: proposed page numbers, the period's months, the
// candidate result accounts, the income-statement layout and the checks on
// the chart.
namespace kx::bookkeeping {

// DIARIO_PF, DR_PF and BALANCO_PF of the company (null read as 0).
struct PageCounters
{
    int journal = 0;
    int statement = 0;
    int balanceSheet = 0;
};

struct ProposedPages
{
    bool statementProposed = false; // false: the statement's page edit keeps its text
    int statement = 0;
    int balanceSheet = 0;
    int letter = 0;
};

ProposedPages proposePages(const PageCounters &counters);

// BALANCO_PF after a letter whose last page is `page`: the page less the journal's
// and the statement's pages.
int letterPageCount(int page, const PageCounters &counters);

// Final month of a closing by default: the month of the end of activities
// when it falls in the year, else December.
int defaultFinalMonth(const QDate &endOfActivity, int year);

// Items of the period group, in their order.
enum class ClosingPeriod { Annual, Quarter1, Quarter2, Quarter3, Quarter4, Monthly };

struct PeriodMonths
{
    int first = 1;
    int last = 12;
    int lotRow = 0;     // 1-based row of the closing-lot grid; 0 when placed by lot
    QString lot;        // the lot to place the grid on for the monthly period
};

// `leaving` is the exit of the group: the annual period is then always
// January to December.
PeriodMonths periodMonths(ClosingPeriod period, const QDate &today, const QDate &endOfActivity, int year,
                          bool leaving = false);

// The last day of the final month, as the statements date the period.
QDate periodEnd(int year, int finalMonth);

// Two digits, as the month edits show a month.
QString monthText(int month);

// One account of the chart in code order.
struct ChartLine
{
    QString code; // trimmed
    QString title;
    int grade = 0;
};

std::vector<ChartLine> readChart(const Ledger &ledger);

// The accounts offered as the result account, code + three blanks + title,
// and the one shown: the stored result account when the chart has it.
struct ResultAccounts
{
    QStringList items;
    QString current;
};
ResultAccounts resultAccountCandidates(const std::vector<ChartLine> &chart, const QString &storedAccount);
QString resultAccountItem(const ChartLine &account);

// "4" and "3" when the title of account 4 (typed in the company's mask)
// begins with "RECE", else "3" and "4".
struct ResultGroups
{
    QString revenue = QStringLiteral("3");
    QString expense = QStringLiteral("4");
};
ResultGroups resultGroups(const std::vector<ChartLine> &chart, const QString &mask);

// True when group 1 holds an account titled "NÃO CIRCULANTE", accents,
// case and surrounding blanks aside.
bool chartFollowsLaw11638(const std::vector<ChartLine> &chart);

// Result accounts (codes from "3" up to "5", grade below the highest) as the
// allocation sheet lists them.
std::vector<ChartLine> resultAccounts(const Ledger &ledger, int highestGrade);

// The penultimate-grade result accounts without an allocation, as the
// warning lists them: CR, code, "-", title for each; empty when none misses.
QString missingAllocations(const std::vector<ChartLine> &results, int penultimateGrade,
                           const QStringList &allocatedAccounts);
QStringList allocatedAccounts(const Ledger &ledger);
QString missingAllocationWarning(const QString &missing);

// Seeds the company's income-statement items and their accounts from the
// standard-tables file when it has no item yet; commits. Returns the number
// of items written (0 when the company had items).
int seedIncomeStatement(const Ledger &ledger, const QStringList &standardTables, const QVariant &user);

// The number of this year's journal book: the previous year's DIARIO_ORDEM
// + 1, or 1. Appends the previous year's December row when the company has
// none from February to December.
int journalBookNumber(const Ledger &ledger, const QVariant &user);

// Deletes the accounts allocated to an income-statement item; not committed.
void deleteItemAccounts(const Ledger &ledger, const QString &item);

} // namespace kx::bookkeeping
