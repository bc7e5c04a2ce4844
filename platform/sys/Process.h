#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Starting other programs and handing documents and pages to the desktop.
namespace kx::sys {

struct RunResult
{
    bool started = false; // false: the program could not be started at all
    int exitCode = -1;    // meaningful only when started and not crashed
    bool crashed = false;
};

// Runs a program and waits for it to end, without a time limit. The arguments
// go to the program as they are, never through a shell; the program's own
// folder is its current folder unless another one is given.
RunResult runAndWait(const QString &program, const QStringList &arguments = {},
                     const QString &workingFolder = {});

// Tests replace the running of programs waited for (an empty one restores
// it); returns the previous one.
using ProgramRunner = std::function<RunResult(const QString &program, const QStringList &arguments,
                                              const QString &workingFolder)>;
ProgramRunner setProgramRunner(ProgramRunner runner);

// Starts a program and returns at once (a browser with an address, a
// validator the user works in). Arguments as above; false when it could not
// be started.
bool startProgram(const QString &program, const QStringList &arguments = {},
                  const QString &workingFolder = {});

// Opens a file, folder or web address with the desktop's handler for it.
// A plain path becomes a local file address. False when nothing could open it.
bool openDocument(const QString &target);

// The address openDocument hands over for a target.
QUrl documentUrl(const QString &target);

// Tests replace the desktop with their own opener (an empty one restores it);
// returns the previous one.
using DocumentOpener = std::function<bool(const QUrl &)>;
DocumentOpener setDocumentOpener(DocumentOpener opener);

} // namespace kx::sys
