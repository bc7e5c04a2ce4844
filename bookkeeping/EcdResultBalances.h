#pragma once

#include "bookkeeping/EcdFile.h"

#include <QDate>
#include <QString>

#include <vector>

// Block I of the digital journal (ECD): the result accounts' balances just
// before each closing of the period (I350 and its I355 lines).
namespace kx::bookkeeping {

// Where the balances before a month's closing come from: the lines of the
// closing lot itself, or the balances the accounts held before it.
enum class EcdClosingPass { Monthly, Final };

// December, and from 2018 the month the company ended its activity in the
// period's start year, take the balances; 2014 takes them for every month.
EcdClosingPass ecdClosingPass(EcdGeneration generation, int month, const QDate &endOfActivity, int startYear);

struct EcdResultRow
{
    QString account; // trimmed
    QString title;
    int grade = 0;
    double beforeClosing = 0; // X_ATU_ of the closing month; 0 when null
};

// The heading of the revenue group (a one-character code titled "REC...")
// and of the expense group ("DES..." at the start or at the tenth character,
// as in "CUSTOS E DESPESAS"); -1 when the chart has none.
int ecdRevenueGroup(const std::vector<EcdResultRow> &rows);
// The first one-character account whose title begins with the text.
int ecdGroupHeading(const std::vector<EcdResultRow> &rows, const QString &titleStart);
int ecdExpenseGroup(const std::vector<EcdResultRow> &rows);

struct EcdResultLine
{
    QString account;
    double value = 0; // absolute
    QString indicator; // "D" or "C"
};
// The group's rows from its heading on, while their code starts with the
// heading's digit: the analytic accounts with a balance; none for -1.
std::vector<EcdResultLine> ecdGroupLines(const std::vector<EcdResultRow> &rows, int heading, int highestGrade);

// Writes I350 and I355 for every month of the period with a closing lot.
void writeEcdResultBalances(EcdRun &run);

// The whole of block I between I030 and I990: chart and balances, entries,
// and the balances before each closing, in the book's order.
void writeEcdBlockI(EcdRun &run);

} // namespace kx::bookkeeping
