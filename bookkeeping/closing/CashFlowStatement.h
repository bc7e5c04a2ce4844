#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class Database;
class Transaction;

// The figures of the cash-flow statement (indirect method) of a company's
// year, from its C_DFC layout: item amounts from the stored balances (the
// result items from the closing lots), group totals, the net change, the
// cash accounts at both ends of the year and the accounts the layout misses.
namespace kx::cashflow {

struct StatementItem
{
    int id = 0;
    int number = 0;
    QString title;
    double value = 0;
    double previous = 0;
};

struct StatementGroup
{
    int group = 0;
    QString title;
    std::vector<StatementItem> items; // only those with an amount
    double total = 0;
    double previousTotal = 0;
};

struct CashFlowFigures
{
    int year = 0;
    bool comparative = false;
    std::vector<StatementGroup> groups; // the last group (the cash accounts) set aside
    double net = 0;
    double previousNet = 0;
    double cashStart = 0;
    double cashEnd = 0;
    double previousStart = 0;
    double previousEnd = 0;
    QStringList missing; // "code - title" + 15 blanks
};

class CashFlowStatement
{
public:
    // `maxGrade`: the chart's analytic grade. `comparative`: the previous
    // year's column too.
    CashFlowStatement(Database *database, Transaction *transaction, int company, int year, int maxGrade,
                      bool comparative);

    CashFlowFigures compute() const;

    // "###,###0.00", a negative amount in parentheses.
    static QString amount(double value);
    static QString netCaption(double net);
    // The difference check's messages (none when the net change ties to the
    // change of the cash accounts, cents aside).
    static QStringList differenceMessages(const CashFlowFigures &figures);

private:
    struct Account
    {
        QString code;
        QString title;
        int grade = 0;
    };
    struct Balances
    {
        double opening = 0;
        double closing = 0;
    };

    std::vector<Account> chart() const;
    Balances balances(const QString &account, int year) const;
    double closingLots(const QString &account, int year) const;
    void itemAmount(const std::vector<Account> &accounts, const QString &code, bool resultItem, double &value,
                    double &previous) const;

    Database *m_database;
    Transaction *m_transaction;
    int m_company;
    int m_year;
    int m_maxGrade;
    bool m_comparative;
};

} // namespace kx::cashflow
