#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/Depreciation.h"
#include "bookkeeping/DepreciationPrints.h"
#include "bookkeeping/LotPosting.h"
#include "bookkeeping/PostingAids.h"
#include "common/NumberFormat.h"
#include "data/TabTxtI.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "registers/TU_TAXADEP.h"

#include <QComboBox>
#include <functional>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::Button;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

kx::ui::DataEdit *dataEdit(const QString &name, Dataset *dataset, const QString &field, QWidget *parent)
{
    auto *e = new kx::ui::DataEdit(parent);
    e->setObjectName(name);
    e->bind(dataset, field);
    return e;
}

QString columnText(Dataset *ds, const QString &column)
{
    return ds->field(column)->asString().trimmed();
}

// Puts the row in edit, lets `change` fill it, posts and commits. A refusal
// shows the save message and leaves the row in edit.
bool saveRow(Dataset *ds, const std::function<void(Dataset &)> &change = {})
{
    try {
        if (ds->state() == Dataset::State::Browse)
            ds->edit();
        if (change)
            change(*ds);
        ds->post();
        DM->Tran_Main->commitRetaining();
        return true;
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, SaveFailed);
        return false;
    }
}


void clearWriteOff(Dataset &bem)
{
    bem.setValue(QStringLiteral("DATA_BAIXA"), QVariant());
    bem.setValue(QStringLiteral("VALOR_BAIXA"), QVariant());
}

} // namespace

void TCF_CONTABIL::buildDepreciationTab()
{
    TabDep = new QWidget;
    PageControl1->addTab(TabDep, QStringLiteral("DEPRECIAÇÃO"));
    auto *grid = new QGridLayout(TabDep);

    auto *accounts = new QGroupBox(QStringLiteral("Escolha a Conta do Imobilizado"), TabDep);
    auto *accountsLayout = new QVBoxLayout(accounts);
    DBGrid9 = new kx::ui::DataGrid(accounts);
    DBGrid9->setObjectName(QStringLiteral("DBGrid9"));
    DBGrid9->setDataset(DM->CS_Plano);
    DBGrid9->setMultiSelect(true);
    DBGrid9->setEditable(true);
    DBGrid9->setColumns({{QStringLiteral("N_CONTA"), QStringLiteral("Conta")},
                         {QStringLiteral("TITULO"), QStringLiteral("Título")},
                         {QStringLiteral("TAXADEP"), QStringLiteral("Tx Dp.")}});
    accountsLayout->addWidget(DBGrid9);
    for (const char *hint : {"Só Calcula as contas com Taxa de Depreciação preenchida",
                             "Selecione clicando na conta de Imobilizado",
                             "P/selecionar mais Segure CTRL e click na Conta Imobilizado",
                             "Não preencher Taxa Depreciação nas contas (-) Depreciação"})
        accountsLayout->addWidget(new QLabel(QString::fromUtf8(hint), accounts));
    auto *rate = new QHBoxLayout;
    rate->addWidget(new QLabel(QStringLiteral("Taxa Depreciação:"), accounts));
    DBEdit41 = dataEdit(QStringLiteral("DBEdit41"), DM->CS_Plano, QStringLiteral("TAXADEP"), accounts);
    rate->addWidget(DBEdit41);
    ComboBox1 = new QComboBox(accounts);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    rate->addWidget(ComboBox1);
    Button5 = button(QStringLiteral("Button5"), QStringLiteral("..."), accounts);
    rate->addWidget(Button5);
    accountsLayout->addLayout(rate);
    grid->addWidget(accounts, 0, 0, 2, 1);

    auto *assets = new QGroupBox(QStringLiteral("Imobilizado Pertencentes a conta a Esquerda"), TabDep);
    auto *assetsLayout = new QVBoxLayout(assets);
    pagecontrol8 = new QTabWidget(assets);
    pagecontrol8->setObjectName(QStringLiteral("pagecontrol8"));
    tsListagemBem = new QWidget;
    DBGrid11 = new kx::ui::DataGrid(tsListagemBem);
    DBGrid11->setObjectName(QStringLiteral("DBGrid11"));
    DBGrid11->setDataset(DM->FS_Entrada_Bem);
    DBGrid11->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid11->setColumns({{QStringLiteral("DATA_AQUISICAO"), QStringLiteral("Data Aqs.")},
                          {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                          {QStringLiteral("COD_BEM"), QStringLiteral("Cod. Bem")},
                          {QStringLiteral("VALOR_AQUISICAO"), QStringLiteral("Valor Aqs.")},
                          {QStringLiteral("DATA_INICIO_DEP"), QStringLiteral("Data Inicio Dep")},
                          {QStringLiteral("N_CONTA"), QStringLiteral("Conta")}});
    (new QVBoxLayout(tsListagemBem))->addWidget(DBGrid11);
    pagecontrol8->addTab(tsListagemBem, QStringLiteral("Listagem"));

    tsEdicaoBem = new QWidget;
    auto *editGrid = new QGridLayout(tsEdicaoBem);
    Dataset *bem = DM->FS_Entrada_Bem;
    DBEditCodBem = dataEdit(QStringLiteral("DBEditCodBem"), bem, QStringLiteral("COD_BEM"), tsEdicaoBem);
    DBEditDataAqs = dataEdit(QStringLiteral("DBEditDataAqs"), bem, QStringLiteral("DATA_AQUISICAO"), tsEdicaoBem);
    DBEditDataAqs->setEditMask(QStringLiteral("!99/99/0000;1;"));
    DBMemo2 = new kx::ui::DataMemo(tsEdicaoBem);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    DBMemo2->bind(bem, QStringLiteral("DESCRICAO"));
    DBEditValorAqs = dataEdit(QStringLiteral("DBEditValorAqs"), bem, QStringLiteral("VALOR_AQUISICAO"), tsEdicaoBem);
    DBEditIniDep = dataEdit(QStringLiteral("DBEditIniDep"), bem, QStringLiteral("DATA_INICIO_DEP"), tsEdicaoBem);
    DBEditIniDep->setEditMask(QStringLiteral("!99/99/0000;1;"));
    int row = 0;
    const std::pair<const char *, QWidget *> editRows[] = {{"Cód.Bem :", DBEditCodBem},
                                                           {"Data Aqs.:", DBEditDataAqs},
                                                           {"Descrição:", DBMemo2},
                                                           {"Valor Aquisição:", DBEditValorAqs},
                                                           {"Data Inicio Dep.:", DBEditIniDep}};
    for (const auto &[caption, control] : editRows) {
        editGrid->addWidget(new QLabel(QString::fromUtf8(caption), tsEdicaoBem), row, 0);
        editGrid->addWidget(control, row++, 1, 1, 2);
    }
    btnCan_bem = button(QStringLiteral("btnCan_bem"), QStringLiteral("&Cancelar"), tsEdicaoBem);
    btnSal_bem = button(QStringLiteral("btnSal_bem"), QStringLiteral("Salva&r"), tsEdicaoBem);
    editGrid->addWidget(btnCan_bem, row, 1);
    editGrid->addWidget(btnSal_bem, row, 2);
    pagecontrol8->addTab(tsEdicaoBem, QStringLiteral("Edição"));

    tsBaixaBem = new QWidget;
    auto *writeOff = new QGridLayout(tsBaixaBem);
    DBEdit9 = dataEdit(QStringLiteral("DBEdit9"), bem, QStringLiteral("DATA_BAIXA"), tsBaixaBem);
    DBEdit9->setEditMask(QStringLiteral("!99/99/0000;1;"));
    DBEditValorBaixa = dataEdit(QStringLiteral("DBEditValorBaixa"), bem, QStringLiteral("VALOR_BAIXA"), tsBaixaBem);
    writeOff->addWidget(new QLabel(QStringLiteral("Data Baixa :"), tsBaixaBem), 0, 0);
    writeOff->addWidget(DBEdit9, 0, 1);
    writeOff->addWidget(new QLabel(QStringLiteral("Valor :"), tsBaixaBem), 1, 0);
    writeOff->addWidget(DBEditValorBaixa, 1, 1);
    btn_conf_baixa = button(QStringLiteral("btn_conf_baixa"), QStringLiteral("&Confirma Baixa"), tsBaixaBem);
    btn_desi_baixa = button(QStringLiteral("btn_desi_baixa"), QStringLiteral("&Desiste da Baixa"), tsBaixaBem);
    writeOff->addWidget(btn_conf_baixa, 2, 0);
    writeOff->addWidget(btn_desi_baixa, 2, 1);
    pagecontrol8->addTab(tsBaixaBem, QStringLiteral("Baixa"));
    assetsLayout->addWidget(pagecontrol8);

    auto *bar = new QHBoxLayout;
    btnInc_bem = button(QStringLiteral("btnInc_bem"), QStringLiteral("I&ncluir"), assets);
    btnBai_bem = button(QStringLiteral("btnBai_bem"), QStringLiteral("&Baixa"), assets);
    btnExc_bem = button(QStringLiteral("btnExc_bem"), QStringLiteral("Excl&uir"), assets);
    btnAlt_bem = button(QStringLiteral("btnAlt_bem"), QStringLiteral("A&lterar"), assets);
    btnDef_bem = button(QStringLiteral("btnDef_bem"), QStringLiteral("Definir Conta"), assets);
    for (QPushButton *b : {btnInc_bem, btnBai_bem, btnExc_bem, btnAlt_bem, btnDef_bem})
        bar->addWidget(b);
    assetsLayout->addLayout(bar);
    grid->addWidget(assets, 0, 1);

    auto *posting = new QGroupBox(QStringLiteral("Lançamento"), TabDep);
    auto *postingGrid = new QGridLayout(posting);
    RadioGroup7 = new kx::ui::RadioGroup(QStringLiteral("Modo de Cálculo"),
                                         {QStringLiteral("&Todos"), QStringLiteral("&Marcados / Ind. ")}, posting);
    RadioGroup7->setObjectName(QStringLiteral("RadioGroup7"));
    RadioGroup7->setItemIndex(0);
    postingGrid->addWidget(RadioGroup7, 0, 0, 2, 1);
    edtMesi_dep = edit(QStringLiteral("edtMesi_dep"), posting);
    edtMesi_dep->setText(QStringLiteral("01"));
    edtMesf_dep = edit(QStringLiteral("edtMesf_dep"), posting);
    edtMesf_dep->setText(QStringLiteral("12"));
    for (QLineEdit *m : {edtMesi_dep, edtMesf_dep}) {
        m->setMaxLength(2);
        m->setMaximumWidth(40);
    }
    postingGrid->addWidget(new QLabel(QStringLiteral("Mês Início:"), posting), 0, 1);
    postingGrid->addWidget(edtMesi_dep, 0, 2);
    postingGrid->addWidget(new QLabel(QStringLiteral("Mês Fim   :"), posting), 1, 1);
    postingGrid->addWidget(edtMesf_dep, 1, 2);
    edt_contad_dep = new kx::ui::MaskedEdit(posting);
    edt_contad_dep->setObjectName(QStringLiteral("edt_contad_dep"));
    Label65 = new QLabel(QStringLiteral("Despesa de Depreciação"), posting);
    Label65->setObjectName(QStringLiteral("Label65"));
    postingGrid->addWidget(new QLabel(QStringLiteral("Conta Débito :"), posting), 2, 0);
    postingGrid->addWidget(edt_contad_dep, 2, 1, 1, 2);
    postingGrid->addWidget(Label65, 2, 3);
    Memo2 = new QPlainTextEdit(posting);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setMaximumHeight(50);
    postingGrid->addWidget(new QLabel(QStringLiteral("Histórico :"), posting), 3, 0);
    postingGrid->addWidget(Memo2, 3, 1, 1, 3);
    Gauge2 = new QProgressBar(posting);
    Gauge2->setObjectName(QStringLiteral("Gauge2"));
    Gauge2->setRange(0, 100);
    Gauge2->setValue(0);
    postingGrid->addWidget(Gauge2, 4, 0, 1, 4);
    BitBtn2 = button(QStringLiteral("BitBtn2"), QStringLiteral("&Calcular"), posting);
    BitBtn4 = button(QStringLiteral("BitBtn4"), QStringLiteral("&Lancar"), posting);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("&Imprimir MAPA"), posting);
    BitBtn6 = button(QStringLiteral("BitBtn6"), QStringLiteral("&Imprimir RAZONETE"), posting);
    for (QPushButton *b : {BitBtn4, BitBtn1, BitBtn6})
        b->setEnabled(false);
    auto *actions = new QHBoxLayout;
    for (QPushButton *b : {BitBtn2, BitBtn4, BitBtn1, BitBtn6})
        actions->addWidget(b);
    postingGrid->addLayout(actions, 5, 0, 1, 4);
    grid->addWidget(posting, 1, 1);

    auto *foot = new QHBoxLayout;
    Button12 = button(QStringLiteral("Button12"), QStringLiteral("Mostrar todos bens"), TabDep);
    BitBtn3 = button(QStringLiteral("BitBtn3"), QStringLiteral("&Fechar"), TabDep);
    foot->addWidget(new QLabel(QStringLiteral("Após imprimir, p/ visualizar no Editor, acione F9 "), TabDep));
    foot->addWidget(Button12);
    foot->addWidget(BitBtn3);
    grid->addLayout(foot, 2, 0, 1, 2);

    connect(btnDep, &QPushButton::clicked, this, &TCF_CONTABIL::btnDepClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabDep)
            TabSheet1Show();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn3Click);
    connect(DBGrid9, &QAbstractItemView::clicked, this, &TCF_CONTABIL::DBGrid9CellClick);
    connect(DBGrid11, &QAbstractItemView::clicked, this, &TCF_CONTABIL::DBGrid11CellClick);
    connect(btnInc_bem, &QPushButton::clicked, this, &TCF_CONTABIL::btnInc_bemClick);
    connect(btnAlt_bem, &QPushButton::clicked, this, &TCF_CONTABIL::btnAlt_bemClick);
    connect(btnSal_bem, &QPushButton::clicked, this, &TCF_CONTABIL::btnSal_bemClick);
    connect(btnCan_bem, &QPushButton::clicked, this, &TCF_CONTABIL::btnCan_bemClick);
    connect(btnExc_bem, &QPushButton::clicked, this, &TCF_CONTABIL::btnExc_bemClick);
    connect(btnBai_bem, &QPushButton::clicked, this, &TCF_CONTABIL::btnBai_bemClick);
    connect(btn_conf_baixa, &QPushButton::clicked, this, &TCF_CONTABIL::btn_conf_baixaClick);
    connect(btn_desi_baixa, &QPushButton::clicked, this, &TCF_CONTABIL::btn_desi_baixaClick);
    connect(btnDef_bem, &QPushButton::clicked, this, &TCF_CONTABIL::btnDef_bemClick);
    connect(Button12, &QPushButton::clicked, this, &TCF_CONTABIL::Button12Click);
    connect(Button5, &QPushButton::clicked, this, &TCF_CONTABIL::Button5Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn1Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn6Click);
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this](int) { focusNextChild(); });
    connect(edt_contad_dep, &QLineEdit::textEdited, this, [this](const QString &typed) {
        if (!typed.isEmpty())
            edt_contad_depKeyPress(typed.back());
    });
    onExit(DBEdit9, &TCF_CONTABIL::DBEdit9Exit);
    onExit(ComboBox1, &TCF_CONTABIL::ComboBox1Exit);
    onExit(edt_contad_dep, &TCF_CONTABIL::edt_contad_depExit);
    setAssetPage(AssetPage::List);
}

// --- opening and the asset list -------------------------------------------------

void TCF_CONTABIL::btnDepClick()
{
    PageControl1->setCurrentWidget(TabDep);
}

void TCF_CONTABIL::TabSheet1Show()
{
    PageControl1->setTabText(PageControl1->indexOf(TabDep), QStringLiteral("DEPRECIAÇÃO"));
    PageControl1->setTabVisible(PageControl1->indexOf(TabDep), true);
    const int emp = ledger().company;
    try {
        Dataset *rates = DM->TS_TaxaDep;
        auto openRates = [rates] {
            rates->close();
            rates->setSelectSql(QStringLiteral("select * from T_TAXADEP order by DESCRICAO"));
            rates->open();
        };
        openRates();
        if (rates->isEmpty()) {
            loadStandardRates(DM->DB_Main, DM->Tran_Main,
                              kx::tabtxt::readLines(kx::tabtxt::shippedFile(QStringLiteral("TABTXTI.TXT"))));
            DM->Tran_Main->commitRetaining();
            openRates();
        }
        ComboBox1->clear();
        for (rates->first(); !rates->eof(); rates->next()) {
            const double taxa = rates->field(QStringLiteral("TAXA"))->asDouble();
            // The rate rides along as the item's data: no need to cut it back out of the text.
            ComboBox1->addItem(rates->field(QStringLiteral("DESCRICAO"))->asString() + QStringLiteral("     ")
                                   + FloatToStr(taxa),
                               taxa);
        }
        // Nothing chosen until the user picks a rate: leaving the list then changes nothing.
        ComboBox1->setCurrentIndex(-1);
    } catch (const kx::tabtxt::TabTxtError &e) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(e.what()));
        return;
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }

    const QString start = fixedAssetsStart(ledger());
    Dataset *map = DM->CS_MAPADEP;
    map->close();
    map->setSelectSql(QStringLiteral("select * from C_MAPADEP where COD_EMP = :emp order by N_CONTA, COD_BEM, ANO"));
    map->setParam(QStringLiteral("emp"), emp);
    map->open();

    Dataset *plano = DM->CS_Plano;
    plano->close();
    plano->setSelectSql(QStringLiteral("select * from C_PLANO where COD_EMP = :emp and N_CONTA >= :ini "
                                       "and N_CONTA < '2' order by N_CONTA"));
    plano->setParam(QStringLiteral("emp"), emp);
    plano->setParam(QStringLiteral("ini"), start);
    plano->open();

    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select N_CONTA, TITULO from C_PLANO where COD_EMP = :emp and upper(TITULO) like '%DEPRE%' "
                            "and GRAU = :vgm and N_CONTA >= '3' order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), emp);
    q.setParam(QStringLiteral("vgm"), edtGraumx->text().toInt());
    q.open();
    if (q.eof())
        dialogs().ask(MessageKind::Confirmation,
                      QStringLiteral("Não tem conta de despesa de DEPRECIAÇÃO no Plano de Contas p/ lançar o Débito.\r"
                                     "Inclua e depois retorne (antes de clicar no botão lançar)"),
                      Button::Yes | Button::No);
    edt_contad_dep->setText(q.eof() ? QString() : q.asString(QStringLiteral("N_CONTA")).trimmed());
    Label65->setText(q.eof() ? QString() : q.asString(QStringLiteral("TITULO")));
    Memo2->setPlainText(QStringLiteral("DEPRECIACAO DO MES "));
    q.close();
    DBGrid9->setFocus();
}

void TCF_CONTABIL::BitBtn3Click()
{
    AbrePlano();
    PageControl1->setCurrentIndex(0);
}

void TCF_CONTABIL::DBGrid9CellClick()
{
    Atualiza_bem();
}

void TCF_CONTABIL::Atualiza_bem()
{
    Dataset *plano = DM->CS_Plano;
    if (!plano->hasCurrentRow())
        return;
    const QString account = columnText(plano, QStringLiteral("N_CONTA"));
    const QString title = columnText(plano, QStringLiteral("TITULO")).toUpper();
    Dataset *bem = DM->FS_Entrada_Bem;
    bem->close();
    bem->setSelectSql(QStringLiteral("select * from F_ENTRADA_BEM where COD_EMP = :emp and N_CONTA = :conta "
                                     "order by DATA_AQUISICAO"));
    bem->setParam(QStringLiteral("emp"), ledger().company);
    bem->setParam(QStringLiteral("conta"), account);
    bem->open();
    setAssetPage(AssetPage::List);

    // Only accounts that take entries hold assets and need a contra account.
    if (title.startsWith(QLatin1String("(-)")) || plano->field(QStringLiteral("GRAU"))->asInteger() != nGrauMax)
        return;
    const DepreciationCounterpart c = findDepreciationCounterpart(ledger(), account, title, nGrauMax);
    if (c.status == DepreciationCounterpart::Status::Missing)
        dialogs().message(MessageKind::Error, missingCounterpartMessage(assetTitleKey(title)));
    else if (c.status == DepreciationCounterpart::Status::Ambiguous)
        dialogs().message(MessageKind::Error, ambiguousCounterpartMessage(assetTitleKey(title), c.candidates));
}

void TCF_CONTABIL::setAssetPage(AssetPage page)
{
    const bool list = page == AssetPage::List;
    pagecontrol8->setTabEnabled(0, list);
    pagecontrol8->setTabEnabled(1, page == AssetPage::Edit);
    pagecontrol8->setTabEnabled(2, page == AssetPage::WriteOff);
    pagecontrol8->setCurrentIndex(list ? 0 : page == AssetPage::Edit ? 1 : 2);
    Dataset *bem = DM->FS_Entrada_Bem;
    const bool rows = list && bem->isOpen() && !bem->isEmpty();
    btnInc_bem->setEnabled(list);
    for (QPushButton *b : {btnAlt_bem, btnExc_bem, btnBai_bem})
        b->setEnabled(rows);
    btnSal_bem->setEnabled(!list);
    btnCan_bem->setEnabled(!list);
}

void TCF_CONTABIL::btnInc_bemClick()
{
    Dataset *bem = DM->FS_Entrada_Bem;
    if (!bem->isOpen())
        Atualiza_bem();
    if (!bem->isOpen())
        return;
    setAssetPage(AssetPage::Edit);
    bem->append();
    DBEditCodBem->setFocus();
}

void TCF_CONTABIL::btnAlt_bemClick()
{
    Dataset *bem = DM->FS_Entrada_Bem;
    if (!bem->isOpen() || bem->isEmpty())
        return;
    setAssetPage(AssetPage::Edit);
    bem->edit();
    DBEditCodBem->setFocus();
}

void TCF_CONTABIL::btnSal_bemClick()
{
    if (!DM->FS_Entrada_Bem->updateRecord())
        return;
    // The asset always belongs to the account chosen on the left.
    const QString account = columnText(DM->CS_Plano, QStringLiteral("N_CONTA"));
    if (saveRow(DM->FS_Entrada_Bem, [&account](Dataset &bem) { bem.setValue(QStringLiteral("N_CONTA"), account); }))
        setAssetPage(AssetPage::List);
}

void TCF_CONTABIL::btnCan_bemClick()
{
    Dataset *bem = DM->FS_Entrada_Bem;
    bem->cancel();
    bem->close();
    bem->open();
    setAssetPage(AssetPage::List);
}

void TCF_CONTABIL::btnExc_bemClick()
{
    Dataset *bem = DM->FS_Entrada_Bem;
    if (!bem->isOpen() || bem->isEmpty() || !dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return;
    try {
        bem->remove();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    setAssetPage(AssetPage::List);
}

// Moves the current asset to the current chart account.
static void moveAsset(const QString &account)
{
    Dataset *bem = DM->FS_Entrada_Bem;
    if (!saveRow(bem, [&account](Dataset &row) { row.setValue(QStringLiteral("N_CONTA"), account); }))
        bem->cancel();
}

void TCF_CONTABIL::btnDef_bemClick()
{
    Dataset *plano = DM->CS_Plano, *bem = DM->FS_Entrada_Bem;
    if (!plano->isOpen() || plano->isEmpty() || !bem->isOpen() || bem->isEmpty()
        || plano->field(QStringLiteral("GRAU"))->asInteger() != nGrauMax)
        return;
    moveAsset(columnText(plano, QStringLiteral("N_CONTA")));
}

void TCF_CONTABIL::DBGrid11CellClick()
{
    Dataset *plano = DM->CS_Plano, *bem = DM->FS_Entrada_Bem;
    if (!plano->isOpen() || plano->isEmpty() || !bem->isOpen() || bem->isEmpty()
        || bem->state() != Dataset::State::Browse)
        return;
    if (dialogs().confirm(QStringLiteral("Deseja Mudar conta do bem ?")))
        moveAsset(columnText(plano, QStringLiteral("N_CONTA")));
}

void TCF_CONTABIL::Button12Click()
{
    Dataset *bem = DM->FS_Entrada_Bem;
    bem->close();
    bem->setSelectSql(QStringLiteral("select * from F_ENTRADA_BEM where COD_EMP = :emp order by DATA_AQUISICAO"));
    bem->setParam(QStringLiteral("emp"), ledger().company);
    bem->open();
    setAssetPage(AssetPage::List);
}

// --- write-off --------------------------------------------------------------------

void TCF_CONTABIL::btnBai_bemClick()
{
    Dataset *bem = DM->FS_Entrada_Bem;
    if (!bem->isOpen() || bem->isEmpty())
        return;
    setAssetPage(AssetPage::WriteOff);
    bem->edit();
    bem->setValue(QStringLiteral("DATA_BAIXA"), QDateTime(kx::clock::today(), QTime(0, 0)));
    DBEdit9->setFocus();
}

void TCF_CONTABIL::DBEdit9Exit()
{
    Dataset *bem = DM->FS_Entrada_Bem;
    if (DBEdit9->isBlank() && bem->isOpen() && !bem->isEmpty()) {
        if (bem->state() == Dataset::State::Browse)
            bem->edit();
        clearWriteOff(*bem);
    }
    btn_desi_baixa->setFocus();
}

void TCF_CONTABIL::btn_conf_baixaClick()
{
    if (!DM->FS_Entrada_Bem->updateRecord())
        return;
    if (!saveRow(DM->FS_Entrada_Bem))
        return;
    pagecontrol8->setTabEnabled(0, true);
    pagecontrol8->setCurrentIndex(0);
}

void TCF_CONTABIL::btn_desi_baixaClick()
{
    Dataset *bem = DM->FS_Entrada_Bem;
    if (!bem->isOpen() || bem->isEmpty() || !saveRow(bem, clearWriteOff))
        return;
    pagecontrol8->setTabEnabled(0, true);
    pagecontrol8->setCurrentIndex(0);
}

// --- account rate -----------------------------------------------------------------

void TCF_CONTABIL::ComboBox1Exit()
{
    Dataset *plano = DM->CS_Plano;
    if (!plano->isOpen() || plano->isEmpty() || plano->field(QStringLiteral("GRAU"))->asInteger() != nGrauMax)
        return;
    const bool chosen = !ComboBox1->currentText().trimmed().isEmpty() && ComboBox1->currentIndex() >= 0;
    const double rate = ComboBox1->currentData().toDouble();
    if (!saveRow(plano, [chosen, rate](Dataset &row) {
            if (chosen)
                row.setValue(QStringLiteral("TAXADEP"), rate);
        }))
        plano->cancel();
}

void TCF_CONTABIL::Button5Click()
{
    TTF_TAXADEP form(this);
    form.setTag(1);
    form.showModal();
}

// --- calculation and posting --------------------------------------------------------

QList<DepreciableAccount> TCF_CONTABIL::depreciationRows()
{
    QList<DepreciableAccount> rows;
    Dataset *plano = DM->CS_Plano;
    if (!plano->isOpen() || plano->isEmpty())
        return rows;
    // The row under the cursor counts as marked.
    if (DBGrid9->currentIndex().isValid())
        DBGrid9->setMarked(DBGrid9->currentIndex().row(), true);
    else if (plano->recNo() > 0)
        DBGrid9->setMarked(plano->recNo() - 1, true);
    const Dataset::Bookmark here = plano->bookmark();
    int row = 0;
    for (plano->first(); !plano->eof(); plano->next(), ++row)
        rows.append({columnText(plano, QStringLiteral("N_CONTA")), columnText(plano, QStringLiteral("TITULO")),
                     plano->field(QStringLiteral("GRAU"))->asInteger(),
                     plano->field(QStringLiteral("TAXADEP"))->asDouble(), DBGrid9->isMarked(row)});
    if (plano->bookmarkValid(here))
        plano->gotoBookmark(here);
    return rows;
}

int TCF_CONTABIL::depreciationUser() const
{
    Dataset *user = DM->OS_Usuario;
    return user->isOpen() && !user->isEmpty() ? user->field(QStringLiteral("COD_USUARIO"))->asInteger() : 0;
}

void TCF_CONTABIL::BitBtn2Click()
{
    QList<DepreciableAccount> withoutRate;
    const QList<DepreciableAccount> accounts =
        accountsToDepreciate(depreciationRows(), nGrauMax, RadioGroup7->itemIndex() == 0, &withoutRate);
    Depreciation depreciation(ledger(), depreciationUser(), DM->logFilePath());
    Depreciation::CalculationResult result;
    try {
        result = depreciation.calculate(accounts);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    switch (result.stop) {
    case Depreciation::CalculationStop::AssetsWithoutAccount: {
        Dataset *bem = DM->FS_Entrada_Bem;
        bem->close();
        bem->setSelectSql(QStringLiteral("select * from F_ENTRADA_BEM where COD_EMP = :emp and (N_CONTA is null or "
                                         "trim(N_CONTA) = '' or DATA_AQUISICAO is null) order by DATA_AQUISICAO"));
        bem->setParam(QStringLiteral("emp"), ledger().company);
        bem->open();
        setAssetPage(AssetPage::List);
        dialogs().showMessage(result.message);
        return;
    }
    case Depreciation::CalculationStop::DuplicateAsset:
        dialogs().showMessage(result.message);
        return;
    case Depreciation::CalculationStop::RateTooHigh:
        dialogs().message(MessageKind::Warning, result.message);
        return;
    case Depreciation::CalculationStop::None:
        break;
    }
    for (const DepreciableAccount &a : std::as_const(withoutRate))
        dialogs().message(MessageKind::Warning, noRateMessage(a));
    for (QPushButton *b : {BitBtn1, BitBtn6, BitBtn4})
        b->setEnabled(true);
    BitBtn1->setFocus();
}

void TCF_CONTABIL::BitBtn4Click()
{
    Depreciation::PostingRequest request;
    request.accounts = accountsToDepreciate(depreciationRows(), nGrauMax, RadioGroup7->itemIndex() == 0);
    bool okFirst = false, okLast = false;
    request.firstMonth = edtMesi_dep->text().trimmed().toInt(&okFirst);
    request.lastMonth = edtMesf_dep->text().trimmed().toInt(&okLast);
    if (!okFirst || !okLast) {
        dialogs().message(MessageKind::Warning, Depreciation::invalidMonthsMessage());
        return;
    }
    request.debitAccount = edt_contad_dep->text().trimmed();
    request.historico = Memo2->toPlainText().trimmed();
    request.endOfActivity = company(QStringLiteral("DEATI")).toDate();

    Depreciation::PostingQuestions questions;
    questions.appendToExisting = [](const QString &q) { return dialogs().confirm(q); };
    questions.deleteExisting = [](const QString &q) { return dialogs().confirm(q); };
    questions.progress = [this](int percent) { Gauge2->setValue(percent); };
    Depreciation::PostingResult result;
    try {
        result = Depreciation(ledger(), depreciationUser(), DM->logFilePath()).post(request, questions);
    } catch (const DbError &e) {
        Gauge2->setValue(0);
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    Gauge2->setValue(0);
    using S = Depreciation::PostingStatus;
    switch (result.status) {
    case S::ClosedYear:
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("fazer lançamento(s)")));
        break;
    case S::NoCounterpart:
    case S::AmbiguousCounterpart:
        dialogs().message(MessageKind::Error, result.message);
        break;
    case S::NothingPosted:
        dialogs().message(MessageKind::Information, result.message);
        break;
    case S::NoAccounts:
    case S::InvalidMonths:
    case S::RateTooHigh:
    case S::InvalidDebit:
    case S::InvalidCredit:
    case S::ChangedElsewhere:
        dialogs().message(MessageKind::Warning, result.message);
        break;
    case S::Posted:
    case S::Declined:
        break;
    }
    if (result.balancesOutdated) {
        markBalancesOutdated();
        dialogs().message(MessageKind::Warning, LotPosting::balancesOutdatedMessage());
    }
    if (DM->CS_LANCA->isOpen())
        DM->CS_LANCA->close();
}

void TCF_CONTABIL::edt_contad_depKeyPress(QChar key)
{
    if (!key.isDigit() || !edt_contad_dep->editMask().isEmpty())
        return;
    const QString typedSoFar = edt_contad_dep->text();
    QString mask;
    if (company(QStringLiteral("MCRED")).toString() != QLatin1String("S")) {
        mask = company(QStringLiteral("MASCARA")).toString().trimmed();
        if (company(QStringLiteral("MDVCONTA")).toString() == QLatin1String("S"))
            mask += QStringLiteral("-9");
    } else {
        mask = company(QStringLiteral("MDVREDUZ")).toString() == QLatin1String("S") ? QStringLiteral("9999-9")
                                                                                 : QStringLiteral("999999");
    }
    edt_contad_dep->setEditMask(mask + QStringLiteral(";1;_"));
    edt_contad_dep->setText(typedSoFar);
}

void TCF_CONTABIL::edt_contad_depExit()
{
    const QString typed = edt_contad_dep->isBlank() ? QString() : edt_contad_dep->text().trimmed();
    if (typed.isEmpty())
        return;
    const int emp = ledger().company;
    const bool byReduced = company(QStringLiteral("MCRED")).toString() == QLatin1String("S");
    // The search has a list of its own: the tab's asset accounts stay listed
    // for the calculation and the posting.
    Dataset *plano = chartSearch();
    kx::data::reabre(plano, accountSearchQuery(emp, typed, byReduced));
    while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < nGrauMax)
        plano->next();
    if (plano->isEmpty()) {
        dialogs().message(MessageKind::Warning, NothingFound);
        openWholeChart();
    }
    showChooser(1);
    if (plano->hasCurrentRow()) {
        edt_contad_dep->setEditMask(QString());
        edt_contad_dep->setText(columnText(plano, QStringLiteral("N_CONTA")));
        Label65->setText(plano->field(QStringLiteral("TITULO"))->asString());
    }
    BitBtn2->setFocus();
}

// --- prints -----------------------------------------------------------------------

namespace {

// Saves the text for the editor (F9) and shows the preview.
void finishJob(kx::print::TextPrintJob &job)
{
    job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
    job.close();
}

} // namespace

void TCF_CONTABIL::BitBtn1Click()
{
    const QList<DepreciableAccount> accounts = accountsToPrint(depreciationRows(), RadioGroup7->itemIndex() == 0);
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setTitle(QStringLiteral("Mapa de Depreciação"));
        job.setPreview(true);
        writeDepreciationMap(job,
                             {company(QStringLiteral("COD_EMP")).toString(),
                              company(QStringLiteral("RAZAO_SOCIAL")).toString()},
                             nAno, loadDepreciationMap(ledger(), accounts));
        finishJob(job);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TCF_CONTABIL::BitBtn6Click()
{
    const QList<DepreciableAccount> accounts = accountsToPrint(depreciationRows(), RadioGroup7->itemIndex() == 0);
    const DepreciableAccount tooHigh = firstRateTooHigh(accounts);
    if (!tooHigh.code.isEmpty()) {
        dialogs().message(MessageKind::Warning, rateTooHighMessage(tooHigh));
        return;
    }
    try {
        const QList<LedgerAccount> list = loadAssetLedger(ledger(), accounts);
        // The contra-account check of the asset list, for every account printed.
        for (const LedgerAccount &a : list)
            if (!a.title.toUpper().startsWith(QLatin1String("(-)"))
                && findDepreciationCounterpart(ledger(), a.code, a.title, nGrauMax).status
                       == DepreciationCounterpart::Status::Missing)
                dialogs().message(MessageKind::Error, missingCounterpartMessage(assetTitleKey(a.title)));
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setTitle(QStringLiteral("Razão Auxiliar"));
        job.setPreview(true);
        writeAssetLedger(job, company(QStringLiteral("RAZAO_SOCIAL")).toString(), nAno, list);
        finishJob(job);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    if (DM->CS_Plano->isOpen() && !DM->CS_Plano->isEmpty())
        DM->CS_Plano->first();
}
