#include "taxes/EditorTxt.h"

#include "common/TextRoutines.h"
#include "platform/sys/ProgramFolder.h"

#include <QSaveFile>

namespace kx::taxes {

void escreveEditorTxt(const std::function<void(QIODevice &)> &escreve)
{
    const QString path = kx::sys::programFile(QStringLiteral("Editor.txt"));
    QSaveFile arquivo(path);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EInOutError(("Não foi possível gravar " + path).toStdString());
    arquivo.setProperty("path", path);
    escreve(arquivo);
    if (!arquivo.commit())
        throw EInOutError(("Não foi possível gravar " + path).toStdString());
}

} // namespace kx::taxes
