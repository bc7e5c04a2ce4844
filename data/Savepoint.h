#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QThread>

class Database;
class Transaction;

// Runs work inside a savepoint of the shared transaction, so that a failure
// leaves nothing of it behind while earlier pending work stays.
namespace kx::data {

template <class Work>
void inSavepoint(Database *database, Transaction *transaction, const QString &name, Work work)
{
    auto run = [&](const QString &sql) {
        Query q(database, transaction);
        q.setSql(sql + name);
        q.exec();
    };
    run(QStringLiteral("SAVEPOINT "));
    try {
        work();
        run(QStringLiteral("RELEASE SAVEPOINT "));
    } catch (...) {
        run(QStringLiteral("ROLLBACK TO SAVEPOINT "));
        run(QStringLiteral("RELEASE SAVEPOINT "));
        throw;
    }
}

// The same, tried again while another desk holds what the work locks (no
// wait): up to attempts times, waitMs apart; then its lock conflict is raised.
template <class Work>
void inSavepointRetried(Database *database, Transaction *transaction, const QString &name, int attempts, int waitMs,
                        Work work)
{
    for (int attempt = 1;; ++attempt) {
        try {
            inSavepoint(database, transaction, name, work);
            return;
        } catch (const DbError &e) {
            if (!e.isLockConflict() || attempt >= attempts)
                throw;
            QThread::msleep(static_cast<unsigned long>(waitMs));
        }
    }
}

} // namespace kx::data
