#pragma once

#include "registers/UEmpresasPesquisa.h"

#include <QString>

// The payee lists.
namespace kx::registers {

ConsultaSql consultaAvulsos(const QString &pesquisa);
ConsultaSql consultaAvulsosVazia();

} // namespace kx::registers
