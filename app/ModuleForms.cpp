#include "app/CalculatorP.h"
#include "app/ModuleRegistry.h"
#include "app/OU_Parametros.h"
#include "app/UEMail.h"
#include "app/UEditor.h"

namespace kx::app {

// Each module adds the registration of its forms here as it lands.
void registraModulos()
{
    ModuleRegistry::registra(QStringLiteral("TFEditor"), &abreFormulario<TFEditor>);
    ModuleRegistry::registra(QStringLiteral("TCalculatorForm"), &abreFormulario<TCalculatorForm>);
    ModuleRegistry::registra(QStringLiteral("TFrmEmail"), &abreFormulario<TFrmEmail>);
    ModuleRegistry::registra(QStringLiteral("TOF_Parametros"), &abreFormulario<TOF_Parametros>);
}

} // namespace kx::app
