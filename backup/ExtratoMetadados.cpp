#include "backup/ExtratoMetadados.h"

#include "platform/sys/ProgramEnvironment.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"

using kx::ui::MessageKind;
using kx::ui::dialogs;

namespace kx::backup {

bool ExtratoMetadados::executa() const
{
    const QString isql = kx::sys::ProgramLocator(pastasProgramas).find(programa());
    if (isql.isEmpty()) {
        dialogs().message(MessageKind::Error, naoEncontrado());
        return false;
    }
    kx::sys::ProgramCall c;
    c.program = isql;
    c.arguments = {QStringLiteral("-extract"), QStringLiteral("-output"), pastaSistema + arquivo(), banco};
    c.workingFolder = pastaSistema;
    c.environment = {{QStringLiteral("ISC_USER"), usuario}, {QStringLiteral("ISC_PASSWORD"), senha}};
    if (!kx::sys::startWithEnvironment(c)) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não foi possível iniciar ") + isql);
        return false;
    }
    return true;
}

} // namespace kx::backup
