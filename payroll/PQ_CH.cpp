#include "payroll/PQ_CH.h"
#include "platform/ui/Nomeado.h"

#include "common/RegistroFixo.h"
#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PayslipA4.h"
#include "payroll/PayslipText.h"
#include "platform/db/DbError.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/BarraRegistro.h"

#include <QCheckBox>
#include <QApplication>
#include <QPrinter>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::payroll {

using namespace kx::payroll::recibo;

namespace {

using kx::ui::nomeado;

QString textoVariavel(const char *campo)
{
    Dataset *v = DM->OS_Variavel;
    return v->isOpen() && v->hasCurrentRow() ? v->value(QLatin1String(campo)).toString() : QString();
}

const QString ErroImpressao =
    QStringLiteral("Houve erro na impressão,\rfavor verifique se a impressora está ligada\re tente novamente");

} // namespace

void registraContraCheque()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_CH"), &kx::ui::abreFormulario<TPR_CH>);
}

TPR_CH::TPR_CH(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_CH"));
    setWindowTitle(QStringLiteral("Contracheque"));
    QFolha = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QFolha"), this);
    QTomProv = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QTomProv"), this);

    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Recibo de Pagamento de Salário - Contracheque"), this);
    titulo->setObjectName(QStringLiteral("Panel1"));
    titulo->setAlignment(Qt::AlignCenter);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 2);
    titulo->setFont(fonte);
    layout->addWidget(titulo);

    auto *corpo = new QHBoxLayout;
    layout->addLayout(corpo, 1);
    auto *opcoes = new QGridLayout;
    corpo->addLayout(opcoes);

    // A radio group of the panel, at its cell, with the item chosen at start.
    const auto grupo = [this, opcoes](const char *nome, const QString &titulo, const QStringList &itens, int colunas,
                                      int escolhido, int linha, int coluna, int largura = 1) {
        auto *g = nomeado(new kx::ui::RadioGroup(titulo, itens, this), nome);
        g->setColumns(colunas);
        g->setItemIndex(escolhido);
        opcoes->addWidget(g, linha, coluna, 1, largura);
        return g;
    };
    RadioGroup1 = grupo("RadioGroup1", QStringLiteral(" TIPO "),
                        {QStringLiteral("Mensal"), QStringLiteral("Pró-Labore / Autônomo"),
                         QStringLiteral("Décimo Terceiro"), QStringLiteral("Adiantamento Salarial"),
                         QStringLiteral("Quinzenal"), QStringLiteral("Diferença Salarial"),
                         QStringLiteral("Décimo Terceiro Complementar"), QStringLiteral("Afastamento")},
                        2, -1, 0, 0, 2);
    RadioGroup7 = grupo("RadioGroup7", QStringLiteral(" Modo de Impressão "),
                        {QStringLiteral("&Todos Empregados"), QStringLiteral("&Empregado Marcado")}, 1, 0, 1, 0);
    RadioGroup2 = grupo("RadioGroup2", QStringLiteral("Separa Empregados e Pró-Labore/Aut ?"),
                        {QStringLiteral("Sim"), QStringLiteral("Não")}, 2, 0, 1, 1);
    RadioGroup3 = grupo("RadioGroup3", QStringLiteral("TOMADORES"),
                        {QStringLiteral("&Todos"), QStringLiteral("&Individual")}, 2, 0, 2, 0);
    rdTipoi = grupo("rdTipoi", QStringLiteral(" Tipo de Contra Cheque Matricial "),
                    {QStringLiteral("Contínuo"), QStringLiteral("Avulso")}, 2, 1, 2, 1);

    GroupBox3 = nomeado(new QGroupBox(QStringLiteral("Escolha o Tomador"), this), "GroupBox3");
    auto *tom = new QVBoxLayout(GroupBox3);
    DBGrid3 = nomeado(new kx::ui::DataGrid(GroupBox3), "DBGrid3");
    DBGrid3->setDataset(QTomProv);
    DBGrid3->setColumns({{QStringLiteral("COD_TOMADOR"), QStringLiteral("Cd.Tomador")},
                         {QStringLiteral("TOT_EMP"), QStringLiteral("Tot.Func")},
                         {QStringLiteral("RAZAO_SOCIAL"), QString()},
                         {QStringLiteral("CEI_CNPJ"), QString()}});
    DBGrid3->setToolTip(QStringLiteral("Tomadores com proventos no mês"));
    tom->addWidget(DBGrid3);
    GroupBox3->hide();
    opcoes->addWidget(GroupBox3, 3, 0, 1, 2);

    GroupBox1 = nomeado(new QGroupBox(QStringLiteral(" Parâmetros Contínuo "), this), "GroupBox1");
    auto *cont = new QVBoxLayout(GroupBox1);
    DBRadioGroup1 = nomeado(new kx::ui::DataRadioGroup(GroupBox1), "DBRadioGroup1");
    DBRadioGroup1->setTitle(QStringLiteral(" Impressão do Endereço no Contracheque "));
    DBRadioGroup1->setItems({QStringLiteral("Não Imprime"), QStringLiteral("Sem título"),
                             QStringLiteral("Com título (Ex: Endereço:)")});
    DBRadioGroup1->setValues({QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("C")});
    DBRadioGroup1->setColumns(3);
    DBRadioGroup1->bind(DM->OS_Variavel, QStringLiteral("ENDERECO_CH"));
    cont->addWidget(DBRadioGroup1);
    DBCheckBox1 = nomeado(new kx::ui::DataCheckBox(GroupBox1), "DBCheckBox1");
    DBCheckBox1->setText(QStringLiteral("Ejeta Contracheque Contínuo após impressão da empresa selecionada?"));
    DBCheckBox1->bind(DM->OS_Variavel, QStringLiteral("TICH"));
    cont->addWidget(DBCheckBox1);
    GroupBox14 = nomeado(new QGroupBox(QStringLiteral(" Fabricantes de Contracheque Contínuo          (Para modificar "
                                                      "click na tabela abaixo) "),
                                       GroupBox1),
                         "GroupBox14");
    auto *fab = new QVBoxLayout(GroupBox14);
    auto *nav = new QHBoxLayout;
    fab->addLayout(nav);
    const kx::registers::NavegadorRegistro n =
        kx::registers::navegadorRegistro(GroupBox14, nav, [] { return DM->OS_TipoCH; }, false);
    for (QToolButton *b : {n.nbFirst, n.nbPrior, n.nbNext, n.nbLast})
        if (b)
            b->hide();
    nav->addStretch();
    DBGrid2 = nomeado(new kx::ui::DataGrid(GroupBox14), "DBGrid2");
    DBGrid2->setDataset(DM->OS_TipoCH);
    DBGrid2->setEditable(true);
    DBGrid2->setColumns({{QStringLiteral("COD_FABRICANTE"), QStringLiteral("CÓD")},
                         {QStringLiteral("FABRICANTE"), QString()},
                         {QStringLiteral("LINHA_INICIAL"), QStringLiteral("Linha Inicial")},
                         {QStringLiteral("PULA_APOS_MES"), QStringLiteral("Pula após mês")},
                         {QStringLiteral("PULA_APOS_ADM"), QStringLiteral("Pula após Adm")},
                         {QStringLiteral("QTD_LINHAS_CORPO"), QStringLiteral("Qtd linhas corpo")},
                         {QStringLiteral("COL_INICIO"), QStringLiteral("Col.Início")},
                         {QStringLiteral("COL_REF"), QStringLiteral("Col.Ref.")},
                         {QStringLiteral("COL_VENC"), QStringLiteral("Col.Venc.")},
                         {QStringLiteral("COL_DESC"), QStringLiteral("Col.Desc")}});
    DBGrid2->setToolTip(QStringLiteral("Clique na linha do fabricante do formulário contínuo"));
    fab->addWidget(DBGrid2);
    cont->addWidget(GroupBox14);
    opcoes->addWidget(GroupBox1, 4, 0, 1, 2);

    GroupBox2 = nomeado(new QGroupBox(QStringLiteral(" Parâmetros Avulso "), this), "GroupBox2");
    auto *avu = new QGridLayout(GroupBox2);
    edtQVias = nomeado(new QLineEdit(QStringLiteral("2"), GroupBox2), "edtQVias");
    edtMargem = nomeado(new QLineEdit(QStringLiteral("4"), GroupBox2), "edtMargem");
    avu->addWidget(new QLabel(QStringLiteral("Quantidade de Vias (Avulso) :"), GroupBox2), 0, 0);
    avu->addWidget(edtQVias, 0, 1);
    avu->addWidget(new QLabel(QStringLiteral("Margem Contra-Cheque (Avulso) :"), GroupBox2), 1, 0);
    avu->addWidget(edtMargem, 1, 1);
    opcoes->addWidget(GroupBox2, 5, 0, 1, 2);

    RadioGroup4 = grupo("RadioGroup4", QStringLiteral("Imprimir mensagem de Aniversário"),
                        {QStringLiteral("No mês anterior ao aniversário"),
                         QStringLiteral("No mesmo mês do aniversário ")},
                        1, 0, 6, 0);
    auto *marcas = new QVBoxLayout;
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral("Imprime Conta Bancária (Obs) ?"), this), "CheckBox1");
    cbEnvia = nomeado(new QCheckBox(QStringLiteral("Enviar relatório por E-mail ?"), this), "cbEnvia");
    cbLogo = nomeado(new QCheckBox(QStringLiteral("Gerar com Logotipo da Empresa ?"), this), "cbLogo");
    marcas->addWidget(CheckBox1);
    marcas->addWidget(cbEnvia);
    marcas->addWidget(cbLogo);
    opcoes->addLayout(marcas, 6, 1);
    CheckBox2 = nomeado(
        new QCheckBox(QStringLiteral("Imprime contra-cheque desde a data de admissão(p/ Empregado marcado) ?"), this),
        "CheckBox2");
    opcoes->addWidget(CheckBox2, 7, 0, 1, 2);
    opcoes->setRowStretch(8, 1);

    SMDBGrid1 = nomeado(new kx::ui::DataGrid(this), "SMDBGrid1");
    SMDBGrid1->setDataset(QFolha);
    SMDBGrid1->setColumns({{QStringLiteral("EMPREGADO"), QStringLiteral("Empregado")},
                           {QStringLiteral("CARGO"), QStringLiteral("Cargo")},
                           {QStringLiteral("ADMISSAO"), QStringLiteral("Admissão")},
                           {QStringLiteral("ATIVO"), QStringLiteral("Atv")}});
    corpo->addWidget(SMDBGrid1, 1);

    auto *rodape = new QHBoxLayout;
    layout->addLayout(rodape);
    Gauge1 = nomeado(new QProgressBar(this), "Gauge1");
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    rodape->addWidget(Gauge1, 1);
    BitBtn4 = nomeado(new QPushButton(QStringLiteral("&Gerar Matricial"), this), "BitBtn4");
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Gerar Jato de Tinta/Laser"), this), "BitBtn1");
    BitBtn3 = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "BitBtn3");
    for (QPushButton *b : {BitBtn4, BitBtn1, BitBtn3}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
        rodape->addWidget(b);
    }
    setCloseButton(BitBtn3);

    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup1Click(); });
    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup2Click(); });
    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup3Click(); });
    connect(RadioGroup7, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup7Click(); });
    connect(RadioGroup4, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup7Click(); });
    connect(rdTipoi, &kx::ui::RadioGroup::itemClicked, this, [this] { rdTipoiClick(); });
    connect(QTomProv, &Dataset::currentChanged, this, [this] { DBGrid3ChangeSelection(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    // Leaving either parameter group saves the parameters row.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        for (QGroupBox *g : {GroupBox1, GroupBox2})
            if (antes && g->isAncestorOf(antes) && !(depois && g->isAncestorOf(depois)))
                GroupBox1Exit();
    });
    resize(1180, 700);
}

TPR_CH::~TPR_CH() = default;

void TPR_CH::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPR_CH::done(int result)
{
    // A layout still being typed is kept, then the table closes.
    Dataset *t = DM->OS_TipoCH;
    if (t->isOpen() && t->state() != Dataset::State::Browse)
        t->post();
    DM->Tran_Main->commitRetaining();
    t->close();
    kx::ui::Form::done(result);
}

bool TPR_CH::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        if (auto *b = qobject_cast<QPushButton *>(watched))
            b->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

void TPR_CH::competencia()
{
    m_inicio = ::competenciaPessoal();
    m_fim = m_inicio.addMonths(1).addDays(-1);
}

QString TPR_CH::tomadorEscolhido() const
{
    if (RadioGroup3->itemIndex() != 1 || !QTomProv->isOpen() || !QTomProv->hasCurrentRow())
        return {};
    return QTomProv->value(QStringLiteral("COD_TOMADOR")).toString().trimmed();
}

SelecaoContraCheque TPR_CH::selecao() const
{
    SelecaoContraCheque s;
    s.empresa = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    s.inicio = m_inicio;
    s.fim = m_fim;
    s.tipo = RadioGroup1->itemIndex();
    s.separa = RadioGroup2->itemIndex() != 1;
    s.tomador = tomadorEscolhido();
    s.ordemMatricula = PESSOAL && PESSOAL->RadioGroup9->itemIndex() == 1;
    return s;
}

void TPR_CH::FormShow()
{
    competencia();
    rdTipoiClick();
    const SelecaoContraCheque s = selecao();
    kx::data::reabre(QTomProv, consultaTomadores(s.empresa, m_inicio, m_fim));
    RadioGroup3->setVisible(!QTomProv->isEmpty());
    AbreFolha();
    semeiaModelos(DM->DB_Main, DM->Tran_Main);
    kx::data::reabre(DM->OS_TipoCH, {QStringLiteral("select * from O_TipoCH\nORDER BY cod_fabricante"), {}});
    DM->Tran_Main->commitRetaining();
}

void TPR_CH::AbreFolha()
{
    kx::data::reabre(QFolha, consultaFolha(selecao()));
}

void TPR_CH::atualiza()
{
    m_mes = carregaMes(DM->DB_Main, DM->Tran_Main, selecao());
}

void TPR_CH::RadioGroup1Click()
{
    AbreFolha();
}

void TPR_CH::RadioGroup2Click()
{
    AbreFolha();
}

void TPR_CH::RadioGroup3Click()
{
    const bool individual = RadioGroup3->itemIndex() == 1;
    GroupBox3->setVisible(individual);
    if (!individual)
        AbreFolha();
}

void TPR_CH::DBGrid3ChangeSelection()
{
    if (m_mostrado && RadioGroup3->itemIndex() == 1)
        AbreFolha();
}

void TPR_CH::RadioGroup7Click()
{
    const bool marcado = RadioGroup7->itemIndex() == 1;
    if (!marcado)
        SMDBGrid1->clearMarks();
    SMDBGrid1->setMultiSelect(marcado);
}

void TPR_CH::rdTipoiClick()
{
    const bool continuo = rdTipoi->itemIndex() == 0;
    GroupBox1->setVisible(continuo);
    GroupBox2->setVisible(!continuo);
}

void TPR_CH::GroupBox1Exit()
{
    Dataset *v = DM->OS_Variavel;
    if (!v->isOpen() || !v->hasCurrentRow())
        return;
    if (v->state() != Dataset::State::Browse)
        v->post();
    DM->Tran_Main->commitRetaining();
}

void TPR_CH::BitBtn3Click()
{
    GroupBox1Exit();
    accept();
}

template <class Escreve>
void TPR_CH::percorre(const Escreve &escreve)
{
    const bool todos = RadioGroup7->itemIndex() != 1;
    const QList<int> marcados = SMDBGrid1->markedRows();
    const int total = QFolha->recordCount();
    Gauge1->setValue(todos ? 0 : 100);
    int i = 0;
    for (QFolha->first(); !QFolha->eof(); QFolha->next(), ++i) {
        if (todos)
            Gauge1->setValue(total ? (i + 1) * 100 / total : 100);
        if (!todos && !marcados.contains(i))
            continue;
        const EmpregadoContraCheque e = empregadoDaLista(*QFolha);
        if (!m_mes.linhas.contains(e.mat))
            continue;
        const DadosContraCheque d = dadosContraCheque(e, m_mes);
        for (const QString &codigo : d.figuras.itensAusentes)
            m_ausentes << itemAusente(e, codigo);
        escreve(d);
    }
}

OpcoesContraCheque TPR_CH::opcoesDaTela() const
{
    OpcoesContraCheque o;
    o.competencia = m_inicio;
    o.enderecoCh = textoVariavel("ENDERECO_CH").trimmed();
    o.maniv = textoVariavel("MANIV");
    o.aniversarioMesAnterior = RadioGroup4->itemIndex() != 1;
    o.imprimeConta = CheckBox1->isChecked();
    return o;
}

bool TPR_CH::geraContinuo(kx::print::TextPrintJob &job, QList<recibo::NotasImpressas> &impressos)
{
    if (!DM->OS_TipoCH->isOpen() || !DM->OS_TipoCH->hasCurrentRow()) {
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Escolha o fabricante do contracheque contínuo na tabela e depois retorne"));
        return false;
    }
    const ModeloContinuo modelo = modeloDoCadastro(*DM->OS_TipoCH);
    const QString fora = modeloForaDaPagina(modelo);
    if (!fora.isEmpty()) {
        dialogs().message(MessageKind::Error, fora);
        return false;
    }
    const OpcoesContraCheque o = opcoesDaTela();
    ContraChequeContinuo::preparaJob(job);
    ContraChequeContinuo slips(job, modelo, empresaDoCadastro(*DM->OS_Empresas), o);
    percorre([&](const DadosContraCheque &d) {
        try {
            slips.escreve(d);
            impressos << recibo::notasImpressas(d.empregado);
        } catch (const kx::print::PrintError &) {
            dialogs().message(MessageKind::Error, ErroImpressao);
        }
    });
    return true;
}

bool TPR_CH::geraAvulso(kx::print::TextPrintJob &job, QList<recibo::NotasImpressas> &impressos)
{
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtQVias->text());
    if (!vias)
        return false;
    const std::optional<int> margem = kx::ui::inteiroDigitado(edtMargem->text());
    if (!margem)
        return false;
    ModeloContinuo modelo = modelosPadrao().first();
    if (DM->OS_TipoCH->isOpen() && DM->OS_TipoCH->hasCurrentRow())
        modelo = modeloDoCadastro(*DM->OS_TipoCH);
    OpcoesContraCheque o = opcoesDaTela();
    o.vias = *vias;
    o.margem = *margem;
    ContraChequeAvulso::preparaJob(job);
    ContraChequeAvulso slips(job, modelo, empresaDoCadastro(*DM->OS_Empresas), o);
    percorre([&](const DadosContraCheque &d) {
        slips.escreve(d);
        if (o.vias > 0)
            impressos << recibo::notasImpressas(d.empregado);
    });
    return true;
}

bool TPR_CH::escolheuTipo()
{
    if (RadioGroup1->itemIndex() >= 0)
        return true;
    dialogs().message(MessageKind::Information, QStringLiteral("Escolha o Tipo e depois retorne"));
    return false;
}

void TPR_CH::avisaItensAusentes(const QStringList &ausentes)
{
    if (!ausentes.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Linhas sem cadastro na tabela de proventos e descontos foram impressas só "
                                         "com o código e o valor, fora dos totais:\r")
                              + ausentes.join(QLatin1Char('\r')));
}

// The notes stay until the slips that carry them left the program.
void TPR_CH::esvaziaNotas(const QList<recibo::NotasImpressas> &impressos)
{
    esvaziaObservacoes(DM->DB_Main, DM->Tran_Main, selecao().empresa, impressos);
    DM->Tran_Main->commitRetaining();
}

void TPR_CH::BitBtn4Click()
{
    if (!escolheuTipo())
        return;
    kx::print::TextPrintJob job;
    kx::print::useDefaultPrinter(job);
    job.setTitle(QStringLiteral("Contracheque"));
    competencia();
    m_ausentes.clear();
    if (RadioGroup7->itemIndex() != 1)
        QFolha->first();
    atualiza();
    if (m_mes.vazio()) {
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Não possui provento calculado para o parâmetro escolhido, calcule e retorne"));
        return;
    }
    const bool continuo = rdTipoi->itemIndex() == 0;
    QList<recibo::NotasImpressas> impressos;
    if (!(continuo ? geraContinuo(job, impressos) : geraAvulso(job, impressos)))
        return;
    Gauge1->setValue(0);
    QFolha->first();
    if (!job.isOpen()) {
        dialogs().message(MessageKind::Information, QStringLiteral("Nenhum contracheque foi gerado."));
        return;
    }
    try {
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    const bool impresso = dialogs().preview(job.title(), [&job](QPrinter *printer) { job.paint(printer); });
    avisaItensAusentes(m_ausentes);
    bool salvo = false;
    if (cbEnvia->isChecked()) {
        const QString arquivo =
            kx::arquivo::entregaEditorTxt(QStringLiteral("CONTRA CHEQUE.TXT"), QStringLiteral("C:"),
                                          QStringLiteral("Arquivo Texto(TXT)|*.TXT|Arquivo PDF|*.PDF"));
        if (!arquivo.isEmpty()) {
            salvo = true;
            kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                         {{QStringLiteral("anexos"), QStringList{arquivo}}});
            cbEnvia->setChecked(false);
        }
    }
    if (!continuo && (impresso || salvo))
        esvaziaNotas(impressos);
}

void TPR_CH::BitBtn1Click()
{
    if (!escolheuTipo())
        return;
    competencia();
    const bool soMarcados = RadioGroup7->itemIndex() == 1;
    const QList<int> marcados = SMDBGrid1->markedRows();
    if (soMarcados && marcados.isEmpty()) {
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Nenhum empregado está marcado na lista; marque-o e depois retorne"));
        return;
    }
    ParametrosA4 p;
    p.codEmpresa = selecao().empresa;
    p.empresa = empresaA4DoCadastro(*DM->OS_Empresas);
    p.comLogo = cbLogo->isChecked();
    p.tipo = RadioGroup1->itemIndex();
    p.opcoes = opcoesDaTela();
    m_a4 = std::make_unique<ContraChequeA4>(DM->DB_Main, DM->Tran_Main, p);

    int esperado = soMarcados ? int(marcados.size()) : QFolha->recordCount();
    int feitos = 0;
    const auto avanca = [&] {
        ++feitos;
        Gauge1->setValue(std::min(100, esperado > 0 ? feitos * 100 / esperado : 100));
    };
    Gauge1->setValue(0);
    int i = 0;
    if (CheckBox2->isChecked() && soMarcados) {
        // The first marked employee alone, every month since his admission.
        for (QFolha->first(); !QFolha->eof() && !marcados.contains(i); QFolha->next())
            ++i;
        if (!QFolha->eof()) {
            const EmpregadoContraCheque e = empregadoDaLista(*QFolha);
            esperado += m_a4->mesesDesdeAdmissao(e);
            m_a4->imprimeDesdeAdmissao(e, avanca);
        }
    } else {
        for (QFolha->first(); !QFolha->eof(); QFolha->next(), ++i) {
            avanca();
            if (!soMarcados || marcados.contains(i))
                m_a4->imprime(empregadoDaLista(*QFolha), m_inicio);
        }
    }
    QFolha->first();
    const kx::report::ReportDocument &doc = m_a4->documento();
    if (doc.pageCount() == 0) {
        Gauge1->setValue(0);
        dialogs().message(MessageKind::Information, QStringLiteral("Nenhum contracheque foi gerado."));
        return;
    }
    const bool impresso = doc.preview(QStringLiteral("Impressão do Recibo de Pagamento de Salário - Contracheque"));
    Gauge1->setValue(0);
    avisaItensAusentes(m_a4->itensAusentes());
    bool salvo = false;
    if (cbEnvia->isChecked()) {
        const QString arquivo =
            kx::report::saveAsPdf(doc, QStringLiteral("C:\\CONTRACHEQUE.PDF"),
                                  QStringLiteral("Arquivo Texto(TXT)|*.TXT|Arquivo PDF|*.PDF"),
                                  QStringLiteral("Contracheque"));
        if (!arquivo.isEmpty()) {
            salvo = true;
            kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                         {{QStringLiteral("anexos"), QStringList{arquivo}}});
            cbEnvia->setChecked(false);
        }
    }
    if (impresso || salvo)
        esvaziaNotas(m_a4->notasImpressas());
}

} // namespace kx::payroll
