#pragma once

#include "bookkeeping/Ledger.h"
#include "data/Savepoint.h"
#include "platform/db/Transaction.h"

namespace kx::bookkeeping {

using kx::data::inSavepoint;

// Runs a step in a savepoint and commits, retrying while another desk holds
// what it writes; the last error is thrown, with nothing of the step left.
template <typename Step>
void inRetriedSavepoint(const Ledger &ledger, const QString &name, int attempts, int delayMs, Step step)
{
    kx::data::inSavepointRetried(ledger.database, ledger.transaction, name, attempts, delayMs, step);
    ledger.transaction->commitRetaining();
}

// Takes the company's row for the caller's transaction: another desk that
// takes it meanwhile fails with a lock conflict until this one commits.
void holdCompany(const Ledger &ledger);

// Runs a step in a savepoint, tried again while another desk holds or has
// meanwhile stored a key the step inserts: the step reads afresh what it
// decides on. Paced as every other retry, for as long as attempts tries
// delayMs apart would take; then the error is thrown; nothing is committed.
template <typename Step>
void inSavepointRetriedOnKey(Database *database, Transaction *transaction, const QString &name, Step step,
                             int attempts = 50, int delayMs = 100)
{
    kx::data::inSavepointRetriedWhile(database, transaction, name, attempts, delayMs, step, [](const DbError &e) {
        return e.isDuplicateKey() || e.isLockConflict();
    });
}

// Takes a row for the caller's transaction with an update that changes
// nothing (the statement and its values given): another desk's change to it
// then waits for this one. RecordConflict (changed) while another desk holds
// it; false when no row matches.
inline bool holdRow(Database *database, Transaction *transaction, const QString &sql, const QVariantMap &params)
{
    Query hold(database, transaction);
    hold.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        hold.setParam(it.key(), it.value());
    try {
        hold.exec();
    } catch (const DbError &e) {
        if (e.isLockConflict())
            throw RecordConflict(RecordConflict::Kind::Changed);
        throw;
    }
    return hold.rowsAffected() > 0;
}

// Takes the numbering of the company's entries for the caller's transaction
// and returns the year's largest N_LANCE (0 when none). Taking the company
// row serialises the numbering between desks: a second desk fails with a
// lock conflict until the first has committed.
int takeEntryNumbering(const Ledger &ledger);

} // namespace kx::bookkeeping
