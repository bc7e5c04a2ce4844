#include "cash/XQ_Balancete.h"

#include "cash/CashCostCentreMatrix.h"
#include "cash/CashReportContext.h"
#include "cash/CashSummary.h"
#include "cash/CashTrialBalance.h"
#include "cash/MU_CONDO.h"
#include "data/UDados.h"
#include "platform/print/TextReportOutput.h"
#include "platform/sys/Clock.h"
#include "platform/ui/BoxCheck.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// The condominium form the cash form was opened from, with its month open.
const TMF_CONDO *openCondominium()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (const auto *condo = qobject_cast<const TMF_CONDO *>(w); condo && condo->mes())
            return condo;
    return nullptr;
}

QString balanceteDay(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TXR_Balancete::TXR_Balancete(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("XR_Balancete"));
    setWindowTitle(QStringLiteral("Impressão do BALANCETE do Financeiro"));
    auto *page = new QVBoxLayout(this);
    auto *period = new QGroupBox(QStringLiteral("Período :"), this);
    auto *box = new QVBoxLayout(period);
    auto *kinds = new QHBoxLayout;
    rbMensal = new QRadioButton(QStringLiteral("Mensal"), period);
    rbAnual = new QRadioButton(QStringLiteral("Anual"), period);
    rbMensal->setChecked(true);
    kinds->addWidget(rbMensal);
    kinds->addWidget(rbAnual);
    box->addLayout(kinds);
    auto *dates = new QHBoxLayout;
    edtDatai = new QLineEdit(period);
    edtDatai->setObjectName(QStringLiteral("edtDatai"));
    edtDataf = new QLineEdit(period);
    edtDataf->setObjectName(QStringLiteral("edtDataf"));
    dates->addWidget(edtDatai);
    dates->addWidget(new QLabel(QStringLiteral("a"), period));
    dates->addWidget(edtDataf);
    box->addLayout(dates);
    page->addWidget(period);
    Button5 = new QPushButton(QStringLiteral("Balancete"), this);
    Button5->setObjectName(QStringLiteral("Button5"));
    page->addWidget(Button5);
    Button1 = new QPushButton(QStringLiteral("Resumo"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    page->addWidget(Button1);
    Button3 = new QPushButton(QStringLiteral("A Pagar/ A Receber p/ C.Custo"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    page->addWidget(Button3);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    page->addWidget(BtnFechar);
    setCloseButton(BtnFechar);
    edtDatai->installEventFilter(this);
    // Leaving the choice for another field of the form; moving between the
    // two choices is no leaving.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto choice = [this](QWidget *w) { return w == rbMensal || w == rbAnual; };
        if (choice(old) && now && !choice(now) && now->window() == this)
            RadioGroup1Exit();
    });
    connect(Button5, &QPushButton::clicked, this, &TXR_Balancete::Button5Click);
    connect(Button3, &QPushButton::clicked, this, &TXR_Balancete::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TXR_Balancete::Button1Click);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

QString TXR_Balancete::monthStart() const
{
    const kx::cash::CashReportContext c = kx::cash::currentCashReportContext();
    if (c.formTag == 2)
        if (const TMF_CONDO *condo = openCondominium())
            return balanceteDay(condo->mes()->primeiro);
    return balanceteDay(kx::cash::trialBalanceStart(kx::clock::today(), c.year));
}

void TXR_Balancete::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    FormShow();
}

void TXR_Balancete::FormShow()
{
    edtDatai->setText(monthStart());
    edtDatai->setFocus();
}

bool TXR_Balancete::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtDatai) {
            edtDataiExit();
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TXR_Balancete::RadioGroup1Exit()
{
    const int year = kx::cash::currentCashReportContext().year;
    if (rbAnual->isChecked()) {
        edtDatai->setText(QStringLiteral("01/01/%1").arg(year));
        edtDataf->setText(QStringLiteral("31/12/%1").arg(year));
    } else {
        edtDatai->setText(monthStart());
    }
    edtDatai->setFocus();
}

void TXR_Balancete::edtDataiExit()
{
    if (rbAnual->isChecked()) {
        edtDataf->setText(QStringLiteral("31/12/%1").arg(kx::cash::currentCashReportContext().year));
        return;
    }
    const QDate start = kx::ui::typedDate(edtDatai->text());
    if (start.isValid())
        edtDataf->setText(balanceteDay(QDate(start.year(), start.month(), start.daysInMonth())));
}

bool TXR_Balancete::period(QDate &from, QDate &to)
{
    from = kx::ui::typedDate(edtDatai->text());
    to = kx::ui::typedDate(edtDataf->text());
    if (from.isValid() && to.isValid())
        return true;
    dialogs().message(MessageKind::Warning, QStringLiteral("Informe o período com datas válidas (dd/mm/aaaa)."));
    return false;
}

void TXR_Balancete::Button5Click()
{
    using namespace kx::cash;
    QDate from, to;
    if (!period(from, to))
        return;
    const CashReportContext context = currentCashReportContext();
    kx::print::previewTextReport(QStringLiteral("Balancete"), [&](kx::print::TextPrintJob &job) {
        TrialBalanceData data = loadTrialBalance(DM->DB_Main, DM->Tran_Main, context, from, to);
        data.today = kx::clock::today();
        writeTrialBalance(job, data);
    });
}

void TXR_Balancete::Button3Click()
{
    using namespace kx::cash;
    QDate from, to;
    if (!period(from, to))
        return;
    const CashReportContext context = currentCashReportContext();
    kx::print::previewTextReport(QStringLiteral("A Pagar/ A Receber p/ C.Custo"), [&](kx::print::TextPrintJob &job) {
        CostCentreMatrixData data =
            loadCostCentreMatrix(DM->DB_Main, DM->Tran_Main, context, from, to, rbAnual->isChecked());
        data.today = kx::clock::today();
        writeCostCentreMatrix(job, data);
    });
}

void TXR_Balancete::Button1Click()
{
    using namespace kx::cash;
    QDate from, to;
    if (!period(from, to))
        return;
    const CashReportContext context = currentCashReportContext();
    kx::print::previewTextReport(QStringLiteral("Resumo"), [&](kx::print::TextPrintJob &job) {
        CashSummaryData data = loadCashSummary(DM->DB_Main, DM->Tran_Main, context, from, to);
        data.today = kx::clock::today();
        writeCashSummary(job, data);
    });
}
