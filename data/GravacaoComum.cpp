#include "data/GravacaoComum.h"

#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"

namespace kx::data {

bool gravaComoAsOutrasMesas(Dataset *ds, const QVariantMap &valores)
{
    try {
        ds->edit();
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            ds->setValue(it.key(), it.value());
        ds->post();
        return true;
    } catch (const DbError &e) {
        if (!dynamic_cast<const RecordConflict *>(&e) && !e.isLockConflict())
            throw;
    }
    ds->cancel();
    ds->refresh();
    return false;
}

} // namespace kx::data
