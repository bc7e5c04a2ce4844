// The entry page of the cash form, its tool buttons, the counterpart search
// of the search page, the office mode button, the cost-centre lists and the
// form's keys.

#include "cash/XF_CAIXA.h"
#include "cash/XF_CAIXA_Parts.h"

#include "cash/CashList.h"
#include "cash/CashSearch.h"
#include "cash/CashYearOpening.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/Permissoes.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::cash::AllCostCentres;
using kx::cash::CashView;
using kx::cash::form::currentValue;
using kx::ui::Button;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString DateMask = QStringLiteral("!99/99/9999;1;_");

// The dataset re-queried; on nothing found the warning, and, when given,
// the select that lists every row instead.
void searchInto(Dataset *ds, const kx::data::ConsultaSql &search,
                const std::optional<kx::data::ConsultaSql> &whenNothing = std::nullopt)
{
    kx::data::reabre(ds, search);
    if (!ds->isEmpty())
        return;
    dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    if (whenNothing)
        kx::data::reabre(ds, *whenNothing);
}

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

} // namespace

void TXF_CAIXA::buildEntryPage()
{
    TabCad = new QWidget;
    TabCad->setObjectName(QStringLiteral("TabCad"));
    pgc_Caixa->addTab(TabCad, QStringLiteral("CADASTRO"));
    auto *grid = new QGridLayout(TabCad);
    int row = 0;

    ComboBox1 = new QComboBox(TabCad);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("P"), QStringLiteral("R")});
    grid->addWidget(caption(QStringLiteral("R/P :"), TabCad), row, 0);
    grid->addWidget(ComboBox1, row, 1);
    lblConta = new QLabel(TabCad);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    grid->addWidget(lblConta, row++, 2, 1, 3);

    edtReduz = new QLineEdit(TabCad);
    edtReduz->setObjectName(QStringLiteral("edtReduz"));
    btn_planocontas = new QPushButton(QStringLiteral("..."), TabCad);
    btn_planocontas->setObjectName(QStringLiteral("btn_planocontas"));
    grid->addWidget(caption(QStringLiteral("Código Reduzido ou qualquer parte da Descrição :"), TabCad), row, 0, 1, 2);
    grid->addWidget(edtReduz, row, 2, 1, 2);
    grid->addWidget(btn_planocontas, row++, 4);

    edtHisto = new QLineEdit(TabCad);
    edtHisto->setObjectName(QStringLiteral("edtHisto"));
    btn_historico = new QPushButton(QStringLiteral("..."), TabCad);
    btn_historico->setObjectName(QStringLiteral("btn_historico"));
    grid->addWidget(caption(QStringLiteral("Histórico :"), TabCad), row, 0);
    grid->addWidget(edtHisto, row, 1, 1, 3);
    grid->addWidget(btn_historico, row++, 4);
    Memo1 = new QPlainTextEdit(TabCad);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(60);
    Memo1->installEventFilter(this);
    grid->addWidget(Memo1, row++, 0, 1, 5);

    auto *destino = new QGroupBox(QStringLiteral("Destino"), TabCad);
    auto *destinoLayout = new QVBoxLayout(destino);
    DBGrid3 = new kx::ui::DataGrid(destino);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setColumns({{QStringLiteral("COD_BANCO"), QStringLiteral("Cd.Banco")},
                         {QStringLiteral("NOMEAGENCIA"), QStringLiteral("Nome Banco")},
                         {QStringLiteral("NUM_AGENCIA"), QStringLiteral("Ag.")},
                         {QStringLiteral("NUM_CONTA"), QStringLiteral("N° Conta")},
                         {QStringLiteral("DV_CONTA"), QStringLiteral("DV")}});
    DBGrid3->setDataset(DM->XS_CON);
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid3->setMaximumHeight(110);
    destinoLayout->addWidget(DBGrid3);
    grid->addWidget(destino, row, 5, 6, 3);

    const auto dataEdit = [this](kx::ui::DataEdit *&edit, const char *name, const char *field) {
        edit = new kx::ui::DataEdit(TabCad);
        edit->setObjectName(QLatin1String(name));
        edit->bind(DM->XS_CPR, QLatin1String(field));
        return edit;
    };
    const auto dateEdit = [this](kx::ui::MaskedEdit *&edit, const char *name, const char *field) {
        edit = new kx::ui::MaskedEdit(TabCad);
        edit->setObjectName(QLatin1String(name));
        bindDateEdit(edit, QLatin1String(field));
        return edit;
    };
    const struct
    {
        const char *label;
        QWidget *edit;
    } document[] = {{"Num. Doc. :", dataEdit(edtNum, "edtNum", "NUM_DOCUMENTO")},
                    {"Emissão :", dateEdit(DBEdit3, "DBEdit3", "EMISSAO")},
                    {"Vencimento :", dateEdit(DBEdit1, "DBEdit1", "VENCIMENTO")},
                    {"Valor :", dataEdit(DBEdit2, "DBEdit2", "VALOR")}};
    for (const auto &d : document) {
        auto *label = caption(QString::fromUtf8(d.label), TabCad);
        cadDocumento << label << d.edit;
        grid->addWidget(label, row, 0);
        grid->addWidget(d.edit, row++, 1);
    }
    row -= 4;
    Label21 = caption(QStringLiteral("  Data Pagamento :"), TabCad);
    Label21->setObjectName(QStringLiteral("Label21"));
    grid->addWidget(Label21, row, 2);
    grid->addWidget(dateEdit(DBEdit4, "DBEdit4", "DATA_PAGAMENTO"), row++, 3);
    Label25 = caption(QStringLiteral("      Valor Pago :"), TabCad);
    Label25->setObjectName(QStringLiteral("Label25"));
    grid->addWidget(Label25, row, 2);
    grid->addWidget(dataEdit(DBEdit5, "DBEdit5", "VALOR_PAGO"), row++, 3);
    grid->addWidget(caption(QStringLiteral("Nosso Número :"), TabCad), row, 2);
    grid->addWidget(dataEdit(DBEdit6, "DBEdit6", "NOSSO_NUM"), row++, 3);
    grid->addWidget(caption(QStringLiteral("Obs no Recibo :"), TabCad), row, 2);
    grid->addWidget(dataEdit(DBEdit7, "DBEdit7", "OBSREC"), row++, 3);
    grid->addWidget(caption(QStringLiteral("Valor acrescido no boleto:"), TabCad), row, 2);
    grid->addWidget(dataEdit(DBEdit8, "DBEdit8", "ACRESCIMOS"), row++, 3);
    // The payment date emptied while typing empties the paid value at once.
    connect(DBEdit4, &QLineEdit::textEdited, this, [this] {
        if (pgc_Caixa->currentWidget() == TabCad && DBEdit4->isBlank())
            dateEditLeft(DBEdit4);
    });

    lblContraparte = new QLabel(TabCad);
    lblContraparte->setObjectName(QStringLiteral("lblContraparte"));
    edtCno = new QLineEdit(TabCad);
    edtCno->setObjectName(QStringLiteral("edtCno"));
    Button3 = new QPushButton(QStringLiteral("..."), TabCad);
    Button3->setObjectName(QStringLiteral("Button3"));
    lblCod = new QLabel(TabCad);
    lblCod->setObjectName(QStringLiteral("lblCod"));
    lblTitulo = new QLabel(TabCad);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    grid->addWidget(lblContraparte, row, 0);
    grid->addWidget(edtCno, row, 1, 1, 3);
    grid->addWidget(Button3, row++, 4);
    grid->addWidget(lblCod, row, 0);
    grid->addWidget(lblTitulo, row++, 1, 1, 4);

    lblCCusto = caption(QStringLiteral("Centro Custo :"), TabCad);
    lblCCusto->setObjectName(QStringLiteral("lblCCusto"));
    cmbCCusto = new QComboBox(TabCad);
    cmbCCusto->setObjectName(QStringLiteral("cmbCCusto"));
    btnCCusto = new QPushButton(QStringLiteral("..."), TabCad);
    btnCCusto->setObjectName(QStringLiteral("btnCCusto"));
    grid->addWidget(lblCCusto, row, 0);
    grid->addWidget(cmbCCusto, row, 1);
    grid->addWidget(btnCCusto, row++, 2);

    auto *buttons = new QHBoxLayout;
    btnConfirma = new QPushButton(QStringLiteral("&Salvar"), TabCad);
    btnConfirma->setObjectName(QStringLiteral("btnConfirma"));
    btnDesiste = new QPushButton(QStringLiteral("&Cancelar"), TabCad);
    btnDesiste->setObjectName(QStringLiteral("btnDesiste"));
    Button2 = new QPushButton(QStringLiteral("&Fechar"), TabCad);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(btnConfirma);
    buttons->addWidget(btnDesiste);
    buttons->addWidget(Button2);
    buttons->addStretch();
    grid->addLayout(buttons, row++, 0, 1, 8);
    grid->setRowStretch(row, 1);

    // Leaving a box runs its search, as the user expects of these boxes.
    m_onLeave.insert(ComboBox1, [this] { ComboBox1Exit(); });
    m_onLeave.insert(edtReduz, [this] { edtReduzExit(); });
    m_onLeave.insert(edtHisto, [this] { edtHistoExit(); });
    m_onLeave.insert(Memo1, [this] { Memo1Exit(); });
    m_onLeave.insert(edtCno, [this] { edtCnoExit(); });
    for (kx::ui::MaskedEdit *date : {DBEdit3, DBEdit1, DBEdit4}) {
        m_onLeave.insert(date, [this, date] { dateEditLeft(date); });
        date->installEventFilter(this);
    }
    for (QWidget *w : {static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(edtReduz),
                       static_cast<QWidget *>(edtHisto), static_cast<QWidget *>(edtCno)})
        w->installEventFilter(this);

    connect(btn_planocontas, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_PlanoConta"), QStringLiteral("Plano de Contas"), this, 0);
    });
    connect(btn_historico, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_Historico"), QStringLiteral("Histórico"), this, 0);
    });
    connect(Button3, &QPushButton::clicked, this, &TXF_CAIXA::Button3Click);
    connect(btnCCusto, &QPushButton::clicked, this, &TXF_CAIXA::btnCCustoClick);
    connect(btnConfirma, &QPushButton::clicked, this, &TXF_CAIXA::btnConfirmaClick);
    connect(btnDesiste, &QPushButton::clicked, this, &TXF_CAIXA::btnDesisteClick);
    connect(Button2, &QPushButton::clicked, this, &TXF_CAIXA::Button2Click);
    const auto showAccount = [this] {
        Dataset *chart = DM->XS_CAP;
        lblConta->setText(chart->isOpen() && chart->hasCurrentRow()
                              ? chart->field(QStringLiteral("COD_CONTA"))->asString() + QStringLiteral("  ")
                                    + chart->field(QStringLiteral("DESCRICAO"))->asString()
                              : QString());
    };
    connect(DM->XS_CAP, &Dataset::currentChanged, this, showAccount);
    connect(DM->XS_CAP, &Dataset::opened, this, showAccount);
    TabCad->setEnabled(false);
}

// --- date edits -------------------------------------------------------------

void TXF_CAIXA::bindDateEdit(kx::ui::MaskedEdit *edit, const QString &field)
{
    edit->setEditMask(DateMask);
    edit->setProperty("campo", field);
    m_dateEdits << edit;
    Dataset *rows = DM->XS_CPR;
    for (auto signal : {&Dataset::opened, &Dataset::closed})
        connect(rows, signal, this, &TXF_CAIXA::showDateEdits);
    connect(rows, &Dataset::currentChanged, this, &TXF_CAIXA::showDateEdits);
    connect(rows, &Dataset::rowChanged, this, &TXF_CAIXA::showDateEdits);
    connect(rows, &Dataset::stateChanged, this, &TXF_CAIXA::showDateEdits);
}

void TXF_CAIXA::showDateEdits()
{
    for (kx::ui::MaskedEdit *edit : std::as_const(m_dateEdits)) {
        if (edit->hasFocus() && edit->isModified())
            continue; // being typed
        const QVariant v = currentValue(DM->XS_CPR, edit->property("campo").toString());
        const QDate date = v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
        edit->setValue(v.isNull() ? QString() : date.toString(QStringLiteral("dd/MM/yyyy")));
        edit->setModified(false);
    }
}

void TXF_CAIXA::dateEditLeft(kx::ui::MaskedEdit *edit)
{
    Dataset *row = DM->XS_CPR;
    if (!row->isOpen() || !row->hasCurrentRow())
        return;
    const QString field = edit->property("campo").toString();
    QVariant value;
    if (!edit->isBlank()) {
        const QDate date = QDate::fromString(edit->editText(), QStringLiteral("dd/MM/yyyy"));
        if (!date.isValid()) {
            dialogs().message(MessageKind::Error,
                              QStringLiteral("'%1' não é uma data válida.").arg(edit->editText()));
            edit->setFocus();
            return;
        }
        value = date.startOfDay();
        if (row->value(field) == value)
            return;
    } else if (row->value(field).isNull() && (field != QLatin1String("DATA_PAGAMENTO")
                                              || row->value(QStringLiteral("VALOR_PAGO")).isNull())) {
        return;
    }
    if (row->state() == Dataset::State::Browse)
        row->edit();
    edit->setModified(false);
    if (value.isNull() && field == QLatin1String("DATA_PAGAMENTO"))
        row->setValue(QStringLiteral("VALOR_PAGO"), QVariant());
    row->setValue(field, value);
}

// --- entry page ---------------------------------------------------------------

void TXF_CAIXA::entryPageOpen()
{
    pgc_Caixa->setCurrentWidget(TabCad);
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnBai})
        b->setEnabled(false);
    TabCad->setEnabled(true);
    TabPes->setEnabled(false);
    lblCod->clear();
    lblTitulo->clear();
}

void TXF_CAIXA::clearEntry()
{
    Memo1->clear();
    edtHisto->clear();
    edtReduz->clear();
}

void TXF_CAIXA::btnNovClick()
{
    entryPageOpen();
    newEntry = true;
    ComboBox1->setCurrentText(state.view == CashView::ContasReceber ? QStringLiteral("R") : QStringLiteral("P"));
    ComboBox1->setFocus();
}

void TXF_CAIXA::ComboBox1Exit()
{
    const bool receipt = ComboBox1->currentText() == QLatin1String("R");
    Label21->setText(receipt ? QStringLiteral("Data Recebimento :") : QStringLiteral("  Data Pagamento :"));
    Label25->setText(receipt ? QStringLiteral("  Valor Recebido :") : QStringLiteral("      Valor Pago :"));
    Dataset *row = DM->XS_CPR;
    // A row appended and not saved yet is the one being typed.
    if (!newEntry || !row->isOpen() || row->state() == Dataset::State::Insert)
        return;
    row->append();
    row->setValue(QStringLiteral("COD_CONTA"), currentValue(DM->XS_CAP, QStringLiteral("COD_CONTA")));
    const QVariant today = kx::clock::today().startOfDay();
    if (state.view == CashView::Caixa) {
        row->setValue(QStringLiteral("DATA_PAGAMENTO"), today);
    } else {
        row->setValue(QStringLiteral("NUM_DOCUMENTO"),
                      kx::cash::newDocumentNumber(row->value(QStringLiteral("ID_CPR"))));
        row->setValue(QStringLiteral("EMISSAO"), today);
        row->setValue(QStringLiteral("VENCIMENTO"), today);
    }
    if (state.view == CashView::ContasReceber)
        serviceCustomerValue();
}

// The current customer's service, when it is one of the company's products.
void TXF_CAIXA::serviceCustomerValue()
{
    const QVariant service = currentValue(DM->FS_Cliente, QStringLiteral("COD_SERVICO"));
    const std::optional<double> product =
        kx::cash::productValue(*DM, workingCompany(), service.toString());
    if (!product || !DM->XS_CPR->isOpen() || !DM->XS_CPR->hasCurrentRow())
        return;
    if (DM->XS_CPR->state() == Dataset::State::Browse)
        DM->XS_CPR->edit();
    DM->XS_CPR->setValue(QStringLiteral("VALOR"),
                         kx::cash::serviceCustomerValue(*product, service.toString(),
                                                        currentValue(DM->FS_Cliente, QStringLiteral("DATA_CADASTRO"))));
}

void TXF_CAIXA::accountSearch(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    const int company = state.cashCompany(workingCompany());
    searchInto(DM->XS_CAP, kx::cash::accountSearch(company, text), kx::cash::allAccounts(company));
    kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_PlanoConta"), QStringLiteral("Plano de Contas"), this, 1);
}

void TXF_CAIXA::edtReduzExit()
{
    accountSearch(edtReduz->text());
}

void TXF_CAIXA::edtReduzbExit()
{
    accountSearch(edtReduzb->text());
}

void TXF_CAIXA::edtHistoExit()
{
    const QString text = edtHisto->text().trimmed();
    const int company = state.cashCompany(workingCompany());
    Dataset *histories = DM->XS_CHI;
    if (!text.isEmpty() || !newEntry || !histories->isOpen())
        searchInto(histories, kx::cash::historySearch(company, text),
                   text.isEmpty() ? std::nullopt : std::optional(kx::cash::historySearch(company, QString())));
    kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_Historico"), QStringLiteral("Histórico"), this, 5);
    if (histories->hasCurrentRow()) {
        Memo1->appendPlainText(histories->field(QStringLiteral("HISTORICO"))->asString() + QLatin1Char(' '));
        QTextCursor caret = Memo1->textCursor();
        caret.setPosition(std::min(kx::cash::historyCaret(Memo1->toPlainText()),
                                   int(Memo1->toPlainText().size())));
        Memo1->setTextCursor(caret);
    }
    if (state.view == CashView::ContasReceber
        && kx::cash::productValue(*DM, workingCompany(),
                                  currentValue(DM->FS_Cliente, QStringLiteral("COD_SERVICO")).toString()))
        Memo1->setPlainText(QStringLiteral("VR. REC. DUPL. ") + currentValue(DM->XS_CPR, QStringLiteral("ID_CPR")).toString()
                            + QLatin1Char(' '));
    const QVariant account = currentValue(histories, QStringLiteral("COD_CONTA"));
    if (!account.isNull() && DM->XS_CAP->isOpen())
        DM->XS_CAP->locate(QStringLiteral("COD_CONTA"), account);
    edtHisto->clear();
}

void TXF_CAIXA::Memo1Enter()
{
    Memo1->setPlainText(kx::cash::compactHistory(Memo1->toPlainText()));
    focusNextChild();
}

void TXF_CAIXA::Memo1Exit()
{
    const QVariant account = currentValue(DM->XS_CHI, QStringLiteral("COD_CONTA"));
    Dataset *row = DM->XS_CPR;
    if (!account.isNull() && DM->XS_CAP->isOpen() && DM->XS_CAP->locate(QStringLiteral("COD_CONTA"), account)
        && row->isOpen() && row->hasCurrentRow()) {
        if (row->state() == Dataset::State::Browse)
            row->edit();
        row->setValue(QStringLiteral("COD_CONTA"), account);
    }
    btnConfirma->setFocus();
}

void TXF_CAIXA::chooseCounterpart(bool payable, const QString &text, bool searched)
{
    Dataset *list = payable ? DM->FS_Fornecedor : DM->FS_Cliente;
    const QString code = payable ? QStringLiteral("COD_FORNECEDOR") : QStringLiteral("COD_CLIENTE");
    const int company = state.cashCompany(workingCompany());
    if (searched)
        searchInto(list, payable ? kx::cash::supplierSearch(company, text) : kx::cash::customerSearch(company, text));
    kx::ui::ModuleRegistry::abre(payable ? QStringLiteral("TFF_Fornecedor") : QStringLiteral("TFF_Cliente"),
                                 payable ? QStringLiteral("Fornecedores") : QStringLiteral("Clientes"), this, 1);
    Dataset *row = DM->XS_CPR;
    if (!row->isOpen() || !row->hasCurrentRow())
        return;
    if (row->state() == Dataset::State::Browse)
        row->edit();
    // An empty list chooses nothing: the save then names the generic one.
    const QVariant chosen = currentValue(list, code);
    row->setValue(code, chosen.isNull() ? QVariant(0) : chosen);
    if (!searched)
        return;
    lblCod->setText(chosen.toString());
    lblTitulo->setText(currentValue(list, QStringLiteral("RAZAO_SOCIAL")).toString());
    if (!payable && state.view == CashView::ContasReceber && list->hasCurrentRow()) {
        const QString service = currentValue(list, QStringLiteral("COD_SERVICO")).toString();
        if (kx::cash::productValue(*DM, workingCompany(), service)) {
            serviceCustomerValue();
            const QDate month = kx::clock::today().addDays(12);
            const QDate due(state.year, month.month(), currentValue(list, QStringLiteral("DIA_COBRANCA")).toInt());
            if (due.isValid())
                row->setValue(QStringLiteral("VENCIMENTO"), due.startOfDay());
            edtHisto->setText(QStringLiteral("VR REC"));
        }
    }
    const QVariant centre = currentValue(list, QStringLiteral("COD_CCUSTO"));
    if (!centre.toString().trimmed().isEmpty() && DM->OS_Ccusto->isOpen())
        DM->OS_Ccusto->locate(QStringLiteral("COD_CCUSTO"), centre);
}

void TXF_CAIXA::edtCnoExit()
{
    const bool payable = state.view == CashView::ContasPagar;
    const QString text = edtCno->text().trimmed();
    chooseCounterpart(payable, text, !text.isEmpty());
}

void TXF_CAIXA::Button3Click()
{
    chooseCounterpart(state.view == CashView::ContasPagar, QString(), false);
    edtReduz->setFocus();
}

void TXF_CAIXA::btnConfirmaClick()
{
    Dataset *row = DM->XS_CPR;
    if (!row->isOpen() || !row->hasCurrentRow())
        return;
    newEntry = true;
    if (row->state() == Dataset::State::Browse)
        row->edit();
    row->setValue(QStringLiteral("HISTORICO"), Memo1->toPlainText().trimmed().left(200));
    const QVariant bank = currentValue(DM->XS_CON, QStringLiteral("NUM_CONTA"));
    row->setValue(QStringLiteral("NUM_CONTA"), bank.isNull() ? QVariant() : QVariant(bank.toString().trimmed()));
    const QString account = currentValue(DM->XS_CAP, QStringLiteral("COD_CONTA")).toString();
    if (kx::cash::CashYearOpening::isPostingAccount(account))
        row->setValue(QStringLiteral("COD_CONTA"), account);
    if (cmbCCusto->currentText() != AllCostCentres)
        row->setValue(QStringLiteral("COD_CCUSTO"), cmbCCusto->currentText());
    row->setValue(QStringLiteral("COD_TIPO_LAN"), ComboBox1->currentText().toUpper());
    try {
        entries.save(state, workingCompany(), *row);
    } catch (const kx::cash::EntryConflict &e) {
        dialogs().message(MessageKind::Warning, e.message());
        return;
    }
    refreshTotals();
    clearEntry();
    lblCod->clear();
    lblTitulo->clear();
    ComboBox1->setFocus();
}

void TXF_CAIXA::btnEdiClick()
{
    Dataset *row = DM->XS_CPR;
    if (!row->isOpen() || !row->hasCurrentRow())
        return;
    entryPageOpen();
    const int company = state.cashCompany(workingCompany());
    const auto show = [this](Dataset *list, const kx::data::ConsultaSql &search, const QString &code) {
        kx::data::reabre(list, search);
        if (!list->hasCurrentRow())
            return;
        lblCod->setText(list->value(code).toString());
        lblTitulo->setText(list->value(QStringLiteral("RAZAO_SOCIAL")).toString());
    };
    // Every payable also names the generic customer: the labels show its
    // supplier in the payables view.
    const int supplier = row->value(QStringLiteral("COD_FORNECEDOR")).toInt();
    const int customer = row->value(QStringLiteral("COD_CLIENTE")).toInt();
    if (customer > 0 && state.view != CashView::ContasPagar)
        show(DM->FS_Cliente, kx::cash::customerSearch(company, QString::number(customer)),
             QStringLiteral("COD_CLIENTE"));
    if (supplier > 0 && (state.view == CashView::ContasPagar || customer <= 0))
        show(DM->FS_Fornecedor, kx::cash::supplierSearch(company, QString::number(supplier)),
             QStringLiteral("COD_FORNECEDOR"));
    if (DM->XS_CAP->isOpen())
        DM->XS_CAP->locate(QStringLiteral("COD_CONTA"), row->value(QStringLiteral("COD_CONTA")));
    ComboBox1->setCurrentText(row->value(QStringLiteral("COD_TIPO_LAN")).toString().trimmed());
    Memo1->appendPlainText(row->value(QStringLiteral("HISTORICO")).toString() + QLatin1Char(' '));
    row->edit();
    newEntry = false;
    if (cmbGrupo->currentText() != AllCostCentres)
        cmbCCusto->setCurrentText(row->value(QStringLiteral("COD_CCUSTO")).toString());
    ComboBox1->setFocus();
}

void TXF_CAIXA::btnDesisteClick()
{
    DM->XS_CPR->cancel();
    clearEntry();
    newEntry = false;
    if (TabCad->isEnabled())
        ComboBox1->setFocus();
}

void TXF_CAIXA::Button2Click()
{
    // The chart comes back whole, on the account it showed.
    const QVariant account = currentValue(DM->XS_CAP, QStringLiteral("COD_CONTA"));
    kx::data::reabre(DM->XS_CAP, kx::cash::allAccounts(state.cashCompany(workingCompany())));
    if (account.isNull() || !DM->XS_CAP->locate(QStringLiteral("COD_CONTA"), account))
        opening.firstPostingAccount();
    DM->XS_CPR->cancel();
    pgc_Caixa->setCurrentWidget(TabPes);
    TabCad->setEnabled(false);
    TabPes->setEnabled(true);
    btnNov->setEnabled(true);
    btnEdi->setEnabled(true);
    const bool alters = hasRight(QStringLiteral("8"));
    btnExc->setEnabled(alters);
    btnBai->setEnabled(alters);
    clearEntry();
    lblCod->clear();
    lblTitulo->clear();
    AbreGrid();
    if (TabPes->isEnabled())
        edtPes->setFocus();
}

// --- deletion -------------------------------------------------------------------

void TXF_CAIXA::btnExcClick()
{
    Dataset *rows = DM->XS_CPR;
    if (!rows->isOpen() || rows->isEmpty())
        return;
    kx::ui::DataGrid *list = state.view == CashView::ContasPagar     ? DBGrid5
                             : state.view == CashView::ContasReceber ? DBGrid4
                                                                     : DBGrid1;
    const QString answer = dialogs()
                               .inputBox(QStringLiteral("Marcados(M)/Individual(I)/Todos(T) ?: "),
                                         QStringLiteral("Digite o Código p/ EXCLUIR (M/I/T): "), QStringLiteral("I"))
                               .trimmed()
                               .toUpper();
    QVariantList ids;
    if (answer == QLatin1String("T")) {
        rows->recordCount();
        for (rows->first(); !rows->eof(); rows->next())
            ids << rows->value(QStringLiteral("ID_CPR"));
        // The whole list goes: asked once, with how much it is.
        if (!dialogs().confirm(QStringLiteral("Elimina os %1 registros da lista ?").arg(ids.size())))
            return;
    } else if (answer == QLatin1String("M")) {
        for (int r : list->markedRows()) {
            rows->setRecNo(r + 1);
            ids << rows->value(QStringLiteral("ID_CPR"));
        }
    } else {
        ids << rows->value(QStringLiteral("ID_CPR"));
        if (!dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
            return;
    }
    for (const QVariant &id : std::as_const(ids)) {
        if (!rows->locate(QStringLiteral("ID_CPR"), id))
            continue;
        try {
            entries.remove(state, workingCompany(), *rows);
        } catch (const kx::cash::EntryConflict &e) {
            AbreCPR();
            dialogs().message(MessageKind::Warning, e.message());
            break;
        } catch (const DbError &) {
            // The row is still stored: the list shows it again.
            AbreCPR();
            throw;
        }
    }
    list->clearMarks();
    refreshTotals();
    showBalances();
}

void TXF_CAIXA::refreshTotals()
{
    if (DM->XS_CAX->isOpen())
        DM->XS_CAX->refresh();
    Dataset *banks = DM->XS_CON;
    if (banks->isOpen()) {
        const QVariant current = currentValue(banks, QStringLiteral("NUM_CONTA"));
        banks->refresh();
        if (!current.isNull())
            banks->locate(QStringLiteral("NUM_CONTA"), current);
    }
}

// --- search page, heading, cost centres, keys ----------------------------------------

void TXF_CAIXA::edtPesExit()
{
    const QString text = edtPes->text();
    if (text.trimmed().isEmpty())
        return;
    const int company = workingCompany();
    if (state.officeMode && state.view == CashView::ContasPagar) {
        searchInto(DM->FS_Fornecedor, kx::cash::supplierSearch(kx::cash::COD_EMP_ESCRITORIO, text));
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Fornecedor"), QStringLiteral("Fornecedores"), this, 1);
    } else if (state.officeMode) {
        // The client companies are the office's customers.
        searchInto(DM->OS_Empresas, kx::cash::companySearch(text));
        kx::ui::ModuleRegistry::abre(QStringLiteral("TfrmEmpresas"), QStringLiteral("Empresas"), this, 1);
    } else if (Tag() == 2
               && currentValue(DM->OS_Empresas, QStringLiteral("MCONDO")).toString().trimmed() == QLatin1String("S")) {
        searchInto(DM->MS_Apartamento, kx::cash::apartmentSearch(company, text));
        kx::ui::ModuleRegistry::abre(QStringLiteral("TMF_CONDO"), QStringLiteral("Condomínio"), this, 1);
    } else if (state.view == CashView::ContasPagar) {
        searchInto(DM->FS_Fornecedor, kx::cash::supplierSearch(company, text));
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Fornecedor"), QStringLiteral("Fornecedores"), this, 1);
    } else {
        searchInto(DM->FS_Cliente, kx::cash::customerSearchFor(*DM, company, text));
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Cliente"), QStringLiteral("Clientes"), this, 1);
    }
    atualiza();
}

void TXF_CAIXA::btnEscritorioClick()
{
    Dataset *parameters = DM->OS_Variavel;
    if (!parameters->isOpen())
        kx::data::reabre(parameters, {QStringLiteral("select * from O_Variavel"), {}});
    state.headerText = currentValue(parameters, QStringLiteral("RAZAO_SOCIAL")).toString().trimmed();
    Label54->setText(state.headerText);
    state.officeMode = 1;
    if (!hasRight(QStringLiteral("7"))) {
        dialogs().message(MessageKind::Plain,
                          QStringLiteral("Este usuário não está permitido entrar no Financeiro do Escritório Contabil"));
        btnFecClick();
        return;
    }
    state.blinkCount = 0;
    cpa->setFocus();
}

void TXF_CAIXA::FormKeyDown(int key)
{
    switch (key) {
    case Qt::Key_F9:
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1);
        break;
    case Qt::Key_F10:
        kx::ui::ModuleRegistry::abre(QStringLiteral("TCalculatorForm"), QStringLiteral("Calculadora"), this);
        break;
    case Qt::Key_F11:
        kx::ui::ModuleRegistry::abre(
            QStringLiteral("TFrmEmail"), QStringLiteral("Envio de E-mail"), this, 0,
            {{QStringLiteral("para"), currentValue(DM->OS_Empresas, QStringLiteral("EMAIL")).toString().trimmed()},
             {QStringLiteral("nomeRemetente"),
              currentValue(DM->OS_Variavel, QStringLiteral("RAZAO_SOCIAL")).toString().trimmed()}});
        break;
    default:
        break;
    }
}

void TXF_CAIXA::rebuildCostCentres(QComboBox *list)
{
    QStringList codes{AllCostCentres};
    Dataset *centres = DM->OS_Ccusto;
    if (centres->isOpen())
        for (centres->first(); !centres->eof(); centres->next())
            codes << centres->field(QStringLiteral("COD_CCUSTO"))->asString();
    list->clear();
    list->addItems(codes);
    list->setCurrentIndex(0);
}

void TXF_CAIXA::btnCCustoClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_CCusto"), QStringLiteral("Centro de Custo"), this, 1);
    rebuildCostCentres(cmbCCusto);
    btnConfirma->setFocus();
}

void TXF_CAIXA::btnCCustoiClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_CCusto"), QStringLiteral("Centro de Custo"), this, 1);
    rebuildCostCentres(cmbCCustoi);
}

void TXF_CAIXA::cmbGrupoClick()
{
    cmbCCusto->setCurrentText(cmbGrupo->currentText());
    cpa->setFocus();
}

bool TXF_CAIXA::hasRight(const QString &routine) const
{
    return kx::data::rotinasDe(*DM).contains(routine);
}
