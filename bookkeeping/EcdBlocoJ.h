#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Block J of the digital journal (ECD): for each statement period cut by the
// year's closings, the balance sheet (J005, J100) and the income statement
// (J150); the statement of changes in equity (J210) and the attached
// documents (J800, J801).
namespace kx::bookkeeping {

class EcdRun;

// An account of the chart that has a balance row in the end year, as the
// statements read it (balances debit positive, months 0..11).
struct EcdStatementAccount
{
    QString account; // N_CONTA trimmed
    QString title;   // trimmed
    int grade = 0;
    std::array<double, 12> sAnt{}, sAtu{}, xAtu{};
};
using EcdStatementChart = std::vector<EcdStatementAccount>;

// The first digit of the code, -1 when it is no digit.
int ecdGroupDigit(const EcdStatementAccount &row);
// The rows walked over the account at `i`: its own and those below it,
// [i, end).
size_t ecdWalkEnd(const EcdStatementChart &chart, size_t i);
// The nearest earlier row one grade up; -1 for a top account or none.
int ecdParent(const EcdStatementChart &chart, size_t i);

// The heading rows of the income statement's groups, -1 when none: by
// title first ("REC...", "DES..."), by code only when no title matches
// (revenue "4", expenses "3", the other of the two when that one is
// already the other group); one account is never both.
struct EcdIncomeGroups
{
    int revenue = -1, expense = -1;
};
EcdIncomeGroups ecdIncomeGroups(const EcdStatementChart &chart, bool byCode);

// The code of the result line: "4" unless an account has it, then the
// first of "5" to "9", "0" that none has.
QString ecdResultCode(const EcdStatementChart &chart);

// A statement period: its first and last month and days (dd/mm/yyyy).
struct EcdStatementPeriod
{
    int firstMonth = 0, lastMonth = 0;
    QString start, end;
};
// The month of a closing lot "F01" to "F12"; 0 for any other lot.
int ecdClosingMonth(const QString &lot);
// The periods of the bookkeeping period cut at the closing lots posted in
// it (each lot once, however many dates it was posted on).
std::vector<EcdStatementPeriod> ecdStatementPeriods(const QString &periodStart, const QString &periodEnd,
                                                    const QStringList &lots);

// The D/C indicator and the result group of a J150 line from the line's
// own indicator (D, R, N or P): an account of the expense group is a debit
// of the expenses whatever its indicator.
struct EcdResultSides
{
    QString debitCredit, group;
};
EcdResultSides ecdResultSides(bool expenseGroup, const QString &indicator);

// The amount forms of block J: "0.00" and the padded "000000.00".
QString ecdAmount(double value);
QString ecdPaddedAmount(double value);

// The months whose balances J210 reads (1..12): the start of the first, the
// end of the first and the end of the last. The quarters and the year read
// their own quarter (a year from another month than January its last
// quarter); any other period its own months.
struct EcdEquityMonths
{
    int opening = 0, firstEnd = 0, closing = 0;
};
EcdEquityMonths ecdEquityMonths(int firstMonth, int lastMonth);

// The message of a chart whose first account has a blank code.
QString ecdBlankAccountMessage(const QString &account);

// Writes block J between J001 and J900.
void writeEcdBlockJ(EcdRun &run);

} // namespace kx::bookkeeping
