#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/StatementUpload.h"
#include "data/UDados.h"
#include "platform/cert/SecretStore.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

StatementArea statementArea()
{
    kx::cert::SecretStore secrets;
    return StatementArea::load(kx::KordexIni(), &secrets);
}

void listStatementFiles(const QString &folder, QListWidget *list)
{
    list->clear();
    if (!folder.trimmed().isEmpty())
        list->addItems(QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

} // namespace

void TCF_CONTABIL::buildImportTab()
{
    TabImp = new QWidget;
    TabImp->setObjectName(QStringLiteral("TabImp"));
    PageControl1->addTab(TabImp, QStringLiteral("IMPORTAÇÃO"));
    auto *grid = new QGridLayout(TabImp);

    RadioGroup2 = new kx::ui::RadioGroup(
        QStringLiteral(" Departamento "),
        {QStringLiteral("Pessoal  (PES - Varios D C)"), QStringLiteral("Pessoal  (PDT - Detalhado)"),
         QStringLiteral("Pessoal  (PCH - Cód.do CH)"), QStringLiteral("Fiscal - Entradas"),
         QStringLiteral("Fiscal - Saídas"), QStringLiteral("Serviços"), QStringLiteral("Impostos"),
         QStringLiteral("Financeiro"), QStringLiteral("Extrato"), QStringLiteral("Pagto Folha (A,D,F,M,P,R)")},
        TabImp);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    grid->addWidget(RadioGroup2, 0, 0, 3, 1);

    RadioGroup3 = new kx::ui::RadioGroup(QStringLiteral(" Empresas "),
                                         {QStringLiteral("Todas (Matriz e Filiais)"), QStringLiteral("Individual")},
                                         TabImp);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setItemIndex(0);
    grid->addWidget(RadioGroup3, 0, 1);
    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this, &TCF_CONTABIL::RadioGroup3Click);
    DBGrid12 = new kx::ui::DataGrid(TabImp);
    DBGrid12->setObjectName(QStringLiteral("DBGrid12"));
    DBGrid12->setMultiSelect(true);
    DBGrid12->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid12->setVisible(false);
    grid->addWidget(DBGrid12, 1, 1);

    DBCheckBox1 = new kx::ui::DataCheckBox(TabImp);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setText(QStringLiteral("Importa prazo por Vencimento da Duplicata/Fatura ? "));
    grid->addWidget(DBCheckBox1, 2, 1);
    onExit(DBCheckBox1, &TCF_CONTABIL::DBCheckBox1Exit);

    auto *files = new QGroupBox(QStringLiteral("Drive, dir e arquivos locais para Extrato CEF"), TabImp);
    auto *fl = new QVBoxLayout(files);
    DirectoryListBox1 = edit(QStringLiteral("DirectoryListBox1"), files);
    fl->addWidget(DirectoryListBox1);
    FileListBox1 = new QListWidget(files);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    fl->addWidget(FileListBox1);
    connect(DirectoryListBox1, &QLineEdit::editingFinished, this,
            [this] { listStatementFiles(DirectoryListBox1->text(), FileListBox1); });
    Label55 = new QLabel(QStringLiteral("<a href=\"#\">Click aqui p/copiar p/nuvem</a>"), files);
    Label55->setObjectName(QStringLiteral("Label55"));
    Label55->setVisible(false);
    connect(Label55, &QLabel::linkActivated, this, &TCF_CONTABIL::Label55Click);
    fl->addWidget(Label55);
    grid->addWidget(files, 3, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    BitBtn5 = button(QStringLiteral("BitBtn5"), QStringLiteral("Definir Itens (Contas)"), TabImp);
    btnConfimp = button(QStringLiteral("btnConfimp"), QStringLiteral("Confirma Importação"), TabImp);
    BitBtn7 = button(QStringLiteral("BitBtn7"), QStringLiteral("Fecha"), TabImp);
    for (QPushButton *b : {BitBtn5, btnConfimp, BitBtn7})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 2);
    connect(BitBtn5, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn5Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn7Click);
    connect(btnConfimp, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("btnConfimpClick"), btnConfimp->text(), this);
    });
    connect(SpeedButton1, &QPushButton::clicked, this, &TCF_CONTABIL::SpeedButton1Click);

    if (DM) {
        DBGrid12->setDataset(DM->OS_Empresas);
        DBGrid12->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod.Emp.")},
                              {QStringLiteral("CPF_CNPJ"), QString()},
                              {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
        DBCheckBox1->bind(DM->OS_Variavel, QStringLiteral("IMPORTA_PRAZO"));
    }
}

void TCF_CONTABIL::SpeedButton1Click()
{
    Label55->setVisible(statementArea().configured());
    PageControl1->setCurrentWidget(TabImp);
}

void TCF_CONTABIL::BitBtn7Click()
{
    RadioGroup2->setItemIndex(-1);
    AbrePlano();
    PageControl1->setCurrentWidget(TabPla);
}

void TCF_CONTABIL::BitBtn5Click()
{
    // No department chosen gives Tag 0.
    kx::ui::ModuleRegistry::abre(QStringLiteral("TCF_Historico"), QStringLiteral("Históricos"), this,
                                  RadioGroup2->itemIndex() + 1);
}

void TCF_CONTABIL::RadioGroup3Click()
{
    DBGrid12->setVisible(RadioGroup3->itemIndex() == 1);
}

void TCF_CONTABIL::DBCheckBox1Exit()
{
    Dataset *var = DM->OS_Variavel;
    if (!var->isOpen() || var->isEmpty())
        return;
    try {
        if (var->state() != Dataset::State::Browse)
            var->post();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, SaveFailed);
    }
}

void TCF_CONTABIL::Label55Click()
{
    const StatementArea area = statementArea();
    if (!area.configured()) {
        dialogs().message(MessageKind::Error, kx::ServidorRemoto::naoConfigurado());
        return;
    }
    QStringList names;
    for (int i = 0; i < FileListBox1->count(); ++i)
        names << FileListBox1->item(i)->text();
    const kx::net::NetResult r = uploadStatements(area, DirectoryListBox1->text(), names,
                                                  [](const QString &m) { dialogs().message(MessageKind::Information, m); });
    if (!r)
        dialogs().message(MessageKind::Error, r.error);
}
