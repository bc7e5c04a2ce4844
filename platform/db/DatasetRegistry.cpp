#include "platform/db/DatasetRegistry.h"

#include "platform/db/Dataset.h"

#include <QMutex>
#include <QSet>

namespace {

struct Registry
{
    QMutex mutex;
    QSet<Dataset *> datasets;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

void DatasetRegistry::add(Dataset *dataset)
{
    QMutexLocker lock(&registry().mutex);
    registry().datasets.insert(dataset);
}

void DatasetRegistry::remove(Dataset *dataset)
{
    QMutexLocker lock(&registry().mutex);
    registry().datasets.remove(dataset);
}

QList<Dataset *> DatasetRegistry::live()
{
    QMutexLocker lock(&registry().mutex);
    return registry().datasets.values();
}

int DatasetRegistry::cancelPending()
{
    int cancelled = 0;
    for (Dataset *dataset : live()) {
        const Dataset::State state = dataset->state();
        if (state != Dataset::State::Edit && state != Dataset::State::Insert)
            continue;
        try {
            dataset->cancel();
            ++cancelled;
        } catch (...) {
            // the row stays as it is; the error being reported is the one that matters
        }
    }
    return cancelled;
}
