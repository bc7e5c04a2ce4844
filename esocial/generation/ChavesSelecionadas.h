#pragma once

#include "data/ConsultaSql.h"

#include <QString>
#include <QStringList>

namespace kx::esocial {

// The width of an employee key: the five-character registration MAT.
inline constexpr int kLarguraMatricula = 5;

// The keys of a key list whose entries are `largura` characters followed by
// one separator, trimmed, in order; a cut last entry counts as a key.
QStringList chavesDaLista(const QString &lista, int largura);

// The key at the front of a builder's working list, taken off it with its
// separator.
QString tiraChave(QString &pendentes, int largura);

// "column in (:k0, :k1, ...)" with the keys bound in valores; a condition
// that holds for no row when there is no key.
QString condicaoDasChaves(const QString &colunaChave, const QStringList &chaves, QVariantMap &valores);

// The rows of the working company whose key column holds one of the keys;
// no row for an empty list. Table, key column and order are the builder's
// own names; company and keys are bound values.
kx::data::ConsultaSql consultaPorChaves(const QString &tabela, const QString &colunaChave, int empresa,
                                        const QStringList &chaves, const QString &ordem);

} // namespace kx::esocial
