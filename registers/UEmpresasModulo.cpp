#include "registers/UEmpresasModulo.h"

#include "platform/ui/ModuleRegistry.h"
#include "registers/OQ_Empresas.h"
#include "registers/OU_CCusto.h"
#include "registers/OU_SN.h"
#include "registers/UEmpresas.h"

namespace kx::registers {

void registraEmpresas()
{
    using kx::ui::ModuleRegistry;
    ModuleRegistry::registra(QStringLiteral("TfrmEmpresas"), &kx::ui::abreFormulario<TfrmEmpresas>);
    ModuleRegistry::registra(QStringLiteral("TOF_CCusto"), &kx::ui::abreFormulario<TOF_CCusto>);
    ModuleRegistry::registra(QStringLiteral("TOR_Empresas"), &kx::ui::abreFormulario<TOR_Empresas>);
    ModuleRegistry::registra(QStringLiteral("TOF_SN"), &kx::ui::abreFormulario<TOF_SN>);
}

} // namespace kx::registers
