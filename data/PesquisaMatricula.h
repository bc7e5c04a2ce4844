#pragma once

#include "data/LiteralSearch.h"

namespace kx::data {

// The employee search: digits find the registration number (7 finds 00007
// and 7, never 70); any other text is part of the name, taken literally in
// any case; a text beginning with a digit but holding other characters is a
// registration typed in full. The registration is always compared as text.
SqlCondition registrationOrName(const QString &matColumn, const QString &nameColumn, const QString &typed);

} // namespace kx::data
