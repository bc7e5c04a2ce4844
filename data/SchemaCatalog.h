#pragma once

#include <QList>
#include <QString>

#include <optional>

class Database;
class Transaction;

// What the database itself says about its structure, read from the system
// tables every time (the update changes it as it goes).
namespace kx::schema {

// A column's type as the database would describe it ("VARCHAR(60)",
// "NUMERIC(10,2)", "DOUBLE PRECISION") and its nullability.
struct ColumnType
{
    QString type;
    bool notNull = false;
    bool operator==(const ColumnType &) const = default;
};

struct DbColumn
{
    QString name;
    ColumnType type;
};

class SchemaCatalog
{
public:
    SchemaCatalog(Database *database, Transaction *transaction)
        : m_database(database), m_transaction(transaction) {}

    bool tableExists(const QString &table) const;
    // The database's own tables (no system tables, no views).
    QStringList tables() const;
    QList<DbColumn> columns(const QString &table) const;
    std::optional<DbColumn> column(const QString &table, const QString &name) const;
    bool constraintExists(const QString &table, const QString &name) const;
    // The name of the table's primary key constraint, empty when it has none.
    QString primaryKeyName(const QString &table) const;
    bool generatorExists(const QString &name) const;
    bool indexExists(const QString &name) const;

    // The type text the system tables describe, spelled as normalizeType does.
    static QString typeText(int fieldType, int subType, int length, int charLength, int precision, int scale);

private:
    bool exists(const QString &sql, const QString &a, const QString &b = {}) const;

    Database *m_database;
    Transaction *m_transaction;
};

} // namespace kx::schema
