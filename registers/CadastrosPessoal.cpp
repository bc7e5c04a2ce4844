#include "registers/CadastrosPessoal.h"

#include "platform/ui/ModuleRegistry.h"
#include "registers/OU_Avulso.h"
#include "registers/OU_Lotacao.h"
#include "registers/OU_SIND.h"
#include "registers/PU_Cargo.h"
#include "registers/PU_Funcao.h"
#include "registers/PU_tomador.h"

namespace kx::registers {

void registraCadastrosPessoal()
{
    using kx::ui::ModuleRegistry;
    ModuleRegistry::registra(QStringLiteral("TTF_Sindicato"), &kx::ui::abreFormulario<TTF_Sindicato>);
    ModuleRegistry::registra(QStringLiteral("TOF_Lotacao"), &kx::ui::abreFormulario<TOF_Lotacao>);
    ModuleRegistry::registra(QStringLiteral("TPF_tomador"), &kx::ui::abreFormulario<TPF_tomador>);
    ModuleRegistry::registra(QStringLiteral("TOF_Avulso"), &kx::ui::abreFormulario<TOF_Avulso>);
    ModuleRegistry::registra(QStringLiteral("TPF_Cargo"), &kx::ui::abreFormulario<TPF_Cargo>);
    ModuleRegistry::registra(QStringLiteral("TPF_Funcao"), &kx::ui::abreFormulario<TPF_Funcao>);
}

} // namespace kx::registers
