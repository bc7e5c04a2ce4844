#pragma once

#include <QString>

// The municipality codes the government files carry, looked up in T_MUNI.
namespace kx::data {

// The municipality code of a state and city (both matched after PreparaSefip,
// in upper case, as parts of the table's names, a whole name first); empty
// when nothing matches or either is blank.
QString codigoMunicipio(const QString &estado, const QString &cidade);
// The code of the city of that name within the state, both compared after
// PreparaSefip in upper case, whole names only ("ITU" is not Itupeva); empty
// when there is none.
QString codigoMunicipioPeloNome(const QString &estado, const QString &cidade);
// The same code in seven digits; "0000000" when nothing matches.
QString municipioCompleto(const QString &estado, const QString &cidade);

} // namespace kx::data
