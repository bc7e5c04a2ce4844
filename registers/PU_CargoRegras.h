#pragma once

#include "data/ConsultaSql.h"

#include <QString>

// The job-title, function and occupation lists.
namespace kx::registers {

kx::data::ConsultaSql consultaCargos(const QString &pesquisa);
kx::data::ConsultaSql consultaFuncoes();
kx::data::ConsultaSql consultaCbos();
// By code when the text starts with a digit, by description otherwise; the
// text is compared as shown (a half-typed code keeps the mask's blanks).
kx::data::ConsultaSql consultaCbo(const QString &texto);
// The mask of the CBO search edit for its text.
QString mascaraBuscaCbo(const QString &texto);

} // namespace kx::registers
