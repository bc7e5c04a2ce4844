#pragma once

#include "common/RegistroFixo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The records of the state's Sintegra file, each described once as a table
// of fields: 126 characters, single-byte text.
namespace kx::fiscal::sintegra {

inline constexpr int TamanhoRegistro = 126;

// The types the system writes, in the order the file carries them: "10",
// "11", "50", "51", "54", "60M", "60A", "60D", "60I", "61", "70", "71", "74",
// "75", "90".
const QStringList &tipos();

// The table of a type; throws std::out_of_range for a type not written.
const kx::arquivo::Layout &layout(const QString &tipo);

// One record of the type from its values.
kx::arquivo::Registro registro(const QString &tipo, const kx::arquivo::Valores &valores);

// The record types totalled by record 90, in its order.
const QStringList &tiposTotalizados();

// The 90 records of a file whose records of each totalled type are counted
// in `contagem` (types without records are left out): nine totals fit in one
// 90, the rest go on in the next; "99" closes the last one with the count of
// every record of the file, these 90 included; each 90 carries at position
// 126 how many 90 records there are.
QStringList registros90(const QString &cnpj, const QString &inscricao, const QList<QPair<QString, int>> &contagem,
                        int registrosAntes);

} // namespace kx::fiscal::sintegra
