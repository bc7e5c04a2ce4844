#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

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
// wait), for as long as attempts tries waitMs apart would take; then its lock
// conflict is raised. The pauses are random, a few milliseconds growing to at
// most 32 (waitMs when shorter): desks queued on one row do not wake together,
// and a row freed is taken again within milliseconds, not a whole waitMs later.
template <class Work>
void inSavepointRetried(Database *database, Transaction *transaction, const QString &name, int attempts, int waitMs,
                        Work work)
{
    const qint64 budgetMs = qint64(std::max(attempts - 1, 0)) * std::max(waitMs, 0);
    QElapsedTimer waited;
    int longest = 2;
    for (;;) {
        try {
            inSavepoint(database, transaction, name, work);
            return;
        } catch (const DbError &e) {
            if (!e.isLockConflict())
                throw;
            if (!waited.isValid())
                waited.start();
            const qint64 left = budgetMs - waited.elapsed();
            if (left <= 0)
                throw;
            const int pause = QRandomGenerator::global()->bounded(1, longest + 1);
            longest = std::min({std::max(waitMs, 1), longest * 2, 32});
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(pause, left)));
        }
    }
}

} // namespace kx::data
