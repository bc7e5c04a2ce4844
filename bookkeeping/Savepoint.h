#pragma once

#include "bookkeeping/Ledger.h"
#include "data/Savepoint.h"

namespace kx::bookkeeping {

using kx::data::inSavepoint;

} // namespace kx::bookkeeping
