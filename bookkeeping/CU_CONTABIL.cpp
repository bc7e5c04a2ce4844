#include "bookkeeping/CU_CONTABIL.h"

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

TCF_CONTABIL *CF_CONTABIL = nullptr;

using namespace kx::bookkeeping;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString SaveFailed = QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
const QString NothingFound = QStringLiteral("Nada foi encontrado para esta condição de pesquisa.");

// "###,###,##0.00" right-aligned in 14 characters.
QString money14(double value)
{
    return FormatFloat(QStringLiteral("###,###,##0.00"), value).rightJustified(14);
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLineEdit *edit(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

} // namespace

TCF_CONTABIL::TCF_CONTABIL(QWidget *parent)
    : kx::ui::Form(parent)
{
    CF_CONTABIL = this;
    setObjectName(QStringLiteral("CF_CONTABIL"));
    setWindowTitle(QStringLiteral("Contabilidade"));
    auto *layout = new QVBoxLayout(this);
    buildHeader();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
    buildChartTab();
    buildLotTab();
    buildConsultationTab();
    // The closing and depreciation tabs are filled by their own routines.
    TabFec = new QWidget;
    TabDep = new QWidget;
    PageControl1->addTab(TabFec, QStringLiteral("FECHAMENTO"));
    PageControl1->addTab(TabDep, QStringLiteral("DEPRECIAÇÃO"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabLan)
            TabLanShow();
        else if (PageControl1->currentWidget() == TabCon)
            sAbaAtual = QStringLiteral("C");
        else if (PageControl1->currentWidget() == TabPla && !sAbaAtual.isEmpty())
            sAbaAtual = QStringLiteral("P");
    });
    resize(1000, 680);
}

TCF_CONTABIL::~TCF_CONTABIL()
{
    if (CF_CONTABIL == this)
        CF_CONTABIL = nullptr;
}

void TCF_CONTABIL::buildHeader()
{
    auto *top = new QHBoxLayout;
    static_cast<QVBoxLayout *>(layout())->addLayout(top);
    lblEmpresa = new QLabel(this);
    top->addWidget(lblEmpresa);
    top->addWidget(new QLabel(QStringLiteral("Ano :"), this));
    cpa = edit(QStringLiteral("cpa"), this);
    cpa->setMaxLength(4);
    cpa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), cpa));
    cpa->setMaximumWidth(60);
    top->addWidget(cpa);
    onExit(cpa, &TCF_CONTABIL::cpaExit);
    edtGraumx = edit(QStringLiteral("edtGraumx"), this);
    edtGraumx->setVisible(false);
    lblEnc = new QLabel(this);
    lblEnc->setObjectName(QStringLiteral("lblEnc"));
    top->addWidget(lblEnc);

    auto *buttons = new QHBoxLayout;
    static_cast<QVBoxLayout *>(layout())->addLayout(buttons);
    const struct { QPushButton **member; const char *name; const char *caption; } list[] = {
        {&btnPla, "btnPla", "&Plano"}, {&btnLan, "btnLan", "&Lança"}, {&btnCon, "btnCon", "&Consulta"},
        {&btnNov, "btnNov", "&Incluir Conta"}, {&btnEdi, "btnEdi", "&Alterar Conta"},
        {&btnExc, "btnExc", "&Excluir Conta"}, {&SpeedButton2, "SpeedButton2", "Fechamento"},
        {&SpeedButton8, "SpeedButton8", "&Histórico"}, {&btnRel, "btnRel", "&Relatórios"},
        {&btnAtuPla, "btnAtuPla", "Atualiza Saldo"}, {&btnDep, "btnDep", "Depreciação"},
        {&SpeedButton1, "SpeedButton1", "Importa Departamentos"}, {&SpeedButton3, "SpeedButton3", "Recupera Saldo"},
        {&SpeedButton10, "SpeedButton10", "Lalur"}, {&btnFec, "btnFec", "&Fechar"}};
    for (const auto &b : list) {
        *b.member = button(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), this);
        buttons->addWidget(*b.member);
    }
    connect(btnPla, &QPushButton::clicked, this, [this] { PageControl1->setCurrentWidget(TabPla); });
    connect(btnLan, &QPushButton::clicked, this, &TCF_CONTABIL::btnLanClick);
    connect(btnCon, &QPushButton::clicked, this, &TCF_CONTABIL::btnConClick);
    connect(btnAtuPla, &QPushButton::clicked, this, &TCF_CONTABIL::btnAtuPlaClick);
    connect(btnFec, &QPushButton::clicked, this, &QDialog::close);
}

void TCF_CONTABIL::buildChartTab()
{
    TabPla = new QWidget;
    PageControl1->addTab(TabPla, QStringLiteral("PLANO"));
    auto *grid = new QGridLayout(TabPla);
    DBGrid1 = new kx::ui::DataGrid(TabPla);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (DM)
        DBGrid1->setDataset(DM->CS_Plano);
    grid->addWidget(DBGrid1, 0, 0, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pesquisar conta acione F4      Transferência de Lançamentos Acione F5"),
                               TabPla), 2, 0);
    auto *panel = new QGroupBox(QStringLiteral("Saldo Anterior     Débito     Crédito     Saldo Atual"), TabPla);
    auto *pg = new QGridLayout(panel);
    for (int m = 0; m < 12; ++m) {
        pg->addWidget(new QLabel(QStringLiteral("%1-").arg(m + 1, 2, 10, QLatin1Char('0')), panel), m, 0);
        auto label = [&](std::array<QLabel *, 12> &arr, const char *prefix, int column) {
            arr[m] = new QLabel(panel);
            arr[m]->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(m + 1, 2, 10, QLatin1Char('0')));
            pg->addWidget(arr[m], m, column);
        };
        label(edtS_ANT, "edtS_ANT_", 1);
        label(lblX_ANT, "lblX_ANT_", 2);
        label(edtV_DEB, "edtV_DEB_", 3);
        label(edtV_CRE, "edtV_CRE_", 4);
        label(edtS_ATU, "edtS_ATU_", 5);
        label(lblX_ATU, "lblX_ATU_", 6);
    }
    grid->addWidget(panel, 0, 1);
    auto *entries = new QGroupBox(QStringLiteral(" Lançamentos da Conta "), TabPla);
    auto *el = new QVBoxLayout(entries);
    DBGrid3 = new kx::ui::DataGrid(entries);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    if (DM) {
        QLanca = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QLanca"), this);
        QLanca->setSelectSql(QStringLiteral(
            "select N_CONTA, DATAL, LOTE, N_LANCE, VR_DEBITO, VR_CREDITO, HISTORICO from C_LANCAMENTOS "
            "where COD_EMP = :emp and N_CONTA = :vcont and DATAL between :vmesi and :vmesf order by DATAL, N_LANCE"));
        DBGrid3->setDataset(QLanca);
    }
    el->addWidget(DBGrid3);
    grid->addWidget(entries, 1, 1);
    DBGrid1->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);
    DBGrid3->installEventFilter(this);
}

void TCF_CONTABIL::buildLotTab()
{
    TabLan = new QWidget;
    PageControl1->addTab(TabLan, QStringLiteral("LANÇAMENTOS"));
    auto *grid = new QGridLayout(TabLan);
    int row = 0;
    edtDatal = new kx::ui::MaskedEdit(TabLan);
    edtDatal->setObjectName(QStringLiteral("edtDatal"));
    edtDatal->setEditMask(QStringLiteral("99/99;1;_"));
    grid->addWidget(new QLabel(QStringLiteral("Data :"), TabLan), row, 0);
    grid->addWidget(edtDatal, row++, 1);
    onExit(edtDatal, &TCF_CONTABIL::edtDatalExit);

    gbLanc = new QGroupBox(QStringLiteral("Lancamento Padrão :"), TabLan);
    edtLancPad = edit(QStringLiteral("edtLancPad"), gbLanc);
    (new QHBoxLayout(gbLanc))->addWidget(edtLancPad);
    gbLote = new QGroupBox(QStringLiteral("Lote"), TabLan);
    edtLote = edit(QStringLiteral("edtLote"), gbLote);
    edtLote->setMaxLength(3);
    (new QHBoxLayout(gbLote))->addWidget(edtLote);
    grid->addWidget(gbLanc, row, 0);
    grid->addWidget(gbLote, row++, 1);

    edtConta_deb = edit(QStringLiteral("edtConta_deb"), TabLan);
    Button1 = button(QStringLiteral("Button1"), QStringLiteral("..."), TabLan);
    lblTitulod = new QLabel(QStringLiteral("..."), TabLan);
    grid->addWidget(new QLabel(QStringLiteral("Conta Débito :"), TabLan), row, 0);
    grid->addWidget(edtConta_deb, row, 1);
    grid->addWidget(Button1, row, 2);
    grid->addWidget(lblTitulod, row++, 3);
    onExit(edtConta_deb, &TCF_CONTABIL::edtConta_debExit);
    connect(Button1, &QPushButton::clicked, this, &TCF_CONTABIL::Button1Click);

    edtConta_cre = edit(QStringLiteral("edtConta_cre"), TabLan);
    lblTituloc = new QLabel(QStringLiteral("..."), TabLan);
    grid->addWidget(new QLabel(QStringLiteral("Conta Crédito :"), TabLan), row, 0);
    grid->addWidget(edtConta_cre, row, 1);
    grid->addWidget(lblTituloc, row++, 3);
    onExit(edtConta_cre, &TCF_CONTABIL::edtConta_creExit);

    edtHisto = edit(QStringLiteral("edtHisto"), TabLan);
    grid->addWidget(new QLabel(QStringLiteral("Histórico :"), TabLan), row, 0);
    grid->addWidget(edtHisto, row++, 1);
    Memo1 = new QPlainTextEdit(TabLan);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(60);
    grid->addWidget(Memo1, row++, 0, 1, 4);
    edtDOC = edit(QStringLiteral("edtDOC"), TabLan);
    edtDOC->setMaxLength(10);
    grid->addWidget(new QLabel(QStringLiteral("Nº DOC :"), TabLan), row, 0);
    grid->addWidget(edtDOC, row++, 1);
    edtValor = new kx::ui::CurrencyEdit(TabLan);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtValor->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    grid->addWidget(new QLabel(QStringLiteral("Valor :"), TabLan), row, 0);
    grid->addWidget(edtValor, row++, 1);
    onExit(edtValor, &TCF_CONTABIL::edtValorExit);

    const QStringList columns = {QStringLiteral("ID"), QStringLiteral("DATA LANC."), QStringLiteral("Nº LAN"),
                                 QStringLiteral(" CONTA"), QStringLiteral("TITULO"), QStringLiteral("HISTÓRICO"),
                                 QStringLiteral("DÉBITO"), QStringLiteral("CRÉDITO"), QStringLiteral("LOTED")};
    for (QTableWidget **t : {&DBGrid5, &DBGrid15}) {
        *t = new QTableWidget(0, int(columns.size()), TabLan);
        (*t)->setHorizontalHeaderLabels(columns);
        (*t)->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->addWidget(*t, row++, 0, 1, 4);
    }
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    DBGrid15->setObjectName(QStringLiteral("DBGrid15"));
    btnConfirma = button(QStringLiteral("btnConfirma"), QStringLiteral("&Salvar"), TabLan);
    btnDesiste = button(QStringLiteral("btnDesiste"), QStringLiteral("&Cancelar"), TabLan);
    btnConfirma->setEnabled(false);
    btnDesiste->setEnabled(false);
    grid->addWidget(btnConfirma, row, 0);
    grid->addWidget(btnDesiste, row, 1);
    connect(btnConfirma, &QPushButton::clicked, this, &TCF_CONTABIL::btnConfirmaClick);
    connect(btnDesiste, &QPushButton::clicked, this, &TCF_CONTABIL::btnDesisteClick);
}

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

void TCF_CONTABIL::onExit(QWidget *widget, void (TCF_CONTABIL::*handler)())
{
    m_exits.insert(widget, handler);
    widget->installEventFilter(this);
}

bool TCF_CONTABIL::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto it = m_exits.constFind(watched);
        if (it != m_exits.cend()) {
            const bool result = kx::ui::Form::eventFilter(watched, event);
            (this->*it.value())();
            return result;
        }
    }
    if ((watched == DBGrid1 || watched == DBGrid3) && event->type() == QEvent::KeyRelease)
        atualiza();
    if (watched == DBGrid1->viewport()
        && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress))
        atualiza();
    return kx::ui::Form::eventFilter(watched, event);
}

QVariant TCF_CONTABIL::company(const QString &column) const
{
    if (!DM || !DM->OS_Empresas->isOpen() || DM->OS_Empresas->isEmpty())
        return QVariant();
    return DM->OS_Empresas->value(column);
}

void TCF_CONTABIL::setCompany(const QString &column, const QVariant &value)
{
    Dataset *emp = DM->OS_Empresas;
    emp->edit();
    emp->setValue(column, value);
    emp->post();
    DM->Tran_Main->commitRetaining();
}

Ledger TCF_CONTABIL::ledger() const
{
    return Ledger{DM->DB_Main, DM->Tran_Main, company(QStringLiteral("COD_EMP")).toInt(), nAno};
}

QString TCF_CONTABIL::closedYearWarning(const QString &what)
{
    return QStringLiteral("Não é permitido %1 em um ano já encerrado, cancele o encerramento e depois retorne\r\n"
                          "Importante: Qualquer mundaça no lançamento implicará nos anos seguintes\r\n"
                          "portanto, o(s) fechamento(s) posterior(es) deverá(ão) ser refeito(s)")
        .arg(what);
}

void TCF_CONTABIL::setModuleButtons(bool enabled)
{
    for (QPushButton *b : {btnPla, btnLan, btnCon, btnNov, btnEdi, btnExc, SpeedButton2, SpeedButton8, btnRel,
                           btnAtuPla, btnDep, SpeedButton1, SpeedButton3, SpeedButton10})
        b->setEnabled(enabled);
}

void TCF_CONTABIL::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCF_CONTABIL::FormShow()
{
    sPastaPrograma = kx::sys::programFolder().trimmed();
    sAbreVazio = QStringLiteral("S");
    sLado = QStringLiteral("N");
    sEncerra = QStringLiteral("N");
    setModuleButtons(false);
    lblEmpresa->setText(QStringLiteral("%1 - %2").arg(company(QStringLiteral("COD_EMP")).toString(),
                                                        company(QStringLiteral("RAZAO_SOCIAL")).toString()));
    const QString macon = company(QStringLiteral("MACON")).toString().trimmed();
    cpa->setText(macon.isEmpty() ? QString::number(kx::clock::today().year()) : macon);
    nAno = cpa->text().toInt();
    nGrauMax = highestGrade(ledger());
    edtGraumx->setText(QString::number(nGrauMax));
    sAbaAtual.clear();
    sLote.clear();
    const bool lanDoc = DM->OS_Variavel->isOpen() && !DM->OS_Variavel->isEmpty()
                        && DM->OS_Variavel->field(QStringLiteral("LAN_DOC"))->asString() == QLatin1String("S");
    edtDOC->setVisible(lanDoc);
    nPisca = 0;
    cpa->setFocus();
    cpa->setCursorPosition(int(cpa->text().size()));
}

void TCF_CONTABIL::cpaExit()
{
    if (cpa->text().size() != 4) {
        cpa->setFocus();
        return;
    }
    const QString codEmp = QStringLiteral("%1").arg(company(QStringLiteral("COD_EMP")).toInt(), 5, 10, QLatin1Char('0'));
    QDir(sPastaPrograma).mkpath(QStringLiteral("LDIGITAL/%1/%2").arg(codEmp, cpa->text()));
    setModuleButtons(true);
    try {
        if (company(QStringLiteral("MASCARA")).toString().trimmed().isEmpty())
            setCompany(QStringLiteral("MASCARA"), QStringLiteral("9.9.9.99.999"));
        setCompany(QStringLiteral("MACON"), cpa->text());
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, SaveFailed);
    }
    nAno = cpa->text().toInt();
    dAnoi = QDate(nAno, 1, 1);
    dAnof = QDate(nAno, 12, 31);
    sAbaAtual = QStringLiteral("P");
    nGrauMax = highestGrade(ledger());
    edtGraumx->setText(QString::number(nGrauMax));
    AbrePlano();
    Verifica_Enc();
    Dataset *plano = DM->CS_Plano;
    if (plano->isOpen())
        while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < nGrauMax)
            plano->next();
    atualiza();
    nPisca = 1001;
    DBGrid1->setFocus();
}

void TCF_CONTABIL::AbrePlano()
{
    Dataset *plano = DM->CS_Plano;
    plano->close();
    plano->setSelectSql(QStringLiteral("select * from C_PLANO where COD_EMP = :emp order by N_CONTA"));
    plano->setParam(QStringLiteral("emp"), ledger().company);
    plano->open();
    if (plano->isEmpty()
        && dialogs().confirm(QStringLiteral("Esta empresa não possui plano de contas, deseja importar um padrão ?")))
        return; // the template import panel takes over
    Dataset *aux = DM->CS_PlanoAux;
    aux->close();
    aux->setSelectSql(QStringLiteral("select * from C_PLANOAUX where COD_EMP = :emp and ANO = :vanoc order by N_CONTA"));
    aux->setParam(QStringLiteral("emp"), ledger().company);
    aux->setParam(QStringLiteral("vanoc"), nAno);
    aux->open();
}

bool TCF_CONTABIL::yearClosed()
{
    Verifica_Enc();
    return lblEnc->text() == QLatin1String("Encerrado");
}

void TCF_CONTABIL::Verifica_Enc()
{
    lblEnc->setText(closingCaption(isYearClosed(ledger(), company(QStringLiteral("DEATI")).toDate())));
}

void TCF_CONTABIL::atualiza()
{
    if (!DM || nAno == 0)
        return;
    QDate from = dAnoi, to = dAnof;
    if (sAbaAtual == QLatin1String("L")) {
        bool ok = false;
        from = to = lotDate(&ok);
    } else if (sAbaAtual == QLatin1String("C")) {
        from = to = dDiaCon;
    }
    const bool reload = (sAbaAtual == QLatin1String("L") && sLote.isEmpty()) || sAbaAtual == QLatin1String("C")
                        || sAbaAtual == QLatin1String("E") || sAbaAtual == QLatin1String("F");
    if (reload) {
        Dataset *lanca = DM->CS_LANCA;
        lanca->close();
        QString sql = QStringLiteral(
            "select L.*, P.TITULO as TITULO_CONTA from C_LANCAMENTOS L left outer join C_PLANO P "
            "on P.COD_EMP = L.COD_EMP and P.N_CONTA = L.N_CONTA where L.COD_EMP = :emp and L.DATAL between :ini and :fim ");
        if (sAbaAtual == QLatin1String("L"))
            sql += QStringLiteral("and L.LOTED = :vloted ");
        else if (sAbaAtual == QLatin1String("E"))
            sql += QStringLiteral("and L.N_CONTA = :conta ");
        else if (sLoteCon.trimmed().isEmpty())
            sql += QStringLiteral("and L.LOTE is null ");
        else
            sql += QStringLiteral("and L.LOTE = :lote ");
        lanca->setSelectSql(sql + QStringLiteral("order by L.DATAL, L.N_LANCE"));
        lanca->setParam(QStringLiteral("emp"), ledger().company);
        lanca->setParam(QStringLiteral("ini"), QDateTime(from, QTime(0, 0)));
        lanca->setParam(QStringLiteral("fim"), QDateTime(to, QTime(23, 59, 59)));
        if (sAbaAtual == QLatin1String("L"))
            lanca->setParam(QStringLiteral("vloted"), QVariant());
        else if (sAbaAtual == QLatin1String("E"))
            lanca->setParam(QStringLiteral("conta"), DM->CS_Plano->field(QStringLiteral("N_CONTA"))->asString());
        else if (!sLoteCon.trimmed().isEmpty())
            lanca->setParam(QStringLiteral("lote"), sLoteCon.trimmed());
        lanca->open();
    }
    if (PageControl1->currentWidget() != TabPla || !DM->CS_Plano->isOpen() || DM->CS_Plano->isEmpty()
        || DM->CS_Plano->eof())
        return;
    const QString account = DM->CS_Plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
    const bool analytic = DM->CS_Plano->field(QStringLiteral("GRAU"))->asInteger() == nGrauMax;
    QLanca->close();
    QLanca->setParam(QStringLiteral("emp"), analytic ? ledger().company : 0);
    QLanca->setParam(QStringLiteral("vcont"), account);
    QLanca->setParam(QStringLiteral("vmesi"), QDateTime(dAnoi, QTime(0, 0)));
    QLanca->setParam(QStringLiteral("vmesf"), QDateTime(dAnof, QTime(23, 59, 59)));
    QLanca->open();
    BalanceRow row;
    if (!MonthlyBalances(ledger()).read(account, row))
        return;
    auto side = [](QLabel *label, double value) {
        if (value > 0) {
            label->setText(QStringLiteral("D"));
            label->setStyleSheet(QStringLiteral("color: fuchsia;"));
        } else if (value < 0) {
            label->setText(QStringLiteral("C"));
            label->setStyleSheet(QStringLiteral("color: red;"));
        } else {
            label->setText(QString());
            label->setStyleSheet(QStringLiteral("background: silver;"));
        }
    };
    for (int m = 0; m < 12; ++m) {
        edtS_ANT[m]->setText(money14(std::abs(row.sAnt[m])));
        edtV_DEB[m]->setText(money14(row.vDeb[m]));
        edtV_CRE[m]->setText(money14(row.vCre[m]));
        edtS_ATU[m]->setText(money14(std::abs(row.sAtu[m])));
        side(lblX_ANT[m], row.sAnt[m]);
        side(lblX_ATU[m], row.sAtu[m]);
    }
}

void TCF_CONTABIL::lancavazio()
{
    const QString mode = sAbaAtual;
    const QString state = sLote;
    sAbaAtual = QStringLiteral("L");
    sLote.clear();
    atualiza();
    sAbaAtual = mode;
    sLote = state;
}

void TCF_CONTABIL::atuaSaldo()
{
    const MonthlyBalances::Closing closing = sEncerra == QLatin1String("S")   ? MonthlyBalances::Closing::Posting
                                             : sEncerra == QLatin1String("X") ? MonthlyBalances::Closing::Deleting
                                                                              : MonthlyBalances::Closing::None;
    MonthlyBalances(ledger()).recompute(sContaSaldo, dDataSaldo, closing, nMesFinal);
}

// --- lots -------------------------------------------------------------------

void TCF_CONTABIL::btnLanClick()
{
    if (yearClosed()) {
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("fazer lançamento(s)")));
        return;
    }
    setModuleButtons(false);
    sAbreVazio = QStringLiteral("S");
    if (PageControl1->currentWidget() == TabLan)
        TabLanShow();
    else
        PageControl1->setCurrentWidget(TabLan);
    DBGrid15->setRowCount(0);
    edtDatal->setFocus();
}

void TCF_CONTABIL::TabLanShow()
{
    if (sAbreVazio == QLatin1String("S")) {
        lancavazio();
        sAbreVazio = QStringLiteral("N");
    }
    sAbaAtual = QStringLiteral("L");
    if (sLote.isEmpty()) {
        edtDatal->setValue(kx::clock::today().toString(QStringLiteral("dd/MM")));
        gbLanc->setVisible(company(QStringLiteral("MLPAD")).toString() == QLatin1String("S"));
        gbLote->setVisible(company(QStringLiteral("MLOTE")).toString() == QLatin1String("S"));
    }
    // An account created with F8 comes back into the side last left.
    Dataset *plano = DM->CS_Plano;
    const bool current = plano->isOpen() && !plano->isEmpty() && !plano->eof();
    if (sLado == QLatin1String("D") && current) {
        m_debit = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        sOperacao = QStringLiteral("D");
        lblTitulod->setText(m_debit + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
        edtConta_deb->setFocus();
    } else if (sLado == QLatin1String("C") && current) {
        m_credit = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        sOperacao = QStringLiteral("C");
        lblTituloc->setText(m_credit + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
        edtConta_cre->setFocus();
    } else {
        edtDatal->setFocus();
    }
}

QDate TCF_CONTABIL::lotDate(bool *ok) const
{
    const QDate d = QDate::fromString(edtDatal->text() + QLatin1Char('/') + QString::number(nAno),
                                      QStringLiteral("dd/MM/yyyy"));
    *ok = d.isValid();
    return d;
}

void TCF_CONTABIL::edtDatalExit()
{
    bool ok = false;
    lotDate(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1/%2' não é uma data válida").arg(edtDatal->text()).arg(nAno));
        return;
    }
    if (sOperacao != QLatin1String("D") && sOperacao != QLatin1String("C")) {
        m_debit.clear();
        m_credit.clear();
        lblTitulod->setText(QStringLiteral("..."));
        lblTituloc->setText(QStringLiteral("..."));
        if (!m_lot || m_lot->rows().isEmpty()) {
            m_lot = std::make_unique<LotPosting>(
                ledger(), DM->OS_Usuario->isOpen() && !DM->OS_Usuario->isEmpty()
                              ? DM->OS_Usuario->field(QStringLiteral("COD_USUARIO"))->asInteger()
                              : 0);
            m_lot->start();
        }
    }
    sLote = QStringLiteral("I");
}

bool TCF_CONTABIL::accountExit(QLineEdit *field, bool debitSide)
{
    sLado = debitSide ? QStringLiteral("D") : QStringLiteral("C");
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return false;
    sOperacao = sLado;
    QLabel *label = debitSide ? lblTitulod : lblTituloc;
    QString &chosen = debitSide ? m_debit : m_credit;
    Dataset *plano = DM->CS_Plano;
    plano->close();
    const bool digit = text.at(0).isDigit();
    const bool byReduced = company(QStringLiteral("MCRED")).toString() == QLatin1String("S");
    QString sql = QStringLiteral("select * from C_PLANO where COD_EMP = :emp and ");
    QVariant value;
    if (!digit) {
        sql += QStringLiteral("upper(TITULO) like :t");
        value = QLatin1Char('%') + text.toUpper() + QLatin1Char('%');
    } else if (!byReduced) {
        sql += QStringLiteral("N_CONTA = :t");
        value = text;
    } else {
        sql += QStringLiteral("REDUZ = :t");
        value = text.leftJustified(6, QLatin1Char(' '));
    }
    plano->setSelectSql(sql + QStringLiteral(" order by N_CONTA"));
    plano->setParam(QStringLiteral("emp"), ledger().company);
    plano->setParam(QStringLiteral("t"), value);
    plano->open();
    auto take = [&] {
        chosen = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        label->setText(chosen + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
    };
    if (digit && !plano->isEmpty()) {
        take();
        return true;
    }
    while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < nGrauMax)
        plano->next();
    if (plano->eof()) {
        dialogs().message(MessageKind::Warning, NothingFound);
        AbrePlano();
        plano->locate(QStringLiteral("N_CONTA"), text);
    }
    {
        TCF_PlanoConta chooser(this);
        chooser.setTag(3);
        chooser.showModal();
    }
    if (!plano->eof() && !plano->isEmpty() && plano->field(QStringLiteral("GRAU"))->asInteger() == nGrauMax) {
        take();
        return true;
    }
    dialogs().message(MessageKind::Warning, EntryMaintenance::notAnalyticMessage());
    field->setFocus();
    return false;
}

void TCF_CONTABIL::edtConta_debExit()
{
    if (accountExit(edtConta_deb, true))
        edtConta_cre->setFocus();
}

void TCF_CONTABIL::edtConta_creExit()
{
    if (accountExit(edtConta_cre, false))
        edtHisto->setFocus();
}

void TCF_CONTABIL::Button1Click()
{
    sOperacao = QStringLiteral("D");
    {
        TCF_PlanoConta chooser(this);
        chooser.setTag(1);
        chooser.showModal();
    }
    Dataset *plano = DM->CS_Plano;
    if (plano->isOpen() && !plano->isEmpty() && !plano->eof()) {
        m_debit = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        lblTitulod->setText(m_debit + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
    }
    edtConta_cre->setFocus();
}

void TCF_CONTABIL::edtValorExit()
{
    if (!m_lot || !m_lot->started())
        return;
    bool ok = false;
    LotEntry e;
    e.date = lotDate(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1/%2' não é uma data válida").arg(edtDatal->text()).arg(nAno));
        return;
    }
    e.debit = m_debit;
    e.credit = m_credit;
    e.value = edtValor->amount();
    e.historico = Memo1->toPlainText();
    e.lote = gbLote->isVisible() ? edtLote->text() : QString();
    e.nDoc = edtDOC->text();
    LotPosting::Outcome outcome;
    try {
        outcome = m_lot->post(e);
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    if (outcome == LotPosting::Outcome::InvalidDebit || outcome == LotPosting::Outcome::InvalidCredit) {
        dialogs().message(MessageKind::Plain, outcome == LotPosting::Outcome::InvalidDebit
                                                  ? LotPosting::invalidDebitMessage()
                                                  : LotPosting::invalidCreditMessage());
        return;
    }
    btnConfirma->setEnabled(outcome == LotPosting::Outcome::Posted);
    btnDesiste->setEnabled(true);
    if (outcome == LotPosting::Outcome::Posted) {
        if (!m_debit.isEmpty()) {
            edtConta_deb->clear();
            m_debit.clear();
        }
        if (!m_credit.isEmpty()) {
            edtConta_cre->clear();
            m_credit.clear();
        }
        showLotRows();
    }
    Memo1->clear();
    edtValor->setAmount(m_lot->difference());
    if (!m_lot->balanced())
        (m_lot->creditTotal() >= m_lot->debitTotal() ? edtConta_deb : edtConta_cre)->setFocus();
    else
        (btnConfirma->isEnabled() ? btnConfirma : btnDesiste)->setFocus();
}

void TCF_CONTABIL::showLotRows()
{
    const QList<LotRow> &rows = m_lot->rows();
    DBGrid5->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const LotRow &r = rows[i];
        const QStringList cells = {QString(), r.date.toString(QStringLiteral("dd/MM/yyyy")), QString::number(r.nLance),
                                   r.account, r.title, r.historico,
                                   r.debit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.debit) : QString(),
                                   r.credit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.credit) : QString(),
                                   QString::number(r.loted)};
        for (int c = 0; c < cells.size(); ++c)
            DBGrid5->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

void TCF_CONTABIL::clearEntry()
{
    sOperacao.clear();
    sLote.clear();
    Memo1->clear();
    edtDOC->clear();
    edtValor->setAmount(0);
    edtConta_deb->clear();
    edtConta_cre->clear();
    m_debit.clear();
    m_credit.clear();
    lblTitulod->setText(QStringLiteral("..."));
    lblTituloc->setText(QStringLiteral("..."));
    DBGrid5->setRowCount(0);
    lancavazio();
    btnConfirma->setEnabled(false);
    btnDesiste->setEnabled(false);
    edtDatal->setFocus();
}

void TCF_CONTABIL::btnConfirmaClick()
{
    if (!m_lot)
        return;
    if (!m_lot->balanced()
        && dialogs().ask(MessageKind::Confirmation,
                         QStringLiteral("Existe uma diferença entre o total de débito e o total de crédito.\r"
                                        "Deseja salvar o lançamento assim mesmo ?"),
                         kx::ui::Button::Yes | kx::ui::Button::No)
               != kx::ui::Button::Yes)
        return;
    QList<LotRow> saved;
    try {
        saved = m_lot->save();
        const bool update = company(QStringLiteral("ATU_LAN")).toString() == QLatin1String("S");
        QSet<QString> done;
        for (const LotRow &r : std::as_const(saved)) {
            const int row = DBGrid15->rowCount();
            DBGrid15->insertRow(row);
            const QStringList cells = {QString::number(r.id), r.date.toString(QStringLiteral("dd/MM/yyyy")),
                                       QString::number(r.nLance), r.account, r.title, r.historico,
                                       r.debit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.debit) : QString(),
                                       r.credit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.credit) : QString(),
                                       QString::number(r.loted)};
            for (int c = 0; c < cells.size(); ++c)
                DBGrid15->setItem(row, c, new QTableWidgetItem(cells[c]));
            const QString key = r.account + QLatin1Char('|') + QString::number(r.date.month());
            if (update && !done.contains(key)) {
                done.insert(key);
                sContaSaldo = r.account;
                dDataSaldo = r.date;
                atuaSaldo();
            }
        }
        if (!update)
            setCompany(QStringLiteral("CONF_ATU"), QStringLiteral("N"));
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, SaveFailed);
        return;
    }
    AbrePlano();
    m_lot.reset();
    clearEntry();
}

void TCF_CONTABIL::btnDesisteClick()
{
    try {
        if (m_lot)
            m_lot->cancel(DM->logFilePath());
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    m_lot.reset();
    clearEntry();
}

// --- balances ---------------------------------------------------------------

void TCF_CONTABIL::btnAtuPlaClick()
{
    if (!dialogs().confirm(QStringLiteral("Confirma a atualização de saldo ?")))
        return;
    AbrePlano();
    MonthlyBalances balances(ledger());
    MonthlyBalances::RebuildCallbacks cb;
    cb.createMissingAccount = [](const QString &account) {
        return dialogs().confirm(QStringLiteral("Não existe a conta : ") + account.trimmed()
                                 + QStringLiteral(", quer incluir a conta ?"));
    };
    cb.entryOnSyntheticAccount = [](const QDate &date, const QString &account) {
        dialogs().message(MessageKind::Error, QStringLiteral("Existe lançamento no dia: ")
                                                  + date.toString(QStringLiteral("dd/MM/yyyy"))
                                                  + QStringLiteral(" na conta: ") + account
                                                  + QStringLiteral(" Corrija e retorne"));
    };
    try {
        if (balances.rebuild(cb) && dialogs().confirm(QStringLiteral("Quer Renumerar os Lançamentos ?"))
            && dialogs().confirm(QStringLiteral("Deseja Realmente Renumerar os Lançamentos (dependendo a quantidade "
                                                "de lançamentos poderá demorar) ?"))) {
            balances.renumber();
            DM->Tran_Main->commitRetaining();
        }
        if (company(QStringLiteral("ATU_LAN")).toString() != QLatin1String("S"))
            setCompany(QStringLiteral("CONF_ATU"), QStringLiteral("S"));
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
    }
    AbrePlano();
    atualiza();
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

// --- closing --------------------------------------------------------------------

void TCF_CONTABIL::closeEvent(QCloseEvent *event)
{
    FormClose();
    kx::ui::Form::closeEvent(event);
}

void TCF_CONTABIL::FormClose()
{
    if (!DM)
        return;
    if (m_lot && !m_lot->rows().isEmpty())
        btnDesisteClick(); // a lot left unsaved is dropped, and logged as such
    DM->CS_Plano->close();
    if (DM->TS_TaxaDep->isOpen())
        DM->TS_TaxaDep->close();
    if (cpa->text().size() == 4 && DM->OS_Empresas->isOpen() && !DM->OS_Empresas->isEmpty()) {
        try {
            setCompany(QStringLiteral("MACON"), cpa->text());
        } catch (const DbError &) {
            dialogs().message(MessageKind::Error, SaveFailed);
        }
    }
}

namespace kx::bookkeeping {

void registraContabil()
{
    kx::app::ModuleRegistry::registra(QStringLiteral("TCF_CONTABIL"), &kx::app::abreFormulario<TCF_CONTABIL>);
}

} // namespace kx::bookkeeping
