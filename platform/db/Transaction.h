#pragma once

#include <QObject>
#include <QStringList>

namespace Firebird { class ITransaction; }
class Database;

// The program's single transaction: read committed, record version, no wait
// by default. Writers post and then commit retaining, so open cursors and
// datasets keep their rows. A hard commit or rollback closes them.
class Transaction : public QObject
{
    Q_OBJECT
public:
    enum class Action { Commit, CommitRetaining, Rollback, RollbackRetaining };

    explicit Transaction(Database *database = nullptr, QObject *parent = nullptr);
    ~Transaction() override;

    void setDatabase(Database *database);
    Database *database() const { return m_database; }

    // Lines: "read_committed", "rec_version", "no_rec_version", "nowait", "wait", "concurrency",
    // "consistency", "read", "write", "lock_timeout=N" (a wait gives up after N > 0 seconds).
    void setParams(const QStringList &lines);
    QStringList params() const { return m_params; }

    // What ending the transaction implicitly (closing the connection) does.
    void setDefaultAction(Action action) { m_defaultAction = action; }
    Action defaultAction() const { return m_defaultAction; }

    void start();
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    bool isActive() const { return m_handle != nullptr; }

    // Starts the transaction when it is not active (queries and datasets do
    // this when they open).
    void ensureActive();

    Firebird::ITransaction *handle() const { return m_handle; }

signals:
    // Emitted before a hard commit or rollback: cursors on it are closed.
    void aboutToEnd();

private:
    friend class Database;
    void end(bool commitWork);
    void forget();

    Database *m_database = nullptr;
    QStringList m_params{QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
    Action m_defaultAction = Action::CommitRetaining;
    Firebird::ITransaction *m_handle = nullptr;
};
