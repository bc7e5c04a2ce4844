#include "registers/PU_Funcao.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "registers/BarraRegistro.h"
#include "registers/OU_SINDRegras.h"
#include "registers/PU_CargoRegras.h"
#include "registers/UEmpresasRegras.h"

#include <QFormLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::registers;

namespace {

Dataset *funcoes()
{
    return DM->PS_Funcao;
}

} // namespace

TPF_Funcao::TPF_Funcao(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PF_Funcao"));
    setWindowTitle(QStringLiteral("Cadastro de Funções"));
    auto *l = new QVBoxLayout(this);
    BarraRegistro::Opcoes op;
    op.titulo = windowTitle();
    Barra = new BarraRegistro(this, l, op);
    btnNov = Barra->btnNov, btnEdi = Barra->btnEdi, btnExc = Barra->btnExc, btnCan = Barra->btnCan;
    btnSal = Barra->btnSal, btnPri = Barra->btnPri, btnAnt = Barra->btnAnt, btnPro = Barra->btnPro;
    btnUlt = Barra->btnUlt, btnFec = Barra->btnFec;
    PageControl1 = Barra->PageControl1, TabPesquisa = Barra->TabPesquisa, TabCadastro = Barra->TabCadastro;

    auto *lp = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(funcoes());
    lp->addWidget(DBGrid1);
    auto *f = new QFormLayout(TabCadastro);
    edtFuncao = campo(f, QStringLiteral("Função :"), funcoes(), QStringLiteral("FUNCAO"));
    memAtividade = new kx::ui::DataMemo(TabCadastro);
    memAtividade->bind(funcoes(), QStringLiteral("ATIVIDADE"));
    f->addRow(QStringLiteral("Atividades"), memAtividade);

    connect(btnNov, &QPushButton::clicked, this, &TPF_Funcao::btnNovClick);
    connect(btnEdi, &QPushButton::clicked, this, &TPF_Funcao::btnEdiClick);
    connect(btnExc, &QPushButton::clicked, this, &TPF_Funcao::btnExcClick);
    connect(btnCan, &QPushButton::clicked, this, &TPF_Funcao::btnCanClick);
    connect(btnSal, &QPushButton::clicked, this, &TPF_Funcao::btnSalClick);
    connect(btnFec, &QPushButton::clicked, this, &QDialog::accept);
    Barra->conectaMovimentos(&funcoes);
}

TPF_Funcao::~TPF_Funcao() = default;

void TPF_Funcao::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPF_Funcao::FormShow()
{
    // Whatever the Tag, the whole list (a caller's filter is replaced).
    BarraRegistro::executa([] { reabre(funcoes(), consultaFuncoes()); });
    colunasGrade(DBGrid1, {{"FUNCAO", QStringLiteral("FUNÇÃO")}, {"ATIVIDADE", {}}});
    Barra->navegacao(false);
    btnExc->setEnabled(false);
    Barra->ligaMovimentos(false);
    DBGrid1->setFocus();
}

void TPF_Funcao::btnNovClick()
{
    if (!BarraRegistro::executa([] { funcoes()->append(); }))
        return;
    Barra->edicao(true);
    edtFuncao->setFocus();
}

void TPF_Funcao::btnEdiClick()
{
    if (funcoes()->isEmpty() || !BarraRegistro::executa([] { funcoes()->edit(); }))
        return;
    Barra->edicao(true);
    edtFuncao->setFocus();
}

void TPF_Funcao::btnSalClick()
{
    try {
        edtFuncao->updateField();
        funcoes()->post();
        DM->Tran_Main->commitRetaining();
    } catch (const Abort &) {
        return;
    } catch (const DbError &) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, MsgErroGravacao);
        return;
    }
    Barra->navegacao(false);
}

void TPF_Funcao::btnCanClick()
{
    BarraRegistro::executa([] {
        funcoes()->cancel();
        reabre(funcoes(), consultaFuncoes());
    });
    Barra->navegacao(funcoes()->isEmpty());
}

void TPF_Funcao::btnExcClick()
{
    if (funcoes()->isEmpty() || !kx::ui::dialogs().confirm(MsgEliminaRegistro))
        return;
    BarraRegistro::executa([] {
        funcoes()->remove();
        DM->Tran_Main->commitRetaining();
    });
    Barra->navegacao(funcoes()->isEmpty());
}
