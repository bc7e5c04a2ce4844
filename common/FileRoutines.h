#pragma once

#include <QString>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;

// Files, programs, downloads and the password prompt. All run on the caller's
// thread and block it while a program runs or a download lasts.

// The identity of a volume as 8 upper-case hexadecimal digits: "C" is the
// system volume; any other text is a path on the volume wanted (the program
// folder). Empty when it can't be read.
QString SerialNum(const QString &drive);

// Runs the program and waits for it. The argument text is split into
// arguments as a command line would be (quotes group), never handed to a
// shell. True when the program started (after it ended). The show value is
// accepted for the callers' sake; windows show normally.
bool ExecutaEspera(const QString &program, const QString &arguments, int show = 1);

// Opens a file, folder or address with the desktop; with parameters, starts
// the target as a program with them, or opens the file they name when the
// program is not on this machine. Failures are not reported.
void Executa(const QString &target, const QString &parameters = {});

// The first entry matching name (wildcards * and ?, letter case ignored)
// directly under folder, else, when subfolders is set, under its subfolders
// whose names have no dot, depth first. Empty when none.
QString BuscaArquivo(const QString &folder, const QString &name, bool subfolders);

// Deletes the folder's files and plain subfolders; a read-only subfolder
// stays with what it holds, and a link goes without its target. Raises EInOutError when an emptied subfolder
// can't be removed.
void LimpaPasta(const QString &folder);

// True when the file exists and can't be opened for reading and writing, or
// another program holds a lock on it.
bool ArquivoEmUso(const QString &path);

// Downloads the address (https; plain http only from this machine) into the
// target file. False on any failure, in which case the target is left as it
// was (no empty file appears).
bool BaixaArquivo(const QString &url, const QString &target);

// The text's own null-terminated characters, valid while the text lives
// unchanged.
const char16_t *StringParaPChar(const QString &text);

// The password prompt: the typed text, or empty when cancelled.
QString InputSenha(const QString &caption, const QString &prompt);

// Walks (and grows) a tree along a path of captions and returns the node of
// the last one, which carries the data (Qt::UserRole). Each new node keeps
// its level + 1 under StateIndexRole. Null for an empty path.
inline constexpr int StateIndexRole = Qt::UserRole + 1;
QStandardItem *PreencheArvore(QStandardItemModel &tree, const QStringList &captions, const QVariant &data,
                              bool sort);

// A name built from data (a company's name) reduced to what every file
// system takes: the characters \ / : * ? " < > | and control characters
// become "_", and blanks and dots at the end go.
QString NomeArquivoSeguro(const QString &name);
