#pragma once

#include "registers/UEmpresasPesquisa.h"

#include <QString>

// Rules of the union register and what the small registers beside it share.
namespace kx::registers {

inline const QString MsgNadaEncontrado = QStringLiteral("Nada foi encontrado para esta condição de pesquisa.");
inline const QString MsgEliminaRegistro = QStringLiteral("Elimina o registro corrente ?");

// A LIKE pattern that finds the text anywhere, upper-cased; the text's own
// "%", "_" and "\" are matched literally (the statements use "escape").
QString padraoContem(const QString &texto);

// "M" (monthly) above 10,00, "H" (hourly) otherwise; compared in cents.
QString tipoPiso(double valor);

ConsultaSql consultaSindicatos();
// The floors of one union; an empty code gives the empty list.
ConsultaSql consultaPisos(const QString &cdsind);

// Which bonus groups the union page shows for TIPOADIC.
enum class GruposAts { Faixas, Sequencia, Inalterado };
GruposAts gruposAts(const QString &tipoAdic);

} // namespace kx::registers
