#include "taxes/RU_DIRF.h"

#include "common/KordexIni.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/print/TextPrintJob.h"
#include "platform/print/TextReportOutput.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/EscolhaEmpresa.h"
#include "common/RegistroFixo.h"
#include "taxes/ControlesForm.h"
#include "taxes/DirfArquivo.h"
#include "taxes/DirfImpressao.h"
#include "taxes/DirfLeiautes.h"
#include "taxes/DirfValores.h"
#include "taxes/LinhaAtual.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace kx::taxes::dirf;
using kx::taxes::temLinha;
using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::taxes::controles::botao;
using kx::taxes::controles::grupo;

QString msgSemProgramaDirf(const QString &ano)
{
    return QStringLiteral("Não Existe o Programa DIRF do ano ") + ano
           + QStringLiteral(" instalado neste Computador,\r\nInstale e Retorne");
}

QString msgSemLeiauteDirf(const QString &ano)
{
    return QStringLiteral("Não é possivel gerar Dirf para o ano ") + ano;
}

QString msgNenhumBeneficiario()
{
    return QStringLiteral(
        "Nenhum funcionário foi escolhido, escolha clicando no GRID(funcionários) e depois imprima.");
}

namespace form_dirf {

// The official program of a base year, as the next year delivers it.
QString programaDirf(const AnoBase &ano)
{
    const QString entrega = QString::number(ano.ano() + 1);
    const kx::sys::ProgramLocator programas(kx::KordexIni().programFolders());
    const QString doAno = programas.find(QStringLiteral("Dirf") + entrega + QStringLiteral(".exe"));
    return doAno.trimmed().isEmpty() ? programas.find(QStringLiteral("pgdDirf.exe")) : doAno;
}


// The limit of the income-tax return the form proposes.
constexpr double LimiteSugerido = 30639.90;

QLineEdit *caixaDirf(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(QStringLiteral("   0,00"), pai);
    e->setObjectName(QLatin1String(nome));
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 18 + 12);
    return e;
}

QLabel *rotuloDirf(QWidget *pai, const QString &texto, const char *estilo = nullptr)
{
    auto *l = new QLabel(texto, pai);
    if (estilo)
        l->setStyleSheet(QLatin1String(estilo));
    return l;
}

} // namespace form_dirf

using namespace form_dirf;

TRF_DIRF::TRF_DIRF(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_DIRF"));
    setWindowTitle(QStringLiteral("Comprovante Rendimento Imposto de Renda - Pessoa Física (ANUAL)"));
    QFolha = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QFolha"), this);
    montaTela();
}

TRF_DIRF::~TRF_DIRF() = default;

void TRF_DIRF::montaTela()
{
    auto *layout = new QVBoxLayout(this);
    auto *corpo = new QHBoxLayout;
    layout->addLayout(corpo, 1);

    // Left: the year, the person responsible and the options.
    auto *esquerda = new QVBoxLayout;
    auto *dados = new QGridLayout;
    cpa = new QLineEdit(this);
    cpa->setObjectName(QStringLiteral("cpa"));
    cpa->setMaxLength(4);
    cpa->setStyleSheet(QStringLiteral("background: yellow; color: navy; font-weight: bold;"));
    cpa->setFixedWidth(cpa->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    edtEmissao = new kx::ui::MaskedEdit(this);
    edtEmissao->setObjectName(QStringLiteral("edtEmissao"));
    edtEmissao->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    edtResp_Inf = new QLineEdit(this);
    edtResp_Inf->setObjectName(QStringLiteral("edtResp_Inf"));
    edtCPFResp = new kx::ui::MaskedEdit(this);
    edtCPFResp->setObjectName(QStringLiteral("edtCPFResp"));
    edtCPFResp->setEditMask(QStringLiteral("000.000.000-00;1;_"));
    edtQvias = new QLineEdit(QStringLiteral("1"), this);
    edtQvias->setObjectName(QStringLiteral("edtQvias"));
    edtQvias->setMaxLength(2);
    dados->addWidget(rotuloDirf(this, QStringLiteral("Ano Base:")), 0, 0);
    dados->addWidget(cpa, 0, 1);
    dados->addWidget(rotuloDirf(this, QStringLiteral("Data Emissão:")), 0, 2);
    dados->addWidget(edtEmissao, 0, 3);
    dados->addWidget(rotuloDirf(this, QStringLiteral("Resp. p/ Informação :")), 1, 0);
    dados->addWidget(edtResp_Inf, 1, 1, 1, 3);
    dados->addWidget(rotuloDirf(this, QStringLiteral("CPF :")), 2, 0);
    dados->addWidget(edtCPFResp, 2, 1);
    dados->addWidget(rotuloDirf(this, QStringLiteral("Quantidade de Vias :")), 2, 2);
    dados->addWidget(edtQvias, 2, 3);
    esquerda->addLayout(dados);

    RadioGroup1 = grupo(this, "RadioGroup1", QStringLiteral("Rendimento"),
                            {QStringLiteral("Rendimentos Assalariado"),
                             QStringLiteral("Rendimentos Autonomos (Retirada Pro-Labore)"),
                             QStringLiteral("Ambos (Assalariado + Autonomos)")},
                            2);
    esquerda->addWidget(RadioGroup1);
    RadioGroup2 = grupo(this, "RadioGroup2", QStringLiteral("Beneficiário"),
                            {QStringLiteral("1-Individual"), QStringLiteral("2-Todos que tiveram IRRF"),
                             QStringLiteral("3-Todos que tiveram IRRF ou não s/ Limite"),
                             QStringLiteral("4-Todos que tiveram IRRF ou não c/ Rend. >= conf. limite abaixo"),
                             QStringLiteral("5-Ambos(2,4) que tiveram IRRF OU Rend. >= conf. limite abaixo")},
                            4);
    esquerda->addWidget(RadioGroup2);
    auto *limite = new QHBoxLayout;
    limite->addWidget(rotuloDirf(this, QStringLiteral("Valor limite para geração da Dirf - Rendimento Anual >= ")));
    edtLimite = new kx::ui::CurrencyEdit(this);
    edtLimite->setObjectName(QStringLiteral("edtLimite"));
    edtLimite->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    limite->addWidget(edtLimite);
    esquerda->addLayout(limite);
    auto *gerar = new QHBoxLayout;
    RadioGroup3 = grupo(this, "RadioGroup3", QStringLiteral(" Gerar "),
                            {QStringLiteral("&Todas Empresas"), QStringLiteral("&Individual")}, 0, 2);
    RadioGroup4 = grupo(this, "RadioGroup4", QStringLiteral("Tipo de Declaração ?"),
                            {QStringLiteral("&Original"), QStringLiteral("&Retificadora")}, 0, 2);
    gerar->addWidget(RadioGroup3);
    gerar->addWidget(RadioGroup4);
    esquerda->addLayout(gerar);
    auto *recibo = new QHBoxLayout;
    Label17 = rotuloDirf(this, QStringLiteral("Número do Recibo da última declaraçao entregue:"));
    Label17->setObjectName(QStringLiteral("Label17"));
    edtNRec = new QLineEdit(this);
    edtNRec->setObjectName(QStringLiteral("edtNRec"));
    recibo->addWidget(Label17);
    recibo->addWidget(edtNRec);
    esquerda->addLayout(recibo);
    Label17->setVisible(false);
    edtNRec->setVisible(false);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *busca = new QGridLayout(GroupBox1);
    busca->addWidget(rotuloDirf(GroupBox1, QStringLiteral("Digite o Código da Empresa ou QQ parte da Razâo Social"),
                                "color: red; font-weight: bold;"),
                     0, 0, 1, 4);
    edtPesEmp = new QLineEdit(GroupBox1);
    edtPesEmp->setObjectName(QStringLiteral("edtPesEmp"));
    lblCodEmp = new kx::ui::DataLabel(GroupBox1);
    lblCodEmp->bind(DM->OS_Empresas, QStringLiteral("COD_EMP"));
    lblRazao = new kx::ui::DataLabel(GroupBox1);
    lblRazao->bind(DM->OS_Empresas, QStringLiteral("RAZAO_SOCIAL"));
    busca->addWidget(edtPesEmp, 1, 0);
    busca->addWidget(lblCodEmp, 1, 1);
    busca->addWidget(rotuloDirf(GroupBox1, QStringLiteral("/")), 1, 2);
    busca->addWidget(lblRazao, 1, 3);
    busca->setColumnStretch(3, 1);
    GroupBox1->setVisible(false);
    esquerda->addWidget(GroupBox1);

    Label35 = rotuloDirf(this, QStringLiteral("Digite QQ parte do nome do beneficiário e tecle ENTER"),
                         "color: red; font-weight: bold;");
    Label35->setObjectName(QStringLiteral("Label35"));
    esquerda->addWidget(Label35);
    edtPes = new QLineEdit(this);
    edtPes->setObjectName(QStringLiteral("edtPes"));
    esquerda->addWidget(edtPes);
    GroupBox2 = new QGroupBox(QStringLiteral("Funcionários"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *lista = new QVBoxLayout(GroupBox2);
    DBGrid2 = new kx::ui::DataGrid(GroupBox2);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setMultiSelect(true);
    DBGrid2->setDataset(QFolha);
    DBGrid2->setColumns({{QStringLiteral("MAT"), QStringLiteral("MAT")},
                         {QStringLiteral("EMPREGADO"), QStringLiteral("EMPREGADO")},
                         {QStringLiteral("ADMISSAO"), QStringLiteral("ADMISSAO")},
                         {QStringLiteral("CARGO"), QStringLiteral("CARGO")},
                         {QStringLiteral("COD_TOMADOR"), QStringLiteral("TOMADOR")},
                         {QStringLiteral("COD_EMP"), QStringLiteral("COD_EMP")}});
    lista->addWidget(DBGrid2);
    esquerda->addWidget(GroupBox2, 1);
    GroupBoxSocios = new QGroupBox(QStringLiteral("Sócios"), this);
    GroupBoxSocios->setObjectName(QStringLiteral("GroupBox3"));
    auto *socios = new QVBoxLayout(GroupBoxSocios);
    DBGrid3 = new kx::ui::DataGrid(GroupBoxSocios);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setDataset(DM->OS_Socios);
    DBGrid3->setColumns({{QStringLiteral("COD_SOCIO"), QStringLiteral("Seq.")},
                         {QStringLiteral("NOME_SOCIO"), QStringLiteral("Nome Sócio")},
                         {QStringLiteral("CARGO"), QStringLiteral("Cargo")},
                         {QStringLiteral("CPF"), QStringLiteral("CPF")},
                         {QStringLiteral("PERC_CAPITAL"), QStringLiteral("Perc. Capital")},
                         {QStringLiteral("ASSINA"), QStringLiteral("ASSINA")}});
    socios->addWidget(DBGrid3);
    GroupBoxSocios->setVisible(false);
    esquerda->addWidget(GroupBoxSocios);
    corpo->addLayout(esquerda, 1);

    // Right: the statement's boxes, the notice and the inconsistencies.
    auto *direita = new QVBoxLayout;
    auto *rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    auto *quadro = new QWidget(rolagem);
    auto *boxes = new QGridLayout(quadro);
    boxes->setVerticalSpacing(1);
    int linha = 0;
    const auto titulo = [&](const QString &texto) {
        boxes->addWidget(rotuloDirf(quadro, texto, "font-weight: bold; color: navy;"), linha++, 0, 1, 2);
    };
    const auto caixa = [&](QLineEdit *&edit, const char *nome, const QString &rotulo) {
        edit = caixaDirf(quadro, nome);
        boxes->addWidget(rotuloDirf(quadro, rotulo), linha, 0);
        boxes->addWidget(edit, linha++, 1);
    };
    titulo(QStringLiteral("3- RENDIMENTOS TRIBUTAVEIS, DEDUCOES E IRRF"));
    caixa(edt03_01, "edt03_01", QStringLiteral("01- TOTAL DOS RENDIMENTOS (INCLUSIVE FERIAS)"));
    caixa(edt03_02, "edt03_02", QStringLiteral("02- CONTRIBUICAO PREVIDENCIARIA OFICIAL"));
    caixa(edt03_03, "edt03_03", QStringLiteral("03- CONTRIBUICAO PREVIDENCIARIA PRIVADA"));
    caixa(edt03_04, "edt03_04", QStringLiteral("04- PENSAO ALIMENTICIA(INF. O BENEFICIARIO NO CAMPO 07)"));
    caixa(edt03_05, "edt03_05", QStringLiteral("05- IMPOSTO RETIDO NA FONTE"));
    titulo(QStringLiteral("4- RENDIMENTOS ISENTOS E NAO TRIBUTAVEIS"));
    caixa(edt04_01, "edt04_01", QStringLiteral("01- APOSENTADORIA,RESERVA,PENSAO (65 ANOS OU MAIS)"));
    caixa(edt04_02, "edt04_02", QStringLiteral("02- DIARIAS E AJUDAS DE CUSTO"));
    caixa(edt04_03, "edt04_03",
          QStringLiteral("03- PENSAO ou APOSENTADORIA P/ MOLESTIA GRAVE ou INVALIDEZ PERMANENTE"));
    caixa(edt04_04, "edt04_04", QStringLiteral("04- LUCROS E DIVIDENDOS A PARTIR DE 1996(PRES.,REAL,ARB)"));
    caixa(edt04_05, "edt04_05", QStringLiteral("05- VALORES PAGOS AO TITULAR OU SOCIOS, (ME E EPP)"));
    caixa(edt04_06, "edt04_06", QStringLiteral("06- INDENIZAÇÃO P/ RESCISÃO E POR ACIDENTE TRABALHO"));
    caixa(edt04_07, "edt04_07", QStringLiteral("07- OUTROS(ESPECIFICAR)"));
    edt04_07e = new QLineEdit(quadro);
    edt04_07e->setObjectName(QStringLiteral("edt04_07e"));
    boxes->addWidget(edt04_07e, linha++, 0, 1, 2);
    titulo(QStringLiteral("5- RENDIMENTOS SUJEITOS A TRIBUTACAO EXCLUSIVA(REND.LIQUIDO)"));
    caixa(edt05_01, "edt05_01", QStringLiteral("01- DECIMO TERCEIRO SALARIO"));
    caixa(edt05_02, "edt05_02", QStringLiteral("02. IMPOSTO S/ A RENDA RETIDO NA FONTE SOBRE 13º SAL."));
    caixa(edt05_03, "edt05_03", QStringLiteral("03- OUTROS"));
    titulo(QStringLiteral("6- RENDIMENTOS SUJEITOS A TRIBUTACAO EXCLUSIVA(RECEBIDOS ACUM.)"));
    caixa(edt06_01, "edt06_01", QStringLiteral("01- TOTAL DOS RENDIMENTOS (INCLUSIVE FERIAS)"));
    caixa(edt06_02, "edt06_02", QStringLiteral("02- EXCLUSÃO DESPESAS COM AÇÃO JUDICIAL"));
    caixa(edt06_03, "edt06_03", QStringLiteral("03- DEDUÇÃO CONTRIBUIÇAO PREVIDÊNCIA OFICIAL"));
    caixa(edt06_04, "edt06_04", QStringLiteral("04- DEDUÇÃO PENSAO ALIMENTICIA(INF. NO CAMPO 07)"));
    caixa(edt06_05, "edt06_05", QStringLiteral("05- IMPOSTO RETIDO NA FONTE"));
    caixa(edt06_06, "edt06_06", QStringLiteral("06- RENDIMENTOS ISENTOS PENSÃO/APOSENTADORIA/AFAST."));
    titulo(QStringLiteral("7- INFORMACOES COMPLEMENTARES"));
    edt07_01 = new QPlainTextEdit(quadro);
    edt07_01->setObjectName(QStringLiteral("edt07_01"));
    edt07_01->setFixedHeight(edt07_01->fontMetrics().lineSpacing() * 4 + 10);
    boxes->addWidget(edt07_01, linha++, 0, 1, 2);
    rolagem->setWidget(quadro);
    direita->addWidget(rolagem, 3);

    Memo3 = new QPlainTextEdit(this);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setReadOnly(true);
    Memo3->setStyleSheet(QStringLiteral("background: navy; color: white;"));
    Memo3->setPlainText(QStringLiteral("Atenção: 1-O limite sugerido é o limite \n"
                                       "estabelecido na Delaração de IR, \n"
                                       "mas pode diminuir caso deseje enviar \n"
                                       "empregados mesmo c/ limite inferior\n"
                                       "2-As empregados filiais se juntam aos \n"
                                       "da Matriz,pois a Dirf não gera p/filiais"));
    Memo3->setFixedHeight(Memo3->fontMetrics().lineSpacing() * 6 + 12);
    direita->addWidget(Memo3);
    direita->addWidget(rotuloDirf(this, QStringLiteral("Descrição da Inconsistência")));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    direita->addWidget(Memo1, 1);
    corpo->addLayout(direita, 1);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    layout->addWidget(Gauge1);

    auto *botoes = new QHBoxLayout;
    BitBtn1 = botao(this, "BitBtn1", QStringLiteral("Imprimir"));
    BitBtn2 = botao(this, "BitBtn2", QStringLiteral("Gerar DIRF"));
    BitBtn3 = botao(this, "BitBtn3", QStringLiteral("&Visualizar Arq.Gerado"));
    BitBtn3->setEnabled(false);
    BitBtn4 = botao(this, "BitBtn4", QStringLiteral("&Acesso ao prog.DIRF"));
    BitBtn6 = botao(this, "BitBtn6", QStringLiteral("&Fechar"));
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn6}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    setCloseButton(BitBtn6);

    connect(BitBtn1, &QPushButton::clicked, this, &TRF_DIRF::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TRF_DIRF::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TRF_DIRF::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TRF_DIRF::BitBtn4Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TRF_DIRF::BitBtn6Click);
    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, &TRF_DIRF::RadioGroup1Click);
    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, &TRF_DIRF::RadioGroup2Click);
    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this, &TRF_DIRF::RadioGroup3Click);
    connect(RadioGroup4, &kx::ui::RadioGroup::itemClicked, this, &TRF_DIRF::RadioGroup4Click);
    for (QWidget *w : {static_cast<QWidget *>(cpa), static_cast<QWidget *>(edtPes), static_cast<QWidget *>(edtPesEmp)})
        w->installEventFilter(this);
    GroupBox1->installEventFilter(this);
    for (kx::ui::DataGrid *g : {DBGrid2, DBGrid3}) {
        g->installEventFilter(this);
        g->viewport()->installEventFilter(this);
    }
}

QList<QLineEdit *> TRF_DIRF::caixas() const
{
    return {edt03_01, edt03_02, edt03_03, edt03_04, edt03_05, edt04_01, edt04_02,
            edt04_03, edt04_04, edt04_05, edt04_06, edt04_07, edt05_01, edt05_02,
            edt05_03, edt06_01, edt06_02, edt06_03, edt06_04, edt06_05, edt06_06};
}

void TRF_DIRF::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TRF_DIRF::done(int result)
{
    FormClose();
    kx::ui::Form::done(result);
}

bool TRF_DIRF::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    if (tipo == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == cpa)
                cpaExit();
            else if (watched == edtPes)
                edtPesExit();
            else if (watched == edtPesEmp)
                edtPesEmpExit();
        }
    }
    if (watched == GroupBox1 && tipo == QEvent::MouseButtonRelease) {
        BitBtn1Click();
        return true;
    }
    // Moving in either list shows the totals of the beneficiary in the list.
    const bool naLista = watched == DBGrid2 || watched == DBGrid2->viewport() || watched == DBGrid3
                         || watched == DBGrid3->viewport();
    if (naLista
        && (tipo == QEvent::KeyRelease || tipo == QEvent::MouseButtonRelease || tipo == QEvent::MouseButtonDblClick))
        Calcula();
    return kx::ui::Form::eventFilter(watched, event);
}

void TRF_DIRF::FormShow()
{
    const QDate hoje = kx::clock::today();
    cpa->setText(QString::number(hoje.addDays(-360).year()));
    if (const auto ano = AnoBase::de(cpa->text()))
        m_ano = *ano;
    edtEmissao->setValue(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    kx::data::reabre(DM->OS_Variavel, {QStringLiteral("select * from O_Variavel"), {}});
    if (temLinha(DM->OS_Variavel)) {
        edtResp_Inf->setText(DM->OS_Variavel->value(QStringLiteral("CONTADOR")).toString());
        const QString cpf = DM->OS_Variavel->value(QStringLiteral("CPF_CNPJ_CONTADOR")).toString();
        if (PreparaSefip(cpf.trimmed()).size() == 11)
            edtCPFResp->setValue(cpf);
    }
    kx::data::reabre(DM->TS_Cat, {QStringLiteral("select * from T_Cat\nORDER BY cod_cat"), {}});
    edtLimite->setAmount(LimiteSugerido);
    cpa->setFocus();
}

bool TRF_DIRF::leAno()
{
    const auto ano = AnoBase::de(cpa->text());
    if (!ano) {
        dialogs().message(MessageKind::Error, msgAnoBaseInvalido(cpa->text()));
        return false;
    }
    m_ano = *ano;
    return true;
}

void TRF_DIRF::cpaExit()
{
    leAno();
}

FiltroBeneficiarios TRF_DIRF::filtro(bool grupo) const
{
    FiltroBeneficiarios f;
    Dataset *empresa = DM->OS_Empresas;
    f.codEmp = temLinha(empresa) ? empresa->value(QStringLiteral("COD_EMP")) : QVariant(0);
    f.cpfCnpj = temLinha(empresa) ? empresa->value(QStringLiteral("CPF_CNPJ")).toString() : QString();
    f.grupo = grupo;
    f.rendimento = Rendimento(std::max(0, RadioGroup1->itemIndex()));
    f.ano = m_ano;
    f.pesquisa = edtPes->text();
    return f;
}

void TRF_DIRF::atualiza()
{
    atualizaBeneficiarios(QFolha, DM->OS_Socios, filtro(false));
    if (RadioGroup2->itemIndex() == 0)
        DBGrid2->setFocus();
}

void TRF_DIRF::atualizaf()
{
    atualizaBeneficiarios(QFolha, DM->OS_Socios, filtro(true));
    if (RadioGroup2->itemIndex() == 0)
        DBGrid2->setFocus();
}

void TRF_DIRF::RadioGroup1Click()
{
    const bool individual = RadioGroup2->itemIndex() == 0;
    Label35->setVisible(individual);
    edtPes->setVisible(individual);
    GroupBox2->setVisible(individual);
    atualiza();
}

void TRF_DIRF::RadioGroup2Click()
{
    RadioGroup1Click();
}

void TRF_DIRF::RadioGroup3Click()
{
    const bool individual = RadioGroup3->itemIndex() == 1;
    GroupBox1->setVisible(individual);
    if (individual)
        edtPesEmp->setFocus();
}

void TRF_DIRF::RadioGroup4Click()
{
    const bool retificadora = RadioGroup4->itemIndex() == 1;
    Label17->setVisible(retificadora);
    edtNRec->setVisible(retificadora);
    if (retificadora)
        edtNRec->setFocus();
}

void TRF_DIRF::edtPesExit()
{
    atualiza();
}

void TRF_DIRF::edtPesEmpExit()
{
    if (edtPesEmp->text().trimmed().isEmpty())
        return;
    kx::registers::escolheEmpresa(this, edtPesEmp->text());
    edtPesEmp->clear();
    atualiza();
}

void TRF_DIRF::Calcula()
{
    // Nothing to total before the list is first built.
    if (!QFolha->isOpen())
        return;
    Valores v;
    if (temLinha(QFolha)) {
        ValoresDirf valores(DM->DB_Main, DM->Tran_Main, {m_ano, Inclusao::Individual, 0});
        v = valores.comprovante(QFolha->value(QStringLiteral("COD_EMP")).toInt(),
                                QFolha->value(QStringLiteral("MAT")).toString());
    }
    const QList<QLineEdit *> boxes = caixas();
    for (int i = 0; i < NumCaixas; ++i)
        boxes[i]->setText(textoCaixa(v[Alvo(i)].total()));
    edt04_07e->setText(textoOutros(v));
}

QString pastaProgramaDirf(const AnoBase &ano)
{
    const QString programa = programaDirf(ano);
    return programa.trimmed().isEmpty() ? kx::sys::programFolder() : QFileInfo(programa).absolutePath();
}

QList<EmpresaDirf> TRF_DIRF::empresasDoPasseio() const
{
    Dataset *empresas = DM->OS_Empresas;
    QList<EmpresaDirf> lista;
    if (!temLinha(empresas))
        return lista;
    const auto empresa = [empresas] {
        return EmpresaDirf{empresas->value(QStringLiteral("COD_EMP")).toInt(),
                           empresas->value(QStringLiteral("CPF_CNPJ")).toString(),
                           empresas->value(QStringLiteral("RAZAO_SOCIAL")).toString()};
    };
    if (RadioGroup3->itemIndex() != 0)
        return {empresa()};
    const QVariant atual = empresas->value(QStringLiteral("COD_EMP"));
    for (empresas->first(); !empresas->eof(); empresas->next())
        lista << empresa();
    empresas->locate(QStringLiteral("COD_EMP"), atual);
    return lista;
}

Registro TRF_DIRF::registroAtual() const
{
    Registro r;
    r.codEmp = QFolha->value(QStringLiteral("COD_EMP")).toInt();
    r.mat = QFolha->value(QStringLiteral("MAT")).toString().trimmed();
    r.cpf = QFolha->value(QStringLiteral("CPF")).toString();
    r.empregado = QFolha->value(QStringLiteral("EMPREGADO")).toString();
    return r;
}

void TRF_DIRF::BitBtn1Click()
{
    const bool individual = RadioGroup2->itemIndex() == 0;
    if (individual) {
        const int linha = DBGrid2->currentIndex().row();
        if (!temLinha(QFolha) || linha < 0 || !DBGrid2->isMarked(linha)) {
            dialogs().showMessage(msgNenhumBeneficiario());
            DBGrid2->setFocus();
            return;
        }
    }
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtQvias->text());
    if (!vias || !leAno())
        return;

    OpcoesComprovantes o;
    o.ano = m_ano;
    o.rendimento = Rendimento(std::max(0, RadioGroup1->itemIndex()));
    o.beneficiario = Inclusao(std::max(0, RadioGroup2->itemIndex()));
    o.vias = *vias;
    o.complementares = RetiraEnter(edt07_01->toPlainText());
    o.responsavel = edtResp_Inf->text();
    o.emissao = edtEmissao->value();
    const QList<QLineEdit *> boxes = caixas();
    try {
        kx::print::runTextReport(QStringLiteral("DIRF - Contador"), true, [&](kx::print::TextPrintJob &job) {
            preparaComprovantes(job, *vias);
            ImpressaoComprovantes impressao(DM->DB_Main, DM->Tran_Main, job, o);
            impressao.progresso = [this](int v) { Gauge1->setValue(v); };
            impressao.calculado = [&boxes, this](const CaixasComprovante &c, const QString &descricao) {
                for (int i = 0; i < NumCaixas; ++i)
                    boxes[i]->setText(c[size_t(i)]);
                edt04_07e->setText(descricao);
            };
            if (individual) {
                CaixasComprovante c;
                for (int i = 0; i < NumCaixas; ++i)
                    c[size_t(i)] = boxes[i]->text();
                impressao.imprime(registroAtual(), c, edt04_07e->text());
            } else if (RadioGroup3->itemIndex() == 0) {
                impressao.imprimeEmpresas(empresasDoPasseio());
            } else {
                QList<Registro> lista;
                if (QFolha->isOpen())
                    for (QFolha->first(); !QFolha->eof(); QFolha->next())
                        lista << registroAtual();
                impressao.imprimeLista(lista);
            }
        });
    } catch (const CaixaInvalida &e) {
        // Nothing of the run is shown, printed or saved.
        dialogs().message(MessageKind::Error, e.mensagem());
    }
    Gauge1->setValue(0);
    if (QFolha->isOpen() && !individual)
        QFolha->first();
}

void TRF_DIRF::BitBtn2Click()
{
    if (!leAno())
        return;
    OpcoesDirf o;
    o.ano = m_ano;
    o.rendimento = Rendimento(std::max(0, RadioGroup1->itemIndex()));
    o.inclusao = Inclusao(std::max(0, RadioGroup2->itemIndex()));
    o.limite = edtLimite->amount();
    o.retificadora = RadioGroup4->itemIndex() == 1;
    o.recibo = edtNRec->text();
    o.cpfResponsavel = edtCPFResp->value();
    o.nomeResponsavel = edtResp_Inf->text();
    o.caixa0407 = edt04_07->text();
    o.caixa0407e = edt04_07e->text();
    GeracaoDirf g(DM->DB_Main, DM->Tran_Main, o);
    if (!g.responsavelValido()) {
        dialogs().message(MessageKind::Information, msgFaltaCpfResponsavel());
        return;
    }
    if (!leiauteDirf(cpa->text())) {
        dialogs().message(MessageKind::Error, msgSemLeiauteDirf(cpa->text()));
        return;
    }

    const QList<EmpresaDirf> lista = empresasDoPasseio();
    g.pergunta = [](const QString &texto) {
        return dialogs().ask(MessageKind::Error, texto, kx::ui::Button::Yes | kx::ui::Button::No) == kx::ui::Button::Yes
                   ? Resposta::Sim
                   : Resposta::Nao;
    };
    const QString pasta = pastaProgramaDirf(m_ano);
    g.entrega = [pasta](const EmpresaDirf &, const QString &nome) {
        kx::arquivo::entregaEditorTxt(nome, pasta, QStringLiteral("Text Files (*.TXT)|*.TXT"));
    };
    g.progresso = [this](int v) { Gauge1->setValue(v); };
    g.aviso = [](const QString &texto) { dialogs().message(MessageKind::Information, texto); };
    try {
        g.executa(lista);
    } catch (const EInOutError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
    }
    for (const QString &linha : g.inconsistencias())
        Memo1->appendPlainText(linha);
    BitBtn3->setEnabled(true);
    Gauge1->setValue(0);
}

void TRF_DIRF::BitBtn3Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1);
}

void TRF_DIRF::BitBtn4Click()
{
    if (!leAno())
        return;
    const QString programa = programaDirf(m_ano);
    if (programa.trimmed().isEmpty()) {
        dialogs().message(MessageKind::Error, msgSemProgramaDirf(cpa->text()));
        return;
    }
    kx::sys::runAndWait(programa);
}

void TRF_DIRF::BitBtn6Click()
{
    close();
}

void TRF_DIRF::FormClose()
{
    DM->TS_Cat->close();
}

namespace kx::taxes {

void registraDirf()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_DIRF"), &kx::ui::abreFormulario<TRF_DIRF>);
}

} // namespace kx::taxes
