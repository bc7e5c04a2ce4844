#pragma once

#include <QVariantMap>

class Dataset;

namespace kx::data {

// Writes values to the current row that every desk would write alike (a
// default, a day's stamp, a flag the start-up sets). When another desk has
// changed those columns since they were read, or holds the row at this
// moment, its write stands: the row is read again and false returned, and
// the caller goes on. Any other error is the caller's.
bool gravaComoAsOutrasMesas(Dataset *ds, const QVariantMap &valores);

// The same for a row every desk would add alike: when another desk has added
// it already, or is adding it at this moment, nothing is added here.
bool incluiComoAsOutrasMesas(Dataset *ds, const QVariantMap &valores);

// The same for a row every desk would remove alike: one another desk has
// changed, removed or holds is left to it. The row after the removed one is
// current when true is returned; the same row otherwise.
bool apagaComoAsOutrasMesas(Dataset *ds);

} // namespace kx::data
