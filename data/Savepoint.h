#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <atomic>

class Database;
class Transaction;

// Runs work inside a savepoint of the shared transaction, so that a failure
// leaves nothing of it behind while earlier pending work stays.
namespace kx::data {

// Called, when set, by a retry loop each time its work met a row or key
// another desk holds and is to be tried again: a test waits for that moment
// instead of pausing a fixed time. Unset, it costs a load on the retry path.
inline std::atomic<void (*)()> lockMetHook{nullptr};

inline void reportLockMet()
{
    if (void (*hook)() = lockMetHook.load(std::memory_order_acquire))
        hook();
}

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

// The pauses between the tries of a step another desk keeps from going
// through: random, a few milliseconds growing to at most 32 (waitMs when
// shorter), so that desks queued on one row do not wake together and a row
// freed is taken again within milliseconds, not a whole waitMs later; all of
// them together last as long as attempts tries waitMs apart would.
class RetryPacing
{
public:
    RetryPacing(int attempts, int waitMs)
        : m_budgetMs(qint64(std::max(attempts - 1, 0)) * std::max(waitMs, 0))
        , m_waitMs(std::max(waitMs, 1))
    {
    }

    // What is left of the wait, counted from the first failed try.
    qint64 leftMs()
    {
        if (!m_waited.isValid())
            m_waited.start();
        return m_budgetMs - m_waited.elapsed();
    }

    // Pauses before the next try; false, without pausing, once the wait is spent.
    bool pause()
    {
        const qint64 left = leftMs();
        if (left <= 0)
            return false;
        const int pause = QRandomGenerator::global()->bounded(1, m_longest + 1);
        m_longest = std::min({m_waitMs, m_longest * 2, 32});
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(pause, left)));
        return true;
    }

private:
    qint64 m_budgetMs;
    int m_waitMs;
    int m_longest = 2;
    QElapsedTimer m_waited;
};

// The same, tried again while retryable(error) says another desk keeps it
// from going through, paced by RetryPacing; then that error is raised.
template <class Work, class Retryable>
void inSavepointRetriedWhile(Database *database, Transaction *transaction, const QString &name, int attempts,
                             int waitMs, Work work, Retryable retryable)
{
    RetryPacing pacing(attempts, waitMs);
    for (;;) {
        try {
            inSavepoint(database, transaction, name, work);
            return;
        } catch (const DbError &e) {
            if (!retryable(e) || pacing.leftMs() <= 0)
                throw;
            reportLockMet();
            if (!pacing.pause())
                throw;
        }
    }
}

// Tried again while another desk holds what the work locks (no wait).
template <class Work>
void inSavepointRetried(Database *database, Transaction *transaction, const QString &name, int attempts, int waitMs,
                        Work work)
{
    inSavepointRetriedWhile(database, transaction, name, attempts, waitMs, work,
                            [](const DbError &e) { return e.isLockConflict(); });
}

} // namespace kx::data
