#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// Starting a program that reads a secret (a database password) from its
// environment, so that the secret never stands on a command line another
// user of the machine can list.
namespace kx::sys {

struct ProgramCall
{
    QString program;
    QStringList arguments;
    QString workingFolder;
    QMap<QString, QString> environment; // added to this program's own
};

// Starts the program with the variables added and returns at once; false
// when it could not be started. Arguments never go through a shell; the
// program's own folder is its current folder unless another one is given.
bool startWithEnvironment(const ProgramCall &call);

// Tests replace the starting (an empty one restores it); returns the previous one.
using ProgramStarter = std::function<bool(const ProgramCall &)>;
ProgramStarter setProgramStarter(ProgramStarter starter);

} // namespace kx::sys
