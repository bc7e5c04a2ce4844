#pragma once

#include "bookkeeping/BookFrame.h"
#include "bookkeeping/Ledger.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

namespace kx::print {
class TextPageLayout;
class TextPrintJob;
}

// The trial balance: per account of the chart, the balance before the first
// month, the debits and credits of the months and the balance after the last,
// from the stored monthly balances; group titles and totals for each level
// of the chart down to a break grade, and a grand total.
namespace kx::bookkeeping {

inline constexpr int MaxChartGrade = 8;

// An account of the chart with its stored figures of the year, months 0..11.
struct TrialAccount
{
    QString code;
    QString title;
    int grade = 0;
    std::array<double, 12> sAnt{}, vDeb{}, vCre{}, sAtu{};
};

// The company's accounts that have a balances row for the year, in code order.
QVector<TrialAccount> readTrialAccounts(const Ledger &ledger);

// The form's fields, converted.
struct TrialBalanceOptions
{
    int year = 0;
    int maxGrade = 5;   // the grade of the analytic accounts
    int breakGrade = 5; // groups of this grade print as one line; the maximum prints every account
    QString breakText;  // the break grade as the list shows it, for the title
    bool accumulated = true; // "Acumulado"; otherwise "Mensal"
    int firstMonth = 1, lastMonth = 12;
    bool pageAfterGroup = false; // a new page after each level-1 total
    int firstPage = 2;
    int copies = 1;
    bool digitalFile = false; // no page numbers
};

// The list of break grades for a chart of `maxGrade` grades: the analytic
// grade first, then every synthetic grade down to 1.
QStringList breakGradeList(int maxGrade);
// The grade a text of that list stands for (its characters 17 and 18).
int breakGradeOf(const QString &listText);

// The months must lie in the year and run forward; the message otherwise.
QString monthsProblem(int firstMonth, int lastMonth);

// "Abril de 2024", "Janeiro a Dezembro de 2024".
QString trialPeriodWording(bool accumulated, int firstMonth, int lastMonth, int year);

class TrialBalanceBook
{
public:
    TrialBalanceBook(PartyRecord company, TrialBalanceOptions options);
    ~TrialBalanceBook();

    // Percent of the accounts handled in the current copy.
    void setProgress(std::function<void(int)> progress) { m_progress = std::move(progress); }

    // Opens the job and writes every copy; months, grades and copies out of
    // range throw PrintError before the job is opened.
    void write(kx::print::TextPrintJob &job, const QVector<TrialAccount> &accounts);

    // The selection: the company's chart joined to its balances of the year.
    static QString selectionSql();
    static QVariantMap selectionParams(const Ledger &ledger);

    const ColumnTable &columns() const { return m_columns; }

private:
    struct Sums
    {
        double opening = 0, debit = 0, credit = 0, closing = 0;
        bool isZero() const { return opening == 0 && debit == 0 && credit == 0 && closing == 0; }
        void add(const Sums &s);
    };
    struct Level
    {
        QString code, title;
        bool pending = false;
        Sums sums;
    };

    // The page heading: the title with the period, the company block on a
    // copy's first page, the rule and the column headings.
    void CB_BALANCETE(kx::print::TextPageLayout &layout);
    void writeCopy(bool firstCopy, const QVector<TrialAccount> &accounts);
    void account(const TrialAccount &row);
    // The total of the current group of level K; one routine for every
    // level, what differs between levels is a table.
    void Total(int k);
    void closeGroups(int downTo);
    void printSums(const Sums &sums);
    void printRule(QChar character);
    void grandTotal();
    Level &level(int k) { return m_levels[k - 1]; }

    PartyRecord m_company;
    TrialBalanceOptions m_options;
    ColumnTable m_columns;
    QString m_period;
    std::function<void(int)> m_progress;

    // Run state.
    std::unique_ptr<kx::print::TextPageLayout> m_layout;
    std::array<Level, MaxChartGrade> m_levels;
    Sums m_grand;
    int m_titleLine = 0;
    // The break group's title stands on this page and waits for its amounts.
    bool m_titleAwaitsTotal = false;
};

} // namespace kx::bookkeeping
