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

// Takes the numbering of the company's entries for the caller's transaction
// and returns the year's largest N_LANCE (0 when none). Taking the company
// row serialises the numbering between desks: a second desk fails with a
// lock conflict until the first has committed.
int takeEntryNumbering(const Ledger &ledger);

} // namespace kx::bookkeeping
