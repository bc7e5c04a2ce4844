#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The lot codes of C_LANCAMENTOS.LOTE for the whole system: what wrote an
// entry. Books, reports and the closing test them; the integration finds
// and replaces its own earlier output by them.
namespace kx::integration {

struct LotCode
{
    QString code;         // LOTE as stored
    QString origin;       // what writes it; for an integration source, its item's caption
    int department = -1;  // item of the import tab's " Departamento ", -1 when not an integration source
    QString descriptions; // C_HISTORICO.COD_LOTE of the source's standard descriptions
};

// Every lot code, the integration's departments in item order among them.
const QList<LotCode> &lotCodes();

// The integration source of an item of " Departamento "; nullptr for none.
const LotCode *department(int item);

// The captions of " Departamento ", in item order.
QStringList departmentCaptions();

} // namespace kx::integration
