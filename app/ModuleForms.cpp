#include "app/ModuleRegistry.h"

namespace kx::app {

// Each module adds the registration of its forms here as it lands, e.g.
//   ModuleRegistry::registra("TPESSOAL", &openForm<TPESSOAL>);
void registraModulos()
{
}

} // namespace kx::app
