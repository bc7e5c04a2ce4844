#pragma once

#include "registers/UEmpresasPesquisa.h"

#include <QString>

// The job-title, function and occupation lists.
namespace kx::registers {

ConsultaSql consultaCargos(const QString &pesquisa);
ConsultaSql consultaFuncoes();
ConsultaSql consultaCbos();
// By code when the text starts with a digit, by description otherwise; the
// text is compared as shown (a half-typed code keeps the mask's blanks).
ConsultaSql consultaCbo(const QString &texto);
// The mask of the CBO search edit for its text.
QString mascaraBuscaCbo(const QString &texto);

} // namespace kx::registers
