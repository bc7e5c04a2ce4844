#include "cash/XQ_ContasReceber.h"

#include "cash/CashSearch.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/ui/BoxCheck.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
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

TXR_ContasReceber::TXR_ContasReceber(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("XR_ContasReceber"));
    setWindowTitle(QStringLiteral("Lista de Contas a Receber"));
    auto *page = new QVBoxLayout(this);
    auto *panel = new QGroupBox(QStringLiteral("Impressão Contas a Receber"), this);
    auto *box = new QVBoxLayout(panel);
    auto *radio = new QGroupBox(QStringLiteral("Vencimento :"), panel);
    auto *radioLayout = new QHBoxLayout(radio);
    rbTodos = new QRadioButton(QStringLiteral("Todos"), radio);
    rbPeriodo = new QRadioButton(QStringLiteral("Especificar o período"), radio);
    rbTodos->setChecked(true);
    radioLayout->addWidget(rbTodos);
    radioLayout->addWidget(rbPeriodo);
    box->addWidget(radio);
    auto *dates = new QHBoxLayout;
    edtDatai = new QLineEdit(panel);
    edtDatai->setObjectName(QStringLiteral("edtDatai"));
    edtDatai->installEventFilter(this);
    edtDataf = new QLineEdit(panel);
    edtDataf->setObjectName(QStringLiteral("edtDataf"));
    dates->addWidget(edtDatai);
    dates->addWidget(edtDataf);
    box->addLayout(dates);
    CheckBox1 = new QCheckBox(QStringLiteral("Inclui clientes inativos"), panel);
    box->addWidget(CheckBox1);
    Label3 = new QLabel(panel);
    edtPes = new QLineEdit(panel);
    edtPes->setObjectName(QStringLiteral("edtPes"));
    edtPes->installEventFilter(this);
    DBText1 = new QLabel(panel);
    DBText2 = new QLabel(panel);
    box->addWidget(Label3);
    box->addWidget(edtPes);
    auto *found = new QHBoxLayout;
    found->addWidget(DBText1);
    found->addWidget(DBText2, 1);
    box->addLayout(found);
    const auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(QLatin1String(name));
        box->addWidget(b);
        return b;
    };
    Button2 = button("Button2", QStringLiteral("Por Vencimento"));
    Button3 = button("Button3", QStringLiteral("Por Centro de Custo/Vencimento"));
    Button4 = button("Button4", QStringLiteral("Por Cliente (Todos)"));
    Button6 = button("Button6", QStringLiteral("Carta cobrança"));
    Button5 = button("Button5", QStringLiteral("Contrato Individual de Cliente"));
    auto *statement = new QGroupBox(QStringLiteral("Opção para Relação :"), panel);
    auto *statementLayout = new QHBoxLayout(statement);
    rbRelTodos = new QRadioButton(QStringLiteral("Todos"), statement);
    rbRelVencimento = new QRadioButton(QStringLiteral("Vencimento"), statement);
    rbRelPagamento = new QRadioButton(QStringLiteral("Pagamento"), statement);
    rbRelTodos->setChecked(true);
    for (QRadioButton *r : {rbRelTodos, rbRelVencimento, rbRelPagamento})
        statementLayout->addWidget(r);
    box->addWidget(statement);
    Button1 = button("Button1", QStringLiteral("Relação de venc./ pag. no período"));
    page->addWidget(panel);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    page->addWidget(BtnFechar);
    setCloseButton(BtnFechar);
    edtDatai->setVisible(false);
    edtDataf->setVisible(false);

    using Kind = kx::cash::OpenListKind;
    connect(rbTodos, &QRadioButton::clicked, this, &TXR_ContasReceber::RadioGroup1Click);
    connect(rbPeriodo, &QRadioButton::clicked, this, &TXR_ContasReceber::RadioGroup1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { showList(Kind::ByDueDate); });
    connect(Button3, &QPushButton::clicked, this, [this] { showList(Kind::ByCostCentre); });
    connect(Button4, &QPushButton::clicked, this, [this] { showList(Kind::ByCounterpart); });
    connect(Button6, &QPushButton::clicked, this, [this] { showList(Kind::Letter); });
    connect(Button5, &QPushButton::clicked, this, &TXR_ContasReceber::Button5Click);
    connect(Button1, &QPushButton::clicked, this, &TXR_ContasReceber::Button1Click);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TXR_ContasReceber::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    const kx::cash::CashReportContext c = kx::cash::currentCashReportContext();
    if (c.officeMode)
        Label3->setText(QStringLiteral("Digite o Código da Empresa ou QQ parte do nome e tecle ENTER"));
    else if (c.condominium)
        Label3->setText(QStringLiteral("Digite o Código do Apartamento ou QQ parte do nome e tecle ENTER"));
    else
        Label3->setText(QStringLiteral("Digite o Código do Cliente ou QQ parte do nome e tecle ENTER"));
    edtDatai->setText(QStringLiteral("01/01/%1").arg(c.year));
}

bool TXR_ContasReceber::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtDatai)
            edtDataiExit();
        else if (watched == edtPes)
            edtPesExit();
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TXR_ContasReceber::RadioGroup1Click()
{
    const bool period = rbPeriodo->isChecked();
    const QDate today = kx::clock::today();
    if (period) {
        const kx::cash::DuePeriod p = kx::cash::defaultReceivablesPeriod(today);
        edtDatai->setText(p.from.toString(QStringLiteral("dd/MM/yyyy")));
        edtDataf->setText(p.to.toString(QStringLiteral("dd/MM/yyyy")));
    } else {
        edtDatai->setText(QStringLiteral("01/01/%1").arg(kx::cash::currentCashReportContext().year));
    }
    edtDatai->setVisible(period);
    edtDataf->setVisible(period);
    if (period)
        edtDatai->setFocus();
}

void TXR_ContasReceber::edtDataiExit()
{
    const QDate start = kx::ui::typedDate(edtDatai->text());
    if (start.isValid() && !kx::ui::typedDate(edtDataf->text()).isValid())
        edtDataf->setText(QDate(start.year(), start.month(), start.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
}

void TXR_ContasReceber::edtPesExit()
{
    using namespace kx::cash;
    const QString text = edtPes->text().trimmed();
    if (text.isEmpty()) {
        // An emptied box lists everybody again.
        m_counterpart = QVariant();
        DBText1->clear();
        DBText2->clear();
        return;
    }
    const CashReportContext c = currentCashReportContext();
    Dataset *list = c.officeMode ? DM->OS_Empresas : c.condominium ? DM->MS_Apartamento : DM->FS_Cliente;
    const QString code = c.officeMode ? QStringLiteral("COD_EMP")
                                      : c.condominium ? QStringLiteral("NUMAPT") : QStringLiteral("COD_CLIENTE");
    try {
        kx::data::reabre(list, c.officeMode      ? companySearch(text)
                               : c.condominium ? apartmentSearch(c.company, text)
                                               : customerSearch(c.company, text));
        if (list->isEmpty())
            dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
        kx::ui::ModuleRegistry::abre(c.officeMode      ? QStringLiteral("TfrmEmpresas")
                                     : c.condominium ? QStringLiteral("TMF_CONDO")
                                                     : QStringLiteral("TFF_Cliente"),
                                     QStringLiteral("Clientes"), this, 1);
        const bool chosen = list->isOpen() && list->hasCurrentRow();
        m_counterpart = chosen ? list->value(code) : QVariant();
        DBText1->setText(chosen ? list->value(code).toString() : QString());
        DBText2->setText(chosen ? list->value(QStringLiteral("RAZAO_SOCIAL")).toString() : QString());
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TXR_ContasReceber::showList(kx::cash::OpenListKind kind)
{
    using namespace kx::cash;
    OpenListFilter f = m_last;
    if (kind != OpenListKind::Letter) {
        f = {};
        f.receivables = true;
        f.kind = kind;
        f.includeInactive = CheckBox1->isChecked();
        f.period = rbPeriodo->isChecked();
        f.from = kx::ui::typedDate(edtDatai->text());
        f.to = kx::ui::typedDate(edtDataf->text());
        f.counterpart = m_counterpart;
        m_last = f;
    } else if (!m_last.receivables) {
        m_last.receivables = true; // no list yet: every open receivable
        f = m_last;
    }
    // The letter goes to each counterpart of the last list, in its order.
    f.kind = kind;
    const CashReportContext context = currentCashReportContext();
    if (kind == OpenListKind::ByCounterpart && !context.officeMode && !context.condominium) {
        // Customers of a company: the per-client report with the plan value.
        try {
            kx::report::ReportDocument document;
            buildPerClientReport(document, loadCashCompany(DM->DB_Main, DM->Tran_Main, context.company),
                                 loadOpenTitles(DM->DB_Main, DM->Tran_Main, context, f));
            document.preview(QStringLiteral("Contas a Receber"));
        } catch (const DbError &e) {
            dialogs().message(MessageKind::Error, e.message());
        }
        return;
    }
    previewOpenTitles(f);
}

void TXR_ContasReceber::Button5Click()
{
    using namespace kx::cash;
    const CashReportContext context = currentCashReportContext();
    // Only a customer chosen through the search has a contract.
    if (context.officeMode || context.condominium || !m_counterpart.isValid()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Escolha o cliente e depois retorne"));
        return;
    }
    try {
        kx::report::ReportDocument document;
        buildCustomerContract(document, loadCashCompany(DM->DB_Main, DM->Tran_Main, context.company),
                              loadCustomerContract(DM->DB_Main, DM->Tran_Main, context, m_counterpart.toInt()));
        document.preview(QStringLiteral("Contrato Individual de Cliente"));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TXR_ContasReceber::Button1Click()
{
    using namespace kx::cash;
    if (const QString refused = checkStatementSearch(edtPes->text()); !refused.isEmpty()) {
        dialogs().message(MessageKind::Warning, refused);
        return;
    }
    StatementFilter f;
    f.kind = rbRelVencimento->isChecked() ? StatementKind::Due
             : rbRelPagamento->isChecked() ? StatementKind::Paid
                                           : StatementKind::All;
    // The customer chosen by the search, else the code typed.
    f.customer = m_counterpart.isValid() ? m_counterpart.toInt() : edtPes->text().trimmed().toInt();
    f.period = rbPeriodo->isChecked();
    f.from = kx::ui::typedDate(edtDatai->text());
    f.to = kx::ui::typedDate(edtDataf->text());
    if (f.period && (!f.from.isValid() || !f.to.isValid())) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Informe o período com datas válidas (dd/mm/aaaa)."));
        return;
    }
    try {
        const CashReportContext context = currentCashReportContext();
        kx::report::ReportDocument document;
        buildStatement(document, f.kind, edtDatai->text() + QStringLiteral(" a ") + edtDataf->text(),
                       QString::number(f.customer) + QStringLiteral(" - ") + DBText2->text(),
                       loadStatement(DM->DB_Main, DM->Tran_Main, context, f));
        document.preview(QStringLiteral("Relação de venc./ pag. no período"));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}
