#include "cash/XQ_BolCai.h"

#include "cash/CashBook.h"
#include "cash/CashReportContext.h"
#include "cash/CashSearch.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/print/TextReportOutput.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QPushButton *bolCaiButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QDate lastDayOf(const QDate &d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

} // namespace

TXR_BolCai::TXR_BolCai(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("XR_BolCai"));
    setWindowTitle(QStringLiteral("Relatórios de Caixa"));
    auto *page = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    const QStringList names{QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                            QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                            QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                            QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
    for (int i = 0; i < 12; ++i) {
        auto *c = new QCheckBox(names.at(i), this);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        months << c;
        grid->addWidget(c, i % 6, i / 6);
    }
    CheckBox13 = new QCheckBox(QStringLiteral("Todos Meses"), this);
    CheckBox13->setObjectName(QStringLiteral("CheckBox13"));
    grid->addWidget(CheckBox13, 6, 0);
    page->addLayout(grid);

    auto *fields = new QGridLayout;
    const auto field = [&](const char *name, const QString &caption, const QString &value, int row) {
        auto *e = new QLineEdit(value, this);
        e->setObjectName(QLatin1String(name));
        fields->addWidget(new QLabel(caption, this), row, 0);
        fields->addWidget(e, row, 1);
        return e;
    };
    edtNumOrdem = field("edtNumOrdem", QStringLiteral("Número de Ordem :"), QStringLiteral("1"), 0);
    edtQvias = field("edtQvias", QStringLiteral("Quantidade de Vias :"), QStringLiteral("1"), 1);
    edtNPP = field("edtNPP", QStringLiteral("Número da Próxima Página :"), QStringLiteral("2"), 2);
    edtImprSM = new QCheckBox(QStringLiteral("Imprime Página sem Movimento ?"), this);
    edtImprSM->setObjectName(QStringLiteral("edtImprSM"));
    fields->addWidget(edtImprSM, 3, 0, 1, 2);
    page->addLayout(fields);

    BitBtn3 = bolCaiButton("BitBtn3", QStringLiteral("&Imprime/Visualiza Livro Caixa"), this);
    Button5 = bolCaiButton("Button5", QStringLiteral("Contas Recebidas p/ Tipo de Recebimento"), this);
    Button6 = bolCaiButton("Button6", QStringLiteral("Contas Pagas p/ Tipo de Pagamento"), this);
    Button1 = bolCaiButton("Button1", QStringLiteral("Individual Contas Recebidas"), this);
    Button2 = bolCaiButton("Button2", QStringLiteral("Individual Contas Pagas"), this);
    for (QPushButton *b : {BitBtn3, Button5, Button6, Button1, Button2})
        page->addWidget(b);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    edtPes = new QLineEdit(this);
    edtPes->setObjectName(QStringLiteral("edtPes"));
    edtPes->installEventFilter(this);
    auto *found = new QHBoxLayout;
    DBText1 = new QLabel(this);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    Label5 = new QLabel(QStringLiteral("-"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    DBText2 = new QLabel(this);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    found->addWidget(DBText1);
    found->addWidget(Label5);
    found->addWidget(DBText2, 1);
    page->addWidget(Label3);
    page->addWidget(edtPes);
    page->addLayout(found);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    page->addWidget(Gauge1);
    BitBtn2 = bolCaiButton("BitBtn2", QStringLiteral("Fechar"), this);
    page->addWidget(BitBtn2);
    setCloseButton(BitBtn2);

    connect(CheckBox13, &QCheckBox::clicked, this, &TXR_BolCai::CheckBox13Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TXR_BolCai::BitBtn3Click);
    connect(Button5, &QPushButton::clicked, this, &TXR_BolCai::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TXR_BolCai::Button6Click);
    connect(Button1, &QPushButton::clicked, this, &TXR_BolCai::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TXR_BolCai::Button2Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TXR_BolCai::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    FormShow();
}

bool TXR_BolCai::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtPes && event->type() == QEvent::FocusOut && edtPes->isVisible())
        edtPesExit();
    return kx::ui::Form::eventFilter(watched, event);
}

void TXR_BolCai::FormShow()
{
    const QDate today = kx::clock::today();
    m_from = QDate(today.year(), today.month(), 1);
    m_to = lastDayOf(today);
    months.at(today.month() - 1)->setChecked(true);
    showSearch(false);
    m_kind = ListKind::None;
    edtNumOrdem->setFocus();
}

void TXR_BolCai::CheckBox13Click()
{
    for (QCheckBox *c : months)
        c->setChecked(CheckBox13->isChecked());
}

void TXR_BolCai::showSearch(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, edtPes, DBText1, Label5, DBText2})
        w->setVisible(on);
}

kx::cash::CashTitleFilter TXR_BolCai::filter(const QVariant &counterpart) const
{
    const kx::cash::CashReportContext c = kx::cash::currentCashReportContext();
    kx::cash::CashTitleFilter f;
    f.officeMode = c.officeMode;
    f.condominium = c.condominium;
    f.company = c.company;
    f.costCentre = c.costCentre;
    f.from = m_from;
    f.to = m_to;
    f.counterpart = counterpart;
    switch (m_kind) {
    case ListKind::None:
        f.list = kx::cash::CashTitleFilter::List::Book;
        break;
    case ListKind::ReceivedByKind:
        f.list = kx::cash::CashTitleFilter::List::ReceivedByKind;
        break;
    case ListKind::PaidByKind:
        f.list = kx::cash::CashTitleFilter::List::PaidByKind;
        break;
    case ListKind::IndividualReceived:
        f.list = kx::cash::CashTitleFilter::List::IndividualReceived;
        break;
    case ListKind::IndividualPaid:
        f.list = kx::cash::CashTitleFilter::List::IndividualPaid;
        break;
    }
    return f;
}

void TXR_BolCai::BitBtn3Click()
{
    using namespace kx::cash;
    m_kind = ListKind::None;
    const QString refused = checkCashBookInput({edtNumOrdem->text(), edtQvias->text(), edtNPP->text()});
    if (!refused.isEmpty()) {
        dialogs().message(MessageKind::Warning, refused);
        return;
    }
    const CashReportContext context = currentCashReportContext();
    CashBookOptions o;
    o.year = context.year;
    for (int i = 0; i < 12; ++i)
        o.months[i] = months.at(i)->isChecked();
    o.printEmptyMonths = edtImprSM->isChecked();
    o.copies = edtQvias->text().trimmed().toInt();
    o.orderNumber = edtNumOrdem->text().trimmed();
    o.firstPage = edtNPP->text().trimmed().toInt();
    Dataset *bank = DM->XS_CON;
    if (bank->isOpen() && bank->hasCurrentRow())
        o.opening = bank->value(QStringLiteral("S_ANT_01")).toDouble();
    Gauge1->setValue(0);
    kx::print::previewTextReport(QStringLiteral("Boletim de Caixa"), [&](kx::print::TextPrintJob &job) {
        o.company = loadCashCompany(DM->DB_Main, DM->Tran_Main, context.company);
        // Each copy prints the same months: read each month once.
        QHash<int, QList<CashTitle>> read;
        const CashBook book(o, [&](int month) {
            if (!read.contains(month)) {
                m_from = QDate(o.year, month, 1);
                m_to = lastDayOf(m_from);
                read.insert(month, loadCashTitles(DM->DB_Main, DM->Tran_Main, filter()));
                Gauge1->setValue(month * 100 / 12);
            }
            m_from = QDate(o.year, month, 1);
            m_to = lastDayOf(m_from);
            return read.value(month);
        });
        book.write(job);
    });
    Gauge1->setValue(0);
}

void TXR_BolCai::showList(kx::cash::CashListKind kind, const QVariant &counterpart)
{
    using namespace kx::cash;
    try {
        const CashReportContext context = currentCashReportContext();
        CashListOptions o;
        o.kind = kind;
        o.company = loadCashCompany(DM->DB_Main, DM->Tran_Main, context.company);
        o.costCentre = context.costCentre;
        o.today = kx::clock::today();
        kx::report::ReportDocument document;
        buildCashList(document, o, loadCashTitles(DM->DB_Main, DM->Tran_Main, filter(counterpart)));
        document.preview(cashListTitle(kind));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TXR_BolCai::Button5Click()
{
    m_kind = ListKind::ReceivedByKind;
    showList(kx::cash::CashListKind::ReceivedByKind);
}

void TXR_BolCai::Button6Click()
{
    m_kind = ListKind::PaidByKind;
    showList(kx::cash::CashListKind::PaidByKind);
}

void TXR_BolCai::Button1Click()
{
    m_kind = ListKind::IndividualReceived;
    const kx::cash::CashReportContext c = kx::cash::currentCashReportContext();
    if (c.officeMode)
        Label3->setText(QStringLiteral("Digite o Código da Empresa ou QQ parte do nome e tecle ENTER"));
    else if (c.condominium)
        Label3->setText(QStringLiteral("Digite o Código do Apartamento ou QQ parte do nome e tecle ENTER"));
    else
        Label3->setText(QStringLiteral("Digite o Código do Cliente ou QQ parte do nome e tecle ENTER"));
    showSearch(true);
    edtPes->setFocus();
}

void TXR_BolCai::Button2Click()
{
    m_kind = ListKind::IndividualPaid;
    Label3->setText(QStringLiteral("Digite o Código do Fornecedor ou QQ parte do nome e tecle ENTER"));
    showSearch(true);
    edtPes->setFocus();
}

void TXR_BolCai::edtPesExit()
{
    using namespace kx::cash;
    const QString text = edtPes->text().trimmed();
    if (text.isEmpty() || (m_kind != ListKind::IndividualReceived && m_kind != ListKind::IndividualPaid))
        return;
    const CashReportContext c = currentCashReportContext();
    const bool paid = m_kind == ListKind::IndividualPaid;
    Dataset *list = nullptr;
    kx::data::ConsultaSql search;
    QString chooser, caption, code;
    if (paid) {
        list = DM->FS_Fornecedor;
        search = supplierSearch(c.company, text);
        chooser = QStringLiteral("TFF_Fornecedor");
        caption = QStringLiteral("Fornecedores");
        code = QStringLiteral("COD_FORNECEDOR");
    } else if (c.officeMode) {
        list = DM->OS_Empresas;
        search = companySearch(text);
        chooser = QStringLiteral("TfrmEmpresas");
        caption = QStringLiteral("Empresas");
        code = QStringLiteral("COD_EMP");
    } else if (c.condominium) {
        list = DM->MS_Apartamento;
        search = apartmentSearch(c.company, text);
        chooser = QStringLiteral("TMF_CONDO");
        caption = QStringLiteral("Condomínio");
        code = QStringLiteral("NUMAPT");
    } else {
        list = DM->FS_Cliente;
        search = customerSearch(c.company, text);
        chooser = QStringLiteral("TFF_Cliente");
        caption = QStringLiteral("Clientes");
        code = QStringLiteral("COD_CLIENTE");
    }
    // The search box is emptied first: leaving it again must not search again.
    edtPes->clear();
    try {
        kx::data::reabre(list, search);
        if (list->isEmpty())
            dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
        kx::ui::ModuleRegistry::abre(chooser, caption, this, 1);
        const bool chosen = list->isOpen() && list->hasCurrentRow();
        DBText1->setText(chosen ? list->value(code).toString() : QString());
        DBText2->setText(chosen ? list->value(QStringLiteral("RAZAO_SOCIAL")).toString() : QString());
        // Nothing chosen, no list: an individual list never lists everybody.
        if (chosen)
            showList(paid ? CashListKind::IndividualPaid : CashListKind::IndividualReceived, list->value(code));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    showSearch(false);
}
