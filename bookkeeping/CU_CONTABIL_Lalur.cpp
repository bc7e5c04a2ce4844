#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/CU_Historico.h"
#include "bookkeeping/LalurBookForm.h"
#include "bookkeeping/LalurChart.h"
#include "bookkeeping/LalurChartForm.h"
#include "bookkeeping/LalurEntries.h"
#include "bookkeeping/PostingAids.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/TabTxtI.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using namespace kx::bookkeeping::lalur;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QString accountTitle(const QVariant &conta)
{
    if (conta.toString().trimmed().isEmpty() || !DM->CS_Planol->isOpen())
        return QString();
    return DM->CS_Planol->lookup(QStringLiteral("CONTA"), {conta}, QStringLiteral("TITULO")).toString().trimmed();
}

} // namespace

void TCF_CONTABIL::buildLalurTab()
{
    TabLalur = new QWidget;
    TabLalur->setObjectName(QStringLiteral("TabLalur"));
    PageControl1->addTab(TabLalur, QStringLiteral("LALUR"));
    auto *root = new QVBoxLayout(TabLalur);
    PageControlLalur = new QTabWidget(TabLalur);
    PageControlLalur->setObjectName(QStringLiteral("PageControlLalur"));
    root->addWidget(PageControlLalur);

    tsListagemLalur = new QWidget;
    PageControlLalur->addTab(tsListagemLalur, QStringLiteral("Listagem"));
    auto *list = new QVBoxLayout(tsListagemLalur);
    DBGridLalur = new kx::ui::DataGrid(tsListagemLalur);
    DBGridLalur->setObjectName(QStringLiteral("DBGridLalur"));
    DBGridLalur->setDataset(DM->CS_Lancal);
    // Changes go through Alterar, whose save checks that no other desk
    // changed the entry meanwhile.
    DBGridLalur->setEditable(false);
    DBGridLalur->setColumns({{QStringLiteral("DATAL"), QStringLiteral("Data Lanc.")},
                             {QStringLiteral("CONTA_LALUR_A"), QStringLiteral(" ")},
                             {QStringLiteral("TITULO_A"), QStringLiteral("Parte A")},
                             {QStringLiteral("CONTA_LALUR_B_DB"), QStringLiteral(" ")},
                             {QStringLiteral("TITULO_BD"), QStringLiteral("Parte B(DB)")},
                             {QStringLiteral("CONTA_LALUR_B_CR"), QStringLiteral(" ")},
                             {QStringLiteral("TITULO_BC"), QStringLiteral("Parte B(CR)")},
                             {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                             {QStringLiteral("HISTORICO"), QStringLiteral("HISTÓRICO")},
                             {QStringLiteral("N_LANCE"), QStringLiteral("Nº Lan.")}});
    showAsMoney(this, DM->CS_Lancal, {QStringLiteral("VALOR")});
    list->addWidget(DBGridLalur, 1);
    auto *listButtons = new QHBoxLayout;
    list->addLayout(listButtons);
    btnIncLalur = button(QStringLiteral("btnIncLalur"), QStringLiteral(" I&ncluir"), tsListagemLalur);
    btnAltLalur = button(QStringLiteral("btnAltLalur"), QStringLiteral(" A&lterar"), tsListagemLalur);
    btnExcLalur = button(QStringLiteral("btnExcLalur"), QStringLiteral(" Excl&uir"), tsListagemLalur);
    btnImpLalur = button(QStringLiteral("btnImpLalur"), QStringLiteral(" &Imprimir relatórios"), tsListagemLalur);
    btnPlanoLalur = button(QStringLiteral("btnPlanoLalur"), QStringLiteral(" Plano Contas Lalur"), tsListagemLalur);
    btnFecLalur = button(QStringLiteral("btnFecLalur"), QStringLiteral(" &Fechar LALUR"), tsListagemLalur);
    for (QPushButton *b : {btnIncLalur, btnAltLalur, btnExcLalur, btnImpLalur, btnPlanoLalur, btnFecLalur})
        listButtons->addWidget(b);

    tsEdicaoLalur = new QWidget;
    PageControlLalur->addTab(tsEdicaoLalur, QStringLiteral("Edição"));
    auto *grid = new QGridLayout(tsEdicaoLalur);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("DD/MM :"), tsEdicaoLalur), row, 0);
    edtDataLalur = new kx::ui::MaskedEdit(tsEdicaoLalur);
    edtDataLalur->setObjectName(QStringLiteral("edtDataLalur"));
    edtDataLalur->setEditMask(QStringLiteral("99/99;1;_"));
    edtDataLalur->setMaximumWidth(70);
    grid->addWidget(edtDataLalur, row++, 1);
    auto lookup = [&](const char *name, const QString &group, const QString &label, QLabel **title) {
        if (!group.isEmpty())
            grid->addWidget(new QLabel(group, tsEdicaoLalur), row++, 0);
        grid->addWidget(new QLabel(label, tsEdicaoLalur), row, 0);
        auto *combo = new kx::ui::DataLookupCombo(tsEdicaoLalur);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setListSource(DM->CS_Planol, QStringLiteral("CONTA"), QStringLiteral("CONTA;TITULO"));
        combo->setMaxVisibleItems(20);
        grid->addWidget(combo, row++, 1);
        *title = new QLabel(tsEdicaoLalur);
        grid->addWidget(*title, row++, 1);
        QLabel *shown = *title;
        connect(combo, &kx::ui::DataLookupCombo::keyChosen, shown,
                [shown](const QVariant &key) { shown->setText(accountTitle(key)); });
        return combo;
    };
    cbContaA = lookup("cbContaA", QStringLiteral("Parte A"), QStringLiteral("Conta :"), &lblTituloA);
    cbContaBDb = lookup("cbContaBDb", QStringLiteral("Parte B <"), QStringLiteral("Conta Débito :"), &lblTituloBD);
    cbContaBCr = lookup("cbContaBCr", QString(), QStringLiteral("Conta Crédito :"), &lblTituloBC);
    auto *hint = new QLabel(QStringLiteral("Código do Historico ou qualquer parte da Descrição"), tsEdicaoLalur);
    hint->setStyleSheet(QStringLiteral("color: red"));
    grid->addWidget(hint, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Histórico :"), tsEdicaoLalur), row, 0);
    edtHistLalur = edit(QStringLiteral("edtHistLalur"), tsEdicaoLalur);
    const int histRow = row;
    grid->addWidget(edtHistLalur, row++, 1);
    memHistLalur = new QPlainTextEdit(tsEdicaoLalur);
    memHistLalur->setObjectName(QStringLiteral("memHistLalur"));
    memHistLalur->setTabChangesFocus(true);
    memHistLalur->setMaximumHeight(80);
    grid->addWidget(memHistLalur, row++, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("N° do Lanç. Contábil"), tsEdicaoLalur), row, 0);
    edtNLanceLalur = edit(QStringLiteral("edtNLanceLalur"), tsEdicaoLalur);
    edtNLanceLalur->setMaximumWidth(100);
    grid->addWidget(edtNLanceLalur, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Valor :"), tsEdicaoLalur), row, 0);
    edtValorLalur = new kx::ui::CurrencyEdit(tsEdicaoLalur);
    edtValorLalur->setObjectName(QStringLiteral("edtValorLalur"));
    edtValorLalur->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    edtValorLalur->setMaximumWidth(140);
    grid->addWidget(edtValorLalur, row++, 1);
    auto *editButtons = new QHBoxLayout;
    btnConfLalur = button(QStringLiteral("btnConfLalur"), QStringLiteral("&Confirma"), tsEdicaoLalur);
    btnDesLalur = button(QStringLiteral("btnDesLalur"), QStringLiteral("&Desiste"), tsEdicaoLalur);
    editButtons->addWidget(btnConfLalur);
    editButtons->addWidget(btnDesLalur);
    editButtons->addStretch();
    grid->addLayout(editButtons, row++, 1);
    btnHistLalur = button(QStringLiteral("btnHistLalur"), QStringLiteral("..."), tsEdicaoLalur);
    grid->addWidget(btnHistLalur, histRow, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    // "..." last in tab order.
    setTabOrder(btnDesLalur, btnHistLalur);
    for (QPushButton *b : {btnConfLalur, btnDesLalur, btnHistLalur})
        b->setAutoDefault(false);

    connect(SpeedButton10, &QPushButton::clicked, this, [this] { SpeedButton10Click(); });
    connect(btnIncLalur, &QPushButton::clicked, this, &TCF_CONTABIL::btnIncLalurClick);
    connect(btnAltLalur, &QPushButton::clicked, this, &TCF_CONTABIL::btnAltLalurClick);
    connect(btnExcLalur, &QPushButton::clicked, this, &TCF_CONTABIL::btnExcLalurClick);
    connect(btnImpLalur, &QPushButton::clicked, this, &TCF_CONTABIL::btnImpLalurClick);
    connect(btnPlanoLalur, &QPushButton::clicked, this, &TCF_CONTABIL::btnPlanoLalurClick);
    connect(btnFecLalur, &QPushButton::clicked, this, &TCF_CONTABIL::btnFecLalurClick);
    connect(btnConfLalur, &QPushButton::clicked, this, [this] { btnConfLalurClick(); });
    connect(btnDesLalur, &QPushButton::clicked, this, &TCF_CONTABIL::btnDesLalurClick);
    connect(btnHistLalur, &QPushButton::clicked, this, &TCF_CONTABIL::btnHistLalurClick);
    onExit(edtHistLalur, &TCF_CONTABIL::edtHistLalurExit);
    // Enter in the memo tidies it and moves on, instead of breaking the line.
    memHistLalur->installEventFilter(new EnterFilter(memHistLalur, [this] { memHistLalurEnter(); }));
    setLalurPage(false);
}

void TCF_CONTABIL::setLalurPage(bool editing)
{
    PageControlLalur->setTabEnabled(1, editing);
    PageControlLalur->setTabEnabled(0, !editing);
    PageControlLalur->setCurrentIndex(editing ? 1 : 0);
    for (QPushButton *b : {btnIncLalur, btnAltLalur, btnExcLalur})
        b->setEnabled(!editing);
}

bool TCF_CONTABIL::SpeedButton10Click()
{
    const int emp = ledger().company;
    try {
        kx::data::reabre(DM->CS_Planol, chartQuery(emp));
        if (DM->CS_Planol->isEmpty()) {
            const QStringList lines = kx::tabtxt::readLines(kx::tabtxt::shippedFile(QStringLiteral("TABTXTI.TXT")));
            LalurChart(ledger()).loadStandardWhenEmpty(lines, stampUser());
            kx::data::reabre(DM->CS_Planol, chartQuery(emp));
        }
        DM->CS_Planol->last();
        DM->CS_Planol->first();
        kx::data::reabre(DM->CS_Lancal, entriesQuery(emp, nAno));
    } catch (const kx::tabtxt::TabTxtError &e) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(e.what()));
        return false;
    } catch (const LalurError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return false;
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return false;
    }
    setModuleButtons(false);
    PageControl1->setCurrentWidget(TabLalur);
    PageControl1->setTabText(PageControl1->indexOf(TabLalur), QStringLiteral("LALUR"));
    setLalurPage(false);
    DBGridLalur->setFocus();
    return true;
}

void TCF_CONTABIL::btnIncLalurClick()
{
    // The date, description, number and value typed last stay offered.
    m_lalurRead.reset();
    for (kx::ui::DataLookupCombo *c : {cbContaA, cbContaBDb, cbContaBCr})
        c->setKeyValue(QVariant());
    for (QLabel *l : {lblTituloA, lblTituloBD, lblTituloBC})
        l->clear();
    setLalurPage(true);
    edtDataLalur->setFocus();
}

void TCF_CONTABIL::btnAltLalurClick()
{
    Dataset *lancal = DM->CS_Lancal;
    if (!lancal->isOpen() || !lancal->hasCurrentRow())
        return;
    const LalurEntry read = LalurEntries(ledger()).read(lancal->value(QStringLiteral("ID")).toInt());
    if (read.id == 0) {
        dialogs().message(MessageKind::Warning, LalurEntries::ChangedElsewhere);
        kx::data::reabre(lancal, entriesQuery(ledger().company, nAno));
        return;
    }
    m_lalurRead = std::make_unique<LalurEntry>(read);
    setLalurPage(true);
    edtDataLalur->setText(read.data.toString(QStringLiteral("dd/MM")));
    memHistLalur->setPlainText(read.historico.trimmed());
    edtNLanceLalur->setText(read.nLance.isNull() ? QString() : read.nLance.toString());
    edtValorLalur->setAmount(read.valor);
    const struct { kx::ui::DataLookupCombo *combo; QLabel *title; QString conta; } accounts[] = {
        {cbContaA, lblTituloA, read.contaA}, {cbContaBDb, lblTituloBD, read.contaBDb}, {cbContaBCr, lblTituloBC, read.contaBCr}};
    for (const auto &a : accounts) {
        a.combo->setKeyValue(a.conta.isEmpty() ? QVariant() : QVariant(a.conta));
        a.title->setText(accountTitle(a.conta));
    }
    edtDataLalur->setFocus();
}

bool TCF_CONTABIL::btnConfLalurClick()
{
    const LalurEntry base = m_lalurRead ? *m_lalurRead : LalurEntry{};
    int saved = base.id;
    try {
        const EntryInput input{edtDataLalur->text(), nAno, memHistLalur->toPlainText(), edtNLanceLalur->text(),
                               edtValorLalur->amount()};
        LalurEntry entry = applyInput(base, input);
        entry.contaA = cbContaA->keyValue().toString().trimmed();
        entry.contaBDb = cbContaBDb->keyValue().toString().trimmed();
        entry.contaBCr = cbContaBCr->keyValue().toString().trimmed();
        LalurEntries entries(ledger());
        if (m_lalurRead)
            entries.update(entry, *m_lalurRead);
        else
            saved = entries.insert(entry, stampUser());
        kx::data::reabre(DM->CS_Lancal, entriesQuery(ledger().company, nAno));
        DM->CS_Lancal->locate(QStringLiteral("ID"), saved);
    } catch (const LalurError &e) {
        dialogs().message(MessageKind::Error,
                          e.message() == LalurEntries::ChangedElsewhere ? e.message() : SaveFailed);
        return false;
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, SaveFailed);
        return false;
    }
    // An Incluir after this offers what was just saved.
    m_lalurRead.reset();
    setLalurPage(false);
    DBGridLalur->setFocus();
    return true;
}

void TCF_CONTABIL::btnDesLalurClick()
{
    m_lalurRead.reset();
    setLalurPage(false);
    DBGridLalur->setFocus();
}

void TCF_CONTABIL::btnExcLalurClick()
{
    Dataset *lancal = DM->CS_Lancal;
    if (!lancal->isOpen() || !lancal->hasCurrentRow())
        return;
    if (!dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return;
    try {
        LalurEntries(ledger()).remove(lancal->value(QStringLiteral("ID")).toInt());
        kx::data::reabre(lancal, entriesQuery(ledger().company, nAno));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TCF_CONTABIL::btnImpLalurClick()
{
    TCR_Lalur form(nAno, this);
    form.showModal();
}

void TCF_CONTABIL::btnPlanoLalurClick()
{
    TCF_ContasLalur form(this);
    form.setTag(0);
    form.showModal();
}

void TCF_CONTABIL::btnFecLalurClick()
{
    DM->CS_Planol->close();
    DM->CS_Lancal->close();
    m_lalurRead.reset();
    setModuleButtons(true);
    sOperacao.clear();
    sLado = QStringLiteral(" ");
    setTag(0);
    PageControl1->setCurrentWidget(TabPla);
    DBGrid1->setFocus();
}

void TCF_CONTABIL::edtHistLalurExit()
{
    const QString text = edtHistLalur->text().trimmed();
    if (text.isEmpty())
        return;
    Dataset *historico = DM->CS_Historico;
    const int emp = ledger().company;
    bool taken = false;
    try {
        kx::data::reabre(historico, standardDescriptions(emp, text));
        const bool nothing = historico->isEmpty();
        if (text.at(0).isDigit() && !nothing) {
            historico->first();
            taken = true;
        } else {
            if (nothing) {
                dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
                kx::data::reabre(historico, standardDescriptions(emp, QString()));
            }
            TCF_Historico chooser(this);
            chooser.setTag(8);
            chooser.showModal();
            taken = historico->isOpen() && historico->hasCurrentRow();
        }
        if (taken) {
            const QString memo = withDescription(memHistLalur->toPlainText().trimmed().isEmpty()
                                                     ? QString()
                                                     : memHistLalur->toPlainText(),
                                                 historico->value(QStringLiteral("HISTORICO")).toString().trimmed());
            memHistLalur->setPlainText(memo);
            QTextCursor cursor = memHistLalur->textCursor();
            cursor.setPosition(std::min(descriptionCaret(memo), int(memo.size())));
            memHistLalur->setTextCursor(cursor);
        }
        kx::data::reabre(historico, standardDescriptions(emp, QString()));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    edtHistLalur->clear();
}

void TCF_CONTABIL::btnHistLalurClick()
{
    try {
        kx::data::reabre(DM->CS_Historico, standardDescriptions(ledger().company, QString()));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    TCF_Historico form(this);
    form.setTag(0);
    form.showModal();
}

void TCF_CONTABIL::memHistLalurEnter()
{
    memHistLalur->setPlainText(normalizedDescription(memHistLalur->toPlainText()));
    edtNLanceLalur->setFocus();
}
