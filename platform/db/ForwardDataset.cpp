#include "platform/db/ForwardDataset.h"

ForwardDataset::ForwardDataset(QObject *parent)
    : Dataset(parent)
{
    setForwardOnly();
}

ForwardDataset::ForwardDataset(Database *database, Transaction *transaction, const QString &name, QObject *parent)
    : Dataset(database, transaction, name, parent)
{
    setForwardOnly();
}
