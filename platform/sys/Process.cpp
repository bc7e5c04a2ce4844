#include "platform/sys/Process.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace kx::sys {

namespace {
DocumentOpener &opener()
{
    static DocumentOpener current;
    return current;
}
ProgramRunner &runner()
{
    static ProgramRunner current;
    return current;
}
// The program's own folder is its current folder unless another is given.
void prepare(QProcess &process, const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder.isEmpty() ? QFileInfo(program).absolutePath() : workingFolder);
}
} // namespace

RunResult runAndWait(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    RunResult result;
    if (program.isEmpty())
        return result;
    if (runner())
        return runner()(program, arguments, workingFolder);
    QProcess process;
    prepare(process, program, arguments, workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    if (!process.waitForStarted(-1))
        return result;
    result.started = true;
    process.waitForFinished(-1);
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    return result;
}

bool startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    prepare(process, program, arguments, workingFolder);
    return process.startDetached();
}

ProgramRunner setProgramRunner(ProgramRunner newRunner)
{
    ProgramRunner previous = std::move(runner());
    runner() = std::move(newRunner);
    return previous;
}

QUrl documentUrl(const QString &target)
{
    const QUrl url(target, QUrl::StrictMode);
    // A scheme of one letter is a drive, not a protocol.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(target));
}

bool openDocument(const QString &target)
{
    if (target.trimmed().isEmpty())
        return false;
    const QUrl url = documentUrl(target);
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

DocumentOpener setDocumentOpener(DocumentOpener newOpener)
{
    DocumentOpener previous = std::move(opener());
    opener() = std::move(newOpener);
    return previous;
}

} // namespace kx::sys
