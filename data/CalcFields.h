#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The values of the data module's calculated fields, as plain functions so
// that they can be checked without a database. A null QVariant is a field
// left empty.
namespace kx::data {

struct CprInput
{
    QString tipoLanc;      // COD_TIPO_LAN
    QVariant valor;        // VALOR
    QVariant vencimento;   // VENCIMENTO (date or date and time)
    double multaPerc = 0;  // company MULTA
    double jurosPerc = 0;  // company JUROS
    double moraPerc = 0;   // company MORA_DIARIA
};

struct CprCharges
{
    QVariant multa;
    QVariant juros;
    QVariant mora;
    QVariant dmora;
    QVariant valorPag;
    QVariant valorRec;
};

// Late charges of a receivable and the split of the amount into paid and
// received columns.
CprCharges cprCharges(const CprInput &in, const QDate &today);

// Both bounds counted; null when a bound is missing.
QVariant daysBetweenInclusive(const QVariant &from, const QVariant &to);

// Days from today until the expiry date (negative once expired); null
// without a date.
QVariant daysUntil(const QVariant &expiry, const QDate &today);

// Text of the kind of medical exam (TPASO); empty for unknown codes.
QString examKindText(const QString &tpaso);

// Text of an eSocial event operation (OPERACAO); empty for unknown codes.
QString operationText(const QString &operacao);

} // namespace kx::data
