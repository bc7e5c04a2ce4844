#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/ClosingStatus.h"
#include "bookkeeping/CU_Historico.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/LotPosting.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/PostingAids.h"
#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/OU_CCusto.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <utility>


using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// Hands each typed character of an edit to the form's key-press handler
// before the edit takes it.
class KeyPressHook : public QObject
{
public:
    KeyPressHook(QObject *parent, std::function<void(QChar)> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent *>(event)->text();
            if (!text.isEmpty() && text.at(0).isPrint())
                m_handler(text.at(0));
        }
        return false;
    }

private:
    std::function<void(QChar)> m_handler;
};

kx::ui::MaskedEdit *accountEdit(const QString &name, QWidget *parent)
{
    auto *e = new kx::ui::MaskedEdit(parent);
    e->setObjectName(name);
    return e;
}

} // namespace

void TCF_CONTABIL::buildLotTab()
{
    TabLan = new QWidget;
    PageControl1->addTab(TabLan, QStringLiteral("LANÇAMENTOS"));
    auto *grid = new QGridLayout(TabLan);
    int row = 0;
    edtDatal = new kx::ui::MaskedEdit(TabLan);
    edtDatal->setObjectName(QStringLiteral("edtDatal"));
    edtDatal->setEditMask(QStringLiteral("99/99;1;_"));
    grid->addWidget(new QLabel(QStringLiteral("Data :"), TabLan), row, 0);
    grid->addWidget(edtDatal, row++, 1);
    onExit(edtDatal, &TCF_CONTABIL::edtDatalExit);

    gbLanc = new QGroupBox(QStringLiteral("Lancamento Padrão :"), TabLan);
    edtLancPad = edit(QStringLiteral("edtLancPad"), gbLanc);
    (new QHBoxLayout(gbLanc))->addWidget(edtLancPad);
    gbLote = new QGroupBox(QStringLiteral("Lote"), TabLan);
    edtLote = edit(QStringLiteral("edtLote"), gbLote);
    edtLote->setMaxLength(3);
    (new QHBoxLayout(gbLote))->addWidget(edtLote);
    grid->addWidget(gbLanc, row, 0);
    grid->addWidget(gbLote, row++, 1);

    edtConta_deb = accountEdit(QStringLiteral("edtConta_deb"), TabLan);
    edtConta_deb->installEventFilter(new KeyPressHook(edtConta_deb, [this](QChar k) { edtConta_debKeyPress(k); }));
    Button1 = button(QStringLiteral("Button1"), QStringLiteral("..."), TabLan);
    lblTitulod = new QLabel(QStringLiteral("..."), TabLan);
    grid->addWidget(new QLabel(QStringLiteral("Conta Débito :"), TabLan), row, 0);
    grid->addWidget(edtConta_deb, row, 1);
    grid->addWidget(Button1, row, 2);
    grid->addWidget(lblTitulod, row++, 3);
    onExit(edtConta_deb, &TCF_CONTABIL::edtConta_debExit);
    connect(Button1, &QPushButton::clicked, this, &TCF_CONTABIL::Button1Click);

    edtConta_cre = accountEdit(QStringLiteral("edtConta_cre"), TabLan);
    edtConta_cre->installEventFilter(new KeyPressHook(edtConta_cre, [this](QChar k) { edtConta_creKeyPress(k); }));
    btn_planocontas = button(QStringLiteral("btn_planocontas"), QStringLiteral("..."), TabLan);
    lblTituloc = new QLabel(QStringLiteral("..."), TabLan);
    grid->addWidget(new QLabel(QStringLiteral("Conta Crédito :"), TabLan), row, 0);
    grid->addWidget(edtConta_cre, row, 1);
    grid->addWidget(btn_planocontas, row, 2);
    grid->addWidget(lblTituloc, row++, 3);
    onExit(edtConta_cre, &TCF_CONTABIL::edtConta_creExit);
    connect(btn_planocontas, &QPushButton::clicked, this, &TCF_CONTABIL::btn_planocontasClick);

    const QString hint = QStringLiteral("Campo opcional, é necessário para emitir PPP");
    const struct { QComboBox **combo; QPushButton **button; const char *name; const char *caption; } centres[] = {
        {&cmbCcustod, &btnCcustod, "cmbCcustod", "Centro Custo Débito :"},
        {&cmbCcustoc, &btnCcustoc, "cmbCcustoc", "Centro Custo Crédito :"}};
    for (const auto &c : centres) {
        auto *label = new QLabel(QString::fromUtf8(c.caption), TabLan);
        *c.combo = new QComboBox(TabLan);
        (*c.combo)->setObjectName(QString::fromLatin1(c.name));
        (*c.combo)->setToolTip(hint);
        *c.button = button(QStringLiteral("btnC") + QString::fromLatin1(c.name).mid(4), QStringLiteral("..."), TabLan);
        grid->addWidget(label, row, 0);
        grid->addWidget(*c.combo, row, 1);
        grid->addWidget(*c.button, row++, 2);
        m_costCentreWidgets << label << *c.combo << *c.button;
    }
    connect(btnCcustod, &QPushButton::clicked, this, &TCF_CONTABIL::btnCcustodClick);
    connect(btnCcustoc, &QPushButton::clicked, this, &TCF_CONTABIL::btnCcustocClick);

    edtHisto = edit(QStringLiteral("edtHisto"), TabLan);
    btn_historico = button(QStringLiteral("btn_historico"), QStringLiteral("..."), TabLan);
    grid->addWidget(new QLabel(QStringLiteral("Histórico :"), TabLan), row, 0);
    grid->addWidget(edtHisto, row, 1);
    grid->addWidget(btn_historico, row++, 2);
    connect(btn_historico, &QPushButton::clicked, this, &TCF_CONTABIL::btn_historicoClick);
    onExit(edtHisto, &TCF_CONTABIL::edtHistoExit);
    onExit(edtLancPad, &TCF_CONTABIL::edtLancPadExit);
    Memo1 = new QPlainTextEdit(TabLan);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(60);
    Memo1->installEventFilter(new EnterFilter(Memo1, [this] { Memo1KeyPress(); }));
    grid->addWidget(Memo1, row++, 0, 1, 4);
    Memo4 = new QPlainTextEdit(TabLan);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setVisible(false);

    GroupBox20 = new QGroupBox(QStringLiteral(" Conciliação "), TabLan);
    GroupBox20->setObjectName(QStringLiteral("GroupBox20"));
    DBGrid14 = new kx::ui::DataGrid(GroupBox20);
    DBGrid14->setObjectName(QStringLiteral("DBGrid14"));
    DBGrid14->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(GroupBox20))->addWidget(DBGrid14);
    if (DM) {
        DBGrid14->setDataset(DM->CS_Conc);
        showAsMoney(this, DM->CS_Conc, {QStringLiteral("VALOR")});
    }
    DBGrid14->setColumns({{QStringLiteral("DOC"), QStringLiteral("Duplicata")},
                          {QStringLiteral("DATAV"), QStringLiteral("Vencimento")},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    connect(DBGrid14, &kx::ui::DataGrid::enterPressed, this, &TCF_CONTABIL::DBGrid14KeyDown);
    GroupBox20->setVisible(false);
    grid->addWidget(GroupBox20, 0, 4, 6, 1);

    GroupBox14 = new QGroupBox(QStringLiteral(" Opções de Lançamento "), TabLan);
    GroupBox14->setObjectName(QStringLiteral("GroupBox14"));
    auto *options = new QVBoxLayout(GroupBox14);
    const struct { kx::ui::DataCheckBox **box; const char *field; const char *caption; } checks[] = {
        {&chkMLPAD, "MLPAD", "Lançamento Padrão ?"}, {&chkMLOTE, "MLOTE", "Lote ?"},
        {&chkMCRED, "MCRED", "Código reduzido p/ Lançar ?"}, {&chkATU_LAN, "ATU_LAN", "Atualiza Saldo após Salvar ?"}};
    for (const auto &c : checks) {
        *c.box = new kx::ui::DataCheckBox(GroupBox14);
        (*c.box)->setText(QString::fromUtf8(c.caption));
        (*c.box)->setObjectName(QStringLiteral("chk") + QString::fromLatin1(c.field));
        if (DM)
            (*c.box)->bind(DM->OS_Empresas, QString::fromLatin1(c.field));
        options->addWidget(*c.box);
    }
    Button6 = button(QStringLiteral("Button6"), QStringLiteral("Gravar"), GroupBox14);
    options->addWidget(Button6);
    connect(Button6, &QPushButton::clicked, this, &TCF_CONTABIL::Button6Click);

    // The report menu opens its items by name; this one is the form's own.
    const QString sheet = QStringLiteral("PlanilhadeLanamentos1Click");
    if (!kx::ui::ModuleRegistry::registrado(sheet))
        kx::ui::ModuleRegistry::registra(sheet, [](QWidget *, int) {
            if (CF_CONTABIL)
                CF_CONTABIL->PlanilhadeLanamentos1Click();
        });
    grid->addWidget(GroupBox14, 6, 4, 4, 1);
    edtDOC = edit(QStringLiteral("edtDOC"), TabLan);
    edtDOC->setMaxLength(10);
    grid->addWidget(new QLabel(QStringLiteral("Nº DOC :"), TabLan), row, 0);
    grid->addWidget(edtDOC, row++, 1);
    edtValor = new kx::ui::CurrencyEdit(TabLan);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtValor->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    grid->addWidget(new QLabel(QStringLiteral("Valor :"), TabLan), row, 0);
    grid->addWidget(edtValor, row++, 1);
    onExit(edtValor, &TCF_CONTABIL::edtValorExit);
    connect(edtValor, &QLineEdit::textEdited, this, [this] { m_valueTyped = true; });

    const QStringList columns = {QStringLiteral("ID"), QStringLiteral("DATA LANC."), QStringLiteral("Nº LAN"),
                                 QStringLiteral(" CONTA"), QStringLiteral("TITULO"), QStringLiteral("HISTÓRICO"),
                                 QStringLiteral("DÉBITO"), QStringLiteral("CRÉDITO"), QStringLiteral("LOTED")};
    for (QTableWidget **t : {&DBGrid5, &DBGrid15}) {
        *t = new QTableWidget(0, int(columns.size()), TabLan);
        (*t)->setHorizontalHeaderLabels(columns);
        (*t)->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->addWidget(*t, row++, 0, 1, 4);
    }
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    DBGrid15->setObjectName(QStringLiteral("DBGrid15"));
    btnConfirma = button(QStringLiteral("btnConfirma"), QStringLiteral("&Salvar"), TabLan);
    btnDesiste = button(QStringLiteral("btnDesiste"), QStringLiteral("&Cancelar"), TabLan);
    btnConfirma->setEnabled(false);
    btnDesiste->setEnabled(false);
    Button2 = button(QStringLiteral("Button2"), QStringLiteral("&Fechar"), TabLan);
    grid->addWidget(btnConfirma, row, 0);
    grid->addWidget(btnDesiste, row, 1);
    grid->addWidget(Button2, row, 3);
    connect(btnConfirma, &QPushButton::clicked, this, &TCF_CONTABIL::btnConfirmaClick);
    connect(btnDesiste, &QPushButton::clicked, this, &TCF_CONTABIL::btnDesisteClick);
    connect(Button2, &QPushButton::clicked, this, &TCF_CONTABIL::Button2Click);
}

// --- lots -------------------------------------------------------------------

void TCF_CONTABIL::btnLanClick()
{
    if (yearClosed()) {
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("fazer lançamento(s)")));
        return;
    }
    setModuleButtons(false);
    sAbreVazio = QStringLiteral("S");
    if (PageControl1->currentWidget() == TabLan)
        TabLanShow();
    else
        PageControl1->setCurrentWidget(TabLan);
    DBGrid15->setRowCount(0);
    edtDatal->setFocus();
}

void TCF_CONTABIL::TabLanShow()
{
    if (sAbreVazio == QLatin1String("S")) {
        lancavazio();
        sAbreVazio = QStringLiteral("N");
    }
    sAbaAtual = QStringLiteral("L");
    sMascDeb = QStringLiteral("N");
    sMascCre = QStringLiteral("N");
    if (sLote.isEmpty()) {
        fillCostCentres();
        edtDatal->setValue(kx::clock::today().toString(QStringLiteral("dd/MM")));
        gbLanc->setVisible(company(QStringLiteral("MLPAD")).toString() == QLatin1String("S"));
        gbLote->setVisible(company(QStringLiteral("MLOTE")).toString() == QLatin1String("S"));
    }
    const bool centres = DM->OS_Ccusto->isOpen() && !DM->OS_Ccusto->isEmpty();
    for (QWidget *w : std::as_const(m_costCentreWidgets))
        w->setVisible(centres);
    // An account created with F8 comes back into the side last left.
    Dataset *plano = DM->CS_Plano;
    const bool current = plano->hasCurrentRow();
    if (sLado == QLatin1String("D") && current) {
        m_debit = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        sOperacao = QStringLiteral("D");
        lblTitulod->setText(m_debit + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
        edtConta_deb->setFocus();
    } else if (sLado == QLatin1String("C") && current) {
        m_credit = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        sOperacao = QStringLiteral("C");
        lblTituloc->setText(m_credit + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
        edtConta_cre->setFocus();
    } else {
        edtDatal->setFocus();
    }
}

QDate TCF_CONTABIL::lotDate(bool *ok) const
{
    const QDate d = QDate::fromString(edtDatal->text() + QLatin1Char('/') + QString::number(nAno),
                                      QStringLiteral("dd/MM/yyyy"));
    *ok = d.isValid();
    return d;
}

void TCF_CONTABIL::edtDatalExit()
{
    bool ok = false;
    lotDate(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1/%2' não é uma data válida").arg(edtDatal->text()).arg(nAno));
        return;
    }
    Memo4->clear();
    if (sOperacao != QLatin1String("D") && sOperacao != QLatin1String("C")) {
        m_debit.clear();
        m_credit.clear();
        lblTitulod->setText(QStringLiteral("..."));
        lblTituloc->setText(QStringLiteral("..."));
        if (!m_lot || m_lot->rows().isEmpty()) {
            m_lot = std::make_unique<LotPosting>(
                ledger(), DM->OS_Usuario->isOpen() && !DM->OS_Usuario->isEmpty()
                              ? DM->OS_Usuario->field(QStringLiteral("COD_USUARIO"))->asInteger()
                              : 0);
            m_lot->start();
        }
    }
    sLote = QStringLiteral("I");
}

bool TCF_CONTABIL::accountExit(QLineEdit *field, bool debitSide)
{
    sLado = debitSide ? QStringLiteral("D") : QStringLiteral("C");
    auto *masked = qobject_cast<kx::ui::MaskedEdit *>(field);
    const QString text = (masked ? masked->value() : field->text()).trimmed();
    QLabel *label = debitSide ? lblTitulod : lblTituloc;
    QString &chosen = debitSide ? m_debit : m_credit;
    if (text.isEmpty()) {
        // Emptied by the user: this side has no account, and its name goes too.
        // (Left blank untouched it keeps an account brought back from the chart.)
        if (field->isModified()) {
            chosen.clear();
            label->setText(QStringLiteral("..."));
            field->setModified(false);
        }
        return false;
    }
    sOperacao = sLado;
    Dataset *plano = chartSearch();
    const bool digit = text.at(0).isDigit();
    const bool byReduced = company(QStringLiteral("MCRED")).toString() == QLatin1String("S");
    kx::data::reabre(plano, accountSearchQuery(ledger().company, text, byReduced));
    auto take = [&] {
        chosen = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        label->setText(chosen + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
        // The tab takes the chart's current account for this side when shown again.
        if (DM->CS_Plano->isOpen())
            DM->CS_Plano->locate(QStringLiteral("N_CONTA"), chosen);
    };
    if (digit && !plano->isEmpty()) {
        take();
        return true;
    }
    while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < nGrauMax)
        plano->next();
    if (plano->eof()) {
        dialogs().message(MessageKind::Warning, NothingFound);
        openWholeChart();
        plano->locate(QStringLiteral("N_CONTA"), text);
    }
    showChooser(3);
    if (plano->hasCurrentRow() && plano->field(QStringLiteral("GRAU"))->asInteger() == nGrauMax) {
        take();
        pendingDuplicates(chosen);
        return true;
    }
    dialogs().message(MessageKind::Warning, EntryMaintenance::notAnalyticMessage());
    field->setFocus();
    return false;
}

AccountMaskFlags TCF_CONTABIL::accountMaskFlags() const
{
    auto text = [this](const char *column) { return company(QString::fromLatin1(column)).toString(); };
    return {text("MCRED"), text("MDVREDUZ"), text("MDVCONTA"), text("MASCARA")};
}

// The edit's mask for the key about to go in; the key itself is untouched.
static void accountKeyPress(kx::ui::MaskedEdit *edit, const QString &flag, QChar key, const AccountMaskFlags &company)
{
    edit->setSearchMask(entryAccountMask(flag, key, edit->editMask(), company));
}

void TCF_CONTABIL::edtConta_debKeyPress(QChar key)
{
    accountKeyPress(edtConta_deb, sMascDeb, key, accountMaskFlags());
}

void TCF_CONTABIL::edtConta_creKeyPress(QChar key)
{
    accountKeyPress(edtConta_cre, sMascCre, key, accountMaskFlags());
}

void TCF_CONTABIL::edtConta_debExit()
{
    if (accountExit(edtConta_deb, true))
        edtConta_cre->setFocus();
}

void TCF_CONTABIL::edtConta_creExit()
{
    if (accountExit(edtConta_cre, false))
        edtHisto->setFocus();
}

// The chooser's current account on return becomes the entry's account of that side.
static void chooseEntryAccount(QWidget *parent, QString &account, QLabel *label)
{
    {
        TCF_PlanoConta chooser(parent);
        chooser.setTag(1);
        chooser.showModal();
    }
    Dataset *plano = DM->CS_Plano;
    if (plano->hasCurrentRow()) {
        account = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        label->setText(account + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
    }
}

void TCF_CONTABIL::Button1Click()
{
    sOperacao = QStringLiteral("D");
    chooseEntryAccount(this, m_debit, lblTitulod);
    edtConta_cre->setFocus();
    pendingDuplicates(m_debit);
}

void TCF_CONTABIL::btn_planocontasClick()
{
    sOperacao = QStringLiteral("C");
    chooseEntryAccount(this, m_credit, lblTituloc);
    PageControl1->setCurrentWidget(TabLan);
    edtHisto->setFocus();
    pendingDuplicates(m_credit);
}

void TCF_CONTABIL::btn_historicoClick()
{
    showStandardDescriptions();
}

bool TCF_CONTABIL::settleTypedLot()
{
    // Typed rows live only in memory until the lot is saved: leaving must not drop them unnoticed.
    if (!m_lot || m_lot->rows().isEmpty())
        return true;
    if (dialogs().ask(MessageKind::Confirmation,
                      QStringLiteral("O lote em digitação ainda não foi salvo. Deseja salvá-lo agora ?"),
                      kx::ui::Button::Yes | kx::ui::Button::No)
        == kx::ui::Button::Yes) {
        btnConfirmaClick();
        return !m_lot || m_lot->rows().isEmpty();
    }
    btnDesisteClick();
    return true;
}

void TCF_CONTABIL::Button2Click()
{
    if (!settleTypedLot())
        return;
    setModuleButtons(true);
    GroupBox20->setVisible(false);
    btnConfirma->setEnabled(false);
    btnDesiste->setEnabled(false);
    edtDOC->clear();
    sOperacao.clear();
    sLado = QStringLiteral("N");
    sLote.clear();
    setTag(0);
    PageControl1->setCurrentWidget(TabPla);
    DBGrid1->setFocus();
}

void TCF_CONTABIL::edtValorExit()
{
    if (!m_lot || !m_lot->started())
        return;
    bool ok = false;
    LotEntry e;
    e.date = lotDate(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1/%2' não é uma data válida").arg(edtDatal->text()).arg(nAno));
        return;
    }
    e.debit = m_debit;
    e.credit = m_credit;
    e.value = edtValor->amount();
    e.historico = Memo1->toPlainText();
    e.lote = gbLote->isVisible() ? edtLote->text() : QString();
    e.nDoc = edtDOC->text();
    if (!cmbCcustod->isHidden())
        e.costCentreDebit = cmbCcustod->currentText().trimmed();
    if (!cmbCcustoc->isHidden())
        e.costCentreCredit = cmbCcustoc->currentText().trimmed();
    LotPosting::Outcome outcome;
    try {
        outcome = m_lot->post(e);
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    if (outcome == LotPosting::Outcome::InvalidDebit || outcome == LotPosting::Outcome::InvalidCredit) {
        dialogs().message(MessageKind::Plain, outcome == LotPosting::Outcome::InvalidDebit
                                                  ? LotPosting::invalidDebitMessage()
                                                  : LotPosting::invalidCreditMessage());
        return;
    }
    const bool typed = std::exchange(m_valueTyped, false);
    if (outcome == LotPosting::Outcome::Nothing && typed && e.value < 0) {
        // A lot takes each side's amount as positive: said, and kept to be mended.
        dialogs().message(MessageKind::Warning, NegativeValue);
        edtValor->setFocus();
        return;
    }
    if (outcome == LotPosting::Outcome::Nothing && typed && e.value > 0) {
        // A typed amount with no account to take it: said, and kept for the account to be given.
        dialogs().message(MessageKind::Warning, NoAccountForValue);
        (m_lot->creditTotal() >= m_lot->debitTotal() ? edtConta_deb : edtConta_cre)->setFocus();
        return;
    }
    btnConfirma->setEnabled(outcome == LotPosting::Outcome::Posted);
    btnDesiste->setEnabled(true);
    if (outcome == LotPosting::Outcome::Posted) {
        if (!m_debit.isEmpty()) {
            edtConta_deb->clear();
            m_debit.clear();
            sMascDeb = QStringLiteral("N");
        }
        if (!m_credit.isEmpty()) {
            edtConta_cre->clear();
            m_credit.clear();
            sMascCre = QStringLiteral("N");
        }
        showLotRows();
    }
    Memo1->clear();
    edtValor->setAmount(m_lot->difference());
    if (!m_lot->balanced())
        (m_lot->creditTotal() >= m_lot->debitTotal() ? edtConta_deb : edtConta_cre)->setFocus();
    else
        (btnConfirma->isEnabled() ? btnConfirma : btnDesiste)->setFocus();
}

void TCF_CONTABIL::showLotRows()
{
    const QList<LotRow> &rows = m_lot->rows();
    DBGrid5->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const LotRow &r = rows[i];
        const QStringList cells = {QString(), r.date.toString(QStringLiteral("dd/MM/yyyy")), QString::number(r.nLance),
                                   r.account, r.title, r.historico,
                                   r.debit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.debit) : QString(),
                                   r.credit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.credit) : QString(),
                                   QString::number(r.loted)};
        for (int c = 0; c < cells.size(); ++c)
            DBGrid5->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

void TCF_CONTABIL::clearEntry()
{
    sOperacao.clear();
    sLote.clear();
    Memo1->clear();
    edtDOC->clear();
    edtValor->setAmount(0);
    edtConta_deb->clear();
    edtConta_cre->clear();
    sMascDeb = QStringLiteral("N");
    sMascCre = QStringLiteral("N");
    m_debit.clear();
    m_credit.clear();
    lblTitulod->setText(QStringLiteral("..."));
    lblTituloc->setText(QStringLiteral("..."));
    DBGrid5->setRowCount(0);
    Memo4->clear();
    GroupBox20->setVisible(false);
    lancavazio();
    btnConfirma->setEnabled(false);
    btnDesiste->setEnabled(false);
    edtDatal->setFocus();
}

void TCF_CONTABIL::btnConfirmaClick()
{
    if (!m_lot)
        return;
    if (!m_lot->balanced()
        && dialogs().ask(MessageKind::Confirmation,
                         QStringLiteral("Existe uma diferença entre o total de débito e o total de crédito.\r"
                                        "Deseja salvar o lançamento assim mesmo ?"),
                         kx::ui::Button::Yes | kx::ui::Button::No)
               != kx::ui::Button::Yes)
        return;
    QList<LotRow> saved;
    const bool update = company(QStringLiteral("ATU_LAN")).toString() == QLatin1String("S");
    try {
        m_lot->setSettlements(settlementsOf(Memo4->toPlainText()));
        if (update)
            m_lot->keepBalances(closingFlag(), nMesFinal);
        saved = m_lot->save();
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, SaveFailed);
        return;
    }
    // From here on the lot is in the books, whatever else fails.
    bool outdated = m_lot->balancesOutdated();
    // Without the mark the user is told to rebuild instead.
    if ((outdated || !update) && !markBalancesOutdated())
        outdated = true;
    for (const LotRow &r : std::as_const(saved)) {
        const int row = DBGrid15->rowCount();
        DBGrid15->insertRow(row);
        const QStringList cells = {QString::number(r.id), r.date.toString(QStringLiteral("dd/MM/yyyy")),
                                   QString::number(r.nLance), r.account, r.title, r.historico,
                                   r.debit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.debit) : QString(),
                                   r.credit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.credit) : QString(),
                                   QString::number(r.loted)};
        for (int c = 0; c < cells.size(); ++c)
            DBGrid15->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    if (outdated)
        dialogs().message(MessageKind::Warning, LotPosting::balancesOutdatedMessage());
    AbrePlano();
    m_lot.reset();
    clearEntry();
}

bool TCF_CONTABIL::markBalancesOutdated()
{
    try {
        setCompany(QStringLiteral("CONF_ATU"), QStringLiteral("N"));
    } catch (const DbError &) {
        DM->OS_Empresas->cancel();
        return false;
    }
    return true;
}

void TCF_CONTABIL::btnDesisteClick()
{
    try {
        if (m_lot)
            m_lot->cancel(DM->logFilePath());
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    m_lot.reset();
    clearEntry();
}

// --- posting aids -------------------------------------------------------------

void TCF_CONTABIL::pendingDuplicates(const QString &account)
{
    Dataset *conc = DM->CS_Conc;
    conc->close();
    conc->setSelectSql(QStringLiteral("select * from C_CONC where COD_EMP = :emp and N_CONTA = :conta order by DOC, DATAV"));
    conc->setParam(QStringLiteral("emp"), ledger().company);
    conc->setParam(QStringLiteral("conta"), account.trimmed());
    conc->open();
    if (conc->isEmpty())
        return;
    GroupBox20->setVisible(true);
    DBGrid14->setFocus();
}

void TCF_CONTABIL::DBGrid14KeyDown()
{
    Dataset *conc = DM->CS_Conc;
    if (!conc->hasCurrentRow())
        return;
    if (m_debit.isEmpty())
        edtConta_deb->setFocus();
    else if (m_credit.isEmpty())
        edtConta_cre->setFocus();
    else
        edtValor->setFocus();
    Memo1->clear();
    const QString doc = conc->field(QStringLiteral("DOC"))->asString().trimmed();
    const double valor = conc->field(QStringLiteral("VALOR"))->asDouble();
    // The duplicate's own account: the side whose list was shown, whichever that was.
    Memo4->appendPlainText(settlementLine(conc->field(QStringLiteral("N_CONTA"))->asString().trimmed(), doc,
                                          conc->field(QStringLiteral("DATAV"))->asDate(), valor));
    Memo1->setPlainText(QStringLiteral("VR PG DUPL No. ") + doc);
    edtValor->setAmount(valor);
    GroupBox20->setVisible(false);
}

void TCF_CONTABIL::Memo1KeyPress()
{
    Memo1->setPlainText(normalizedDescription(Memo1->toPlainText()));
    focusNextChild();
}

// The standard description's text, with the caret at its first blank to fill in.
static void putDescription(QPlainTextEdit *memo, const QString &historico)
{
    memo->setPlainText(memo->toPlainText() + historico + QLatin1Char(' '));
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(std::min(fillInPoint(memo->toPlainText()), int(memo->toPlainText().size())));
    memo->setTextCursor(cursor);
    memo->setFocus();
}

// What the text finds. When nothing, after a warning, every standard
// description is offered; a text that is no code, or nothing found, lets the
// user choose among several in the descriptions form. None when no row is
// current as the chooser closes.
static std::optional<StandardEntry> chooseStandardEntry(QWidget *parent, const Ledger &ledger, const QString &text,
                                                        StandardSearch how)
{
    QList<StandardEntry> found = findStandardEntries(ledger, text, how);
    const bool nothing = found.isEmpty();
    if (nothing) {
        dialogs().message(MessageKind::Warning, NothingFound);
        found = findStandardEntries(ledger, QString(), how);
    }
    if (found.isEmpty())
        return std::nullopt;
    if (found.size() == 1 || (!nothing && text.at(0).isDigit()))
        return found.first();
    kx::data::reabre(DM->CS_Historico, standardEntriesQuery(ledger.company, nothing ? QString() : text, how));
    bool accepted = false;
    {
        TCF_Historico chooser(parent);
        chooser.setTag(8);
        // Closed with "Fechar" or Esc, the chooser chooses nothing.
        accepted = chooser.showModal() == QDialog::Accepted;
    }
    std::optional<StandardEntry> chosen;
    Dataset *historico = DM->CS_Historico;
    if (accepted && historico->hasCurrentRow())
        chosen = StandardEntry{historico->field(QStringLiteral("COD_HIST"))->asString().trimmed(),
                               historico->field(QStringLiteral("HISTORICO"))->asString().trimmed(),
                               historico->field(QStringLiteral("CONTAD"))->asString().trimmed(),
                               historico->field(QStringLiteral("CONTAC"))->asString().trimmed()};
    kx::data::reabre(DM->CS_Historico, standardEntriesQuery(ledger.company, QString(), how));
    return chosen;
}

void TCF_CONTABIL::edtHistoExit()
{
    const QString text = edtHisto->text().trimmed();
    if (text.isEmpty())
        return;
    const std::optional<StandardEntry> chosen = chooseStandardEntry(this, ledger(), text, StandardSearch::Description);
    edtHisto->clear();
    if (!chosen)
        return;
    Memo1->clear();
    putDescription(Memo1, chosen->historico);
}

bool TCF_CONTABIL::takeStandardAccount(const QString &account, bool debitSide)
{
    (debitSide ? edtConta_deb : edtConta_cre)->setText(account);
    Dataset *plano = chartSearch();
    kx::data::SqlCondition match = kx::data::containsText(QStringLiteral("N_CONTA"), QStringLiteral("conta"), account.trimmed());
    match.params.insert(QStringLiteral("emp"), ledger().company);
    kx::data::reabre(plano, {QStringLiteral("select * from C_PLANO where COD_EMP = :emp and ") + match.sql
                                 + QStringLiteral(" order by N_CONTA"),
                             match.params});
    if (account.trimmed().isEmpty() || plano->isEmpty()) {
        // The user picks the account on the chart tab.
        dialogs().message(MessageKind::Warning, NothingFound);
        openChart(false);
        setTag(debitSide ? 1 : 2);
        sLado = debitSide ? QStringLiteral("D") : QStringLiteral("C");
        PageControl1->setCurrentWidget(TabPla);
        DBGrid1->setFocus();
        return false;
    }
    QString &chosen = debitSide ? m_debit : m_credit;
    chosen = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
    (debitSide ? lblTitulod : lblTituloc)
        ->setText(chosen + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
    sOperacao = debitSide ? QStringLiteral("D") : QStringLiteral("C");
    return true;
}

void TCF_CONTABIL::edtLancPadExit()
{
    Memo1->clear();
    const QString text = edtLancPad->text().trimmed();
    if (text.isEmpty())
        return;
    const std::optional<StandardEntry> chosen = chooseStandardEntry(this, ledger(), text, StandardSearch::Entry);
    if (!chosen)
        return;
    const StandardEntry entry = *chosen;
    putDescription(Memo1, entry.historico);
    if (takeStandardAccount(entry.debit, true) && takeStandardAccount(entry.credit, false))
        Memo1->setFocus();
}

// Every cost centre of the register, after an empty item: the centre is optional.
static void fillCostCentreCombo(QComboBox *combo)
{
    Dataset *centres = DM->OS_Ccusto;
    combo->clear();
    combo->addItem(QString());
    if (centres->isOpen())
        for (centres->first(); !centres->eof(); centres->next())
            combo->addItem(centres->field(QStringLiteral("COD_CCUSTO"))->asString().trimmed());
}

void TCF_CONTABIL::fillCostCentres()
{
    Dataset *centres = DM->OS_Ccusto;
    if (!centres->isOpen()) {
        centres->setSelectSql(QStringLiteral("select * from O_CCUSTO where COD_EMP = :emp order by COD_CCUSTO"));
        centres->setParam(QStringLiteral("emp"), ledger().company);
        centres->open();
    }
    for (QComboBox *combo : {cmbCcustod, cmbCcustoc})
        fillCostCentreCombo(combo);
}

static void chooseCostCentre(TCF_CONTABIL *form, QComboBox *combo)
{
    {
        TOF_CCusto chooser(form);
        chooser.setTag(1);
        chooser.showModal();
    }
    Dataset *centres = DM->OS_Ccusto;
    const QString current = centres->hasCurrentRow()
                                ? centres->field(QStringLiteral("COD_CCUSTO"))->asString().trimmed()
                                : QString();
    fillCostCentreCombo(combo);
    combo->setCurrentText(current);
    combo->setFocus();
}

void TCF_CONTABIL::btnCcustodClick()
{
    chooseCostCentre(this, cmbCcustod);
}

void TCF_CONTABIL::btnCcustocClick()
{
    chooseCostCentre(this, cmbCcustoc);
}

void TCF_CONTABIL::Button6Click()
{
    try {
        Dataset *emp = DM->OS_Empresas;
        if (emp->state() != Dataset::State::Browse)
            emp->post();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, SaveFailed);
        return;
    }
    gbLanc->setVisible(company(QStringLiteral("MLPAD")).toString() == QLatin1String("S"));
    gbLote->setVisible(company(QStringLiteral("MLOTE")).toString() == QLatin1String("S"));
    edtDatal->setFocus();
}


void TCF_CONTABIL::PlanilhadeLanamentos1Click()
{
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setTitle(QStringLiteral("Planilha de Lançamentos"));
        job.setPreview(true);
        const bool office = DM->OS_Variavel->isOpen() && !DM->OS_Variavel->isEmpty();
        writeEntrySheet(job, office ? DM->OS_Variavel->field(QStringLiteral("RAZAO_SOCIAL"))->asString().trimmed()
                                    : QString());
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
        job.close();
    } catch (const kx::print::PrintError &err) {
        dialogs().message(MessageKind::Error, err.message());
    }
}
