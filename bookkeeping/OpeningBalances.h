#pragma once

#include "bookkeeping/Ledger.h"

#include <QString>

// The opening balance of January in C_PLANOAUX: taken from the close of the
// year before, or cleared for every account.
namespace kx::bookkeeping {

// S_ANT_01 of the working year := last year's S_ATU_12, committed retaining.
// False, with nothing changed, when either year has no row for the account.
bool recoverOpening(const Ledger &ledger, const QString &account);

// S_ANT_01 := 0 on every row of the working year; the closes are left for
// the next balance update and nothing is committed here. Returns the rows.
int zeroOpenings(const Ledger &ledger);

} // namespace kx::bookkeeping
