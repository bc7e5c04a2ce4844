#include "updater/ProgramFolder.h"

#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace kx::updater {

QString programFile(const QString &folder, const QString &name)
{
    const QString found = sys::ProgramLocator({folder}).find(name);
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

bool copyOver(const QString &source, const QString &target)
{
    if (!QFile::exists(source))
        return false;
    const QString temporary = target + QStringLiteral(".novo");
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary))
        return false;
    QFile::setPermissions(temporary, QFile::permissions(temporary) | QFile::WriteOwner);
    // the old file stays until the new copy is complete
    QFile::remove(target);
    return QFile::rename(temporary, target);
}

} // namespace kx::updater
