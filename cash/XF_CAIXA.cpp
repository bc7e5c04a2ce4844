#include "cash/XF_CAIXA.h"
#include "cash/XF_CAIXA_Parts.h"

#include "cash/CadastrosCaixa.h"
#include "cash/CashList.h"
#include "cash/Cheque.h"
#include "cash/XQ_Boleto.h"
#include "cash/XU_Remessa.h"
#include "cash/CashFlowLists.h"
#include "cash/XQ_BolCai.h"
#include "cash/XQ_Balancete.h"
#include "cash/XQ_ContasPagar.h"
#include "cash/XQ_ContasReceber.h"
#include "cash/XQ_Razao.h"
#include "data/ConsultaSql.h"
#include "data/Permissoes.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "common/NumberFormat.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TXF_CAIXA *XF_CAIXA = nullptr;

using kx::cash::AllCostCentres;
using kx::cash::CashView;
using kx::cash::form::namedButton;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString Navy = QStringLiteral("color: navy;");
const QString Red = QStringLiteral("color: red;");

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit *namedEdit(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// The three lists share one place on the page: only the one of the view
// chosen is shown, so that their headings never lie over each other.
void showCashViewList(CashView view, QGroupBox *cash, QGroupBox *payables, QGroupBox *receivables)
{
    cash->setVisible(view == CashView::Caixa);
    payables->setVisible(view == CashView::ContasPagar);
    receivables->setVisible(view == CashView::ContasReceber);
}

} // namespace

TXF_CAIXA::TXF_CAIXA(QWidget *parent)
    : kx::ui::Form(parent)
    , opening(*DM)
    , balances(*DM)
    , entries(*DM)
{
    XF_CAIXA = this;
    setObjectName(QStringLiteral("XF_CAIXA"));
    setWindowTitle(QStringLiteral(" FINANCEIRO"));
    setWindowState(Qt::WindowMaximized);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    buildHeading();
    buildToolBar();
    pgc_Caixa = new QTabWidget(this);
    pgc_Caixa->setObjectName(QStringLiteral("pgc_Caixa"));
    layout->addWidget(pgc_Caixa, 1);
    buildSearchPage();
    buildEntryPage();
    buildSettlementPage();
    buildImportPage();
    buildPanels();
    connect(pgc_Caixa, &QTabWidget::currentChanged, this, [this](int) {
        if (pgc_Caixa->currentWidget() == TabCad)
            TabCadShow();
    });
    // Pointing at the work area closes the pop-up panels.
    for (QWidget *w : std::initializer_list<QWidget *>{btnFec, btnNov, btnEdi, btnExc, btnAtuPla, pgc_Caixa,
                                                       gridPlano, DBGrid1, DBGrid4, DBGrid5})
        w->installEventFilter(this);
    gridPlano->viewport()->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TXF_CAIXA::Timer1Timer);
    Timer1->start();
    connect(btnNov, &QPushButton::clicked, this, &TXF_CAIXA::btnNovClick);
    connect(btnEdi, &QPushButton::clicked, this, &TXF_CAIXA::btnEdiClick);
    connect(btnExc, &QPushButton::clicked, this, &TXF_CAIXA::btnExcClick);
    connect(btnEscritorio, &QPushButton::clicked, this, &TXF_CAIXA::btnEscritorioClick);
    connect(btnCCustoi, &QPushButton::clicked, this, &TXF_CAIXA::btnCCustoiClick);
    connect(cmbGrupo, &QComboBox::activated, this, &TXF_CAIXA::cmbGrupoClick);
    m_onLeave.insert(edtPes, [this] { edtPesExit(); });
    edtPes->installEventFilter(this);
    // Shortcuts of the window: a form key filter would see every event of
    // the application, the boxes' own included.
    for (int key : {Qt::Key_F9, Qt::Key_F10, Qt::Key_F11})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this, key] { FormKeyDown(key); });
    opening.recomputeAccount = [this](const QString &account, const QDate &period) {
        balances.recomputeAccount(state, workingCompany(), account, period, kx::cash::Carry::AllSets);
    };
    opening.recomputeBankAccounts = [this] { balances.recomputeBankAccounts(state, workingCompany()); };
    FormCreate();
}

TXF_CAIXA::~TXF_CAIXA()
{
    if (XF_CAIXA == this)
        XF_CAIXA = nullptr;
}

void TXF_CAIXA::buildHeading()
{
    auto *heading = new QWidget(this);
    heading->setObjectName(QStringLiteral("PanelTopo"));
    auto *row = new QHBoxLayout(heading);
    row->addWidget(namedLabel(QStringLiteral("lblTitulo"), QStringLiteral(" FINANCEIRO"), heading));
    auto *ano = namedLabel(QStringLiteral("lblAno"), QStringLiteral("Ano:"), heading);
    ano->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));
    row->addWidget(ano);
    cpa = namedEdit(QStringLiteral("cpa"), heading);
    cpa->setMaxLength(4);
    cpa->setMaximumWidth(60);
    cpa->installEventFilter(this);
    row->addWidget(cpa);
    Label54 = namedLabel(QStringLiteral("Label54"), QString(), heading);
    row->addWidget(Label54, 1);
    lblGrupo = namedLabel(QStringLiteral("lblGrupo"), QStringLiteral("Centro de custo"), heading);
    cmbGrupo = new QComboBox(heading);
    cmbGrupo->setObjectName(QStringLiteral("cmbGrupo"));
    lblGrupo->setVisible(false);
    cmbGrupo->setVisible(false);
    row->addWidget(lblGrupo);
    row->addWidget(cmbGrupo);
    btnEscritorio = namedButton("btnEscritorio", QStringLiteral("Escritório Contabil"), heading);
    row->addWidget(btnEscritorio);
    layout()->addWidget(heading);
}

void TXF_CAIXA::buildToolBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    auto *row = new QHBoxLayout(bar);
    const struct
    {
        QPushButton **member;
        const char *name;
        const char *caption;
    } buttons[] = {
        {&btnNov, "btnNov", "&Lançamento"},      {&btnEdi, "btnEdi", "&Alterar Lançam."},
        {&btnExc, "btnExc", "&Excluir Lançam."}, {&btnBai, "btnBai", "&Baixa Pag/Rec."},
        {&btnAtuPla, "btnAtuPla", "Atuali&z.Saldo"}, {&btnRel, "btnRel", "&Relatórios"},
        {&btnTab, "btnTab", "Tabelas"},          {&SpeedButton3, "SpeedButton3", "Boletos"},
        {&SpeedButton13, "SpeedButton13", "&Importa"}, {&SpeedButton2, "SpeedButton2", "Parâmetros"},
        {&SpeedButton1, "SpeedButton1", "Remessa"}, {&btnFec, "btnFec", "&Fechar"},
    };
    for (const auto &b : buttons) {
        *b.member = namedButton(b.name, QString::fromUtf8(b.caption), bar);
        // Tool-bar buttons leave the focus where it is, as speed buttons do.
        (*b.member)->setFocusPolicy(Qt::NoFocus);
        row->addWidget(*b.member);
    }
    row->addStretch();
    connect(btnFec, &QPushButton::clicked, this, &TXF_CAIXA::btnFecClick);
    connect(btnAtuPla, &QPushButton::clicked, this, &TXF_CAIXA::btnAtuPlaClick);
    connect(SpeedButton3, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_Boleto"), QStringLiteral("Boletos"), this, 0);
        AbreGrid();
    });
    connect(SpeedButton13, &QPushButton::clicked, this, &TXF_CAIXA::SpeedButton13Click);
    connect(SpeedButton1, &QPushButton::clicked, this,
            [this] { kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_Remessa"), QStringLiteral("Remessa"), this, 1); });
    connect(btnRel, &QPushButton::clicked, this, [this] {
        PNTab->setVisible(false);
        PNRel->setVisible(!PNRel->isVisible());
    });
    connect(btnTab, &QPushButton::clicked, this, [this] {
        PNRel->setVisible(false);
        PNTab->setVisible(!PNTab->isVisible());
    });
    layout()->addWidget(bar);
}

void TXF_CAIXA::buildSearchPage()
{
    TabPes = new QWidget;
    TabPes->setObjectName(QStringLiteral("TabPes"));
    pgc_Caixa->addTab(TabPes, QStringLiteral("PESQUISA"));
    auto *grid = new QGridLayout(TabPes);

    auto *chartBox = new QGroupBox(QStringLiteral("Plano de Contas"), TabPes);
    chartBox->setObjectName(QStringLiteral("gbPlano"));
    auto *chartLayout = new QVBoxLayout(chartBox);
    gridPlano = new kx::ui::DataGrid(chartBox);
    gridPlano->setObjectName(QStringLiteral("gridPlano"));
    gridPlano->setColumns({{QStringLiteral("COD_CONTA"), QStringLiteral("  CONTA")},
                           {QStringLiteral("DESCRICAO"), QStringLiteral("TÍTULO")}});
    gridPlano->setDataset(DM->XS_CAP);
    chartLayout->addWidget(gridPlano);
    grid->addWidget(chartBox, 0, 0, 2, 1);

    const struct
    {
        QGroupBox **box;
        kx::ui::DataGrid **grid;
        const char *boxName;
        const char *gridName;
        const char *caption;
    } lists[] = {
        {&gbCaixa, &DBGrid1, "gbCaixa", "DBGrid1", "Caixa"},
        {&gbReceber, &DBGrid4, "gbReceber", "DBGrid4",
         "Contas a Receber (Segure o CTRL e clique nos itens p/ marcar + de um p/ baixa)"},
        {&gbPagar, &DBGrid5, "gbPagar", "DBGrid5",
         "Contas a Pagar (Segure o CTRL e clique nos itens p/ marcar + de um p/ baixa)"},
    };
    for (const auto &l : lists) {
        *l.box = new QGroupBox(QString::fromUtf8(l.caption), TabPes);
        (*l.box)->setObjectName(QLatin1String(l.boxName));
        auto *boxLayout = new QVBoxLayout(*l.box);
        *l.grid = new kx::ui::DataGrid(*l.box);
        (*l.grid)->setObjectName(QLatin1String(l.gridName));
        boxLayout->addWidget(*l.grid);
        grid->addWidget(*l.box, 0, 1);
    }
    showCashViewList(state.view, gbCaixa, gbPagar, gbReceber);

    const QPair<QString, QString> plano{QStringLiteral("plano"), QStringLiteral("Conta Contábil")};
    const QPair<QString, QString> especie{QStringLiteral("especie"), QStringLiteral("Espécie")};
    DBGrid1->setColumns({{QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("Data Lanc.")},
                         {QStringLiteral("HISTORICO"), QStringLiteral("Histórico")},
                         {QStringLiteral("VALOR_PAGO"), QStringLiteral("Valor")},
                         {QStringLiteral("NOSSO_NUM"), QStringLiteral("Nosso Núm.")},
                         {QStringLiteral("COD_TIPO_LAN"), QStringLiteral("T")},
                         especie,
                         {QStringLiteral("NUM_CONTA"), QStringLiteral("Conta Banco")},
                         {QStringLiteral("VENCIMENTO"), QStringLiteral("Venc.")},
                         plano,
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
    DBGrid5->setColumns({{QStringLiteral("VENCIMENTO"), QStringLiteral("Data Venc.")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                         {QStringLiteral("NUM_DOCUMENTO"), QStringLiteral("N° Doc.")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Fornecedor")},
                         especie,
                         {QStringLiteral("NUM_CONTA"), QStringLiteral("Conta Banc.")},
                         plano,
                         {QStringLiteral("COD_CCUSTO"), QStringLiteral("C.Custo")}});
    DBGrid4->setColumns({{QStringLiteral("VENCIMENTO"), QStringLiteral("Data Venc.")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                         {QStringLiteral("NUM_DOCUMENTO"), QStringLiteral("N° Doc.")},
                         {QStringLiteral("NOSSO_NUM"), QStringLiteral("Nosso Núm.")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cliente")},
                         especie,
                         {QStringLiteral("NUM_CONTA"), QStringLiteral("Conta Banc.")},
                         plano});
    for (kx::ui::DataGrid *list : {DBGrid1, DBGrid5, DBGrid4})
        list->setDataset(DM->XS_CPR);
    for (kx::ui::DataGrid *list : {DBGrid5, DBGrid4}) {
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setMultiSelect(true);
    }
    DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);

    rdExibir = new QGroupBox(QStringLiteral("Exibir"), TabPes);
    rdExibir->setObjectName(QStringLiteral("rdExibir"));
    rdExibirItems = new QButtonGroup(rdExibir);
    auto *viewRow = new QHBoxLayout(rdExibir);
    for (CashView v : {CashView::Caixa, CashView::ContasPagar, CashView::ContasReceber}) {
        auto *r = new QRadioButton(kx::cash::viewCaption(v), rdExibir);
        rdExibirItems->addButton(r, int(v));
        viewRow->addWidget(r);
    }
    rdExibirItems->button(int(CashView::Caixa))->setChecked(true);
    connect(rdExibirItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && !m_settingView)
            rdExibirClick();
    });
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(rdExibir);
    edtPes = namedEdit(QStringLiteral("edtPes"), TabPes);
    searchRow->addWidget(edtPes, 1);
    grid->addLayout(searchRow, 1, 1);

    auto *accounts = new QWidget(TabPes);
    auto *accountsLayout = new QVBoxLayout(accounts);
    DBGrid6 = new kx::ui::DataGrid(accounts);
    DBGrid6->setObjectName(QStringLiteral("DBGrid6"));
    DBGrid6->setColumns({{QStringLiteral("NUM_AGENCIA"), QStringLiteral("Agência")},
                            {QStringLiteral("NOMEAGENCIA"), QStringLiteral("Nome Agência")},
                            {QStringLiteral("NUM_CONTA"), QStringLiteral("Conta")},
                            {QStringLiteral("DV_CONTA"), QStringLiteral("DV")},
                            {QStringLiteral("S_ANT_01"), QStringLiteral("Saldo Inicial")}});
    DBGrid6->setDataset(DM->XS_CON);
    DBGrid6->setEditTriggers(QAbstractItemView::NoEditTriggers);
    accountsLayout->addWidget(DBGrid6);
    Button1 = namedButton("Button1", QStringLiteral("Saldo Geral (incluindo todas as contas)"), accounts);
    accountsLayout->addWidget(Button1);
    connect(DBGrid6, &QAbstractItemView::clicked, this, [this](const QModelIndex &) { DBGrid6CellClick(); });
    connect(Button1, &QPushButton::clicked, this, &TXF_CAIXA::Button1Click);
    PopupMenu1 = new QMenu(DBGrid5);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ImprimirCheque1 = PopupMenu1->addAction(QStringLiteral("Imprimir Cheque"));
    ImprimirCheque1->setObjectName(QStringLiteral("ImprimirCheque1"));
    connect(ImprimirCheque1, &QAction::triggered, this, &TXF_CAIXA::ImprimirCheque1Click);
    DBGrid5->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid5, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(DBGrid5->viewport()->mapToGlobal(at)); });
    grid->addWidget(accounts, 2, 0);

    auto *months = new QWidget(TabPes);
    months->setObjectName(QStringLiteral("PanelMeses"));
    auto *monthGrid = new QGridLayout(months);
    const QStringList heads = {QStringLiteral("MM"), QStringLiteral("Saldo Ant."), QStringLiteral("Entrada"),
                               QStringLiteral("Saida"), QStringLiteral("Saldo Atual")};
    for (int c = 0; c < heads.size(); ++c)
        monthGrid->addWidget(new QLabel(heads.at(c), months), 0, c);
    const QStringList prefixes = {QStringLiteral("edtS_ANT_"), QStringLiteral("edtV_DEB_"),
                                  QStringLiteral("edtV_CRE_"), QStringLiteral("edtS_ATU_")};
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        monthGrid->addWidget(new QLabel(mm + QLatin1Char('-'), months), m, 0);
        for (int c = 0; c < prefixes.size(); ++c) {
            QLabel *value = namedLabel(prefixes.at(c) + mm, QStringLiteral("0,00"), months);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            saldoLabels << value;
            monthGrid->addWidget(value, m, c + 1);
        }
    }
    grid->addWidget(months, 2, 1);

    gbBoleto = new QGroupBox(QStringLiteral("Parâmetros do Boleto"), TabPes);
    gbBoleto->setObjectName(QStringLiteral("gbBoleto"));
    gbBoleto->setVisible(false);
    // Shown over the page, where "Parâmetros" puts it.
    buildSlipParameters();
}

void TXF_CAIXA::buildPanels()
{
    auto panel = [this](const char *name, int height, const QStringList &captions) {
        auto *p = new QWidget(this);
        p->setObjectName(QLatin1String(name));
        p->setFixedHeight(height);
        auto *column = new QVBoxLayout(p);
        for (const QString &c : captions)
            column->addWidget(new QPushButton(c, p));
        p->setVisible(false);
        layout()->addWidget(p);
        return p;
    };
    // The report forms take what they need from this form through XF_CAIXA.
    const struct
    {
        const char *button, *caption, *form;
    } reports[] = {
        {"btnRel2", "Boletim de Caixa", "TXR_BolCai"},
        {"SpeedButton4", "Balancete", "TXR_Balancete"},
        {"SpeedButton5", "Lista Plano de Contas", "TXR_Plano"},
        {"SpeedButton6", "Lista Históricos", "TXR_Historico"},
        {"SpeedButton7", "Termo Abertura / Encerramento", "TRF_Termo"},
        {"SpeedButton9", "Contas a Pagar", "TXR_ContasPagar"},
        {"SpeedButton10", "Contas a Receber", "TXR_ContasReceber"},
        {"SpeedButton11", "Razão", "TXR_Razao"},
        {"SpeedButton12", "Fluxo de Caixa (Pagar X Receber)", "TXR_FluxoCx"},
    };
    QStringList reportCaptions;
    for (const auto &r : reports)
        reportCaptions << QString::fromUtf8(r.caption);
    PNRel = panel("PNRel", 206, reportCaptions);
    const QList<QPushButton *> reportButtons = PNRel->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < reportButtons.size(); ++i) {
        QPushButton *b = reportButtons.at(i);
        b->setObjectName(QLatin1String(reports[i].button));
        const QString form = QLatin1String(reports[i].form);
        connect(b, &QPushButton::clicked, this, [this, form, caption = b->text()] {
            PNRel->setVisible(false);
            kx::ui::ModuleRegistry::abre(form, caption, this);
        });
    }
    PNTab = panel("PNTab", 138,
                  {QStringLiteral("Banco/Conta"), QStringLiteral("Plano de Contas"), QStringLiteral("Histórico"),
                   QStringLiteral("Clientes"), QStringLiteral("Fornecedores"), QStringLiteral("Espécie")});
    // The registers of the tables panel.
    const QList<QPair<QString, QString>> cadastros{{QStringLiteral("Plano de Contas"), QStringLiteral("TXF_PlanoConta")},
                                                  {QStringLiteral("Histórico"), QStringLiteral("TXF_Historico")},
                                                  {QStringLiteral("Espécie"), QStringLiteral("TOF_Especie")},
                                                  {QStringLiteral("Banco/Conta"), QStringLiteral("TOF_Banco")}};
    for (QPushButton *b : PNTab->findChildren<QPushButton *>()) {
        for (const auto &[legenda, forma] : cadastros)
            if (b->text() == legenda)
                connect(b, &QPushButton::clicked, this, [this, legenda, forma] {
                    PNTab->setVisible(false);
                    // The bank register keeps the accounts of the company this form works on.
                    kx::ui::ModuleRegistry::abre(forma, legenda, this, 0,
                                                 {{QStringLiteral("empresaContas"), state.cashCompany(workingCompany())}});
                });
    }
}

// --- handlers ---------------------------------------------------------------

void TXF_CAIXA::FormCreate()
{
    state.officeMode = 0;
}

void TXF_CAIXA::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown)
        FormShow();
}

void TXF_CAIXA::FormShow()
{
    m_shown = true;
    state.blinkCount = 0;
    PNRel->setFixedHeight(206);
    PNTab->setFixedHeight(138);
    state.refreshing = QStringLiteral("N");
    state.refreshOrigin = QStringLiteral("G");
    Dataset *company = DM->OS_Empresas;
    const bool hasCompany = company->isOpen() && company->hasCurrentRow();
    if (hasCompany)
        state.headerText = company->field(QStringLiteral("COD_EMP"))->asString() + QStringLiteral(" - ")
                           + company->field(QStringLiteral("RAZAO_SOCIAL"))->asString().trimmed();
    Label54->setText(state.headerText);

    opening.seedOfficeTables();
    reportProblems();

    const QString macai = hasCompany ? company->field(QStringLiteral("MACAI"))->asString().trimmed() : QString();
    cpa->setText(macai.isEmpty() ? kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")).mid(6, 4) : macai);

    if (Tag() == 1) {
        state.officeMode = 1;
        if (TabPes->isEnabled())
            edtPes->setFocus();
    } else {
        cpa->setFocus();
    }
}

void TXF_CAIXA::cpaEnter()
{
    cpa->setCursorPosition(int(cpa->text().size()));
}

void TXF_CAIXA::cpaExit()
{
    Label54->setText(state.headerText);
    const std::optional<int> year = kx::cash::CashYearOpening::parseYear(cpa->text());
    if (!year) {
        dialogs().message(MessageKind::Warning, kx::cash::CashYearOpening::YearRefused);
        cpa->setFocus();
        return;
    }
    Dataset *company = DM->OS_Empresas;
    if (!state.officeMode && company->isOpen() && company->hasCurrentRow())
        setView(kx::cash::viewOfLetter(company->field(QStringLiteral("MFINANCEIRO"))->asString()));
    state.openYear(*year);
    setRights();
    fillCostCentres();
    opening.openYear(state, Tag());
    reportProblems();

    state.accountToRecompute.clear();
    SpeedButton13->setVisible(true);
    if (state.officeMode) {
        setView(CashView::ContasReceber);
        SpeedButton13->setVisible(false);
    }
    atualiza();
    state.blinkCount = 1001;
    cpa->setStyleSheet(Navy);
    if (TabPes->isEnabled())
        edtPes->setFocus();
}

void TXF_CAIXA::setRights()
{
    btnNov->setEnabled(true);
    btnEdi->setEnabled(true);
    btnRel->setEnabled(true);
    const bool alters = kx::data::rotinasDe(*DM).contains(QStringLiteral("8"));
    for (QPushButton *b : {btnExc, btnBai, btnNov, btnEdi, btnTab})
        b->setEnabled(alters);
}

void TXF_CAIXA::fillCostCentres()
{
    // Queried again at every opening: another form may have left the
    // dataset open on another filter.
    Dataset *centres = DM->OS_Ccusto;
    kx::data::reabre(centres,
                     {QStringLiteral("SELECT * FROM O_Ccusto\nwhere cod_emp = :emp\nORDER BY cod_ccusto"),
                      {{QStringLiteral("emp"), state.cashCompany(DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt())}}});
    QStringList codes;
    for (centres->first(); !centres->eof(); centres->next())
        codes << centres->field(QStringLiteral("COD_CCUSTO"))->asString();
    centres->first();
    m_hasCostCentres = !codes.isEmpty();
    for (QComboBox *list : {cmbGrupo, cmbCCusto, cmbCCustoi}) {
        list->clear();
        list->addItem(AllCostCentres);
        list->addItems(codes);
        list->setCurrentIndex(0);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{lblGrupo, cmbGrupo, lblCCusto, cmbCCusto, btnCCusto,
                                                       lblCCustoi, cmbCCustoi, btnCCustoi})
        w->setVisible(m_hasCostCentres);
}

CashView TXF_CAIXA::view() const
{
    return CashView(rdExibirItems->checkedId());
}

void TXF_CAIXA::setView(CashView v)
{
    if (view() == v)
        return;
    m_settingView = true;
    rdExibirItems->button(int(v))->setChecked(true);
    m_settingView = false;
    rdExibirClick();
}

void TXF_CAIXA::rdExibirClick()
{
    state.view = view();
    state.bankAccountCount = 0;
    state.refreshOrigin = QStringLiteral("E");
    if (!cpa->text().trimmed().isEmpty() && state.year > 0)
        atualiza();
}

void TXF_CAIXA::AbrePlano()
{
    opening.abrePlano(state, Tag());
    opening.firstPostingAccount();
}

void TXF_CAIXA::AbreGrid()
{
    showCashViewList(state.view, gbCaixa, gbPagar, gbReceber);
    AbreCPR();
}

void TXF_CAIXA::AbreCPR()
{
    if (state.year <= 0)
        return;
    const auto current = [](Dataset *ds, const char *column) {
        return ds->isOpen() && ds->hasCurrentRow() ? ds->value(QLatin1String(column)) : QVariant();
    };
    kx::cash::CashListFilter f;
    f.view = state.view;
    f.officeMode = state.officeMode != 0;
    f.condominium = condominiumMode();
    f.company = workingCompany();
    f.year = state.year;
    f.cashAccount = current(DM->XS_CAP, "COD_CONTA").toString();
    f.origin = state.refreshOrigin;
    f.bankAccount = current(DM->XS_CON, "NUM_CONTA").toString();
    f.bankAccountCount = state.bankAccountCount;
    f.searchText = edtPes->text();
    f.customer = current(DM->FS_Cliente, "COD_CLIENTE");
    f.supplier = current(DM->FS_Fornecedor, "COD_FORNECEDOR");
    f.apartment = current(DM->MS_Apartamento, "NUMAPT");
    f.costCentre = cmbGrupo->currentText();
    kx::data::reabre(DM->XS_CPR, kx::cash::cashListQuery(f));
}

bool TXF_CAIXA::condominiumMode() const
{
    Dataset *company = DM->OS_Empresas;
    return Tag() == 2 && company->isOpen() && company->hasCurrentRow()
           && company->value(QStringLiteral("MCONDO")).toString().trimmed() == QLatin1String("S");
}

void TXF_CAIXA::SpeedButton13Click()
{
    if (state.officeMode || condominiumMode())
        return;
    pgc_Caixa->setCurrentWidget(TabImpo);
}

void TXF_CAIXA::gridPlanoMoved()
{
    state.refreshOrigin = QStringLiteral("G");
    if (state.refreshing != QLatin1String("S") && state.year > 0)
        atualiza();
}

void TXF_CAIXA::atualiza()
{
    state.refreshing = QStringLiteral("S");
    AbreGrid();
    showBalances();
    state.refreshing = QStringLiteral("N");
}

// The chain from the January opening and the months' debits and credits of
// the current account's row; zeros when it has none, never the figures of
// the account shown before.
void TXF_CAIXA::showBalances()
{
    kx::cash::TwelveMonths months;
    Dataset *chart = DM->XS_CAP;
    Dataset *rows = DM->XS_CAX;
    if (chart->isOpen() && chart->hasCurrentRow() && rows->isOpen() && !rows->isEmpty()
        && rows->locate(QStringLiteral("COD_CONTA"), chart->value(QStringLiteral("COD_CONTA")))) {
        const kx::cash::BalanceSet set = kx::cash::balanceSet(state.view);
        months.opening[0] = rows->value(set.column(set.opening, 1)).toDouble();
        for (int m = 1; m <= 12; ++m) {
            months.debit[m - 1] = rows->value(set.column(set.debit, m)).toDouble();
            months.credit[m - 1] = rows->value(set.column(set.credit, m)).toDouble();
        }
    }
    months.chain();
    showPanel(months);
}

void TXF_CAIXA::showPanel(const kx::cash::TwelveMonths &months)
{
    // The labels go by month: opening, debit, credit, closing.
    for (int m = 0; m < 12; ++m) {
        const double values[4] = {months.opening[m], months.debit[m], months.credit[m], months.closing[m]};
        for (int k = 0; k < 4; ++k)
            saldoLabels.at(4 * m + k)->setText(kx::cash::balanceText(values[k]));
    }
}

int TXF_CAIXA::workingCompany() const
{
    Dataset *company = DM->OS_Empresas;
    return company->isOpen() && company->hasCurrentRow() ? company->value(QStringLiteral("COD_EMP")).toInt() : 0;
}

bool TXF_CAIXA::recompute(const std::function<void()> &work)
{
    try {
        work();
    } catch (const kx::cash::RecomputeRefused &e) {
        dialogs().message(MessageKind::Warning, e.message());
        return false;
    }
    DM->Tran_Main->commitRetaining();
    for (Dataset *ds : {DM->XS_CAX, DM->XS_CON})
        if (ds->isOpen())
            ds->refresh();
    return true;
}

void TXF_CAIXA::atuaSaldo()
{
    recompute([this] {
        balances.recomputeAccount(state, workingCompany(), state.accountToRecompute, state.periodDate);
    });
}

void TXF_CAIXA::atuaCirculante()
{
    recompute([this] { balances.recomputeBankAccounts(state, workingCompany()); });
}

void TXF_CAIXA::btnAtuPlaClick()
{
    if (!recompute([this] { balances.recomputeYear(state, workingCompany()); }))
        return;
    opening.firstPostingAccount();
    AbreGrid();
}

void TXF_CAIXA::AtuaSaldoBanco()
{
    Dataset *accounts = DM->XS_CON;
    if (!accounts->isOpen() || !accounts->hasCurrentRow())
        return;
    const QString number = accounts->value(QStringLiteral("NUM_CONTA")).toString();
    recompute([&] { balances.recomputeBankAccount(state, workingCompany(), number); });
}

void TXF_CAIXA::DBGrid6CellClick()
{
    Dataset *accounts = DM->XS_CON;
    if (!accounts->isOpen() || !accounts->hasCurrentRow())
        return;
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select count(*) from X_CON where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), state.cashCompany(workingCompany()));
    q.open();
    state.bankAccountCount = q.value(0).toInt();
    q.close();
    state.refreshOrigin = QStringLiteral("E");
    if (!cpa->text().trimmed().isEmpty() && state.year > 0)
        atualiza();
    showPanel(kx::cash::bankAccountYear(state.view, [accounts](const QString &column) {
        return accounts->value(column).toDouble();
    }));
    state.bankAccountCount = 0;
}

void TXF_CAIXA::Button1Click()
{
    Dataset *accounts = DM->XS_CON;
    QList<kx::cash::ColumnValue> rows;
    if (accounts->isOpen()) {
        const int count = accounts->recordCount();
        for (int row = 0; row < count; ++row)
            rows.append([accounts, row](const QString &column) {
                return accounts->valueAt(row, accounts->field(column)->index()).toDouble();
            });
    }
    showPanel(kx::cash::allBankAccountsYear(state.view, rows));
}

void TXF_CAIXA::ImprimirCheque1Click()
{
    Dataset *list = DM->XS_CPR;
    if (!list->isOpen())
        return;
    QString answer = QStringLiteral("I");
    if (!dialogs().inputQuery(QStringLiteral("Marcados(M)/Individual(I) ?: "),
                              QStringLiteral("M para os marcados, I para os marcados e o atual"), answer))
        return;
    if (answer.trimmed().toUpper() != QLatin1String("M") && list->hasCurrentRow())
        DBGrid5->setMarked(list->recNo() - 1, true);
    QList<kx::cash::Cheque> cheques;
    DBGrid5->forEachMarked([&cheques](Dataset &row) {
        cheques.append({RoundHalfAway(row.value(QStringLiteral("VALOR")).toDouble(), 2),
                        row.value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed(),
                        row.value(QStringLiteral("EMISSAO")).toDate()});
    });
    for (const kx::cash::Cheque &c : std::as_const(cheques))
        if (c.valor > kx::cash::ChequeMaximo) {
            dialogs().message(MessageKind::Warning, kx::cash::chequeRecusado(c.valor));
            return;
        }
    kx::print::TextPrintJob job;
    job.setMode(kx::print::PrinterMode::EpsonText);
    job.setPort(kx::print::readPrinterPort(kx::sys::programFolder()));
    kx::cash::preparaCheque(job);
    job.open();
    Dataset *company = DM->OS_Empresas;
    const QString city = company->isOpen() && company->hasCurrentRow()
                             ? company->value(QStringLiteral("CIDADE")).toString().trimmed()
                             : QString();
    kx::cash::imprimeCheques(job, cheques, city);
    try {
        job.setPreview(true);
        job.close();
    } catch (const kx::print::PrintError &err) {
        dialogs().message(MessageKind::Error, err.message());
    }
}

void TXF_CAIXA::TabCadShow()
{
    const bool document = state.view != CashView::Caixa;
    for (QWidget *w : std::as_const(cadDocumento))
        w->setVisible(document);
    for (QWidget *w : std::initializer_list<QWidget *>{lblContraparte, edtCno, Button3, lblCod, lblTitulo})
        w->setVisible(document);
    if (state.view == CashView::ContasPagar) {
        edtCno->setPlaceholderText(QStringLiteral("Código Fornecedor ou qualquer parte da Razão Social"));
        lblContraparte->setText(QStringLiteral("Fornecedor :"));
    } else if (state.view == CashView::ContasReceber) {
        edtCno->setPlaceholderText(QStringLiteral("Código Cliente ou qualquer parte da Razão Social"));
        lblContraparte->setText(QStringLiteral("   Cliente :"));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{lblCCusto, cmbCCusto, btnCCusto})
        w->setVisible(m_hasCostCentres);
}

void TXF_CAIXA::Timer1Timer()
{
    if (state.blinkCount >= 1000)
        return;
    cpa->setStyleSheet(state.blinkCount % 2 ? Navy : Red);
    ++state.blinkCount;
}

void TXF_CAIXA::btnFecClick()
{
    close();
}

void TXF_CAIXA::closeEvent(QCloseEvent *event)
{
    FormClose();
    kx::ui::Form::closeEvent(event);
}

void TXF_CAIXA::FormClose()
{
    opening.storeOnClose(cpa->text(), view());
    DM->OS_Especie->close();
    DM->FS_Produto->close();
}

bool TXF_CAIXA::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && watched != cpa) {
        PNRel->setVisible(false);
        PNTab->setVisible(false);
    }
    if ((watched == gridPlano || watched == gridPlano->viewport())
        && (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease))
        gridPlanoMoved();
    if (event->type() == QEvent::FocusOut && isVisible() && m_onLeave.contains(watched)) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            m_onLeave.value(watched)();
    }
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Memo1Enter();
            return true;
        }
    }
    if (watched == cpa) {
        if (event->type() == QEvent::FocusIn)
            cpaEnter();
        else if (event->type() == QEvent::FocusOut && isVisible()) {
            // A message shown while the year is refused takes the focus too.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                cpaExit();
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TXF_CAIXA::reportProblems()
{
    const QStringList problems = opening.takeProblems();
    if (!problems.isEmpty())
        dialogs().message(MessageKind::Warning, problems.join(QLatin1Char('\n')));
}

namespace kx::cash {

void registraCaixa()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXF_CAIXA"), &kx::ui::abreFormulario<TXF_CAIXA>);
    registraBoleto();
    registraRemessa();
    registraCadastrosCaixa();
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXR_BolCai"), &kx::ui::abreFormulario<TXR_BolCai>);
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXR_Razao"), &kx::ui::abreFormulario<TXR_Razao>);
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXR_ContasPagar"), &kx::ui::abreFormulario<TXR_ContasPagar>);
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXR_ContasReceber"), &kx::ui::abreFormulario<TXR_ContasReceber>);
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXR_Balancete"), &kx::ui::abreFormulario<TXR_Balancete>);
    // Report only: the preview is the form.
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXR_FluxoCx"), [](QWidget *, int) { previewCashFlow(); });
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXR_Historico"), [](QWidget *, int) { previewCashHistories(); });
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXR_Plano"), [](QWidget *, int) { previewCashChart(); });
}

} // namespace kx::cash
