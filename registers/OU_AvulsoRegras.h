#pragma once

#include "data/ConsultaSql.h"

#include <QString>

// The payee lists.
namespace kx::registers {

kx::data::ConsultaSql consultaAvulsos(const QString &pesquisa);
kx::data::ConsultaSql consultaAvulsosVazia();

} // namespace kx::registers
