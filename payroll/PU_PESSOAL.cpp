#include "payroll/PU_PESSOAL.h"
#include "payroll/PF_Ajuste.h"
#include "payroll/ServiceTakerAllocation.h"

#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/Permissoes.h"
#include "data/TabTxtI.h"
#include "common/KordexIni.h"
#include "data/UDados.h"
#include "common/Win1252.h"
#include "payroll/BirthdayList.h"
#include "payroll/CalculationSelector.h"
#include "payroll/EmployeeList.h"
#include "payroll/MonthOpening.h"
#include "payroll/PayrollRun.h"
#include "payroll/PayrollSteps.h"
#include "payroll/PersonnelOpening.h"
#include "payroll/RecordPages.h"
#include "payroll/WorkedDays.h"
#include "payroll/StandardPayrollItems.h"
#include "payroll/TerminationEntry.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "common/DateRoutines.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QAction>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QRegularExpression>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

TPESSOAL *PESSOAL = nullptr;

QDate competenciaPessoal()
{
    QDate inicio;
    if (PESSOAL)
        inicio = QDate::fromString(QStringLiteral("01/") + PESSOAL->cp->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid()) {
        const QDate hoje = kx::clock::today();
        inicio = QDate(hoje.year(), hoje.month(), 1);
    }
    return inicio;
}

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::ModuleRegistry;

namespace {

// The competence field stands out in yellow; its text blinks until the month opens.
QString estiloCp(const QString &cor)
{
    return QStringLiteral("background: yellow; color: %1; font: bold 19px Arial;").arg(cor);
}

const QString MsgNadaTomador = QStringLiteral("Não foi encontrado nenhum empregado alocado neste mês p/ este tomador");

QString textoPessoal(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

bool temLinhaPessoal(Dataset *ds)
{
    return ds->isOpen() && ds->hasCurrentRow();
}

// What a report item does when its form closes.
enum Depois { Nada, Volta, ReabreVolta, VoltaReabre };

struct ItemMenu
{
    const char *caption;
    const char *key;
    int tag;
    int depois;
};

const ItemMenu ItensTabelas[] = {
    {"Proventos (S-1010)", "TTF_Ptrd", 0, Volta},
    {"Tomadores (S-1020)", "TPF_tomador", 0, Nada},
    {"Sindicatos / Pisos", "TTF_Sindicato", 0, Nada},
    {"Cargos (S-1030)", "TPF_Cargo", 0, Nada},
    {"", "", 0, Nada},
    {"Ambientes de Trabalho - Centros de Custo", "TOF_CCusto", 0, Nada},
    {"Causa de Afastamento", "TTF_Caf", 0, Nada},
    {"Categoria do Trabalhador(CAT)", "TTF_Cat", 0, Nada},
    {"CBO", "TTF_Cbo", 1, Nada},
    {"Tipo de Dependência IR", "TTF_Cdepe", 0, Nada},
    {"Código de Admissão", "TTF_Coda", 0, Nada},
    {"Códigos de Recolhimento de FGTS", "TTF_CRFGTS", 0, Nada},
    {"Códigos de Recolhimento de INSS", "TTF_CRINSS", 0, Nada},
    {"Faltas nas Férias", "TTF_Faltasi", 0, Nada},
    {"FPAS", "TTF_FPAS", 0, Nada},
    {"Grau de Instrução", "TTF_Gri", 0, Nada},
    {"INSS Assalariado", "TPF_INSS", 0, Nada},
    {"IR na Fonte", "TPF_IRRF", 0, Nada},
    {"Nacionalidade", "TTF_Nac", 0, Nada},
    {"Ocorrência (Agente Nocivo)", "TTF_Ocor", 0, Nada},
    {"Raça / Cor", "TTF_Raca", 0, Nada},
    {"Vínculos", "TTF_Vinc", 0, Nada},
    {"Horário de Trabalho", "TTF_Horario", 0, Nada},
};

const ItemMenu ItensRelatorios[] = {
    {"01 - Contra-Cheque", "TPR_CH", 0, ReabreVolta},
    {"02 - Folha de Pagamento", "TPR_FP", 0, ReabreVolta},
    {"02.1 - Folha de Pagamento - Versão Beta", "TPR_FP2", 0, Nada},
    {"03 - Recibo de Férias", "TPR_Ferias", 0, Volta},
    {"04 - Rescisão", "TPR_Rescisao", 0, Volta},
    {"05 - Seguro Desemprego / Benefício Extraordinário Mensal B.E.M. ", "TPR_ISEG", 0, Volta},
    {"06 - GRRF", "TPR_GRFC", 0, Volta},
    {"07 - Aviso Prévio (Gravar E-Social(S-2250))", "TPR_AvisoPrevio", 0, Volta},
    {"08 - Pedido de Demissão", "TPR_PedidoDemissao", 0, Volta},
    {"", "", 0, Nada},
    {"09 - Advertência", "TPR_Adver", 0, Volta},
    {"10 - Carta de Preposto", "TPR_Preposto", 0, Volta},
    {"11 - Contrato de Trabalho (Experiência/Temporário/Estágio)", "TPR_ContratoExp", 0, Volta},
    {"13 - Escala Provisão Férias / 13º Salário", "TPR_PF13", 0, Volta},
    {"14 - Etiqueta Empregado (CTPS)", "TPR_Etiqueta", 0, Nada},
    {"15 - Ficha de Cadastro de Funcionários", "TPR_FicCadFun", 0, Nada},
    {"16 - Ficha Financeira", "TPR_FICHAF", 0, Volta},
    {"17 - Ficha/Termo Salário Família", "TPR_FichaSF", 0, Volta},
    {"18 - Lista de Contribuição", "TPR_ContEmp", 0, Volta},
    {"19 - Lista de Funcionários", "TPR_LisFun", 0, VoltaReabre},
    {"20 - Livro Registro de Empregados", "TPR_LivroR", 0, Volta},
    // The averages statement is the payroll engine's.
    {"21 - Médias para Férias e 13º Salário", "N09MdiasparaFriase13Salrio1Click", 0, Nada},
    {"22 - Recibo de Entrega / Devolução de CTPS", "TPR_CTPS", 0, Volta},
    {"22 - Recibo de Vale Trasporte / Cesta Básica", "TPR_RVale", 0, Volta},
    {"23 - Recibo Equipamento de Segurança", "TPR_RecES", 0, Volta},
    {"24 - Registro de Ponto", "TPR_Ponto", 0, Volta},
    {"25 - Relação de Salário de Contribuição INSS", "TPR_RINSS", 0, Volta},
    {"26 - Solicitação de Exames", "TPR_SolExame", 0, Volta},
    {"27 - Utilização de Vale Transporte", "TPR_IMVale", 0, Volta},
    {"28 - Lista de Aniversariantes", "Aniversariantes", 0, Nada},
};

const QString TextoDecimoComplementar = QStringLiteral(
    "SOBRE O 13º COMPLEMENTAR\r\n\r\n"
    "Quando o salário ou os adicionais são variáveis, o valor do 13º salário não pode ser conhecido até o dia 20 "
    "de dezembro. Por isso ele é recalculado depois dessa data, e a diferença é paga ao empregado até o dia 10 de "
    "janeiro do ano seguinte, ou descontada quando for favorável à empresa.\r\n\r\n"
    "As médias são de janeiro a outubro para a 1ª parcela, de janeiro a novembro para a 2ª parcela e de janeiro a "
    "dezembro para o ajuste.\r\n\r\n"
    "O FGTS sobre a diferença a favor do empregado é devido com a competência janeiro, e a diferença de INSS é "
    "recolhida, ou compensada, na GPS da competência janeiro.");

} // namespace

namespace kx::payroll {

ChecagemESocial checaESocial(const QString &cpfCnpj, bool pastaSchemas, const QString &serieEmpresa,
                             const QString &serieParametros)
{
    ChecagemESocial c;
    QString digitos = cpfCnpj.trimmed();
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    if (digitos.size() == 12) {
        c.recusa = QStringLiteral("Não é perimitido Gerar E-Social p/ CEI(Somente p/ CNPJ/CAEPF,CPF)\r\nVá em Cadastro de "
                                  "Empresas, acerte e depois retorne");
        return c;
    }
    if (!pastaSchemas) {
        c.recusa = QStringLiteral("Não foi encontrado a pasta de Schemas do eSocial para validação dos arquivos!\r\nVá em "
                                  "Parâmetros do Sistema, e no quadro \"eSocial\", clique em ATUALIZAR SCHEMAS.");
        return c;
    }
    if (serieEmpresa.trimmed().isEmpty()) {
        if (serieParametros.trimmed().isEmpty())
            c.recusa = QStringLiteral("Não existe certificado digital escolhido no cadastro dessa empresa ou no "
                                      "parâmetros! Escolha e retorne.");
        else
            c.usaCertificadoContador = true;
    }
    return c;
}

void registraPessoal()
{
    ModuleRegistry::registra(QStringLiteral("TPESSOAL"), &kx::ui::abreFormulario<TPESSOAL>);
    ModuleRegistry::registra(QStringLiteral("TPF_Ajuste"), &kx::ui::abreFormulario<TPF_Ajuste>);
}

} // namespace kx::payroll

// --- building ------------------------------------------------------------------

TPESSOAL::TPESSOAL(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PESSOAL"));
    setWindowTitle(QStringLiteral("Pessoal"));
    m_tabtxti = kx::tabtxt::shippedFile(QStringLiteral("TABTXTI.TXT"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    montaTitulo();
    layout->addWidget(Panel10);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::South);
    layout->addWidget(PageControl1);
    montaPesquisa();
    TabCad = novaAba("TabCad", QStringLiteral("CADASTRO"));
    TabEventos = novaAba("TabEventos", QStringLiteral("FERIAS/SB(2206)/EVENTOS"));
    TabPPP = novaAba("TabPPP", QStringLiteral("PPP"));
    TabAcidente = novaAba("TabAcidente", QStringLiteral("ACIDENTE(2210)"));
    TabSaude = novaAba("TabSaude", QStringLiteral("SAUDE(2220)"));
    TabAfastamento = novaAba("TabAfastamento", QStringLiteral("AFASTAMENTO(2230)"));
    TabRisco = novaAba("TabRisco", QStringLiteral("AG.NOCIVO(2240)"));
    TabPeri = novaAba("TabPeri", QStringLiteral("PERI,INSA,APOS(2241)"));
    TabEstagio = novaAba("TabEstagio", QStringLiteral("ESTÁGIO"));
    montaNavegacao();
    montaRegistros();
    montaCadastro();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0)
            TabPesShow();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TPESSOAL::Timer1Timer);
    Timer1->start();

    onKey(Qt::Key_F9, [this] { ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1); });
    onKey(Qt::Key_F10,
          [this] { ModuleRegistry::abre(QStringLiteral("TCalculatorForm"), QStringLiteral("Calculadora"), this); });
    onKey(Qt::Key_F11, [this] {
        QVariantMap valores;
        if (temLinhaPessoal(DM->OS_Empresas))
            valores.insert(QStringLiteral("para"), textoPessoal(DM->OS_Empresas, "EMAIL"));
        if (temLinhaPessoal(DM->OS_Variavel))
            valores.insert(QStringLiteral("nomeRemetente"), textoPessoal(DM->OS_Variavel, "RAZAO_SOCIAL"));
        ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0, valores);
    });

    // FormCreate: what an earlier form left pending is kept.
    DM->Tran_Main->commitRetaining();
    PESSOAL = this;
}

TPESSOAL::~TPESSOAL()
{
    if (PESSOAL == this)
        PESSOAL = nullptr;
}

QWidget *TPESSOAL::novaAba(const char *name, const QString &caption)
{
    auto *w = new QWidget(PageControl1);
    w->setObjectName(QLatin1String(name));
    PageControl1->addTab(w, caption);
    return w;
}

void TPESSOAL::montaTitulo()
{
    Panel10 = new QWidget(this);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setAutoFillBackground(true);
    Panel10->setStyleSheet(QStringLiteral("#Panel10 { background: navy; } #Panel10 QLabel { color: white; }"));
    auto *l = new QHBoxLayout(Panel10);
    l->addWidget(new QLabel(QStringLiteral(" PESSOAL"), Panel10));
    l->addWidget(new QLabel(QStringLiteral("Mês/Ano :"), Panel10));
    cp = new kx::ui::MaskedEdit(Panel10);
    cp->setObjectName(QStringLiteral("cp"));
    cp->setEditMask(QStringLiteral("99/9999;1;_"));
    cp->setStyleSheet(estiloCp(QStringLiteral("navy")));
    cp->setFixedWidth(110);
    l->addWidget(cp);
    lblEnc = new QLabel(Panel10);
    lblEnc->setObjectName(QStringLiteral("lblEnc"));
    l->addWidget(lblEnc);
    lblEmpresa = new QLabel(Panel10);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    l->addWidget(lblEmpresa, 1);

    // Only digits reach the competence; leaving it opens the month.
    cp->installEventFilter(this);
    connect(cp, &QLineEdit::textEdited, this, [this] { nPisca = 0; });
}

void TPESSOAL::montaPesquisa()
{
    TabPes = new QWidget(PageControl1);
    TabPes->setObjectName(QStringLiteral("TabPes"));
    PageControl1->addTab(TabPes, QStringLiteral("PESQUISA"));
    auto *l = new QVBoxLayout(TabPes);
    montaBarra(TabPes);
    l->addWidget(BARRA);

    auto *meio = new QHBoxLayout;
    l->addLayout(meio, 1);
    auto *esquerda = new QVBoxLayout;
    meio->addLayout(esquerda, 3);
    DBGrid1 = new kx::ui::DataGrid(TabPes);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(DM->PS_Folha);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setColumns({{QStringLiteral("MAT"), QString()},
                         {QStringLiteral("EMPREGADO"), QString()},
                         {QStringLiteral("ADMISSAO"), QString()},
                         {QStringLiteral("CARGO"), QString()},
                         {QStringLiteral("CPF"), QString()},
                         {QStringLiteral("ATIVO"), QStringLiteral("Atv")}});
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { background: #ffffe1; }"));
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1CellClick(); });
    DBGrid1->installEventFilter(this);
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    AlocarTomador = new QAction(QStringLiteral("Alocar ao Tomador"), DBGrid1);
    AlocarTomador->setObjectName(QStringLiteral("AlocarTomador"));
    ExcluirTomador = new QAction(QStringLiteral("Excluir alocação de Tomador"), DBGrid1);
    ExcluirTomador->setObjectName(QStringLiteral("ExcluirTomador"));
    for (QAction *a : {AlocarTomador, ExcluirTomador}) {
        a->setVisible(false);
        DBGrid1->addAction(a);
    }
    connect(AlocarTomador, &QAction::triggered, this, &TPESSOAL::AlocarTomadorClick);
    connect(ExcluirTomador, &QAction::triggered, this, &TPESSOAL::ExcluirTomadorClick);
    esquerda->addWidget(DBGrid1, 1);
    RadioGroup9 = new kx::ui::RadioGroup(
        QStringLiteral("  Forma de Ordenar lista de Empregados "),
        {QStringLiteral("Nome"), QStringLiteral("Matrícula"), QStringLiteral("Cargo"), QStringLiteral("Admissão"),
         QStringLiteral("CPF"), QStringLiteral("Ativos/Inativos")},
        TabPes);
    RadioGroup9->setObjectName(QStringLiteral("RadioGroup9"));
    RadioGroup9->setColumns(6);
    RadioGroup9->setItemIndex(0);
    connect(RadioGroup9, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup9Click(); });
    esquerda->addWidget(RadioGroup9);
    CheckBox_RMA = new QCheckBox(
        QStringLiteral("Marque p/ aparecer empregados demitidos meses anteriores, qtd:"), TabPes);
    CheckBox_RMA->setObjectName(QStringLiteral("CheckBox_RMA"));
    CheckBox_RMA->hide();
    edt_rma = new QLineEdit(QStringLiteral("1"), TabPes);
    edt_rma->setObjectName(QStringLiteral("edt_rma"));
    edt_rma->hide();

    // The inputs and the result lines, with their edit pages, scroll on a
    // small screen.
    auto *colunaDireita = new QWidget(TabPes);
    auto *direita = new QVBoxLayout(colunaDireita);
    direita->setContentsMargins(0, 0, 0, 0);
    kx::payroll::emRolagem(meio, colunaDireita);
    // half of the width, so that the amounts are seen whole
    meio->setStretch(0, 1);
    meio->setStretch(meio->count() - 1, 1);
    GroupBox2 = new QGroupBox(QStringLiteral(" Movimentação "), TabPes);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *lm = new QVBoxLayout(GroupBox2);
    DBGrid2 = new kx::ui::DataGrid(GroupBox2);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataset(DM->PS_Mov);
    lm->addWidget(DBGrid2);
    Panel58 = new QWidget(GroupBox2);
    Panel58->setObjectName(QStringLiteral("Panel58"));
    lm->addWidget(Panel58);
    Label78 = new QLabel(GroupBox2);
    Label78->setObjectName(QStringLiteral("Label78"));
    Label78->hide();
    lm->addWidget(Label78);
    direita->addWidget(GroupBox2, 1);
    Label76 = new QLabel(TabCad ? TabCad : TabPes);
    Label76->setObjectName(QStringLiteral("Label76"));
    Label76->hide(); // shown by the register tab

    GroupBoxProv = new QGroupBox(QStringLiteral(" Proventos "), TabPes);
    GroupBoxProv->setObjectName(QStringLiteral("GroupBoxProv"));
    auto *lp = new QVBoxLayout(GroupBoxProv);
    DBGrid4 = new kx::ui::DataGrid(GroupBoxProv);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->setDataset(DM->PS_Prov);
    lp->addWidget(DBGrid4);
    Panel4 = new QWidget(GroupBoxProv);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *lb = new QHBoxLayout(Panel4);
    auto botao = [this](QWidget *pai, const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, pai);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    btnInc_prov = botao(Panel4, "btnInc_prov", QStringLiteral("I&ncluir"));
    btnAlt_prov = botao(Panel4, "btnAlt_prov", QStringLiteral("A&lterar"));
    btnExc_prov = botao(Panel4, "btnExc_prov", QStringLiteral("Excl&uir"));
    btnExr_prov = botao(Panel4, "btnExr_prov", QStringLiteral("Exc.Resc/Transf"));
    for (QPushButton *b : {btnInc_prov, btnAlt_prov, btnExc_prov, btnExr_prov})
        lb->addWidget(b);
    connect(btnExc_prov, &QPushButton::clicked, this, &TPESSOAL::btnExc_provClick);
    lp->addWidget(Panel4);
    auto *liquidos = new QHBoxLayout;
    auto liquido = [&](QLabel *&label, const char *name, const QString &caption) {
        liquidos->addWidget(new QLabel(caption, GroupBoxProv));
        label = new QLabel(QStringLiteral("0,00"), GroupBoxProv);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        liquidos->addWidget(label);
    };
    liquido(edtLiqM, "edtLiqM", QStringLiteral("M/P>:"));
    liquido(edtLiqF, "edtLiqF", QStringLiteral("F>:"));
    liquido(edtLiqR, "edtLiqR", QStringLiteral("R>:"));
    liquido(edtLiqT, "edtLiqT", QStringLiteral("T>:"));
    liquido(edtLiqD, "edtLiqD", QStringLiteral("D>:"));
    liquido(edtLiqE, "edtLiqE", QStringLiteral("E>:"));
    lp->addLayout(liquidos);
    auto *anterior = new QHBoxLayout;
    anterior->addWidget(new QLabel(QStringLiteral("Mês anterior(Rescisão Complementar):"), GroupBoxProv));
    cp_infperant = new kx::ui::MaskedEdit(GroupBoxProv);
    cp_infperant->setObjectName(QStringLiteral("cp_infperant"));
    cp_infperant->setEditMask(QStringLiteral("99/9999;1;_"));
    anterior->addWidget(cp_infperant);
    lp->addLayout(anterior);
    PanelDemitido = new QLabel(GroupBoxProv);
    PanelDemitido->setObjectName(QStringLiteral("PanelDemitido"));
    PanelDemitido->hide();
    lp->addWidget(PanelDemitido);
    direita->addWidget(GroupBoxProv, 1);

    montaMovimento(lm, lp);
    montaPaineis(TabPes);
    montaObservacoes(TabPes);
    montaAniversariantes(TabPes);
}

void TPESSOAL::montaAniversariantes(QWidget *parent)
{
    PanelAniversario = new QGroupBox(QStringLiteral("Aniversariantes"), parent);
    PanelAniversario->setObjectName(QStringLiteral("PanelAniversario"));
    PanelAniversario->setAutoFillBackground(true);
    PanelAniversario->hide();
    auto *l = new QGridLayout(PanelAniversario);
    for (int m = 0; m < 12; ++m) {
        chkMes[m] = new QCheckBox(MostraMes(QDate(2000, m + 1, 1)), PanelAniversario);
        chkMes[m]->setObjectName(QStringLiteral("chkMes%1").arg(m + 1));
        l->addWidget(chkMes[m], m % 6, m / 6);
    }
    chkTodosMeses = new QCheckBox(QStringLiteral("Todos Meses"), PanelAniversario);
    chkTodosMeses->setObjectName(QStringLiteral("chkTodosMeses"));
    l->addWidget(chkTodosMeses, 6, 0, 1, 2);
    btnImprimeAniv = new QPushButton(QStringLiteral("&Imprime/Visualiza"), PanelAniversario);
    btnImprimeAniv->setObjectName(QStringLiteral("btnImprimeAniv"));
    btnFechaAniv = new QPushButton(QStringLiteral("Fechar"), PanelAniversario);
    btnFechaAniv->setObjectName(QStringLiteral("btnFechaAniv"));
    l->addWidget(btnImprimeAniv, 7, 0);
    l->addWidget(btnFechaAniv, 7, 1);
    connect(btnImprimeAniv, &QPushButton::clicked, this, &TPESSOAL::imprimeAniversariantes);
    connect(btnFechaAniv, &QPushButton::clicked, PanelAniversario, &QWidget::hide);
}

void TPESSOAL::montaBarra(QWidget *parent)
{
    BARRA = new QWidget(parent);
    BARRA->setObjectName(QStringLiteral("BARRA"));
    // Two rows, so that the bar is no wider than a notebook screen: the
    // month's work above, the eSocial events and records below.
    auto *linhas = new QVBoxLayout(BARRA);
    linhas->setContentsMargins(0, 0, 0, 0);
    auto *l = new QHBoxLayout;
    auto *l2 = new QHBoxLayout;
    linhas->addLayout(l);
    linhas->addLayout(l2);
    QHBoxLayout *linha = l;
    auto botao = [&](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, BARRA);
        b->setObjectName(QLatin1String(name));
        linha->addWidget(b);
    };
    botao(btnNov, "btnNov", QStringLiteral("&Novo"));
    botao(btnEdi, "btnEdi", QStringLiteral("E&ditar"));
    botao(btnExc, "btnExc", QStringLiteral("&Excluir"));
    botao(SpeedButton1, "SpeedButton1", QStringLiteral("C&alcular"));
    botao(btnFec, "btnFec", QStringLiteral("&Fechar"));
    botao(btnTab, "btnTab", QStringLiteral("&Tabelas"));
    botao(btnRel, "btnRel", QStringLiteral("&Relatórios"));
    botao(btnObs, "btnObs", QStringLiteral("OBS CH"));
    linha = l2;
    botao(btnPPP, "btnPPP", QStringLiteral("PPP"));
    botao(btneSocial, "btneSocial", QStringLiteral("eSocial"));
    botao(btnS2206, "btnS2206", QStringLiteral("S-2206 Férias/SB   "));
    botao(btnS2210, "btnS2210", QStringLiteral("S-2210 Acidente   "));
    botao(btnS2220, "btnS2220", QStringLiteral("S-2220-Saude Trab."));
    botao(btnS2230, "btnS2230", QStringLiteral("S-2230 Afastamento   "));
    botao(btnS2240, "btnS2240", QStringLiteral("S-2240 Agente Nocivo  "));
    botao(btnS2241, "btnS2241", QStringLiteral("S-2241 Peri_Insal Apos."));
    RadioGroup8 = new kx::ui::RadioGroup(
        QString(), {QStringLiteral("Todos"), QStringLiteral("Tomador"), QStringLiteral("Nome/Mat"), QStringLiteral("Limpa")},
        BARRA);
    RadioGroup8->setObjectName(QStringLiteral("RadioGroup8"));
    RadioGroup8->setColumns(4);
    RadioGroup8->setItemIndex(0);
    l->addWidget(RadioGroup8);
    Bevel2 = new QFrame(BARRA);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameShape(QFrame::Box);
    auto *lbv = new QHBoxLayout(Bevel2);
    Label42 = new QLabel(QStringLiteral("NOME ou MAT"), Bevel2);
    Label42->setObjectName(QStringLiteral("Label42"));
    edtPes = new QLineEdit(Bevel2);
    edtPes->setObjectName(QStringLiteral("edtPes"));
    lbv->addWidget(Label42);
    lbv->addWidget(edtPes);
    l->addWidget(Bevel2);
    for (QWidget *w : {static_cast<QWidget *>(Bevel2), static_cast<QWidget *>(Label42), static_cast<QWidget *>(edtPes)})
        w->hide();
    l->addStretch();
    l2->addStretch();

    connect(btnFec, &QPushButton::clicked, this, &TPESSOAL::btnFecClick);
    connect(btnExc, &QPushButton::clicked, this, &TPESSOAL::btnExcClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TPESSOAL::SpeedButton1Click);
    connect(btneSocial, &QPushButton::clicked, this, &TPESSOAL::btneSocialClick);
    connect(btnObs, &QPushButton::clicked, this, &TPESSOAL::btnObsClick);
    connect(RadioGroup8, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup8Click(); });
    edtPes->installEventFilter(this);
    const std::pair<QPushButton *, QWidget **> abas[] = {
        {btnPPP, &TabPPP},         {btnS2206, &TabEventos}, {btnS2210, &TabAcidente}, {btnS2220, &TabSaude},
        {btnS2230, &TabAfastamento}, {btnS2240, &TabRisco},  {btnS2241, &TabPeri}};
    for (const auto &[b, aba] : abas)
        connect(b, &QPushButton::clicked, this, [this, aba] { PageControl1->setCurrentWidget(*aba); });
    montaMenus();
}

void TPESSOAL::montaMenus()
{
    // One action per item, named after the form it opens.
    auto monta = [this](QPushButton *botao, const char *name, const auto &itens,
                        const std::function<void(const ItemMenu &, const QString &)> &aciona) {
        auto *menu = new QMenu(botao);
        menu->setObjectName(QLatin1String(name));
        for (const ItemMenu &item : itens) {
            const QString caption = QString::fromUtf8(item.caption);
            if (caption.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction *a = menu->addAction(caption);
            a->setObjectName(QString::fromLatin1(item.key));
            connect(a, &QAction::triggered, this, [item, caption, aciona] { aciona(item, caption); });
        }
        botao->setMenu(menu);
        return menu;
    };
    MenuTabelas = monta(btnTab, "MenuTabelas", ItensTabelas, [this](const ItemMenu &item, const QString &caption) {
        ModuleRegistry::abre(QString::fromLatin1(item.key), caption, this, item.tag);
        if (item.depois == Volta)
            atualiza();
    });
    MenuRelatorios = monta(btnRel, "MenuRelatorios", ItensRelatorios, [this](const ItemMenu &item, const QString &caption) {
        abreRelatorio(QString::fromLatin1(item.key), caption, item.depois);
    });
    // The employee current when a menu opens is the one the items return to.
    connect(MenuTabelas, &QMenu::aboutToShow, this, &TPESSOAL::btnTabClick);
    connect(MenuRelatorios, &QMenu::aboutToShow, this, &TPESSOAL::btnRelClick);
}

void TPESSOAL::montaPaineis(QWidget *parent)
{
    auto painel = [&](QGroupBox *&g, const char *name, const QString &caption) {
        g = new QGroupBox(caption, parent);
        g->setObjectName(QLatin1String(name));
        g->setAutoFillBackground(true);
        g->hide();
        return new QVBoxLayout(g);
    };
    auto botao = [](QWidget *pai, QLayout *l, const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, pai);
        b->setObjectName(QLatin1String(name));
        l->addWidget(b);
        return b;
    };

    QVBoxLayout *l6 = painel(GroupBox6, "GroupBox6", QStringLiteral(" > OPÇÕES PARA CALCULO < "));
    RadioGroup1 = new kx::ui::RadioGroup(
        QStringLiteral(" TIPO "),
        {QStringLiteral("&Mensal (Pró-Labore)"), QStringLiteral("&Rescisão"), QStringLiteral("&Férias"),
         QStringLiteral("&Décimo Terceiro"), QStringLiteral("&Adiantamento Salarial"), QStringLiteral("&Quinzenal"),
         QStringLiteral("Di&ferença Salarial"), QStringLiteral("Rescisão &Complementar"),
         QStringLiteral("Férias Coleti&vas"), QStringLiteral("Reajuste de &Salário"),
         QStringLiteral("Transferência s/ Rescisão")},
        GroupBox6);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    l6->addWidget(RadioGroup1);
    RadioGroup7 = new kx::ui::RadioGroup(QStringLiteral(" Modo de Cálculo "),
                                         {QStringLiteral("&Todos Empregados"), QStringLiteral("&Empregado(s) Marcado(s)"),
                                          QStringLiteral("&Individual por Empregado")},
                                         GroupBox6);
    RadioGroup7->setObjectName(QStringLiteral("RadioGroup7"));
    RadioGroup7->setItemIndex(0);
    l6->addWidget(RadioGroup7);
    edtPgtoM = new kx::ui::MaskedEdit(GroupBox6);
    edtPgtoM->setObjectName(QStringLiteral("edtPgtoM"));
    edtPgtoM->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    l6->addWidget(edtPgtoM);
    QPushButton *fecha6 = botao(GroupBox6, l6, "btnFecCalc", QStringLiteral("&Fechar"));
    connect(fecha6, &QPushButton::clicked, GroupBox6, &QWidget::hide);
    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup1Click(); });

    auto data = [](QWidget *pai, QLayout *l, kx::ui::MaskedEdit *&e, const char *name) {
        e = new kx::ui::MaskedEdit(pai);
        e->setObjectName(QLatin1String(name));
        e->setEditMask(QStringLiteral("!99/99/0000;1;_"));
        l->addWidget(e);
    };
    auto rotulo = [](QWidget *pai, QLayout *l, const QString &texto, const char *name = nullptr) {
        auto *r = new QLabel(texto, pai);
        if (name)
            r->setObjectName(QLatin1String(name));
        l->addWidget(r);
        return r;
    };

    QVBoxLayout *l7 = painel(GroupBox7, "GroupBox7", QStringLiteral(" >>> CÁLCULO DE 13° SALÁRIO <<< "));
    Label92 = rotulo(GroupBox7, l7, QStringLiteral(" Calcula ADIANT. 13° SAL junto com o pagamento do mês ? "), "Label92");
    rad_vtipo13 = new kx::ui::RadioGroup(QString(), {QStringLiteral("Sim"), QStringLiteral("Não")}, GroupBox7);
    rad_vtipo13->setObjectName(QStringLiteral("rad_vtipo13"));
    rad_vtipo13->setItemIndex(1);
    l7->addWidget(rad_vtipo13);
    rotulo(GroupBox7, l7, QStringLiteral("Percentual 13° Salário :"));
    edtPerc13 = new QComboBox(GroupBox7);
    edtPerc13->setObjectName(QStringLiteral("edtPerc13"));
    edtPerc13->setEditable(true);
    edtPerc13->addItems({QStringLiteral("30,00"), QStringLiteral("40,00"), QStringLiteral("50,00"),
                         QStringLiteral("100,00")});
    edtPerc13->setCurrentText(QStringLiteral("50,00"));
    l7->addWidget(edtPerc13);
    rad_vcdmedia = new kx::ui::RadioGroup(QStringLiteral(" Calcula Média do 13° Salário ? "),
                                          {QStringLiteral("Detalhada (separa os adicionais do salário base)"),
                                           QStringLiteral("Junta todos adicionais em um salário base(apenas um provento)"),
                                           QStringLiteral("Não inclui média no adiantamento")},
                                          GroupBox7);
    rad_vcdmedia->setObjectName(QStringLiteral("rad_vcdmedia"));
    rad_vcdmedia->setItemIndex(1);
    l7->addWidget(rad_vcdmedia);
    rad_mediaa = new kx::ui::RadioGroup(QStringLiteral(" Confirma a média de cada empregado ? "),
                                        {QStringLiteral("Sim"), QStringLiteral("Não")}, GroupBox7);
    rad_mediaa->setObjectName(QStringLiteral("rad_mediaa"));
    rad_mediaa->setItemIndex(1);
    l7->addWidget(rad_mediaa);
    cb13Comp = new QCheckBox(QStringLiteral("Calcula 13º Complementar ?"), GroupBox7);
    cb13Comp->setObjectName(QStringLiteral("cb13Comp"));
    l7->addWidget(cb13Comp);
    rotulo(GroupBox7, l7, QStringLiteral("Confirme a data pgto:"));
    data(GroupBox7, l7, edtPgtoD, "edtPgtoD");
    btnInf = botao(GroupBox7, l7, "btnInf", QStringLiteral("?"));
    btnInf->setToolTip(QStringLiteral("Sobre o 13º Complementar"));
    SpeedButton54 = botao(GroupBox7, l7, "SpeedButton54", QStringLiteral("&Confirmar"));
    btnCan13 = botao(GroupBox7, l7, "btnCan13", QStringLiteral("&Cancelar"));
    connect(btnInf, &QPushButton::clicked, this, &TPESSOAL::btnInfClick);
    connect(SpeedButton54, &QPushButton::clicked, this, [this] {
        GroupBox7->hide();
        Calcular();
    });
    connect(btnCan13, &QPushButton::clicked, GroupBox7, &QWidget::hide);

    QVBoxLayout *l8 = painel(GroupBox8, "GroupBox8", QStringLiteral(" >>> CÁLCULO DE ADIANTAMENTO <<< "));
    edtPercA = new QLineEdit(GroupBox8);
    edtPercA->setObjectName(QStringLiteral("edtPercA"));
    l8->addWidget(edtPercA);
    auto escolha = [&](kx::ui::RadioGroup *&r, const char *name, const QString &titulo, const QStringList &itens) {
        r = new kx::ui::RadioGroup(titulo, itens, GroupBox8);
        r->setObjectName(QLatin1String(name));
        r->setItemIndex(0);
        l8->addWidget(r);
    };
    escolha(RadioGroup2, "RadioGroup2", QStringLiteral(" Período "),
            {QStringLiteral("&0  Mensal"), QStringLiteral("&1ª semana"), QStringLiteral("&2ª semana"),
             QStringLiteral("&3ª semana"), QStringLiteral("&4ª semana")});
    // each caption stands beside the formula its item computes
    escolha(rad_vformc, "rad_vformc", QStringLiteral(" Forma de Calculo ? "),
            {QStringLiteral("Dias Trabalhados"), QStringLiteral("Dias Trabalhados - 15"), QStringLiteral("Mês Todo")});
    escolha(rad_vincad, "rad_vincad", QString(),
            {QStringLiteral("S = Salario Base"), QStringLiteral("G = Salario+Adicionais")});
    escolha(RadioGroup6, "RadioGroup6", QStringLiteral(" Arredondamento "),
            {QStringLiteral("Inteiro"), QStringLiteral("Arredonda um casa após a vírgula"), QStringLiteral("Não arredonda")});
    SpeedButton51 = botao(GroupBox8, l8, "SpeedButton51", QStringLiteral("&Confirmar"));
    btnCanAdi = botao(GroupBox8, l8, "btnCanAdi", QStringLiteral("&Cancelar"));
    connect(SpeedButton51, &QPushButton::clicked, this, [this] {
        GroupBox8->hide();
        Calcular();
    });
    connect(btnCanAdi, &QPushButton::clicked, GroupBox8, &QWidget::hide);

    QVBoxLayout *l22 = painel(GroupBox22, "GroupBox22", QStringLiteral(" >>> CÁLCULO DE RESCISÃO <<< "));
    DBRadioGroup10 = new kx::ui::RadioGroup(QStringLiteral(" Escolha o Tipo de Aviso "),
                                            {QStringLiteral("&Indenizado pela Empresa"), QStringLiteral("&Trabalhado"),
                                             QStringLiteral("&Descontado do Empregado")},
                                            GroupBox22);
    DBRadioGroup10->setObjectName(QStringLiteral("DBRadioGroup10"));
    l22->addWidget(DBRadioGroup10);
    data(GroupBox22, l22, DBEdit83, "DBEdit83");
    data(GroupBox22, l22, DBEdit84, "DBEdit84");
    auto *causa = new QGroupBox(QStringLiteral("Causa de Afastamento"), GroupBox22);
    auto *lc = new QVBoxLayout(causa);
    T_Caf = new kx::ui::DataGrid(causa);
    T_Caf->setObjectName(QStringLiteral("T_Caf"));
    T_Caf->setDataset(DM->TS_Caf);
    lc->addWidget(T_Caf);
    l22->addWidget(causa);
    l22->addWidget(new QLabel(QStringLiteral("Confirme a data pgto da Rescisão:"), GroupBox22));
    data(GroupBox22, l22, edtPgtoR, "edtPgtoR");
    connect(T_Caf, &QAbstractItemView::clicked, this, [this] { T_CafCellClick(); });
    T_Caf->installEventFilter(this);

    QVBoxLayout *l25 = painel(GroupBox25, "GroupBox25", QStringLiteral(" >>> CÁLCULO DE FÉRIAS <<< "));
    auto *empregado = new QHBoxLayout;
    Label68 = rotulo(GroupBox25, empregado, QStringLiteral("Matrícula:"), "Label68");
    DBText24 = rotulo(GroupBox25, empregado, QString(), "DBText24");
    Label72 = rotulo(GroupBox25, empregado, QStringLiteral("Empregado:"), "Label72");
    DBText25 = rotulo(GroupBox25, empregado, QString(), "DBText25");
    l25->addLayout(empregado);
    auto *gozo = new QGroupBox(QStringLiteral(" GOZO "), GroupBox25);
    auto *lg = new QHBoxLayout(gozo);
    data(gozo, lg, edDfi, "edDfi");
    data(gozo, lg, edDff, "edDff");
    l25->addWidget(gozo);
    GroupBox27 = new QGroupBox(QStringLiteral(" PERÍODO "), GroupBox25);
    GroupBox27->setObjectName(QStringLiteral("GroupBox27"));
    auto *lp = new QHBoxLayout(GroupBox27);
    data(GroupBox27, lp, edPfi, "edPfi");
    data(GroupBox27, lp, edPff, "edPff");
    l25->addWidget(GroupBox27);
    Label162 = rotulo(GroupBox25, l25, QStringLiteral("Dias Vendidos:"), "Label162");
    edDiasVend = new QLineEdit(QStringLiteral("0"), GroupBox25);
    edDiasVend->setObjectName(QStringLiteral("edDiasVend"));
    l25->addWidget(edDiasVend);
    rotulo(GroupBox25, l25, QStringLiteral("Confirme a data pgto:"));
    data(GroupBox25, l25, edtPgtoF, "edtPgtoF");
    DBGrid7 = new kx::ui::DataGrid(GroupBox25);
    DBGrid7->setObjectName(QStringLiteral("DBGrid7"));
    DBGrid7->setDataset(DM->PS_Ferias);
    DBGrid7->setColumns({{QStringLiteral("DFI"), QStringLiteral("Gozo INI.")},
                         {QStringLiteral("DFF"), QStringLiteral("Gozo FIN.")},
                         {QStringLiteral("PFI"), QStringLiteral("Perí. INI.")},
                         {QStringLiteral("PFF"), QStringLiteral("Perí. FIN.")},
                         {QStringLiteral("DIASVENDIDOS"), QStringLiteral("Dias Vendidos")}});
    DBGrid7->setMaximumHeight(110);
    l25->addWidget(DBGrid7);
    lblLinkFerias = new QLabel(QStringLiteral("Confira neste link uma explicação, clicando aqui"), GroupBox25);
    lblLinkFerias->setObjectName(QStringLiteral("lblLinkFerias"));
    lblLinkFerias->setCursor(Qt::PointingHandCursor);
    lblLinkFerias->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    lblLinkFerias->installEventFilter(this);
    l25->addWidget(lblLinkFerias);
    btnConfirmaFer = botao(GroupBox25, l25, "btnConfirmaFer", QStringLiteral("&Confirmar"));
    SpeedButton61 = botao(GroupBox25, l25, "SpeedButton61", QStringLiteral("&Cancelar"));
    connect(btnConfirmaFer, &QPushButton::clicked, this, &TPESSOAL::btnConfirmaFerClick);
    connect(SpeedButton61, &QPushButton::clicked, GroupBox25, &QWidget::hide);
}

void TPESSOAL::abreExplicacaoFerias()
{
    const QString endereco = kx::KordexIni().vacationExplanationAddress();
    if (endereco.isEmpty()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("O endereço desta explicação não está configurado (kordex.ini, seção "
                                         "[Enderecos], ExplicacaoFerias)."));
        return;
    }
    if (!kx::sys::openDocument(endereco))
        dialogs().message(MessageKind::Warning, QStringLiteral("Não foi possível abrir a página ") + endereco);
}

void TPESSOAL::montaObservacoes(QWidget *parent)
{
    GroupBox21 = new QGroupBox(QStringLiteral(" >>> Observação no Contra Cheque <<<"), parent);
    GroupBox21->setObjectName(QStringLiteral("GroupBox21"));
    GroupBox21->setAutoFillBackground(true);
    GroupBox21->hide();
    auto *l = new QVBoxLayout(GroupBox21);
    chkRepete = new QCheckBox(QStringLiteral("Esta observação vai se repetir nos os outros meses ?"), GroupBox21);
    chkRepete->setObjectName(QStringLiteral("chkRepete"));
    l->addWidget(chkRepete);
    for (int i = 0; i < 4; ++i) {
        auto *linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("%1 :").arg(i + 1), GroupBox21));
        edtObs[i] = new QLineEdit(GroupBox21);
        edtObs[i]->setObjectName(QStringLiteral("edtObs%1").arg(i + 1));
        edtObs[i]->setMaxLength(50);
        linha->addWidget(edtObs[i]);
        l->addLayout(linha);
    }
    l->addWidget(new QLabel(QStringLiteral("IMPORTANTE: É limitado o número de 4 linhas para observações."), GroupBox21));
    l->addWidget(new QLabel(
        QStringLiteral("Quando não marcar para repetir, as observações serão delatadas após impressão"), GroupBox21));
    l->addWidget(new QLabel(QStringLiteral("do Contra-Cueque"), GroupBox21));
    auto botao = [&](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, GroupBox21);
        b->setObjectName(QLatin1String(name));
        l->addWidget(b);
    };
    botao(btnAplicaMarcados, "btnAplicaMarcados", QStringLiteral("Aplicar nos Empregados Marcados"));
    botao(btnAplicaTodos, "btnAplicaTodos", QStringLiteral("Aplicar em Todos Empregados"));
    botao(btnFechaObs, "btnFechaObs", QStringLiteral("&Fechar"));
    connect(btnAplicaMarcados, &QPushButton::clicked, this, [this] { aplicaObservacoes(false); });
    connect(btnAplicaTodos, &QPushButton::clicked, this, [this] { aplicaObservacoes(true); });
    connect(btnFechaObs, &QPushButton::clicked, GroupBox21, &QWidget::hide);
}

void TPESSOAL::montaNavegacao()
{
    auto *aba = new QVBoxLayout(TabEventos);
    auto *l = new QHBoxLayout;
    aba->addLayout(l);
    const std::pair<QPushButton **, std::pair<const char *, QString>> botoes[] = {
        {&btnPrimeiro, {"btnPrimeiro", QStringLiteral("Pri&meiro")}},
        {&btnAnterior, {"btnAnterior", QStringLiteral("&Anterior")}},
        {&btnProximo, {"btnProximo", QStringLiteral("Pró&ximo")}},
        {&btnUltimo, {"btnUltimo", QStringLiteral("&Ultimo")}}};
    const int passos[] = {-2, -1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(botoes[i].second.second, TabEventos);
        b->setObjectName(QLatin1String(botoes[i].second.first));
        *botoes[i].first = b;
        l->addWidget(b);
        const int passo = passos[i];
        connect(b, &QPushButton::clicked, this, [this, passo] { navega(passo); });
    }
    l->addStretch();
}

void TPESSOAL::navega(int passo)
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoal(folha))
        return;
    bool inicio = false, fim = false;
    switch (passo) {
    case -2:
        folha->first();
        inicio = true;
        break;
    case 2:
        folha->last();
        fim = true;
        break;
    case -1:
        folha->prior();
        inicio = folha->bof();
        break;
    default:
        folha->next();
        fim = folha->eof();
        break;
    }
    btnPrimeiro->setEnabled(!inicio);
    btnAnterior->setEnabled(!inicio);
    btnProximo->setEnabled(!fim);
    btnUltimo->setEnabled(!fim);
    atualiza_ficha();
}

// --- opening and closing ---------------------------------------------------------

void TPESSOAL::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPESSOAL::FormShow()
{
    Dataset *emp = DM->OS_Empresas;
    sTabPesVista.clear();
    cp->setText(kx::payroll::competenciaInicial(emp->field(QStringLiteral("DIAS_CULTO"))->asString(),
                                                kx::clock::today()));
    vFap = kx::payroll::fatorFap(emp->value(QStringLiteral("FAP")));
    lblEmpresa->setText(textoPessoal(emp, "COD_EMP") + QStringLiteral(" - ") + textoPessoal(emp, "RAZAO_SOCIAL"));

    kx::payroll::PersonnelOpening abertura(*DM, m_tabtxti);
    abertura.ajustaTomadores();
    abertura.abreConsultas();
    abertura.ajustaExames();
    abertura.ajustaLotacoes();
    // Without the standard-tables file the form still opens; the user is told.
    auto doArquivo = [this](const std::function<void()> &passo) {
        try {
            passo();
        } catch (const kx::tabtxt::TabTxtError &e) {
            dialogs().message(MessageKind::Error,
                              QStringLiteral("Não foi possível ler o arquivo de tabelas padrão TABTXTI.TXT:\r\n")
                                  + QString::fromUtf8(e.what()));
        }
    };
    doArquivo([&] {
        kx::payroll::StandardPayrollItems itens(*DM, m_tabtxti);
        itens.codigoOcupado = [this](const QString &codch) {
            dialogs().message(MessageKind::Warning, kx::payroll::mensagemCodigoOcupado(codch));
            ModuleRegistry::abre(QStringLiteral("TTF_Ptrd"), QStringLiteral("Proventos (S-1010)"), this);
        };
        itens.executa();
    });
    if (!DM->PS_Ptrd->isOpen()) {
        DM->PS_Ptrd->setSelectSql(QStringLiteral("select * from P_PTRD ORDER BY codch"));
        DM->PS_Ptrd->open();
    }
    abertura.abreUnidadesHorarios();
    doArquivo([&] {
        abertura.carregaSindicatos();
        abertura.carregaPisos();
    });
    abertura.abreTabelasCodigo();
    abertura.ajustaParametros();

    // as wide as a notebook screen allows
    resize(QSize(1366, 730).boundedTo(kx::ui::roomOnScreen(this)));
    PageControl1->setCurrentIndex(0);
    TabPesShow();
    nPisca = 0;
    cp->setFocus();
    cp->end(false);
    // The month shown is opened at once: its employees listed and its state
    // told, as after leaving the competence; once the form is up, since
    // opening it may show the indices register over it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !m_fechado)
            cpExit();
    });
}

void TPESSOAL::done(int result)
{
    FormClose();
    kx::ui::Form::done(result);
}

void TPESSOAL::closeEvent(QCloseEvent *event)
{
    FormClose();
    kx::ui::Form::closeEvent(event);
}

void TPESSOAL::FormClose()
{
    if (m_fechado)
        return;
    m_fechado = true;
    Timer1->stop();
    if (Tag() == 0) {
        const QList<Dataset *> abertos = {
            DM->PS_Folha, DM->PS_Mov, DM->PS_Prov, DM->PS_Depe, DM->PS_Ferias, DM->PS_Afast, DM->OS_Im, DM->PS_Cargo,
            DM->PS_Funcao, DM->PS_Ptrd, DM->PS_UN, DM->PS_Horario, DM->PS_Escala, DM->OS_Sind, DM->TS_Inss,
            DM->TS_Irrf, DM->TS_Cbo, DM->TS_Vinc, DM->TS_Ocorr, DM->TS_Coda, DM->TS_Gri, DM->TS_Raca, DM->TS_CRFgts,
            DM->TS_CRInss, DM->TS_Fpas, DM->TS_Caf, DM->TS_Faltasi, DM->TS_Cat, DM->TS_Cdepe,
            DM->TS_AGENTE_CAUSADOR, DM->TS_AGENTE_SITUACAO, DM->TS_CODIGO_ACIDENTE, DM->TS_FATORES_RISCO,
            DM->TS_MOTIVOS_AFAST, DM->TS_NATUREZA_LESAO, DM->TS_PARTE_CORPO, DM->TS_SITUACAO_GERADORA};
        for (Dataset *ds : abertos)
            ds->close();
        DM->Q->close();
    }
    Dataset *emp = DM->OS_Empresas;
    if (temLinhaPessoal(emp)) {
        emp->edit();
        emp->setValue(QStringLiteral("DIAS_CULTO"), cp->text());
        emp->post();
    }
    Dataset *var = DM->OS_Variavel;
    if (temLinhaPessoal(var)) {
        var->edit();
        var->setValue(QStringLiteral("ORDEM_PESSOAL"), RadioGroup9->itemIndex());
        var->post();
    }
    DM->Tran_Main->commitRetaining();
}

void TPESSOAL::btnFecClick()
{
    guardaMatricula();
    accept();
}

void TPESSOAL::guardaMatricula()
{
    Dataset *folha = DM->PS_Folha;
    Dataset *emp = DM->OS_Empresas;
    if (!temLinhaPessoal(folha) || !temLinhaPessoal(emp))
        return;
    m_matriculaLembrada = textoPessoal(folha, "MAT");
    emp->edit();
    emp->setValue(QStringLiteral("MAT"), folha->value(QStringLiteral("MAT")));
    emp->post();
    DM->Tran_Main->commitRetaining();
}

bool TPESSOAL::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblLinkFerias && event->type() == QEvent::MouseButtonRelease) {
        abreExplicacaoFerias();
        return true;
    }
    if (watched == cp) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const QString t = key->text();
            if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit())
                return true; // only digits reach the competence
        } else if (event->type() == QEvent::MouseButtonPress) {
            nPisca = 0;
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the competence opens the month; a dialog or another
            // window taking the focus is no leaving.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !m_abrindoMes)
                cpExit();
        }
    } else if (watched == edtPes && event->type() == QEvent::FocusOut) {
        edtPesExit();
    } else if (watched == T_Caf && event->type() == QEvent::FocusOut) {
        T_CafExit();
    } else if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && DBGrid1KeyPress())
            return true;
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TPESSOAL::Timer1Timer()
{
    if (nPisca < 1000) {
        const bool azul = m_corCp == Qt::darkBlue;
        m_corCp = azul ? QColor(Qt::red) : QColor(Qt::darkBlue);
        cp->setStyleSheet(estiloCp(m_corCp.name()));
    }
    ++nPisca;
}

// --- the month ---------------------------------------------------------------------

void TPESSOAL::cpExit()
{
    const QScopedValueRollback<bool> abrindo(m_abrindoMes, true);
    nPisca = 1001;
    const auto mes = kx::payroll::mesDaCompetencia(cp->text());
    if (!mes) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Mês/Ano inválido."));
        // The reports and the calculation read the edit: it shows again the
        // month the form holds, not a month nobody opened.
        if (dIniMes.isValid())
            cp->setText(dIniMes.toString(QStringLiteral("MM/yyyy")));
        return;
    }
    dIniMes = mes->first;
    dFimMes = mes->second;
    const QString formato = QStringLiteral("MM/dd/yyyy");
    dtIniMes = dIniMes.toString(formato);
    dtFimMes = dFimMes.toString(formato);
    dtIniMesAnt = dIniMes.addMonths(-1).toString(formato);
    dtFimMesAnt = dIniMes.addDays(-1).toString(formato);
    const QDate rma = dIniMes.addDays(-30 * qMax(0, edt_rma->text().toInt()));
    dtFimRma = QDate(rma.year(), rma.month(), 1).addMonths(1).addDays(-1).toString(formato);

    kx::payroll::AberturaMes abertura(*DM, estado);
    abertura.calendario(cp->text(), qMax(0, edt_rma->text().toInt()));
    estado.pisca_cp = 1001;
    edtPgtoM->setText(estado.data_pagto.toString(QStringLiteral("dd/MM/yyyy")));
    const bool altera = temDireitoAlteracao();
    Panel58->setEnabled(altera);
    Panel4->setEnabled(altera);
    habilitaBarra(true);

    const bool temTomadores = abertura.tomadores();
    m_temTomadores = temTomadores;
    for (QAction *a : {AlocarTomador, ExcluirTomador})
        a->setVisible(temTomadores);
    abertura.datasDePagamento(cp->text(), estado.data_pagto, [this] {
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Para atender o Evento S-1210, foi implantado data de pagamento\n"
                                         "Mensal/Pro-Labore/Autonomos, Férias e Rescisão\n"
                                         "Para datas em branco, o programa vai sugerir,\n"
                                         "conforme Regime escolhido no cadastro de empresas\n"
                                         "Aguarde..."));
        abrefolha();
    });
    abertura.abreRubricas();
    abertura.mesAcumulado();
    mostraEstadoMes();
    aplicaDireitos();
    abertura.tabelasDoMes();
    abertura.feriadosMunicipais();
    // A month without indices offers their register, then reads them again.
    if (!abertura.indices() && ModuleRegistry::abreSeRegistrado(QStringLiteral("TTF_im"), this))
        abertura.indices();

    Dataset *var = DM->OS_Variavel;
    if (temLinhaPessoal(var) && !var->field(QStringLiteral("ORDEM_PESSOAL"))->isNull())
        RadioGroup9->setItemIndex(var->field(QStringLiteral("ORDEM_PESSOAL"))->asInteger());
    abrefolha();
    abertura.movimentoDoMes();
    abertura.copiaFixos();
    abertura.migraCadastros();
    // the opened month starts from the list's first employee
    if (DM->PS_Folha->isOpen())
        DM->PS_Folha->first();
    atualiza();
    m_corCp = Qt::darkBlue;
    cp->setStyleSheet(estiloCp(QStringLiteral("navy")));
    DBGrid1->setFocus();
}

void TPESSOAL::mostraEstadoMes()
{
    Dataset *acm = DM->OS_Acm;
    m_mesEncerrado = temLinhaPessoal(acm) && textoPessoal(acm, "FECHA_FOLHA") == QLatin1String("*");
    lblEnc->setText(m_mesEncerrado ? QStringLiteral("Encerrado") : QStringLiteral("Em Aberto"));
    for (QPushButton *b : {btnInc_prov, btnAlt_prov, btnExc_prov, btnExr_prov})
        b->setEnabled(!m_mesEncerrado);
    // A closed month takes no new calculation.
    SpeedButton1->setEnabled(!m_mesEncerrado && temDireitoAlteracao());
}

bool TPESSOAL::temDireitoAlteracao() const
{
    return kx::data::possui(kx::data::rotinasDe(*DM), {QStringLiteral("2")});
}

void TPESSOAL::habilitaBarra(bool on)
{
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnRel, btnObs, btneSocial, SpeedButton1, btnTab})
        b->setEnabled(on);
}

void TPESSOAL::aplicaDireitos()
{
    const bool altera = temDireitoAlteracao();
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnObs})
        b->setEnabled(altera);
    SpeedButton1->setEnabled(altera && !m_mesEncerrado);
    btnTab->setEnabled(true);
}

void TPESSOAL::TabPesShow()
{
    cp->setEnabled(true);
    if (sTabPesVista.isEmpty()) {
        habilitaBarra(false);
        sTabPesVista = QStringLiteral("S");
    } else {
        habilitaBarra(true);
    }
    aplicaDireitos();
}

// --- the list ------------------------------------------------------------------------

void TPESSOAL::abrefolha()
{
    const QVariant empresa = DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
    const auto filtro = static_cast<kx::payroll::FiltroLista>(RadioGroup8->itemIndex());
    if (filtro == kx::payroll::FiltroLista::Tomador) {
        if (m_matriculasTomador.isEmpty()) {
            dialogs().message(MessageKind::Warning, MsgNadaTomador);
        } else {
            kx::data::reabre(DM->PS_Folha,
                             kx::payroll::consultaMatriculas(empresa, m_matriculasTomador, RadioGroup9->itemIndex()));
            atualiza();
        }
    } else {
        kx::payroll::FiltroEmpregados f;
        f.empresa = empresa;
        f.filtro = filtro;
        f.ordem = RadioGroup9->itemIndex();
        f.iniMes = dIniMes;
        f.fimMes = dFimMes;
        f.pesquisa = edtPes->text();
        // A previous-period competence only partly typed is left out.
        if (const auto anterior = kx::payroll::mesDaCompetencia(cp_infperant->text()))
            f.mesAnterior = anterior->first;
        kx::data::reabre(DM->PS_Folha, kx::payroll::consultaEmpregados(f));
    }
    Dataset *folha = DM->PS_Folha;
    if (folha->isOpen() && folha->isEmpty() && !edtPes->text().trimmed().isEmpty())
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    voltaAoEmpregado();
    DBGrid1->setFocus();
}

void TPESSOAL::voltaAoEmpregado()
{
    Dataset *folha = DM->PS_Folha;
    const QString mat = !m_matriculaLembrada.isEmpty() ? m_matriculaLembrada
                                                       : DM->OS_Empresas->field(QStringLiteral("MAT"))->asString();
    if (folha->isOpen() && !mat.trimmed().isEmpty())
        folha->locate(QStringLiteral("MAT"), mat);
}

void TPESSOAL::RadioGroup8Click()
{
    switch (static_cast<kx::payroll::FiltroLista>(RadioGroup8->itemIndex())) {
    case kx::payroll::FiltroLista::Todos:
        abrefolha();
        break;
    case kx::payroll::FiltroLista::Tomador: {
        Dataset *tom = DM->PS_Tomador;
        if (!tom->isOpen() || tom->isEmpty())
            return;
        ModuleRegistry::abre(QStringLiteral("TPF_tomador"), QStringLiteral("Tomadores (S-1020)"), this, 1);
        if (!temLinhaPessoal(tom))
            return;
        kx::data::ConsultaSql c = kx::payroll::consultaTomadorMes(
            DM->OS_Empresas->value(QStringLiteral("COD_EMP")), textoPessoal(tom, "COD_TOMADOR"), RadioGroup9->itemIndex(),
            dIniMes, dFimMes);
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(c.sql);
        q.setParams(c.params);
        m_matriculasTomador.clear();
        for (q.open(); !q.eof(); q.next())
            m_matriculasTomador << q.asString(QStringLiteral("MAT"));
        abrefolha();
        break;
    }
    case kx::payroll::FiltroLista::NomeMat:
        for (QWidget *w : {static_cast<QWidget *>(Bevel2), static_cast<QWidget *>(Label42),
                           static_cast<QWidget *>(edtPes)})
            w->show();
        edtPes->setFocus();
        break;
    case kx::payroll::FiltroLista::Limpa:
        break;
    }
}

void TPESSOAL::RadioGroup9Click()
{
    abrefolha();
}

void TPESSOAL::edtPesExit()
{
    if (!edtPes->text().trimmed().isEmpty())
        abrefolha();
}

void TPESSOAL::DBGrid1CellClick()
{
    atualiza();
    Dataset *folha = DM->PS_Folha;
    const bool demitido = temLinhaPessoal(folha) && !folha->field(QStringLiteral("DEMISSAO"))->isNull();
    if (demitido)
        PanelDemitido->setText(QStringLiteral("Empregado Demitido em ")
                               + folha->field(QStringLiteral("DEMISSAO"))->asDate().toString(QStringLiteral("dd/MM/yyyy")));
    PanelDemitido->setVisible(demitido);
}

// --- the current employee ------------------------------------------------------------

void TPESSOAL::limpaTotais()
{
    vTotProv = vTotDesc = vTotInssIr = vLiquido = vProvMenosInssIr = 0;
    vSalario = vSalarioMes = vBaseAcmhe = vBaseSban = vBaseSbsi = 0;
    for (QLabel *l : {edtLiqM, edtLiqF, edtLiqR, edtLiqT, edtLiqD, edtLiqE})
        l->setText(kx::payroll::textoLiquido(0));
    Label76->clear();
    Label78->clear();
    Label78->hide();
}

void TPESSOAL::atualiza()
{
    if (!temLinhaPessoal(DM->PS_Folha) || !dIniMes.isValid()) {
        limpaTotais();
        return;
    }
    if (!DM->PS_Ptrd->isOpen()) {
        DM->PS_Ptrd->setSelectSql(QStringLiteral("select * from P_PTRD ORDER BY codch"));
        DM->PS_Ptrd->open();
    }
    kx::payroll::PeriodoRecarga p;
    p.iniMes = dIniMes;
    p.fimMes = dFimMes;
    p.rescisaoAnterior = kx::payroll::mesDaCompetencia(cp_infperant->text()).has_value();
    p.abaCadastro = PageControl1->currentIndex() == 1;
    p.movimentacaoVisivel = GroupBox2->isVisibleTo(this);
    const kx::payroll::Recarga r = kx::payroll::recarregaEmpregado(*DM, p);
    vTotProv = r.totais.vTotProv;
    vTotDesc = r.totais.vTotDesc;
    vTotInssIr = r.totais.vTotInssIr;
    vLiquido = r.totais.vLiquido;
    vProvMenosInssIr = r.totais.vProvMenosInssIr;
    vSalario = r.salario.vSalario;
    vSalarioMes = r.salario.vSalarioMes;
    vBaseAcmhe = r.salario.vBaseAcmhe;
    vBaseSban = r.salario.vBaseSban;
    vBaseSbsi = r.salario.vBaseSbsi;
    QLabel *liquidos[] = {edtLiqM, edtLiqF, edtLiqR, edtLiqT, edtLiqD, edtLiqE};
    for (int i = 0; i < kx::payroll::GruposLiquido; ++i)
        liquidos[i]->setText(kx::payroll::textoLiquido(r.totais.liquido(i)));
    Label76->setText(r.label76);
    Label78->setText(r.label78);
    Label78->setVisible(r.label78Visivel);
}

void TPESSOAL::atualiza_ficha()
{
    if (temLinhaPessoal(DM->PS_Folha))
        kx::payroll::recarregaFicha(*DM);
}

kx::payroll::ParametrosExecucao TPESSOAL::parametrosDoPainel() const
{
    kx::payroll::ParametrosExecucao p;
    p.tipo = RadioGroup1->itemIndex();
    p.modo = RadioGroup7->itemIndex();
    p.cp = cp->text();
    p.pgtoMensal = edtPgtoM->text();
    p.periodoAdiantamento = RadioGroup2->itemIndex();
    p.baseAdiantamentoSalario = rad_vincad->itemIndex() != 1;
    p.percAdiantamento = edtPercA->text();
    p.formaCalculoAdiantamento = rad_vformc->itemIndex();
    p.arredondamentoAdiantamento = RadioGroup6->itemIndex();
    p.pgtoRescisao = edtPgtoR->text();
    p.adiantamento13Junto = rad_vtipo13->itemIndex() == 0;
    p.decimoComplementar = !cb13Comp->isHidden() && cb13Comp->isChecked();
    p.percDecimo = edtPerc13->currentText();
    p.mediaDecimo = rad_vcdmedia->itemIndex();
    p.confirmaMediaDecimo = rad_mediaa->itemIndex() == 0;
    p.pgtoDecimo = edtPgtoD->text();
    p.inicioFerias = edDfi->text();
    p.fimFerias = edDff->text();
    p.inicioPeriodo = edPfi->text();
    p.fimPeriodo = edPff->text();
    p.diasVendidos = edDiasVend->text();
    p.pgtoFerias = edtPgtoF->text();
    return p;
}

void TPESSOAL::Calcular()
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoal(folha))
        return;
    const kx::payroll::ParametrosExecucao p = parametrosDoPainel();
    QSet<QString> marcados;
    DBGrid1->forEachMarked([&marcados](Dataset &ds) { marcados.insert(ds.field(QStringLiteral("MAT"))->asString()); });

    kx::payroll::PassosFolha passos;
    kx::payroll::ExecucaoFolha execucao(*DM, estado, passos,
                                        [](const QString &caption, const QString &prompt, QString &valor) {
                                            return dialogs().inputQuery(caption, prompt, valor);
                                        });
    try {
        const auto falhas = execucao.executa(p, marcados);
        if (execucao.indisponivel()) {
            const bool junto13 = p.tipo == 0 && p.adiantamento13Junto && p.cp.left(2) == QLatin1String("11");
            const QString nome = junto13 ? QStringLiteral("Adiantamento do 13º Salário junto com o mês")
                                         : RadioGroup1->items().value(p.tipo).remove(QLatin1Char('&'));
            dialogs().message(MessageKind::Information,
                              QStringLiteral("O cálculo \"%1\" ainda não está disponível nesta versão.").arg(nome));
            return;
        }
        if (!execucao.itensAusentes().isEmpty())
            dialogs().message(MessageKind::Warning, kx::payroll::mensagemItensAusentes(execucao.itensAusentes()));
        if (!falhas.isEmpty()) {
            QStringList linhas;
            for (const auto &f : falhas)
                linhas << QStringLiteral("%1: %2").arg(f.mat, f.mensagem);
            dialogs().message(MessageKind::Warning,
                              QStringLiteral("Não foi possível calcular estes empregados; os resultados anteriores "
                                             "deles ficaram como estavam:\n")
                                  + linhas.join(QLatin1Char('\n')));
        }
    } catch (const kx::payroll::ErroEntrada &e) {
        dialogs().message(MessageKind::Error, e.mensagem());
        return;
    }
    atualiza();
    GroupBox6->hide();
}

void TPESSOAL::cal_vdtr()
{
    if (temLinhaPessoal(DM->PS_Folha))
        kx::payroll::calculaDiasTrabalhados(estado, kx::payroll::leDadosDoMes(*DM));
}

// --- menus ------------------------------------------------------------------------------

void TPESSOAL::btnTabClick()
{
    guardaMatricula();
}

void TPESSOAL::btnRelClick()
{
    guardaMatricula();
}

void TPESSOAL::mostraMedias()
{
    if (!temLinhaPessoal(DM->PS_Folha))
        return;
    const QString relatorio =
        kx::payroll::relatorioDeMedias(*DM, estado).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const QString mat = temLinhaPessoal(DM->OS_Empresas) ? textoPessoal(DM->OS_Empresas, "MAT") : QString();
    QFile arquivo(kx::sys::programFile(QStringLiteral("Editor.txt")));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(kx::win1252::encode(relatorio)) < 0) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo.fileName()));
        return;
    }
    arquivo.close();
    ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                         {{QStringLiteral("FontSize"), QStringLiteral("10")}});
    if (!mat.isEmpty())
        DM->PS_Folha->locate(QStringLiteral("MAT"), mat);
}

void TPESSOAL::abreRelatorio(const QString &key, const QString &caption, int depois)
{
    if (key == QLatin1String("Aniversariantes")) {
        mostraAniversariantes();
        return;
    }
    if (key == QLatin1String("N09MdiasparaFriase13Salrio1Click")) {
        mostraMedias();
        return;
    }
    ModuleRegistry::abre(key, caption, this);
    switch (depois) {
    case ReabreVolta:
        abrefolha(); // the list returns to the stored employee itself
        break;
    case Volta:
        voltaAoEmpregado();
        break;
    case VoltaReabre:
        voltaAoEmpregado();
        abrefolha();
        break;
    default:
        break;
    }
}

void TPESSOAL::btneSocialClick()
{
    Dataset *emp = DM->OS_Empresas;
    Dataset *var = DM->OS_Variavel;
    const QString serieParametros = temLinhaPessoal(var) ? textoPessoal(var, "NUM_SERIE") : QString();
    const kx::payroll::ChecagemESocial c = kx::payroll::checaESocial(
        textoPessoal(emp, "CPF_CNPJ"), QDir(kx::sys::programFolder()).exists(QStringLiteral("eSocial/Schemas")),
        textoPessoal(emp, "NUM_SERIE"), serieParametros);
    if (!c.recusa.isEmpty()) {
        dialogs().message(MessageKind::Information, c.recusa);
        return;
    }
    if (c.usaCertificadoContador)
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Não existe certificado digital escolhido no cadastro dessa empresa. Será "
                                         "utilizado o certificado do contador para a transmissão do eSocial."));
    ModuleRegistry::abre(QStringLiteral("TPF_eSocial"), QStringLiteral("eSocial"), this, 0,
                         {{QStringLiteral("cp"), cp->text()},
                          {QStringLiteral("cp_infperant"), cp_infperant->text()},
                          {QStringLiteral("encerrado"), lblEnc->text() == QLatin1String("Encerrado")}});
    if (DM->OS_Acm->isOpen())
        DM->OS_Acm->refresh();
    mostraEstadoMes();
}

bool TPESSOAL::DBGrid1KeyPress()
{
    Dataset *tom = DM->PS_Tomador;
    Dataset *folha = DM->PS_Folha;
    if (!tom->isOpen() || tom->isEmpty() || !temLinhaPessoal(folha))
        return false;
    const QString mat = textoPessoal(folha, "MAT");
    const kx::payroll::MesTomador mes = kx::payroll::leMesTomador(*DM, mat, dIniMes, dFimMes);
    if (mes.entradas.temLinhas)
        tom->locate(QStringLiteral("COD_TOMADOR"), mes.entradas.primeiro);
    const kx::payroll::TrocaTomador t = kx::payroll::decideTrocaTomador(
        mes,
        [this, tom] {
            ModuleRegistry::abre(QStringLiteral("TPF_tomador"), QStringLiteral("Tomadores (S-1020)"), this, 1);
            return temLinhaPessoal(tom) ? textoPessoal(tom, "COD_TOMADOR") : QString();
        },
        [](const QString &pergunta) { return dialogs().confirm(pergunta); });
    if (t.decisao.grava && !gravaTomador(mat, t.decisao.codigo))
        return true;
    if (t.avanca)
        folha->next();
    if (t.decisao.grava || t.avanca)
        atualiza();
    return true;
}

bool TPESSOAL::gravaTomador(const QString &mat, const QString &codigo)
{
    try {
        kx::payroll::gravaTomadorDoMes(*DM, mat, dIniMes, dFimMes, codigo);
    } catch (const kx::payroll::ErroEntrada &e) {
        dialogs().message(MessageKind::Warning, e.mensagem());
        return false;
    }
    return true;
}

void TPESSOAL::AlocarTomadorClick()
{
    Dataset *folha = DM->PS_Folha;
    Dataset *tom = DM->PS_Tomador;
    if (!temLinhaPessoal(folha) || !tom->isOpen())
        return;
    if (!dialogs().confirm(QStringLiteral("Confirma a alocação de tomador ao empregado:\r\n\r\n")
                           + textoPessoal(folha, "EMPREGADO")))
        return;
    dialogs().message(MessageKind::Information, QStringLiteral("Escolha o tomador e tecle ENTER para selecioná-lo."));
    const QString mat = textoPessoal(folha, "MAT");
    const kx::payroll::MesTomador mes = kx::payroll::leMesTomador(*DM, mat, dIniMes, dFimMes);
    if (mes.entradas.temLinhas)
        tom->locate(QStringLiteral("COD_TOMADOR"), mes.entradas.primeiro);
    ModuleRegistry::abre(QStringLiteral("TPF_tomador"), QStringLiteral("Tomadores (S-1020)"), this, 1);
    if (!temLinhaPessoal(tom))
        return;
    const kx::payroll::DecisaoTomador d = kx::payroll::decideAlocacao(
        mes, textoPessoal(tom, "COD_TOMADOR"), [](const QString &pergunta) { return dialogs().confirm(pergunta); });
    if (!d.grava)
        return;
    if (gravaTomador(mat, d.codigo))
        atualiza();
}

void TPESSOAL::ExcluirTomadorClick()
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoal(folha)
        || !dialogs().confirm(QStringLiteral("Confirma a exclusão de tomador do empregado:\r\n\r\n")
                              + textoPessoal(folha, "EMPREGADO")))
        return;
    if (gravaTomador(textoPessoal(folha, "MAT"), QString()))
        atualiza();
}

// The deletion-log line says the user confirmed; the mark never outlives
// the deletion, whatever happens in it.
void TPESSOAL::excluiConfirmado(Dataset *ds)
{
    DM->ExclusaoConfirmada = QStringLiteral("S");
    const auto volta = qScopeGuard([] { DM->ExclusaoConfirmada = QStringLiteral("N"); });
    ds->remove();
    DM->Tran_Main->commitRetaining();
}

void TPESSOAL::btnExcClick()
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoal(folha))
        return;
    if (!dialogs().confirm(QStringLiteral("Elimina o registro corrente ?"))
        || !dialogs().confirm(
            QStringLiteral("Deseja Realmente Eliminar, pois todos dados deste empregado desaparecerá ?")))
        return;
    excluiConfirmado(folha);
    btnNov->setEnabled(true);
    btnExc->setEnabled(!folha->isEmpty());
}

void TPESSOAL::btnExc_provClick()
{
    Dataset *prov = DM->PS_Prov;
    if (!temLinhaPessoal(prov) || !dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return;
    excluiConfirmado(prov);
}

void TPESSOAL::btnObsClick()
{
    GroupBox21->move(555, 48);
    GroupBox21->adjustSize();
    chkRepete->setChecked(false);
    Dataset *folha = DM->PS_Folha;
    for (int i = 0; i < 4; ++i)
        edtObs[i]->setText(temLinhaPessoal(folha) ? folha->field(QStringLiteral("OBS%1").arg(i + 1))->asString() : QString());
    GroupBox21->show();
    GroupBox21->raise();
    edtObs[0]->setFocus();
}

void TPESSOAL::aplicaObservacoes(bool todos)
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoal(folha))
        return;
    auto aplica = [this](Dataset &ds) {
        ds.edit();
        ds.setValue(QStringLiteral("PPP_BRPDH"), chkRepete->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
        for (int i = 0; i < 4; ++i)
            ds.setValue(QStringLiteral("OBS%1").arg(i + 1), edtObs[i]->text().trimmed());
        ds.post();
    };
    if (todos) {
        for (folha->first(); !folha->eof(); folha->next())
            aplica(*folha);
    } else {
        DBGrid1->setMarked(folha->recNo() - 1, true);
        DBGrid1->forEachMarked(aplica);
    }
    DM->Tran_Main->commitRetaining();
}

void TPESSOAL::mostraAniversariantes()
{
    chkMes[kx::clock::today().month() - 1]->setChecked(true);
    PanelAniversario->move(242, 72);
    PanelAniversario->adjustSize();
    PanelAniversario->show();
    PanelAniversario->raise();
    btnImprimeAniv->setFocus();
}

void TPESSOAL::imprimeAniversariantes()
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("SELECT * FROM P_Folha WHERE cod_emp = :emp AND dat_nas IS NOT NULL "
                            "ORDER BY dat_nas,empregado"));
    q.setParam(QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
    std::vector<kx::payroll::Aniversariante> empregados;
    for (q.open(); !q.eof(); q.next())
        empregados.push_back({q.asDate(QStringLiteral("DAT_NAS")), q.asString(QStringLiteral("EMPREGADO")).trimmed()});
    if (empregados.empty()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Não existe aniversariantes nesse mês."));
        return;
    }
    QSet<int> meses;
    for (int m = 0; m < 12; ++m)
        if (chkTodosMeses->isChecked() || chkMes[m]->isChecked())
            meses.insert(m + 1);
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setTitle(QStringLiteral("Aniversariantes"));
        job.setPreview(false);
        kx::payroll::escreveAniversariantes(job, textoPessoal(DM->OS_Empresas, "RAZAO_SOCIAL"), empregados, meses);
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
        job.close();
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    PanelAniversario->hide();
}

// --- calculation panels -------------------------------------------------------------

void TPESSOAL::SpeedButton1Click()
{
    RadioGroup1->setItemIndex(-1);
    GroupBox6->move(335, 68);
    GroupBox6->adjustSize();
    GroupBox6->setVisible(GroupBox6->isHidden());
    GroupBox6->raise();
    Dataset *folha = DM->PS_Folha;
    if (temLinhaPessoal(folha) && !folha->field(QStringLiteral("DEMISSAO"))->isNull()) {
        const QDate proposta = kx::payroll::propostaPagamentoRescisao(
            folha->field(QStringLiteral("DEMISSAO"))->asDate(), textoPessoal(folha, "AVISO") == QLatin1String("I") ? 10 : 1,
            dFimMes);
        edtPgtoR->setText(proposta.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

void TPESSOAL::RadioGroup1Click()
{
    auto mostra = [this](QGroupBox *g) {
        GroupBox6->hide();
        g->adjustSize();
        g->move(335, 68);
        g->show();
        g->raise();
    };
    switch (RadioGroup1->itemIndex()) {
    case 1: {
        Dataset *folha = DM->PS_Folha;
        if (temLinhaPessoal(folha) && DM->TS_Caf->isOpen() && !textoPessoal(folha, "CAUSA").isEmpty())
            DM->TS_Caf->locate(QStringLiteral("COD_CAF"), textoPessoal(folha, "CAUSA"));
        if (temLinhaPessoal(folha))
            kx::payroll::preparaRescisao(*DM, estado);
        carregaRescisao();
        mostra(GroupBox22);
        DBEdit83->setFocus();
        break;
    }
    case 10:
        if (temLinhaPessoal(DM->PS_Folha)) {
            try {
                kx::payroll::transfereSemRescisao(*DM, estado,
                                                  [](const QString &caption, const QString &prompt, QString &valor) {
                                                      return dialogs().inputQuery(caption, prompt, valor);
                                                  });
            } catch (const kx::payroll::ErroEntrada &e) {
                dialogs().message(MessageKind::Error, e.mensagem());
            }
            atualiza();
        }
        GroupBox6->hide();
        break;
    case 0:
        if (cp->text().left(2) != QLatin1String("11")) {
            Calcular();
            break;
        }
        Label92->show();
        rad_vtipo13->show();
        cb13Comp->hide();
        btnInf->hide();
        mostra(GroupBox7);
        break;
    case 2:
    case 8: {
        const bool coletivas = RadioGroup1->itemIndex() == 8;
        GroupBox25->setTitle(coletivas ? QStringLiteral("FÉRIAS COLETIVAS")
                                       : QStringLiteral(" >>> CÁLCULO DE FÉRIAS <<< "));
        for (QWidget *w : std::initializer_list<QWidget *>{Label68, Label72, DBText24, DBText25, GroupBox27, Label162,
                                                           edDiasVend, DBGrid7})
            w->setVisible(!coletivas);
        Dataset *folha = DM->PS_Folha;
        DBText24->setText(temLinhaPessoal(folha) ? textoPessoal(folha, "MAT") : QString());
        DBText25->setText(temLinhaPessoal(folha) ? textoPessoal(folha, "EMPREGADO") : QString());
        edDfi->setText(dIniMes.toString(QStringLiteral("dd/MM/yyyy")));
        mostra(GroupBox25);
        edDfi->setFocus();
        if (!coletivas)
            kx::payroll::lembreteDeOntem(*DM);
        break;
    }
    case 3: {
        Label92->hide();
        rad_vtipo13->hide();
        rad_vcdmedia->setItemIndex(1);
        const bool dezembro = cp->text().left(2) == QLatin1String("12");
        cb13Comp->setVisible(dezembro);
        btnInf->setVisible(dezembro);
        if (dezembro) {
            rad_mediaa->setVisible(RadioGroup7->itemIndex() == 0);
            edtPerc13->setCurrentText(QStringLiteral("100"));
            edtPgtoD->setText(kx::payroll::pagamentoDecimoTerceiro(dIniMes).toString(QStringLiteral("dd/MM/yyyy")));
        } else {
            rad_mediaa->setItemIndex(1);
            edtPerc13->setCurrentText(QStringLiteral("50"));
            edtPgtoD->setText(edtPgtoM->text());
        }
        mostra(GroupBox7);
        break;
    }
    case 4:
        mostra(GroupBox8);
        edtPercA->setFocus();
        break;
    case 9:
        ModuleRegistry::abre(QStringLiteral("TPF_Ajuste"), QStringLiteral("Reajuste de Salário"), this);
        abrefolha();
        break;
    default:
        Calcular();
        break;
    }
}

void TPESSOAL::T_CafCellClick()
{
    Dataset *folha = DM->PS_Folha;
    Dataset *caf = DM->TS_Caf;
    if (!temLinhaPessoal(folha) || !temLinhaPessoal(caf))
        return;
    const QDate aviso = folha->field(QStringLiteral("DTAVISO"))->asDate();
    if (!aviso.isValid()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Informe a data do aviso."));
        DBEdit83->setFocus();
        return;
    }
    // the notice days and the worked notice's end by the one rule of the panel
    kx::payroll::LancamentoRescisao rescisao(*DM);
    const kx::payroll::TipoAviso tipo = kx::payroll::tipoAvisoDe(textoPessoal(folha, "AVISO"));
    nDiasAviso = rescisao.diasAviso(tipo, aviso, folha->field(QStringLiteral("DEMISSAO"))->asDate(),
                                    textoPessoal(caf, "COD_CAF"));
    folha->edit();
    folha->setValue(QStringLiteral("DEMISSAO"),
                    kx::payroll::demissaoPeloAviso(aviso, tipo, nDiasAviso, rescisao.anoAvisoTrabalhado()));
    folha->setValue(QStringLiteral("DIAS_AVISO"), nDiasAviso);
    folha->post();
    DM->Tran_Main->commitRetaining();
    DBEdit84->setFocus();
}

bool TPESSOAL::T_CafExit()
{
    Dataset *caf = DM->TS_Caf;
    if (!temLinhaPessoal(caf) || !textoPessoal(caf, "DESCRICAO").isEmpty())
        return true;
    dialogs().message(MessageKind::Warning, QStringLiteral("Este código não é válido, escolha um código válido para "
                                                           "Rescisão"));
    T_Caf->setFocus();
    return false;
}

void TPESSOAL::btnInfClick()
{
    dialogs().message(MessageKind::Information, TextoDecimoComplementar);
}
