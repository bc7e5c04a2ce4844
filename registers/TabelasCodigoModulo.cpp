#include "registers/TabelasCodigoModulo.h"

#include "platform/ui/ModuleRegistry.h"
#include "registers/PU_Agentes.h"
#include "registers/PU_Natureza.h"
#include "registers/PU_Tecnica.h"
#include "registers/TU_Agente_Causador.h"
#include "registers/TU_Caf.h"
#include "registers/TU_Cat.h"
#include "registers/TU_Cbo.h"
#include "registers/TU_Cdepe.h"
#include "registers/TU_Cnae.h"
#include "registers/TU_Codigo_Acidente.h"
#include "registers/TU_Coda.h"
#include "registers/TU_CRFGTS.h"
#include "registers/TU_CRINSS.h"
#include "registers/TU_Faltasi.h"
#include "registers/TU_Fatores_Risco.h"
#include "registers/TU_Fpas.h"
#include "registers/TU_Gri.h"
#include "registers/TU_Horario.h"
#include "registers/TU_Im.h"
#include "registers/TU_INSS.h"
#include "registers/TU_Motivos_Afast.h"
#include "registers/TU_IRRF.h"
#include "registers/TU_Muni.h"
#include "registers/TU_Nac.h"
#include "registers/TU_Natuj.h"
#include "registers/TU_Natureza_Lesao.h"
#include "registers/TU_Ocor.h"
#include "registers/TU_Parte_Corpo.h"
#include "registers/TU_Proced_Diag.h"
#include "registers/TU_PTRD.h"
#include "registers/TU_Raca.h"
#include "registers/TU_Rubrica.h"
#include "registers/TU_TAXADEP.h"
#include "registers/TU_Vinc.h"

namespace kx::registers {

void registraTabelasCodigo()
{
    using kx::ui::ModuleRegistry;
    ModuleRegistry::registra(QStringLiteral("TTF_Ptrd"), &kx::ui::abreFormulario<TTF_Ptrd>);
    ModuleRegistry::registra(QStringLiteral("TTF_im"), &kx::ui::abreFormulario<TTF_im>);
    ModuleRegistry::registra(QStringLiteral("TTF_RUBRICA"), &kx::ui::abreFormulario<TTF_RUBRICA>);
    ModuleRegistry::registra(QStringLiteral("TTF_CNAE"), &kx::ui::abreFormulario<TTF_CNAE>);
    ModuleRegistry::registra(QStringLiteral("TTF_CRINSS"), &kx::ui::abreFormulario<TTF_CRINSS>);
    ModuleRegistry::registra(QStringLiteral("TTF_CRFGTS"), &kx::ui::abreFormulario<TTF_CRFGTS>);
    ModuleRegistry::registra(QStringLiteral("TTF_FPAS"), &kx::ui::abreFormulario<TTF_FPAS>);
    ModuleRegistry::registra(QStringLiteral("TTF_Natuj"), &kx::ui::abreFormulario<TTF_Natuj>);
    ModuleRegistry::registra(QStringLiteral("TTF_Cbo"), &kx::ui::abreFormulario<TTF_Cbo>);
    ModuleRegistry::registra(QStringLiteral("TTF_Gri"), &kx::ui::abreFormulario<TTF_Gri>);
    ModuleRegistry::registra(QStringLiteral("TTF_Ocor"), &kx::ui::abreFormulario<TTF_Ocor>);
    ModuleRegistry::registra(QStringLiteral("TTF_Vinc"), &kx::ui::abreFormulario<TTF_Vinc>);
    ModuleRegistry::registra(QStringLiteral("TTF_Raca"), &kx::ui::abreFormulario<TTF_Raca>);
    ModuleRegistry::registra(QStringLiteral("TTF_Cat"), &kx::ui::abreFormulario<TTF_Cat>);
    ModuleRegistry::registra(QStringLiteral("TTF_Nac"), &kx::ui::abreFormulario<TTF_Nac>);
    ModuleRegistry::registra(QStringLiteral("TTF_Caf"), &kx::ui::abreFormulario<TTF_Caf>);
    ModuleRegistry::registra(QStringLiteral("TTF_Coda"), &kx::ui::abreFormulario<TTF_Coda>);
    ModuleRegistry::registra(QStringLiteral("TTF_Cdepe"), &kx::ui::abreFormulario<TTF_Cdepe>);
    ModuleRegistry::registra(QStringLiteral("TPF_INSS"), &kx::ui::abreFormulario<TPF_INSS>);
    ModuleRegistry::registra(QStringLiteral("TPF_IRRF"), &kx::ui::abreFormulario<TPF_IRRF>);
    ModuleRegistry::registra(QStringLiteral("TTF_TAXADEP"), &kx::ui::abreFormulario<TTF_TAXADEP>);
    ModuleRegistry::registra(QStringLiteral("TTF_Faltasi"), &kx::ui::abreFormulario<TTF_Faltasi>);
    ModuleRegistry::registra(QStringLiteral("TTF_Muni"), &kx::ui::abreFormulario<TTF_Muni>);
    ModuleRegistry::registra(QStringLiteral("TTF_Agente_Causador"), &kx::ui::abreFormulario<TTF_Agente_Causador>);
    ModuleRegistry::registra(QStringLiteral("TTF_Codigo_Acidente"), &kx::ui::abreFormulario<TTF_Codigo_Acidente>);
    ModuleRegistry::registra(QStringLiteral("TTF_Parte_Corpo"), &kx::ui::abreFormulario<TTF_Parte_Corpo>);
    ModuleRegistry::registra(QStringLiteral("TTF_Natureza_Lesao"), &kx::ui::abreFormulario<TTF_Natureza_Lesao>);
    ModuleRegistry::registra(QStringLiteral("TTF_Motivos_Afast"), &kx::ui::abreFormulario<TTF_Motivos_Afast>);
    ModuleRegistry::registra(QStringLiteral("TTF_Fatores_Risco"), &kx::ui::abreFormulario<TTF_Fatores_Risco>);
    ModuleRegistry::registra(QStringLiteral("TTF_Proced_Diag"), &kx::ui::abreFormulario<TTF_Proced_Diag>);
    ModuleRegistry::registra(QStringLiteral("TTF_Horario"), &kx::ui::abreFormulario<TTF_Horario>);
    ModuleRegistry::registra(QStringLiteral("TPF_Tecnica"), &kx::ui::abreFormulario<TPF_Tecnica>);
    ModuleRegistry::registra(QStringLiteral("TPF_Agentes"), &kx::ui::abreFormulario<TPF_Agentes>);
    ModuleRegistry::registra(QStringLiteral("TPF_Natureza"), &kx::ui::abreFormulario<TPF_Natureza>);
}

} // namespace kx::registers
