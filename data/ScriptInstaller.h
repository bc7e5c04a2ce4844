#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

class Database;
class Transaction;

// A script file that cannot be read or written; the run stops before the
// statement it concerns.
class ScriptError : public std::runtime_error
{
public:
    explicit ScriptError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Installs the structure script (KORDEXV.SQL) on a database created from the
// empty template. The script is a sequence of blocks separated by blank lines;
// each block is one statement, executed and committed on its own, so that a
// refused statement leaves the blocks before it in place.
class ScriptInstaller
{
public:
    static inline const QString ScriptFileName = QStringLiteral("KORDEXV.SQL");
    static inline const QString WorkFileName = QStringLiteral("Kordexx.SQL");

    // The program folder receives the work file Kordexx.SQL, which holds the
    // block being executed.
    ScriptInstaller(Database *database, Transaction *transaction, const QString &programFolder);

    // The lines of a script file (CR LF, LF or CR endings), read as Windows-1252.
    static QStringList readScript(const QString &path);

    // Splits the lines into the blocks the install executes. A block begins
    // with the line read ahead after the previous block's blank line (empty for
    // the first block) and ends with its own blank line or the end of the file.
    static QList<QStringList> splitBlocks(const QStringList &lines);

    // A line that holds nothing but blanks.
    static bool isBlank(const QString &line);

    // Executes every block of the script. Throws ScriptError when a file cannot
    // be read or written and DbError when the server refuses a statement.
    void install(const QString &scriptPath);

    // Executes one block: written to the work file, read back, executed and
    // committed with commit retaining.
    void executeBlock(const QStringList &block);

    // Blocks executed and committed by the last install.
    int executedBlocks() const { return m_executed; }
    QString workFilePath() const;

private:
    Database *m_database;
    Transaction *m_transaction;
    QString m_programFolder;
    int m_executed = 0;
};
