#include "bookkeeping/closing/CU_NExp.h"

#include "bookkeeping/CU_CONTABIL_Comum.h"
#include "bookkeeping/RepresentationLetter.h"
#include "platform/print/TextReportOutput.h"
#include "bookkeeping/closing/StatementForm.h"
#include "platform/db/Query.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace kx::bookkeeping;
using kx::ui::dialogs;
using kx::ui::MessageKind;

TCF_NEXP::TCF_NEXP(const Ledger &ledger, QWidget *parent)
    : kx::ui::Form(parent)
    , m_ledger(ledger)
    , m_rows(ledger)
{
    setObjectName(QStringLiteral("TCF_NEXP"));
    setWindowTitle(QStringLiteral("Nota Explicativa"));
    setEnterMovesFocus(false); // Enter starts a paragraph in the notes
    auto *root = new QVBoxLayout(this);
    root->addWidget(statementHeading(
        this,
        QStringLiteral("Nota Explicativa(Cada linha é um parágrafo, ao digitar não deixar linha em branco nos parágrafos)")));

    auto *grid = new QGridLayout;
    for (int k = 0; k < NoteCount; ++k) {
        auto *memo = new QTextEdit(this);
        memo->setObjectName(QStringLiteral("Memo%1").arg(k + 1));
        memo->setAcceptRichText(false);
        // The editor wraps where the printed line ends.
        memo->setLineWrapMode(QTextEdit::FixedColumnWidth);
        memo->setLineWrapColumnOrWidth(NoteWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setMinimumHeight(40);
        memo->setMaximumHeight(70);
        Memo[size_t(k)] = memo;
        const int column = k < 7 ? 0 : 2;
        const int row = k < 7 ? k : k - 7;
        grid->addWidget(new QLabel(QStringLiteral("%1 :").arg(k + 1), this), row, column, Qt::AlignTop);
        grid->addWidget(memo, row, column + 1);
    }
    root->addLayout(grid);

    auto *bottom = new QHBoxLayout;
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(60);
    edtData = statementDateEdit(this, "edtData");
    cb_arqdig = new QCheckBox(QStringLiteral("Não imprimir a numeração de páginas (Arquivo Digital)"), this);
    cb_arqdig->setObjectName(QStringLiteral("cb_arqdig"));
    bottom->addWidget(new QLabel(QStringLiteral("Página:"), this));
    bottom->addWidget(Edit2);
    bottom->addWidget(new QLabel(QStringLiteral("Data Emissão:"), this));
    bottom->addWidget(edtData);
    bottom->addWidget(cb_arqdig);
    bottom->addStretch();
    btnImp = new QPushButton(QStringLiteral("Imprimir / Visualizar"), this);
    btnImp->setObjectName(QStringLiteral("btnImp"));
    Button1 = new QPushButton(QStringLiteral("Gravar p/ ECD"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    btnFec = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFec->setObjectName(QStringLiteral("btnFec"));
    for (QPushButton *b : {btnImp, Button1, btnFec}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    root->addLayout(bottom);
    // The window closes only through "&Fechar", which saves.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setCloseButton(btnFec);
    connect(btnImp, &QPushButton::clicked, this, &TCF_NEXP::btnImpClick);
    connect(Button1, &QPushButton::clicked, this, &TCF_NEXP::Button1Click);
    connect(btnFec, &QPushButton::clicked, this, &TCF_NEXP::btnFecClick);
}

void TCF_NEXP::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCF_NEXP::FormShow()
{
    m_pdfFolder = digitalBookFolder(kx::sys::programFolder(), m_ledger.company, m_ledger.year);
    const NotesCompany company = notesCompany(m_ledger);
    m_period = notesPeriod(m_ledger.year, company.ended);
    edtData->setValue(m_period.last.toString(QStringLiteral("dd/MM/yyyy")));
    const QStringList stored = m_rows.load(m_period);
    auto counters = openQuery(m_ledger,
                              QStringLiteral("select DIARIO_PF, DR_PF, BALANCO_PF from O_EMPRESA where COD_EMP = :emp"),
                              {{QStringLiteral("emp"), m_ledger.company}});
    Edit2->setText(QString::number(counters->eof() ? 0
                                                   : notesFirstPage(counters->value(0), counters->value(1),
                                                                    counters->value(2))));
    const QStringList proposed = proposedNotes(company);
    for (int k = 0; k < NoteCount; ++k) {
        Memo[size_t(k)]->clear();
        if (!stored.value(k).trimmed().isEmpty())
            Memo[size_t(k)]->setPlainText(stored.value(k));
        else if (k < proposed.size())
            Memo[size_t(k)]->setPlainText(proposed[k]);
    }
    Edit2->setFocus();
}

QStringList TCF_NEXP::notes() const
{
    QStringList texts;
    for (const QTextEdit *memo : Memo)
        texts << memo->toPlainText();
    return texts;
}

void TCF_NEXP::btnImpClick()
{
    NotesPage page;
    bool ok = false;
    page.firstPage = Edit2->text().trimmed().toInt(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error, contabil::notAnInteger(Edit2->text()));
        return;
    }
    page.issued = QDate::fromString(edtData->value(), QStringLiteral("dd/MM/yyyy"));
    if (!page.issued.isValid()) {
        dialogs().message(MessageKind::Error, QStringLiteral("'%1' não é uma data válida").arg(edtData->value()));
        return;
    }
    page.digitalFile = cb_arqdig->isChecked();
    page.period = m_period;
    page.year = m_ledger.year;
    page.signers = statementSigners(m_ledger);
    const QStringList texts = notes();
    const QString title = QStringLiteral("Nota Explicativa");
    kx::print::previewTextReport(
        title,
        [&](kx::print::TextPrintJob &job) {
            job.setTitle(title);
            kx::print::useDefaultPrinter(job);
            job.setLinesPerPage(88);
            job.setLinesPerInch(8);
            job.setColumns(96);
            job.setCharsPerInch(12);
            job.setFoldAccents(true);
            job.open();
            printNotes(job, texts, page);
        },
        [&](kx::print::TextPrintJob &job) {
            if (!page.digitalFile)
                return;
            QDir().mkpath(m_pdfFolder);
            job.savePdf(QDir(m_pdfFolder).filePath(QStringLiteral("NE.PDF")));
        });
}

void TCF_NEXP::Button1Click()
{
    if (const QString refused = m_rows.saveEcd(notes(), m_ledger.year); !refused.isEmpty())
        dialogs().message(MessageKind::Warning, refused);
}

void TCF_NEXP::btnFecClick()
{
    if (const QString refused = m_rows.save(notes()); !refused.isEmpty()) {
        dialogs().message(MessageKind::Warning, refused);
        return;
    }
    accept();
}
