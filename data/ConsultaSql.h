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

// The ORDER BY of company lists in the office's chosen order (ORDEM_EMPRESA
// of the parameters row: 0 code, 1 name, 2 CNPJ, 3 city and district), on a
// line of its own; nothing for any other value.
QString ordemEmpresas(const QVariant &ordemEmpresa);

// Closes the dataset, gives it the select and its values, and opens it.
void reabre(Dataset *dataset, const ConsultaSql &consulta);

} // namespace kx::data
