#pragma once

#include "platform/db/Query.h"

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

} // namespace kx::data
