#pragma once

#include <QString>
#include <QVariantMap>

class Dataset;

namespace kx::data {

// A select with its parameters; values never go into the text.
struct ConsultaSql
{
    QString sql;
    QVariantMap params;
};

// Closes the dataset, gives it the select and its values, and opens it.
void reabre(Dataset *dataset, const ConsultaSql &consulta);

} // namespace kx::data
