#pragma once

#include "platform/db/Dataset.h"

namespace kx::taxes {

// Whether the dataset stands on a row (a missing or closed one does not).
inline bool temLinha(Dataset *ds)
{
    return ds && ds->hasCurrentRow();
}

} // namespace kx::taxes
