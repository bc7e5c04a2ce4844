#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class Database;
class Transaction;

// A statement with named parameters (":name", outside quotes and comments).
// A select is opened and read forward, row by row, as the cursor fetches;
// any other statement (DDL too) is run with exec().
class Query
{
public:
    explicit Query(Database *database = nullptr, Transaction *transaction = nullptr);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    void setDatabase(Database *database);
    Database *database() const;
    // Defaults to the database's default transaction.
    void setTransaction(Transaction *transaction);
    Transaction *transaction() const;

    // Replacing the text closes the query and forgets the parameter values.
    void setSql(const QString &sql);
    QString sql() const;

    QStringList paramNames() const;
    // A null QVariant is SQL NULL. An unknown name is an error.
    void setParam(const QString &name, const QVariant &value);
    void setParams(const QVariantMap &values);
    QVariant param(const QString &name) const;

    // Opens the select and stands on its first row (eof() when there is none).
    void open();
    bool next();
    bool eof() const;
    bool isOpen() const;
    void close();

    // Runs a statement that returns no rows (or only its first row).
    void exec();
    // Rows touched by the last exec() of an insert, update or delete.
    qint64 rowsAffected() const;

    int fieldCount() const;
    QString fieldName(int index) const;
    int fieldIndex(const QString &name) const; // -1 when absent

    QVariant value(int index) const;
    QVariant value(const QString &name) const;
    bool isNull(const QString &name) const;
    QString asString(const QString &name) const;
    int asInteger(const QString &name) const;
    qint64 asLargeInt(const QString &name) const;
    double asDouble(const QString &name) const;
    QDate asDate(const QString &name) const;
    QDateTime asDateTime(const QString &name) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
