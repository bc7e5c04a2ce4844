#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class Database;
class Transaction;

// A database of the test's own: a copy of a template database in a temporary
// folder, removed with the object. The Installed template holds every table and
// generator of the structure script; the Empty one is a copy of the shipped
// template the installer starts from. Both skip forced writes.
class TestDatabase
{
public:
    enum class Template { Installed, Empty };

    static inline const QString User = QStringLiteral("SYSDBA");
    static inline const QString Password = QStringLiteral("plumbfowl");

    // Copies the template and, when open is set, opens the connection and
    // starts its transaction (read committed, record version, no wait).
    explicit TestDatabase(Template source = Template::Installed, bool open = true);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    Database *database() const { return m_database.get(); }
    Transaction *transaction() const { return m_transaction.get(); }

    // The database file and the temporary folder that holds it (a stand-in for
    // the program folder).
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

    void open();
    void close();
    // Opens the connection again through a server ("127.0.0.1/PORT:" before
    // the path), the way desks share an office database.
    void openThrough(const QString &serverPrefix, const QString &password);

    static QString templatePath(Template source);

    // A new database without tables at path, as Database::createDatabase makes
    // one with its defaults but without forced writes: a copy of one made once
    // a process, which costs a fraction of a creation.
    static void createBlank(const QString &path);

private:
    void openAt(const QString &location, const QString &password);

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Transaction> m_transaction;
};
