#include "bookkeeping/CR_DUP.h"

#include "bookkeeping/BookForm.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"
#include "platform/print/TextReportOutput.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kx::bookkeeping {

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString AnyAccount = QStringLiteral("Cliente / Fornecedor");
const QString NoDuplicates = QStringLiteral("Não existe duplicatas pendêntes para este cliente/fornecedor.");
const QString ValueMask = QStringLiteral("###,###,###0.00");

// The bookkeeping form's chart on the company's accounts in code order.
void openWholeChart(int company)
{
    kx::data::reabre(DM->CS_Plano, {QStringLiteral("select * from C_PLANO where COD_EMP = :emp order by N_CONTA"),
                                    {{QStringLiteral("emp"), company}}});
}

// Moving the mouse over the report's buttons gives them the focus.
class HoverFocus : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter)
            static_cast<QWidget *>(watched)->setFocus();
        return false;
    }
};

} // namespace

TCR_DUP::TCR_DUP(const Ledger &ledger, QWidget *parent)
    : kx::ui::Form(parent)
    , m_ledger(ledger)
{
    setObjectName(QStringLiteral("TCR_DUP"));
    setWindowTitle(QStringLiteral("Duplicatas Pendêntes"));
    // Enter moves on from the fields below, but the search decides itself
    // whether the focus stays for another try.
    setEnterMovesFocus(false);
    auto *root = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    root->addLayout(left, 1);

    auto *search = new QGroupBox(
        QStringLiteral(" Pesquisar duplicatas de Clientes / Fornecedores (Digite qualquer parte do nome e tecle ENTER) "), this);
    auto *searchRow = new QHBoxLayout(search);
    edtPesquisa = new QLineEdit(search);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    lblConta = new QLabel(AnyAccount, search);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    QFont bold = lblConta->font();
    bold.setBold(true);
    lblConta->setFont(bold);
    searchRow->addWidget(edtPesquisa, 1);
    searchRow->addWidget(lblConta, 2);
    left->addWidget(search);
    connect(edtPesquisa, &QLineEdit::returnPressed, this, [this] {
        if (pesquisa())
            focusNextChild();
    });

    auto *box = new QGroupBox(QStringLiteral(" Lista/Edição de Duplicatas Pendêntes "), this);
    auto *boxLayout = new QVBoxLayout(box);
    PageControl1 = new QTabWidget(box);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabListagem = new QWidget(PageControl1);
    TabEdicao = new QWidget(PageControl1);
    PageControl1->addTab(TabListagem, QStringLiteral("Listagem"));
    PageControl1->addTab(TabEdicao, QStringLiteral("Edição"));
    auto *listLayout = new QVBoxLayout(TabListagem);
    DBGrid1 = new QTableWidget(0, 5, TabListagem);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Número DOC"), QStringLiteral("Data Vencimento"),
                                        QStringLiteral("Número da Conta"), QStringLiteral("titulo"), QStringLiteral("Valor")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    int column = 0;
    for (int width : {70, 90, 162, 260, 86})
        DBGrid1->setColumnWidth(column++, width);
    listLayout->addWidget(DBGrid1);
    auto *editLayout = new QFormLayout(TabEdicao);
    auto edit = [&](const char *name, const QString &caption) {
        auto *e = new QLineEdit(TabEdicao);
        e->setObjectName(QString::fromLatin1(name));
        editLayout->addRow(caption, e);
        return e;
    };
    edtDoc = edit("edtDoc", QStringLiteral("Número do Documento :"));
    edtDoc->setMaxLength(8);
    edtDataV = edit("edtDataV", QStringLiteral("Data de Vencimento :"));
    edtConta = edit("edtConta", QStringLiteral("Número da Conta :"));
    edtConta->setMaxLength(20);
    edtValor = edit("edtValor", QStringLiteral("Valor :"));
    for (QLineEdit *e : {edtDoc, edtDataV, edtConta, edtValor})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    TabEdicao->setEnabled(false);
    boxLayout->addWidget(PageControl1);

    auto *buttons = new QHBoxLayout;
    btnAlterar = kx::ui::nomeado(new QPushButton(QStringLiteral("A&lterar"), box), "btnAlterar");
    btnExcluir = kx::ui::nomeado(new QPushButton(QStringLiteral("Excl&uir"), box), "btnExcluir");
    btnSalvar = kx::ui::nomeado(new QPushButton(QStringLiteral("Salvar"), box), "btnSalvar");
    btnCancelar = kx::ui::nomeado(new QPushButton(QStringLiteral("&Cancelar"), box), "btnCancelar");
    for (QPushButton *b : {btnAlterar, btnExcluir, btnSalvar, btnCancelar}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    boxLayout->addLayout(buttons);
    left->addWidget(box, 1);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    left->addWidget(Gauge1);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Tamanho da Margem :"), this));
    edtMargem = new QSpinBox(this);
    edtMargem->setObjectName(QStringLiteral("edtMargem"));
    // Past 37 the value column would run off the page's 96 columns.
    edtMargem->setRange(0, MaxDuplicateMargin);
    edtMargem->setValue(10);
    right->addWidget(edtMargem);
    btnRelatorio = kx::ui::nomeado(new QPushButton(QStringLiteral("&Gerar Relatório"), this), "btnRelatorio");
    btnSair = kx::ui::nomeado(new QPushButton(QStringLiteral("&Sair"), this), "btnSair");
    auto *hover = new HoverFocus(this);
    for (QPushButton *b : {btnRelatorio, btnSair}) {
        b->setAutoDefault(false);
        b->installEventFilter(hover);
        right->addWidget(b);
    }
    right->addStretch();
    root->addLayout(right);

    connect(btnAlterar, &QPushButton::clicked, this, &TCR_DUP::AlterarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TCR_DUP::ExcluirClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TCR_DUP::SalvarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TCR_DUP::CancelarClick);
    connect(btnRelatorio, &QPushButton::clicked, this, &TCR_DUP::RelatorioClick);
    connect(btnSair, &QPushButton::clicked, this, &TCR_DUP::SairClick);
    resize(900, 560);
}

void TCR_DUP::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCR_DUP::FormShow()
{
    list();
}

void TCR_DUP::list(const QString &account)
{
    m_rows = readPendingDuplicates(m_ledger, account);
    DBGrid1->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const PendingDuplicate &d = m_rows.at(r);
        const QStringList cells = {d.doc, d.due.toString(QStringLiteral("dd/MM/yyyy")), d.account, d.title,
                                   FormatFloat(ValueMask, d.value)};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            if (c == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(r, c, item);
        }
    }
    if (!m_rows.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
}

int TCR_DUP::currentIndex() const
{
    const int row = DBGrid1->currentRow();
    return row >= 0 && row < m_rows.size() ? row : -1;
}

bool TCR_DUP::pesquisa()
{
    const QString typed = edtPesquisa->text().trimmed();
    if (typed.isEmpty()) {
        list();
        lblConta->setText(AnyAccount);
        return true;
    }
    ChartAccountRef chosen;
    const QList<ChartAccountRef> found = accountsTitled(m_ledger, typed);
    if (!found.isEmpty()) {
        chosen = found.first();
    } else {
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
        Dataset *plano = DM->CS_Plano;
        openWholeChart(m_ledger.company);
        TCF_PlanoConta chooser(this);
        chooser.setTag(1);
        chooser.showModal();
        if (!plano->hasCurrentRow())
            return false;
        chosen = {plano->field(QStringLiteral("N_CONTA"))->asString().trimmed(),
                  plano->field(QStringLiteral("TITULO"))->asString()};
    }
    list(chosen.code);
    lblConta->setText(chosen.code + QStringLiteral(" - ") + chosen.title);
    if (m_rows.isEmpty()) {
        dialogs().message(MessageKind::Warning, NoDuplicates);
        edtPesquisa->setFocus();
        return false;
    }
    return true;
}

void TCR_DUP::AlterarClick()
{
    const int index = currentIndex();
    if (index < 0)
        return;
    PageControl1->setCurrentWidget(TabEdicao);
    TabEdicao->setEnabled(true);
    TabListagem->setEnabled(false);
    btnAlterar->setEnabled(false);
    btnExcluir->setEnabled(false);
    btnSalvar->setEnabled(true);
    btnCancelar->setEnabled(true);
    m_editing = index;
    const PendingDuplicate &d = m_rows.at(index);
    edtDoc->setText(d.doc);
    edtDataV->setText(d.due.toString(QStringLiteral("dd/MM/yyyy")));
    edtConta->setText(d.account);
    edtValor->setText(FormatFloat(ValueMask, d.value));
    edtDoc->setFocus();
}

void TCR_DUP::listButtons()
{
    const bool any = !m_rows.isEmpty();
    btnAlterar->setEnabled(any);
    btnExcluir->setEnabled(any);
    btnSalvar->setEnabled(false);
    btnCancelar->setEnabled(false);
}

void TCR_DUP::toListPage()
{
    m_editing = -1;
    TabListagem->setEnabled(true);
    PageControl1->setCurrentWidget(TabListagem);
    TabEdicao->setEnabled(false);
}

void TCR_DUP::ExcluirClick()
{
    const int index = currentIndex();
    if (index >= 0 && dialogs().confirm(QStringLiteral("Elimina o registro corrente ?"))) {
        const DuplicateChange result = deleteDuplicate(m_ledger, m_rows.at(index));
        if (result != DuplicateChange::Done)
            dialogs().message(MessageKind::Warning, duplicateChangeMessage(result));
        const QString shown = lblConta->text() == AnyAccount ? QString() : m_rows.at(index).account;
        list(shown);
        if (!m_rows.isEmpty())
            DBGrid1->setCurrentCell(qMin(index, int(m_rows.size()) - 1), 0);
    }
    listButtons();
}

void TCR_DUP::SalvarClick()
{
    const QString saveError = duplicateChangeMessage(DuplicateChange::Invalid);
    if (m_editing < 0 || m_editing >= m_rows.size()) {
        dialogs().message(MessageKind::Error, saveError);
        return;
    }
    PendingDuplicate edited = m_rows.at(m_editing);
    edited.doc = edtDoc->text().trimmed();
    edited.due = QDate::fromString(edtDataV->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    edited.account = edtConta->text().trimmed();
    double value = 0;
    if (!TryStrToFloat(edtValor->text(), value) || edtValor->text().trimmed().isEmpty()) {
        dialogs().message(MessageKind::Error, saveError);
        return;
    }
    edited.value = value;
    DuplicateChange result = DuplicateChange::Invalid;
    try {
        result = correctDuplicate(m_ledger, m_rows.at(m_editing), edited);
    } catch (const DbError &) {
        m_ledger.transaction->rollbackRetaining();
    }
    if (result == DuplicateChange::Invalid) {
        dialogs().message(MessageKind::Error, saveError);
        return;
    }
    // Saved, or another desk got there first: either way the list shows
    // what the database now holds.
    if (result != DuplicateChange::Done)
        dialogs().message(MessageKind::Warning, duplicateChangeMessage(result));
    const int index = m_editing;
    const QString shown = lblConta->text() == AnyAccount ? QString() : m_rows.at(index).account;
    list(shown);
    if (!m_rows.isEmpty())
        DBGrid1->setCurrentCell(qMin(index, int(m_rows.size()) - 1), 0);
    listButtons();
    toListPage();
}

void TCR_DUP::CancelarClick()
{
    listButtons();
    toListPage();
}

void TCR_DUP::RelatorioClick()
{
    kx::print::previewTextReport(QStringLiteral("Duplicatas Pendêntes"), [&](kx::print::TextPrintJob &job) {
        DuplicateReportInput in;
        in.company = workingBookCompany().party;
        in.margin = edtMargem->value();
        in.duplicates = readPendingDuplicates(m_ledger);
        job.setTitle(QStringLiteral("Duplicatas Pendentes"));
        setUpDuplicateReportJob(job);
        writeDuplicateReport(job, in, [this](int percent) { Gauge1->setValue(percent); });
    });
    Gauge1->setValue(0);
    list();
    lblConta->setText(AnyAccount);
}

void TCR_DUP::SairClick()
{
    openWholeChart(m_ledger.company);
    accept();
}

void registraDuplicatas()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCR_DUP"), [](QWidget *parent, int) {
        if (auto *contabil = qobject_cast<TCF_CONTABIL *>(parent)) {
            TCR_DUP form(contabil->ledger(), parent);
            form.showModal();
        }
    });
}

} // namespace kx::bookkeeping
