#include "data/GravacaoComum.h"

#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"

namespace kx::data {

namespace {

// Another desk's write of the same row: a conflict, a lock or its key.
bool daOutraMesa(const DbError &e)
{
    return dynamic_cast<const RecordConflict *>(&e) || e.isLockConflict() || e.isDuplicateKey();
}

template <class Escrita>
bool escreve(Dataset *ds, Escrita escrita)
{
    try {
        escrita();
        return true;
    } catch (const DbError &e) {
        if (!daOutraMesa(e))
            throw;
    }
    ds->cancel();
    ds->refresh();
    return false;
}

void atribui(Dataset *ds, const QVariantMap &valores)
{
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        ds->setValue(it.key(), it.value());
}

} // namespace

bool gravaComoAsOutrasMesas(Dataset *ds, const QVariantMap &valores)
{
    return escreve(ds, [&] {
        ds->edit();
        atribui(ds, valores);
        ds->post();
    });
}

bool incluiComoAsOutrasMesas(Dataset *ds, const QVariantMap &valores)
{
    return escreve(ds, [&] {
        ds->append();
        atribui(ds, valores);
        ds->post();
    });
}

bool apagaComoAsOutrasMesas(Dataset *ds)
{
    return escreve(ds, [&] { ds->remove(); });
}

} // namespace kx::data
