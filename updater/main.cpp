#include "platform/db/DbError.h"
#include "platform/sys/ProgramFolder.h"
#include "updater/UMaina.h"
#include "updater/Updater.h"
#include "updater/UpdaterError.h"
#include "updater/lookup/LookupFiles.h"

#include "data/ScriptInstaller.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstring>

namespace {

// "ukordex --install --headless": the same run without a window, for the
// set-up script of a new machine. Installs when the program folder holds no
// database, updates it otherwise.
int runHeadless(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    kx::updater::Updater updater(kx::sys::programFolder());
    bool started = false;
    // a line per step and per table, so that a long install is seen at work
    updater.setStatus([&err](const QString &step) { err << step << Qt::endl; });
    try {
        updater.start();
        started = true;
        const bool install = updater.mode() == kx::updater::Updater::Mode::Install;
        err << (install ? "Instalação" : "Atualização") << " do banco de dados " << updater.location().name << Qt::endl;
        updater.run();
        for (const QString &warning : updater.warnings())
            err << warning << Qt::endl;
        err << "Concluída." << Qt::endl;
        return 0;
    } catch (const DbError &e) {
        err << e.message() << Qt::endl;
    } catch (const ScriptError &e) {
        err << e.message() << Qt::endl;
    } catch (const kx::updater::UpdaterError &e) {
        err << e.message() << Qt::endl;
    } catch (const kx::lookup::LookupError &e) {
        err << e.message() << Qt::endl;
    }
    // A half-made installation is taken back, so that the next start installs again.
    if (started && updater.mode() == kx::updater::Updater::Mode::Install)
        updater.cancel();
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0)
            return runHeadless(argc, argv);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Atu Kordex"));
    TfrmUkordex form;
    form.exec();
    return 0;
}
