#pragma once

#include "data/SchemaCatalog.h"
#include "updater/ScriptTables.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Database;
class Transaction;

// Brings an existing database to the shipped structure script without a
// rebuild: missing tables are created, new columns added, changed columns
// rebuilt through a temporary column (data kept), changed constraints
// replaced, and missing generators and indexes created.
//
// The script applied last tells what changed; without it the database's own
// structure does. Every step first looks at the database, so a run that was
// interrupted half-way is finished by the next one instead of failing on
// what it already did.
class SchemaUpdate
{
public:
    // Work files written to the program folder as the update goes.
    static inline const QString TableWorkFile = QStringLiteral("Kordexx.SQL");
    static inline const QString OldTableWorkFile = QStringLiteral("Kordexy.SQL");
    static inline const QString StatementsWorkFile = QStringLiteral("Kordexz.SQL");

    SchemaUpdate(Database *database, Transaction *transaction, const QString &programFolder);

    // Called with the lines read so far and the script's line count.
    void setProgress(std::function<void(int position, int maximum)> progress) { m_progress = std::move(progress); }

    // oldScript: the lines of the script applied last, or nullopt when there is none.
    void run(const QStringList &newScript, const std::optional<QStringList> &oldScript);

    // Every statement executed by the last run, in order.
    const QStringList &executed() const { return m_executed; }

    // What the last run had to leave undone, for the office to see (a unique
    // index held back by rows that repeat its key).
    const QStringList &warnings() const { return m_warnings; }

    // The stored balances are only ever changed by hand: their statements are
    // written to the work file and not executed.
    static bool isWithheld(const QString &table);

private:
    void updateTable(const kx::schema::TableBlock &block, const kx::schema::TableBlock *old);
    void repairHorario(const QString &table);
    void addColumn(const QString &table, const kx::schema::TableElement &column);
    void copyColumn(const QString &table, const QString &from, const QString &to, const QString &type,
                    const QString &column);
    int unfitRows(const QString &table, const QString &column, const QString &type);
    void rebuildColumn(const QString &table, const kx::schema::TableElement &column,
                       const std::optional<kx::schema::DbColumn> &current);
    void updateConstraints(const kx::schema::TableBlock &block, const kx::schema::TableBlock *old);
    void runOtherBlock(const QString &statement);
    bool heldBackByDuplicates(const QString &statement);

    // Executes and commits one statement, or only records it for a withheld table.
    void exec(const QString &table, const QString &statement);
    void writeWorkFile(const QString &name, const QStringList &lines);

    Database *m_database;
    Transaction *m_transaction;
    QString m_folder;
    kx::schema::SchemaCatalog m_catalog;
    std::function<void(int, int)> m_progress;
    QStringList m_executed;
    QStringList m_warnings;
    QStringList m_generated; // statements of the table being updated
    QSet<QString> m_createdGenerators;
};
