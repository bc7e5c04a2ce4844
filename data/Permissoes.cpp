#include "data/Permissoes.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"

namespace kx::data {

QSet<QString> rotinasDe(TDM &dm)
{
    QSet<QString> result;
    Dataset *ds = dm.OS_Permissao;
    if (!ds->isOpen())
        return result;
    const int n = ds->recordCount();
    const int col = ds->field(QStringLiteral("COD_ROTINA"))->index();
    for (int row = 0; row < n; ++row)
        result.insert(ds->valueAt(row, col).toString().trimmed());
    return result;
}

bool possui(const QSet<QString> &rotinas, const QStringList &codigos)
{
    for (const QString &c : codigos) {
        if (rotinas.contains(c))
            return true;
    }
    return false;
}

} // namespace kx::data
