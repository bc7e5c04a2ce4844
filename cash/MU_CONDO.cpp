#include "cash/MU_CONDO.h"

#include "cash/BaixaTitulos.h"
#include "cash/CashRegisters.h"
#include "cash/CashYearOpening.h"
#include "cash/PlanilhaOrcamentaria.h"
#include "cash/XU_PlanoConta.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "platform/print/TextPrintJob.h"
#include "platform/print/TextReportOutput.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"
#include "registers/CamposInscricao.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kx::data::reabre;
using kx::registers::BarraRegistro;
using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::registers::edicao;
using kx::registers::textoAtual;
using kx::ui::nomeado;
using namespace kx::cash;

namespace {

const int PaginaCadastro = 1;
const int PaginaEdicao = 1;

BarraRegistro::Opcoes opcoes()
{
    BarraRegistro::Opcoes o;
    o.titulo = QStringLiteral("CONDOMÍNIO");
    o.movimentos = false;
    o.gravaNaBarra = false;
    o.abasEmBaixo = true;
    return o;
}

QPushButton *botao(const QString &legenda, const char *nome, QWidget *pai)
{
    auto *b = nomeado(new QPushButton(legenda, pai), nome);
    b->setAutoDefault(false);
    return b;
}

// Two captions side by side in a form row.
QHBoxLayout *comNota(QWidget *campo, const QString &nota, QWidget *pai)
{
    auto *linha = new QHBoxLayout;
    linha->addWidget(campo);
    linha->addWidget(new QLabel(nota, pai), 1);
    return linha;
}

} // namespace

TMF_CONDO::TMF_CONDO(QWidget *parent)
    : FormRegistro(QStringLiteral("MF_CONDO"), opcoes(), &TDM::MS_Apartamento, parent)
{
    buildTop();
    buildSearchPage();
    buildRegisterPage();
    buildGasPage();
    buildParameters();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        PageControl1->setTabText(PaginaCadastro, index == PaginaCadastro ? QStringLiteral("CADASTRO") : QString());
        if (index == PaginaCadastro)
            TabCadastroShow();
        else if (index == PageControl1->indexOf(TabGas))
            TabGasShow();
    });
    PageControl1->setTabText(PaginaCadastro, QString());
    focoNovo = edtNUMAPT;
    focoEdicao = edtNUMAPT;
    resize(1300, 700);
}

TMF_CONDO::~TMF_CONDO() = default;

int TMF_CONDO::empresa() const
{
    return empresaDeTrabalho();
}

// --- layout ----------------------------------------------------------------------

void TMF_CONDO::buildTop()
{
    auto *linhaMes = new QHBoxLayout;
    linhaMes->addWidget(new QLabel(QStringLiteral("Mes/Ano :"), Barra->PanelTopo));
    edtMes = nomeado(new kx::ui::MaskedEdit(Barra->PanelTopo), "edtMes");
    edtMes->setEditMask(QStringLiteral("99/9999;1;_"));
    edtMes->setMaximumWidth(90);
    edtMes->installEventFilter(this);
    linhaMes->addWidget(edtMes);
    lblCodEmp = nomeado(new QLabel(Barra->PanelTopo), "lblCodEmp");
    lblRazaoSocial = nomeado(new QLabel(Barra->PanelTopo), "lblRazaoSocial");
    linhaMes->addSpacing(20);
    linhaMes->addWidget(lblCodEmp);
    linhaMes->addWidget(lblRazaoSocial, 1);
    static_cast<QVBoxLayout *>(Barra->PanelTopo->layout())->insertLayout(1, linhaMes);

    nomeado(btnFec, "btnFec");
    btnFinanceiro = botao(QStringLiteral("Financeiro"), "btnFinanceiro", Barra->PanelTopo);
    btnFracaoIdeal = botao(QStringLiteral("Fração Ideal"), "btnFracaoIdeal", Barra->PanelTopo);
    btnParametros = botao(QStringLiteral("Parâmetros"), "btnParametros", Barra->PanelTopo);
    btnCalcular = botao(QStringLiteral("C&alcular"), "btnCalcular", Barra->PanelTopo);
    btnImprLanc = botao(QStringLiteral("Impr.Lanç."), "btnImprLanc", Barra->PanelTopo);
    btnCapItens = botao(QStringLiteral("&Cap.Itens Outro Mês"), "btnCapItens", Barra->PanelTopo);
    QHBoxLayout *barra = Barra->LayoutBotoes;
    for (QPushButton *b : {btnCalcular, btnFinanceiro, btnImprLanc})
        barra->insertWidget(barra->indexOf(btnFec), b);
    int at = barra->indexOf(btnFec) + 1;
    barra->insertWidget(at++, btnCapItens);
    barra->insertWidget(at++, btnFracaoIdeal);
    barra->insertWidget(at++, btnParametros);
    barra->insertWidget(at++, new QLabel(QStringLiteral("Digite N° Apart. ou QQ parte do nome"), Barra->PanelTopo));
    edtPesquisa = nomeado(new QLineEdit(Barra->PanelTopo), "edtPesquisa");
    edtPesquisa->setMaximumWidth(200);
    edtPesquisa->installEventFilter(this);
    barra->insertWidget(at, edtPesquisa);
    connect(btnFinanceiro, &QPushButton::clicked, this, &TMF_CONDO::btnFinanceiroClick);
    connect(btnCalcular, &QPushButton::clicked, this, &TMF_CONDO::btnCalcularClick);
    connect(btnCapItens, &QPushButton::clicked, this, &TMF_CONDO::btnCapItensClick);
    connect(btnImprLanc, &QPushButton::clicked, this, &TMF_CONDO::btnImprLancClick);
    connect(btnFracaoIdeal, &QPushButton::clicked, this, &TMF_CONDO::btnFracaoIdealClick);
    connect(btnParametros, &QPushButton::clicked, this, &TMF_CONDO::btnParametrosClick);
}

void TMF_CONDO::buildSearchPage()
{
    auto *pagina = new QHBoxLayout(TabPesquisa);
    auto *esquerda = new QVBoxLayout;
    DBGrid1 = nomeado(new kx::ui::DataGrid(TabPesquisa), "DBGrid1");
    DBGrid1->setDataset(DM->MS_Apartamento);
    DBGrid1->setColumns({{QStringLiteral("NUMAPT"), QStringLiteral("N° Apto")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("  Condômino")},
                         {QStringLiteral("METRAGEM"), QStringLiteral("Metragem")},
                         {QStringLiteral("FI"), QStringLiteral("Fração")}});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(true);
    kx::registers::segueGrade(DBGrid1, [this] { atualiza(); });
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &TMF_CONDO::DBGrid1EnterPress);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (Tag() == 1)
            fechaEscolha();
    });
    esquerda->addWidget(DBGrid1, 1);
    esquerda->addWidget(new QLabel(
        QStringLiteral("P/ Lançar valores Individuais: Clicar Item Orçamento, depois clicar no 1°Apart.e ENTER"),
        TabPesquisa));
    pagina->addLayout(esquerda, 1);

    auto *direita = new QVBoxLayout;
    auto *itens = nomeado(new QGroupBox(QStringLiteral("Itens do Orçamento"), TabPesquisa), "GroupBoxItens");
    buildItems(itens);
    direita->addWidget(itens, 3);

    auto *calculados = nomeado(new QGroupBox(QStringLiteral("Itens Calculados"), TabPesquisa), "GroupBoxCalculados");
    auto *calc = new QVBoxLayout(calculados);
    DBGrid3 = nomeado(new kx::ui::DataGrid(calculados), "DBGrid3");
    DBGrid3->setDataset(DM->MS_Orca_Mes);
    DBGrid3->setColumns({{QStringLiteral("ITEM"), QStringLiteral("Item")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("  Descrição")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    DBGrid3->setEditable(true);
    calc->addWidget(DBGrid3, 1);
    auto *navegador = new QHBoxLayout;
    const kx::registers::NavegadorRegistro nav =
        kx::registers::navegadorRegistro(calculados, navegador, [] { return DM->MS_Orca_Mes; }, false);
    // Insert, delete and post only.
    for (QToolButton *b : {nav.nbFirst, nav.nbPrior, nav.nbNext, nav.nbLast, nav.nbEdit, nav.nbCancel})
        b->hide();
    navegador->addStretch();
    calc->addLayout(navegador);
    auto *abaixo = new QHBoxLayout;
    abaixo->addWidget(calculados, 1);
    // A line typed here belongs to the unit and the month on screen.
    connect(DM->MS_Orca_Mes, &Dataset::stateChanged, this, [this](Dataset::State s) {
        if (s != Dataset::State::Insert || !isVisible() || !m_mes)
            return;
        DM->MS_Orca_Mes->setValue(QStringLiteral("DATAL"), m_mes->ultimo.startOfDay());
        DM->MS_Orca_Mes->setValue(QStringLiteral("NUMAPT"), textoAtual(DM->MS_Apartamento, "NUMAPT"));
    });

    auto *receber = nomeado(new QGroupBox(QStringLiteral("Contas a Receber"), TabPesquisa), "GroupBoxReceber");
    buildReceivables(receber);
    abaixo->addWidget(receber, 1);
    direita->addLayout(abaixo, 2);
    pagina->addLayout(direita, 2);
    connect(DM->XS_CAP, &Dataset::currentChanged, this, [this] { mostraContaReceita(); });
}

void TMF_CONDO::buildReceivables(QWidget *pai)
{
    Dataset *cpr = DM->XS_CPR;
    auto *grupo = new QVBoxLayout(pai);
    PageControlReceber = nomeado(new QTabWidget(pai), "PageControlReceber");
    PageControlReceber->setTabPosition(QTabWidget::East);
    TabReceberLista = nomeado(new QWidget(PageControlReceber), "TabReceberLista");
    TabReceberEdicao = nomeado(new QWidget(PageControlReceber), "TabReceberEdicao");
    TabReceberBaixa = nomeado(new QWidget(PageControlReceber), "TabReceberBaixa");
    PageControlReceber->addTab(TabReceberLista, QStringLiteral("Lista"));
    PageControlReceber->addTab(TabReceberEdicao, QStringLiteral("Edição"));
    PageControlReceber->addTab(TabReceberBaixa, QStringLiteral("Baixa"));
    grupo->addWidget(PageControlReceber, 1);

    auto *lista = new QVBoxLayout(TabReceberLista);
    DBGrid4 = nomeado(new kx::ui::DataGrid(TabReceberLista), "DBGrid4");
    DBGrid4->setDataset(cpr);
    DBGrid4->setColumns({{QStringLiteral("VENCIMENTO"), QStringLiteral("Vencimento")},
                         {QStringLiteral("NUM_DOCUMENTO"), QStringLiteral("Num Documento")},
                         {QStringLiteral("EMISSAO"), QStringLiteral("Emissão")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->addWidget(DBGrid4, 1);
    auto *botoes = new QHBoxLayout;
    btnIncluirRec = botao(QStringLiteral("I&ncluir"), "btnIncluirRec", TabReceberLista);
    btnAlterarRec = botao(QStringLiteral("A&lterar"), "btnAlterarRec", TabReceberLista);
    btnExcluirRec = botao(QStringLiteral("Excl&uir"), "btnExcluirRec", TabReceberLista);
    btnBaixa = botao(QStringLiteral("&Baixa"), "btnBaixa", TabReceberLista);
    for (QPushButton *b : {btnIncluirRec, btnAlterarRec, btnExcluirRec, btnBaixa})
        botoes->addWidget(b);
    botoes->addStretch();
    lista->addLayout(botoes);
    connect(btnIncluirRec, &QPushButton::clicked, this, &TMF_CONDO::btnIncluirRecClick);
    connect(btnAlterarRec, &QPushButton::clicked, this, &TMF_CONDO::btnAlterarRecClick);
    connect(btnExcluirRec, &QPushButton::clicked, this, &TMF_CONDO::btnExcluirRecClick);
    connect(btnBaixa, &QPushButton::clicked, this, &TMF_CONDO::btnBaixaClick);

    auto *edicaoRec = new QFormLayout(TabReceberEdicao);
    edtNUM_DOCUMENTO = edicao(TabReceberEdicao, cpr, "NUM_DOCUMENTO", 110);
    edicaoRec->addRow(QStringLiteral("Num. Doc. :"), edtNUM_DOCUMENTO);
    edicaoRec->addRow(QStringLiteral("Emissão :"), edicao(TabReceberEdicao, cpr, "EMISSAO", 110));
    edicaoRec->addRow(QStringLiteral("Vencimento :"), edicao(TabReceberEdicao, cpr, "VENCIMENTO", 110));
    edicaoRec->addRow(QStringLiteral("Valor :"), edicao(TabReceberEdicao, cpr, "VALOR", 110));
    auto *confirma = new QHBoxLayout;
    btnConfirmaRec = botao(QStringLiteral("&Confirma"), "btnConfirmaRec", TabReceberEdicao);
    btnDesisteRec = botao(QStringLiteral("&Desiste"), "btnDesisteRec", TabReceberEdicao);
    confirma->addWidget(btnConfirmaRec);
    confirma->addWidget(btnDesisteRec);
    confirma->addStretch();
    edicaoRec->addRow(confirma);
    connect(btnConfirmaRec, &QPushButton::clicked, this, &TMF_CONDO::btnConfirmaRecClick);
    connect(btnDesisteRec, &QPushButton::clicked, this, &TMF_CONDO::btnDesisteRecClick);

    auto *baixa = new QFormLayout(TabReceberBaixa);
    edtDATA_PAGAMENTO = edicao(TabReceberBaixa, cpr, "DATA_PAGAMENTO", 110);
    edtDATA_PAGAMENTO->installEventFilter(this);
    baixa->addRow(QStringLiteral("Data do Pagamento :"), edtDATA_PAGAMENTO);
    edtVALOR_PAGO = edicao(TabReceberBaixa, cpr, "VALOR_PAGO", 110);
    baixa->addRow(QStringLiteral("Valor Pago :"), edtVALOR_PAGO);
    auto *especie = new QHBoxLayout;
    cbEspecie = nomeado(new kx::ui::DataLookupCombo(TabReceberBaixa), "cbEspecie");
    cbEspecie->setListSource(DM->OS_Especie, QStringLiteral("COD_ESPECIE"), QStringLiteral("DESCRICAO"));
    cbEspecie->bind(cpr, QStringLiteral("COD_ESPECIE"));
    cbEspecie->setMaxVisibleItems(20);
    cbEspecie->setMinimumWidth(150);
    btnEspecie = botao(QStringLiteral("..."), "btnEspecie", TabReceberBaixa);
    btnEspecie->setMaximumWidth(30);
    especie->addWidget(cbEspecie, 1);
    especie->addWidget(btnEspecie);
    baixa->addRow(QStringLiteral("Espécie :"), especie);
    auto *confirmaBaixa = new QHBoxLayout;
    btnConfirmaBaixa = botao(QStringLiteral("&Confirma a Baixa"), "btnConfirmaBaixa", TabReceberBaixa);
    btnDesisteBaixa = botao(QStringLiteral("&Desiste da Baixa"), "btnDesisteBaixa", TabReceberBaixa);
    confirmaBaixa->addWidget(btnConfirmaBaixa);
    confirmaBaixa->addWidget(btnDesisteBaixa);
    baixa->addRow(confirmaBaixa);
    connect(btnEspecie, &QPushButton::clicked, this, &TMF_CONDO::btnEspecieClick);
    connect(btnConfirmaBaixa, &QPushButton::clicked, this, &TMF_CONDO::btnConfirmaBaixaClick);
    connect(btnDesisteBaixa, &QPushButton::clicked, this, &TMF_CONDO::btnDesisteBaixaClick);

    auto *conta = new QHBoxLayout;
    conta->addWidget(new QLabel(QStringLiteral("Conta Destino Receita:"), pai));
    lblContaReceita = nomeado(new QLabel(pai), "lblContaReceita");
    conta->addWidget(lblContaReceita, 1);
    grupo->addLayout(conta);
    receberNaLista();
}

void TMF_CONDO::buildGasPage()
{
    TabGas = nomeado(new QWidget(PageControl1), "TabGas");
    PageControl1->addTab(TabGas, QStringLiteral("Lança Leitura Gás"));
    QGasAnterior = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QGasAnterior"), this);
    auto *pagina = new QVBoxLayout(TabGas);
    auto *grades = new QHBoxLayout;
    const struct
    {
        kx::ui::DataGrid **grade;
        const char *nome;
        const char *titulo;
        Dataset *dados;
    } lados[] = {{&DBGridGasAtual, "DBGridGasAtual", "Leitura Mês Atual", DM->MS_Gas_Mes},
                 {&DBGridGasAnterior, "DBGridGasAnterior", "Leitura Mês Anterior", QGasAnterior}};
    for (const auto &l : lados) {
        auto *caixa = new QGroupBox(QString::fromUtf8(l.titulo), TabGas);
        auto *dentro = new QVBoxLayout(caixa);
        auto *grade = nomeado(new kx::ui::DataGrid(caixa), l.nome);
        grade->setDataset(l.dados);
        grade->setColumns({{QStringLiteral("NUMAPT"), QStringLiteral("N° Apto")},
                           {QStringLiteral("VALOR"), QStringLiteral("Leitura")}});
        dentro->addWidget(grade);
        grades->addWidget(caixa, 1);
        *l.grade = grade;
        connect(grade, &kx::ui::DataGrid::enterPressed, this, [this, grade] {
            Dataset *ds = DM->MS_Gas_Mes;
            if (!BarraRegistro::executa([ds] {
                    if (ds->isOpen() && ds->state() != Dataset::State::Browse)
                        ds->post();
                    if (ds->isOpen() && !ds->isEmpty() && ds->recNo() < ds->recordCount())
                        ds->next();
                }))
                return;
            grade->moveToNextColumn();
        });
        grade->installEventFilter(this);
    }
    DBGridGasAtual->setEditable(true);
    DBGridGasAnterior->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pagina->addLayout(grades, 1);
    auto *botoes = new QHBoxLayout;
    btnFecharGas = botao(QStringLiteral("Fechar Tela Leitura Gás"), "btnFecharGas", TabGas);
    botoes->addStretch();
    botoes->addWidget(btnFecharGas);
    pagina->addLayout(botoes);
    connect(btnFecharGas, &QPushButton::clicked, this, &TMF_CONDO::btnFecharGasClick);
}

void TMF_CONDO::buildItems(QWidget *pai)
{
    Dataset *item = DM->MS_Orcamento;
    auto *grupo = new QVBoxLayout(pai);
    PageControl2 = nomeado(new QTabWidget(pai), "PageControl2");
    PageControl2->setTabPosition(QTabWidget::South);
    TabLista = nomeado(new QWidget(PageControl2), "TabLista");
    TabEdicao = nomeado(new QWidget(PageControl2), "TabEdicao");
    PageControl2->addTab(TabLista, QStringLiteral("Lista"));
    PageControl2->addTab(TabEdicao, QStringLiteral("Edição"));
    grupo->addWidget(PageControl2);

    auto *lista = new QVBoxLayout(TabLista);
    DBGrid2 = nomeado(new kx::ui::DataGrid(TabLista), "DBGrid2");
    DBGrid2->setDataset(item);
    DBGrid2->setColumns({{QStringLiteral("ITEM"), QStringLiteral("Item")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("  Descrição")},
                         {QStringLiteral("OPCAOC"), QStringLiteral("Tipo")},
                         {QStringLiteral("VALORT"), QStringLiteral("Valor Total")},
                         {QStringLiteral("FIXO"), QStringLiteral("Fixo")},
                         {QStringLiteral("COMPOEFR"), QStringLiteral("FR")}});
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->addWidget(DBGrid2, 1);
    auto *botoes = new QHBoxLayout;
    btnIncluirItem = botao(QStringLiteral("I&ncluir"), "btnIncluirItem", TabLista);
    btnAlterarItem = botao(QStringLiteral("A&lterar"), "btnAlterarItem", TabLista);
    btnExcluirItem = botao(QStringLiteral("Excl&uir"), "btnExcluirItem", TabLista);
    for (QPushButton *b : {btnIncluirItem, btnAlterarItem, btnExcluirItem})
        botoes->addWidget(b);
    botoes->addStretch();
    lista->addLayout(botoes);
    connect(btnIncluirItem, &QPushButton::clicked, this, &TMF_CONDO::btnIncluirItemClick);
    connect(btnAlterarItem, &QPushButton::clicked, this, &TMF_CONDO::btnAlterarItemClick);
    connect(btnExcluirItem, &QPushButton::clicked, this, &TMF_CONDO::btnExcluirItemClick);

    auto *edicaoItem = new QGridLayout(TabEdicao);
    auto *campos = new QFormLayout;
    edtITEM = edicao(TabEdicao, item, "ITEM", 50);
    edtITEM->setMaxLength(2);
    campos->addRow(QStringLiteral("Item :"), edtITEM);
    campos->addRow(QStringLiteral("Descrição :"), edicao(TabEdicao, item, "DESCRICAO"));
    auto *valor = new QHBoxLayout;
    edtVALORT = edicao(TabEdicao, item, "VALORT", 140);
    edtTaxa = nomeado(new QLineEdit(TabEdicao), "edtTaxa");
    edtTaxa->setMaximumWidth(140);
    edtTaxa->hide();
    valor->addWidget(edtVALORT);
    valor->addWidget(edtTaxa);
    valor->addStretch();
    lblValor = nomeado(new QLabel(QStringLiteral("Valor :"), TabEdicao), "lblValor");
    campos->addRow(lblValor, valor);
    chkFixo = nomeado(new kx::ui::DataCheckBox(TabEdicao), "chkFixo");
    chkFixo->setText(QStringLiteral("Fixa p/ mês seguinte"));
    chkFixo->bind(item, QStringLiteral("FIXO"));
    chkCompoeFr = nomeado(new kx::ui::DataCheckBox(TabEdicao), "chkCompoeFr");
    chkCompoeFr->setText(QStringLiteral("Compõe Fundo de Reserva ?"));
    chkCompoeFr->bind(item, QStringLiteral("COMPOEFR"));
    campos->addRow(chkFixo);
    campos->addRow(chkCompoeFr);
    edicaoItem->addLayout(campos, 0, 0);
    rgOpcao = nomeado(new kx::ui::DataRadioGroup(TabEdicao), "rgOpcao");
    rgOpcao->setTitle(QStringLiteral("Tipo de Cálculo"));
    QStringList legendas, codigos;
    for (const OpcaoOrcamento &o : opcoesOrcamento()) {
        legendas << o.legenda;
        codigos << o.codigo;
    }
    rgOpcao->setItems(legendas);
    rgOpcao->setValues(codigos);
    rgOpcao->setColumns(2);
    rgOpcao->bind(item, QStringLiteral("OPCAOC"));
    connect(rgOpcao, &kx::ui::RadioGroup::itemClicked, this, [this] { rgOpcaoClick(); });
    auto *opcao = new QVBoxLayout;
    opcao->addWidget(rgOpcao);
    auto *confirma = new QHBoxLayout;
    btnConfirma = botao(QStringLiteral("&Confirma"), "btnConfirma", TabEdicao);
    btnDesiste = botao(QStringLiteral("&Desiste"), "btnDesiste", TabEdicao);
    confirma->addStretch();
    confirma->addWidget(btnConfirma);
    confirma->addWidget(btnDesiste);
    opcao->addLayout(confirma);
    opcao->addStretch();
    edicaoItem->addLayout(opcao, 0, 1);
    connect(btnConfirma, &QPushButton::clicked, this, &TMF_CONDO::btnConfirmaClick);
    connect(btnDesiste, &QPushButton::clicked, this, &TMF_CONDO::btnDesisteClick);
    itensNaLista();
}

void TMF_CONDO::buildRegisterPage()
{
    Dataset *apt = DM->MS_Apartamento;
    auto *pagina = new QVBoxLayout(TabCadastro);
    auto *campos = new QFormLayout;
    pagina->addLayout(campos);
    edtNUMAPT = edicao(TabCadastro, apt, "NUMAPT", 90);
    edtNUMAPT->setMaxLength(7);
    edtNUMAPT->installEventFilter(this);
    campos->addRow(QStringLiteral("Num Apartamento :"), edtNUMAPT);
    campos->addRow(QStringLiteral("Nome do Condômino :"), edicao(TabCadastro, apt, "RAZAO_SOCIAL"));
    campos->addRow(QStringLiteral("Metragem :"), edicao(TabCadastro, apt, "METRAGEM", 140));

    auto *fracao = new QHBoxLayout;
    cbFracao = nomeado(new kx::ui::DataLookupCombo(TabCadastro), "cbFracao");
    cbFracao->setListSource(DM->MS_FracaoIdeal, QStringLiteral("COD_FRACAO"),
                            QStringLiteral("COD_FRACAO;DESCRICAO;PERC"));
    cbFracao->bind(apt, QStringLiteral("COD_FRACAO"));
    cbFracao->setMinimumWidth(180);
    connect(cbFracao, &kx::ui::DataLookupCombo::keyChosen, this, [this](const QVariant &codigo) {
        if (!codigo.isNull())
            DM->MS_FracaoIdeal->locate(QStringLiteral("COD_FRACAO"), codigo);
    });
    btnFracao = botao(QStringLiteral("..."), "btnFracao", TabCadastro);
    btnFracao->setMaximumWidth(30);
    connect(btnFracao, &QPushButton::clicked, this, &TMF_CONDO::btnFracaoIdealClick);
    fracao->addWidget(cbFracao);
    fracao->addWidget(btnFracao);
    const struct
    {
        QLabel **rotulo;
        const char *nome;
        const char *legenda;
        const char *coluna;
    } dados[] = {{&lblFracaoDescricao, "lblFracaoDescricao", "Descrição:", "DESCRICAO"},
                 {&lblFracaoCodigo, "lblFracaoCodigo", "Cod.Fração:", "COD_FRACAO"},
                 {&lblFracaoPerc, "lblFracaoPerc", "Perc(%):", "PERC"},
                 {&lblFracaoQtd, "lblFracaoQtd", "Qtd:", "QTD"},
                 {&lblFracaoValor, "lblFracaoValor", "Valor:", "VALOR"}};
    for (const auto &d : dados) {
        fracao->addWidget(new QLabel(QString::fromUtf8(d.legenda), TabCadastro));
        auto *l = nomeado(new kx::ui::DataLabel(TabCadastro), d.nome);
        l->bind(DM->MS_FracaoIdeal, QLatin1String(d.coluna));
        l->setMinimumWidth(50);
        *d.rotulo = l;
        fracao->addWidget(l);
    }
    fracao->addStretch();
    campos->addRow(QStringLiteral("Fração Ideal :"), fracao);

    auto *inscricao = new QHBoxLayout;
    cbTipoInscricao = nomeado(new QComboBox(TabCadastro), "cbTipoInscricao");
    cbTipoInscricao->addItems({QStringLiteral("CNPJ"), QStringLiteral("CPF")});
    cbTipoInscricao->setCurrentIndex(-1);
    cbTipoInscricao->setToolTip(QStringLiteral("Click no botão Tipo de Inscriçao e escolha a opção"));
    connect(cbTipoInscricao, &QComboBox::activated, this, &TMF_CONDO::cbTipoInscricaoChange);
    edtCPF_CNPJ = edicao(TabCadastro, apt, "CPF_CNPJ", 180);
    edtCPF_CNPJ->installEventFilter(this);
    inscricao->addWidget(cbTipoInscricao);
    inscricao->addWidget(edtCPF_CNPJ);
    inscricao->addStretch();
    campos->addRow(QStringLiteral("Tipo de Inscrição:"), inscricao);

    auto *endereco = nomeado(new QGroupBox(QStringLiteral("Endereçamento"), TabCadastro), "GroupBoxEndereco");
    auto *end = new QFormLayout(endereco);
    end->addRow(QStringLiteral("Endereço:"), edicao(endereco, apt, "ENDERECO"));
    end->addRow(QStringLiteral("Número:"), edicao(endereco, apt, "NUMERO", 90));
    edtCOMPLEMENTO = edicao(endereco, apt, "COMPLEMENTO");
    end->addRow(QStringLiteral("Complemento:"), edtCOMPLEMENTO);
    end->addRow(QStringLiteral("Bairro :"), edicao(endereco, apt, "BAIRRO"));
    end->addRow(QStringLiteral("Cidade:"), edicao(endereco, apt, "CIDADE"));
    auto *estado = nomeado(new kx::ui::DataComboBox(endereco), "cbESTADO");
    estado->addItems(kx::registers::siglasEstados());
    estado->bind(apt, QStringLiteral("ESTADO"));
    end->addRow(QStringLiteral("Estado :"), estado);
    end->addRow(QStringLiteral("Cep :"), edicao(endereco, apt, "CEP", 110));
    pagina->addWidget(endereco);
    pagina->addStretch();

    auto *botoes = new QHBoxLayout;
    btnFechar2 = botao(QStringLiteral("&Fechar"), "btnFechar2", TabCadastro);
    nomeado(btnSal, "btnSalvar");
    nomeado(btnCan, "btnCancelar");
    botoes->addStretch();
    botoes->addWidget(btnSal);
    botoes->addWidget(btnCan);
    botoes->addWidget(btnFechar2);
    pagina->addLayout(botoes);
    connect(btnFechar2, &QPushButton::clicked, this, &TMF_CONDO::btnFechar2Click);
}

void TMF_CONDO::buildParameters()
{
    Dataset *emp = DM->OS_Empresas;
    PanelParametros = nomeado(new QGroupBox(QStringLiteral(" Parâmetros do Condomínio "), this), "PanelParametros");
    PanelParametros->setAutoFillBackground(true);
    auto *painel = new QHBoxLayout(PanelParametros);
    auto *campos = new QFormLayout;
    painel->addLayout(campos);
    edtTRF = edicao(PanelParametros, emp, "TRF", 110);
    campos->addRow(QStringLiteral("Taxa Fundo de Reserva:"), edtTRF);
    campos->addRow(QStringLiteral("Peso da botija de Gás(Kg):"),
                   comNota(edicao(PanelParametros, emp, "PESOBOT", 110),
                           QStringLiteral("Individual (1 botija) Aproximadamente 45Kg"), PanelParametros));
    campos->addRow(QStringLiteral("Valor da botija de Gás(R$):"),
                   comNota(edicao(PanelParametros, emp, "VALORBOT", 110), QStringLiteral("Individual (1 botija)"),
                           PanelParametros));
    campos->addRow(QStringLiteral("Coeficiente do Gás:"),
                   comNota(edicao(PanelParametros, emp, "COEF_COND", 110),
                           QStringLiteral("Coeficiente ou Densidade (Aproximadamente 2,1 a 2,5)"), PanelParametros));
    auto *conta = new QHBoxLayout;
    cbContaReceita = nomeado(new kx::ui::DataLookupCombo(PanelParametros), "cbContaReceita");
    cbContaReceita->setListSource(DM->XS_CAP, QStringLiteral("COD_CONTA"), QStringLiteral("COD_CONTA"));
    cbContaReceitaDescricao = nomeado(new kx::ui::DataLookupCombo(PanelParametros), "cbContaReceitaDescricao");
    cbContaReceitaDescricao->setListSource(DM->XS_CAP, QStringLiteral("COD_CONTA"), QStringLiteral("DESCRICAO"));
    for (kx::ui::DataLookupCombo *c : {cbContaReceita, cbContaReceitaDescricao}) {
        c->bind(emp, QStringLiteral("COD_CONTAR"));
        // The account chosen is the chart's current one, which closing keeps.
        connect(c, &kx::ui::DataLookupCombo::keyChosen, this, [](const QVariant &codigo) {
            if (!codigo.isNull())
                DM->XS_CAP->locate(QStringLiteral("COD_CONTA"), codigo);
        });
    }
    cbContaReceita->setMinimumWidth(100);
    cbContaReceitaDescricao->setMinimumWidth(220);
    conta->addWidget(cbContaReceita);
    conta->addWidget(cbContaReceitaDescricao, 1);
    campos->addRow(QStringLiteral("Conta de Receita:"), conta);
    campos->addRow(QStringLiteral("Dia de cobrança:"), edicao(PanelParametros, emp, "DIA_COBCOND", 60));
    const struct
    {
        const char *coluna;
        const char *legenda;
    } marcas[] = {{"EMI_COND_DFM", "Gera faturas com data de emissão igual data atual ?"},
                  {"VENC_COND_MES", "Gera faturas com data de vencimento no mês em curso ?"},
                  {"RESUMO", "Imprime Boleto Discriminado ?"}};
    for (const auto &m : marcas) {
        auto *c = new kx::ui::DataCheckBox(PanelParametros);
        c->setObjectName(QStringLiteral("chk") + QLatin1String(m.coluna));
        c->setText(QString::fromUtf8(m.legenda));
        c->bind(emp, QLatin1String(m.coluna));
        campos->addRow(c);
    }
    auto *arredonda = nomeado(new kx::ui::DataRadioGroup(PanelParametros), "rgArredon");
    arredonda->setTitle(QStringLiteral(" Arredonda Valor Boleto ? "));
    arredonda->setItems({QStringLiteral("Não Arredonda              ->Ex: 12,87"),
                         QStringLiteral("Arredonda 1(uma) casa ->Ex: 12,90"),
                         QStringLiteral("Arredonda p/ Inteiro      ->Ex: 13,00")});
    arredonda->setValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    arredonda->bind(emp, QStringLiteral("ARREDON"));
    campos->addRow(arredonda);
    edtColunas = nomeado(new QLineEdit(QStringLiteral("12"), PanelParametros), "edtColunas");
    edtColunas->setMaximumWidth(60);
    campos->addRow(QStringLiteral("Quant. Colunas p/ Impr. Planilha Orç.:"), edtColunas);
    btnSairGravar = botao(QStringLiteral("Sair/Gravar"), "btnSairGravar", PanelParametros);
    campos->addRow(btnSairGravar);
    connect(btnSairGravar, &QPushButton::clicked, this, &TMF_CONDO::btnSairGravarClick);

    auto *ajuda = new QLabel(
        QStringLiteral("Gás por valor: incluir item com Tipo de Cálculo \"Individual\" e lançar o valor de cada "
                       "apartamento.\n"
                       "Gás por leitura: incluir item com Tipo de Cálculo \"Leitura de Gás\", informar peso, "
                       "valor e coeficiente acima e lançar as leituras do mês.\n"
                       "   valor gás por kg = valor da botija / peso da botija (nota fiscal)\n"
                       "   valor gás por m3 = valor gás por kg multiplicado pelo coeficiente\n"
                       "   valor a pagar do gás = valor gás por m3 multiplicado pelo consumo\n"
                       "Água: incluir item \"Individual\" (valor por apartamento) ou rateado.\n"
                       "Cota extra: incluir item rateado (Metragem, Fração Ideal, Rateado ou Único) sem "
                       "marcar \"Fixa p/ mês seguinte\".\n"
                       "Fundo de reserva: incluir item \"Fundo de Reserva\" com a taxa; compõem a base os itens "
                       "marcados \"Compõe Fundo de Reserva ?\"."),
        PanelParametros);
    ajuda->setWordWrap(true);
    ajuda->setMaximumWidth(420);
    painel->addWidget(ajuda, 1, Qt::AlignTop);
    PanelParametros->hide();
}

// --- showing and the month ----------------------------------------------------------

void TMF_CONDO::FormShow()
{
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnCalcular, btnFinanceiro, btnImprLanc})
        b->setEnabled(false);
    lblCodEmp->setText(QString::number(empresa()));
    lblRazaoSocial->setText(textoAtual(DM->OS_Empresas, "RAZAO_SOCIAL"));
    edtMes->setValue(mesProposto(kx::clock::today()));
    // In normal use nothing is listed until a month is opened; a chooser
    // keeps what its caller selected.
    if (Tag() != 1)
        DM->MS_Apartamento->close();
    BarraRegistro::executa([this] {
        CashYearOpening abertura(*DM);
        abertura.seedBanks();
        abertura.ensureCashAccount(empresa());
        if (const QStringList problemas = abertura.takeProblems(); !problemas.isEmpty())
            dialogs().message(MessageKind::Warning, problemas.join(QLatin1Char('\n')));
        reabre(DM->XS_CON, contasBancarias(empresa()));
        reabre(DM->OS_Especie, {QStringLiteral("SELECT * FROM O_Especie\nORDER BY cod_especie"), {}});
        DM->OS_Especie->last();
        DM->OS_Especie->first();
        reabre(DM->XS_CAP, planoCaixa(empresa()));
        posicionaContaReceita(DM->XS_CAP, textoAtual(DM->OS_Empresas, "COD_CONTAR"));
        reabre(DM->MS_FracaoIdeal, fracoes(empresa()));
        formataCondominio(DM->MS_FracaoIdeal);
    });
    mostraContaReceita();
    mostraPesquisa();
    edtMes->setFocus();
}

void TMF_CONDO::edtMesExit()
{
    const std::optional<MesCondominio> mes = mesDigitado(edtMes->editText());
    if (!mes) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Informe o mês e o ano (mm/aaaa)."));
        return;
    }
    m_mes = mes;
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnCalcular, btnFinanceiro, btnImprLanc})
        b->setEnabled(true);
    abreMes();
    mostraMes();
    if (Tag() != 1)
        abreApartamento();
    atualiza();
    mostraPesquisa();
    DBGrid1->setFocus();
}

kx::cash::CondominioMes TMF_CONDO::condominioMes() const
{
    Dataset *usuario = DM->OS_Usuario;
    return {DM->DB_Main, DM->Tran_Main, empresa(), *m_mes,
            usuario->isOpen() && usuario->hasCurrentRow() ? usuario->value(QStringLiteral("COD_USUARIO")) : QVariant()};
}

void TMF_CONDO::abreMes()
{
    BarraRegistro::executa([this] {
        const CondominioMes::Abertura a = condominioMes().abre();
        if (!a.conflito.isEmpty())
            dialogs().message(MessageKind::Warning, a.conflito);
    });
}

void TMF_CONDO::mostraMes()
{
    BarraRegistro::executa([this] {
        reabre(DM->MS_Orcamento, orcamentoDoMes(empresa(), *m_mes));
        formataCondominio(DM->MS_Orcamento);
    });
}

void TMF_CONDO::abreApartamento()
{
    const QString pesquisa = edtPesquisa->text();
    BarraRegistro::executa([&] {
        reabre(DM->MS_Apartamento, apartamentos(empresa(), pesquisa));
        formataCondominio(DM->MS_Apartamento);
    });
    if (!pesquisa.trimmed().isEmpty() && DM->MS_Apartamento->isOpen() && DM->MS_Apartamento->isEmpty())
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    DBGrid1->setFocus();
}

void TMF_CONDO::edtPesquisaExit()
{
    if (Tag() == 1 || edtPesquisa->text().trimmed().isEmpty())
        return;
    abreApartamento();
    atualiza();
    mostraPesquisa();
}

void TMF_CONDO::atualiza()
{
    if (!m_mes)
        return;
    Dataset *apt = DM->MS_Apartamento;
    if (apt->isOpen() && apt->state() != Dataset::State::Browse)
        return;
    const QString numapt = textoAtual(apt, "NUMAPT");
    BarraRegistro::executa([&] {
        reabre(DM->MS_Orca_Mes, linhasDoApartamento(empresa(), numapt, *m_mes));
        formataCondominio(DM->MS_Orca_Mes);
        reabre(DM->MS_Gas_Mes, leituraDoApartamento(empresa(), numapt, *m_mes));
        formataCondominio(DM->MS_Gas_Mes);
        reabre(DM->XS_CPR, receberDoApartamento(empresa(), numapt));
    });
}

void TMF_CONDO::mostraContaReceita()
{
    lblContaReceita->setText(textoAtual(DM->XS_CAP, "COD_CONTA") + QStringLiteral("  ")
                             + textoAtual(DM->XS_CAP, "DESCRICAO"));
}

// --- unit register ------------------------------------------------------------------

void TMF_CONDO::mostraPesquisa()
{
    FormRegistro::mostraPesquisa();
    if (!m_mes)
        for (QPushButton *b : {btnNov, btnEdi, btnExc})
            b->setEnabled(false);
}

void TMF_CONDO::novoRegistro()
{
    Dataset *apt = DM->MS_Apartamento;
    if (!apt->isOpen())
        abreApartamento();
    apt->append();
    copiaEnderecoDoPredio(DM->OS_Empresas, apt);
}

void TMF_CONDO::iniciaEdicao(bool)
{
    // The inscription's kind follows the number stored.
    const int tamanho = textoAtual(DM->MS_Apartamento, "CPF_CNPJ").size();
    cbTipoInscricao->setCurrentIndex(tamanho == 18 ? 0 : tamanho == 14 ? 1 : -1);
    if (cbTipoInscricao->currentIndex() >= 0)
        mascaraInscricao();
}

void TMF_CONDO::mascaraInscricao()
{
    kx::registers::mascaraCampo(edtCPF_CNPJ, cbTipoInscricao->currentIndex() == 0 ? kx::registers::MascaraCnpj
                                                                                  : kx::registers::MascaraCpf);
}

void TMF_CONDO::TabCadastroShow()
{
    BarraRegistro::executa([this] {
        reabre(DM->MS_FracaoIdeal, fracoes(empresa()));
        formataCondominio(DM->MS_FracaoIdeal);
        // Beside the field, the unit's fraction (unless its expense lines are on show).
        const bool semDespesas = !DM->MS_Rateio->isOpen() || DM->MS_Rateio->isEmpty();
        if (!DM->MS_FracaoIdeal->isEmpty() && semDespesas)
            DM->MS_FracaoIdeal->locate(QStringLiteral("COD_FRACAO"), textoAtual(DM->MS_Apartamento, "COD_FRACAO"));
    });
    edtNUMAPT->setFocus();
}

void TMF_CONDO::edtNUMAPTExit()
{
    Dataset *apt = DM->MS_Apartamento;
    if (!apt->isOpen() || apt->state() == Dataset::State::Browse)
        return;
    if (apt->field(QStringLiteral("COMPLEMENTO"))->asString().trimmed().isEmpty())
        apt->setValue(QStringLiteral("COMPLEMENTO"), edtNUMAPT->value().trimmed());
}

void TMF_CONDO::cbTipoInscricaoChange()
{
    mascaraInscricao();
    edtCPF_CNPJ->setFocus();
}

void TMF_CONDO::edtCPF_CNPJExit()
{
    kx::registers::saiCpfCnpj(edtCPF_CNPJ);
}

void TMF_CONDO::posta()
{
    const QString recusa = postaApartamento(DM->MS_Apartamento);
    if (recusa.isEmpty())
        return;
    dialogs().message(MessageKind::Warning, recusa);
    throw Abort();
}

void TMF_CONDO::aposGravar()
{
    atualiza();
}

void TMF_CONDO::aposCancelar()
{
    // The list again from the database, with the same select.
    Dataset *apt = DM->MS_Apartamento;
    apt->close();
    apt->open();
    formataCondominio(apt);
}

bool TMF_CONDO::podeExcluir()
{
    const QString recusa =
        recusaExclusaoApartamento(DM->DB_Main, DM->Tran_Main, empresa(), textoAtual(DM->MS_Apartamento, "NUMAPT"));
    if (recusa.isEmpty())
        return true;
    dialogs().message(MessageKind::Warning, recusa);
    return false;
}

void TMF_CONDO::btnFechar2Click()
{
    // Back to the list; the row is neither saved nor cancelled.
    mostraPesquisa();
}

// --- other forms --------------------------------------------------------------------

void TMF_CONDO::btnFinanceiroClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_CAIXA"), QStringLiteral("Financeiro"), this, 2);
}

void TMF_CONDO::btnFracaoIdealClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TMF_FracaoIdeal"), QStringLiteral("Fração Ideal"), this);
}

// --- the month's calculation and copy ----------------------------------------------------

QStringList TMF_CONDO::apartamentosACalcular(bool todos)
{
    Dataset *apt = DM->MS_Apartamento;
    const int coluna = apt->field(QStringLiteral("NUMAPT"))->index();
    QList<int> linhas;
    if (todos)
        for (int i = 0, n = apt->recordCount(); i < n; ++i)
            linhas << i;
    else
        linhas = DBGrid1->markedRows();
    QStringList out;
    for (int linha : std::as_const(linhas))
        out << apt->valueAt(linha, coluna).toString().trimmed();
    return out;
}

void TMF_CONDO::btnCalcularClick()
{
    Dataset *apt = DM->MS_Apartamento;
    if (!m_mes || !apt->isOpen() || apt->isEmpty())
        return;
    DBGrid1->setMarked(apt->recNo() - 1, true);
    QString resposta = QStringLiteral("T");
    bool todos = false;
    for (;;) {
        if (!dialogs().inputQuery(QStringLiteral("CALCULANDO..."),
                                  QStringLiteral("Quer calcular apartamentos marcados(M) ou todos(T): "), resposta))
            return;
        const QString letra = resposta.trimmed().toUpper();
        if (letra.isEmpty() || letra == QLatin1String("M") || letra == QLatin1String("T")) {
            todos = letra == QLatin1String("T");
            break;
        }
        dialogs().message(MessageKind::Warning, QStringLiteral("Entre com a letra correta e tente novamente M ou T"));
    }

    // The due date is settled before any unit is touched.
    const ParametrosCondominio parametros = parametrosCondominio(DM->DB_Main, DM->Tran_Main, empresa());
    QString texto = vencimentoProposto(*m_mes, parametros);
    if (parametros.perguntaVencimento) {
        texto = dialogs().inputBox(QStringLiteral("VENCIMENTO DAS FATURAS"),
                                   QStringLiteral("Confirme a data de Vencimento: (dd/mm/aaaa)"), texto);
        if (texto.trimmed().isEmpty()) {
            dialogs().message(MessageKind::Warning, MsgDataVencimento);
            return;
        }
    }
    CondominioMes::Pedido pedido;
    try {
        pedido.vencimento = StrToDate(texto.trimmed());
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    pedido.apartamentos = apartamentosACalcular(todos);
    pedido.emissao = kx::clock::today();
    pedido.codConta = textoAtual(DM->XS_CAP, "COD_CONTA");
    if (DM->XS_CAP->isOpen() && DM->XS_CAP->hasCurrentRow())
        pedido.idCap = DM->XS_CAP->value(QStringLiteral("ID_CAP"));
    pedido.numConta = textoAtual(DM->XS_CON, "NUM_CONTA");

    // Fractions that do not make 100 % collect more or less than the budget:
    // the user sees the difference before any receivable is written.
    const QString aviso = condominioMes().avisoFracoes();
    if (!aviso.isEmpty()
        && dialogs().ask(MessageKind::Warning, aviso + QStringLiteral("\n\nCalcular assim mesmo?"),
                         kx::ui::Button::Yes | kx::ui::Button::No)
               != kx::ui::Button::Yes)
        return;

    BarraRegistro::executa([&] {
        const CondominioMes::Resultado r = condominioMes().calcula(pedido);
        if (!r.pagos.isEmpty())
            dialogs().message(MessageKind::Information, msgApartamentosPagos(r.pagos));
        if (!r.erro.isEmpty())
            dialogs().message(MessageKind::Warning, r.erro);
    });
    mostraMes();
    BarraRegistro::executa([this] {
        reabre(DM->MS_FracaoIdeal, fracoes(empresa()));
        formataCondominio(DM->MS_FracaoIdeal);
    });
    DBGrid1->clearMarks();
    if (Tag() != 1)
        abreApartamento();
    if (apt->isOpen())
        apt->first();
    atualiza();
}

void TMF_CONDO::btnImprLancClick()
{
    Dataset *apt = DM->MS_Apartamento;
    if (!m_mes || !apt->isOpen())
        return;
    const std::optional<int> largura = kx::ui::inteiroDigitado(edtColunas->text());
    if (!largura)
        return;
    QList<PlanilhaOrcamentaria::Apartamento> lista;
    const int numapt = apt->field(QStringLiteral("NUMAPT"))->index();
    const int razao = apt->field(QStringLiteral("RAZAO_SOCIAL"))->index();
    for (int i = 0, n = apt->recordCount(); i < n; ++i)
        lista.append({apt->valueAt(i, numapt).toString(), apt->valueAt(i, razao).toString()});
    kx::print::previewTextReport(QStringLiteral("Planilha Orçamentária"), [&](kx::print::TextPrintJob &job) {
        PlanilhaOrcamentaria::configura(job);
        PlanilhaOrcamentaria(DM->DB_Main, DM->Tran_Main, empresa(), *m_mes, *largura).escreve(job, lista);
    });
    // As the sheet went through the units, the list ends on the last one.
    if (!apt->isEmpty()) {
        apt->last();
        atualiza();
    }
}

void TMF_CONDO::btnCapItensClick()
{
    if (!m_mes)
        return;
    const auto aviso = [](const QString &texto) {
        dialogs().ask(MessageKind::Confirmation, texto, kx::ui::Button::Yes | kx::ui::Button::No);
    };
    CondominioMes mes = condominioMes();
    if (mes.temOrcamento()) {
        aviso(QStringLiteral("Possui itens no mês em curso, elimine e retorne !"));
        return;
    }
    const QString texto =
        dialogs().inputBox(QStringLiteral("CAPTURANDO ITENS DE OUTRO MÊS"),
                           QStringLiteral("Digite o mês/ano que você quer capturar (MM/AAAA): "),
                           mesAnterior(*m_mes).primeiro.toString(QStringLiteral("MM/yyyy")));
    const std::optional<MesCondominio> origem = mesDigitado(texto.left(7));
    if (texto.mid(2, 1) != QLatin1String("/") || !origem) {
        aviso(QStringLiteral("Mês e Ano Digitado errado !"));
        return;
    }
    BarraRegistro::executa([&] {
        const CondominioMes::Copia c = mes.copia(*origem);
        if (!c.conflito.isEmpty()) {
            dialogs().message(MessageKind::Warning, c.conflito);
            return;
        }
        if (c.itensNaOrigem == 0)
            aviso(QStringLiteral("O mês escolhido para captura não possui ORÇAMENTO !"));
        if (c.valoresNaOrigem == 0)
            aviso(QStringLiteral("O mês escolhido para captura não possui orçamento individual !"));
    });
    mostraMes();
    atualiza();
}

// --- individual values and gas readings ----------------------------------------------------

void TMF_CONDO::DBGrid1EnterPress()
{
    if (Tag() == 1) {
        fechaEscolha();
        return;
    }
    Dataset *apt = DM->MS_Apartamento;
    Dataset *item = DM->MS_Orcamento;
    if (!m_mes || !apt->isOpen() || !apt->hasCurrentRow() || !item->isOpen() || !item->hasCurrentRow())
        return;
    const QString opcao = textoAtual(item, "OPCAOC").toUpper();
    if (opcao != QLatin1String("I") && opcao != QLatin1String("L"))
        return;
    const QString descricao = textoAtual(item, "DESCRICAO");
    const QString numapt = textoAtual(apt, "NUMAPT");
    Dataset *linhas = opcao == QLatin1String("I") ? DM->MS_Orca_Mes : DM->MS_Gas_Mes;
    // The unit's line for the item is the last of that description; its
    // reading, the unit's (the gas page leaves every unit's on show).
    int linha = -1;
    if (linhas->isOpen()) {
        const bool gas = opcao == QLatin1String("L");
        const int coluna = linhas->field(gas ? QStringLiteral("NUMAPT") : QStringLiteral("DESCRICAO"))->index();
        const QString procura = gas ? numapt : descricao;
        for (int i = 0, n = linhas->recordCount(); i < n; ++i)
            if (linhas->valueAt(i, coluna).toString().trimmed() == procura && (linha < 0 || !gas))
                linha = i;
    }
    QVariant atual;
    if (linha >= 0) {
        atual = linhas->valueAt(linha, linhas->field(QStringLiteral("VALOR"))->index());
        if (opcao == QLatin1String("L") && atual.toDouble() <= 0)
            atual = QVariant();
    }
    QString texto = propostaValor(atual);
    const QString prompt = (opcao == QLatin1String("I") ? QStringLiteral("Orçamento: ") : QStringLiteral("Leitura do Gás: "))
                           + descricao + QStringLiteral(",    Entre com o valor: ");
    if (dialogs().inputQuery(tituloCondomino(textoAtual(apt, "RAZAO_SOCIAL"), numapt), prompt, texto)) {
        const std::optional<double> valor = valorDigitado(texto);
        if (!valor) {
            dialogs().message(MessageKind::Error, msgTaxaInvalida(texto));
            return;
        }
        QString recusa;
        if (!BarraRegistro::executa([&] {
                recusa = condominioMes().gravaValor(numapt, textoAtual(item, "ITEM"), descricao,
                                                    opcao == QLatin1String("L"), *valor);
            }))
            return;
        if (!recusa.isEmpty()) {
            dialogs().message(MessageKind::Warning, recusa);
            return;
        }
        atualiza();
    }
    if (apt->recNo() < apt->recordCount()) {
        apt->next();
        atualiza();
    }
}

void TMF_CONDO::TabGasShow()
{
    if (!m_mes)
        return;
    BarraRegistro::executa([this] {
        reabre(QGasAnterior, leiturasDoMes(empresa(), mesAnterior(*m_mes)));
        formataCondominio(QGasAnterior);
        if (QGasAnterior->findField(QStringLiteral("VALOR")))
            QGasAnterior->field(QStringLiteral("VALOR"))->setDisplayFormat(QStringLiteral("###,###,###0.000"));
        Dataset *apt = DM->MS_Apartamento;
        if (apt->isOpen()) {
            QStringList numeros;
            const int coluna = apt->field(QStringLiteral("NUMAPT"))->index();
            for (int i = 0, n = apt->recordCount(); i < n; ++i)
                numeros << apt->valueAt(i, coluna).toString();
            condominioMes().criaLeituras(numeros);
        }
        reabre(DM->MS_Gas_Mes, leiturasDoMes(empresa(), *m_mes));
        formataCondominio(DM->MS_Gas_Mes);
        if (apt->isOpen())
            apt->first();
    });
    DBGridGasAtual->setFocus();
    DBGridGasAtual->moveToNextColumn();
}

void TMF_CONDO::btnFecharGasClick()
{
    BarraRegistro::executa([] { DM->MS_Gas_Mes->checkBrowseMode(); });
    PageControl1->setCurrentIndex(0);
}

// --- the unit's receivables ------------------------------------------------------------------

void TMF_CONDO::mostraReceber(QWidget *pagina)
{
    for (QWidget *p : {TabReceberLista, TabReceberEdicao, TabReceberBaixa})
        PageControlReceber->setTabEnabled(PageControlReceber->indexOf(p), p == pagina);
    PageControlReceber->setCurrentWidget(pagina);
}

void TMF_CONDO::receberNaLista()
{
    mostraReceber(TabReceberLista);
}

void TMF_CONDO::btnIncluirRecClick()
{
    Dataset *cpr = DM->XS_CPR;
    if (!cpr->isOpen() || !BarraRegistro::executa([cpr] { cpr->append(); }))
        return;
    mostraReceber(TabReceberEdicao);
    edtNUM_DOCUMENTO->setFocus();
}

void TMF_CONDO::btnAlterarRecClick()
{
    Dataset *cpr = DM->XS_CPR;
    if (!cpr->isOpen() || cpr->isEmpty() || !BarraRegistro::executa([cpr] { cpr->edit(); }))
        return;
    mostraReceber(TabReceberEdicao);
    edtNUM_DOCUMENTO->setFocus();
}

void TMF_CONDO::btnExcluirRecClick()
{
    if (kx::registers::confirmaExclusao(DM->XS_CPR))
        kx::registers::removeRegistro(DM->XS_CPR);
}

void TMF_CONDO::btnConfirmaRecClick()
{
    Dataset *cpr = DM->XS_CPR;
    if (cpr->state() == Dataset::State::Browse)
        return;
    if (!BarraRegistro::executa([&] {
            cpr->setValue(QStringLiteral("NUMAPT"), textoAtual(DM->MS_Apartamento, "NUMAPT"));
            cpr->setValue(QStringLiteral("COD_EMP"), empresa());
            cpr->setValue(QStringLiteral("COD_TIPO_LAN"), QStringLiteral("R"));
        })
        || !kx::registers::gravaRegistro(cpr))
        return;
    receberNaLista();
}

void TMF_CONDO::btnDesisteRecClick()
{
    BarraRegistro::executa([] {
        DM->XS_CPR->cancel();
        DM->Tran_Main->commitRetaining();
    });
    receberNaLista();
}

void TMF_CONDO::btnBaixaClick()
{
    Dataset *cpr = DM->XS_CPR;
    if (!cpr->isOpen() || cpr->isEmpty())
        return;
    if (!BarraRegistro::executa([this, cpr] {
            reabre(DM->XS_CON, contasBancarias(empresa()));
            DM->XS_CON->first();
            cpr->edit();
            cpr->setValue(QStringLiteral("DATA_PAGAMENTO"), kx::clock::today().startOfDay());
            cpr->setValue(QStringLiteral("VALOR_PAGO"), cpr->value(QStringLiteral("VALOR")));
        }))
        return;
    mostraReceber(TabReceberBaixa);
    edtDATA_PAGAMENTO->setFocus();
}

void TMF_CONDO::edtDATA_PAGAMENTOExit()
{
    Dataset *cpr = DM->XS_CPR;
    if (cpr->state() == Dataset::State::Browse)
        return;
    QString digitos = edtDATA_PAGAMENTO->text();
    digitos.remove(QLatin1Char('/')).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    if (!digitos.isEmpty())
        return;
    // No payment date: the receivable stays open.
    BarraRegistro::executa([cpr] {
        cpr->setValue(QStringLiteral("VALOR_PAGO"), QVariant());
        cpr->setValue(QStringLiteral("DATA_PAGAMENTO"), QVariant());
    });
    edtVALOR_PAGO->setFocus();
}

void TMF_CONDO::btnEspecieClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Especie"), QStringLiteral("Espécie"), this);
    BarraRegistro::executa([] {
        Dataset *especie = DM->OS_Especie;
        especie->close();
        especie->open();
    });
}

void TMF_CONDO::btnConfirmaBaixaClick()
{
    Dataset *cpr = DM->XS_CPR;
    if (cpr->state() == Dataset::State::Browse || !cpr->updateRecord())
        return;
    // A payment date without an amount would close the receivable with
    // nothing received.
    if (!cpr->value(QStringLiteral("DATA_PAGAMENTO")).isNull()
        && RoundHalfEven(cpr->value(QStringLiteral("VALOR_PAGO")).toDouble(), 2) <= 0) {
        dialogs().message(MessageKind::Warning, BaixaTitulos::NothingPaid);
        edtVALOR_PAGO->setFocus();
        return;
    }
    if (!BarraRegistro::executa([&] {
            cpr->setValue(QStringLiteral("COD_TIPO_LAN"), QStringLiteral("R"));
            cpr->setValue(QStringLiteral("NUM_CONTA"), textoAtual(DM->XS_CON, "NUM_CONTA"));
            cpr->setValue(QStringLiteral("COD_CONTA"), textoAtual(DM->XS_CAP, "COD_CONTA"));
            cpr->setValue(QStringLiteral("COD_EMP"), empresa());
        })
        || !kx::registers::gravaRegistro(cpr))
        return;
    atualiza();
    receberNaLista();
}

void TMF_CONDO::btnDesisteBaixaClick()
{
    BarraRegistro::executa([] { DM->XS_CPR->cancel(); });
    atualiza();
    receberNaLista();
}

// --- budget items ---------------------------------------------------------------------

void TMF_CONDO::itensNaLista()
{
    PageControl2->setTabEnabled(0, true);
    PageControl2->setCurrentIndex(0);
    PageControl2->setTabEnabled(PaginaEdicao, false);
}

void TMF_CONDO::mostraValorOuTaxa(bool taxa)
{
    lblValor->setText(taxa ? QStringLiteral("Taxa(%):") : QStringLiteral("Valor :"));
    edtVALORT->setVisible(!taxa);
    edtTaxa->setVisible(taxa);
    if (taxa) {
        const Field *trf = DM->OS_Empresas->field(QStringLiteral("TRF"));
        edtTaxa->setText(trf->isNull() ? QString() : kx::ui::DataEdit::editTextOf(trf));
    }
}

void TMF_CONDO::btnIncluirItemClick()
{
    Dataset *item = DM->MS_Orcamento;
    if (!item->isOpen() || !BarraRegistro::executa([item] {
            item->append();
            item->setValue(QStringLiteral("FIXO"), QStringLiteral("S"));
        }))
        return;
    PageControl2->setTabEnabled(PaginaEdicao, true);
    PageControl2->setCurrentIndex(PaginaEdicao);
    PageControl2->setTabEnabled(0, false);
    mostraValorOuTaxa(false);
    edtITEM->setFocus();
}

void TMF_CONDO::btnAlterarItemClick()
{
    Dataset *item = DM->MS_Orcamento;
    if (!item->isOpen() || item->isEmpty() || !BarraRegistro::executa([item] { item->edit(); }))
        return;
    PageControl2->setTabEnabled(PaginaEdicao, true);
    PageControl2->setCurrentIndex(PaginaEdicao);
    PageControl2->setTabEnabled(0, false);
    mostraValorOuTaxa(efeitoOpcao(textoAtual(item, "OPCAOC")).taxa);
    edtITEM->setFocus();
}

void TMF_CONDO::rgOpcaoClick()
{
    Dataset *item = DM->MS_Orcamento;
    if (item->state() == Dataset::State::Browse)
        return;
    const EfeitoOpcao efeito = efeitoOpcao(textoAtual(item, "OPCAOC"));
    item->setValue(QStringLiteral("FIXO"), efeito.fixo);
    item->setValue(QStringLiteral("COMPOEFR"), efeito.compoeFr);
    mostraValorOuTaxa(efeito.taxa);
}

void TMF_CONDO::btnConfirmaClick()
{
    Dataset *item = DM->MS_Orcamento;
    if (!m_mes || item->state() == Dataset::State::Browse)
        return;
    if (edtTaxa->isVisible()) {
        // Nothing is written while the rate is no number.
        const std::optional<double> taxa = taxaDigitada(edtTaxa->text());
        if (!taxa) {
            dialogs().message(MessageKind::Error, msgTaxaInvalida(edtTaxa->text()));
            edtTaxa->setFocus();
            return;
        }
        Dataset *emp = DM->OS_Empresas;
        if (!BarraRegistro::executa([&] {
                if (emp->state() == Dataset::State::Browse)
                    emp->edit();
                emp->setValue(QStringLiteral("TRF"), *taxa);
            })
            || !kx::registers::gravaRegistro(emp))
            return;
    }
    if (!item->updateRecord())
        return;
    QString recusa;
    if (!BarraRegistro::executa([&] {
            recusa = condominioMes().recusaItem(textoAtual(item, "ITEM"), item->value(QStringLiteral("ID")));
        }))
        return;
    if (!recusa.isEmpty()) {
        dialogs().message(MessageKind::Warning, recusa);
        edtITEM->setFocus();
        return;
    }
    item->setValue(QStringLiteral("DATAL"), m_mes->ultimo.startOfDay());
    if (!kx::registers::gravaRegistro(item))
        return;
    itensNaLista();
}

void TMF_CONDO::btnDesisteClick()
{
    BarraRegistro::executa([] {
        DM->MS_Orcamento->cancel();
        DM->Tran_Main->commitRetaining();
    });
    itensNaLista();
}

void TMF_CONDO::btnExcluirItemClick()
{
    // The units' lines of the item wait for the next calculation.
    if (kx::registers::confirmaExclusao(DM->MS_Orcamento))
        kx::registers::removeRegistro(DM->MS_Orcamento);
}

// --- parameters -----------------------------------------------------------------------

void TMF_CONDO::btnParametrosClick()
{
    Dataset *emp = DM->OS_Empresas;
    if (!BarraRegistro::executa([emp] {
            if (emp->state() == Dataset::State::Browse)
                emp->edit();
        }))
        return;
    PanelParametros->adjustSize();
    PanelParametros->move(0, 0);
    PanelParametros->raise();
    PanelParametros->show();
    edtTRF->setFocus();
}

void TMF_CONDO::btnSairGravarClick()
{
    if (!kx::registers::gravaRegistro(DM->OS_Empresas))
        return;
    PanelParametros->hide();
}

// --- closing --------------------------------------------------------------------------

void TMF_CONDO::FormClose()
{
    if (Tag() == 1)
        return;
    BarraRegistro::executa([] {
        for (Dataset *ds : {DM->MS_Apartamento, DM->MS_Orcamento, DM->MS_Orca_Mes, DM->XS_CON})
            ds->close();
        // The revenue account chosen (or found) is the company's from now on.
        Dataset *plano = DM->XS_CAP;
        Dataset *emp = DM->OS_Empresas;
        if (plano->isOpen() && plano->hasCurrentRow() && emp->isOpen() && emp->hasCurrentRow()) {
            if (emp->state() == Dataset::State::Browse)
                emp->edit();
            emp->setValue(QStringLiteral("COD_CONTAR"), plano->value(QStringLiteral("COD_CONTA")));
            emp->post();
            DM->Tran_Main->commitRetaining();
        }
        plano->close();
        DM->MS_FracaoIdeal->close();
    });
}

void TMF_CONDO::done(int result)
{
    m_fechando = true;
    FormClose();
    FormRegistro::done(result);
}

bool TMF_CONDO::eventFilter(QObject *watched, QEvent *event)
{
    // Delete outside a cell's edit (an open cell has the keys) drops the
    // month's reading.
    if (event->type() == QEvent::KeyPress && (watched == DBGridGasAtual || watched == DBGridGasAnterior)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (kx::registers::confirmaExclusao(DM->MS_Gas_Mes))
            kx::registers::removeRegistro(DM->MS_Gas_Mes);
        return true;
    }
    const auto *foco = static_cast<QFocusEvent *>(event);
    // Leaving a field is the user's move to another control, not the window
    // losing the focus or going away.
    if (event->type() == QEvent::FocusOut && !m_fechando && isVisible()
        && foco->reason() != Qt::ActiveWindowFocusReason && foco->reason() != Qt::PopupFocusReason) {
        if (watched == edtMes)
            edtMesExit();
        else if (watched == edtPesquisa)
            edtPesquisaExit();
        else if (watched == edtNUMAPT)
            edtNUMAPTExit();
        else if (watched == edtDATA_PAGAMENTO)
            edtDATA_PAGAMENTOExit();
        else if (watched == edtCPF_CNPJ)
            QMetaObject::invokeMethod(this, &TMF_CONDO::edtCPF_CNPJExit, Qt::QueuedConnection);
    }
    return FormRegistro::eventFilter(watched, event);
}
