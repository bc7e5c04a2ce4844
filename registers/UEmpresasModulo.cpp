#include "registers/UEmpresasModulo.h"

#include "app/ModuleRegistry.h"
#include "registers/OQ_Empresas.h"
#include "registers/OU_CCusto.h"
#include "registers/OU_SN.h"
#include "registers/UEmpresas.h"

namespace kx::registers {

void registraEmpresas()
{
    using kx::app::ModuleRegistry;
    ModuleRegistry::registra(QStringLiteral("TfrmEmpresas"), &kx::app::abreFormulario<TfrmEmpresas>);
    ModuleRegistry::registra(QStringLiteral("TOF_CCusto"), &kx::app::abreFormulario<TOF_CCusto>);
    ModuleRegistry::registra(QStringLiteral("TOR_Empresas"), &kx::app::abreFormulario<TOR_Empresas>);
    ModuleRegistry::registra(QStringLiteral("TOF_SN"), &kx::app::abreFormulario<TOF_SN>);
}

} // namespace kx::registers
