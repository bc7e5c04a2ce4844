#include "bookkeeping/closing/CU_DMPL.h"

#include "bookkeeping/closing/CU_DLPA.h"
#include "bookkeeping/closing/CU_NExp.h"

#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"
#include "platform/print/TextReportOutput.h"
#include "bookkeeping/closing/StatementForm.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kx::bookkeeping;
using kx::ui::dialogs;
using kx::ui::MessageKind;

TCF_DMPL::TCF_DMPL(const Ledger &ledger, QWidget *parent)
    : kx::ui::Form(parent)
    , m_ledger(ledger)
{
    setObjectName(QStringLiteral("TCF_DMPL"));
    setWindowTitle(QStringLiteral("DMPL - Demonstração das Mutações do Patrimônio Líquido"));
    auto *root = new QVBoxLayout(this);
    auto *period = new QGroupBox(QStringLiteral(" Período "), this);
    auto *dates = new QHBoxLayout(period);
    edtDatai = statementDateEdit(period, "edtDatai");
    edtDataf = statementDateEdit(period, "edtDataf");
    dates->addWidget(edtDatai);
    dates->addWidget(new QLabel(QStringLiteral("a"), period));
    dates->addWidget(edtDataf);
    root->addWidget(period);
    auto *fields = new QFormLayout;
    edtDatae = statementDateEdit(this, "edtDatae");
    fields->addRow(QStringLiteral("Data de Emissão da DMPL :"), edtDatae);
    edtNPP = new QLineEdit(QStringLiteral("2"), this);
    edtNPP->setObjectName(QStringLiteral("edtNPP"));
    fields->addRow(QStringLiteral("Número da Próxima Página :"), edtNPP);
    root->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    const StatementButtons pair = addStatementButtons(this, buttons);
    BitBtn3 = pair.run;
    btnFec = pair.close;
    root->addLayout(buttons);
    connect(BitBtn3, &QPushButton::clicked, this, &TCF_DMPL::BitBtn3Click);
}

void TCF_DMPL::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCF_DMPL::FormShow()
{
    const QString year = QString::number(m_ledger.year);
    edtDatai->setValue(QStringLiteral("01/01/") + year);
    edtDataf->setValue(QStringLiteral("31/12/") + year);
    edtDatae->setValue(edtDataf->value());
}

bool TCF_DMPL::page(EquityPage &page) const
{
    bool ok = false;
    page.page = edtNPP->text().trimmed().toInt(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error, contabil::notAnInteger(edtNPP->text()));
        return false;
    }
    page.issued = QDate::fromString(edtDatae->value(), QStringLiteral("dd/MM/yyyy"));
    if (!page.issued.isValid()) {
        dialogs().message(MessageKind::Error, QStringLiteral("'%1' não é uma data válida").arg(edtDatae->value()));
        return false;
    }
    page.from = edtDatai->value();
    page.to = edtDataf->value();
    const StatementHead head = statementHead(m_ledger);
    page.company = head.name;
    page.cnpj = head.cnpj;
    page.signature = statementSigners(m_ledger);
    return true;
}

void TCF_DMPL::BitBtn3Click()
{
    EquityPage p;
    if (!page(p))
        return;
    const EquityFigures figures = equityFigures(m_ledger);
    const QString title = QStringLiteral("DMPL");
    kx::print::previewTextReport(title, [&](kx::print::TextPrintJob &job) {
        job.setTitle(title);
        kx::print::useDefaultPrinter(job);
        job.setLinesPerPage(66);
        job.setLinesPerInch(6);
        job.setColumns(160);
        job.setCharsPerInch(20);
        job.setFoldAccents(true);
        job.open();
        printEquityStatement(job, figures, p);
    });
}

namespace kx::bookkeeping {

namespace {

template <class F>
void overBookkeeping(const QString &key)
{
    kx::ui::ModuleRegistry::registra(key, [](QWidget *parent, int) {
        if (auto *contabil = qobject_cast<TCF_CONTABIL *>(parent)) {
            F form(contabil->ledger(), parent);
            form.showModal();
        }
    });
}

} // namespace

void registraDemonstracoesAnuais()
{
    overBookkeeping<TCF_DMPL>(QStringLiteral("TCF_DMPL"));
    overBookkeeping<TCF_DLPA>(QStringLiteral("TCF_DLPA"));
    overBookkeeping<TCF_NEXP>(QStringLiteral("TCF_NEXP"));
}

} // namespace kx::bookkeeping
