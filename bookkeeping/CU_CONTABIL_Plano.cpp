#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/ChartAccountCodes.h"
#include "bookkeeping/ChartListing.h"
#include "bookkeeping/ChartMaintenance.h"
#include "bookkeeping/ClosingStatus.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/LotPosting.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/Savepoint.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QRadioButton>
#include <QComboBox>
#include <QDir>
#include <QEvent>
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
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

void TCF_CONTABIL::buildChartTab()
{
    TabPla = new QWidget;
    PageControl1->addTab(TabPla, QStringLiteral("PLANO"));
    auto *grid = new QGridLayout(TabPla);
    DBGrid1 = new kx::ui::DataGrid(TabPla);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (DM)
        DBGrid1->setDataset(DM->CS_Plano);
    DBGrid1->setColumns({{QStringLiteral("N_CONTA"), QStringLiteral("  CONTA")},
                         {QStringLiteral("TITULO"), QStringLiteral("  TÍTULO")},
                         {QStringLiteral("REDUZ"), QStringLiteral("REDUZIDO")},
                         {QStringLiteral("GRAU"), QStringLiteral("GR")}});
    grid->addWidget(DBGrid1, 0, 0, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pesquisar conta acione F4      Transferência de Lançamentos Acione F5"),
                               TabPla), 2, 0);
    // The headings sit in the panel's grid, each over its column.
    auto *panel = new QGroupBox(TabPla);
    panel->setObjectName(QStringLiteral("GroupBoxSaldos"));
    auto *pg = new QGridLayout(panel);
    const struct { const char *heading; int column; } headings[] = {
        {"Saldo Anterior", 1}, {"Débito", 3}, {"Crédito", 4}, {"Saldo Atual", 5}};
    for (const auto &h : headings) {
        auto *heading = new QLabel(QString::fromUtf8(h.heading), panel);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pg->addWidget(heading, 0, h.column);
    }
    for (int m = 0; m < 12; ++m) {
        pg->addWidget(new QLabel(QStringLiteral("%1-").arg(m + 1, 2, 10, QLatin1Char('0')), panel), m + 1, 0);
        auto label = [&](std::array<QLabel *, 12> &arr, const char *prefix, int column) {
            arr[m] = new QLabel(panel);
            arr[m]->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(m + 1, 2, 10, QLatin1Char('0')));
            arr[m]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pg->addWidget(arr[m], m + 1, column);
        };
        label(edtS_ANT, "edtS_ANT_", 1);
        label(lblX_ANT, "lblX_ANT_", 2);
        label(edtV_DEB, "edtV_DEB_", 3);
        label(edtV_CRE, "edtV_CRE_", 4);
        label(edtS_ATU, "edtS_ATU_", 5);
        label(lblX_ATU, "lblX_ATU_", 6);
    }
    grid->addWidget(panel, 0, 1);
    auto *entries = new QGroupBox(QStringLiteral(" Lançamentos da Conta "), TabPla);
    auto *el = new QVBoxLayout(entries);
    DBGrid3 = new kx::ui::DataGrid(entries);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    if (DM) {
        QLanca = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QLanca"), this);
        QLanca->setSelectSql(QStringLiteral(
            "select N_CONTA, DATAL, LOTE, N_LANCE, VR_DEBITO, VR_CREDITO, HISTORICO from C_LANCAMENTOS "
            "where COD_EMP = :emp and N_CONTA = :vcont and DATAL between :vmesi and :vmesf order by DATAL, N_LANCE"));
        DBGrid3->setDataset(QLanca);
        showAsMoney(this, QLanca, {QStringLiteral("VR_DEBITO"), QStringLiteral("VR_CREDITO")});
    }
    DBGrid3->setColumns({{QStringLiteral("DATAL"), QStringLiteral("DATA LANC.")},
                         {QStringLiteral("LOTE"), QString()},
                         {QStringLiteral("N_LANCE"), QStringLiteral("N° L")},
                         {QStringLiteral("VR_DEBITO"), QStringLiteral("DÉBITO")},
                         {QStringLiteral("VR_CREDITO"), QStringLiteral("CRÉDITO")},
                         {QStringLiteral("HISTORICO"), QStringLiteral("HISTÓRICO")}});
    el->addWidget(DBGrid3);
    grid->addWidget(entries, 1, 1);
    buildAccountDialog();
    // The entries beside the chart follow the account the grid moves to.
    for (QObject *target : {static_cast<QObject *>(DBGrid1), static_cast<QObject *>(DBGrid3)})
        new EventHook(target, QEvent::KeyRelease, [this] { atualiza(); });
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        new EventHook(DBGrid1->viewport(), type, [this] { atualiza(); });
    buildChartTools();
    buildChartImportPanels();
}

// --- balances ---------------------------------------------------------------

void TCF_CONTABIL::btnAtuPlaClick()
{
    if (dialogs().confirm(QStringLiteral("Confirma a atualização de saldo ?")))
        rebuildYear();
}

void TCF_CONTABIL::rebuildYear()
{
    AbrePlano();
    MonthlyBalances balances(ledger());
    MonthlyBalances::RebuildCallbacks cb;
    cb.createMissingAccount = [](const QString &account) {
        return dialogs().confirm(QStringLiteral("Não existe a conta : ") + account.trimmed()
                                 + QStringLiteral(", quer incluir a conta ?"));
    };
    cb.entryOnSyntheticAccount = [](const QDate &date, const QString &account) {
        dialogs().message(MessageKind::Error, QStringLiteral("Existe lançamento no dia: ")
                                                  + date.toString(QStringLiteral("dd/MM/yyyy"))
                                                  + QStringLiteral(" na conta: ") + account
                                                  + QStringLiteral(" Corrija e retorne"));
    };
    try {
        bool rebuilt = false;
        kx::bookkeeping::inSavepoint(DM->DB_Main, DM->Tran_Main, QStringLiteral("KX_SALDO"),
                                     [&] { rebuilt = balances.rebuild(cb); });
        DM->Tran_Main->commitRetaining();
        if (rebuilt && dialogs().confirm(QStringLiteral("Quer Renumerar os Lançamentos ?"))
            && dialogs().confirm(QStringLiteral("Deseja Realmente Renumerar os Lançamentos (dependendo a quantidade "
                                                "de lançamentos poderá demorar) ?"))) {
            balances.renumber();
            DM->Tran_Main->commitRetaining();
        }
        // Also clears the mark a lot left when its balances could not be updated.
        if (company(QStringLiteral("ATU_LAN")).toString() != QLatin1String("S")
            || company(QStringLiteral("CONF_ATU")).toString() == QLatin1String("N"))
            setCompany(QStringLiteral("CONF_ATU"), QStringLiteral("S"));
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
    }
    AbrePlano();
    atualiza();
}

// --- account dialog -----------------------------------------------------------

namespace {

kx::chart::CodeSettings chartSettings(const QVariant &mascara, const QVariant &mdvConta, const QVariant &mdvReduz)
{
    kx::chart::CodeSettings s;
    if (!mascara.toString().trimmed().isEmpty())
        s.mask = mascara.toString().trimmed();
    s.checkDigit = mdvConta.toString() == QLatin1String("S");
    s.reducedCheckDigit = mdvReduz.toString() == QLatin1String("S");
    const bool running = DM->OS_Variavel->isOpen() && !DM->OS_Variavel->isEmpty()
                         && DM->OS_Variavel->field(QStringLiteral("SEQREDUZ"))->asString() != QLatin1String("N");
    s.groupNumbering = s.reducedCheckDigit || !running;
    return s;
}

std::vector<kx::chart::ChartAccount> chartAccounts(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, REDUZ, GRAU from C_PLANO where COD_EMP = :emp order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    std::vector<kx::chart::ChartAccount> chart;
    for (q.open(); !q.eof(); q.next())
        chart.push_back({q.asString(QStringLiteral("N_CONTA")), q.asString(QStringLiteral("REDUZ")),
                         q.asInteger(QStringLiteral("GRAU"))});
    return chart;
}

// The opening balance as typed, in the Brazilian way ("1.500,00"); nothing
// for text that is no amount, which must not be saved as zero.
std::optional<double> typedBalance(const QLineEdit *field)
{
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString invalidBalance(const QLineEdit *field)
{
    return QStringLiteral("Saldo inválido: ") + field->text().trimmed()
           + QStringLiteral("\r\nDigite o valor no formato 1.500,00");
}

// A field's caption is shown while the field or its display is: the dialog
// hides the reduced code and the opening balance for synthetic and result
// accounts.
class CaptionFollower : public QObject
{
public:
    CaptionFollower(QLabel *caption, QWidget *field, QWidget *display)
        : QObject(caption)
        , m_caption(caption)
        , m_field(field)
        , m_display(display)
    {
        field->installEventFilter(this);
        display->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            m_caption->setVisible(!m_field->isHidden() || !m_display->isHidden());
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *m_caption;
    QWidget *m_field;
    QWidget *m_display;
};

} // namespace

void TCF_CONTABIL::buildAccountDialog()
{
    GroupBox1 = new QGroupBox(QStringLiteral("         Inclusão / Edição de Contas          "), TabPla);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *g = new QGridLayout(GroupBox1);
    edt_Conta = edit(QStringLiteral("edt_Conta"), GroupBox1);
    edt_contan = edit(QStringLiteral("edt_contan"), GroupBox1);
    edt_contan->setReadOnly(true);
    edt_titulo = edit(QStringLiteral("edt_titulo"), GroupBox1);
    edt_titulo->setMaxLength(35);
    edt_reduz = edit(QStringLiteral("edt_reduz"), GroupBox1);
    edt_reduz->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), edt_reduz));
    edt_reduzn = edit(QStringLiteral("edt_reduzn"), GroupBox1);
    edt_reduzn->setReadOnly(true);
    edtSalAnt = edit(QStringLiteral("edtSalAnt"), GroupBox1);
    RadioGroup1 = new QGroupBox(QStringLiteral("Tipo"), GroupBox1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *rl = new QHBoxLayout(RadioGroup1);
    rbDevedor = new QRadioButton(QStringLiteral("Devedor"), RadioGroup1);
    rbCredor = new QRadioButton(QStringLiteral("Credor"), RadioGroup1);
    rl->addWidget(rbDevedor);
    rl->addWidget(rbCredor);
    btnSal_pla = button(QStringLiteral("btnSal_pla"), QStringLiteral("&Confirma"), GroupBox1);
    btnCan_pla = button(QStringLiteral("btnCan_pla"), QStringLiteral("&Desistir/Fechar"), GroupBox1);
    int row = 0;
    for (const auto &[caption, a, b] : {std::tuple{"Conta", edt_Conta, edt_contan}, std::tuple{"Título", edt_titulo, edt_titulo},
                                        std::tuple{"Reduzido", edt_reduz, edt_reduzn},
                                        std::tuple{"Saldo Anterior", edtSalAnt, edtSalAnt}}) {
        auto *label = new QLabel(QString::fromUtf8(caption), GroupBox1);
        g->addWidget(label, row, 0);
        g->addWidget(a, row, 1);
        if (b != a)
            g->addWidget(b, row, 1);
        new CaptionFollower(label, a, b);
        ++row;
    }
    g->addWidget(RadioGroup1, row++, 1);
    g->setRowStretch(row++, 1);
    g->addWidget(btnSal_pla, row, 0);
    g->addWidget(btnCan_pla, row, 1);
    static_cast<QGridLayout *>(TabPla->layout())->addWidget(GroupBox1, 0, 2, 2, 1);
    GroupBox1->setVisible(false);
    resetAccountDialog();

    onExit(edt_Conta, &TCF_CONTABIL::edt_ContaExit);
    onExit(edt_reduz, &TCF_CONTABIL::edt_reduzExit);
    onExit(edtSalAnt, &TCF_CONTABIL::edtSalAntExit);
    onExit(rbDevedor, &TCF_CONTABIL::RadioGroup1Exit);
    onExit(rbCredor, &TCF_CONTABIL::RadioGroup1Exit);
    for (QLineEdit *e : {edt_Conta, edt_titulo, edt_reduz, edtSalAnt})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(rbDevedor, &QRadioButton::clicked, this, [this] { btnSal_pla->setFocus(); });
    connect(rbCredor, &QRadioButton::clicked, this, [this] { btnSal_pla->setFocus(); });
    connect(btnSal_pla, &QPushButton::clicked, this, &TCF_CONTABIL::btnSal_plaClick);
    connect(btnCan_pla, &QPushButton::clicked, this, &TCF_CONTABIL::btnCan_plaClick);
    connect(btnNov, &QPushButton::clicked, this, &TCF_CONTABIL::btnNovClick);
    connect(btnEdi, &QPushButton::clicked, this, &TCF_CONTABIL::btnEdiClick);
    connect(btnExc, &QPushButton::clicked, this, &TCF_CONTABIL::btnExcClick);
    connect(SpeedButton8, &QPushButton::clicked, this, &TCF_CONTABIL::SpeedButton8Click);
}

void TCF_CONTABIL::resetAccountDialog()
{
    edt_Conta->setVisible(true);
    edt_contan->setVisible(false);
    edt_reduz->setVisible(true);
    edt_reduzn->setVisible(false);
    // The hidden display is what gets saved: an earlier account's code must not stay in it.
    edt_reduzn->clear();
    edtSalAnt->clear();
    RadioGroup1->setVisible(false);
    m_accountRead.reset();
    sDialogo = QStringLiteral("S");
}

void TCF_CONTABIL::btnNovClick()
{
    sModoConta = QStringLiteral("I");
    sDialogo = QStringLiteral("S");
    GroupBox1->setVisible(true);
    resetAccountDialog();
    for (QLineEdit *e : {edt_Conta, edt_contan, edt_titulo, edt_reduz, edt_reduzn})
        e->clear();
    edt_reduz->setVisible(true);
    edtSalAnt->setVisible(true);
    RadioGroup1->setVisible(true);
    rbDevedor->setAutoExclusive(false);
    rbDevedor->setChecked(false);
    rbCredor->setChecked(false);
    rbDevedor->setAutoExclusive(true);
    edt_Conta->setFocus();
}

void TCF_CONTABIL::btnEdiClick()
{
    Dataset *plano = DM->CS_Plano;
    if (!plano->isOpen() || plano->isEmpty())
        return;
    sModoConta = QStringLiteral("A");
    sDialogo = QStringLiteral("S");
    GroupBox1->setVisible(true);
    resetAccountDialog();
    const auto settings = chartSettings(company(QStringLiteral("MASCARA")), company(QStringLiteral("MDVCONTA")),
                                        company(QStringLiteral("MDVREDUZ")));
    const QString stored = plano->field(QStringLiteral("N_CONTA"))->asString();
    const bool highest = plano->field(QStringLiteral("GRAU"))->asInteger() == nGrauMax;
    sContaRetorno = stored.trimmed();
    edt_Conta->setText(kx::chart::maskedText(kx::chart::editDigits(stored, highest, settings), settings.mask).trimmed());
    edt_titulo->setText(plano->field(QStringLiteral("TITULO"))->asString().trimmed());
    edt_reduz->setText(highest ? plano->field(QStringLiteral("REDUZ"))->asString().left(4).trimmed() : QString());
    kx::bookkeeping::BalanceRow row;
    const double opening = MonthlyBalances(ledger()).read(sContaRetorno, row) ? row.sAnt[0] : 0.0;
    m_accountRead = kx::chart::AccountSave::AsRead{plano->field(QStringLiteral("TITULO"))->asString(),
                                                   plano->field(QStringLiteral("REDUZ"))->asString(),
                                                   plano->field(QStringLiteral("GRAU"))->asInteger(), opening};
    edtSalAnt->setText(opening == 0 ? QString() : FormatFloat(QStringLiteral("0.00"), std::abs(opening)));
    if (opening > 0)
        rbDevedor->setChecked(true);
    else if (opening < 0)
        rbCredor->setChecked(true);
    edt_Conta->setFocus();
}

void TCF_CONTABIL::edt_ContaExit()
{
    if (sDialogo != QLatin1String("S") || GroupBox1->isHidden())
        return;
    if (sModoConta == QLatin1String("I") && DM->CS_Plano->isOpen() && !DM->CS_Plano->isEmpty())
        sContaRetorno = DM->CS_Plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
    const QString typed = edt_Conta->text().trimmed();
    if (typed.isEmpty())
        return;
    const auto settings = chartSettings(company(QStringLiteral("MASCARA")), company(QStringLiteral("MDVCONTA")),
                                        company(QStringLiteral("MDVREDUZ")));
    const QString code = kx::chart::storedCode(typed, settings.mask);
    nGrauCod = kx::chart::codeGrade(code, settings.mask);
    if (sModoConta == QLatin1String("I")) {
        const auto missing = kx::chart::missingParent(typed, settings.mask, [this](const QString &prefix) {
            return findAccount(ledger(), prefix).found;
        });
        if (missing) {
            dialogs().message(MessageKind::Warning, missing->message());
            edt_Conta->setText(missing->prefix);
            edt_Conta->setFocus();
            return;
        }
    }
    edt_Conta->setVisible(false);
    edt_contan->setVisible(true);
    edt_contan->setText(kx::chart::displayCode(typed, settings));
    const bool highest = nGrauCod == nGrauMax;
    edt_reduz->setVisible(highest);
    const bool balance = kx::chart::takesOpeningBalance(code, nGrauCod, nGrauMax);
    edtSalAnt->setVisible(balance);
    RadioGroup1->setVisible(balance && typedBalance(edtSalAnt).value_or(0) > 0);
    if (highest) {
        // The proposal is also what a refused duplicate gives back; an account
        // altered at the highest grade shows its stored code instead.
        sReduzProposto = kx::chart::proposeReducedCode(code, chartAccounts(ledger()), nGrauMax, settings);
        Dataset *plano = DM->CS_Plano;
        const bool keepsStored = sModoConta == QLatin1String("A") && plano->hasCurrentRow()
                                 && plano->field(QStringLiteral("GRAU"))->asInteger() == nGrauMax;
        if (!keepsStored)
            edt_reduz->setText(sReduzProposto);
    } else {
        edt_reduz->clear();
        edt_reduzn->clear();
    }
}

void TCF_CONTABIL::edt_reduzExit()
{
    if (GroupBox1->isHidden())
        return;
    if (edt_reduz->text().trimmed().isEmpty()) {
        edt_reduzn->clear();
        return;
    }
    const auto settings = chartSettings(company(QStringLiteral("MASCARA")), company(QStringLiteral("MDVCONTA")),
                                        company(QStringLiteral("MDVREDUZ")));
    const QString display = kx::chart::reducedDisplay(edt_reduz->text(), settings);
    if (kx::chart::reducedCodeTaken(display, edt_contan->text(), chartAccounts(ledger()))) {
        refuseReducedCode();
        return;
    }
    edt_reduz->setVisible(false);
    edt_reduzn->setVisible(true);
    edt_reduzn->setText(display);
}

// The reduced code goes back to the proposal, made again from the chart as it
// now stands: another desk may have taken the one proposed before.
void TCF_CONTABIL::refuseReducedCode()
{
    dialogs().message(MessageKind::Error, kx::chart::reducedCodeTakenMessage());
    if (!edt_Conta->text().trimmed().isEmpty()) {
        const auto settings = chartSettings(company(QStringLiteral("MASCARA")), company(QStringLiteral("MDVCONTA")),
                                            company(QStringLiteral("MDVREDUZ")));
        sReduzProposto = kx::chart::proposeReducedCode(kx::chart::storedCode(edt_Conta->text().trimmed(), settings.mask),
                                                       chartAccounts(ledger()), nGrauMax, settings);
    }
    edt_reduzn->setVisible(false);
    edt_reduz->setVisible(true);
    edt_reduz->setText(sReduzProposto);
    edt_reduz->setFocus();
}

void TCF_CONTABIL::edtSalAntExit()
{
    const auto typed = typedBalance(edtSalAnt);
    if (!typed) {
        dialogs().message(MessageKind::Warning, invalidBalance(edtSalAnt));
        edtSalAnt->setFocus();
        return;
    }
    const double value = *typed;
    if (value > 0) {
        edtSalAnt->setText(FormatFloat(QStringLiteral("0.00"), value));
        RadioGroup1->setVisible(true);
        RadioGroup1->setStyleSheet(QStringLiteral("background-color: yellow"));
        rbDevedor->setFocus();
    } else {
        RadioGroup1->setVisible(false);
    }
}

void TCF_CONTABIL::RadioGroup1Exit()
{
    // Moving between the two sides is no exit, nor is another window taking
    // the focus; the dialog's buttons check or drop the side themselves.
    QWidget *next = QApplication::focusWidget();
    if (!next || next->window() != window() || next == rbDevedor || next == rbCredor || next == btnSal_pla
        || next == btnCan_pla)
        return;
    if (!RadioGroup1->isHidden() && !rbDevedor->isChecked() && !rbCredor->isChecked()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("É obrigatório escolher o tipo"));
        // Once the focus change under way has ended, or it would undo this one.
        QTimer::singleShot(0, edtSalAnt, [this] { edtSalAnt->setFocus(); });
    }
}

void TCF_CONTABIL::btnSal_plaClick()
{
    // The fields left last may not have seen their exit yet.
    if (!edt_Conta->isHidden())
        edt_ContaExit();
    if (!edt_Conta->isHidden())
        return;
    if (!edt_reduz->isHidden() && !edt_reduz->text().trimmed().isEmpty())
        edt_reduzExit();
    if (!edt_reduz->isHidden() && !edt_reduz->text().trimmed().isEmpty())
        return;
    const auto typed = typedBalance(edtSalAnt);
    if (!typed && !edtSalAnt->isHidden()) {
        dialogs().message(MessageKind::Warning, invalidBalance(edtSalAnt));
        edtSalAnt->setFocus();
        return;
    }
    const auto side = rbDevedor->isChecked() ? kx::chart::BalanceSide::Debit
                      : rbCredor->isChecked() ? kx::chart::BalanceSide::Credit
                                              : kx::chart::BalanceSide::None;
    const auto opening = kx::chart::openingBalance(typed.value_or(0), side, !edtSalAnt->isHidden());
    if (!opening.error.isEmpty()) {
        dialogs().message(MessageKind::Warning, opening.error);
        edtSalAnt->setFocus();
        return;
    }
    kx::chart::AccountSave save;
    save.inclusion = sModoConta == QLatin1String("I");
    save.oldCode = sContaRetorno;
    save.code = edt_contan->text();
    save.title = edt_titulo->text().trimmed();
    save.reduz = nGrauCod == nGrauMax ? edt_reduzn->text().leftJustified(6) : QString();
    save.grade = nGrauCod;
    save.opening = opening.value;
    save.user = DM->OS_Usuario->isOpen() && !DM->OS_Usuario->isEmpty()
                    ? DM->OS_Usuario->field(QStringLiteral("COD_USUARIO"))->asInteger()
                    : 0;
    if (!save.inclusion)
        save.asRead = m_accountRead;
    sDialogo = QStringLiteral("N");
    try {
        kx::chart::ChartMaintenance(ledger()).save(save);
    } catch (const RecordConflict &conflict) {
        // The dialog closes: opened again, it shows the other desk's account.
        dialogs().message(MessageKind::Error, conflict.message());
        resetAccountDialog();
        GroupBox1->setVisible(false);
        AbrePlano();
        DM->CS_Plano->locate(QStringLiteral("N_CONTA"), QVariantList{sContaRetorno});
        return;
    } catch (const DbError &err) {
        sDialogo = QStringLiteral("S");
        if (err.message() == kx::chart::reducedCodeTakenMessage()) {
            refuseReducedCode();
            return;
        }
        kx::ui::showSaveError(err, err.message().contains(QLatin1String("o código não foi alterado")) ? err.message()
                                                                                                     : SaveFailed);
        return;
    }
    if (nGrauCod > nGrauMax) {
        nGrauMax = nGrauCod;
        edtGraumx->setText(QString::number(nGrauMax));
    }
    const QString saved = save.code.trimmed();
    resetAccountDialog();
    if (!save.inclusion) {
        GroupBox1->setVisible(false);
    } else {
        const auto settings = chartSettings(company(QStringLiteral("MASCARA")), company(QStringLiteral("MDVCONTA")),
                                            company(QStringLiteral("MDVREDUZ")));
        edt_Conta->setText(kx::chart::nextCode(saved, settings.mask));
        edt_titulo->clear();
        edt_reduz->clear();
        edt_reduzn->clear();
        edt_Conta->setFocus();
    }
    sContaRetorno = saved;
    AbrePlano();
    DM->CS_Plano->locate(QStringLiteral("N_CONTA"), QVariantList{saved});
    if (backToPostingSide())
        return;
    if (!save.inclusion)
        DBGrid1->setFocus();
}

// An account opened from a lot's account field goes back to that lot, whose
// tab takes the chart's current account for the side left last.
bool TCF_CONTABIL::backToPostingSide()
{
    if (sLado != QLatin1String("D") && sLado != QLatin1String("C"))
        return false;
    GroupBox1->setVisible(false);
    PageControl1->setCurrentWidget(TabLan);
    return true;
}

void TCF_CONTABIL::btnCan_plaClick()
{
    RadioGroup1->setVisible(false);
    if (DM->CS_Plano->isOpen())
        DM->CS_Plano->cancel();
    GroupBox1->setVisible(false);
    AbrePlano();
    if (!sContaRetorno.isEmpty())
        DM->CS_Plano->locate(QStringLiteral("N_CONTA"), QVariantList{sContaRetorno});
    backToPostingSide();
}

// --- account deletion ---------------------------------------------------------

bool TCF_CONTABIL::deleteOneAccount(const QString &code, bool askFirst)
{
    if (askFirst && !dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return false;
    kx::chart::ChartMaintenance maintenance(ledger());
    bool withEntries = true;
    if (maintenance.entryCount(code) > 0) {
        const QString target = kx::chart::transferTarget(
            code, chartSettings(company(QStringLiteral("MASCARA")), {}, {}).mask);
        if (target != code && findAccount(ledger(), target).found
            && dialogs().confirm(QStringLiteral("Existe lançamento nesta conta ") + code
                                 + QStringLiteral(", deseja transferir seus lançamentos para a conta ") + target
                                 + QStringLiteral("?"))) {
            maintenance.transferEntries(code, target);
            // The target's and the groups' stored balances now lag behind its entries.
            sSaldoDesatualizado = QStringLiteral("S");
            dialogs().showMessage(QStringLiteral("Operação Concluída !"));
        }
        if (maintenance.entryCount(code) > 0)
            withEntries = dialogs().confirm(QStringLiteral("Existe lançamento nesta conta ") + code
                                            + QStringLiteral(", deseja eliminar seus lançamentos ?"))
                          && dialogs().confirm(QStringLiteral("Deseja realmente eliminar os lançamentos ?"));
    }
    if (withEntries) {
        if (maintenance.entryCount(code) > 0)
            sSaldoDesatualizado = QStringLiteral("S"); // the groups above still count the deleted entries
        maintenance.deleteAccount(code, true, DM->logFilePath());
    }
    return true;
}

void TCF_CONTABIL::btnExcClick()
{
    Dataset *plano = DM->CS_Plano;
    if (!plano->isOpen() || plano->isEmpty())
        return;
    QString answer = QStringLiteral("I");
    if (!dialogs().inputQuery(QStringLiteral("Marcados(M)/Individual(I)/Todos(T) ?: "),
                              QStringLiteral("Digite o Código p/ EXCLUIR (M/I/T): "), answer))
        return;
    answer = answer.trimmed().toUpper();
    QStringList codes;
    if (answer == QLatin1String("T") || answer == QLatin1String("M")) {
        for (int row = 0; row < plano->recordCount(); ++row)
            if (answer == QLatin1String("T") || DBGrid1->isMarked(row)) {
                plano->setRecNo(row + 1);
                codes << plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
            }
    } else {
        codes << plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
    }
    sAbaAtual = QStringLiteral("E");
    try {
        for (const QString &code : std::as_const(codes))
            if (!deleteOneAccount(code, answer != QLatin1String("T") && answer != QLatin1String("M")))
                break;
    } catch (const DbError &err) {
        // The account being deleted stays whole; the walk stops there.
        dialogs().message(MessageKind::Error, err.message());
    }
    sAbaAtual = QStringLiteral("P");
    // A chart just emptied here is not offered a template.
    openChart(false);
    atualiza();
    offerBalanceRebuild(); // now rather than at the tab's next showing
}

// --- chart listing ------------------------------------------------------------

void TCF_CONTABIL::SpeedButton5Click()
{
    QString first = QStringLiteral("0");
    if (!dialogs().inputQuery(QStringLiteral("Listagem do Plano de Contas"),
                              QStringLiteral("Número próxima página(Livro Digital=0): "), first))
        return;
    const bool digitalBook = first.trimmed() == QLatin1String("0");
    if (cb_arqdig)
        cb_arqdig->setChecked(digitalBook);
    QString order = QStringLiteral("N");
    if (!dialogs().inputQuery(QStringLiteral("ORDEM"), QStringLiteral("Numérica(N), Alfabética(A): "), order))
        return;
    const bool byTitle = order.trimmed().toUpper() == QLatin1String("A");
    kx::print::TextPrintJob job;
    kx::print::useDefaultPrinter(job);
    job.setFoldAccents(TextoImpressora(QStringLiteral("Í")) != QLatin1String("Í"));
    job.setTitle(QStringLiteral("Plano de Contas"));
    const Ledger books = ledger();
    kx::chart::writeChartListing(job, kx::chart::loadListingCompany(books), books.year,
                                 kx::chart::loadListedAccounts(books, byTitle), first.trimmed().toInt(),
                                 digitalBook);
    try {
        job.saveText(QDir(sPastaPrograma).filePath(QStringLiteral("Editor.txt")));
        if (digitalBook)
            job.savePdf(QDir(sPastaPrograma).filePath(QStringLiteral("LDIGITAL/%1/%2/PL.PDF")
                                                          .arg(books.company, 5, 10, QLatin1Char('0'))
                                                          .arg(books.year)));
        job.setPreview(true);
        job.close();
    } catch (const kx::print::PrintError &err) {
        dialogs().message(MessageKind::Error, err.message());
    }
    if (byTitle)
        AbrePlano();
}

// --- chart tab shown and toolbar ------------------------------------------------

void TCF_CONTABIL::TabPlaShow()
{
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnAtuPla})
        b->setEnabled(true);
    blankOtherTabs(PageControl1, TabPla);
    if (Tag() == 0 && !sAbaAtual.isEmpty())
        AbrePlano();
    sAbaAtual = QStringLiteral("P");
    offerBalanceRebuild();
    DBGrid1->setFocus();
}

void TCF_CONTABIL::offerBalanceRebuild()
{
    if (sSaldoDesatualizado == QLatin1String("S")) {
        const bool now = dialogs().ask(MessageKind::Confirmation,
                                       QStringLiteral("Foi feito exclusão de lotes ou Importação\r\nDeseja executar "
                                                      "atualização de saldo agora ?\r\n\r\nNão esqueça de atualizar "
                                                      "mais tarde(caso responda não)"),
                                       kx::ui::Button::Yes | kx::ui::Button::No)
                         == kx::ui::Button::Yes;
        sSaldoDesatualizado = QStringLiteral("N");
        if (now) {
            const QString account = contaAtual();
            if (!account.isEmpty()) {
                sContaSaldo = account;
                dDataSaldo = QDate(1961, 12, 12);
                atuaSaldo();
            }
            rebuildYear();
        }
    }
}

void TCF_CONTABIL::btnPlaClick()
{
    sAbaAtual = QStringLiteral("P");
    setTag(0);
    // Showing the chart tab re-opens the chart.
    if (PageControl1->currentWidget() == TabPla)
        TabPlaShow();
    else
        PageControl1->setCurrentWidget(TabPla);
    DBGrid1->setFocus();
}

void TCF_CONTABIL::SpeedButton8Click()
{
    showStandardDescriptions();
    AbrePlano();
}

void TCF_CONTABIL::showStandardDescriptions()
{
    Dataset *historico = DM->CS_Historico;
    historico->close();
    historico->setSelectSql(QStringLiteral("select * from C_HISTORICO where COD_EMP = :emp and COD_LOTE = 'NNN' "
                                           "order by COD_LOTE, COD_HIST"));
    historico->setParam(QStringLiteral("emp"), ledger().company);
    historico->open();
    kx::ui::ModuleRegistry::abre(QStringLiteral("TCF_Historico"), QStringLiteral("Históricos"), this, 0);
}
