#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "app/ModuleRegistry.h"
#include "bookkeeping/ClosingStatus.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/LotPosting.h"
#include "bookkeeping/MonthlyBalances.h"
#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>


using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

void TCF_CONTABIL::buildConsultationTab()
{
    TabCon = new QWidget;
    PageControl1->addTab(TabCon, QStringLiteral("CONSULTA"));
    auto *grid = new QGridLayout(TabCon);
    auto *filters = new QHBoxLayout;
    cmbLote = new QComboBox(TabCon);
    cmbLote->setObjectName(QStringLiteral("cmbLote"));
    edtPeriodoi = new kx::ui::MaskedEdit(TabCon);
    edtperiodof = new kx::ui::MaskedEdit(TabCon);
    for (kx::ui::MaskedEdit *e : {edtPeriodoi, edtperiodof})
        e->setEditMask(QStringLiteral("!99/99/9999;1;_"));
    edtValori = edit(QStringLiteral("edtValori"), TabCon);
    edtValorf = edit(QStringLiteral("edtValorf"), TabCon);
    edtContai = edit(QStringLiteral("edtContai"), TabCon);
    edtContaf = edit(QStringLiteral("edtContaf"), TabCon);
    lblContai = new QLabel(TabCon);
    lblTituloi = new QLabel(TabCon);
    lblContaf = new QLabel(TabCon);
    lblTitulof = new QLabel(TabCon);
    SpeedButton60 = button(QStringLiteral("SpeedButton60"), QStringLiteral("&Consultar"), TabCon);
    for (QWidget *w : std::initializer_list<QWidget *>{cmbLote, edtPeriodoi, edtperiodof, edtValori, edtValorf,
                                                        lblContai, lblContaf, SpeedButton60})
        filters->addWidget(w);
    grid->addLayout(filters, 0, 0, 1, 2);
    connect(SpeedButton60, &QPushButton::clicked, this, [this] {
        abreLote();
        AbrePlano();
        atualiza();
    });

    auto *lots = new QGroupBox(QStringLiteral(" Lançamento do Lote / Dia "), TabCon);
    auto *ll = new QVBoxLayout(lots);
    DBGrid2 = new kx::ui::DataGrid(lots);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    ll->addWidget(DBGrid2);
    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Total Geral = "), lots));
    edtTGD = new QLabel(lots);
    edtTGC = new QLabel(lots);
    edtTGDif = new QLabel(lots);
    totals->addWidget(edtTGD);
    totals->addWidget(edtTGC);
    totals->addWidget(edtTGDif);
    ll->addLayout(totals);
    ll->addWidget(new QLabel(QStringLiteral("Para deletar o Lote/Dia, dê um click duplo (2 cliques)"), lots));
    grid->addWidget(lots, 1, 0);
    if (DM) {
        QLote = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QLote"), this);
        DBGrid2->setDataset(QLote);
    }
    connect(DBGrid2, &QAbstractItemView::clicked, this, [this] {
        if (QLote && QLote->isOpen() && !QLote->isEmpty()) {
            sLoteCon = QLote->field(QStringLiteral("LOTE"))->asString();
            dDiaCon = QLote->field(QStringLiteral("DATAL"))->asDate();
        }
        atualiza();
    });

    auto *details = new QGroupBox(QStringLiteral(" Detalhes do lançamento do Lote / Dia "), TabCon);
    auto *dl = new QVBoxLayout(details);
    PageControl3 = new QTabWidget(details);
    auto *listing = new QWidget;
    auto *lv = new QVBoxLayout(listing);
    DBGrid4 = new kx::ui::DataGrid(listing);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->setMultiSelect(true);
    DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (DM)
        DBGrid4->setDataset(DM->CS_LANCA);
    lv->addWidget(DBGrid4);
    btnAlt_Lanc = button(QStringLiteral("btnAlt_Lanc"), QStringLiteral("Alterar Lançamento (Reg.Selecionado)"), listing);
    btnExc_Lanc = button(QStringLiteral("btnExc_Lanc"), QStringLiteral("Excluir Lançamento (Todos Reg.Selecionados)"), listing);
    lv->addWidget(btnAlt_Lanc);
    lv->addWidget(btnExc_Lanc);
    connect(btnAlt_Lanc, &QPushButton::clicked, this, &TCF_CONTABIL::btnAlt_LancClick);
    connect(btnExc_Lanc, &QPushButton::clicked, this, &TCF_CONTABIL::btnExc_LancClick);
    PageControl3->addTab(listing, QStringLiteral("Listagem"));

    auto *editing = new QWidget;
    auto *eg = new QGridLayout(editing);
    const struct { QLineEdit **member; const char *name; const char *caption; } fields[] = {
        {&DBEdit11, "DBEdit11", "Nº Lanç :"}, {&DBEdit8, "DBEdit8", "Data :"}, {&DBEdit12, "DBEdit12", "Lote do Dia :"},
        {&DBEdit1, "DBEdit1", "Valor Débito :"}, {&DBEdit2, "DBEdit2", "Valor Crédito :"},
        {&DBEdit6, "DBEdit6", "Nº DOC :"}, {&edtContaa, "edtContaa", "Conta :"}};
    int r = 0;
    for (const auto &f : fields) {
        *f.member = edit(QString::fromLatin1(f.name), editing);
        eg->addWidget(new QLabel(QString::fromUtf8(f.caption), editing), r, 0);
        eg->addWidget(*f.member, r++, 1);
    }
    DBMemo1 = new QPlainTextEdit(editing);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    eg->addWidget(new QLabel(QStringLiteral("Histórico :"), editing), r, 0);
    eg->addWidget(DBMemo1, r++, 1);
    Button3 = button(QStringLiteral("Button3"), QStringLiteral("Salvar"), editing);
    Button4 = button(QStringLiteral("Button4"), QStringLiteral("Cancelar"), editing);
    eg->addWidget(Button3, r, 0);
    eg->addWidget(Button4, r, 1);
    connect(Button3, &QPushButton::clicked, this, &TCF_CONTABIL::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TCF_CONTABIL::Button4Click);
    PageControl3->addTab(editing, QStringLiteral("Edição"));
    dl->addWidget(PageControl3);
    grid->addWidget(details, 1, 1);
}

// --- consultation -------------------------------------------------------------

void TCF_CONTABIL::btnConClick()
{
    PageControl1->setCurrentWidget(TabCon);
    sAbaAtual = QStringLiteral("C");
    edtValori->setText(QStringLiteral("0,00"));
    edtValorf->setText(QStringLiteral("999.999.999,00"));
    cmbLote->clear();
    cmbLote->addItem(QStringLiteral(" TODOS LOTES"));
    for (const QVariant &lot : [&] {
             QVariantList lots;
             Query q(DM->DB_Main, DM->Tran_Main);
             q.setSql(QStringLiteral("select LOTE from C_LANCAMENTOS where COD_EMP = :emp and DATAL between :ini "
                                     "and :fim group by LOTE"));
             q.setParam(QStringLiteral("emp"), ledger().company);
             q.setParam(QStringLiteral("ini"), QDateTime(dAnoi, QTime(0, 0)));
             q.setParam(QStringLiteral("fim"), QDateTime(dAnof, QTime(23, 59, 59)));
             for (q.open(); !q.eof(); q.next())
                 lots << q.value(0);
             return lots;
         }())
        cmbLote->addItem(lot.toString());
    cmbLote->setCurrentIndex(0);
    edtPeriodoi->setValue(dAnoi.toString(QStringLiteral("dd/MM/yyyy")));
    edtperiodof->setValue(dAnof.toString(QStringLiteral("dd/MM/yyyy")));
    lblContai->setText(QString());
    lblContaf->setText(QString());
    btnAtuPla->setEnabled(false);
    abreLote();
    atualiza();
}

void TCF_CONTABIL::abreLote()
{
    if (!QLote)
        return;
    const QString choice = cmbLote->currentText();
    QString lotCondition;
    const bool all = choice.trimmed().left(3).toUpper() == QLatin1String("TOD");
    if (!all)
        lotCondition = choice.trimmed().isEmpty() ? QStringLiteral(" and LOTE is null") : QStringLiteral(" and LOTE = :lote");
    const QString where = QStringLiteral(
        " from C_LANCAMENTOS where COD_EMP = :emp and DATAL between :ini and :fim and N_CONTA between :ci and :cf "
        "and (VR_DEBITO between :vi and :vf or VR_CREDITO between :vi and :vf)") + lotCondition;
    const QDate from = QDate::fromString(edtPeriodoi->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate to = QDate::fromString(edtperiodof->text(), QStringLiteral("dd/MM/yyyy"));
    double vi = 0, vf = 999999999.0;
    TryStrToFloat(edtValori->text(), vi);
    TryStrToFloat(edtValorf->text(), vf);
    const QString ci = lblContai->text().trimmed().isEmpty() ? QStringLiteral(" ") : lblContai->text().trimmed();
    const QString cf = lblContaf->text().trimmed().isEmpty() ? QStringLiteral("\xff") : lblContaf->text().trimmed();
    auto bind = [&](auto &q) {
        q.setParam(QStringLiteral("emp"), ledger().company);
        q.setParam(QStringLiteral("ini"), QDateTime(from.isValid() ? from : dAnoi, QTime(0, 0)));
        q.setParam(QStringLiteral("fim"), QDateTime(to.isValid() ? to : dAnof, QTime(23, 59, 59)));
        q.setParam(QStringLiteral("ci"), ci.leftJustified(20));
        q.setParam(QStringLiteral("cf"), cf.leftJustified(20));
        q.setParam(QStringLiteral("vi"), vi);
        q.setParam(QStringLiteral("vf"), vf);
        if (!all && !choice.trimmed().isEmpty())
            q.setParam(QStringLiteral("lote"), choice.trimmed());
    };
    Query totals(DM->DB_Main, DM->Tran_Main);
    totals.setSql(QStringLiteral("select coalesce(sum(VR_DEBITO), 0), coalesce(sum(VR_CREDITO), 0)") + where);
    bind(totals);
    totals.open();
    const double d = totals.value(0).toDouble(), c = totals.value(1).toDouble();
    edtTGD->setText(money14(d));
    edtTGC->setText(money14(c));
    edtTGDif->setText(money14(d - c));
    QLote->close();
    QLote->setSelectSql(QStringLiteral("select LOTE, DATAL, sum(VR_DEBITO) as TOT_DEBITO, sum(VR_CREDITO) as "
                                       "TOT_CREDITO, sum(VR_DEBITO) - sum(VR_CREDITO) as DIF")
                        + where + QStringLiteral(" group by LOTE, DATAL order by LOTE, DATAL"));
    bind(*QLote);
    QLote->open();
    if (!QLote->isEmpty()) {
        sLoteCon = QLote->field(QStringLiteral("LOTE"))->asString();
        dDiaCon = QLote->field(QStringLiteral("DATAL"))->asDate();
    }
}

void TCF_CONTABIL::btnAlt_LancClick()
{
    if (yearClosed()) {
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("Alterar lançamento(s)")));
        return;
    }
    const QList<int> marked = DBGrid4->markedRows();
    if (marked.size() != 1) {
        dialogs().message(MessageKind::Plain, QStringLiteral("Marque apenas 1 Registro para alteração e depois retorne"));
        return;
    }
    Dataset *lanca = DM->CS_LANCA;
    lanca->setRecNo(marked.first() + 1);
    DBEdit11->setText(lanca->field(QStringLiteral("N_LANCE"))->asString());
    DBEdit8->setText(lanca->field(QStringLiteral("DATAL"))->asDate().toString(QStringLiteral("dd/MM/yyyy")));
    DBEdit12->setText(lanca->field(QStringLiteral("LOTED"))->asString());
    DBEdit1->setText(FormatFloat(QStringLiteral("0.00"), amount(lanca->value(QStringLiteral("VR_DEBITO")))));
    DBEdit2->setText(FormatFloat(QStringLiteral("0.00"), amount(lanca->value(QStringLiteral("VR_CREDITO")))));
    DBEdit6->setText(lanca->field(QStringLiteral("N_DOC"))->asString().trimmed());
    DBEdit6->setVisible(DM->OS_Variavel->isOpen() && !DM->OS_Variavel->isEmpty()
                        && DM->OS_Variavel->field(QStringLiteral("LAN_DOC"))->asString() == QLatin1String("S"));
    edtContaa->setText(lanca->field(QStringLiteral("N_CONTA"))->asString().trimmed());
    DBMemo1->setPlainText(lanca->field(QStringLiteral("HISTORICO"))->asString().trimmed());
    PageControl3->setCurrentIndex(1);
    DBEdit11->setFocus();
}

void TCF_CONTABIL::Button3Click()
{
    const QList<ViewEntry> view = loadLotDay(ledger(), dDiaCon, sLoteCon);
    const qint64 id = DM->CS_LANCA->field(QStringLiteral("ID"))->asLargeInt();
    int edited = -1;
    for (int i = 0; i < view.size() && edited < 0; ++i)
        if (view[i].id == id)
            edited = i;
    if (edited < 0)
        return;
    ViewEntry after = view[edited];
    after.nLance = DBEdit11->text().toInt();
    after.date = QDate::fromString(DBEdit8->text(), QStringLiteral("dd/MM/yyyy"));
    after.loted = DBEdit12->text().toInt();
    TryStrToFloat(DBEdit1->text(), after.debit);
    TryStrToFloat(DBEdit2->text(), after.credit);
    after.nDoc = DBEdit6->text();
    after.account = edtContaa->text();
    after.historico = DBMemo1->toPlainText();
    try {
        EntryMaintenance(ledger(), DM->logFilePath()).alter(view, edited, after);
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    atualiza();
    PageControl3->setCurrentIndex(0);
}

void TCF_CONTABIL::Button4Click()
{
    PageControl3->setCurrentIndex(0);
}

void TCF_CONTABIL::btnExc_LancClick()
{
    if (yearClosed()) {
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("Excluir lançamento(s)")));
        return;
    }
    QSet<qint64> marked;
    Dataset *lanca = DM->CS_LANCA;
    const int idField = lanca->field(QStringLiteral("ID"))->index();
    for (int row : DBGrid4->markedRows())
        marked.insert(lanca->valueAt(row, idField).toLongLong());
    if (marked.isEmpty())
        return;
    const QDate day = dDiaCon;
    try {
        EntryMaintenance(ledger(), DM->logFilePath()).deleteMarked(loadLotDay(ledger(), dDiaCon, sLoteCon), marked);
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    abreLote();
    if (QLote->locate(QStringLiteral("DATAL"), QDateTime(day, QTime(0, 0)))) {
        sLoteCon = QLote->field(QStringLiteral("LOTE"))->asString();
        dDiaCon = day;
    }
    atualiza();
}
