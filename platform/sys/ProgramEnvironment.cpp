#include "platform/sys/ProgramEnvironment.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace kx::sys {

namespace {
ProgramStarter &starter()
{
    static ProgramStarter current;
    return current;
}
} // namespace

bool startWithEnvironment(const ProgramCall &call)
{
    if (call.program.isEmpty())
        return false;
    if (starter())
        return starter()(call);
    QProcess process;
    process.setProgram(call.program);
    process.setArguments(call.arguments);
    process.setWorkingDirectory(call.workingFolder.isEmpty() ? QFileInfo(call.program).absolutePath() : call.workingFolder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = call.environment.cbegin(); it != call.environment.cend(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    return process.startDetached();
}

ProgramStarter setProgramStarter(ProgramStarter newStarter)
{
    ProgramStarter previous = std::move(starter());
    starter() = std::move(newStarter);
    return previous;
}

} // namespace kx::sys
