#include "bookkeeping/closing/CU_DLPA.h"

#include "bookkeeping/CU_CONTABIL_Comum.h"
#include "bookkeeping/StatementSignature.h"
#include "bookkeeping/closing/StatementForm.h"
#include "bookkeeping/closing/RetainedEarningsReport.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kx::bookkeeping;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const char *const YearNames[DlpaLines] = {"vl_si", "vl1", "vl_sa", "vl2", "vl3", "vl4", "vl5", "vl6", "vl_sf"};
const char *const PreviousNames[DlpaLines] = {"vp_si", "vp1", "vp_sa", "vp2", "vp3", "vp4", "vp5", "vp6", "vp_sf"};

bool computed(int line)
{
    return line == DlpaAdjusted || line == DlpaClosing;
}

} // namespace

TCF_DLPA::TCF_DLPA(const Ledger &ledger, QWidget *parent)
    : kx::ui::Form(parent)
    , m_ledger(ledger)
{
    setObjectName(QStringLiteral("TCF_DLPA"));
    setWindowTitle(QStringLiteral("DLPA - Demonstração de Lucros e/ou Prejuízos"));
    auto *root = new QVBoxLayout(this);
    root->addWidget(statementHeading(this, QStringLiteral("DLPA - Demonstração de Lucros e/ou Prejuízos")));
    auto *tools = new QHBoxLayout;
    const StatementButtons pair = addStatementButtons(this, tools);
    BitBtn3 = pair.run;
    btnFec = pair.close;
    tools->addStretch();
    root->addLayout(tools);

    auto *fields = new QFormLayout;
    edtContaRes = new QComboBox(this);
    edtContaRes->setObjectName(QStringLiteral("edtContaRes"));
    edtContaRes->setMinimumContentsLength(50);
    fields->addRow(QStringLiteral("Conta de Resultado do Exercicio :"), edtContaRes);
    edtDatae = statementDateEdit(this, "edtDatae");
    fields->addRow(QStringLiteral("Data de Emissão da DLPA :"), edtDatae);
    edtNPP = new QLineEdit(QStringLiteral("2"), this);
    edtNPP->setObjectName(QStringLiteral("edtNPP"));
    fields->addRow(QStringLiteral("Número da Próxima Página :"), edtNPP);
    root->addLayout(fields);

    auto *body = new QHBoxLayout;
    auto *grid = new QGridLayout;
    Label_ano_atu = new QLabel(QStringLiteral("Ano Atual"), this);
    Label_ano_atu->setObjectName(QStringLiteral("Label_ano_atu"));
    Label_ano_ant = new QLabel(QStringLiteral("Ano Anterior"), this);
    Label_ano_ant->setObjectName(QStringLiteral("Label_ano_ant"));
    grid->addWidget(Label_ano_atu, 0, 1, Qt::AlignRight);
    grid->addWidget(Label_ano_ant, 0, 2, Qt::AlignRight);
    for (int l = 0; l < DlpaLines; ++l) {
        captions[size_t(l)] = new QLabel(dlpaCaptions()[l], this);
        grid->addWidget(captions[size_t(l)], l + 1, 0);
        for (auto [edits, names, column] : {std::tuple{&vl, YearNames, 1}, std::tuple{&vp, PreviousNames, 2}}) {
            auto *e = new kx::ui::CurrencyEdit(this);
            e->setObjectName(QString::fromLatin1(names[l]));
            e->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
            e->setEnabled(!computed(l));
            if (!computed(l))
                new contabil::EventHook(e, QEvent::FocusOut, [this] { calcula(); });
            (*edits)[size_t(l)] = e;
            grid->addWidget(e, l + 1, column);
        }
    }
    body->addLayout(grid);
    auto *guide = new QLabel(
        QStringLiteral("A DLPA evidencia o destino no lucro. O resultado do exercício é apurado e transferido para a "
                       "conta de lucros acumulados; dali o lucro é distribuído aos sócios ou retido em reservas ou "
                       "incorporado ao capital social."),
        this);
    guide->setWordWrap(true);
    guide->setMaximumWidth(260);
    body->addWidget(guide);
    root->addLayout(body);

    connect(BitBtn3, &QPushButton::clicked, this, &TCF_DLPA::BitBtn3Click);
    connect(edtContaRes, &QComboBox::activated, this, &TCF_DLPA::edtContaResClick);
}

void TCF_DLPA::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCF_DLPA::FormShow()
{
    edtDatae->setValue(QStringLiteral("31/12/") + QString::number(m_ledger.year));
    Label_ano_atu->setText(QString::number(m_ledger.year));
    Label_ano_ant->setText(QString::number(m_ledger.year - 1));
    const RetainedEarnings statement(m_ledger);
    int current = -1;
    QString account;
    const QStringList list = statement.accountList(&current, &account);
    edtContaRes->clear();
    edtContaRes->addItems(list);
    edtContaRes->setCurrentIndex(current);
    showFigures(statement.compute(account));
}

DlpaFigures TCF_DLPA::shown() const
{
    DlpaFigures f;
    for (size_t l = 0; l < DlpaLines; ++l) {
        f.year[l] = vl[l]->value();
        f.previous[l] = vp[l]->value();
    }
    return f;
}

void TCF_DLPA::showFigures(const DlpaFigures &f)
{
    for (size_t l = 0; l < DlpaLines; ++l) {
        vl[l]->setValue(f.year[l]);
        vp[l]->setValue(f.previous[l]);
    }
}

void TCF_DLPA::calcula()
{
    DlpaFigures f = shown();
    addDlpa(f);
    for (int l : {DlpaAdjusted, DlpaClosing}) {
        vl[size_t(l)]->setValue(f.year[size_t(l)]);
        vp[size_t(l)]->setValue(f.previous[size_t(l)]);
    }
}

void TCF_DLPA::edtContaResClick()
{
    const QString code = edtContaRes->currentText().left(20).trimmed();
    if (code.isEmpty())
        return;
    showFigures(RetainedEarnings(m_ledger).choose(shown(), code));
}

void TCF_DLPA::BitBtn3Click()
{
    kx::cashflow::CashFlowPage page;
    page.issued = QDate::fromString(edtDatae->value(), QStringLiteral("dd/MM/yyyy"));
    if (!page.issued.isValid()) {
        dialogs().message(MessageKind::Error, QStringLiteral("'%1' não é uma data válida").arg(edtDatae->value()));
        return;
    }
    calcula();
    page.page = edtNPP->text();
    const StatementHead head = statementHead(m_ledger);
    page.company = head.name;
    page.cnpj = head.cnpj;
    const SignatureInput signers = statementSigners(m_ledger);
    page.city = signers.city;
    page.state = signers.state;
    page.partners = signers.partners;
    page.accountant = signers.accountant;
    kx::report::ReportDocument document;
    printRetainedEarnings(document, shown(), m_ledger.year, page);
    document.preview(windowTitle());
}
