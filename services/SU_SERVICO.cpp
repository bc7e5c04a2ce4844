#include "services/SU_SERVICO.h"
#include "services/SU_SERVICO_p.h"

#include "common/DateRoutines.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "services/CopiaMesAnterior.h"
#include "services/RetencaoLei10833.h"
#include "services/SQ_LivroISS.h"
#include "services/SU_XML.h"
#include "services/ServicoRegras.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using namespace kx::services;
using namespace kx::services::forma;

namespace {

const QString MsgSemIss = QStringLiteral(
    "Não está marcado no cadastro de empresas no quadro FISCAL a opção ISS\r\nVá no cadastro de empresas edite, "
    "marque e depois retorne");
const QString MsgElimina = QStringLiteral("Elimina o registro corrente ?");
const QString FormatoValor = QStringLiteral(",0.00;(,0.00)");

kx::ui::CurrencyEdit *valor(QWidget *pai, const char *nome)
{
    auto *e = new kx::ui::CurrencyEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDecimals(4);
    e->setDisplayFormat(FormatoValor);
    return e;
}

QTableWidget *tabela(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(QLatin1String(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->verticalHeader()->setVisible(false);
    t->setMinimumHeight(90);
    return t;
}

QString quantia(double v)
{
    return kx::ui::CurrencyEdit::format(qRound64(v * 100) * 100, 2);
}

} // namespace

TSS_SERVICO::TSS_SERVICO(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("SS_SERVICO"));
    setWindowTitle(QStringLiteral("SERVIÇO"));
    montaTela();
    // The form's keys make it see every event of its controls first
    // (eventFilter): leaving a field is caught there, once.
    using kx::ui::ModuleRegistry;
    onKey(Qt::Key_F9, [this] { ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1); });
    onKey(Qt::Key_F10, [this] {
        ModuleRegistry::abre(QStringLiteral("TCalculatorForm"), QStringLiteral("Calculadora"), this);
    });
    onKey(Qt::Key_F11, [this] {
        QVariantMap valores{{QStringLiteral("para"), daEmpresa("EMAIL")}};
        if (DM->OS_Variavel->isOpen() && !DM->OS_Variavel->isEmpty())
            valores.insert(QStringLiteral("nomeRemetente"),
                           DM->OS_Variavel->field(QStringLiteral("RAZAO_SOCIAL"))->asString().trimmed());
        ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0, valores);
    });
}

TSS_SERVICO::~TSS_SERVICO() = default;

void TSS_SERVICO::montaTela()
{
    auto *layout = new QVBoxLayout(this);

    auto *titulo = new QHBoxLayout;
    lblEmpresa = new QLabel(this);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    titulo->addWidget(new QLabel(QStringLiteral("SERVIÇO"), this));
    titulo->addWidget(lblEmpresa, 1);
    titulo->addWidget(new QLabel(QStringLiteral("Período :"), this));
    edtDatai = edit(this, "edtDatai");
    edtDataf = edit(this, "edtDataf");
    edtDatai->setInputMask(QStringLiteral("90/99/0000;_"));
    edtDataf->setInputMask(QStringLiteral("99/99/0000;_"));
    titulo->addWidget(edtDatai);
    titulo->addWidget(new QLabel(QStringLiteral("a"), this));
    titulo->addWidget(edtDataf);
    layout->addLayout(titulo);

    auto *barra = new QHBoxLayout;
    btnNov_Ser = botao(this, barra, "btnNov_Ser", QStringLiteral("Novo"));
    btnEdi_Ser = botao(this, barra, "btnEdi_Ser", QStringLiteral("Editar"));
    btnExc_Ser = botao(this, barra, "btnExc_Ser", QStringLiteral("Excluir"));
    btnRel = botao(this, barra, "btnRel", QStringLiteral("Relatórios"));
    btnTab = botao(this, barra, "btnTab", QStringLiteral("Tabelas"));
    btnCap = botao(this, barra, "btnCap", QStringLiteral("Capturar Notas do mês anterior"));
    btnXML = botao(this, barra, "btnXML", QStringLiteral("Importa XML"));
    SpeedButton8 = botao(this, barra, "SpeedButton8", QStringLiteral("Gerar arquivo RPS p/ Prefeituras"));
    btnDMED = botao(this, barra, "btnDMED", QStringLiteral("DMED"));
    barra->addStretch();
    btnFec = botao(this, barra, "btnFec", QStringLiteral("&Fechar"));
    layout->addLayout(barra);
    for (QPushButton *b : {btnNov_Ser, btnEdi_Ser, btnExc_Ser, btnRel})
        b->setEnabled(false);
    setCloseButton(btnFec);

    // The panels the tool bar's "Relatórios" and "Tabelas" show.
    auto painel = [this, layout](QFrame *&membro, const char *nome) {
        membro = new QFrame(this);
        membro->setObjectName(QLatin1String(nome));
        membro->setVisible(false);
        layout->addWidget(membro);
        return new QHBoxLayout(membro);
    };
    auto *rel = painel(PNRel, "PNRel");
    btnLivro = botao(PNRel, rel, "btnLivro", QStringLiteral("Livro de ISS"));
    btnRel2 = botao(PNRel, rel, "btnRel2", QStringLiteral("Lista de Notas Lançadas"));
    SpeedButton4 = botao(PNRel, rel, "SpeedButton4", QStringLiteral("Demonstração de Retenção de INSS"));
    btnTermo = botao(PNRel, rel, "btnTermo", QStringLiteral("Termo de Abertura/Encerramento"));
    SpeedButton5 = botao(PNRel, rel, "SpeedButton5", QStringLiteral("Imprimir Nota"));
    rel->addStretch();
    auto *tab = painel(PNTab, "PNTab");
    btnTabTomador = botao(PNTab, tab, "btnTabTomador", QStringLiteral("Tomador"));
    btnTabFormaPag = botao(PNTab, tab, "btnTabFormaPag", QStringLiteral("Forma de Pagamento"));
    btnTabClientes = botao(PNTab, tab, "btnTabClientes", QStringLiteral("Clientes"));
    btnTabProdutos = botao(PNTab, tab, "btnTabProdutos", QStringLiteral("Produtos"));
    tab->addStretch();
    layout->addWidget(montaArquivos());

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabPes = new QWidget(PageControl1);
    TabPes->setObjectName(QStringLiteral("TabPes"));
    auto *lp = new QVBoxLayout(TabPes);
    auto *saidas = new QGroupBox(QStringLiteral("Saidas"), TabPes);
    auto *ls = new QHBoxLayout(saidas);
    DBGrid1 = new kx::ui::DataGrid(saidas);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(DM->OS_Servico);
    DBGrid1->setColumns({{"DATA", "Dt Emissão"},
                         {"NOTA", "Nota Ini"},
                         {"NOTAF", "Nota Fim"},
                         {"VALOR", "Valor Cont."},
                         {"VNTIS", "Não Trib./Isentas"},
                         {"VMATER", "Vr Material"},
                         {"VALORBC", "Valor BC"},
                         {"ISS", "ISS"},
                         {"ISS_RETIDO", "Iss Ret."},
                         {"VALORD", "IRRF"},
                         {"VALOR_IRA", "Vr IR(Lei 10.833)"},
                         {"COD_IR", "Cd.IR"},
                         {"BCIMP", "BCIMP"},
                         {"COD_TOMADOR", "Tomador"},
                         {"VALOR_RTI", "Vr Ret.INSS"},
                         {"cliente", "cliente"},
                         {"TOM_PRE", "Tomado(T)/Prestador(P)"},
                         {"COD_IRA", "Anexo SN"},
                         {"TPSERVICO", "TP Serviço"}});
    // Cells are edited in place; Enter posts the invoice, the next commit
    // of any operation keeps it.
    DBGrid1->setEditable(true);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, [] { DM->OS_Servico->checkBrowseMode(); });
    ls->addWidget(DBGrid1, 3);
    GroupBox9 = new QGroupBox(QStringLiteral("Detalhe Serviço a Prazo"), saidas);
    GroupBox9->setObjectName(QStringLiteral("GroupBox9"));
    auto *l9 = new QVBoxLayout(GroupBox9);
    DBGrid2 = new kx::ui::DataGrid(GroupBox9);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataset(DM->OS_Servico_Fatu);
    DBGrid2->setColumns({{"DUP", "Duplicata"}, {"DATAV", "Vencimento"}, {"VALOR", "Valor"}});
    l9->addWidget(DBGrid2);
    GroupBox9->setVisible(false);
    ls->addWidget(GroupBox9, 1);
    lp->addWidget(saidas, 1);
    RadioGroup9 = new kx::ui::RadioGroup(QStringLiteral("ORDEM (Click aqui para mudar de opção de ordem)"),
                                         {QStringLiteral("Data Emissão"), QStringLiteral("Nota"),
                                          QStringLiteral("Cod.Cliente")},
                                         TabPes);
    RadioGroup9->setObjectName(QStringLiteral("RadioGroup9"));
    RadioGroup9->setColumns(3);
    RadioGroup9->setItemIndex(0);
    lp->addWidget(RadioGroup9);
    PageControl1->addTab(TabPes, QStringLiteral("Listagem"));
    TabLan_Ser = montaLancamento();
    PageControl1->addTab(TabLan_Ser, QString());
    PageControl1->setTabEnabled(1, false);
    layout->addWidget(PageControl1, 1);

    connect(btnNov_Ser, &QPushButton::clicked, this, &TSS_SERVICO::btnNov_SerClick);
    connect(btnEdi_Ser, &QPushButton::clicked, this, &TSS_SERVICO::btnEdi_SerClick);
    connect(btnExc_Ser, &QPushButton::clicked, this, &TSS_SERVICO::btnExc_SerClick);
    connect(btnFec, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCap, &QPushButton::clicked, this, &TSS_SERVICO::btnCapClick);
    connect(btnRel, &QPushButton::clicked, this, [this] { PNRel->setVisible(!PNRel->isVisible()); });
    connect(btnTab, &QPushButton::clicked, this, [this] { PNTab->setVisible(!PNTab->isVisible()); });
    connect(btnXML, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TSS_XML"), btnXML->text(), this, 0,
                                     {{QStringLiteral("edtDataf"), edtDataf->text()}});
        abreServico();
    });
    connect(btnLivro, &QPushButton::clicked, this, [this] {
        abreServico(true);
        PNRel->setVisible(false);
        kx::ui::ModuleRegistry::abre(QStringLiteral("TSR_LivroISS"), btnLivro->text(), this, 0,
                                     {{QStringLiteral("edtDatai"), edtDatai->text()},
                                      {QStringLiteral("edtDataf"), edtDataf->text()}});
        abreServico();
    });
    connect(btnTermo, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TRF_Termo"), btnTermo->text(), this);
        PNRel->setVisible(false);
    });
    connect(btnRel2, &QPushButton::clicked, this, &TSS_SERVICO::btnRel2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TSS_SERVICO::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TSS_SERVICO::SpeedButton5Click);
    auto tomadores = [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TPF_tomador"), QStringLiteral("Tomador"), this, 1);
        PNTab->setVisible(false);
    };
    connect(btnTabTomador, &QPushButton::clicked, this, tomadores);
    connect(BitBtn2, &QPushButton::clicked, this, tomadores);
    auto formasPag = [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_FormaPag"), QStringLiteral("Forma de Pagamento"), this);
        reabre(DM->FS_FormaPag, QStringLiteral("SELECT * FROM F_FormaPag\nORDER BY cod_ForPag"));
        smbFormaPag->clear();
        for (DM->FS_FormaPag->first(); !DM->FS_FormaPag->eof(); DM->FS_FormaPag->next())
            smbFormaPag->addItem(DM->FS_FormaPag->field(QStringLiteral("DESCRICAO"))->asString());
        DM->FS_FormaPag->first();
        PNTab->setVisible(false);
    };
    connect(btnTabFormaPag, &QPushButton::clicked, this, formasPag);
    connect(BitBtn6, &QPushButton::clicked, this, formasPag);
    connect(btnTabClientes, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Cliente"), QStringLiteral("Clientes"), this, 0);
        PNTab->setVisible(false);
    });
    connect(btnTabProdutos, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Produtos"), QStringLiteral("Produtos"), this, 1);
        PNTab->setVisible(false);
    });
    // A panel the focus leaves goes away.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        for (QFrame *painel : {PNRel, PNTab})
            if (antes && painel->isAncestorOf(antes) && !(depois && painel->isAncestorOf(depois)))
                painel->setVisible(false);
    });
    connect(RadioGroup9, &kx::ui::RadioGroup::itemClicked, this, [this](int) {
        if (DM->OS_Servico->isOpen() && dataIni.isValid())
            abreServico();
    });
    connect(DM->OS_Servico, &Dataset::currentChanged, this, [this](int) {
        if (PageControl1->currentIndex() == 0)
            Atualiza_S();
    });
}

QWidget *TSS_SERVICO::montaLancamento()
{
    auto *pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("TabLan_Ser"));
    auto *coluna = new QVBoxLayout(pagina);

    auto *topo = new QGridLayout;
    lblNNF = new QLabel(QStringLiteral("NF"), pagina);
    sdtNNF = edit(pagina, "sdtNNF", 6);
    lblNNFF = new QLabel(QStringLiteral("NF Fim:"), pagina);
    sdtNNFF = edit(pagina, "sdtNNFF", 6);
    sdtDiaEnt = edit(pagina, "sdtDiaEnt", 2);
    sdtDatal = edit(pagina, "sdtDatal");
    sdtDatal->setEnabled(false);
    sdtCliente = edit(pagina, "sdtCliente");
    sdtCliente->setPlaceholderText(QStringLiteral("Digite o Código do Cliente ou QQ parte do nome e tecle ENTER"));
    BitBtn1 = botao(pagina, nullptr, "BitBtn1", QStringLiteral("..."));
    lblCliente = new QLabel(pagina);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    topo->addWidget(lblNNF, 0, 0);
    topo->addWidget(sdtNNF, 0, 1);
    topo->addWidget(lblNNFF, 0, 2);
    topo->addWidget(sdtNNFF, 0, 3);
    topo->addWidget(new QLabel(QStringLiteral("Data Saida:"), pagina), 0, 4);
    topo->addWidget(sdtDiaEnt, 0, 5);
    topo->addWidget(sdtDatal, 0, 6);
    topo->addWidget(new QLabel(QStringLiteral("Cliente:"), pagina), 1, 0);
    topo->addWidget(sdtCliente, 1, 1, 1, 4);
    topo->addWidget(BitBtn1, 1, 5);
    topo->addWidget(lblCliente, 1, 6, 1, 3);
    coluna->addLayout(topo);

    auto *valores = new QGridLayout;
    struct Campo
    {
        kx::ui::CurrencyEdit *&membro;
        const char *nome;
        const char *rotulo;
        bool federal;
    };
    const Campo campos[] = {
        {sdtValorc, "sdtValorc", "Valor Contábil :", false},
        {sdtVntis, "sdtVntis", "Não Trib. ou Isentas :", false},
        {sdtVmater, "sdtVmater", "Valor do material :", false},
        {sdtBc, "sdtBc", "Base de Cálculo :", false},
        {sdtAl, "sdtAl", "Alíquota ISS :", false},
        {sdtISS, "sdtISS", "ISS :", false},
        {sdtISSR, "sdtISSR", "ISS Retido:", false},
        {sdtVrti, "sdtVrti", "Valor Retenção INSS :", false},
        {sdtAlirrf, "sdtAlirrf", "Al IRPJ Ret.Fonte(%) :", true},
        {sdtVdir, "sdtVdir", "Valor IRPJ Ret.Fonte :", true},
        {sdtAlira, "sdtAlira", "Imp.Fed Rec.Ant.(%) :", true},
        {sdtVirant, "sdtVirant", "Valor Imp.Rec.Antec.:", true},
    };
    int i = 0;
    for (const Campo &c : campos) {
        c.membro = valor(pagina, c.nome);
        auto *rotulo = new QLabel(QString::fromUtf8(c.rotulo), pagina);
        valores->addWidget(rotulo, i / 4, (i % 4) * 2);
        valores->addWidget(c.membro, i / 4, (i % 4) * 2 + 1);
        if (c.federal)
            federais << rotulo << c.membro;
        ++i;
    }
    coluna->addLayout(valores);

    auto *meio = new QHBoxLayout;
    meio->addWidget(new QLabel(QStringLiteral("Obs:"), pagina));
    sdtObs = edit(pagina, "sdtObs", 28);
    meio->addWidget(sdtObs);
    auto *federal = new QGroupBox(QStringLiteral("Imposto Federal Incidente"), pagina);
    auto *lf = new QHBoxLayout(federal);
    auto caixa = [federal, lf](QCheckBox *&m, const char *nome, const QString &texto) {
        m = new QCheckBox(texto, federal);
        m->setObjectName(QLatin1String(nome));
        lf->addWidget(m);
    };
    caixa(sdtSimples, "sdtSimples", QStringLiteral("&SIMPLES"));
    caixa(sdtPis, "sdtPis", QStringLiteral("&Pis"));
    caixa(sdtCofins, "sdtCofins", QStringLiteral("&Cofins"));
    caixa(sdtCSLL, "sdtCSLL", QStringLiteral("CS&LL"));
    caixa(sdtIRPJ, "sdtIRPJ", QStringLiteral("&IRPJ"));
    lf->addWidget(new QLabel(QStringLiteral("Base :"), federal));
    sdtVBCimp = valor(federal, "sdtVBCimp");
    lf->addWidget(sdtVBCimp);
    // What is no number stays in its box, for the save to refuse.
    for (const QuantiaDaNota &q : quantiasDaNota())
        q.edit->setKeepRefusedText(true);
    meio->addWidget(federal, 1);
    coluna->addLayout(meio);

    auto *botoes = new QHBoxLayout;
    btnSal_Ser = botao(pagina, botoes, "btnSal_Ser", QStringLiteral("&Salvar"));
    btnCan_Ser = botao(pagina, botoes, "btnCan_Ser", QStringLiteral("&Cancelar"));
    btnFec_Ser = botao(pagina, botoes, "btnFec_Ser", QStringLiteral("&Fechar"));
    botoes->addStretch();
    coluna->addLayout(botoes);

    auto *pagamento = new QHBoxLayout;
    srdForma_pg = new kx::ui::RadioGroup(QStringLiteral("Condição de Pagamento"),
                                         {QStringLiteral("Vista"), QStringLiteral("Prazo")}, pagina);
    srdForma_pg->setObjectName(QStringLiteral("srdForma_pg"));
    srdForma_pg->setColumns(2);
    srdForma_pg->setItemIndex(0);
    pagamento->addWidget(srdForma_pg);
    lblFormaPag = new QLabel(QStringLiteral("Forma de Pagamento :"), pagina);
    smbFormaPag = new QComboBox(pagina);
    smbFormaPag->setObjectName(QStringLiteral("smbFormaPag"));
    BitBtn6 = botao(pagina, nullptr, "BitBtn6", QStringLiteral("Cadastro Forma Pagto"));
    pagamento->addWidget(lblFormaPag);
    pagamento->addWidget(smbFormaPag, 1);
    pagamento->addWidget(BitBtn6);
    BitBtn2 = botao(pagina, pagamento, "BitBtn2", QStringLiteral("Cadastro Tomador"));
    coluna->addLayout(pagamento);
    GroupBoxFaturas = new QGroupBox(QStringLiteral("Detalhe das Faturas"), pagina);
    GroupBoxFaturas->setObjectName(QStringLiteral("GroupBoxFaturas"));
    auto *lfat = new QVBoxLayout(GroupBoxFaturas);
    DBGridFaturas = tabela(GroupBoxFaturas, "DBGridFaturas",
                           {QStringLiteral("Duplicata"), QStringLiteral("Vencimento"), QStringLiteral("Valor")});
    lfat->addWidget(DBGridFaturas);
    coluna->addWidget(GroupBoxFaturas);
    for (QWidget *w : {static_cast<QWidget *>(lblFormaPag), static_cast<QWidget *>(smbFormaPag),
                       static_cast<QWidget *>(BitBtn6), static_cast<QWidget *>(GroupBoxFaturas)})
        w->setVisible(false);
    srdForma_pg->setVisible(false);

    GroupBoxTomador = new QGroupBox(QStringLiteral("Tomador"), pagina);
    GroupBoxTomador->setObjectName(QStringLiteral("GroupBoxTomador"));
    auto *lt = new QVBoxLayout(GroupBoxTomador);
    DBGridTomador = new kx::ui::DataGrid(GroupBoxTomador);
    DBGridTomador->setObjectName(QStringLiteral("DBGridTomador"));
    DBGridTomador->setDataset(DM->PS_Tomador);
    DBGridTomador->setColumns({{"COD_TOMADOR", "Cod.Tomador"}, {"RAZAO_SOCIAL", "Nome Tomador"}});
    lt->addWidget(DBGridTomador);
    GroupBoxTomador->setVisible(false);
    coluna->addWidget(GroupBoxTomador);

    GroupBoxIndices = new QGroupBox(QStringLiteral("Manutenção de Indices (para esta empresa)"), pagina);
    auto *li = new QHBoxLayout(GroupBoxIndices);
    auto indice = [this, li](kx::ui::CurrencyEdit *&m, const char *nome, const QString &rotulo) {
        li->addWidget(new QLabel(rotulo, GroupBoxIndices));
        m = valor(GroupBoxIndices, nome);
        li->addWidget(m);
    };
    indice(edtAliss, "edtAliss", QStringLiteral("Alíquota ISS (%):"));
    indice(edtIrrfs, "edtIrrfs", QStringLiteral("IRPJ Retido na Fonte (%):"));
    indice(edtDedbc, "edtDedbc", QStringLiteral("Redução na Base de Cálculo (%):"));
    indice(edtAlimpfr, "edtAlimpfr", QStringLiteral("Imp.Federal Rec. Ant. (Lei 10.833) (%):"));
    auto *nota465 = new QLabel(QStringLiteral("(3+1+0,65=4,65%)"), GroupBoxIndices);
    li->addWidget(nota465);
    federais << li->itemAt(2)->widget() << edtIrrfs << li->itemAt(6)->widget() << edtAlimpfr << nota465;
    Button6 = botao(GroupBoxIndices, li, "Button6", QStringLiteral("Gravar"));
    coluna->addWidget(GroupBoxIndices);

    auto *outros = new QHBoxLayout;
    lblCcustos = new QLabel(QStringLiteral("C.Custo:"), pagina);
    cmbCcustos = new QComboBox(pagina);
    cmbCcustos->setObjectName(QStringLiteral("cmbCcustos"));
    cmbCcustos->setEditable(true);
    cmbCcustos->setToolTip(QStringLiteral("Campo opcional, é necessário para emitir PPP"));
    btnCcustos = botao(pagina, nullptr, "btnCcustos", QStringLiteral("..."));
    outros->addWidget(lblCcustos);
    outros->addWidget(cmbCcustos);
    outros->addWidget(btnCcustos);
    outros->addWidget(new QLabel(QStringLiteral("Tp.Serviço(Reinf) :"), pagina));
    cmbTpServico = new QComboBox(pagina);
    cmbTpServico->setObjectName(QStringLiteral("cmbTpServico"));
    cmbTpServico->addItem(QString());
    for (const TipoServico &t : tiposServico())
        cmbTpServico->addItem(QString::fromLatin1(t.codigo) + QLatin1Char(' ') + QString::fromUtf8(t.descricao));
    outros->addWidget(cmbTpServico, 1);
    coluna->addLayout(outros);

    GroupBoxItens = new QGroupBox(QStringLiteral("Itens do Serviço"), pagina);
    GroupBoxItens->setObjectName(QStringLiteral("GroupBoxItens"));
    auto *lit = new QGridLayout(GroupBoxItens);
    edtProds = edit(GroupBoxItens, "edtProds");
    edtProds->setPlaceholderText(QStringLiteral("Digite o CÓD do Serviço ou QQ parte da descrição/tecle ENTER"));
    BitBtn4 = botao(GroupBoxItens, nullptr, "BitBtn4", QStringLiteral("..."));
    lblProduto = new QLabel(GroupBoxItens);
    lblProduto->setObjectName(QStringLiteral("lblProduto"));
    sdt_qtd = valor(GroupBoxItens, "sdt_qtd");
    sdt_vunit = valor(GroupBoxItens, "sdt_vunit");
    lit->addWidget(edtProds, 0, 0, 1, 2);
    lit->addWidget(BitBtn4, 0, 2);
    lit->addWidget(lblProduto, 0, 3, 1, 3);
    lit->addWidget(new QLabel(QStringLiteral("QTD"), GroupBoxItens), 1, 0);
    lit->addWidget(sdt_qtd, 1, 1);
    lit->addWidget(new QLabel(QStringLiteral("Valor Unit."), GroupBoxItens), 1, 2);
    lit->addWidget(sdt_vunit, 1, 3);
    btnExcItem = botao(GroupBoxItens, nullptr, "btnExcItem", QStringLiteral("Excluir item"));
    lit->addWidget(btnExcItem, 1, 4);
    DBGridItens = tabela(GroupBoxItens, "DBGridItens",
                         {QStringLiteral("ITEM"), QStringLiteral("COD. PRODUTO"), QStringLiteral("QTD"),
                          QStringLiteral("VALOR UNIT"), QStringLiteral("SUB_TOTAL")});
    DBGridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lit->addWidget(DBGridItens, 2, 0, 1, 6);
    coluna->addWidget(GroupBoxItens);

    auto *tipos = new QHBoxLayout;
    RadioGroup2 = new kx::ui::RadioGroup(QStringLiteral("Tipo de Serviço ?"),
                                         {QStringLiteral("Tomado"), QStringLiteral("Prestado")}, pagina);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setColumns(2);
    RadioGroup2->setItemIndex(1);
    tipos->addWidget(RadioGroup2);
    RadioGroup3 = new kx::ui::RadioGroup(QStringLiteral("Anexo Simples Nacional"),
                                         {QStringLiteral("Anexo I"), QStringLiteral("Anexo II"),
                                          QStringLiteral("Anexo III"), QStringLiteral("Anexo IV"),
                                          QStringLiteral("Anexo V")},
                                         pagina);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setColumns(5);
    tipos->addWidget(RadioGroup3, 1);
    coluna->addLayout(tipos);
    coluna->addWidget(montaReceber());
    coluna->addStretch();

    connect(btnSal_Ser, &QPushButton::clicked, this, &TSS_SERVICO::btnSal_SerClick);
    connect(btnCan_Ser, &QPushButton::clicked, this, &TSS_SERVICO::btnCan_SerClick);
    connect(btnFec_Ser, &QPushButton::clicked, this, &TSS_SERVICO::btnFec_SerClick);
    connect(Button6, &QPushButton::clicked, this, &TSS_SERVICO::Button6Click);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Cliente"), QStringLiteral("Clientes"), this, 1);
        mostraCliente();
        abreReceber();
    });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        edtProds->clear();
        edtProdsEnter();
    });
    connect(btnExcItem, &QPushButton::clicked, this, [this] {
        nota.excluiItem(DBGridItens->currentRow());
        mostraItens();
    });
    connect(srdForma_pg, &kx::ui::RadioGroup::itemClicked, this, [this](int i) {
        for (QWidget *w : {static_cast<QWidget *>(lblFormaPag), static_cast<QWidget *>(smbFormaPag),
                           static_cast<QWidget *>(BitBtn6), static_cast<QWidget *>(GroupBoxFaturas)})
            w->setVisible(i == 1);
        nota.aPrazo = i == 1;
        focusNextChild();
    });
    connect(btnCcustos, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_CCusto"), QStringLiteral("C.Custo"), this, 1);
        cmbCcustos->clear();
        if (DM->OS_Ccusto->isOpen())
            for (DM->OS_Ccusto->first(); !DM->OS_Ccusto->eof(); DM->OS_Ccusto->next())
                cmbCcustos->addItem(DM->OS_Ccusto->field(QStringLiteral("COD_CCUSTO"))->asString().trimmed());
        cmbCcustos->setFocus();
    });
    return pagina;
}

QWidget *TSS_SERVICO::montaReceber()
{
    GroupBox8 = new QGroupBox(QStringLiteral("Contas a Receber"), TabLan_Ser ? TabLan_Ser : this);
    GroupBox8->setObjectName(QStringLiteral("GroupBox8"));
    auto *l = new QVBoxLayout(GroupBox8);
    PageControl2 = new QTabWidget(GroupBox8);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    TabLis_cr = new QWidget(PageControl2);
    auto *ll = new QHBoxLayout(TabLis_cr);
    DBGrid_cr = new kx::ui::DataGrid(TabLis_cr);
    DBGrid_cr->setObjectName(QStringLiteral("DBGrid_cr"));
    DBGrid_cr->setDataset(DM->XS_CPR);
    DBGrid_cr->setColumns({{"VENCIMENTO", "Vencimento"},
                           {"NUM_DOCUMENTO", "Num Documento"},
                           {"EMISSAO", "Emissão"},
                           {"VALOR", "Valor"}});
    DBGrid_cr->setMinimumHeight(90);
    ll->addWidget(DBGrid_cr, 1);
    auto *lb = new QVBoxLayout;
    btnInc_cr = botao(TabLis_cr, lb, "btnInc_cr", QStringLiteral("I&ncluir"));
    btnAlt_cr = botao(TabLis_cr, lb, "btnAlt_cr", QStringLiteral("A&lterar"));
    btnExc_cr = botao(TabLis_cr, lb, "btnExc_cr", QStringLiteral("Excl&uir"));
    btnBai_cr = botao(TabLis_cr, lb, "btnBai_cr", QStringLiteral("&Baixa"));
    ll->addLayout(lb);
    PageControl2->addTab(TabLis_cr, QStringLiteral("Lista"));

    TabEdi_cr = new QWidget(PageControl2);
    auto *le = new QFormLayout(TabEdi_cr);
    auto campo = [](QWidget *pai, QFormLayout *f, kx::ui::DataEdit *&m, const char *nome, const QString &rotulo,
                    const char *coluna) {
        m = new kx::ui::DataEdit(pai);
        m->setObjectName(QLatin1String(nome));
        m->bind(DM->XS_CPR, QLatin1String(coluna));
        f->addRow(rotulo, m);
    };
    campo(TabEdi_cr, le, edtNumDoc_cr, "edtNumDoc_cr", QStringLiteral("Num. Doc. :"), "NUM_DOCUMENTO");
    campo(TabEdi_cr, le, edtEmissao_cr, "edtEmissao_cr", QStringLiteral("Emissão :"), "EMISSAO");
    campo(TabEdi_cr, le, edtVencimento_cr, "edtVencimento_cr", QStringLiteral("Vencimento :"), "VENCIMENTO");
    campo(TabEdi_cr, le, edtValor_cr, "edtValor_cr", QStringLiteral("Valor :"), "VALOR");
    auto *be = new QHBoxLayout;
    btnCon_cr = botao(TabEdi_cr, be, "btnCon_cr", QStringLiteral("&Confirma"));
    btnDes_cr = botao(TabEdi_cr, be, "btnDes_cr", QStringLiteral("&Desiste"));
    le->addRow(be);
    PageControl2->addTab(TabEdi_cr, QStringLiteral("Edição"));

    TabBai_cr = new QWidget(PageControl2);
    auto *lba = new QFormLayout(TabBai_cr);
    campo(TabBai_cr, lba, edtDataPag_cr, "edtDataPag_cr", QStringLiteral("Data do Pagamento :"), "DATA_PAGAMENTO");
    campo(TabBai_cr, lba, edtValorPago_cr, "edtValorPago_cr", QStringLiteral("Valor Pago :"), "VALOR_PAGO");
    auto *esp = new QHBoxLayout;
    cmbEspecie_cr = new kx::ui::DataComboBox(TabBai_cr);
    cmbEspecie_cr->setObjectName(QStringLiteral("cmbEspecie_cr"));
    cmbEspecie_cr->bind(DM->XS_CPR, QStringLiteral("COD_ESPECIE"));
    esp->addWidget(cmbEspecie_cr, 1);
    btnEspecie_cr = botao(TabBai_cr, esp, "btnEspecie_cr", QStringLiteral("..."));
    lba->addRow(QStringLiteral("Espécie :"), esp);
    auto *bb = new QHBoxLayout;
    btnConBai_cr = botao(TabBai_cr, bb, "btnConBai_cr", QStringLiteral("&Confirma a Baixa"));
    btnDesBai_cr = botao(TabBai_cr, bb, "btnDesBai_cr", QStringLiteral("&Desiste da Baixa"));
    lba->addRow(bb);
    PageControl2->addTab(TabBai_cr, QStringLiteral("Baixa"));
    PageControl2->setTabEnabled(1, false);
    PageControl2->setTabEnabled(2, false);
    l->addWidget(PageControl2);
    lblContaReceita = new QLabel(GroupBox8);
    lblContaReceita->setObjectName(QStringLiteral("lblContaReceita"));
    l->addWidget(lblContaReceita);
    GroupBox8->setVisible(false);

    connect(btnInc_cr, &QPushButton::clicked, this, &TSS_SERVICO::btnInc_crClick);
    connect(btnAlt_cr, &QPushButton::clicked, this, &TSS_SERVICO::btnAlt_crClick);
    connect(btnExc_cr, &QPushButton::clicked, this, &TSS_SERVICO::btnExc_crClick);
    connect(btnBai_cr, &QPushButton::clicked, this, &TSS_SERVICO::btnBai_crClick);
    connect(btnCon_cr, &QPushButton::clicked, this, &TSS_SERVICO::btnCon_crClick);
    connect(btnDes_cr, &QPushButton::clicked, this, &TSS_SERVICO::btnDes_crClick);
    connect(btnConBai_cr, &QPushButton::clicked, this, &TSS_SERVICO::btnConBai_crClick);
    connect(btnDesBai_cr, &QPushButton::clicked, this, &TSS_SERVICO::btnDesBai_crClick);
    connect(btnEspecie_cr, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Especie"), QStringLiteral("Espécie"), this);
    });
    return GroupBox8;
}

void TSS_SERVICO::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TSS_SERVICO::FormShow()
{
    const QVariant emp = empresa();
    lblEmpresa->setText(emp.toString() + QStringLiteral(" / ") + daEmpresa("RAZAO_SOCIAL"));
    RadioGroup3->setVisible(daEmpresa("CNF1").startsWith(QLatin1String("03")));
    reabre(DM->FS_FormaPag, QStringLiteral("SELECT * FROM F_FormaPag\nORDER BY cod_ForPag"));
    smbFormaPag->clear();
    for (DM->FS_FormaPag->first(); !DM->FS_FormaPag->eof(); DM->FS_FormaPag->next())
        smbFormaPag->addItem(DM->FS_FormaPag->field(QStringLiteral("DESCRICAO"))->asString());
    DM->FS_FormaPag->first();
    if (mantemContasReceber(daEmpresa("MJM_CONV_VAL"))) {
        reabre(DM->XS_CAP, QStringLiteral("select * from X_CAP\nwhere cod_emp = :emp\nORDER BY cod_conta"),
               {{QStringLiteral("emp"), emp}});
        const ContaReceita conta = contaReceita(*DM, emp.toInt());
        if (!conta.codConta.isEmpty())
            DM->XS_CAP->locate(QStringLiteral("COD_CONTA"), conta.codConta);
        lblContaReceita->setText(QStringLiteral("Conta Destino Receita: ") + conta.codConta + QStringLiteral("  ")
                                 + (DM->XS_CAP->hasCurrentRow()
                                        ? DM->XS_CAP->field(QStringLiteral("DESCRICAO"))->asString()
                                        : QString()));
    }
    reabre(DM->PS_Tomador, QStringLiteral("select * from P_Tomador\nwhere cod_emp = :emp\nORDER BY cod_tomador"),
           {{QStringLiteral("emp"), emp}});
    garanteSerieServico(*DM);
    reabre(DM->OS_Servico, QStringLiteral("SELECT * FROM O_Servico\nwhere cod_emp < 0"));
    reabre(DM->OS_Ccusto, QStringLiteral("SELECT * FROM O_Ccusto\nwhere cod_emp = :emp\nORDER BY cod_ccusto"),
           {{QStringLiteral("emp"), emp}});
    cmbCcustos->clear();
    for (DM->OS_Ccusto->first(); !DM->OS_Ccusto->eof(); DM->OS_Ccusto->next())
        cmbCcustos->addItem(DM->OS_Ccusto->field(QStringLiteral("COD_CCUSTO"))->asString().trimmed());
    mostraListagem();
    edtDatai->setText(textoData(inicioProposto(kx::clock::today())));
    edtDatai->setFocus();
}

bool TSS_SERVICO::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    // Leaving a field for another of the form; not the window losing focus
    // to a message box or another window.
    const bool sai = tipo == QEvent::FocusOut
                     && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
                     && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && isVisible()
                     && !m_fechando && !m_voltando;
    if (sai) {
        if (watched == edtDatai)
            edtDataiExit();
        else if (watched == edtDataf)
            edtDatafExit();
        else if (watched == sdtNNF)
            sdtNNFExit();
        else if (watched == sdtDiaEnt)
            sdtDiaEntExit();
        else if (watched == sdtCliente)
            sdtClienteExit();
        else if (watched == sdtValorc)
            sdtValorcExit();
        else if (watched == sdtVntis || watched == sdtVmater)
            sdtVntisExit();
        else if (watched == sdtAl)
            sdtAlExit();
        else if (watched == sdtVrti)
            sdtVrtiExit();
        else if (watched == sdtAlirrf)
            sdtAlirrfExit();
        else if (watched == sdtAlira)
            sdtAliraExit();
        else if (watched == smbFormaPag)
            smbFormaPagExit();
        else if (watched == sdt_vunit)
            sdt_vunitExit();
    } else if (tipo == QEvent::KeyPress && watched == edtProds) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !edtProds->text().trimmed().isEmpty()) {
            edtProdsEnter();
            return true;
        }
    } else if (tipo == QEvent::Enter
               && (watched == DBGrid1->viewport() || watched == PageControl1 || watched == btnExc_Ser
                   || watched == btnFec)) {
        // The mouse over the list, the pages, "Excluir" or "&Fechar" puts the panels away.
        PNRel->setVisible(false);
        PNTab->setVisible(false);
    } else if (tipo == QEvent::KeyPress && watched == DBGrid1
               && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F5) {
        const auto linhas = linhasDaLista();
        Clientes clientes = clientesDaEmpresa();
        imprime([&](kx::print::TextPrintJob &job) { escreveListaClientes(job, linhas, clientes); }, false);
        return true;
    } else if ((tipo == QEvent::KeyRelease || tipo == QEvent::MouseButtonRelease)
               && (watched == DBGrid1 || watched == DBGrid1->viewport())) {
        Atualiza_S();
    }
    if (tipo == QEvent::FocusOut && (watched == sdtVirant || watched == sdtVBCimp) && sai)
        btnSal_Ser->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

// --- period and list --------------------------------------------------------

void TSS_SERVICO::edtDataiExit()
{
    if (daEmpresa("MISS") != QLatin1String("S")) {
        m_fechando = true;
        dialogs().message(MessageKind::Error, MsgSemIss);
        reject();
        return;
    }
    if (!dataDigitada(edtDatai))
        return;
    edtDataf->setText(textoData(fimDoPeriodo(dataDoTexto(edtDatai->text()))));
}

// A date that does not exist is told and its field keeps the focus, instead
// of the list staying on the period before without a word.
bool TSS_SERVICO::dataDigitada(QLineEdit *campo)
{
    try {
        StrToDate(campo->text());
        return true;
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(e.what()));
        voltaPara(campo);
        return false;
    }
}

void TSS_SERVICO::edtDatafExit()
{
    if (!dataDigitada(edtDataf))
        return;
    const QDate inicio = dataDoTexto(edtDatai->text()), fim = dataDoTexto(edtDataf->text());
    if (!inicio.isValid() || !fim.isValid())
        return;
    dataIni = inicio;
    dataFim = fim;
    criaPastaXml(kx::sys::programFolder(), empresa().toInt(), fim);
    const QVariantMap mes{{QStringLiteral("mes"), inicio.month()}, {QStringLiteral("ano"), inicio.year()}};
    const QString sqlMes = QStringLiteral("select * from O_IM\nWHERE mes = :mes\nAND ano = :ano");
    reabre(DM->OS_Im, sqlMes, mes);
    if (DM->OS_Im->isEmpty()) {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TTF_im"), QStringLiteral("Índices"), this);
        reabre(DM->OS_Im, sqlMes, mes);
    }
    for (QPushButton *b : {btnNov_Ser, btnEdi_Ser, btnExc_Ser, btnRel, btnTab})
        b->setEnabled(true);
    if (DM->OS_Variavel->isOpen() && DM->OS_Variavel->hasCurrentRow()) {
        const QVariant ordem = DM->OS_Variavel->value(QStringLiteral("ORDEM_SERVICO"));
        if (!ordem.isNull() && ordem.toInt() >= 0 && ordem.toInt() <= 2)
            RadioGroup9->setItemIndex(ordem.toInt());
    }
    abreServico();
    DBGrid1->setFocus();
}

void TSS_SERVICO::abreServico(bool soPrestadas)
{
    if (!dataIni.isValid() || !dataFim.isValid())
        return;
    if (DM->OS_Servico->isOpen())
        DM->OS_Servico->checkBrowseMode();
    QString ordem;
    switch (RadioGroup9->itemIndex()) {
    case 0: ordem = QStringLiteral("ORDER BY O_Servico.data,O_Servico.nota"); break;
    case 1: ordem = QStringLiteral("ORDER BY O_Servico.nota"); break;
    default: ordem = QStringLiteral("ORDER BY cod_cliente"); break;
    }
    reabre(DM->OS_Servico,
           QStringLiteral("SELECT * FROM O_Servico\nwhere O_Servico.cod_emp = :emp\nAND O_Servico.data >= :datai\n"
                          "AND O_Servico.data <= :dataf\n")
               + (soPrestadas ? QStringLiteral("AND (TOM_PRE IS NULL OR TOM_PRE <> 'T')\n") : QString()) + ordem,
           {{QStringLiteral("emp"), empresa()},
            {QStringLiteral("datai"), dataIni.startOfDay()},
            {QStringLiteral("dataf"), dataFim.startOfDay()}});
    Atualiza_S();
}

void TSS_SERVICO::Atualiza_S()
{
    const QVariant id = DM->OS_Servico->hasCurrentRow() ? DM->OS_Servico->value(QStringLiteral("ID_SERVICO"))
                                                         : QVariant();
    reabre(DM->OS_Servico_Fatu,
           QStringLiteral("SELECT * FROM O_Servico_Fatu\nwhere cod_emp = :emp\nAND ID_Servico = :id"),
           {{QStringLiteral("emp"), empresa()}, {QStringLiteral("id"), id.toInt() > 0 ? id.toInt() : 0}});
    GroupBox9->setVisible(!DM->OS_Servico_Fatu->isEmpty());
}

// --- pages ------------------------------------------------------------------

void TSS_SERVICO::mostraListagem()
{
    PageControl1->setTabEnabled(0, true);
    PageControl1->setCurrentIndex(0);
    PageControl1->setTabEnabled(1, false);
    PageControl1->setTabText(1, QString());
    if (dataIni.isValid())
        for (QPushButton *b : {btnNov_Ser, btnEdi_Ser, btnExc_Ser})
            b->setEnabled(true);
    reabre(DM->FS_Cliente, QStringLiteral("select * from F_Cliente where cod_emp = :emp"),
           {{QStringLiteral("emp"), empresa()}});
}

void TSS_SERVICO::mostraLancamento()
{
    PageControl1->setTabText(1, QStringLiteral("Lançamento"));
    PageControl1->setTabEnabled(1, true);
    PageControl1->setCurrentIndex(1);
    PageControl1->setTabEnabled(0, false);
    for (QPushButton *b : {btnNov_Ser, btnEdi_Ser, btnExc_Ser})
        b->setEnabled(false);
    const bool temCcusto = DM->OS_Ccusto->isOpen() && !DM->OS_Ccusto->isEmpty();
    for (QWidget *w : {static_cast<QWidget *>(lblCcustos), static_cast<QWidget *>(cmbCcustos),
                       static_cast<QWidget *>(btnCcustos)})
        w->setVisible(temCcusto);
    GroupBoxTomador->setVisible(false);
    sdtDatal->setText(edtDatai->text().mid(3, 7));
    edtAliss->setAmount(numeroDaEmpresa("ALISS"));
    edtIrrfs->setAmount(numeroDaEmpresa("IRRFS"));
    edtDedbc->setAmount(numeroDaEmpresa("DEDBC"));
    edtAlimpfr->setAmount(DM->OS_Im->isOpen() && DM->OS_Im->hasCurrentRow()
                              ? DM->OS_Im->field(QStringLiteral("ALIMPFR"))->asDouble()
                              : 0.0);
    const bool nrange = DM->OS_Variavel->isOpen() && DM->OS_Variavel->hasCurrentRow()
                        && DM->OS_Variavel->field(QStringLiteral("NFFINAL"))->asString().trimmed()
                               == QLatin1String("S");
    lblNNF->setText(nrange ? QStringLiteral("NF Inicio") : QStringLiteral("NF"));
    lblNNFF->setVisible(nrange);
    sdtNNFF->setVisible(nrange);
    abreReceber();
}

bool TSS_SERVICO::empresaEmSimples() const
{
    return daEmpresa("COD_TRIB") == QLatin1String("Y");
}

// The Simples / non-Simples layout and the default rates.
void TSS_SERVICO::layoutTributacao()
{
    const bool simples = empresaEmSimples();
    sdtSimples->setVisible(simples);
    for (QWidget *w : std::as_const(federais))
        w->setVisible(!simples);
    const double aliss = numeroDaEmpresa("ALISS");
    sdtAl->setAmount(aliss > 0 ? aliss : 5.0);
    if (!simples) {
        const double irrfs = numeroDaEmpresa("IRRFS");
        sdtAlirrf->setAmount(irrfs > 0 ? irrfs : 0.0);
        const double alimpfr = DM->OS_Im->isOpen() && DM->OS_Im->hasCurrentRow()
                                   ? DM->OS_Im->field(QStringLiteral("ALIMPFR"))->asDouble()
                                   : 0.0;
        sdtAlira->setAmount(alimpfr > 0 ? alimpfr : 0.0);
    }
}

void TSS_SERVICO::btnNov_SerClick()
{
    // The page changes hands: the fields it leaves are not checked.
    const QScopedValueRollback<bool> trocando(m_voltando, true);
    clienteEscolhido = 0;
    mostraLancamento();
    limpaEntrada();
    const bool simples = empresaEmSimples();
    sdtSimples->setChecked(simples);
    for (QCheckBox *c : {sdtPis, sdtCofins, sdtCSLL, sdtIRPJ})
        c->setChecked(!simples);
    layoutTributacao();
    RadioGroup3->setItemIndex(-1);
    RadioGroup2->setItemIndex(1);
    modoNovo = true;
    nota = NotaServico();
    clienteEscolhido = 0;
    mostraCliente();
    mostraItens();
    sdtNNF->setFocus();
}

void TSS_SERVICO::btnEdi_SerClick()
{
    DM->OS_Servico->checkBrowseMode();
    // The page changes hands: the fields it leaves are not checked.
    const QScopedValueRollback<bool> trocando(m_voltando, true);
    if (!DM->OS_Servico->hasCurrentRow())
        return;
    nota = carregaNota(*DM, DM->OS_Servico->value(QStringLiteral("ID_SERVICO")).toInt());
    clienteEscolhido = nota.valor(QStringLiteral("COD_CLIENTE")).toInt();
    mostraLancamento();
    limpaEntrada();
    carregaNaTela();
    modoNovo = false;
    sdtNNF->setFocus();
}

// The edits from the invoice held by the entry.
void TSS_SERVICO::carregaNaTela()
{
    const QDate data = nota.valor(QStringLiteral("DATA")).toDate();
    sdtDiaEnt->setText(data.isValid() ? data.toString(QStringLiteral("dd")) : QString());
    if (data.isValid())
        sdtDatal->setText(data.toString(QStringLiteral("MM/yyyy")));
    sdtNNF->setText(nota.valor(QStringLiteral("NOTA")).toString());
    sdtNNFF->setText(nota.valor(QStringLiteral("NOTAF")).toString());
    sdtObs->setText(nota.valor(QStringLiteral("OBS")).toString());
    for (const QuantiaDaNota &q : quantiasDaNota()) {
        const double v = nota.numero(QLatin1String(q.coluna));
        q.edit->setAmount(v > 0 ? v : 0.0);
    }
    const bool rti = nota.numero(QStringLiteral("VALOR_RTI")) > 0;
    GroupBoxTomador->setVisible(rti);
    if (rti)
        DM->PS_Tomador->locate(QStringLiteral("COD_TOMADOR"), nota.valor(QStringLiteral("COD_TOMADOR")));
    const QString codIr = nota.valor(QStringLiteral("COD_IR")).toString();
    sdtSimples->setChecked(temLetra(codIr, QLatin1Char('S')));
    sdtPis->setChecked(temLetra(codIr, QLatin1Char('P')));
    sdtCofins->setChecked(temLetra(codIr, QLatin1Char('C')));
    sdtCSLL->setChecked(temLetra(codIr, QLatin1Char('L')));
    sdtIRPJ->setChecked(temLetra(codIr, QLatin1Char('I')));
    srdForma_pg->setVisible(true);
    srdForma_pg->setItemIndex(nota.aPrazo ? 1 : 0);
    for (QWidget *w : {static_cast<QWidget *>(lblFormaPag), static_cast<QWidget *>(smbFormaPag),
                       static_cast<QWidget *>(BitBtn6), static_cast<QWidget *>(GroupBoxFaturas)})
        w->setVisible(nota.aPrazo);
    layoutTributacao();
    RadioGroup3->setItemIndex(indiceAnexo(nota.valor(QStringLiteral("COD_IRA")).toString()));
    RadioGroup2->setItemIndex(nota.valor(QStringLiteral("TOM_PRE")).toString() == QLatin1String("T") ? 0 : 1);
    const QString ccusto = nota.valor(QStringLiteral("COD_CCUSTO")).toString().trimmed();
    cmbCcustos->setCurrentText(ccusto);
    const QString tp = nota.valor(QStringLiteral("TPSERVICO")).toString().trimmed();
    cmbTpServico->setCurrentIndex(0);
    for (int i = 1; i < cmbTpServico->count(); ++i)
        if (!tp.isEmpty() && cmbTpServico->itemText(i).startsWith(tp))
            cmbTpServico->setCurrentIndex(i);
    clienteEscolhido = nota.valor(QStringLiteral("COD_CLIENTE")).toInt();
    reabre(DM->FS_Cliente, QStringLiteral("select * from F_Cliente where cod_emp = :emp\nand cod_Cliente = :cli"),
           {{QStringLiteral("emp"), empresa()}, {QStringLiteral("cli"), clienteEscolhido > 0 ? clienteEscolhido : 0}});
    mostraCliente();
    mostraItens();
    mostraParcelas();
}

void TSS_SERVICO::limpaEntrada()
{
    for (QLineEdit *e : {sdtNNF, sdtNNFF, sdtDiaEnt, sdtObs, sdtCliente, edtProds})
        e->clear();
    for (kx::ui::CurrencyEdit *e : {sdtValorc, sdtVntis, sdtVmater, sdtBc, sdtISS, sdtISSR, sdtVrti, sdtVdir,
                                    sdtVBCimp, sdtVirant, sdt_qtd, sdt_vunit})
        e->setAmount(0);
    srdForma_pg->setItemIndex(0);
    srdForma_pg->setVisible(false);
    for (QWidget *w : {static_cast<QWidget *>(lblFormaPag), static_cast<QWidget *>(smbFormaPag),
                       static_cast<QWidget *>(BitBtn6), static_cast<QWidget *>(GroupBoxFaturas)})
        w->setVisible(false);
    DBGridFaturas->setRowCount(0);
    m_produto.clear();
    lblProduto->clear();
}

void TSS_SERVICO::btnFec_SerClick()
{
    // The page changes hands: the fields it leaves are not checked.
    const QScopedValueRollback<bool> trocando(m_voltando, true);
    limpaEntrada();
    mostraListagem();
    abreServico();
}

void TSS_SERVICO::btnExc_SerClick()
{
    DM->OS_Servico->checkBrowseMode();
    if (!DM->OS_Servico->hasCurrentRow())
        return;
    if (!dialogs().confirm(MsgElimina))
        return;
    try {
        excluiNota(*DM, DM->OS_Servico->value(QStringLiteral("ID_SERVICO")).toInt());
    } catch (const RecusaServico &r) {
        dialogs().message(MessageKind::Error, r.mensagem());
    }
    abreServico();
}

// --- entry fields -----------------------------------------------------------

// Back to a field that must be filled: the field left on the way is not
// checked, or two required fields would send the focus to each other.
void TSS_SERVICO::voltaPara(QWidget *campo)
{
    m_voltando = true;
    campo->setFocus();
    m_voltando = false;
}

void TSS_SERVICO::sdtNNFExit()
{
    if (sdtNNF->text().trimmed().isEmpty()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("N° NF Obrigatório"));
        voltaPara(sdtNNF);
    }
}

bool TSS_SERVICO::sdtDiaEntExit()
{
    const QString dia = sdtDiaEnt->text().trimmed();
    if (dia.isEmpty()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Dia Obrigatório"));
        voltaPara(sdtDiaEnt);
        return false;
    }
    bool ok = false;
    const int d = dia.toInt(&ok);
    if (!ok || d < 1 || d > 31) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Dia Inválido"));
        voltaPara(sdtDiaEnt);
        return false;
    }
    sdtCliente->setFocus();
    return true;
}

void TSS_SERVICO::sdtClienteExit()
{
    const QString texto = sdtCliente->text().trimmed();
    if (texto.isEmpty())
        return;
    escolheCliente(texto);
}

void TSS_SERVICO::escolheCliente(const QString &texto)
{
    const kx::data::SqlCondition c =
        kx::data::codeOrName(QStringLiteral("cod_Cliente"), QStringLiteral("Razao_social"), texto);
    QVariantMap valores = c.params;
    valores.insert(QStringLiteral("emp"), empresa());
    reabre(DM->FS_Cliente, QStringLiteral("select * from F_Cliente where cod_emp = :emp\nand ") + c.sql, valores);
    if (DM->FS_Cliente->isEmpty())
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Cliente"), QStringLiteral("Clientes"), this, 1);
    mostraCliente();
    abreReceber();
}

void TSS_SERVICO::mostraCliente()
{
    Dataset *c = DM->FS_Cliente;
    if (c->isOpen() && c->hasCurrentRow() && c->field(QStringLiteral("COD_CLIENTE"))->asInteger() > 0) {
        clienteEscolhido = c->field(QStringLiteral("COD_CLIENTE"))->asInteger();
        lblCliente->setText(QString::number(clienteEscolhido) + QStringLiteral(" - ")
                            + c->field(QStringLiteral("RAZAO_SOCIAL"))->asString());
    } else if (clienteEscolhido <= 0) {
        lblCliente->clear();
    }
}

void TSS_SERVICO::sdtValorcExit()
{
    srdForma_pg->setVisible(true);
    srdForma_pg->setEnabled(true);
    const double total = sdtValorc->amount();
    sdtVBCimp->setAmount(total);
    sdtBc->setAmount(baseComReducao(total, numeroDaEmpresa("DEDBC"), sdtBc->amount()));
}

void TSS_SERVICO::sdtVntisExit()
{
    sdtBc->setAmount(baseSemMaterial(sdtValorc->amount(), sdtVmater->amount(), sdtVntis->amount()));
}

void TSS_SERVICO::sdtAlExit()
{
    sdtISS->setAmount(valorIss(sdtBc->amount(), sdtAl->amount()));
}

void TSS_SERVICO::sdtVrtiExit()
{
    GroupBoxTomador->setVisible(sdtVrti->amount() > 0);
    if (sdtAlira->amount() > 0)
        sdtVirant->setAmount(retencaoLei10833(sdtValorc->amount()).valor());
    if (sdtAlirrf->amount() > 0)
        sdtVdir->setAmount(valorIrrf(sdtValorc->amount(), sdtAlirrf->amount()));
}

void TSS_SERVICO::sdtAlirrfExit()
{
    sdtVdir->setAmount(valorIrrf(sdtValorc->amount(), sdtAlirrf->amount()));
}

// The rates of the law, whatever rate was typed: the typed one is only the
// company's default.
void TSS_SERVICO::sdtAliraExit()
{
    sdtVirant->setAmount(retencaoLei10833(sdtValorc->amount()).valor());
}

void TSS_SERVICO::smbFormaPagExit()
{
    if (srdForma_pg->itemIndex() != 1)
        return;
    Dataset *f = DM->FS_FormaPag;
    if (!f->isOpen())
        return;
    f->locate(QStringLiteral("DESCRICAO"), smbFormaPag->currentText());
    if (!f->hasCurrentRow())
        return;
    const double retido = totalRetido(sdtISSR->amount(), sdtVrti->amount(), sdtVdir->amount(), sdtVirant->amount());
    const QDate emissao(dataIni.year(), dataIni.month(), qBound(1, sdtDiaEnt->text().toInt(), 31));
    nota.parcelas = parcelas(sdtNNF->text(), valorLiquido(sdtValorc->amount(), retido),
                             f->field(QStringLiteral("QTDPARCELAS"))->asInteger(),
                             f->field(QStringLiteral("PRIMVENC"))->asInteger(),
                             f->field(QStringLiteral("INTERVALODIAS"))->asInteger(),
                             emissao.isValid() ? emissao : QDate(dataIni.year(), dataIni.month(), 1));
    nota.aPrazo = true;
    mostraParcelas();
    DBGridFaturas->setFocus();
}

void TSS_SERVICO::mostraParcelas()
{
    DBGridFaturas->setRowCount(int(nota.parcelas.size()));
    for (int i = 0; i < int(nota.parcelas.size()); ++i) {
        const Parcela &p = nota.parcelas[i];
        DBGridFaturas->setItem(i, 0, new QTableWidgetItem(p.dup));
        DBGridFaturas->setItem(i, 1, new QTableWidgetItem(textoData(p.vencimento)));
        DBGridFaturas->setItem(i, 2, new QTableWidgetItem(quantia(p.valor)));
    }
}

// What was typed in the instalments grid back into the invoice.
void TSS_SERVICO::leParcelas()
{
    for (int i = 0; i < DBGridFaturas->rowCount() && i < int(nota.parcelas.size()); ++i) {
        Parcela &p = nota.parcelas[i];
        if (auto *dup = DBGridFaturas->item(i, 0))
            p.dup = dup->text().trimmed();
        if (auto *venc = DBGridFaturas->item(i, 1)) {
            const QDate d = dataDoTexto(venc->text().trimmed());
            if (d.isValid())
                p.vencimento = d;
        }
        if (auto *v = DBGridFaturas->item(i, 2)) {
            qint64 escalado = 0;
            if (kx::ui::CurrencyEdit::parse(v->text(), &escalado))
                p.valor = double(escalado) / kx::ui::CurrencyEdit::Scale;
        }
    }
}

void TSS_SERVICO::edtProdsEnter()
{
    const QString texto = edtProds->text().trimmed();
    const kx::data::SqlCondition c =
        kx::data::codeOrName(QStringLiteral("cod_produto"), QStringLiteral("DESCRICAO"), texto);
    QVariantMap valores = c.params;
    valores.insert(QStringLiteral("emp"), empresa());
    reabre(DM->FS_Produto,
           QStringLiteral("SELECT * FROM F_Produto\nwhere cod_emp = :emp") + (c.sql.isEmpty() ? QString() : QStringLiteral("\nAND ") + c.sql),
           valores);
    if (DM->FS_Produto->isEmpty())
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Produtos"), QStringLiteral("Produtos"), this, 1);
    Dataset *p = DM->FS_Produto;
    if (!p->isOpen() || !p->hasCurrentRow())
        return;
    m_produto = p->field(QStringLiteral("COD_PRODUTO"))->asString();
    m_unidade = p->field(QStringLiteral("UNIDADE"))->asString();
    lblProduto->setText(m_produto.trimmed() + QStringLiteral(" - ") + p->field(QStringLiteral("DESCRICAO"))->asString());
    sdt_qtd->setAmount(1);
    sdt_vunit->setAmount(p->field(QStringLiteral("VALOR"))->asDouble());
    edtProds->clear();
    sdt_qtd->setFocus();
}

void TSS_SERVICO::sdt_vunitExit()
{
    if (m_produto.isEmpty())
        return;
    nota.adicionaItem(m_produto, m_unidade, sdt_qtd->amount(), sdt_vunit->amount());
    m_produto.clear();
    lblProduto->clear();
    mostraItens();
    edtProds->setFocus();
}

void TSS_SERVICO::mostraItens()
{
    DBGridItens->setRowCount(int(nota.itens.size()));
    for (int i = 0; i < int(nota.itens.size()); ++i) {
        const ItemServico &it = nota.itens[i];
        DBGridItens->setItem(i, 0, new QTableWidgetItem(QString::number(it.item)));
        DBGridItens->setItem(i, 1, new QTableWidgetItem(it.codProduto.trimmed()));
        DBGridItens->setItem(i, 2, new QTableWidgetItem(quantia(it.quantidade)));
        DBGridItens->setItem(i, 3, new QTableWidgetItem(quantia(it.valorUnitario)));
        DBGridItens->setItem(i, 4, new QTableWidgetItem(quantia(it.subTotal)));
    }
    GroupBoxItens->setVisible(daEmpresa("MPROD") == QLatin1String("S") || !nota.itens.empty());
}

// --- save, cancel -----------------------------------------------------------

QList<TSS_SERVICO::QuantiaDaNota> TSS_SERVICO::quantiasDaNota() const
{
    return {{sdtValorc, "VALOR"}, {sdtBc, "VALORBC"},       {sdtVntis, "VNTIS"},      {sdtVmater, "VMATER"},
            {sdtISS, "ISS"},      {sdtISSR, "ISS_RETIDO"}, {sdtVrti, "VALOR_RTI"},   {sdtVdir, "VALORD"},
            {sdtVirant, "VALOR_IRA"}, {sdtVBCimp, "BCIMP"}};
}

void TSS_SERVICO::preencheNota()
{
    QVariantMap &c = nota.campos;
    c.insert(QStringLiteral("NOTA"), sdtNNF->text().trimmed());
    c.insert(QStringLiteral("NOTAF"), sdtNNFF->isVisible() && !sdtNNFF->text().trimmed().isEmpty()
                                          ? QVariant(sdtNNFF->text().trimmed())
                                          : nota.lidos.value(QStringLiteral("NOTAF")));
    const QDate mes = QDate::fromString(QStringLiteral("01/") + sdtDatal->text(), QStringLiteral("dd/MM/yyyy"));
    bool ok = false;
    const int dia = sdtDiaEnt->text().trimmed().toInt(&ok);
    c.insert(QStringLiteral("DATA"), ok && mes.isValid() ? QDate(mes.year(), mes.month(), dia) : QDate());
    for (const QuantiaDaNota &q : quantiasDaNota())
        c.insert(QLatin1String(q.coluna), q.edit->amount());
    if (sdtVrti->amount() > 0 && DM->PS_Tomador->isOpen() && DM->PS_Tomador->hasCurrentRow())
        c.insert(QStringLiteral("COD_TOMADOR"), DM->PS_Tomador->value(QStringLiteral("COD_TOMADOR")));
    if (clienteEscolhido > 0)
        c.insert(QStringLiteral("COD_CLIENTE"), clienteEscolhido);
    c.insert(QStringLiteral("TOM_PRE"), RadioGroup2->itemIndex() == 0 ? QStringLiteral("T") : QStringLiteral("P"));
    c.insert(QStringLiteral("COD_IR"), codigoIr(sdtSimples->isChecked(), sdtPis->isChecked(), sdtCofins->isChecked(),
                                                sdtCSLL->isChecked(), sdtIRPJ->isChecked(), daEmpresa("COD_TRIB")));
    c.insert(QStringLiteral("COD_IRA"), codigoAnexo(RadioGroup3->itemIndex()));
    c.insert(QStringLiteral("OBS"), sdtObs->text());
    if (!cmbCcustos->currentText().trimmed().isEmpty())
        c.insert(QStringLiteral("COD_CCUSTO"), cmbCcustos->currentText().trimmed());
    c.insert(QStringLiteral("TPSERVICO"), cmbTpServico->currentText().left(9).trimmed());
    nota.aPrazo = srdForma_pg->itemIndex() == 1;
    if (nota.aPrazo)
        leParcelas();
    else
        nota.parcelas.clear();
}

void TSS_SERVICO::btnSal_SerClick()
{
    // Saved, the box would give the amount from before the typing.
    for (const QuantiaDaNota &q : quantiasDaNota())
        if (!q.edit->hasNumber()) {
            dialogs().message(MessageKind::Error,
                              QStringLiteral("'%1' não é um valor válido").arg(q.edit->text().trimmed()));
            q.edit->setFocus();
            return;
        }
    preencheNota();
    const bool emEdicao = !modoNovo;
    try {
        gravaNota(*DM, nota, {sdtAl->amount(), sdtAlirrf->amount(), sdtAlira->amount()});
    } catch (const RecusaServico &r) {
        // Nothing of the invoice was written; the entry keeps what was typed.
        dialogs().message(MessageKind::Error, r.mensagem());
        sdtNNF->setFocus();
        return;
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, MsgErroGravacao);
        sdtNNF->setFocus();
        return;
    }
    DM->OS_Empresas->refresh();
    const QString numero = sdtNNF->text().trimmed();
    const bool nrange = lblNNFF->isVisible();
    limpaEntrada();
    // A new invoice proposes the next number; an edited one shows its own,
    // and no invoice exists again until the next save.
    if (!emEdicao && !nrange)
        sdtNNF->setText(QString::number(numero.toLongLong() + 1));
    else
        sdtNNF->setText(numero);
    nota = NotaServico();
    clienteEscolhido = 0;
    reabre(DM->FS_Cliente, QStringLiteral("select * from F_Cliente where cod_cliente = 0"));
    mostraCliente();
    mostraItens();
    abreReceber();
    modoNovo = true;
    sdtNNF->setFocus();
}

void TSS_SERVICO::btnCan_SerClick()
{
    // The page changes hands: the fields it leaves are not checked.
    const QScopedValueRollback<bool> trocando(m_voltando, true);
    if (modoNovo) {
        limpaEntrada();
        nota = NotaServico();
        clienteEscolhido = 0;
        mostraItens();
    } else {
        // Nothing was written: the invoice as it is saved comes back.
        nota = carregaNota(*DM, nota.idServico);
        limpaEntrada();
        carregaNaTela();
    }
    if (modoNovo)
        reabre(DM->FS_Cliente, QStringLiteral("select * from F_Cliente where cod_cliente = 0"));
    mostraCliente();
    sdtNNF->setFocus();
}

void TSS_SERVICO::Button6Click()
{
    Dataset *e = DM->OS_Empresas;
    e->edit();
    e->setValue(QStringLiteral("ALISS"), edtAliss->amount());
    e->setValue(QStringLiteral("IRRFS"), edtIrrfs->amount());
    e->setValue(QStringLiteral("DEDBC"), edtDedbc->amount());
    e->post();
    if (DM->OS_Im->isOpen() && DM->OS_Im->hasCurrentRow()) {
        DM->OS_Im->edit();
        DM->OS_Im->setValue(QStringLiteral("ALIMPFR"), edtAlimpfr->amount());
        DM->OS_Im->post();
    }
    DM->Tran_Main->commitRetaining();
    sdtAl->setAmount(numeroDaEmpresa("ALISS"));
    const double irrfs = numeroDaEmpresa("IRRFS");
    sdtAlirrf->setAmount(irrfs > 0 ? irrfs : 0.0);
    const bool simples = empresaEmSimples();
    sdtSimples->setChecked(simples);
    for (QCheckBox *c : {sdtPis, sdtCofins, sdtCSLL, sdtIRPJ})
        c->setChecked(!simples);
    if (!simples)
        sdtAlira->setAmount(edtAlimpfr->amount() > 0 ? edtAlimpfr->amount() : 4.65);
}

// --- copy of the previous month ----------------------------------------------

void TSS_SERVICO::btnCapClick()
{
    if (!dataIni.isValid())
        return;
    const ResultadoCopia r = copiaMesAnterior(*DM, dataIni, dataFim, [](const QString &pergunta) {
        return dialogs().confirm(pergunta);
    });
    if (!r.recusa.isEmpty())
        dialogs().message(MessageKind::Error, r.recusa);
    for (int i = 0; i < r.falhas; ++i)
        dialogs().message(MessageKind::Error, MsgErroGravacao);
    reabre(DM->FS_Cliente, QStringLiteral("select * from F_Cliente where cod_emp = :emp"),
           {{QStringLiteral("emp"), empresa()}});
    abreServico();
}

// --- receivables box ----------------------------------------------------------

void TSS_SERVICO::abreReceber()
{
    const bool mantem = mantemContasReceber(daEmpresa("MJM_CONV_VAL"));
    GroupBox8->setVisible(mantem);
    if (!mantem)
        return;
    // The open receivables of the customer of the invoice being entered.
    const int cliente = clienteEscolhido;
    reabre(DM->XS_CPR,
           QStringLiteral("SELECT X_CPR.* FROM X_CPR\nWHERE X_CPR.cod_emp = :emp\nAND X_CPR.data_pagamento IS NULL\n"
                          "AND X_CPR.cod_tipo_lan = 'R'\nAND X_CPR.cod_cliente = :cli\nORDER BY X_CPR.vencimento"),
           {{QStringLiteral("emp"), cliente > 0 ? empresa() : QVariant(0)}, {QStringLiteral("cli"), cliente}});
    paginaReceber(0);
}

void TSS_SERVICO::paginaReceber(int pagina)
{
    for (int i = 0; i < 3; ++i)
        PageControl2->setTabEnabled(i, i == pagina);
    PageControl2->setCurrentIndex(pagina);
}

void TSS_SERVICO::btnInc_crClick()
{
    paginaReceber(1);
    DM->XS_CPR->append();
    // A receivable of the invoice's customer, so that the list shows it.
    DM->XS_CPR->setValue(QStringLiteral("COD_TIPO_LAN"), QStringLiteral("R"));
    if (clienteEscolhido > 0)
        DM->XS_CPR->setValue(QStringLiteral("COD_CLIENTE"), clienteEscolhido);
    edtNumDoc_cr->setFocus();
}

void TSS_SERVICO::btnAlt_crClick()
{
    if (!DM->XS_CPR->hasCurrentRow())
        return;
    paginaReceber(1);
    DM->XS_CPR->edit();
    edtNumDoc_cr->setFocus();
}

void TSS_SERVICO::btnExc_crClick()
{
    if (!DM->XS_CPR->hasCurrentRow() || !dialogs().confirm(MsgElimina))
        return;
    DM->XS_CPR->remove();
    DM->Tran_Main->commitRetaining();
}

void TSS_SERVICO::btnBai_crClick()
{
    if (!DM->XS_CPR->hasCurrentRow())
        return;
    if (!DM->OS_Especie->isOpen())
        reabre(DM->OS_Especie, QStringLiteral("SELECT * FROM O_Especie\nORDER BY cod_especie"));
    QList<QPair<QString, QString>> especies;
    for (DM->OS_Especie->first(); !DM->OS_Especie->eof(); DM->OS_Especie->next())
        especies.append({DM->OS_Especie->field(QStringLiteral("DESCRICAO"))->asString().trimmed(),
                         DM->OS_Especie->field(QStringLiteral("COD_ESPECIE"))->asString()});
    cmbEspecie_cr->setItems(especies);
    paginaReceber(2);
    DM->XS_CPR->edit();
    edtDataPag_cr->setFocus();
}

void TSS_SERVICO::btnCon_crClick()
{
    Dataset *r = DM->XS_CPR;
    if (r->state() == Dataset::State::Browse)
        r->edit();
    r->setValue(QStringLiteral("COD_EMP"), empresa());
    r->post();
    DM->Tran_Main->commitRetaining();
    paginaReceber(0);
}

void TSS_SERVICO::btnDes_crClick()
{
    DM->XS_CPR->cancel();
    DM->Tran_Main->commitRetaining();
    paginaReceber(0);
}

// Settling posts the payment as the edit page posts its changes.
void TSS_SERVICO::btnConBai_crClick()
{
    Dataset *r = DM->XS_CPR;
    if (r->state() != Dataset::State::Browse)
        r->post();
    DM->Tran_Main->commitRetaining();
    paginaReceber(0);
}

void TSS_SERVICO::btnDesBai_crClick()
{
    DM->XS_CPR->cancel();
    paginaReceber(0);
}

// --- reports -----------------------------------------------------------------

std::vector<LinhaServico> TSS_SERVICO::linhasDaLista()
{
    std::vector<LinhaServico> r;
    Dataset *s = DM->OS_Servico;
    if (!s->isOpen())
        return r;
    auto n = [s](const char *c) { return s->field(QLatin1String(c))->asDouble(); };
    auto t = [s](const char *c) { return s->field(QLatin1String(c))->asString().trimmed(); };
    for (s->first(); !s->eof(); s->next()) {
        LinhaServico l;
        l.data = s->value(QStringLiteral("DATA")).toDate();
        l.nota = t("NOTA");
        l.valor = n("VALOR");
        l.valorbc = n("VALORBC");
        l.iss = n("ISS");
        l.issRetido = n("ISS_RETIDO");
        l.valord = n("VALORD");
        l.valorIra = n("VALOR_IRA");
        l.bcimp = n("BCIMP");
        l.valorRti = n("VALOR_RTI");
        l.codIr = t("COD_IR");
        l.codTomador = t("COD_TOMADOR");
        l.obs = t("OBS");
        l.codCliente = s->field(QStringLiteral("COD_CLIENTE"))->asInteger();
        r.push_back(l);
    }
    s->last();
    return r;
}

namespace {

EmpresaRelatorio empresaRelatorio()
{
    EmpresaRelatorio e;
    e.codEmp = empresa().toInt();
    e.razaoSocial = daEmpresa("RAZAO_SOCIAL");
    e.cpfCnpj = daEmpresa("CPF_CNPJ");
    e.inscricaoMunicipal = daEmpresa("INSCRICAO_MUNICIPAL");
    e.endereco = daEmpresa("ENDERECO");
    e.numero = daEmpresa("NUMERO");
    e.complemento = daEmpresa("COMPLEMENTO");
    e.bairro = daEmpresa("BAIRRO");
    e.cidade = daEmpresa("CIDADE");
    e.estado = daEmpresa("ESTADO");
    e.cep = daEmpresa("CEP");
    return e;
}

Tomadores tomadoresDaEmpresa()
{
    Tomadores t;
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ from P_TOMADOR where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), empresa());
    for (q.open(); !q.eof(); q.next())
        t.insert(q.asString(QStringLiteral("COD_TOMADOR")).trimmed(),
                 {q.asString(QStringLiteral("RAZAO_SOCIAL")), q.asString(QStringLiteral("CEI_CNPJ"))});
    return t;
}

} // namespace

Clientes TSS_SERVICO::clientesDaEmpresa()
{
    Clientes clientes;
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select * from F_Cliente where cod_emp = :emp"));
    q.setParam(QStringLiteral("emp"), empresa());
    for (q.open(); !q.eof(); q.next()) {
        auto t = [&q](const char *c) { return q.asString(QLatin1String(c)); };
        clientes.insert(q.asInteger(QStringLiteral("COD_CLIENTE")),
                        {t("RAZAO_SOCIAL"), t("ENDERECO"), t("NUMERO"), t("COMPLEMENTO"), t("BAIRRO"), t("CIDADE"),
                         t("ESTADO"), t("CPF_CNPJ"), t("INSCRICAO_MUNICIPAL")});
    }
    return clientes;
}

void TSS_SERVICO::imprime(const std::function<void(kx::print::TextPrintJob &)> &escreve, bool notaFiscal)
{
    PNRel->setVisible(false);
    kx::print::TextPrintJob job;
    kx::print::useDefaultPrinter(job);
    if (notaFiscal)
        job.setMode(epsonNaNota(kx::print::defaultPrinterName()) ? kx::print::PrinterMode::EpsonText
                                                                 : kx::print::PrinterMode::Graphic);
    job.setFoldAccents(true);
    escreve(job);
    try {
        job.setPreview(true);
        job.close();
    } catch (const kx::print::PrintError &err) {
        dialogs().message(MessageKind::Error, err.message());
    }
}

void TSS_SERVICO::btnRel2Click()
{
    const auto linhas = linhasDaLista();
    imprime([&](kx::print::TextPrintJob &job) {
        escreveListaNotas(job, linhas, empresaRelatorio(), edtDatai->text(), tomadoresDaEmpresa());
    }, false);
}

void TSS_SERVICO::SpeedButton4Click()
{
    const auto linhas = linhasDaLista();
    imprime([&](kx::print::TextPrintJob &job) {
        escreveDemonstrativoInss(job, linhas, empresaRelatorio(), dataDoTexto(edtDatai->text()), tomadoresDaEmpresa());
    }, false);
}

void TSS_SERVICO::SpeedButton5Click()
{
    const auto linhas = linhasDaLista();
    const Clientes clientes = clientesDaEmpresa();
    imprime([&](kx::print::TextPrintJob &job) { escreveNotas(job, linhas, clientes); }, true);
}

// --- closing --------------------------------------------------------------------

void TSS_SERVICO::FormClose()
{
    // The list order is kept for every user: the last desk to close sets it.
    Dataset *v = DM->OS_Variavel;
    if (!v->isOpen() || !v->hasCurrentRow())
        return;
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("update O_VARIAVEL set ORDEM_SERVICO = :ordem"));
    q.setParam(QStringLiteral("ordem"), qMax(0, RadioGroup9->itemIndex()));
    q.exec();
    DM->Tran_Main->commitRetaining();
    v->refresh();
}

void TSS_SERVICO::done(int result)
{
    m_fechando = true;
    if (DM->XS_CPR->isOpen() && DM->XS_CPR->state() != Dataset::State::Browse)
        DM->XS_CPR->cancel();
    FormClose();
    kx::ui::Form::done(result);
}

namespace kx::services {

void registraServicos()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TSS_SERVICO"), &kx::ui::abreFormulario<TSS_SERVICO>);
    kx::ui::ModuleRegistry::registra(QStringLiteral("TSR_LivroISS"), &kx::ui::abreFormulario<TSR_LivroISS>);
    kx::ui::ModuleRegistry::registra(QStringLiteral("TSS_XML"), &kx::ui::abreFormulario<TSS_XML>);
}

} // namespace kx::services
