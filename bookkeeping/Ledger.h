#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class Database;
class Query;
class Transaction;

namespace kx::bookkeeping {

// The books being worked on: one company and one year, reached through the
// desk's connection and its single transaction.
struct Ledger
{
    Database *database = nullptr;
    Transaction *transaction = nullptr;
    int company = 0;
    int year = 0;

    QDate yearStart() const { return QDate(year, 1, 1); }
    QDate yearEnd() const { return QDate(year, 12, 31); }
};

// An account of the chart as the posting and balance code need it.
struct ChartAccount
{
    bool found = false;
    QString code;   // trimmed
    QString title;
    int grade = 0;
    int idPlano = 0;
};

// A select on the books' connection, open on its first row.
std::unique_ptr<Query> openQuery(const Ledger &ledger, const QString &sql, const QVariantMap &params);

ChartAccount findAccount(const Ledger &ledger, const QString &code);

// One aggregate over the company's entries of the year, with a further
// condition of the caller's own (constant text, no values); null when empty.
QVariant entriesOfYear(const Ledger &ledger, const QString &aggregate, const QString &condition = QString());

// The largest grade of the company's chart; 5 when it has no account.
int highestGrade(const Ledger &ledger);

// Amounts are compared and stored in cents, ties to even.
double roundCents(double value);
bool sameAmount(double a, double b);

// A value read from a nullable column: null counts as 0.
inline double amount(const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); }

} // namespace kx::bookkeeping
