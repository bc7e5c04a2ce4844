#include "registers/PU_Cargo.h"

#include "platform/ui/ModuleRegistry.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/BarraRegistro.h"
#include "registers/OU_SINDRegras.h"
#include "registers/PU_CargoRegras.h"
#include "registers/UEmpresasRegras.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::registers;

namespace {

Dataset *cargos()
{
    return DM->PS_Cargo;
}

Dataset *cbos()
{
    return DM->TS_Cbo;
}

const QString TituloCbo = QStringLiteral("Cadastro de CBO");

} // namespace

TPF_Cargo::TPF_Cargo(QWidget *parent)
    : FormRegistro(QStringLiteral("PF_Cargo"), {.titulo = QStringLiteral("Cadastro de Cargos"), .gravaNaBarra = false},
                   &TDM::PS_Cargo, parent)
{
    auto *lp = new QVBoxLayout(TabPesquisa);
    lp->addWidget(new QLabel(QStringLiteral("Escolha Teclando ENTER ou 2 Click's"), TabPesquisa));
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(cargos());
    lp->addWidget(DBGrid1);
    colunasGrade(DBGrid1,
                     {{"CARGO", {}}, {"cod_cbo", QStringLiteral("CBO")}, {"ocupacao", QStringLiteral("OCUPAÇÃO")}});
    auto *gp = new QGroupBox(
        QStringLiteral("Digite o qualquer parte do Cargo      e    tecle ENTER    ou    (ENTER) para todos"), TabPesquisa);
    auto *gpl = new QVBoxLayout(gp);
    edtPes = new QLineEdit(gp);
    gpl->addWidget(edtPes);
    lp->addWidget(gp);
    edtPes->installEventFilter(this);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, [this] {
        if (Tag() != 0)
            fechaEscolha();
    });

    auto *f = new QFormLayout(TabCadastro);
    edtCargo = campo(f, QStringLiteral("Cargo :"), cargos(), QStringLiteral("CARGO"));
    auto *linha = new QHBoxLayout;
    edtPesCbo = new kx::ui::MaskedEdit(TabCadastro);
    edtPesCbo->setToolTip(QStringLiteral("Digite o Código do Cbo ou QQ parte da descrição e tecle ENTER"));
    edtPesCbo->installEventFilter(this);
    linha->addWidget(edtPesCbo);
    btnCbo = new QPushButton(QStringLiteral("..."), TabCadastro);
    btnCbo->setAutoDefault(false);
    linha->addWidget(btnCbo);
    f->addRow(QStringLiteral("CBO :"), linha);
    lblOcupacao = new QLabel(TabCadastro);
    lblOcupacao->setWordWrap(true);
    f->addRow(lblOcupacao);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnSal);
    botoes->addWidget(btnCan);
    f->addRow(botoes);

    focoNovo = focoEdicao = edtCargo;
    connect(btnCbo, &QPushButton::clicked, this, &TPF_Cargo::btnCboClick);
    connect(edtPesCbo, &QLineEdit::textEdited, this, &TPF_Cargo::edtPesCboChange);
    connect(cbos(), &Dataset::currentChanged, this, &TPF_Cargo::mostraOcupacao);
}

TPF_Cargo::~TPF_Cargo() = default;

void TPF_Cargo::reabreCbos()
{
    BarraRegistro::executa([] { kx::data::reabre(cbos(), consultaCbos()); });
    m_cboEscolhido = false;
    mostraOcupacao();
}

void TPF_Cargo::FormShow()
{
    if (!cbos()->isOpen())
        reabreCbos();
    if (Tag() == 0 || !cargos()->isOpen())
        BarraRegistro::executa([] { kx::data::reabre(cargos(), consultaCargos(QString())); });
    mostraPesquisa();
    DBGrid1->setFocus();
}

void TPF_Cargo::mostraOcupacao()
{
    lblOcupacao->setText(cbos()->isOpen() && !cbos()->isEmpty()
                             ? cbos()->field(QStringLiteral("DESCRICAO"))->asString()
                             : QString());
}

void TPF_Cargo::edtPesExit()
{
    const QString texto = edtPes->text();
    BarraRegistro::executa([texto] { kx::data::reabre(cargos(), consultaCargos(texto)); });
    if (cargos()->isEmpty() && !texto.isEmpty()) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, kx::data::MsgNadaEncontrado);
        BarraRegistro::executa([] { kx::data::reabre(cargos(), consultaCargos(QString())); });
    }
    mostraPesquisa();
}

void TPF_Cargo::edtPesCboChange()
{
    const QString texto = edtPesCbo->text();
    if (texto.isEmpty())
        return;
    const QString mascara = mascaraBuscaCbo(texto);
    if (mascara != edtPesCbo->editMask()) {
        edtPesCbo->setEditMask(mascara);
        if (!mascara.isEmpty())
            edtPesCbo->setText(kx::ui::EditMask(mascara).type(texto));
    }
}

void TPF_Cargo::edtPesCboEnter()
{
    const QString texto = edtPesCbo->editMask().isEmpty() ? edtPesCbo->text() : edtPesCbo->editText();
    if (texto.isEmpty())
        return;
    BarraRegistro::executa([texto] { kx::data::reabre(cbos(), consultaCbo(texto)); });
    const int achados = cbos()->isOpen() ? cbos()->recordCount() : 0;
    if (achados == 0) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, kx::data::MsgNadaEncontrado);
        kx::ui::ModuleRegistry::abre(QStringLiteral("TTF_Cbo"), TituloCbo, this, 0);
        m_cboEscolhido = false;
    } else {
        cbos()->first();
        if (achados > 1)
            kx::ui::ModuleRegistry::abre(QStringLiteral("TTF_Cbo"), TituloCbo, this, 2);
        m_cboEscolhido = cbos()->isOpen() && !cbos()->isEmpty();
    }
    mostraOcupacao();
    edtPesCbo->setEditMask(QString());
    edtPesCbo->clear();
    edtPesCbo->setFocus();
}

void TPF_Cargo::btnCboClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TTF_Cbo"), TituloCbo, this, 1);
    m_cboEscolhido = cbos()->isOpen() && !cbos()->isEmpty();
    mostraOcupacao();
}

bool TPF_Cargo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtPes && event->type() == QEvent::FocusOut)
        edtPesExit();
    if (watched == edtPesCbo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edtPesCboEnter();
            return true;
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TPF_Cargo::iniciaEdicao(bool novo)
{
    m_cboEscolhido = false;
    if (!novo) {
        const QString cbo = cargos()->field(QStringLiteral("CBO"))->asString();
        m_cboEscolhido = !cbo.isEmpty() && cbos()->isOpen() && cbos()->locate(QStringLiteral("COD_CBO"), cbo);
        mostraOcupacao();
    }
}

void TPF_Cargo::antesGravar()
{
    if (m_cboEscolhido && cbos()->isOpen() && !cbos()->isEmpty())
        cargos()->setValue(QStringLiteral("CBO"), cbos()->field(QStringLiteral("COD_CBO"))->asString());
}

bool TPF_Cargo::btnSalClick()
{
    const bool gravou = grava();
    // Saved or not, the whole occupation table again.
    reabreCbos();
    if (gravou)
        mostraPesquisa();
    return gravou;
}

void TPF_Cargo::aposCancelar()
{
    cargos()->close();
    cargos()->open();
    reabreCbos();
}
