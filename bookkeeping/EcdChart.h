#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TDM;

// Block I of the digital journal (ECD): the chart of accounts (I050, I051,
// I052), the cost centres (I100) and the monthly balances (I150, I155).
namespace kx::bookkeeping {

class EcdRun;

// The highest GRAU of the company's chart; 5 for an empty chart.
int ecdChartHighestGrade(TDM *dm, int company);

// The error line of a balance row whose account is missing from the chart.
QString ecdMissingBalanceError(const QString &account, const QString &lastDay, double end);

// The nature code of each account of a chart walked in code order: group 2
// is liabilities until its first account titled "PATRIM..." (equity), and
// equity from there on.
class EcdNature
{
public:
    QString code(const QString &account, const QString &title);

private:
    QString m_equity;
};

struct EcdChartRow
{
    QString account; // trimmed
    int grade = 0;
};

struct EcdChartLinks
{
    QString superior;    // nearest earlier account of a lower grade; empty for grade 1
    QString aggregation; // latest account of the grade below the analytic one
};

// One forward pass over the accounts in list order.
class EcdChartWalk
{
public:
    explicit EcdChartWalk(int highestGrade)
        : m_highestGrade(highestGrade)
    {
    }
    EcdChartLinks next(const EcdChartRow &row);

private:
    int m_highestGrade;
    // Grades strictly rising: the last account of each grade still open.
    std::vector<EcdChartRow> m_open;
    QString m_aggregation;
};

struct EcdMonth
{
    int month = 0;
    QString firstDay, lastDay; // dd/mm/yyyy
};

// The months from the start's month to the end's, in the start's year.
std::vector<EcdMonth> ecdMonths(const QString &periodStart, const QString &periodEnd);

// sameAmount, with the plain cases told without rounding to the cent:
// the very same number, or amounts well apart.
bool ecdSameAmount(double a, double b);

// The balance row of a month makes an I155 line.
bool ecdBalanceWritten(const QString &account, double start, double debits, double credits, double end);

// The amount of an I155 field: "0" when zero, else the absolute value as "0.00".
QString ecdBalanceAmount(double value);
QString ecdDebitCredit(double value);

// Writes I050 to I155 of the run's company.
void writeEcdChartAndBalances(EcdRun &run);

} // namespace kx::bookkeeping
