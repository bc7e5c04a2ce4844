#include "bookkeeping/CQ_Razao.h"

#include "bookkeeping/BookForm.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/LedgerBook.h"
#include "bookkeeping/PostingAids.h"
#include "bookkeeping/RepresentationLetter.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kx::bookkeeping {

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString DateMask = QStringLiteral("!99/99/9999;1;_");

} // namespace

TCR_Razao::TCR_Razao(const Ledger &ledger, int highestGrade, QWidget *parent)
    : kx::ui::Form(parent)
    , m_ledger(ledger)
    , m_highestGrade(highestGrade)
{
    setObjectName(QStringLiteral("TCR_Razao"));
    setWindowTitle(QStringLiteral("Razão"));
    auto *root = new QVBoxLayout(this);
    lblTitulo = bookTitlePanel(this, QStringLiteral("Impressão do Razão"));
    root->addWidget(lblTitulo);

    auto edit = [this](const char *name, const char *text) {
        auto *e = new QLineEdit(QString::fromUtf8(text), this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto masked = [this](const char *name, const QString &mask) {
        auto *e = new kx::ui::MaskedEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setEditMask(mask);
        return e;
    };
    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto check = [this](const char *name, const QString &caption, bool checked) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(checked);
        return c;
    };

    edtTitulo = edit("edtTitulo", "RAZAO ANALITICO");
    edtNumOrdem = edit("edtNumOrdem", "1");
    edtPeriodoi = masked("edtPeriodoi", DateMask);
    edtperiodof = masked("edtperiodof", DateMask);
    edtContai = masked("edtContai", QString());
    edtContaf = masked("edtContaf", QString());
    lblContai = label("lblContai");
    lblTituloi = label("lblTituloi");
    lblContaf = label("lblContaf");
    lblTitulof = label("lblTitulof");
    edtQvias = edit("edtQvias", "1");

    auto *fields = new QGridLayout;
    int row = 0;
    auto addRow = [&](const QString &caption, QWidget *field, QWidget *beside = nullptr) {
        fields->addWidget(new QLabel(caption, this), row, 0);
        fields->addWidget(field, row, 1);
        if (beside)
            fields->addWidget(beside, row, 2);
        ++row;
    };
    addRow(QStringLiteral("Títilo do Relatório :"), edtTitulo,
           new QLabel(QStringLiteral("(LIVRO CAIXA p/ razão do caixa)"), this));
    addRow(QStringLiteral("Número de Ordem :"), edtNumOrdem);
    addRow(QStringLiteral("Período Inicial :"), edtPeriodoi);
    addRow(QStringLiteral("Período Final :"), edtperiodof);
    auto rangeEnd = [this](QLabel *code, QLabel *title) {
        auto *w = new QWidget(this);
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(code);
        l->addWidget(title, 1);
        return w;
    };
    addRow(QStringLiteral("Conta Inicial :"), edtContai, rangeEnd(lblContai, lblTituloi));
    addRow(QStringLiteral("Conta Final :"), edtContaf, rangeEnd(lblContaf, lblTitulof));
    addRow(QStringLiteral("Quantidade de Vias :"), edtQvias);
    fields->setColumnStretch(2, 1);
    root->addLayout(fields);

    RadioGroup1 = new QGroupBox(QStringLiteral(" Forma de Imprimir o Periodo ? "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *radios = new QVBoxLayout(RadioGroup1);
    rbPeriodo = new QRadioButton(QStringLiteral("Período (Janeiro a Dezembro de AAAA)"), RadioGroup1);
    rbMesAMes = new QRadioButton(QStringLiteral("Mês a mês (Janeiro/AAAA ... Dezembro/AAAA)"), RadioGroup1);
    rbPeriodo->setChecked(true);
    radios->addWidget(rbPeriodo);
    radios->addWidget(rbMesAMes);

    GroupBox1 = new QGroupBox(QStringLiteral(" Continuação de Impressão "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *continuation = new QFormLayout(GroupBox1);
    edtNPL = edit("edtNPL", "1");
    edtDatapi = masked("edtDatapi", DateMask);
    edtNPP = edit("edtNPP", "2");
    continuation->addRow(QStringLiteral("Número do próximo Lançamento :"), edtNPL);
    continuation->addRow(QStringLiteral("Data onde parou a Impressão :"), edtDatapi);
    continuation->addRow(QStringLiteral("Número da Próxima Página :"), edtNPP);

    auto *groups = new QHBoxLayout;
    groups->addWidget(RadioGroup1);
    groups->addWidget(GroupBox1);
    root->addLayout(groups);

    edtImprCParti = check("edtImprCParti", QStringLiteral("Imprime Contra Partida ?"), true);
    CheckBox1 = check("CheckBox1", QStringLiteral("Imprime Endereço da Empresa na primeira página ?"), false);
    CheckBox2 = check("CheckBox2", QStringLiteral("Salta 1(uma) linha por lançamento ?"), false);
    cb_arqdig = check("cb_arqdig", QStringLiteral("GerarPDF Arquivo Digital (Não imprime numeração páginas)"), false);
    for (QCheckBox *c : {edtImprCParti, CheckBox1, CheckBox2, cb_arqdig})
        root->addWidget(c);

    const BookFormBottom bottom = addBookFormBottom(this, root);
    Gauge1 = bottom.gauge;
    dir_pdf = bottom.dirPdf;
    BitBtn3 = bottom.run;
    btnFec = bottom.close;
    connect(BitBtn3, &QPushButton::clicked, this, &TCR_Razao::BitBtn3Click);

    for (kx::ui::MaskedEdit *e : {edtContai, edtContaf}) {
        new SearchMaskFilter(e, [this] { return accountCodeMask(); });
        e->installEventFilter(this);
    }
}

QString TCR_Razao::accountCodeMask() const
{
    auto yes = [](const char *column) { return workingCompanyText(column) == QLatin1String("S"); };
    return accountSearchMask(workingCompanyText("MASCARA").trimmed(), yes("MDVCONTA"), yes("MCRED"), yes("MDVREDUZ"));
}

void TCR_Razao::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

bool TCR_Razao::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving an account edit for another control of the form; a window
    // taking the focus away (the chooser, a message) is not leaving it.
    if (event->type() == QEvent::FocusOut && !m_closing && !m_choosing) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == edtContai)
                edtContaiExit();
            else if (watched == edtContaf)
                edtContafExit();
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TCR_Razao::openWholeChart()
{
    kx::data::reabre(DM->CS_Plano, {QStringLiteral("select * from C_PLANO where COD_EMP = :emp order by N_CONTA"),
                                    {{QStringLiteral("emp"), m_ledger.company}}});
}

void TCR_Razao::toFirstAnalytic()
{
    Dataset *plano = DM->CS_Plano;
    while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < m_highestGrade)
        plano->next();
}

void TCR_Razao::FormShow()
{
    dir_pdf->setText(digitalBookFolder(kx::sys::programFolder(), m_ledger.company, m_ledger.year));
    // Set once: coming back from the preview must not undo a typed period.
    const BookPeriod period = bookYearPeriod(m_ledger.year);
    edtPeriodoi->setValue(period.first);
    edtperiodof->setValue(period.last);
    Dataset *plano = DM->CS_Plano;
    openWholeChart();
    toFirstAnalytic();
    if (plano->hasCurrentRow()) {
        lblContai->setText(plano->field(QStringLiteral("N_CONTA"))->asString().trimmed());
        lblTituloi->setText(QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
    }
    plano->last();
    if (plano->hasCurrentRow()) {
        lblContaf->setText(plano->field(QStringLiteral("N_CONTA"))->asString().trimmed());
        lblTitulof->setText(QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
    }
    edtNumOrdem->setFocus();
}

void TCR_Razao::chooseAccount(kx::ui::MaskedEdit *edit, QLabel *code, QLabel *title)
{
    m_choosing = true;
    Dataset *plano = DM->CS_Plano;
    const QString typed = edit->value().trimmed();
    if (typed.isEmpty()) {
        openWholeChart();
    } else {
        kx::data::reabre(plano, accountSearchQuery(m_ledger.company, typed,
                                                   workingCompanyText("MCRED") == QLatin1String("S")));
        toFirstAnalytic();
        if (plano->eof()) {
            dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
            openWholeChart();
        }
    }
    TCF_PlanoConta chooser(this);
    chooser.setTag(1);
    chooser.showModal();
    edit->setEditMask(QString());
    edit->clear();
    if (plano->hasCurrentRow()) {
        code->setText(plano->field(QStringLiteral("N_CONTA"))->asString().trimmed());
        title->setText(QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
    }
    m_choosing = false;
}

void TCR_Razao::edtContaiExit()
{
    chooseAccount(edtContai, lblContai, lblTituloi);
    edtContaf->setFocus();
}

void TCR_Razao::edtContafExit()
{
    chooseAccount(edtContaf, lblContaf, lblTitulof);
}

void TCR_Razao::BitBtn3Click()
{
    LedgerOptions options;
    try {
        readBookFields({edtNumOrdem, edtPeriodoi, edtperiodof, edtNPL, edtNPP, edtQvias, CheckBox1, CheckBox2, cb_arqdig},
                       m_ledger.year, options);
        if (!edtDatapi->isBlank())
            options.stoppedAt = bookDate(edtDatapi->text());
    } catch (const BookFieldError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    options.title = edtTitulo->text();
    options.initialAccount = lblContai->text();
    options.finalAccount = lblContaf->text();
    options.monthByMonth = rbMesAMes->isChecked();
    options.counterpart = edtImprCParti->isChecked();

    LedgerBook book(m_ledger, workingBookCompany(), options);
    book.setProgress([this](int percent) { Gauge1->setValue(percent); });
    runBook(QStringLiteral("Razao"), options, dir_pdf->text(), QStringLiteral("RZ.PDF"), Gauge1,
            [&](kx::print::TextPrintJob &job) { book.write(job); });
}

void TCR_Razao::FormClose()
{
    openWholeChart();
    toFirstAnalytic();
    if (CF_CONTABIL)
        CF_CONTABIL->atualiza();
}

void TCR_Razao::done(int result)
{
    if (!m_closing) {
        m_closing = true;
        FormClose();
    }
    kx::ui::Form::done(result);
}

void registraRazao()
{
    // The ledger reads the year, the company and the highest grade of the
    // bookkeeping form beneath.
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCR_Razao"), [](QWidget *parent, int) {
        if (auto *contabil = qobject_cast<TCF_CONTABIL *>(parent)) {
            TCR_Razao form(contabil->ledger(), contabil->edtGraumx->text().trimmed().toInt(), parent);
            form.showModal();
        }
    });
}

} // namespace kx::bookkeeping
