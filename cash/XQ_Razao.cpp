#include "cash/XQ_Razao.h"

#include "cash/CashLedger.h"
#include "cash/CashReportContext.h"
#include "cash/CashSearch.h"
#include "cash/XF_CAIXA.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/print/TextReportOutput.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// A complete account code has characters past the second level.
bool completeAccount(const QString &code)
{
    return code.size() > 6 && !code.mid(6).trimmed().isEmpty();
}

// The chart's first complete account as the cash form stands on it.
void standOnFirstAccount(Dataset *chart)
{
    if (!chart->isOpen())
        return;
    for (chart->first(); !chart->eof(); chart->next())
        if (completeAccount(chart->value(QStringLiteral("COD_CONTA")).toString()))
            return;
    chart->first();
}

} // namespace

TXR_Razao::TXR_Razao(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("XR_Razao"));
    setWindowTitle(QStringLiteral("Razão"));
    auto *page = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    int row = 0;
    const auto field = [&](QLineEdit *&edit, const char *name, const QString &caption, const QString &value) {
        edit = new QLineEdit(value, this);
        edit->setObjectName(QLatin1String(name));
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    };
    field(edtNumOrdem, "edtNumOrdem", QStringLiteral("Número de Ordem :"), QStringLiteral("1"));
    field(edtNPL, "edtNPL", QStringLiteral("Número do próximo Lançamento :"), QStringLiteral("1"));
    field(edtNPP, "edtNPP", QStringLiteral("Número da Próxima Página :"), QStringLiteral("1"));
    field(edtQvias, "edtQvias", QStringLiteral("Quantidade de Vias :"), QStringLiteral("1"));
    field(edtPeriodoi, "edtPeriodoi", QStringLiteral("Período de :"), QString());
    field(edtperiodof, "edtperiodof", QStringLiteral("até :"), QString());
    field(edtDatapi, "edtDatapi", QStringLiteral("Data onde parou a Impressão :"), QString());
    const auto account = [&](QLineEdit *&edit, const char *name, QLabel *&code, const char *codeName,
                             QLabel *&title, const char *titleName, const QString &caption) {
        field(edit, name, caption, QString());
        edit->installEventFilter(this);
        code = new QLabel(this);
        code->setObjectName(QLatin1String(codeName));
        title = new QLabel(this);
        title->setObjectName(QLatin1String(titleName));
        grid->addWidget(code, row, 0);
        grid->addWidget(title, row, 1);
        ++row;
    };
    account(edtContai, "edtContai", lblContai, "lblContai", lblDescricaoi, "lblDescricaoi",
            QStringLiteral("Conta inicial :"));
    account(edtContaf, "edtContaf", lblContaf, "lblContaf", lblDescricaof, "lblDescricaof",
            QStringLiteral("Conta final :"));
    page->addLayout(grid);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    page->addWidget(ProgressBar1);
    BitBtn3 = new QPushButton(QStringLiteral("&Imprime/Visualiza"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    page->addWidget(BitBtn3);
    page->addWidget(BitBtn2);
    setCloseButton(BitBtn2);
    connect(BitBtn3, &QPushButton::clicked, this, &TXR_Razao::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TXR_Razao::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    FormShow();
}

bool TXR_Razao::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == edtContai || watched == edtContaf))
        contaExit(static_cast<QLineEdit *>(watched));
    return kx::ui::Form::eventFilter(watched, event);
}

void TXR_Razao::wholeYear()
{
    const QString year = QString::number(kx::cash::currentCashReportContext().year);
    edtPeriodoi->setText(QStringLiteral("01/01/") + year);
    edtperiodof->setText(QStringLiteral("31/12/") + year);
}

void TXR_Razao::FormShow()
{
    Dataset *chart = DM->XS_CAP;
    try {
        if (!chart->isOpen())
            kx::data::reabre(chart, kx::cash::allAccounts(kx::cash::currentCashReportContext().cashCompany()));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    if (chart->isOpen() && !chart->isEmpty()) {
        standOnFirstAccount(chart);
        lblContai->setText(chart->value(QStringLiteral("COD_CONTA")).toString());
        lblDescricaoi->setText(QStringLiteral(" - ") + chart->value(QStringLiteral("DESCRICAO")).toString());
        chart->last();
        lblContaf->setText(chart->value(QStringLiteral("COD_CONTA")).toString());
        lblDescricaof->setText(QStringLiteral(" - ") + chart->value(QStringLiteral("DESCRICAO")).toString());
    }
    wholeYear();
    edtNumOrdem->setFocus();
}

void TXR_Razao::contaExit(QLineEdit *box)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        return;
    // Emptied first: leaving it again must not search again.
    box->clear();
    const int company = kx::cash::currentCashReportContext().cashCompany();
    Dataset *chart = DM->XS_CAP;
    try {
        kx::data::reabre(chart, kx::cash::accountSearch(company, text));
        if (chart->isEmpty()) {
            dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
            kx::data::reabre(chart, kx::cash::allAccounts(company));
        }
        kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_PlanoConta"), QStringLiteral("Plano de Contas"), this, 1);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    if (!chart->isOpen() || !chart->hasCurrentRow())
        return;
    QLabel *code = box == edtContai ? lblContai : lblContaf;
    QLabel *title = box == edtContai ? lblDescricaoi : lblDescricaof;
    code->setText(chart->value(QStringLiteral("COD_CONTA")).toString());
    title->setText(QStringLiteral(" - ") + chart->value(QStringLiteral("DESCRICAO")).toString());
}

void TXR_Razao::BitBtn3Click()
{
    using namespace kx::cash;
    const QString refused =
        checkCashLedgerInput({edtPeriodoi->text(), edtperiodof->text(), edtQvias->text(), edtNPP->text(), edtNPL->text()});
    if (!refused.isEmpty()) {
        dialogs().message(MessageKind::Warning, refused);
        return;
    }
    const CashReportContext context = currentCashReportContext();
    const QDate from = QDate::fromString(edtPeriodoi->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate to = QDate::fromString(edtperiodof->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    CashLedgerOptions o;
    o.year = context.year;
    o.copies = edtQvias->text().trimmed().toInt();
    o.firstPage = edtNPP->text().trimmed().toInt();
    ProgressBar1->setValue(0);
    kx::print::previewTextReport(QStringLiteral("Razão Analítico do Financeiro"), [&](kx::print::TextPrintJob &job) {
        o.company = loadCashCompany(DM->DB_Main, DM->Tran_Main, context.company);
        const QList<CashAccount> accounts = loadCashAccounts(DM->DB_Main, DM->Tran_Main, context.cashCompany(),
                                                             lblContai->text(), lblContaf->text());
        // The range's titles and balances are read once, for every copy.
        CashTitleFilter f;
        f.officeMode = context.officeMode;
        f.condominium = context.condominium;
        f.company = context.company;
        f.from = from;
        f.to = to;
        f.firstAccount = lblContai->text();
        f.lastAccount = lblContaf->text();
        QHash<QString, QList<CashTitle>> titles;
        for (const CashTitle &t : loadCashTitles(DM->DB_Main, DM->Tran_Main, f))
            titles[t.account].append(t);
        const QHash<QString, double> openings =
            openingBalances(DM->DB_Main, DM->Tran_Main, context.cashCompany(), o.year, from.month());
        int done = 0;
        const CashLedger ledger(o, accounts, [&](const CashAccount &account) {
            ++done;
            ProgressBar1->setValue(int(((done - 1) % accounts.size() + 1) * 100 / accounts.size()));
            return CashLedgerAccount{account, openings.value(account.code), titles.value(account.code)};
        });
        ledger.write(job);
    });
    ProgressBar1->setValue(0);
    wholeYear();
}

void TXR_Razao::done(int result)
{
    // The cash form gets its chart and its view back.
    try {
        kx::data::reabre(DM->XS_CAP, kx::cash::allAccounts(kx::cash::currentCashReportContext().cashCompany()));
        standOnFirstAccount(DM->XS_CAP);
        if (XF_CAIXA)
            XF_CAIXA->atualiza();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    kx::ui::Form::done(result);
}
