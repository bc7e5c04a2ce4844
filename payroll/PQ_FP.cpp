#include "payroll/PQ_FP.h"
#include "payroll/PQ_FP2.h"
#include "payroll/PayrollSheetSummary.h"
#include "platform/ui/Nomeado.h"

#include "cash/CashYearOpening.h"
#include "common/RegistroFixo.h"
#include "data/UDados.h"
#include "payroll/NetPayList.h"
#include "payroll/SalaryCreditFile.h"
#include "payroll/PU_PESSOAL.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::payroll {

using namespace kx::payroll::folha;

namespace {

using kx::ui::nomeado;

QString empresa(const char *coluna)
{
    Dataset *e = DM->OS_Empresas;
    return e->isOpen() && e->hasCurrentRow() ? e->value(QLatin1String(coluna)).toString() : QString();
}

// The personnel form's competence, or the current month without it.
QString competencia()
{
    if (PESSOAL)
        return PESSOAL->cp->text().trimmed();
    return kx::clock::today().toString(QStringLiteral("MM/yyyy"));
}

} // namespace

void registraFolhaPagamento()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_FP"), &kx::ui::abreFormulario<TPR_FP>);
    registraFolhaA4();
}

TPR_FP::TPR_FP(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_FP"));
    setWindowTitle(QStringLiteral("Impressão da Folha de Pagamento"));
    QTomProv = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QTomProv"), this);

    auto *layout = new QVBoxLayout(this);
    auto *opcoes = new QGridLayout;
    layout->addLayout(opcoes, 1);

    const auto grupo = [this](const char *nome, const QString &titulo, const QStringList &itens, int colunas,
                              int escolhido) {
        auto *g = nomeado(new kx::ui::RadioGroup(titulo, itens, this), nome);
        g->setColumns(colunas);
        g->setItemIndex(escolhido);
        return g;
    };
    RadioGroup1 = grupo("RadioGroup1", QStringLiteral("TIPO"),
                        {QStringLiteral("&Mensal"), QStringLiteral("&Rescisão"), QStringLiteral("&Férias"),
                         QStringLiteral("&Décimo Terceiro"), QStringLiteral("&Adiant. Salarial"),
                         QStringLiteral("&Quinzenal"), QStringLiteral("Di&ferença Salarial"),
                         QStringLiteral("Décimo Terceiro Complementar"), QStringLiteral("&Todos Acima")},
                        2, TodosAcima);
    opcoes->addWidget(RadioGroup1, 0, 0, 2, 1);
    RadioGroup3 = grupo("RadioGroup3", QStringLiteral("TOMADORES"),
                        {QStringLiteral("&Todos"), QStringLiteral("&Individual"),
                         QStringLiteral("&Geral Todos Tomadores")},
                        1, TodosTomadores);
    opcoes->addWidget(RadioGroup3, 0, 1);
    RadioGroup2 = grupo("RadioGroup2", QStringLiteral("Imprime Empregados e Pró-Labore/Autonomos Separados ?"),
                        {QStringLiteral("Separa Empregados de Autônomos"),
                         QStringLiteral("Não Separa Empregados de Autônomos")},
                        1, 0);
    opcoes->addWidget(RadioGroup2, 1, 1);

    GroupBox1 = nomeado(new QGroupBox(QStringLiteral("Escolha o Tomador"), this), "GroupBox1");
    auto *tom = new QVBoxLayout(GroupBox1);
    DBGrid3 = nomeado(new kx::ui::DataGrid(GroupBox1), "DBGrid3");
    DBGrid3->setDataset(QTomProv);
    DBGrid3->setColumns({{QStringLiteral("COD_TOMADOR"), QStringLiteral("Cd.Tomador")},
                         {QStringLiteral("TOT_EMP"), QStringLiteral("Tot.Func")},
                         {QStringLiteral("RAZAO_SOCIAL"), QString()},
                         {QStringLiteral("CEI_CNPJ"), QString()}});
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    tom->addWidget(DBGrid3);
    GroupBox1->hide();
    opcoes->addWidget(GroupBox1, 2, 0, 1, 2);

    RadioGroup4 = grupo("RadioGroup4", QStringLiteral("Opção de Impressão da Folha"),
                        {QStringLiteral("Geral"), QStringLiteral("Lista de Nomes + Resumo"),
                         QStringLiteral("Só Resumo")},
                        1, Geral);
    opcoes->addWidget(RadioGroup4, 3, 0);
    auto *marcas = new QVBoxLayout;
    const auto marca = [this, marcas](const char *nome, const QString &texto) {
        auto *c = nomeado(new QCheckBox(texto, this), nome);
        marcas->addWidget(c);
        return c;
    };
    CheckBox2 = marca("CheckBox2", QStringLiteral("Imprime Todos Acima com 13° Salário ?"));
    CheckBox1 = marca("CheckBox1", QStringLiteral("Marque p/ Imprimir Folha com Assinatura"));
    cbEnvia = marca("cbEnvia", QStringLiteral("Enviar relatório por E-mail ?"));
    CheckBox3 = marca("CheckBox3", QStringLiteral("Zerar Outras Entidades"));
    CheckBox4 = marca("CheckBox4", QStringLiteral("Não imprime CBO"));
    CheckBox3->hide();
    marcas->addStretch();
    opcoes->addLayout(marcas, 3, 1);

    layout->addWidget(painelBanco());

    auto *progresso = new QHBoxLayout;
    layout->addLayout(progresso);
    Gauge1 = nomeado(new QProgressBar(this), "Gauge1");
    Gauge2 = nomeado(new QProgressBar(this), "Gauge2");
    Label1 = nomeado(new QLabel(QStringLiteral("Tomador"), this), "Label1");
    for (QProgressBar *g : {Gauge1, Gauge2}) {
        g->setRange(0, 100);
        g->setValue(0);
    }
    progresso->addWidget(Gauge1, 1);
    progresso->addWidget(Label1);
    progresso->addWidget(Gauge2, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{RadioGroup3, Gauge2, Label1})
        w->hide();

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Imprimir/Visualizar Folha de Pagamento  "), this), "BitBtn1");
    BitBtn4 = nomeado(new QPushButton(QStringLiteral("&Visualizar Folha de Pagamento no Editor  "), this), "BitBtn4");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("Imprimir/Visualizar Líquido da Folha Mensal"), this), "BitBtn2");
    BitBtn3 = nomeado(new QPushButton(QStringLiteral("Gerar folha para bancos"), this), "BitBtn3");
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair  "), this), "BtSair");
    BitBtn4->setEnabled(false);
    for (QPushButton *b : {BitBtn1, BitBtn4, BitBtn2, BitBtn3, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    setCloseButton(BtSair);

    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
    resize(900, 600);
}

QGroupBox *TPR_FP::painelBanco()
{
    GroupBox19 = nomeado(new QGroupBox(QStringLiteral("Gerar p/ Banco"), this), "GroupBox19");
    auto *painel = new QGridLayout(GroupBox19);

    auto *bancos = nomeado(new QGroupBox(QStringLiteral("Escolha o Banco"), GroupBox19), "GroupBox2");
    auto *lb = new QVBoxLayout(bancos);
    DBGrid2 = nomeado(new kx::ui::DataGrid(bancos), "DBGrid2");
    DBGrid2->setDataset(DM->OS_Banco);
    DBGrid2->setColumns({{QStringLiteral("NOMEBANCO"), QStringLiteral("Banco")}});
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    lb->addWidget(DBGrid2);
    Button1 = nomeado(new QPushButton(QStringLiteral("...Bancos"), bancos), "Button1");
    Button1->setAutoDefault(false);
    lb->addWidget(Button1);
    painel->addWidget(bancos, 0, 0, 2, 1);

    auto *contas = nomeado(new QGroupBox(QStringLiteral("Escolha a Conta"), GroupBox19), "GroupBox3");
    auto *lc = new QVBoxLayout(contas);
    DBGrid1 = nomeado(new kx::ui::DataGrid(contas), "DBGrid1");
    DBGrid1->setDataset(DM->XS_CON);
    DBGrid1->setColumns({{QStringLiteral("NUM_AGENCIA"), QStringLiteral("Ag.")},
                         {QStringLiteral("NUM_CONTA"), QStringLiteral("N° Conta")},
                         {QStringLiteral("DV_CONTA"), QStringLiteral("DV")}});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lc->addWidget(DBGrid1);
    painel->addWidget(contas, 0, 1, 2, 1);

    auto *dados = nomeado(new QGroupBox(QStringLiteral("Dados complementares p/ bancos"), GroupBox19), "GroupBox5");
    auto *ld = new QGridLayout(dados);
    ld->addWidget(nomeado(new QLabel(QStringLiteral("Cod.Emp.Banestes :"), dados), "Label19"), 0, 0);
    // The company's code is the key of all its rows: shown, never edited here.
    DBEdit5 = nomeado(new QLineEdit(dados), "DBEdit5");
    DBEdit5->setReadOnly(true);
    ld->addWidget(DBEdit5, 0, 1);
    rd_tipor = nomeado(new kx::ui::RadioGroup(QStringLiteral("Tipo de Remessa - Banestes"),
                                              {QStringLiteral("1 - Pagamento a empregados"),
                                               QStringLiteral("7 - Abertura de cadastro")},
                                              dados),
                       "rd_tipor");
    rd_tipor->setItemIndex(0);
    ld->addWidget(rd_tipor, 1, 0, 1, 2);
    rd_formapg = nomeado(new kx::ui::RadioGroup(QStringLiteral("Forma de Pagamento - Banestes"),
                                                {QStringLiteral("3 - Crédito em conta-corrente"),
                                                 QStringLiteral("7 - Cartão salário eletrônico")},
                                                dados),
                         "rd_formapg");
    rd_formapg->setItemIndex(0);
    ld->addWidget(rd_formapg, 2, 0, 1, 2);
    Edit4 = nomeado(new QLineEdit(QStringLiteral("FOLHA.TXT"), dados), "Edit4");
    ld->addWidget(Edit4, 3, 0, 1, 2);
    ld->addWidget(nomeado(new QLabel(QStringLiteral("Data do Crédito :"), dados), "Label43"), 4, 0);
    edtDataCredito = nomeado(new kx::ui::MaskedEdit(dados), "edtDataCredito");
    edtDataCredito->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    ld->addWidget(edtDataCredito, 4, 1);
    painel->addWidget(dados, 0, 2);

    auto *botoes = new QHBoxLayout;
    btnGerar = nomeado(new QPushButton(QStringLiteral("Gerar"), GroupBox19), "btnGerar");
    BitBtn12 = nomeado(new QPushButton(QStringLiteral("&Visualizar Arquivo Gerado"), GroupBox19), "BitBtn12");
    btnCanDSP = nomeado(new QPushButton(QStringLiteral("&Fechar"), GroupBox19), "btnCanDSP");
    BitBtn12->setEnabled(false);
    for (QPushButton *b : {btnGerar, BitBtn12, btnCanDSP}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    painel->addLayout(botoes, 1, 2);
    GroupBox19->hide();

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btnGerar, &QPushButton::clicked, this, [this] { btnGerarClick(); });
    connect(BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
    connect(btnCanDSP, &QPushButton::clicked, this, [this] { btnCanDSPClick(); });
    // The accounts follow the bank chosen in the grid.
    connect(DM->OS_Banco, &Dataset::currentChanged, this, [this] {
        if (GroupBox19->isVisible())
            reabreContas();
    });
    return GroupBox19;
}

TPR_FP::~TPR_FP() = default;

void TPR_FP::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPR_FP::done(int result)
{
    FormClose();
    kx::ui::Form::done(result);
}

void TPR_FP::FormShow()
{
    CheckBox3->setVisible(empresa("COD_TRIB").trimmed() != QLatin1String("Y"));
    const bool porTomador = PESSOAL && PESSOAL->RadioGroup8->itemIndex() == 1;
    if (porTomador)
        RadioGroup3->setItemIndex(Individual);
    periodo = PeriodoFolha::daCompetencia(competencia(), PESSOAL ? PESSOAL->vFap : 1);
    Dataset *v = DM->OS_Variavel;
    const bool separa = v->isOpen() && v->hasCurrentRow()
                        && v->value(QStringLiteral("FP_AUTEMP")).toString().trimmed() == QLatin1String("S");
    RadioGroup2->setItemIndex(separa ? 0 : 1);
    if (!periodo)
        return;
    kx::data::reabre(QTomProv, kx::payroll::recibo::consultaTomadores(selecao().empresa, periodo->DataIni,
                                                                      periodo->DataFim));
    const bool temTomadores = !QTomProv->isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{RadioGroup3, Gauge2, Label1})
        w->setVisible(temTomadores);
    GroupBox1->setVisible(temTomadores && RadioGroup3->itemIndex() == Individual);
    CheckBox2->setVisible(periodo->mesesDoDecimo());
    CheckBox2->setChecked(periodo->novembro());
}

SelecaoFolha TPR_FP::selecao() const
{
    SelecaoFolha s;
    s.empresa = empresa("COD_EMP").toInt();
    if (periodo)
        s.periodo = *periodo;
    s.tipo = RadioGroup1->itemIndex();
    s.separa = RadioGroup2->itemIndex() == 0;
    s.tomadores = RadioGroup3->itemIndex();
    s.tomador = tomadorEscolhido().codigo;
    s.decimoNoTodos = CheckBox2->isChecked();
    if (PESSOAL && PESSOAL->CheckBox_RMA->isChecked())
        s.demissaoMinima = QDate::fromString(PESSOAL->dtFimRma, QStringLiteral("MM/dd/yyyy"));
    s.ordemNome = !PESSOAL || PESSOAL->RadioGroup9->itemIndex() == 0;
    return s;
}

OpcoesFolha TPR_FP::opcoesFolha() const
{
    OpcoesFolha o;
    o.cp = periodo ? periodo->cp : QString();
    o.tipo = RadioGroup1->itemIndex();
    o.opcao = RadioGroup4->itemIndex();
    o.assinatura = CheckBox1->isChecked();
    o.semCbo = CheckBox4->isChecked();
    return o;
}

TomadorFolha TPR_FP::tomadorEscolhido() const
{
    if (!QTomProv->isOpen() || !QTomProv->hasCurrentRow())
        return {};
    return {QTomProv->value(QStringLiteral("COD_TOMADOR")).toString().trimmed(),
            QTomProv->value(QStringLiteral("RAZAO_SOCIAL")).toString(),
            QTomProv->value(QStringLiteral("CEI_CNPJ")).toString(), QTomProv->value(QStringLiteral("TOT_EMP")).toInt()};
}

void TPR_FP::AbreFolha()
{
    QFolha = periodo ? abreFolha(DM->DB_Main, DM->Tran_Main, selecao()) : QList<PessoaFolha>();
}

void TPR_FP::RadioGroup3Click()
{
    GroupBox1->setVisible(RadioGroup3->itemIndex() == Individual);
}

void TPR_FP::BitBtn1Click()
{
    if (!periodo)
        return;
    kx::print::TextPrintJob job;
    kx::print::useDefaultPrinter(job);
    FolhaPagamentoTexto::preparaJob(job);
    FolhaPagamentoTexto folha(job, opcoesFolha(), kx::payroll::recibo::empresaDoCadastro(*DM->OS_Empresas));
    folha.setProgresso([this](int p) { Gauge1->setValue(p); });
    folha.abre();

    const SelecaoFolha base = selecao();
    const ExecucaoPassos run = execucao(base);
    const ImpressaoFolha impressao{run.selecao, run.tomadores, run.escolhido, run.abre, run.tomadorAtual};
    const MesResumo mesResumo = MesResumo::carrega(DM->DB_Main, DM->Tran_Main, base.empresa, *DM->OS_Empresas,
                                                   *periodo, !impressao.tomadores.isEmpty());
    ResumoFolha resumo(mesResumo, *periodo, CheckBox3->isChecked());
    folha.setResumo([&resumo](FolhaPagamentoTexto &f) { resumo.imprime(f); });
    impressao.executa(folha, carregaMesFolha(DM->DB_Main, DM->Tran_Main, base.empresa, *periodo));
    if (!mostra(job))
        return;
    if (!resumo.agnoInvalido().isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Código de agente nocivo (AGNO) que não é um número inteiro: as linhas "
                                         "destes funcionários ficaram fora do \"RAT - Agentes Nocivos\".\n"
                                         "Matrícula(s): ")
                              + resumo.agnoInvalido().join(QStringLiteral(", ")));
    if (cbEnvia->isChecked()) {
        const QString arquivo = kx::arquivo::entregaEditorTxt(QStringLiteral("FOLHA DE PAGAMENTO.TXT"),
                                                              QStringLiteral("C:"),
                                                              QStringLiteral("Arquivo Texto(TXT)|*.TXT"));
        if (!arquivo.isEmpty()) {
            kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                         {{QStringLiteral("anexos"), QStringList{arquivo}}});
            cbEnvia->setChecked(false);
        }
    }
}

ExecucaoPassos TPR_FP::execucao(const SelecaoFolha &s)
{
    ExecucaoPassos run = ExecucaoPassos::doBanco(DM->DB_Main, DM->Tran_Main, s);
    run.escolhido = tomadorEscolhido();
    run.abre = [this, abre = run.abre](const SelecaoFolha &sel) {
        periodo->Classe = sel.periodo.Classe;
        QFolha = abre(sel);
        return QFolha;
    };
    run.tomadorAtual = [this](const TomadorFolha &t, int p) {
        Label1->setText(t.codigo.isEmpty() ? QStringLiteral("Tomador") : t.codigo);
        Gauge2->setValue(p);
    };
    return run;
}

void TPR_FP::BitBtn2Click()
{
    if (!periodo)
        return;
    kx::print::TextPrintJob job;
    kx::print::useDefaultPrinter(job);
    ListaLiquido::preparaJob(job);
    const SelecaoFolha base = selecao();
    ListaLiquido lista(job, {periodo->cp, base.tipo, base.tomadores},
                       kx::payroll::recibo::empresaDoCadastro(*DM->OS_Empresas));
    imprimeLiquido(execucao(base), lista, kx::payroll::recibo::TabelaItens::carrega(DM->DB_Main, DM->Tran_Main));
    if (lista.passes() == 0) {
        dialogs().message(MessageKind::Information, QStringLiteral("Não há lançamentos da folha no período."));
        return;
    }
    mostra(job);
}

bool TPR_FP::mostra(kx::print::TextPrintJob &job)
{
    try {
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return false;
    }
    BitBtn4->setEnabled(true);
    dialogs().preview(job.title(), [&job](QPrinter *printer) { job.paint(printer); });
    return true;
}

void TPR_FP::BitBtn3Click()
{
    kx::cash::CashYearOpening(*DM).seedBanks();
    Dataset *bancos = DM->OS_Banco;
    const QString banco = empresa("COD_BANCO").trimmed();
    if (banco.isEmpty() || !bancos->locate(QStringLiteral("COD_BANCO"), banco))
        bancos->first();
    DBEdit5->setText(empresa("COD_EMP").trimmed());
    GroupBox19->show();
    reabreContas();
    edtDataCredito->setValue(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    btnGerar->setFocus();
}

void TPR_FP::reabreContas()
{
    Dataset *bancos = DM->OS_Banco;
    const QString banco =
        bancos->isOpen() && bancos->hasCurrentRow() ? bancos->value(QStringLiteral("COD_BANCO")).toString() : QString();
    kx::data::reabre(DM->XS_CON,
                     {QStringLiteral("select * from X_CON where COD_EMP = :emp and COD_BANCO = :banco "
                                     "ORDER BY NUM_AGENCIA, NUM_CONTA"),
                      {{QStringLiteral("emp"), empresa("COD_EMP")}, {QStringLiteral("banco"), banco}}});
}

void TPR_FP::Button1Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Banco"), QStringLiteral("Bancos"), this, 2);
    // The register leaves every account of the company; the grid lists the bank's.
    reabreContas();
}

void TPR_FP::btnGerarClick()
{
    if (!periodo)
        return;
    const QDate credito = QDate::fromString(edtDataCredito->value(), QStringLiteral("dd/MM/yyyy"));
    if (!edtDataCredito->isBlank() && !credito.isValid()) {
        dialogs().message(MessageKind::Error, QStringLiteral("Data do crédito inválida."));
        edtDataCredito->setFocus();
        return;
    }
    Dataset *contas = DM->XS_CON;
    DadosCredito d;
    d.codEmp = empresa("COD_EMP");
    d.razaoSocial = empresa("RAZAO_SOCIAL");
    d.cnpj = empresa("CPF_CNPJ");
    d.conta = contas->isOpen() && contas->hasCurrentRow() ? contas->value(QStringLiteral("NUM_CONTA")).toString()
                                                          : QString();
    d.geracao = kx::clock::today();
    d.tipoRemessa = rd_tipor->itemIndex() == 1 ? QStringLiteral("7") : QStringLiteral("1");
    d.formaPagamento = rd_formapg->itemIndex() == 1 ? QStringLiteral("7") : QStringLiteral("3");
    d.cp = periodo->cp;
    d.credito = credito;
    const kx::payroll::recibo::TabelaItens itens = kx::payroll::recibo::TabelaItens::carrega(DM->DB_Main, DM->Tran_Main);
    ArquivoCredito arquivo(d, itens);
    const QStringList registros = geraCredito(execucao(selecao()), arquivo);
    if (!arquivo.problemas().isEmpty()) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("O arquivo para o banco não foi gerado. Corrija no cadastro:\n")
                              + arquivo.problemas().join(QLatin1Char('\n')));
        return;
    }
    kx::arquivo::gravaEditorTxt(registros);
    kx::arquivo::entregaEditorTxt(Edit4->text().trimmed(), kx::sys::programFolder(),
                                  QStringLiteral("Text Files (*.TXT)|*.TXT"));
    BitBtn12->setEnabled(true);
    if (!arquivo.semConta().isEmpty())
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Ficaram fora do arquivo para o banco, sem conta bancária no cadastro:\n")
                              + arquivo.semConta().join(QLatin1Char('\n')));
}

void TPR_FP::BitBtn12Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("8")}});
}

void TPR_FP::btnCanDSPClick()
{
    Dataset *bancos = DM->OS_Banco;
    if (bancos->isOpen() && bancos->hasCurrentRow()) {
        // Only the bank: what another desk changed in the company stays.
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("update O_EMPRESA set COD_BANCO = :banco where COD_EMP = :emp"));
        q.setParam(QStringLiteral("banco"), bancos->value(QStringLiteral("COD_BANCO")));
        q.setParam(QStringLiteral("emp"), empresa("COD_EMP"));
        q.exec();
        DM->Tran_Main->commitRetaining();
        const QVariant emp = empresa("COD_EMP");
        DM->OS_Empresas->refresh();
        DM->OS_Empresas->locate(QStringLiteral("COD_EMP"), emp);
    }
    GroupBox19->hide();
    bancos->close();
    DM->XS_CON->close();
}

void TPR_FP::BitBtn4Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("7")}});
    BitBtn4->setEnabled(false);
}

void TPR_FP::BtSairClick()
{
    accept();
}

void TPR_FP::FormClose()
{
    Dataset *v = DM->OS_Variavel;
    if (!v->isOpen() || !v->hasCurrentRow())
        return;
    v->edit();
    v->setValue(QStringLiteral("FP_AUTEMP"), RadioGroup2->itemIndex() == 0 ? QStringLiteral("S") : QStringLiteral("N"));
    v->post();
    DM->Tran_Main->commitRetaining();
}

} // namespace kx::payroll
