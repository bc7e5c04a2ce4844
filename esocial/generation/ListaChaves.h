#pragma once

#include <QString>

namespace kx::esocial {

// Whole-list values of the key list: the dialog closed without a confirm,
// and the S-1020 event of the company's own data.
inline const QString kChavesCancelar = QStringLiteral("cancelar");
inline const QString kChaves1020Empresa = QStringLiteral("1020EMPRESA");

// The width of an event's key in the key list: the payroll item's code (3),
// the establishment (32), the service taker (12), the employee's
// registration (5), the whole S-3000 entry (74); 0 for an event without
// selection.
int larguraDaChave(const QString &evento);

// One entry: the key blank-filled or cut to the event's width and ";".
QString entradaDaChave(const QString &evento, const QString &chave);

// One S-3000 entry of 74 characters, without separator: the excluded
// event's code, its receipt (40), the worker's CPF (11) and PIS (14) digits,
// a blank between each.
QString entradaS3000(const QString &evento, const QString &recibo, const QString &cpf, const QString &pis);

struct EntradaS3000
{
    QString evento, recibo, cpf, pis;
};
// The n-th S-3000 entry of a key list, texts trimmed.
EntradaS3000 leEntradaS3000(const QString &lista, int n);

// The key list once the dialog closes: "cancelar" unless a confirm set its
// Tag.
QString chavesAoFechar(int tag, const QString &chaves);

} // namespace kx::esocial
