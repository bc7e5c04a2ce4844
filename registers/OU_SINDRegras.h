#pragma once

#include "data/ConsultaSql.h"

#include <QString>

// Rules of the union register and what the small registers beside it share.
namespace kx::registers {

inline const QString MsgEliminaRegistro = QStringLiteral("Elimina o registro corrente ?");

// "M" (monthly) above 10,00, "H" (hourly) otherwise; compared in cents.
QString tipoPiso(double valor);

kx::data::ConsultaSql consultaSindicatos();
// The floors of one union; an empty code gives the empty list.
kx::data::ConsultaSql consultaPisos(const QString &cdsind);

// Which bonus groups the union page shows for TIPOADIC.
enum class GruposAts { Faixas, Sequencia, Inalterado };
GruposAts gruposAts(const QString &tipoAdic);

} // namespace kx::registers
