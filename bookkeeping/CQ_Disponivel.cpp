#include "bookkeeping/CQ_Disponivel.h"

#include "bookkeeping/BookForm.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CashBanksSummary.h"
#include "bookkeeping/TrialBalanceBook.h"
#include "common/DateRoutines.h"
#include "platform/print/TextPrintJob.h"
#include "platform/print/TextReportOutput.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace kx::bookkeeping {

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QStringList monthNames()
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << MostraMes(QDate(2000, month, 1));
    return names;
}

} // namespace

TCR_Disponivel::TCR_Disponivel(const Ledger &ledger, QWidget *parent)
    : kx::ui::Form(parent)
    , m_ledger(ledger)
{
    setObjectName(QStringLiteral("TCR_Disponivel"));
    setWindowTitle(QStringLiteral("Relatórios de Caixa"));
    auto *root = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    edtContaDis = new QLineEdit(this);
    edtContaDis->setObjectName(QStringLiteral("edtContaDis"));
    edtContaDis->setEnabled(false);
    edtContaDis->setMinimumWidth(420);
    fields->addRow(QStringLiteral("Conta"), edtContaDis);
    root->addLayout(fields);

    auto *months = new QHBoxLayout;
    for (auto [group, name, caption] : {std::tuple{&RadioGroup1, "RadioGroup1", QStringLiteral("Mês Inicio")},
                                        std::tuple{&RadioGroup2, "RadioGroup2", QStringLiteral("Mês Fim")}}) {
        *group = new kx::ui::RadioGroup(caption, monthNames(), this);
        (*group)->setObjectName(QString::fromLatin1(name));
        (*group)->setColumns(2);
        months->addWidget(*group);
    }
    root->addLayout(months);
    CheckBox1 = new QCheckBox(QStringLiteral("Assinatura do Contador ?"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    root->addWidget(CheckBox1);

    auto *buttons = new QHBoxLayout;
    BitBtn3 = new QPushButton(QStringLiteral("&Imprime/Visualiza "), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn2);
    root->addLayout(buttons);
    connect(BitBtn3, &QPushButton::clicked, this, &TCR_Disponivel::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TCR_Disponivel::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCR_Disponivel::FormShow()
{
    const ChartAccountRef group = cashBanksGroup(m_ledger);
    m_group = group.code;
    edtContaDis->setText(group.code.isEmpty() ? QString() : group.code + QStringLiteral("   ") + group.title);
    // The month before this one; in January, December, so that both groups
    // always hold a month.
    const int previous = (kx::clock::today().month() + 10) % 12;
    RadioGroup1->setItemIndex(previous);
    RadioGroup2->setItemIndex(previous);
}

void TCR_Disponivel::BitBtn3Click()
{
    const int first = RadioGroup1->itemIndex() + 1;
    const int last = RadioGroup2->itemIndex() + 1;
    const QString months = monthsProblem(first, last);
    if (!months.isEmpty()) {
        dialogs().message(MessageKind::Error, months);
        return;
    }
    kx::print::previewTextReport(QStringLiteral("Relatórios de Caixa"), [&](kx::print::TextPrintJob &job) {
        CashBanksInput in;
        in.year = m_ledger.year;
        in.firstMonth = first;
        in.lastMonth = last;
        in.company = workingBookCompany().party;
        in.figures = readCashBanks(m_ledger, m_group, first, last);
        in.withAccountant = CheckBox1->isChecked();
        const SignatureInput signers = statementSigners(m_ledger);
        in.partners = signers.partners;
        in.accountant = signers.accountant;
        setUpCashBanksJob(job);
        writeCashBanksSummary(job, in);
    });
}

void registraDisponivel()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCR_Disponivel"), [](QWidget *parent, int) {
        if (auto *contabil = qobject_cast<TCF_CONTABIL *>(parent)) {
            TCR_Disponivel form(contabil->ledger(), parent);
            form.showModal();
        }
    });
}

} // namespace kx::bookkeeping
