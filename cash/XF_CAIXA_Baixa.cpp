// The settlement page of the cash form, its receipt, and the company's slip
// parameters of the search page.

#include "cash/XF_CAIXA.h"
#include "cash/CondominioRegras.h"
#include "cash/XF_CAIXA_Parts.h"

#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/Permissoes.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::cash::CashView;
using kx::cash::form::currentValue;
using kx::cash::form::namedButton;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

double amountOf(const QLineEdit *edit)
{
    double value = 0;
    TryStrToFloat(edit->text(), value);
    return value;
}

void showAmount(QLineEdit *edit, double value)
{
    edit->setText(FloatToStrF(value, FloatFormat::Number, 15, 2));
}

QLineEdit *amountEdit(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

void TXF_CAIXA::buildSettlementPage()
{
    TabBai = new QWidget;
    TabBai->setObjectName(QStringLiteral("TabBai"));
    pgc_Caixa->addTab(TabBai, QStringLiteral("BAIXA"));
    auto *grid = new QGridLayout(TabBai);
    edtReduzb = new QLineEdit(TabBai);
    edtReduzb->setObjectName(QStringLiteral("edtReduzb"));
    Button6 = namedButton("Button6", QStringLiteral("..."), TabBai);
    grid->addWidget(new QLabel(QStringLiteral("Código Reduzido ou qualquer parte da Descrição :"), TabBai), 0, 0);
    grid->addWidget(edtReduzb, 0, 1);
    grid->addWidget(Button6, 0, 2);

    auto *values = new QFormLayout;
    edtQuitacao = new kx::ui::MaskedEdit(TabBai);
    edtQuitacao->setObjectName(QStringLiteral("edtQuitacao"));
    edtQuitacao->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    edtAcrescimos = amountEdit("edtAcrescimos", TabBai);
    edtDescontos = amountEdit("edtDescontos", TabBai);
    edtValorPago = amountEdit("edtValorPago", TabBai);
    values->addRow(QStringLiteral("Quitado em :"), edtQuitacao);
    values->addRow(QStringLiteral("Acréscimos :"), edtAcrescimos);
    values->addRow(QStringLiteral("Descontos :"), edtDescontos);
    values->addRow(QStringLiteral("Valor Pago :"), edtValorPago);
    auto *kind = new QHBoxLayout;
    DBLookupComboBox15 = new QComboBox(TabBai);
    DBLookupComboBox15->setObjectName(QStringLiteral("DBLookupComboBox15"));
    DBLookupComboBox15->setMaxVisibleItems(20);
    Button7 = namedButton("Button7", QStringLiteral("..."), TabBai);
    kind->addWidget(DBLookupComboBox15, 1);
    kind->addWidget(Button7);
    values->addRow(QStringLiteral("Espécie:"), kind);
    grid->addLayout(values, 1, 0);

    auto *selected = new QGroupBox(QStringLiteral("Itens Selecionados"), TabBai);
    auto *selectedLayout = new QVBoxLayout(selected);
    ListBox1 = new QListWidget(selected);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    selectedLayout->addWidget(ListBox1);
    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(new QLabel(QStringLiteral("Total"), selected));
    Label42 = new QLabel(selected);
    Label42->setObjectName(QStringLiteral("Label42"));
    Label42->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalRow->addWidget(Label42, 1);
    selectedLayout->addLayout(totalRow);
    grid->addWidget(selected, 1, 1, 2, 2);

    auto *buttons = new QHBoxLayout;
    Button4 = namedButton("Button4", QStringLiteral("&Confirma"), TabBai);
    Button5 = namedButton("Button5", QStringLiteral("&Cancelar"), TabBai);
    Button8 = namedButton("Button8", QStringLiteral("&Impr Recibo"), TabBai);
    Button9 = namedButton("Button9", QStringLiteral("&Fechar"), TabBai);
    for (QPushButton *b : {Button4, Button5, Button8, Button9})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(3, 1);

    m_onLeave.insert(edtReduzb, [this] { edtReduzbExit(); });
    m_onLeave.insert(edtAcrescimos, [this] { edtAcrescimosExit(); });
    m_onLeave.insert(edtDescontos, [this] { edtAcrescimosExit(); });
    m_onLeave.insert(edtValorPago, [this] { edtValorPagoExit(); });
    for (QWidget *w : std::initializer_list<QWidget *>{edtReduzb, edtAcrescimos, edtDescontos, edtValorPago})
        w->installEventFilter(this);
    // Enter moves on, as Tab does.
    for (QLineEdit *e : {static_cast<QLineEdit *>(edtQuitacao), edtAcrescimos, edtDescontos, edtValorPago})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(Button6, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_PlanoConta"), QStringLiteral("Plano de Contas"), this, 0);
    });
    connect(Button7, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Especie"), QStringLiteral("Espécie"), this, 0);
        TabBaiShowKinds();
    });
    btnBai->setToolTip(QStringLiteral("P/ Baixar mais de um título, selecione segurando o CTRL e clicando com o "
                                      "mouse nos itens desejados."));
    btnBai->installEventFilter(this); // pointing at it closes the pop-up panels
    connect(btnBai, &QPushButton::clicked, this, &TXF_CAIXA::btnBaiClick);
    connect(Button4, &QPushButton::clicked, this, &TXF_CAIXA::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TXF_CAIXA::Button5Click);
    connect(Button8, &QPushButton::clicked, this, &TXF_CAIXA::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TXF_CAIXA::Button9Click);
    TabBai->setEnabled(false);
}

void TXF_CAIXA::TabBaiShowKinds()
{
    const QVariant current = DBLookupComboBox15->currentData();
    DBLookupComboBox15->clear();
    Dataset *kinds = DM->OS_Especie;
    kx::data::reabre(kinds, {QStringLiteral("select * from O_ESPECIE\nORDER BY cod_especie"), {}});
    for (kinds->first(); !kinds->eof(); kinds->next())
        DBLookupComboBox15->addItem(kinds->value(QStringLiteral("DESCRICAO")).toString().trimmed(),
                                    kinds->value(QStringLiteral("COD_ESPECIE")));
    DBLookupComboBox15->setCurrentIndex(current.isValid() ? DBLookupComboBox15->findData(current) : -1);
}

void TXF_CAIXA::btnBaiClick()
{
    if (state.view == CashView::Caixa) {
        pgc_Caixa->setCurrentWidget(TabPes);
        TabCad->setEnabled(false);
        TabPes->setEnabled(true);
        return;
    }
    pgc_Caixa->setCurrentWidget(TabBai);
    TabBaiShow();
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnBai})
        b->setEnabled(false);
    TabBai->setEnabled(true);
    TabCad->setEnabled(false);
    TabPes->setEnabled(false);
    newEntry = false;
    edtQuitacao->setValue(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    edtQuitacao->setFocus();
}

void TXF_CAIXA::TabBaiShow()
{
    Dataset *rows = DM->XS_CPR;
    kx::ui::DataGrid *list = state.view == CashView::ContasPagar ? DBGrid5 : DBGrid4;
    if (DM->XS_CAP->isOpen())
        DM->XS_CAP->locate(QStringLiteral("COD_CONTA"), currentValue(rows, QStringLiteral("COD_CONTA")));
    Button4->setEnabled(true);
    ListBox1->clear();
    m_settlementIds.clear();
    m_settlementItems.clear();
    m_settlementHead = false;
    m_settlementCounterpart = {};
    if (rows->isOpen() && rows->hasCurrentRow())
        list->setMarked(rows->recNo() - 1, true);
    double total = 0;
    const QString counterpart =
        state.view == CashView::ContasPagar ? QStringLiteral("COD_FORNECEDOR") : QStringLiteral("COD_CLIENTE");
    if (rows->isOpen())
        list->forEachMarked([&](Dataset &row) {
            const QVariant due = row.value(QStringLiteral("VENCIMENTO"));
            const kx::cash::ItemRecibo item{row.value(QStringLiteral("NUM_DOCUMENTO")).toString(),
                                            due.typeId() == QMetaType::QDate ? due.toDate() : due.toDateTime().date(),
                                            row.value(QStringLiteral("VALOR")).toDouble()};
            if (m_settlementIds.isEmpty()) {
                m_settlementHead = row.value(counterpart).toInt() > 0;
                // The list's select joins the counterpart's name and document.
                m_settlementCounterpart = {row.value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed(),
                                           row.value(QStringLiteral("CPF_CNPJ")).toString().trimmed()};
            }
            m_settlementIds << row.value(QStringLiteral("ID_CPR"));
            m_settlementItems << item;
            ListBox1->addItem(kx::cash::linhaItemSelecionado(item));
            total += item.valor;
        });
    for (QLineEdit *e : {edtAcrescimos, edtDescontos, edtValorPago})
        showAmount(e, 0);
    m_settlementAmount.start(total);
    Label42->setText(kx::cash::valorRecibo(total));
    TabBaiShowKinds();
}

void TXF_CAIXA::edtAcrescimosExit()
{
    showAmount(edtValorPago, m_settlementAmount.adjusted(amountOf(edtAcrescimos), amountOf(edtDescontos)));
}

void TXF_CAIXA::edtValorPagoExit()
{
    m_settlementAmount.typed(amountOf(edtValorPago));
}

void TXF_CAIXA::Button4Click()
{
    // An amount read as zero for a typing slip would settle other figures
    // than the ones shown.
    for (QLineEdit *edit : {edtValorPago, edtAcrescimos, edtDescontos})
        if (!kx::cash::valorDigitado(edit->text())) {
            dialogs().message(MessageKind::Warning, kx::cash::msgTaxaInvalida(edit->text()));
            edit->setFocus();
            edit->selectAll();
            return;
        }
    kx::cash::SettlementRequest request;
    request.ids = m_settlementIds;
    request.date = QDate::fromString(edtQuitacao->editText(), QStringLiteral("dd/MM/yyyy"));
    request.paid = amountOf(edtValorPago);
    request.additions = amountOf(edtAcrescimos);
    request.discounts = amountOf(edtDescontos);
    request.account = currentValue(DM->XS_CAP, QStringLiteral("COD_CONTA")).toString();
    request.especie = DBLookupComboBox15->currentData();
    kx::cash::BaixaTitulos baixa(*DM);
    try {
        baixa.settle(state, workingCompany(), request);
    } catch (const kx::cash::SettlementRefused &e) {
        dialogs().message(MessageKind::Warning, e.message());
        return;
    } catch (const kx::cash::SettlementConflict &e) {
        dialogs().message(MessageKind::Warning, e.message());
        return;
    }
    // Only now: the settlement has committed.
    dialogs().message(MessageKind::Warning, kx::cash::BaixaTitulos::Success);
    refreshTotals();
}

void TXF_CAIXA::Button8Click()
{
    kx::cash::ReciboBaixa recibo;
    recibo.cabecalho = m_settlementHead;
    kx::cash::ParteRecibo company;
    if (state.officeMode) {
        Dataset *office = DM->OS_Variavel;
        if (!office->isOpen())
            kx::data::reabre(office, {QStringLiteral("select * from O_Variavel"), {}});
        company = {currentValue(office, QStringLiteral("RAZAO_SOCIAL")).toString().trimmed(),
                   currentValue(office, QStringLiteral("CPF_CNPJ")).toString().trimmed()};
    } else {
        company = {currentValue(DM->OS_Empresas, QStringLiteral("RAZAO_SOCIAL")).toString().trimmed(),
                   currentValue(DM->OS_Empresas, QStringLiteral("CPF_CNPJ")).toString().trimmed()};
    }
    kx::cash::partesRecibo(recibo, state.view == CashView::ContasPagar, m_settlementCounterpart, company);
    recibo.hoje = kx::clock::today();
    recibo.itens = m_settlementItems;
    recibo.valorPago = amountOf(edtValorPago);
    kx::cash::gravaReciboBaixa(recibo);
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("10")}});
    Button4->setEnabled(false);
}

void TXF_CAIXA::Button5Click()
{
    DM->XS_CPR->cancel();
    DM->Tran_Main->commitRetaining();
    leaveSettlement();
}

void TXF_CAIXA::Button9Click()
{
    leaveSettlement();
}

void TXF_CAIXA::leaveSettlement()
{
    pgc_Caixa->setCurrentWidget(TabPes);
    TabBai->setEnabled(false);
    TabCad->setEnabled(false);
    TabPes->setEnabled(true);
    btnNov->setEnabled(true);
    btnEdi->setEnabled(true);
    const bool alters = hasRight(QStringLiteral("8"));
    btnExc->setEnabled(alters);
    btnBai->setEnabled(alters);
    for (kx::ui::DataGrid *list : {DBGrid4, DBGrid5})
        list->clearMarks();
    AbreGrid();
    showBalances();
    if (TabPes->isEnabled())
        edtPes->setFocus();
}

// --- the company's slip parameters -------------------------------------------

void TXF_CAIXA::buildSlipParameters()
{
    auto *form = new QFormLayout(gbBoleto);
    auto *texts = new QGroupBox(QStringLiteral("Texto Impresso no Boleto Bancário A4"), gbBoleto);
    auto *textsLayout = new QFormLayout(texts);
    const auto edit = [this](const char *name, const char *field, QWidget *parent) {
        auto *e = new kx::ui::DataEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->bind(DM->OS_Empresas, QLatin1String(field));
        return e;
    };
    textsLayout->addRow(QStringLiteral("Comentários no Boleto:"), edit("edtComent1", "COMENT1", texts));
    textsLayout->addRow(QString(), edit("edtComent2", "COMENT2", texts));
    form->addRow(texts);
    form->addRow(QStringLiteral("Mora Diaria:"), edit("edtMoraDiaria", "MORA_DIARIA", gbBoleto));
    form->addRow(QStringLiteral("Multa:"), edit("edtMulta", "MULTA", gbBoleto));
    form->addRow(QStringLiteral("Juros:"), edit("edtJuros", "JUROS", gbBoleto));
    form->addRow(QStringLiteral("Dia Cobrança do Cond.:"), edit("edtDiaCobCond", "DIA_COBCOND", gbBoleto));
    auto *products = new kx::ui::DataCheckBox(gbBoleto);
    products->setObjectName(QStringLiteral("chkConvVal"));
    products->setText(QStringLiteral("Marque se quer buscar prroduto/serviço do dadastro de produtos"));
    products->bind(DM->OS_Empresas, QStringLiteral("MJM_CONV_VAL"));
    form->addRow(products);
    BitBtn6 = namedButton("BitBtn6", QStringLiteral("Gravar"), gbBoleto);
    form->addRow(BitBtn6);
    gbBoleto->adjustSize();
    connect(SpeedButton2, &QPushButton::clicked, this, &TXF_CAIXA::SpeedButton2Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TXF_CAIXA::BitBtn6Click);
}

void TXF_CAIXA::SpeedButton2Click()
{
    Dataset *company = DM->OS_Empresas;
    if (!company->isOpen() || !company->hasCurrentRow())
        return;
    pgc_Caixa->setCurrentWidget(TabPes);
    gbBoleto->move(50, 43);
    gbBoleto->setVisible(true);
    gbBoleto->raise();
    gbBoleto->findChild<QLineEdit *>(QStringLiteral("edtComent1"))->setFocus();
    if (company->state() == Dataset::State::Browse)
        company->edit();
}

void TXF_CAIXA::BitBtn6Click()
{
    Dataset *company = DM->OS_Empresas;
    if (company->state() != Dataset::State::Browse)
        company->post();
    DM->Tran_Main->commitRetaining();
    gbBoleto->setVisible(false);
}
