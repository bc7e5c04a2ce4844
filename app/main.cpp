#include "app/UInicio.h"
#include "app/ULogin.h"
#include "app/UMain.h"
#include "app/URemoto.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "cash/XF_CAIXA.h"
#include "data/UDados.h"
#include "fiscal/FU_FISCAL.h"
#include "payroll/PU_PESSOAL.h"
#include "platform/ui/Application.h"
#include "registers/CadastrosPessoal.h"
#include "registers/TabelasCodigoModulo.h"
#include "registers/UEmpresasModulo.h"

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
    kx::app::registraServicos();
    kx::registers::registraEmpresas();
    kx::registers::registraCadastrosPessoal();
    kx::registers::registraTabelasCodigo();
    kx::bookkeeping::registraContabil();
    kx::cash::registraCaixa();
    kx::fiscal::registraFiscal();
    kx::payroll::registraPessoal();

    // The main window first, then the data module: the start-up runs when the
    // window is shown by the message loop, once both exist.
    TfrmMain frmMainWindow;
    frmMainWindow.splash = splash;
    TDM dm;
    frmMainWindow.showMaximized();
    return app.exec();
}
