#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/BookForm.h"
#include "bookkeeping/ChartAccountCodes.h"
#include "bookkeeping/ClosingStatus.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/JournalCorrections.h"
#include "bookkeeping/LotDayDelegate.h"
#include "bookkeeping/LotPosting.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/PostingAids.h"
#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QAction>
#include <QMenu>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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
#include <functional>


using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::ModuleRegistry;
using kx::ui::MessageKind;

namespace {

// A label that answers a double click.
class DoubleClickLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent *) override
    {
        if (onDoubleClick)
            onDoubleClick();
    }
};

} // namespace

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
    auto codeMask = [this] {
        auto yes = [this](const char *column) { return company(QString::fromLatin1(column)).toString() == QLatin1String("S"); };
        return accountSearchMask(company(QStringLiteral("MASCARA")).toString().trimmed(), yes("MDVCONTA"), yes("MCRED"),
                                 yes("MDVREDUZ"));
    };
    auto searchEdit = [&](const QString &name, QWidget *parent) {
        auto *e = new kx::ui::MaskedEdit(parent);
        e->setObjectName(name);
        new SearchMaskFilter(e, codeMask);
        return e;
    };
    edtContai = searchEdit(QStringLiteral("edtContai"), TabCon);
    edtContaf = searchEdit(QStringLiteral("edtContaf"), TabCon);
    lblContai = new QLabel(TabCon);
    lblTituloi = new QLabel(TabCon);
    lblContaf = new QLabel(TabCon);
    lblTitulof = new QLabel(TabCon);
    SpeedButton60 = button(QStringLiteral("SpeedButton60"), QStringLiteral("&Consultar"), TabCon);
    auto group = [&](const QString &title, std::initializer_list<QWidget *> widgets) {
        auto *box = new QGroupBox(title, TabCon);
        auto *l = new QGridLayout(box);
        int i = 0;
        for (QWidget *w : widgets) {
            l->addWidget(w, i / 2, i % 2);
            ++i;
        }
        filters->addWidget(box);
    };
    auto *label91 = new DoubleClickLabel(QStringLiteral("Final:"), TabCon);
    label91->onDoubleClick = [this] { Label91DblClick(); };
    Label91 = label91;
    Label91->setObjectName(QStringLiteral("Label91"));
    group(QStringLiteral(" Pesquisa por LOTE "), {cmbLote});
    group(QStringLiteral(" Pesquisa por DATA "),
          {new QLabel(QStringLiteral("Inicial:"), TabCon), edtPeriodoi, Label91, edtperiodof});
    group(QStringLiteral(" Pesquisa por VALOR "), {edtValori, edtValorf});
    group(QStringLiteral(" Pesquisa por CONTA "),
          {edtContai, lblContai, lblTituloi, new QWidget(TabCon), edtContaf, lblContaf, lblTitulof});
    filters->addWidget(SpeedButton60);
    grid->addLayout(filters, 0, 0, 1, 2);
    onExit(edtContai, &TCF_CONTABIL::edtContaiExit);
    onExit(edtContaf, &TCF_CONTABIL::edtContafExit);
    connect(SpeedButton60, &QPushButton::clicked, this, [this] {
        abreLote();
        AbrePlano();
        atualiza();
        if (QLote && QLote->isOpen())
            QLote->first();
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
    DBGrid2->setColumns({{QStringLiteral("LOTE"), QString()},
                         {QStringLiteral("DATAL"), QStringLiteral("DATA LANÇAMENTO")},
                         {QStringLiteral("TOT_DEBITO"), QStringLiteral("TOTAL DÉBITO")},
                         {QStringLiteral("TOT_CREDITO"), QStringLiteral("TOTAL CRÉDITO")},
                         {QStringLiteral("DIF"), QStringLiteral("DIFERENÇA")}});
    DBGrid2->setItemDelegate(new LotDayDelegate(DBGrid2));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    onExit(DBGrid2, &TCF_CONTABIL::DBGrid2Exit);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, &TCF_CONTABIL::DBGrid2DblClick);
    connect(DBGrid2, &kx::ui::DataGrid::enterPressed, this, &TCF_CONTABIL::DBGrid2KeyPress);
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
    if (DM) {
        DBGrid4->setDataset(DM->CS_LANCA);
        showAsMoney(this, DM->CS_LANCA, {QStringLiteral("VR_DEBITO"), QStringLiteral("VR_CREDITO")});
    }
    DBGrid4->setColumns({{QStringLiteral("N_LANCE"), QStringLiteral("Nº Lanç")},
                         {QStringLiteral("N_CONTA"), QStringLiteral("Conta")},
                         {QStringLiteral("TITULO_CONTA"), QStringLiteral("Título")},
                         {QStringLiteral("CPARTI"), QStringLiteral("Contra Partida")},
                         {QStringLiteral("LOTED"), QStringLiteral("lt.d")},
                         {QStringLiteral("VR_DEBITO"), QStringLiteral("Vr Débito")},
                         {QStringLiteral("VR_CREDITO"), QStringLiteral("Vr Crédito")},
                         {QStringLiteral("HISTORICO"), QStringLiteral("Histórico")}});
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
    const struct { QLineEdit **member; const char *name; const char *field; const char *caption; } fields[] = {
        {&DBEdit11, "DBEdit11", "N_LANCE", "Nº Lanç :"}, {&DBEdit8, "DBEdit8", "DATAL", "Data :"},
        {&DBEdit12, "DBEdit12", "LOTED", "Lote do Dia :"}, {&DBEdit1, "DBEdit1", "VR_DEBITO", "Valor Débito :"},
        {&DBEdit2, "DBEdit2", "VR_CREDITO", "Valor Crédito :"}, {&DBEdit6, "DBEdit6", "N_DOC", "Nº DOC :"}};
    int r = 0;
    for (const auto &f : fields) {
        auto *e = new kx::ui::DataEdit(editing);
        e->setObjectName(QString::fromLatin1(f.name));
        if (DM)
            e->bind(DM->CS_LANCA, QString::fromLatin1(f.field));
        *f.member = e;
        auto *label = new QLabel(QString::fromUtf8(f.caption), editing);
        if (f.member == &DBEdit6)
            lblDOCa = label;
        eg->addWidget(label, r, 0);
        eg->addWidget(e, r++, 1);
    }
    // Amounts are typed without thousands separators.
    for (QLineEdit *e : {DBEdit1, DBEdit2})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &text) {
            if (text.contains(QLatin1Char('.'))) {
                QString plain = text;
                e->setText(plain.remove(QLatin1Char('.')));
            }
        });
    auto *lookup = new kx::ui::DataComboBox(editing);
    lookup->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1 = lookup;
    eg->addWidget(new QLabel(QStringLiteral("C. Partida :"), editing), r, 0);
    eg->addWidget(lookup, r++, 1);
    edtContaa = searchEdit(QStringLiteral("edtContaa"), editing);
    edtContaa->setPlaceholderText(QStringLiteral("Código Reduzido ou N° da Conta  ou qualquer parte da Descrição"));
    Button7 = button(QStringLiteral("Button7"), QStringLiteral("..."), editing);
    DBText2 = new QLabel(editing);
    DBText1 = new QLabel(editing);
    eg->addWidget(new QLabel(QStringLiteral("Conta :"), editing), r, 0);
    eg->addWidget(edtContaa, r, 1);
    eg->addWidget(Button7, r++, 2);
    eg->addWidget(DBText2, r, 0);
    eg->addWidget(DBText1, r++, 1);
    onExit(edtContaa, &TCF_CONTABIL::edtContaaExit);
    connect(Button7, &QPushButton::clicked, this, &TCF_CONTABIL::Button7Click);
    auto *memo = new kx::ui::DataMemo(editing);
    memo->setObjectName(QStringLiteral("DBMemo1"));
    if (DM)
        memo->bind(DM->CS_LANCA, QStringLiteral("HISTORICO"));
    DBMemo1 = memo;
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

    for (int key : {Qt::Key_F4, Qt::Key_F5, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11})
        onKey(key, [this, key] { FormKeyDown(key); });
    if (PopupMenu1) {
        QAction *rounding = PopupMenu1->addAction(QStringLiteral("Arredondando valores dos lançamentos (Dízima)"));
        rounding->setObjectName(QStringLiteral("ArredondarDizima"));
        connect(rounding, &QAction::triggered, this, &TCF_CONTABIL::ArredondarDizimaClick);
    }
    connect(SpeedButton3, &QPushButton::clicked, this, &TCF_CONTABIL::SpeedButton3Click);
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
    edtContai->clear();
    edtContaf->clear();
    lblContai->clear();
    lblTituloi->clear();
    lblContaf->clear();
    lblTitulof->clear();
    Dataset *plano = DM->CS_Plano;
    if (plano->isOpen() && !plano->isEmpty()) {
        auto show = [plano](QLabel *code, QLabel *title) {
            code->setText(plano->field(QStringLiteral("N_CONTA"))->asString().trimmed());
            title->setText(QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
        };
        for (plano->first(); !plano->eof(); plano->next())
            if (plano->field(QStringLiteral("GRAU"))->asInteger() >= nGrauMax) {
                show(lblContai, lblTituloi);
                break;
            }
        plano->last();
        show(lblContaf, lblTitulof);
    }
    btnAtuPla->setEnabled(false);
    SpeedButton60->setFocus();
    abreLote();
    AbrePlano();
    atualiza();
    if (QLote && QLote->isOpen())
        QLote->first();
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
    DM->CS_LANCA->setRecNo(marked.first() + 1);
    PageControl3->setCurrentIndex(1);
    TabEdi_LancShow();
    DBEdit11->setFocus();
}

void TCF_CONTABIL::TabEdi_LancShow()
{
    Dataset *lanca = DM->CS_LANCA;
    m_beforeEdit = std::make_unique<ViewEntry>();
    m_beforeEdit->id = lanca->field(QStringLiteral("ID"))->asLargeInt();
    m_beforeEdit->date = lanca->field(QStringLiteral("DATAL"))->asDate();
    m_beforeEdit->account = lanca->field(QStringLiteral("N_CONTA"))->asString().trimmed();
    m_beforeEdit->historico = lanca->field(QStringLiteral("HISTORICO"))->asString().trimmed();
    m_beforeEdit->debit = amount(lanca->value(QStringLiteral("VR_DEBITO")));
    m_beforeEdit->credit = amount(lanca->value(QStringLiteral("VR_CREDITO")));
    m_beforeEdit->nDoc = lanca->field(QStringLiteral("N_DOC"))->asString().trimmed();
    m_beforeEdit->nLance = lanca->field(QStringLiteral("N_LANCE"))->asInteger();
    m_beforeEdit->loted = lanca->field(QStringLiteral("LOTED"))->asInteger();
    m_beforeEdit->counterpart = lanca->field(QStringLiteral("CPARTI"))->asString().trimmed();
    const bool lanDoc = DM->OS_Variavel->isOpen() && !DM->OS_Variavel->isEmpty()
                        && DM->OS_Variavel->field(QStringLiteral("LAN_DOC"))->asString() == QLatin1String("S");
    DBEdit6->setVisible(lanDoc);
    lblDOCa->setVisible(lanDoc);
    // The counterpart list: the chart's codes with their titles.
    QList<QPair<QString, QString>> items;
    openWholeChart();
    Dataset *plano = chartSearch();
    for (plano->first(); !plano->eof(); plano->next()) {
        const QString code = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        items << qMakePair(code + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed(), code);
    }
    auto *lookup = static_cast<kx::ui::DataComboBox *>(DBLookupComboBox1);
    lookup->setItems(items);
    lookup->bind(lanca, QStringLiteral("CPARTI"));
    plano->locate(QStringLiteral("N_CONTA"), m_beforeEdit->account);
    showEditAccount();
}

void TCF_CONTABIL::showEditAccount()
{
    Dataset *plano = chartSearch();
    const bool current = plano->hasCurrentRow();
    DBText2->setText(current ? plano->field(QStringLiteral("N_CONTA"))->asString().trimmed() : QString());
    DBText1->setText(current ? plano->field(QStringLiteral("TITULO"))->asString().trimmed() : QString());
}

void TCF_CONTABIL::edtContaaExit()
{
    const QString text = static_cast<kx::ui::MaskedEdit *>(edtContaa)->value();
    if (text.trimmed().isEmpty())
        return;
    chooseAccount(text, false);
    edtContaa->clear();
    showEditAccount();
}

void TCF_CONTABIL::Button7Click()
{
    chooseAccount(QString(), false);
    showEditAccount();
}

void TCF_CONTABIL::Button3Click()
{
    Dataset *lanca = DM->CS_LANCA;
    if (!m_beforeEdit)
        return;
    if (!lanca->updateRecord())
        return;
    QList<ViewEntry> view = loadLotDay(ledger(), dDiaCon, sLoteCon);
    int edited = -1;
    for (int i = 0; i < view.size() && edited < 0; ++i)
        if (view[i].id == m_beforeEdit->id)
            edited = i;
    // The row as it was when the edit began guards the save: a change or
    // deletion by another desk meanwhile is reported, never overwritten.
    if (edited < 0) {
        view << *m_beforeEdit;
        edited = int(view.size()) - 1;
    } else {
        view[edited] = *m_beforeEdit;
    }
    // The row is written in one step with its counterpart and balances;
    // what was typed is read back from the view and the view's edit dropped.
    ViewEntry after = view[edited];
    after.nLance = lanca->field(QStringLiteral("N_LANCE"))->asInteger();
    after.date = lanca->field(QStringLiteral("DATAL"))->asDate();
    after.loted = lanca->field(QStringLiteral("LOTED"))->asInteger();
    after.debit = amount(lanca->value(QStringLiteral("VR_DEBITO")));
    after.credit = amount(lanca->value(QStringLiteral("VR_CREDITO")));
    after.nDoc = lanca->field(QStringLiteral("N_DOC"))->asString().trimmed();
    after.counterpart = lanca->field(QStringLiteral("CPARTI"))->asString().trimmed();
    after.historico = DBMemo1->toPlainText();
    after.account = DBText2->text().trimmed().isEmpty() ? m_beforeEdit->account : DBText2->text().trimmed();
    // Refused amounts stay typed, to be put right.
    if (const QString problem = EntryMaintenance::amountProblem(after.debit, after.credit); !problem.isEmpty()) {
        dialogs().message(MessageKind::Warning, problem);
        return;
    }
    if (lanca->state() != Dataset::State::Browse)
        lanca->cancel();
    try {
        EntryMaintenance(ledger(), DM->logFilePath()).alter(view, edited, after);
    } catch (const RecordConflict &conflict) {
        // Shown again as the other desk left it, to be edited afresh.
        dialogs().message(MessageKind::Error, conflict.message());
        atualiza();
        PageControl3->setCurrentIndex(0);
        return;
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    atualiza();
    PageControl3->setCurrentIndex(0);
}

void TCF_CONTABIL::Button4Click()
{
    Dataset *lanca = DM->CS_LANCA;
    if (lanca->state() != Dataset::State::Browse)
        lanca->cancel();
    PageControl3->setCurrentIndex(0);
}

void TCF_CONTABIL::btnExc_LancClick()
{
    if (yearClosed()) {
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("Excluir lançamento(s)")));
        return;
    }
    QSet<qint64> marked;
    QList<ViewEntry> shown; // as the grid shows them: another desk's change since is not deleted unseen
    Dataset *lanca = DM->CS_LANCA;
    for (int row : DBGrid4->markedRows()) {
        auto at = [&](const char *column) {
            return lanca->valueAt(row, lanca->field(QString::fromLatin1(column))->index());
        };
        ViewEntry e;
        e.id = at("ID").toLongLong();
        e.date = at("DATAL").toDate();
        e.account = at("N_CONTA").toString().trimmed();
        e.debit = amount(at("VR_DEBITO"));
        e.credit = amount(at("VR_CREDITO"));
        e.nLance = at("N_LANCE").toInt();
        e.loted = at("LOTED").toInt();
        e.historico = at("HISTORICO").toString().trimmed();
        e.nDoc = at("N_DOC").toString().trimmed();
        e.counterpart = at("CPARTI").toString().trimmed();
        marked.insert(e.id);
        shown << e;
    }
    if (marked.isEmpty())
        return;
    const QDate day = dDiaCon;
    try {
        EntryMaintenance(ledger(), DM->logFilePath())
            .deleteMarked(loadLotDay(ledger(), dDiaCon, sLoteCon), marked, shown);
    } catch (const RecordConflict &conflict) {
        dialogs().message(MessageKind::Error, conflict.message());
        atualiza();
        return;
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

// --- consultation tools -------------------------------------------------------

Dataset *TCF_CONTABIL::chartSearch()
{
    if (!m_chartSearch)
        m_chartSearch = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("CS_PlanoBusca"), this);
    return m_chartSearch;
}

void TCF_CONTABIL::showChooser(int tag)
{
    TCF_PlanoConta chooser(this);
    chooser.setDataset(chartSearch());
    chooser.setTag(tag);
    chooser.showModal();
}

void TCF_CONTABIL::openWholeChart()
{
    Dataset *plano = chartSearch();
    plano->close();
    plano->setSelectSql(QStringLiteral("select * from C_PLANO where COD_EMP = :emp order by N_CONTA"));
    plano->setParam(QStringLiteral("emp"), ledger().company);
    plano->open();
}

bool TCF_CONTABIL::searchChart(const QString &text, bool maskFallback)
{
    const QString t = text.trimmed();
    Dataset *plano = chartSearch();
    auto select = [&](const kx::data::SqlCondition &condition) {
        kx::data::ConsultaSql query{QStringLiteral("select * from C_PLANO where COD_EMP = :emp and ") + condition.sql
                                        + QStringLiteral(" order by N_CONTA"),
                                    condition.params};
        query.params.insert(QStringLiteral("emp"), ledger().company);
        kx::data::reabre(plano, query);
    };
    const QString param = QStringLiteral("t");
    if (!t.at(0).isDigit()) {
        select(kx::data::containsText(QStringLiteral("TITULO"), param, t));
    } else if (maskFallback || company(QStringLiteral("MCRED")).toString() == QLatin1String("S")) {
        select(kx::data::equalsText(QStringLiteral("REDUZ"), param, t.leftJustified(6, QLatin1Char(' '))));
        if (maskFallback && plano->isEmpty()) {
            QString digits = t;
            digits.remove(QLatin1Char('.'));
            const QString code = kx::chart::storedCode(digits, company(QStringLiteral("MASCARA")).toString());
            select(kx::data::containsText(QStringLiteral("N_CONTA"), param, code));
        }
    } else {
        select(kx::data::equalsText(QStringLiteral("N_CONTA"), param, t));
    }
    while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < nGrauMax)
        plano->next();
    if (!plano->eof())
        return true;
    dialogs().message(MessageKind::Warning, NothingFound);
    openWholeChart();
    return false;
}

QString TCF_CONTABIL::chooseAccount(const QString &text, bool maskFallback)
{
    if (text.trimmed().isEmpty())
        openWholeChart();
    else
        searchChart(text, maskFallback);
    showChooser(1);
    Dataset *plano = chartSearch();
    if (!plano->hasCurrentRow())
        return QString();
    return plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
}

// An end of the account range: the chosen code and title go to the labels.
static void takeRangeEnd(TCF_CONTABIL *form, QLineEdit *edit, QLabel *code, QLabel *title, QWidget *next)
{
    const QString chosen = form->chooseAccount(static_cast<kx::ui::MaskedEdit *>(edit)->value(), false);
    edit->clear();
    if (!chosen.isEmpty()) {
        code->setText(chosen);
        title->setText(QStringLiteral(" - ") + form->chartSearch()->field(QStringLiteral("TITULO"))->asString().trimmed());
    }
    next->setFocus();
}

void TCF_CONTABIL::edtContaiExit()
{
    takeRangeEnd(this, edtContai, lblContai, lblTituloi, edtContaf);
}

void TCF_CONTABIL::edtContafExit()
{
    takeRangeEnd(this, edtContaf, lblContaf, lblTitulof, edtValori);
}

void TCF_CONTABIL::deleteLotDay(const QList<ViewEntry> &rows, const QString &lote)
{
    QString nextLote = sLoteCon;
    QDate nextDay = dDiaCon;
    if (QLote->isOpen() && !QLote->isEmpty()) {
        QLote->next();
        if (!QLote->eof()) {
            nextLote = QLote->field(QStringLiteral("LOTE"))->asString();
            nextDay = QLote->field(QStringLiteral("DATAL"))->asDate();
        }
    }
    try {
        EntryMaintenance(ledger(), DM->logFilePath()).deleteRows(rows, lote);
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    abreLote();
    for (QLote->first(); !QLote->eof(); QLote->next())
        if (QLote->field(QStringLiteral("LOTE"))->asString().trimmed() == nextLote.trimmed()
            && QLote->field(QStringLiteral("DATAL"))->asDate() == nextDay)
            break;
    if (QLote->eof())
        QLote->first();
    if (!QLote->isEmpty()) {
        sLoteCon = QLote->field(QStringLiteral("LOTE"))->asString();
        dDiaCon = QLote->field(QStringLiteral("DATAL"))->asDate();
    }
    Verifica_Enc(); // a closing lot may have gone
    atualiza();
}

void TCF_CONTABIL::DBGrid2DblClick()
{
    if (!QLote || !QLote->isOpen() || QLote->isEmpty())
        return;
    const QString lote = QLote->field(QStringLiteral("LOTE"))->asString();
    const QDate day = QLote->field(QStringLiteral("DATAL"))->asDate();
    const bool closingMode = sAbaAtual == QLatin1String("F");
    if (!lotDeletionAllowed(yearClosed(), lote, closingMode)) {
        dialogs().message(MessageKind::Error, closedYearWarning(QStringLiteral("Excluir lançamento(s)")));
        return;
    }
    if (!dialogs().confirm(QStringLiteral("Elimina todos registros lançados neste dia/lote ?"))
        || !dialogs().confirm(QStringLiteral("Deseja Realmente Eliminar ?")))
        return;
    sLoteCon = lote;
    dDiaCon = day;
    deleteLotDay(closingMode ? loadLot(ledger(), dAnoi, dAnof, lote) : loadLotDay(ledger(), day, lote), lote);
}

void TCF_CONTABIL::DBGrid2KeyPress()
{
    if (!QLote || !QLote->isOpen() || QLote->isEmpty())
        return;
    if (!lotDeletionAllowed(yearClosed(), sLoteCon, sAbaAtual == QLatin1String("F"))) {
        dialogs().message(MessageKind::Error, closedYearWarning(QStringLiteral("Excluir lançamento(s)")));
        return;
    }
    if (!dialogs().confirm(QStringLiteral("Elimina todos registros lançados neste dia/lote ?"))
        || !dialogs().confirm(QStringLiteral("Deseja Realmente Eliminar ?")))
        return;
    deleteLotDay(loadLotDay(ledger(), dDiaCon, sLoteCon), sLoteCon);
}

void TCF_CONTABIL::Label91DblClick()
{
    if (!QLote || !QLote->isOpen() || QLote->isEmpty())
        return;
    if (yearClosed()) {
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("Alterar lançamento(s)")));
        return;
    }
    if (!dialogs().confirm(QStringLiteral("Inverte os lançamentos a débito de CAIXA dos dias listados para crédito ?")))
        return;
    QList<QDate> days;
    for (QLote->first(); !QLote->eof(); QLote->next())
        days << QLote->field(QStringLiteral("DATAL"))->asDate();
    int swapped = 0;
    try {
        swapped = JournalCorrections(ledger()).swapCashSides(days);
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    dialogs().message(MessageKind::Information,
                      swapped > 0 ? QStringLiteral("%1 lançamento(s) de caixa invertido(s).").arg(swapped)
                                  : QStringLiteral("Nenhum lançamento de caixa a débito foi encontrado."));
    abreLote();
    atualiza();
}

void TCF_CONTABIL::transferEntries()
{
    atualiza();
    if (yearClosed()) {
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("transferir lançamento(s)")));
        return;
    }
    const QString caption = QStringLiteral("TRANSFERÊNCIA DE LANÇAMENTOS");
    const QString search = QStringLiteral("(Cód.Reduzido/N° Conta/Qualquer parte da Descrição): ");
    Dataset *plano = DM->CS_Plano;
    QString origin = plano->hasCurrentRow()
                         ? plano->field(QStringLiteral("N_CONTA"))->asString().trimmed()
                         : QString();
    QString answer = origin;
    if (dialogs().inputQuery(caption, QStringLiteral("CONTA ORIGEM") + search, answer)) {
        if (answer.trimmed().isEmpty())
            return;
        origin = chooseAccount(answer, true);
    }
    AbrePlano();
    QString destination;
    if (origin.isEmpty() || !dialogs().inputQuery(caption, QStringLiteral("CONTA DESTINO") + search, destination)
        || destination.trimmed().isEmpty())
        return;
    destination = chooseAccount(destination, true);
    if (destination.isEmpty()) {
        AbrePlano();
        return;
    }
    if (!dialogs().confirm(QStringLiteral("Deseja transferir os Lancamentos da Conta: %1 para conta: %2")
                               .arg(origin, destination))) {
        AbrePlano();
        return;
    }
    try {
        JournalCorrections(ledger()).transfer(origin, destination);
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Warning, err.message());
        AbrePlano();
        return;
    }
    dialogs().message(MessageKind::Information,
                      QStringLiteral("Transferência concluida, atualize o saldo acertar o saldo das contas"));
    AbrePlano();
    plano->locate(QStringLiteral("N_CONTA"), destination);
    atualiza();
}

void TCF_CONTABIL::FormKeyDown(int key)
{
    switch (key) {
    case Qt::Key_F4: {
        QString text;
        if (!dialogs().inputQuery(QStringLiteral("Pesquisa de conta"),
                                  QStringLiteral("Cód.Reduzido/N° Conta/Qualquer parte da Descrição: "), text))
            return;
        const QString code = chooseAccount(text, true);
        AbrePlano();
        if (!code.isEmpty())
            DM->CS_Plano->locate(QStringLiteral("N_CONTA"), code);
        atualiza();
        break;
    }
    case Qt::Key_F5:
        transferEntries();
        break;
    case Qt::Key_F8:
        setTag(0);
        if (sLado == QLatin1String("S"))
            sLado = QStringLiteral("D");
        PageControl1->setCurrentWidget(TabPla);
        AbrePlano();
        DBGrid1->setFocus();
        btnNov->click();
        break;
    case Qt::Key_F9:
        ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1);
        break;
    case Qt::Key_F10:
        ModuleRegistry::abre(QStringLiteral("TCalculatorForm"), QStringLiteral("Calculadora"), this);
        break;
    case Qt::Key_F11: {
        QVariantMap valores{{QStringLiteral("para"), company(QStringLiteral("EMAIL")).toString().trimmed()}};
        if (DM->OS_Variavel->isOpen() && !DM->OS_Variavel->isEmpty())
            valores.insert(QStringLiteral("nomeRemetente"),
                           DM->OS_Variavel->field(QStringLiteral("RAZAO_SOCIAL"))->asString().trimmed());
        ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0, valores);
        break;
    }
    default:
        break;
    }
}

void TCF_CONTABIL::ArredondarDizimaClick()
{
    if (yearClosed()) {
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("Alterar lançamento(s)")));
        return;
    }
    try {
        JournalCorrections(ledger()).roundAmounts();
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    AbrePlano();
    atualiza();
}

void TCF_CONTABIL::SpeedButton3Click()
{
    if (!dialogs().confirm(
            QStringLiteral("Quer transferir saldo de DEZEMBRO do ano anterior p/ JANEIRO do ano em curso ?")))
        return;
    int carried = 0;
    try {
        carried = MonthlyBalances(ledger()).carryDecember();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    dialogs().message(MessageKind::Information,
                      carried > 0 ? QStringLiteral("Recuperação de saldo do ano anterior realizada com sucesso !!!\r\n"
                                                   "Confirme e aguarde atualizar saldo")
                                  : QStringLiteral("Não há saldo do ano anterior para recuperar.\r\n"
                                                   "Confirme e aguarde atualizar saldo"));
    btnAtuPlaClick();
}

void TCF_CONTABIL::DBGrid2Exit()
{
    if (QLote && QLote->hasCurrentRow())
        sLoteCon = QLote->field(QStringLiteral("LOTE"))->asString();
}
