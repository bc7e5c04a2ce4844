#pragma once

#include <QString>
#include <QStringList>

namespace kx::sys {

// The folder of the running program, with its trailing separator, so that a
// program-folder file is this folder followed by the file name.
QString programFolder();

// Tests point the program folder elsewhere (an empty path restores it).
void setProgramFolder(const QString &folder);

// programFolder() + name.
QString programFile(const QString &name);

// Finds the programs that the forms start (the government's declaration
// programs, the database tool) in the folders the installation lists, and
// nowhere else: a whole-disk search could run whatever copy it met first.
class ProgramLocator
{
public:
    ProgramLocator() = default;
    explicit ProgramLocator(QStringList folders) : m_folders(std::move(folders)) {}

    QStringList folders() const { return m_folders; }
    void setFolders(const QStringList &folders) { m_folders = folders; }

    // The full path of the first folder's file with that name (letter case
    // ignored, as the names come from a system that ignored it); empty when
    // no listed folder holds it.
    QString find(const QString &fileName) const;

private:
    QStringList m_folders;
};

} // namespace kx::sys
