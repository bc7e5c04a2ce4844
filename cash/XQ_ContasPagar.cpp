#include "cash/XQ_ContasPagar.h"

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

#include <QEvent>
#include <QGridLayout>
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

QString payablesDay(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TXR_ContasPagar::TXR_ContasPagar(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("XR_ContasPagar"));
    setWindowTitle(QStringLiteral("Lista de Contas a Pagar"));
    auto *page = new QVBoxLayout(this);
    auto *panel = new QGroupBox(QStringLiteral("Impressão Contas a Pagar"), this);
    auto *box = new QVBoxLayout(panel);
    auto *radio = new QGroupBox(QStringLiteral("Vencimento :"), panel);
    radio->setObjectName(QStringLiteral("RadioGroup1"));
    auto *radioLayout = new QHBoxLayout(radio);
    rbTodos = new QRadioButton(QStringLiteral("Todos"), radio);
    rbPeriodo = new QRadioButton(QStringLiteral("Especificar o período"), radio);
    rbTodos->setChecked(true);
    radioLayout->addWidget(rbTodos);
    radioLayout->addWidget(rbPeriodo);
    box->addWidget(radio);
    auto *dates = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Vencimento:"), panel);
    edtDatai = new QLineEdit(panel);
    edtDatai->setObjectName(QStringLiteral("edtDatai"));
    edtDatai->setInputMask(QStringLiteral("99/99/9999"));
    edtDatai->installEventFilter(this);
    Label2 = new QLabel(QStringLiteral("a"), panel);
    edtDataf = new QLineEdit(panel);
    edtDataf->setObjectName(QStringLiteral("edtDataf"));
    edtDataf->setInputMask(QStringLiteral("99/99/9999"));
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, edtDatai, Label2, edtDataf})
        dates->addWidget(w);
    box->addLayout(dates);
    const auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(QLatin1String(name));
        box->addWidget(b);
        return b;
    };
    Button1 = button("Button1", QStringLiteral("Individual"));
    Label3 = new QLabel(QStringLiteral("Digite o Código do Fornecedor ou QQ parte do nome e tecle ENTER"), panel);
    edtPes = new QLineEdit(panel);
    edtPes->setObjectName(QStringLiteral("edtPes"));
    edtPes->setToolTip(QStringLiteral("Digite o    Código    ou    qualquer parte da Razão Social     e    tecle ENTER"));
    edtPes->installEventFilter(this);
    auto *found = new QHBoxLayout;
    DBText1 = new QLabel(panel);
    Label4 = new QLabel(QStringLiteral("/"), panel);
    DBText2 = new QLabel(panel);
    found->addWidget(DBText1);
    found->addWidget(Label4);
    found->addWidget(DBText2, 1);
    box->addWidget(Label3);
    box->addWidget(edtPes);
    box->addLayout(found);
    Button2 = button("Button2", QStringLiteral("Por Vencimento"));
    Button3 = button("Button3", QStringLiteral("Por Centro de Custo/Vencimento"));
    Button4 = button("Button4", QStringLiteral("Por Fornecedor (Todos)"));
    page->addWidget(panel);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    page->addWidget(BtnFechar);
    setCloseButton(BtnFechar);
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, edtDatai, Label2, edtDataf})
        w->setVisible(false);
    showSearch(false);

    using Kind = kx::cash::OpenListKind;
    connect(rbTodos, &QRadioButton::clicked, this, &TXR_ContasPagar::RadioGroup1Click);
    connect(rbPeriodo, &QRadioButton::clicked, this, &TXR_ContasPagar::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &TXR_ContasPagar::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { showList(Kind::ByDueDate); });
    connect(Button3, &QPushButton::clicked, this, [this] { showList(Kind::ByCostCentre); });
    connect(Button4, &QPushButton::clicked, this, [this] { showList(Kind::ByCounterpart); });
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TXR_ContasPagar::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    FormShow();
}

bool TXR_ContasPagar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtDatai)
            edtDataiExit();
        else if (watched == edtPes && edtPes->isVisible())
            edtPesExit();
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TXR_ContasPagar::showSearch(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, edtPes, DBText1, Label4, DBText2})
        w->setVisible(on);
}

void TXR_ContasPagar::FormShow()
{
    const int year = kx::cash::currentCashReportContext().year;
    edtDatai->setText(payablesDay(kx::cash::defaultPayablesStart(kx::clock::today(), year)));
    edtDataiExit();
}

void TXR_ContasPagar::RadioGroup1Click()
{
    const bool period = rbPeriodo->isChecked();
    const int year = kx::cash::currentCashReportContext().year;
    edtDatai->setText(period ? payablesDay(kx::cash::defaultPayablesStart(kx::clock::today(), year))
                             : QStringLiteral("01/01/%1").arg(year));
    edtDataiExit();
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, edtDatai, Label2, edtDataf})
        w->setVisible(period);
    if (period)
        edtDatai->setFocus();
}

void TXR_ContasPagar::edtDataiExit()
{
    const QDate start = kx::ui::typedDate(edtDatai->text());
    if (start.isValid())
        edtDataf->setText(payablesDay(QDate(start.year(), start.month(), start.daysInMonth())));
}

void TXR_ContasPagar::Button1Click()
{
    showSearch(true);
    edtPes->setFocus();
}

void TXR_ContasPagar::showList(kx::cash::OpenListKind kind, const QVariant &supplier)
{
    using namespace kx::cash;
    OpenListFilter f;
    f.kind = kind;
    f.period = rbPeriodo->isChecked();
    f.from = kx::ui::typedDate(edtDatai->text());
    f.to = kx::ui::typedDate(edtDataf->text());
    f.counterpart = supplier;
    previewOpenTitles(f);
}

void TXR_ContasPagar::edtPesExit()
{
    using namespace kx::cash;
    const QString text = edtPes->text().trimmed();
    if (text.isEmpty())
        return;
    // Emptied first: the supplier narrows this list only.
    edtPes->clear();
    const CashReportContext c = currentCashReportContext();
    // The office's payables are owed to client companies.
    Dataset *list = c.officeMode ? DM->OS_Empresas : DM->FS_Fornecedor;
    const QString code = c.officeMode ? QStringLiteral("COD_EMP") : QStringLiteral("COD_FORNECEDOR");
    try {
        kx::data::reabre(list, c.officeMode ? companySearch(text) : supplierSearch(c.company, text));
        if (list->isEmpty())
            dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
        kx::ui::ModuleRegistry::abre(c.officeMode ? QStringLiteral("TfrmEmpresas") : QStringLiteral("TFF_Fornecedor"),
                                     c.officeMode ? QStringLiteral("Empresas") : QStringLiteral("Fornecedores"), this, 1);
        if (list->isOpen() && list->hasCurrentRow()) {
            DBText1->setText(list->value(code).toString());
            DBText2->setText(list->value(QStringLiteral("RAZAO_SOCIAL")).toString());
            showList(OpenListKind::Individual, list->value(code));
        }
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    showSearch(false);
}
