#pragma once

#include "data/ComandosSql.h"

// Statements of the service module on the shared transaction, values bound.
namespace kx::services {

using kx::data::executa;
using kx::data::geraChave;
using kx::data::primeiro;
using kx::data::usuarioAtual;

} // namespace kx::services
