#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/ClosingSheet.h"
#include "bookkeeping/IncomeStatementAllocation.h"
#include "bookkeeping/YearEndClosing.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

int userCode()
{
    Dataset *user = DM->OS_Usuario;
    return user->isOpen() && !user->isEmpty() ? user->field(QStringLiteral("COD_USUARIO"))->asInteger() : 0;
}

int pageCounter(const QVariant &v)
{
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

QWidget *TCF_CONTABIL::buildYearEndClosing(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    btnEnc = button(QStringLiteral("btnEnc"), QStringLiteral("Encerra o Exercício"), box);
    layout->addWidget(btnEnc);
    connect(btnEnc, &QPushButton::clicked, this, &TCF_CONTABIL::btnEncClick);

    GroupBox10 = new QGroupBox(QStringLiteral("Encerramento do Exercício"), box);
    GroupBox10->setObjectName(QStringLiteral("GroupBox10"));
    auto *group = new QVBoxLayout(GroupBox10);
    group->addWidget(new QLabel(QStringLiteral("Histórico :"), GroupBox10));
    edtHistorico = new QPlainTextEdit(GroupBox10);
    edtHistorico->setObjectName(QStringLiteral("edtHistorico"));
    edtHistorico->setMaximumHeight(60);
    group->addWidget(edtHistorico);
    Gauge1 = new QProgressBar(GroupBox10);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    group->addWidget(Gauge1);
    auto *buttons = new QHBoxLayout;
    btnConfirmaEnc = button(QStringLiteral("btnConfirmaEnc"), QStringLiteral("&Confirma o Encerramento"), GroupBox10);
    btnDesisteEnc = button(QStringLiteral("btnDesisteEnc"), QStringLiteral("&Desiste de Encerrar"), GroupBox10);
    buttons->addWidget(btnConfirmaEnc);
    buttons->addWidget(btnDesisteEnc);
    group->addLayout(buttons);
    connect(btnConfirmaEnc, &QPushButton::clicked, this, &TCF_CONTABIL::btnConfirmaEncClick);
    connect(btnDesisteEnc, &QPushButton::clicked, this, &TCF_CONTABIL::btnDesisteEncClick);
    GroupBox10->setVisible(false);
    layout->addWidget(GroupBox10);
    return box;
}

void TCF_CONTABIL::btnEncClick()
{
    const PageCounters counters{pageCounter(company(QStringLiteral("DIARIO_PF"))),
                                pageCounter(company(QStringLiteral("DR_PF"))), 0};
    edtNPPB->setText(QString::number(proposePages(counters).balanceSheet));
    const YearEndClosing::Preparation p = YearEndClosing(ledger(), userCode()).prepare(edtmesf->text());
    sLoteEnc = p.lot;
    if (p.refusal != YearEndClosing::Refusal::None) {
        dialogs().message(MessageKind::Error, p.message);
        return;
    }
    GroupBox10->setVisible(true);
    edtHistorico->setPlainText(YearEndClosing::defaultHistorico());
}

void TCF_CONTABIL::btnConfirmaEncClick()
{
    YearEndClosing closing(ledger(), userCode());
    nMesFinal = edtmesf->text().trimmed().toInt();
    sEncerra = QStringLiteral("S");
    YearEndClosing::Posting posted;
    try {
        posted = closing.post(edtmesf->text(), edtContaRes->currentText(), edtHistorico->toPlainText(),
                              [this](int percent) { Gauge1->setValue(percent); });
    } catch (...) {
        sEncerra = QStringLiteral("N");
        Gauge1->setValue(0);
        throw;
    }
    sEncerra = QStringLiteral("N");
    switch (posted.refusal) {
    case YearEndClosing::Refusal::LotExists:
        dialogs().message(MessageKind::Error, YearEndClosing::lotExistsMessage());
        btnDesisteEncClick();
        return;
    case YearEndClosing::Refusal::NoResultAccount:
        dialogs().message(MessageKind::Error, YearEndClosing::missingResultAccountMessage());
        return;
    case YearEndClosing::Refusal::SyntheticResultAccount:
        dialogs().message(MessageKind::Error, YearEndClosing::syntheticResultAccountMessage());
        return;
    case YearEndClosing::Refusal::InvalidMonth:
        dialogs().message(MessageKind::Error, YearEndClosing::invalidMonthMessage());
        return;
    default:
        break;
    }
    if (posted.noResultAccounts)
        dialogs().message(MessageKind::Information, YearEndClosing::noResultAccountMessage());
    AbrePlano();
    if (!posted.after.equal())
        dialogs().message(MessageKind::Error, YearEndClosing::closingMismatchMessage(posted.after));
    if (QFF->isOpen())
        QFF->refresh();
    setCompany(QStringLiteral("NATIVI"), edtContaRes->currentText().left(20));
    GroupBox10->setVisible(false);
}

void TCF_CONTABIL::btnDesisteEncClick()
{
    if (QFF->isOpen())
        QFF->refresh();
    GroupBox10->setVisible(false);
}

QWidget *TCF_CONTABIL::buildAllocationButtons(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    btnAcrescenta = button(QStringLiteral("btnAcrescenta"), QStringLiteral("<- (+)"), box);
    btnRetira = button(QStringLiteral("btnRetira"), QStringLiteral("(-) ->"), box);
    layout->addWidget(btnAcrescenta);
    layout->addWidget(btnRetira);
    connect(btnAcrescenta, &QPushButton::clicked, this, &TCF_CONTABIL::btnAcrescentaClick);
    connect(btnRetira, &QPushButton::clicked, this, &TCF_CONTABIL::btnRetiraClick);
    return box;
}

void TCF_CONTABIL::btnAcrescentaClick()
{
    Dataset *itens = DM->CS_DR_Itens;
    if (!itens->isOpen() || itens->isEmpty() || !IBQuery2->isOpen() || IBQuery2->isEmpty())
        return;
    const QString item = itens->field(QStringLiteral("CODEM"))->asString();
    const QString account = IBQuery2->field(QStringLiteral("N_CONTA"))->asString();
    const int grade = IBQuery2->field(QStringLiteral("GRAU"))->asInteger();
    switch (allocationRefusal(ledger(), item, account, grade, nGrauPenultimo)) {
    case AllocationRefusal::TotalItem:
        dialogs().message(MessageKind::Error, allocationRefusalMessage(AllocationRefusal::TotalItem));
        if (itens->recNo() < itens->recordCount())
            itens->next();
        DBGrid7->setFocus();
        return;
    case AllocationRefusal::AlreadyAllocated:
        dialogs().message(MessageKind::Error, allocationRefusalMessage(AllocationRefusal::AlreadyAllocated));
        sFiltraItem = QStringLiteral("S");
        atualiza_DR();
        DBGrid7->setFocus();
        return;
    case AllocationRefusal::WrongGrade:
        dialogs().message(MessageKind::Error, allocationRefusalMessage(AllocationRefusal::WrongGrade));
        if (IBQuery2->recNo() < IBQuery2->recordCount())
            IBQuery2->next();
        DBGrid6->setFocus();
        return;
    case AllocationRefusal::None:
        break;
    }
    Dataset *contas = DM->CS_DR_Contas;
    try {
        contas->append();
        contas->setValue(QStringLiteral("R_CONTA"), account);
        contas->post();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        if (contas->state() == Dataset::State::Insert)
            contas->cancel();
        kx::ui::showSaveError(e, SaveFailed);
    }
    sFiltraItem = QStringLiteral("S");
    atualiza_DR();
}

void TCF_CONTABIL::btnRetiraClick()
{
    Dataset *contas = DM->CS_DR_Contas;
    if (!contas->isOpen() || contas->isEmpty()
        || !dialogs().confirm(QStringLiteral("Elimina a Conta alocada ao item ?")))
        return;
    contas->remove();
    DM->Tran_Main->commitRetaining();
}
