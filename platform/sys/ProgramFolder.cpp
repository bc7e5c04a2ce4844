#include "platform/sys/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kx::sys {

namespace {
QString &overridden()
{
    static QString folder;
    return folder;
}

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

QString programFolder()
{
    if (!overridden().isEmpty())
        return overridden();
    return withSeparator(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString &folder)
{
    overridden() = folder.isEmpty() ? QString() : withSeparator(QDir::fromNativeSeparators(folder));
}

QString programFile(const QString &name)
{
    return programFolder() + name;
}

QString ProgramLocator::find(const QString &fileName) const
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return {};
    for (const QString &folder : m_folders) {
        const QDir dir(folder);
        if (folder.isEmpty() || !dir.exists())
            continue;
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (entry.fileName().compare(fileName, Qt::CaseInsensitive) == 0)
                return entry.absoluteFilePath();
        }
    }
    return {};
}

} // namespace kx::sys
