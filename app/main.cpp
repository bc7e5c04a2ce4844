#include "app/Modulos.h"
#include "app/UInicio.h"
#include "app/ULogin.h"
#include "app/UMain.h"
#include "data/UDados.h"
#include "platform/ui/Application.h"

int main(int argc, char *argv[])
{
    kx::ui::Application app(argc, argv);
    auto *splash = new TOF_Inicio;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    app.setApplicationName(QStringLiteral("Kordex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kordex"));
    kx::registraModulos();

    // The main window first, then the data module: the start-up runs when the
    // window is shown by the message loop, once both exist.
    TfrmMain frmMainWindow;
    frmMainWindow.splash = splash;
    TDM dm;
    frmMainWindow.showMaximized();
    return app.exec();
}
