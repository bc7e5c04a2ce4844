#pragma once

#include <QString>
#include <QVariantMap>

class Dataset;
class Query;
class Transaction;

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

// Runs and commits (retaining) the insert of a row that another desk may be
// inserting at the same moment, written to insert nothing once the row is
// there; when the other desk's insert wins, waits for it a little and runs
// it again.
void insereSeFaltar(Query &insere, Transaction *tr);

} // namespace kx::data
