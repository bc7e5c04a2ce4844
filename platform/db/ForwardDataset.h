#pragma once

#include "platform/db/Dataset.h"

// A select walked once, front to back, by the writers of files and reports:
// each row is read when next() reaches it and is gone at the next one, so the
// memory taken stays the same whatever the number of rows. Fields,
// parameters, calculated and lookup fields work as in a Dataset; going back,
// jumping, counting the rows and editing are refused with an error.
class ForwardDataset : public Dataset
{
    Q_OBJECT
public:
    explicit ForwardDataset(QObject *parent = nullptr);
    ForwardDataset(Database *database, Transaction *transaction, const QString &name = QString(),
                   QObject *parent = nullptr);
};
