#include "bookkeeping/CQ_Diario.h"

#include "bookkeeping/BookForm.h"
#include "bookkeeping/CQ_LDigital.h"
#include "bookkeeping/CQ_Razao.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/RR_Termo.h"
#include "bookkeeping/RepresentationLetter.h"
#include "platform/print/TextReportOutput.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace kx::bookkeeping {

using kx::ui::dialogs;
using kx::ui::MessageKind;

TCR_Diario::TCR_Diario(const Ledger &ledger, QWidget *parent)
    : kx::ui::Form(parent)
    , m_ledger(ledger)
{
    setObjectName(QStringLiteral("TCR_Diario"));
    setWindowTitle(QStringLiteral("Diário"));
    auto *root = new QVBoxLayout(this);
    lblTitulo = bookTitlePanel(this, QStringLiteral("Impressão do Diário"));
    root->addWidget(lblTitulo);

    auto *fields = new QFormLayout;
    auto edit = [this](const char *name, const char *text) {
        auto *e = new QLineEdit(QString::fromLatin1(text), this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto dateEdit = [this](const char *name) {
        auto *e = new kx::ui::MaskedEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setEditMask(QStringLiteral("!99/99/9999;1;_"));
        return e;
    };
    edtNumOrdem = edit("edtNumOrdem", "1");
    edtPeriodoi = dateEdit("edtPeriodoi");
    edtPeriodof = dateEdit("edtPeriodof");
    edtNPL = edit("edtNPL", "1");
    edtNPP = edit("edtNPP", "2");
    edtQvias = edit("edtQvias", "1");
    edtQLP = edit("edtQLP", "82");
    fields->addRow(QStringLiteral("Número de Ordem :"), edtNumOrdem);
    fields->addRow(QStringLiteral("Período Inicial :"), edtPeriodoi);
    fields->addRow(QStringLiteral("Período Final :"), edtPeriodof);
    fields->addRow(QStringLiteral("Número do próximo Lançamento :"), edtNPL);
    fields->addRow(QStringLiteral("Número da Próxima Página :"), edtNPP);
    fields->addRow(QStringLiteral("Quantidade de Vias :"), edtQvias);
    fields->addRow(QStringLiteral("Quantidade de Linhas por Página :"), edtQLP);
    root->addLayout(fields);

    auto check = [this, root](const char *name, const QString &caption, bool checked) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(checked);
        root->addWidget(c);
        return c;
    };
    CheckBox1 = check("CheckBox1", QStringLiteral("Imprime Endereço da Empresa na primeira página ?"), true);
    CheckBox2 = check("CheckBox2", QStringLiteral("Salta 1(uma) linha por lançamento ?"), false);
    cb_arqdig = check("cb_arqdig", QStringLiteral("GerarPDF Arquivo Digital (Não imprime numeração páginas)"), false);

    const BookFormBottom bottom = addBookFormBottom(this, root);
    Gauge1 = bottom.gauge;
    dir_pdf = bottom.dirPdf;
    BitBtn3 = bottom.run;
    btnFec = bottom.close;
    connect(BitBtn3, &QPushButton::clicked, this, &TCR_Diario::BitBtn3Click);
}

void TCR_Diario::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCR_Diario::FormShow()
{
    dir_pdf->setText(digitalBookFolder(kx::sys::programFolder(), m_ledger.company, m_ledger.year));
    // Set once: coming back from the preview must not undo a typed period.
    const BookPeriod period = bookYearPeriod(m_ledger.year);
    edtPeriodoi->setValue(period.first);
    edtPeriodof->setValue(period.last);
    const OrderNumber order = bookOrderNumber(workingCompanyValue("DATAF").toDateTime().date(), m_ledger.year);
    if (order.foundationMissing)
        dialogs().message(MessageKind::Warning, MsgOrdemSemFundacao);
    edtNumOrdem->setText(QString::number(order.number));
    edtNumOrdem->setFocus();
}

void TCR_Diario::BitBtn3Click()
{
    JournalOptions options;
    const BookFormFields fields{edtNumOrdem, edtPeriodoi, edtPeriodof, edtNPL,   edtNPP,
                                edtQvias,    CheckBox1,   CheckBox2,   cb_arqdig};
    try {
        readBookFields(fields, m_ledger.year, options);
        options.linesPerPage = bookInteger(edtQLP->text());
    } catch (const BookFieldError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }

    JournalBook book(m_ledger, workingBookCompany(), options);
    book.setProgress([this](int percent) { Gauge1->setValue(percent); });
    JournalResult result;
    const bool done = runBook(QStringLiteral("Diario"), options, dir_pdf->text(), QStringLiteral("DI.PDF"), Gauge1,
                              [&](kx::print::TextPrintJob &job) { result = book.write(job); });
    if (!done)
        return;
    Dataset *emp = DM->OS_Empresas;
    emp->edit();
    emp->setValue(QStringLiteral("DIARIO_PF"), result.lastPage);
    emp->post();
    DM->Tran_Main->commitRetaining();
    if (!result.entriesWithoutAccount.isEmpty()) {
        QStringList numbers;
        for (int n : result.entriesWithoutAccount)
            numbers << QString::number(n);
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Lançamentos impressos sem conta no plano de contas da empresa:\r\n")
                              + numbers.join(QStringLiteral(", ")));
    }
}

void registraLivros()
{
    // The books read the year and the company of the bookkeeping form beneath.
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCR_Diario"), [](QWidget *parent, int) {
        if (auto *contabil = qobject_cast<TCF_CONTABIL *>(parent)) {
            TCR_Diario form(contabil->ledger(), parent);
            form.showModal();
        }
    });
    registraRazao();
    registraTermo();
    registraLivroDigital();
}

} // namespace kx::bookkeeping
