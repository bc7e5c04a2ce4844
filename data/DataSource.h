#pragma once

#include <QString>

class Dataset;

// The link between a dataset and the controls that show it. Controls bind to
// the dataset itself; this keeps the name by which forms refer to the pair.
struct DataSource
{
    QString name;
    Dataset *DataSet = nullptr;
};
