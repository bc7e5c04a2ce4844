#include "bookkeeping/CQ_Balancete.h"

#include "bookkeeping/BookForm.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/RepresentationLetter.h"
#include "platform/print/TextReportOutput.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace kx::bookkeeping {

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

enum Period { Mensal, Acumulado };

} // namespace

TCR_Balancete::TCR_Balancete(const Ledger &ledger, int maxGrade, QWidget *parent)
    : kx::ui::Form(parent)
    , m_ledger(ledger)
    , m_maxGrade(maxGrade)
{
    setObjectName(QStringLiteral("TCR_Balancete"));
    setWindowTitle(QStringLiteral("Balancete"));
    auto *root = new QVBoxLayout(this);
    lblTitulo = bookTitlePanel(this, QStringLiteral("Impressão do Balancete"));
    root->addWidget(lblTitulo);

    auto edit = [this](QFormLayout *fields, const char *name, const QString &caption, const char *text) {
        auto *e = new QLineEdit(QString::fromLatin1(text), this);
        e->setObjectName(QString::fromLatin1(name));
        fields->addRow(caption, e);
        return e;
    };
    auto *months = new QFormLayout;
    edtMesi = edit(months, "edtMesi", QStringLiteral("Mês Inicial :"), "01");
    edtmesf = edit(months, "edtmesf", QStringLiteral("Mês Final :"), "12");
    edtMesi->setMaxLength(2);
    edtmesf->setMaxLength(2);
    root->addLayout(months);

    edtPeriodo = new kx::ui::RadioGroup(QStringLiteral(" Período "),
                                        {QStringLiteral("Mensal"), QStringLiteral("Acumulado")}, this);
    edtPeriodo->setObjectName(QStringLiteral("edtPeriodo"));
    edtPeriodo->setColumns(2);
    edtPeriodo->setItemIndex(Acumulado);
    root->addWidget(edtPeriodo);
    // The group itself never holds the focus: leaving it is leaving its items.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (old && edtPeriodo->isAncestorOf(old) && !(now && edtPeriodo->isAncestorOf(now)))
            edtPeriodoExit();
    });

    auto *fields = new QFormLayout;
    edtNivel = new QComboBox(this);
    edtNivel->setObjectName(QStringLiteral("edtNivel"));
    fields->addRow(QStringLiteral("Nivel de quebra por grau :"), edtNivel);
    edtNPP = edit(fields, "edtNPP", QStringLiteral("Número da Próxima Página :"), "2");
    edtQvias = edit(fields, "edtQvias", QStringLiteral("QTD de Vias :"), "1");
    root->addLayout(fields);
    for (auto [box, name, caption] :
         {std::tuple{&edtSpg, "edtSpg", QStringLiteral("Salta Página após total do Grupo ?")},
          std::tuple{&cb_arqdig, "cb_arqdig", QStringLiteral("GerarPDF Arquivo Digital (Não imprime numeração páginas)")}}) {
        *box = new QCheckBox(caption, this);
        (*box)->setObjectName(QString::fromLatin1(name));
        root->addWidget(*box);
    }

    const BookFormBottom bottom = addBookFormBottom(this, root);
    Gauge1 = bottom.gauge;
    dir_pdf = bottom.dirPdf;
    BitBtn3 = bottom.run;
    btnFec = bottom.close;
    connect(BitBtn3, &QPushButton::clicked, this, &TCR_Balancete::BitBtn3Click);
}

void TCR_Balancete::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCR_Balancete::FormShow()
{
    dir_pdf->setText(digitalBookFolder(kx::sys::programFolder(), m_ledger.company, m_ledger.year));
    edtNivel->clear();
    edtNivel->addItems(breakGradeList(m_maxGrade));
    edtNivel->setCurrentIndex(0);
    // Set once: coming back from the preview must not undo typed months,
    // which would print the whole year under the wording of one month.
    edtMesi->setText(QStringLiteral("01"));
    edtmesf->setText(QStringLiteral("12"));
    edtNivel->setFocus();
}

void TCR_Balancete::edtPeriodoExit()
{
    if (edtPeriodo->itemIndex() == Acumulado) {
        edtMesi->setText(QStringLiteral("01"));
        edtmesf->setText(QStringLiteral("12"));
    } else if (edtPeriodo->itemIndex() == Mensal) {
        const QString month = StrZero(QString::number(kx::clock::today().month()), 2);
        edtMesi->setText(month);
        edtmesf->setText(month);
    }
}

void TCR_Balancete::BitBtn3Click()
{
    TrialBalanceOptions options;
    try {
        options.firstMonth = bookInteger(edtMesi->text());
        options.lastMonth = bookInteger(edtmesf->text());
        options.firstPage = bookInteger(edtNPP->text());
        options.copies = bookInteger(edtQvias->text());
    } catch (const BookFieldError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    const QString months = monthsProblem(options.firstMonth, options.lastMonth);
    if (!months.isEmpty()) {
        dialogs().message(MessageKind::Error, months);
        return;
    }
    options.year = m_ledger.year;
    options.maxGrade = m_maxGrade;
    options.breakText = edtNivel->currentText();
    options.breakGrade = breakGradeOf(options.breakText);
    options.accumulated = edtPeriodo->itemIndex() != Mensal;
    options.pageAfterGroup = edtSpg->isChecked();
    options.digitalFile = cb_arqdig->isChecked();

    TrialBalanceBook book(workingBookCompany().party, options);
    book.setProgress([this](int percent) { Gauge1->setValue(percent); });
    const QString folder = dir_pdf->text();
    kx::print::previewTextReport(
        QStringLiteral("Balancete"), [&](kx::print::TextPrintJob &job) { book.write(job, readTrialAccounts(m_ledger)); },
        [&](kx::print::TextPrintJob &job) {
            if (options.digitalFile)
                saveBookPdf(job, folder, QStringLiteral("BL.PDF"));
        });
    Gauge1->setValue(0);
}

void registraBalancete()
{
    // The book reads the year, the company and the chart's grades of the
    // bookkeeping form beneath.
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCR_Balancete"), [](QWidget *parent, int) {
        if (auto *contabil = qobject_cast<TCF_CONTABIL *>(parent)) {
            TCR_Balancete form(contabil->ledger(), contabil->edtGraumx->text().trimmed().toInt(), parent);
            form.showModal();
        }
    });
}

} // namespace kx::bookkeeping
