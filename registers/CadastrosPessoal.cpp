#include "registers/CadastrosPessoal.h"

#include "app/ModuleRegistry.h"
#include "registers/OU_Avulso.h"
#include "registers/OU_Lotacao.h"
#include "registers/OU_SIND.h"
#include "registers/PU_Cargo.h"
#include "registers/PU_Funcao.h"
#include "registers/PU_tomador.h"

namespace kx::registers {

void registraCadastrosPessoal()
{
    using kx::app::ModuleRegistry;
    ModuleRegistry::registra(QStringLiteral("TTF_Sindicato"), &kx::app::abreFormulario<TTF_Sindicato>);
    ModuleRegistry::registra(QStringLiteral("TOF_Lotacao"), &kx::app::abreFormulario<TOF_Lotacao>);
    ModuleRegistry::registra(QStringLiteral("TPF_tomador"), &kx::app::abreFormulario<TPF_tomador>);
    ModuleRegistry::registra(QStringLiteral("TOF_Avulso"), &kx::app::abreFormulario<TOF_Avulso>);
    ModuleRegistry::registra(QStringLiteral("TPF_Cargo"), &kx::app::abreFormulario<TPF_Cargo>);
    ModuleRegistry::registra(QStringLiteral("TPF_Funcao"), &kx::app::abreFormulario<TPF_Funcao>);
}

} // namespace kx::registers
