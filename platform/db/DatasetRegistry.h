#pragma once

#include <QList>

class Dataset;

// Every dataset alive. An operation that failed half-way can leave a dataset
// in Edit or Insert state; the one who recovers from the failure finds them
// here and gives their rows up.
class DatasetRegistry
{
public:
    static QList<Dataset *> live();
    // Cancels every dataset in Edit or Insert state; returns how many. A
    // cancel that fails itself is passed over.
    static int cancelPending();

private:
    friend class Dataset;
    static void add(Dataset *dataset);
    static void remove(Dataset *dataset);
};
