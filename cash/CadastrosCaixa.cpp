#include "cash/CadastrosCaixa.h"

#include "cash/MU_CONDO.h"
#include "cash/MU_FracaoIdeal.h"
#include "cash/OU_Banco.h"
#include "cash/OU_Especie.h"
#include "cash/XU_Historico.h"
#include "cash/XU_PlanoConta.h"
#include "platform/ui/ModuleRegistry.h"

namespace kx::cash {

void registraCadastrosCaixa()
{
    using kx::ui::abreFormulario;
    using kx::ui::ModuleRegistry;
    ModuleRegistry::registra(QStringLiteral("TXF_PlanoConta"), &abreFormulario<TXF_PlanoConta>);
    ModuleRegistry::registra(QStringLiteral("TXF_Historico"), &abreFormulario<TXF_Historico>);
    ModuleRegistry::registra(QStringLiteral("TOF_Especie"), &abreFormulario<TOF_Especie>);
    ModuleRegistry::registra(QStringLiteral("TOF_Banco"), &abreFormulario<TOF_Banco>);
    ModuleRegistry::registra(QStringLiteral("TMF_CONDO"), &abreFormulario<TMF_CONDO>);
    ModuleRegistry::registra(QStringLiteral("TMF_FracaoIdeal"), &abreFormulario<TMF_FracaoIdeal>);
}

} // namespace kx::cash
