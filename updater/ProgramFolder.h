#pragma once

#include <QString>

// Files of the program folder. Their names come in several spellings
// ("TabTxtC.txt", "tabtxtc.txt"), and the folder was made on a system that
// ignores case, so a name finds the file whatever its case.
namespace kx::updater {

// The path of the folder's file with that name (ignoring case); the exact
// name in the folder when there is none yet.
QString programFile(const QString &folder, const QString &name);

// Copies a file over another, replacing it. False when the copy failed.
bool copyOver(const QString &source, const QString &target);

} // namespace kx::updater
