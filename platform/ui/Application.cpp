#include "platform/ui/Application.h"

#include "platform/db/DatasetRegistry.h"
#include "platform/db/DbError.h"
#include "platform/ui/DialogService.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace kx::ui {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    installPortugueseTranslations(this);
}

bool installPortugueseTranslations(QCoreApplication *app)
{
    // Qt's own dialogs and buttons (print dialog, Yes/No, Cancel) speak the
    // user's language only with Qt's translations loaded.
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool carregou = false;
    for (const QString &nome : {QStringLiteral("qtbase_pt_BR"), QStringLiteral("qt_pt_BR")}) {
        auto *tradutor = new QTranslator(app);
        if (tradutor->load(nome, pasta) && app->installTranslator(tradutor)) {
            carregou = true;
            continue;
        }
        delete tradutor;
    }
    return carregou;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // A window whose closing failed (a save on the way out) stays open.
        if (event->type() == QEvent::Close)
            event->ignore();
        handleUncaught(std::current_exception());
    }
    return false;
}

QString errorDialogText(const std::exception &error)
{
    if (const auto *db = dynamic_cast<const DbError *>(&error))
        return QStringLiteral("Houve um erro no banco de dados e a operação foi interrompida.\r\r") + db->message();
    return QStringLiteral("Houve um erro e a operação foi interrompida.\r\r") + QString::fromUtf8(error.what());
}

QString saveFailedText()
{
    return QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
}

void showSaveError(const DbError &error, const QString &formMessage)
{
    dialogs().message(MessageKind::Error,
                      dynamic_cast<const RecordConflict *>(&error) ? error.message() : formMessage);
}

void handleUncaught(std::exception_ptr error)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const Abort &) {
        return;
    } catch (const std::exception &e) {
        text = errorDialogText(e);
    } catch (...) {
        text = QStringLiteral("Houve um erro desconhecido e a operação foi interrompida.");
    }
    DatasetRegistry::cancelPending();
    // An error while the dialog is up (a paint, a timer) must not stack
    // dialogs on top of each other.
    static bool showing = false;
    if (showing)
        return;
    showing = true;
    try {
        dialogs().message(MessageKind::Error, text);
    } catch (...) {
    }
    showing = false;
}

} // namespace kx::ui
