#include "esocial/generation/PU_eSocial.h"

#include "common/KordexIni.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "esocial/generation/AberturaeSocial.h"
#include "esocial/generation/ListaChaves.h"
#include "esocial/generation/PU_eSocialEventos.h"
#include "esocial/generation/SelecaoeSocial.h"
#include "esocial/generation/CapturaRubricas.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/generation/ConstrutoresFolha.h"
#include "esocial/generation/RecibosSocial.h"
#include "esocial/generation/VisualizadorXml.h"
#include "platform/cert/CertificateStore.h"
#include "platform/cert/SecretStore.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QStyledItemDelegate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kx::esocial {

namespace {

struct BotaoEvento
{
    const char *nome;
    const char *caption;
};

constexpr BotaoEvento kIniciais[] = {
    {"cbS1000", "S-1000 - Informações do Empregador"},
    {"cbS1005", "S-1005 - Tabela de Estab. e Obras de Construção Civil"},
    {"cbS1010", "S-1010 - Tabela de Rubricas"},
    {"cbS1020", "S-1020 - Tabela de Tomadores(Lotações/Departamentos)"},
    {"cbS3000", "S-3000 - Exclusão de Eventos "},
};
constexpr BotaoEvento kNaoPeriodicos[] = {
    {"cbS2190", "S-2190 - Admissão de Trabalhador - Registro Preliminar"},
    {"cbS2200", "S-2200 - Evento Admissão"},
    {"cbS2205", "S-2205 - Alteração de Dados Cadastrais do Trabalhador"},
    {"cbS2206", "S-2206 - Alteração do Contrato de Trabalho"},
    {"cbS2210", "S-2210 - Comunicação de Acidente de Trabalho"},
    {"cbS2220", "S-2220 - Monitoramento da Saúde do Trabalhador"},
    {"cbS2230", "S-2230 - Afastamento Temporário"},
    {"cbS2240", "S-2240 - Condições Ambientais do Trabalho - Fatores de Risco"},
    {"cbS2299", "S-2299 - Desligamento"},
};
constexpr BotaoEvento kPeriodicos[] = {
    {"cbS1200", "S-1200 - Remuneração do Trabalhador"},
    {"cbS1210", "S-1210 - Pagamentos de Rendimentos do Trabalho"},
    {"cbS1280", "S-1280 - Informações Complementares aos Eventos Periódicos"},
    {"cbS1298", "S-1298 - Reabertura dos Eventos Periódicos"},
    {"cbS1299", "S-1299 - Fechamento dos Eventos Periódicos"},
};
constexpr BotaoEvento kSemVinculo[] = {
    {"cbS2300", "S-2300 - Trabalhador sem vinculo de Emprego (Início)"},
    {"cbS2306", "S-2306 - Trabalhador sem vinculo de Emprego (Alteração)"},
    {"cbS2399", "S-2399 - Trabalhador sem vinculo de Emprego (Término)"},
};

QString textoDe(Dataset *d, const char *campo)
{
    return d && d->isOpen() && !d->isEmpty() ? d->field(QLatin1String(campo))->asString() : QString();
}

QPlainTextEdit *memo(const char *nome, bool somenteLeitura = true)
{
    auto *m = new QPlainTextEdit;
    m->setObjectName(QLatin1String(nome));
    m->setReadOnly(somenteLeitura);
    return m;
}

QWidget *pagina(QWidget *conteudo)
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    l->addWidget(conteudo);
    return p;
}

bool ocorrenciaComErro(const QVariant &texto)
{
    return texto.toString().contains(QLatin1String("Erro"));
}

// A batch whose outcome counts errors stands out in red and bold.
class OcorrenciaDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto *modelo = qobject_cast<const DatasetModel *>(index.model());
        if (modelo && index.column() == modelo->columnOfField(QStringLiteral("OCORRENCIA"))
            && ocorrenciaComErro(index.data())) {
            option->palette.setColor(QPalette::Text, Qt::red);
            option->palette.setColor(QPalette::HighlightedText, Qt::red);
            option->font.setBold(true);
        }
    }
};

void adicionaNo(QTreeWidgetItem *pai, QTreeWidget *arvore, const NoArvoreXml &no)
{
    auto *item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore);
    item->setText(0, no.texto);
    if (no.negrito()) {
        QFont fonte = item->font(0);
        fonte.setBold(true);
        item->setFont(0, fonte);
    }
    for (const NoArvoreXml &filho : no.filhos)
        adicionaNo(item, arvore, filho);
}

void recolheAssinaturas(QTreeWidgetItem *item)
{
    if (item->text(0) == QLatin1String("Signature")) {
        item->setExpanded(false);
        return;
    }
    for (int i = 0; i < item->childCount(); ++i)
        recolheAssinaturas(item->child(i));
}

const char *const kAjudaEnvio =
    "Alteração da classificação tributária: envie de novo S-1000, S-1005 e S-1020.\n"
    "A rubrica do 13º salário tem natureza própria no S-1010.\n"
    "O certificado A1 precisa estar instalado como exportável.\n"
    "Empresa sem movimento: envie S-1000 e S-1299 até 15 de janeiro.\n"
    "S-1200 segue o regime de competência; S-1210 o regime de caixa.\n"
    "Afastamentos: prazos conforme o motivo no S-2230.";
const char *const kAjudaDesoneracao =
    "Empresas do Simples Nacional: classificação tributária 01, 02 ou 03 no S-1000.\n"
    "O indicador indSimples e o fator informado no S-1280 dependem dessa classificação.";

} // namespace

// ---- status window ----

TfrmStatus::TfrmStatus(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmStatus"));
    setFixedSize(481, 53);
    auto *l = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Status do componente KdxeSocial"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    l->addWidget(titulo);
    l->addWidget(lblStatus);
}

TfrmStatus *TfrmStatus::instancia(bool criar)
{
    static QPointer<TfrmStatus> unica;
    if (!unica && criar)
        unica = new TfrmStatus(QApplication::activeWindow());
    return unica;
}

// ---- the form ----

TPF_eSocial::TPF_eSocial(QWidget *parent) : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PF_eSocial"));
    setWindowTitle(QStringLiteral("eSocial"));
    montaTela();
    connect(&KdxeSocial1, &TKdxeSocial::OnStatusChange, this, [this] { KdxeSocial1StatusChange(KdxeSocial1.Status()); });
    connect(&KdxeSocial1, &TKdxeSocial::OnTransmissaoEventos, this, &TPF_eSocial::KdxeSocial1TransmissaoEventos);
    connect(&KdxeSocial1, &TKdxeSocial::OnGerarLog, this, &TPF_eSocial::KdxeSocial1GerarLog);
    connect(btnGerar, &QPushButton::clicked, this, &TPF_eSocial::btnGerarClick);
    connect(btnProtocolo, &QPushButton::clicked, this, &TPF_eSocial::btnProtocoloClick);
}

TPF_eSocial::~TPF_eSocial() = default;

QRadioButton *TPF_eSocial::botaoEvento(QWidget *pai, const QString &nome, const QString &caption)
{
    auto *b = new QRadioButton(caption, pai);
    b->setObjectName(nome);
    const QString evento = caption.left(6);
    m_botoes.insert(evento, b);
    connect(b, &QRadioButton::clicked, this, [this, b, evento] {
        if (evento == QLatin1String("S-2220"))
            cbS2220Click(b);
        else if (evento == QLatin1String("S-2240"))
            cbS2240Click(b);
        else if (evento == QLatin1String("S-1299"))
            cbS1299Click(b);
        else
            cbS1000Click(b);
    });
    auto *construtor = new QPushButton(this);
    construtor->setObjectName(QStringLiteral("GerareSocial") + evento.mid(2));
    construtor->hide();
    m_construtores.insert(evento, construtor);
    connect(construtor, &QPushButton::clicked, this, [this, evento] { geraEvento(evento); });
    return b;
}

void TPF_eSocial::montaTela()
{
    auto *raiz = new QVBoxLayout(this);

    // Header
    auto *cabecalho = new QHBoxLayout;
    DBText1 = new QLabel(this);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText2 = new QLabel(this);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    lblAmbiente = new QLabel(this);
    lblAmbiente->setObjectName(QStringLiteral("lblAmbiente"));
    Fechar1 = new QToolButton(this);
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setText(QStringLiteral("X"));
    Fechar1->setToolTip(QStringLiteral("Fechar"));
    connect(Fechar1, &QToolButton::clicked, this, &QDialog::reject);
    cabecalho->addWidget(DBText1);
    cabecalho->addWidget(DBText2, 1);
    cabecalho->addWidget(Label6);
    cabecalho->addWidget(lblAmbiente);
    cabecalho->addWidget(Fechar1);
    raiz->addLayout(cabecalho);

    auto *corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    // Left panel
    auto *esquerda = new QVBoxLayout;
    corpo->addLayout(esquerda);
    auto *grupoEventos = new QButtonGroup(this);
    auto grupoDeBotoes = [&](const QString &titulo, const auto &botoes) {
        auto *g = new QGroupBox(titulo, this);
        auto *l = new QVBoxLayout(g);
        l->setSpacing(0);
        for (const BotaoEvento &b : botoes) {
            QRadioButton *r = botaoEvento(g, QLatin1String(b.nome), QString::fromUtf8(b.caption));
            grupoEventos->addButton(r);
            l->addWidget(r);
        }
        esquerda->addWidget(g);
        return g;
    };
    grupoDeBotoes(QStringLiteral(" Eventos Iniciais e de Tabelas "), kIniciais);
    grupoDeBotoes(QStringLiteral(" Eventos Não Periódicos "), kNaoPeriodicos);
    grupoDeBotoes(QStringLiteral(" Eventos Periódicos "), kPeriodicos);
    // Its own exclusive group: one of these may go with one of the main panel.
    GroupSemVinculo = new QGroupBox(QStringLiteral("Pro-labore, Autonomos e Estágiários"), this);
    GroupSemVinculo->setObjectName(QStringLiteral("GroupSemVinculo"));
    {
        auto *l = new QVBoxLayout(GroupSemVinculo);
        l->setSpacing(0);
        auto *grupo = new QButtonGroup(this);
        for (const BotaoEvento &b : kSemVinculo) {
            QRadioButton *r = botaoEvento(GroupSemVinculo, QLatin1String(b.nome), QString::fromUtf8(b.caption));
            grupo->addButton(r);
            l->addWidget(r);
        }
    }
    esquerda->addWidget(GroupSemVinculo);
    cbS1000 = m_botoes.value(QStringLiteral("S-1000"));
    cbS1005 = m_botoes.value(QStringLiteral("S-1005"));
    cbS1010 = m_botoes.value(QStringLiteral("S-1010"));
    cbS1020 = m_botoes.value(QStringLiteral("S-1020"));
    cbS3000 = m_botoes.value(QStringLiteral("S-3000"));
    cbS1299 = m_botoes.value(QStringLiteral("S-1299"));
    cbS1298 = m_botoes.value(QStringLiteral("S-1298"));
    cbS1200 = m_botoes.value(QStringLiteral("S-1200"));
    cbS1210 = m_botoes.value(QStringLiteral("S-1210"));
    cbS1280 = m_botoes.value(QStringLiteral("S-1280"));
    cbS2190 = m_botoes.value(QStringLiteral("S-2190"));
    cbS2200 = m_botoes.value(QStringLiteral("S-2200"));
    cbS2205 = m_botoes.value(QStringLiteral("S-2205"));
    cbS2206 = m_botoes.value(QStringLiteral("S-2206"));
    cbS2210 = m_botoes.value(QStringLiteral("S-2210"));
    cbS2220 = m_botoes.value(QStringLiteral("S-2220"));
    cbS2230 = m_botoes.value(QStringLiteral("S-2230"));
    cbS2240 = m_botoes.value(QStringLiteral("S-2240"));
    cbS2299 = m_botoes.value(QStringLiteral("S-2299"));
    cbS2300 = m_botoes.value(QStringLiteral("S-2300"));
    cbS2306 = m_botoes.value(QStringLiteral("S-2306"));
    cbS2399 = m_botoes.value(QStringLiteral("S-2399"));

    auto *opcoes = new QGridLayout;
    Checb_ZeraBase = new QCheckBox(QStringLiteral("Remover Empregador"), this);
    Checb_ZeraBase->setObjectName(QStringLiteral("Checb_ZeraBase"));
    cb_temremun = new QCheckBox(QStringLiteral("Tem Remun?"), this);
    cb_temremun->setObjectName(QStringLiteral("cb_temremun"));
    cb_tempgto = new QCheckBox(QStringLiteral("Tem Pagto?"), this);
    cb_tempgto->setObjectName(QStringLiteral("cb_tempgto"));
    cb_tempgto->hide();
    connect(cb_temremun, &QCheckBox::toggled, this, [this](bool v) { estado.TemRemun = v; });
    connect(cb_tempgto, &QCheckBox::toggled, this, [this](bool v) { estado.TemPagto = v; });
    RadioGroup2 = new kx::ui::RadioGroup(QStringLiteral("Movimento ?"), {QStringLiteral("Com"), QStringLiteral("Sem")}, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setColumns(2);
    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup2Click(); });
    RadioGroup3 = new kx::ui::RadioGroup(QStringLiteral("Mês de apuração: "),
                                         {QStringLiteral("Mês Corrente"), QStringLiteral("13º Salário")}, this);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setColumns(2);
    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this,
            [this](int i) {
                estado.DecimoTerceiro = i == 1;
                AbreEventosClick();
            });
    auto *mesAnterior = new QLabel(QStringLiteral("Mês anterior:"), this);
    cp_infperant1 = new kx::ui::MaskedEdit(this);
    cp_infperant1->setObjectName(QStringLiteral("cp_infperant1"));
    cp_infperant1->setEditMask(QStringLiteral("99/9999"));
    cp_infperant1->setEnabled(false);
    cp_infperant1->setMaximumWidth(80);
    Abre_fecha = new QLabel(this);
    Abre_fecha->setObjectName(QStringLiteral("Abre_fecha"));
    opcoes->addWidget(Checb_ZeraBase, 0, 0);
    opcoes->addWidget(cb_temremun, 0, 1);
    opcoes->addWidget(cb_tempgto, 0, 2);
    opcoes->addWidget(RadioGroup2, 1, 0);
    opcoes->addWidget(RadioGroup3, 1, 1, 1, 2);
    opcoes->addWidget(mesAnterior, 2, 0);
    opcoes->addWidget(cp_infperant1, 2, 1);
    opcoes->addWidget(Abre_fecha, 2, 2);
    esquerda->addLayout(opcoes);

    lblCertificadoPar = new QLabel(QStringLiteral("Não tem Certificado cadastrado do Parãmetros"), this);
    lblCertificadoPar->setObjectName(QStringLiteral("lblCertificadoPar"));
    lblCertificadoNao = new QLabel(QStringLiteral("O certificado é obrigatório para envio"), this);
    lblCertificadoNao->setObjectName(QStringLiteral("lblCertificadoNao"));
    lblCertificadoEmp = new QLabel(QStringLiteral("Não tem Certificado cadastrado de Empresas"), this);
    lblCertificadoEmp->setObjectName(QStringLiteral("lblCertificadoEmp"));
    for (QLabel *l : {lblCertificadoPar, lblCertificadoNao, lblCertificadoEmp})
        esquerda->addWidget(l);
    BitBtn2 = new QPushButton(QStringLiteral("&Acessar Portal E-Social"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Acessar DctfWeb"), this);
    BitBtn3 = new QPushButton(QStringLiteral("& GRFGTS"), this);
    for (QPushButton *b : {BitBtn2, BitBtn1, BitBtn3})
        esquerda->addWidget(b);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    setCloseButton(btnFechar);
    esquerda->addWidget(btnFechar);
    esquerda->addStretch();

    // Right page control
    pgcEventos = new QTabWidget(this);
    pgcEventos->setObjectName(QStringLiteral("pgcEventos"));
    corpo->addWidget(pgcEventos, 1);

    auto *enviadas = new QWidget;
    {
        auto *l = new QVBoxLayout(enviadas);
        auto *historico = new QGroupBox(QStringLiteral("Histórico de Envios"), enviadas);
        auto *lh = new QVBoxLayout(historico);
        auto *linha = new QHBoxLayout;
        rdgOperacao = new kx::ui::RadioGroup(QStringLiteral("  Operação (Iniciais e Tabelas)  "),
                                             {QStringLiteral("Inclusão"), QStringLiteral("Alteração"),
                                              QStringLiteral("Exclusão")},
                                             historico);
        rdgOperacao->setObjectName(QStringLiteral("rdgOperacao"));
        rdgOperacao->setColumns(3);
        connect(rdgOperacao, &kx::ui::RadioGroup::itemClicked, this, [this] { rdgOperacaoClick(); });
        btnGerar = new QPushButton(QStringLiteral("Gerar e Enviar Evento"), historico);
        btnGerar->setObjectName(QStringLiteral("btnGerar"));
        btnGerar->setEnabled(false);
        btnProtocolo = new QPushButton(QStringLiteral("Consultar Protocolo"), historico);
        btnProtocolo->setObjectName(QStringLiteral("btnProtocolo"));
        cbFiltro = new QCheckBox(QStringLiteral("Abrir tabela sem filtro"), historico);
        cbFiltro->setObjectName(QStringLiteral("cbFiltro"));
        linha->addWidget(rdgOperacao);
        linha->addWidget(btnGerar);
        linha->addWidget(btnProtocolo);
        linha->addWidget(cbFiltro);
        linha->addStretch();
        lh->addLayout(linha);
        DBGridEventos = new kx::ui::DataGrid(historico);
        DBGridEventos->setObjectName(QStringLiteral("DBGridEventos"));
        DBGridEventos->setEditTriggers(QAbstractItemView::NoEditTriggers);
        DBGridEventos->setDataset(DM->PS_Evento_Esocial);
        DBGridEventos->setColumns({{QStringLiteral("TIPO_EVENTO"), QStringLiteral("Evento")},
                                   {QStringLiteral("operacaoS"), QStringLiteral("Operação")},
                                   {QStringLiteral("DATA_EVENTO"), QStringLiteral("Data")},
                                   {QStringLiteral("HORA_EVENTO"), QStringLiteral("Hora")},
                                   {QStringLiteral("PROTOCOLO"), QStringLiteral("Protocolo")},
                                   {QStringLiteral("OCORRENCIA"), QStringLiteral("Ocorrência")},
                                   {QStringLiteral("HASH"), QStringLiteral("Lote")}});
        DBGridEventos->setItemDelegate(new OcorrenciaDelegate(DBGridEventos));
        connect(DBGridEventos, &QAbstractItemView::doubleClicked, this, [this] { DBGridEventosDblClick(); });
        lh->addWidget(DBGridEventos);
        l->addWidget(historico, 1);
        auto *informacoes = new QGroupBox(QStringLiteral("Informações Enviadas"), enviadas);
        auto *li = new QVBoxLayout(informacoes);
        li->addWidget(new QLabel(QStringLiteral("Dê um duplo clique no evento para visualizar o XML enviado"), informacoes));
        DBGridEnvios = new kx::ui::DataGrid(informacoes);
        DBGridEnvios->setObjectName(QStringLiteral("DBGridEnvios"));
        DBGridEnvios->setEditTriggers(QAbstractItemView::NoEditTriggers);
        DBGridEnvios->setDataset(DM->PS_ENVIO_ESOCIAL);
        DBGridEnvios->setColumns({{QStringLiteral("TIPO_EVENTO"), QStringLiteral("Evento")},
                                  {QStringLiteral("IDENTIFICADOR"), QStringLiteral("Identificador")},
                                  {QStringLiteral("NUM_RECIBO"), QStringLiteral("Recibo")},
                                  {QStringLiteral("DATA_EVENTO"), QStringLiteral("Data")},
                                  {QStringLiteral("HORA_EVENTO"), QStringLiteral("Hora")},
                                  {QStringLiteral("MAT"), QStringLiteral("Matrícula")},
                                  {QStringLiteral("DADOS"), QStringLiteral("Dados")},
                                  {QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo")}});
        connect(DBGridEnvios, &QAbstractItemView::doubleClicked, this, [this] { DBGridEnviosDblClick(); });
        li->addWidget(DBGridEnvios);
        Button1 = new QPushButton(QStringLiteral("Captura S-1010(Rúbricas) Enviados"), informacoes);
        Button1->setObjectName(QStringLiteral("Button1"));
        Button1->setVisible(false);
        connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
        li->addWidget(Button1, 0, Qt::AlignLeft);
        l->addWidget(informacoes, 1);
    }
    pgcEventos->addTab(enviadas, QStringLiteral("Informações Enviadas"));

    auto *paraEnvio = new QWidget;
    {
        auto *l = new QVBoxLayout(paraEnvio);
        l->addWidget(new QLabel(QStringLiteral("Processamento"), paraEnvio));
        MemoProcessamento = memo("MemoProcessamento");
        MemoProcessamento->setMaximumHeight(110);
        l->addWidget(MemoProcessamento);
        pgWebservice = new QTabWidget(paraEnvio);
        pgWebservice->setObjectName(QStringLiteral("pgWebservice"));
        auto *forma = new QWidget;
        auto *lf = new QVBoxLayout(forma);
        cbAtiva = new QCheckBox(QStringLiteral("Ativa Mensagens"), forma);
        cbAtiva->setObjectName(QStringLiteral("cbAtiva"));
        cbDemissao = new QCheckBox(QStringLiteral("Mostrar empregados empregados já demitidos p/ 2190 ou 2200 ?"), forma);
        cbDemissao->setObjectName(QStringLiteral("cbDemissao"));
        QPlainTextEdit *ajuda = memo("MemoAjuda");
        ajuda->setPlainText(QString::fromUtf8(kAjudaEnvio));
        lf->addWidget(cbAtiva);
        lf->addWidget(cbDemissao);
        lf->addWidget(ajuda);
        pgWebservice->addTab(forma, QStringLiteral("Forma de Envio"));
        MemoResp = memo("MemoResp");
        memoLog = memo("memoLog");
        MemoXmlEnvio = memo("MemoXmlEnvio");
        MemoXmlRetorno = memo("MemoXmlRetorno");
        MemoDados = memo("MemoDados");
        pgWebservice->addTab(pagina(MemoResp), QStringLiteral("Resposta"));
        pgWebservice->addTab(pagina(memoLog), QStringLiteral("Log"));
        pgWebservice->addTab(pagina(MemoXmlEnvio), QStringLiteral("XML de Envio"));
        pgWebservice->addTab(pagina(MemoXmlRetorno), QStringLiteral("XML Retorno"));
        pgWebservice->addTab(pagina(MemoDados), QStringLiteral("Dados"));
        QPlainTextEdit *desoneracao = memo("MemoDesoneracao");
        desoneracao->setPlainText(QString::fromUtf8(kAjudaDesoneracao));
        pgWebservice->addTab(pagina(desoneracao), QStringLiteral("Desoneração"));
        l->addWidget(pgWebservice, 1);
    }
    pgcEventos->addTab(paraEnvio, QStringLiteral("Informações para Envio de Evento"));

    TabXML = new QWidget;
    TabXML->setObjectName(QStringLiteral("TabXML"));
    {
        auto *l = new QVBoxLayout(TabXML);
        auto *topo = new QHBoxLayout;
        LabelCaminho = new QLabel(TabXML);
        LabelCaminho->setObjectName(QStringLiteral("LabelCaminho"));
        auto *fecharXml = new QToolButton(TabXML);
        fecharXml->setObjectName(QStringLiteral("btnFecharXml"));
        fecharXml->setText(QStringLiteral("X"));
        connect(fecharXml, &QToolButton::clicked, this, [this] {
            pgcEventos->setCurrentIndex(0);
            pgcEventos->setTabVisible(2, false);
        });
        topo->addWidget(LabelCaminho, 1);
        topo->addWidget(fecharXml);
        l->addLayout(topo);
        TreeView1 = new QTreeWidget(TabXML);
        TreeView1->setObjectName(QStringLiteral("TreeView1"));
        TreeView1->setHeaderHidden(true);
        l->addWidget(TreeView1);
    }
    pgcEventos->addTab(TabXML, QStringLiteral("Conteúdo XML Enviado"));
    pgcEventos->setTabVisible(2, false);

    // Hidden work controls
    rdgGrupo = new kx::ui::RadioGroup(QStringLiteral("  Grupo  "),
                                      {QStringLiteral("Iniciais ou Tabelas "), QStringLiteral("Não periódicos"),
                                       QStringLiteral("Periódicos")},
                                      this);
    rdgGrupo->setObjectName(QStringLiteral("rdgGrupo"));
    rdgGrupo->setItemIndex(0);
    rdgGrupo->hide();
    edtLote = new QLineEdit(this);
    edtLote->setObjectName(QStringLiteral("edtLote"));
    edtLote->hide();
    MemoArquivo = memo("MemoArquivo");
    MemoArquivo->setParent(this);
    MemoArquivo->hide();

    resize(1180, 700);
}

void TPF_eSocial::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPF_eSocial::FormShow()
{
    Dataset *emp = DM->OS_Empresas;
    const QString cpfCnpj = textoDe(emp, "CPF_CNPJ");
    const QString cp = property("cp").toString();

    Label6->setText(rotuloUsuario(textoDe(DM->OS_Variavel, "TEXTO_BOLETO")));
    DBText1->setText(textoDe(emp, "COD_EMP"));
    DBText2->setText(textoDe(emp, "RAZAO_SOCIAL"));
    cp_infperant1->setValue(property("cp_infperant").toString());
    estado.MesAnterior = property("cp_infperant").toString();
    estado.defineCompetencia(cp);

    // What the builders read, on the working company.
    const int empresa = textoDe(emp, "COD_EMP").toInt();
    kx::data::reabre(DM->PS_Ptrd, {QStringLiteral("select * from P_PTRD order by codch"), {}});
    kx::data::reabre(DM->OS_Lotacao, {QStringLiteral("select * from O_LOTACAO where cod_emp = :emp order by codlotacao"),
                                      {{QStringLiteral("emp"), empresa}}});
    kx::data::reabre(DM->PS_Tomador,
                     {QStringLiteral("select * from P_TOMADOR where cod_emp = :emp and ativo <> 'N' "
                                     "or cod_emp = :emp and cod_tomador = :proprio order by cod_tomador"),
                      {{QStringLiteral("emp"), empresa},
                       {QStringLiteral("proprio"), QString::number(empresa).leftJustified(10, QLatin1Char(' '))}}});

    Dataset *folha = DM->PS_Folha;
    RadioGroup2->setItemIndex(!folha->isOpen() || folha->isEmpty() ? 1 : 0);
    RadioGroup2Click();

    const bool filial = !filialDoDocumento(cpfCnpj).isEmpty();
    for (const QString &evento : eventosDaMatriz())
        botaoDoEvento(evento)->setEnabled(!filial);

    // The stored environment is honoured and left as it is.
    const TpAmb ambiente = ambienteDaEmpresa(emp->isOpen() && !emp->isEmpty()
                                                 ? emp->field(QStringLiteral("AMBIENTE"))->value()
                                                 : QVariant());
    lblAmbiente->setText(textoAmbiente(ambiente));

    const MesApuracao mes = mesApuracaoInicial(cp, kx::clock::today());
    RadioGroup3->setItemIndex(mes.indice);
    RadioGroup3->setEnabled(mes.habilitado);
    RadioGroup3->setTitle(QStringLiteral("Mês de apuração: ") + cp);
    estado.DecimoTerceiro = mes.indice == 1;
    Abre_fecha->setText(property("encerrado").toBool() ? QStringLiteral("Folha Fechada") : QStringLiteral("Folha Aberta"));
    MemoProcessamento->clear();

    estado.PastaPrograma = kx::sys::programFolder();
    QDir(estado.PastaPrograma).mkpath(QStringLiteral("eSocial/Logs"));
    configuraComponente(KdxeSocial1.Configuracoes, estado.PastaPrograma, cpfCnpj, ambiente);
    mostraCertificado();
}

void TPF_eSocial::mostraCertificado()
{
    Dataset *emp = DM->OS_Empresas;
    kx::cert::SecretStore segredos;
    const kx::cert::CertificateStore loja(kx::KordexIni().certificateFolder(), &segredos);
    const EscolhaCertificado escolha =
        escolheCertificado(textoDe(emp, "NUM_SERIE"), textoDe(DM->OS_Variavel, "NUM_SERIE"), textoDe(emp, "CPF_CNPJ"),
                           [&loja](const QString &serie) { return cnpjDoCertificado(loja, serie); });
    aplicaCertificado(KdxeSocial1.Configuracoes, escolha);
    if (escolha.lblCertificadoEmp)
        lblCertificadoEmp->setText(*escolha.lblCertificadoEmp);
    if (escolha.lblCertificadoPar)
        lblCertificadoPar->setText(*escolha.lblCertificadoPar);
    if (escolha.lblCertificadoNao)
        lblCertificadoNao->setText(*escolha.lblCertificadoNao);
}

void TPF_eSocial::RadioGroup2Click()
{
    const bool com = RadioGroup2->itemIndex() == 0;
    estado.SemMovimento = !com;
    for (const QString &evento : eventosComMovimento())
        botaoDoEvento(evento)->setEnabled(com);
    if (com) {
        cbS1005->setEnabled(true);
        cbS1020->setEnabled(true);
    }
}

void TPF_eSocial::arranjaBotoes(bool tabela)
{
    rdgOperacao->setVisible(tabela);
    btnGerar->setEnabled(!tabela);
}

void TPF_eSocial::selecionaEvento(QRadioButton *sender)
{
    pgcEventos->setCurrentIndex(0);
    pgcEventos->setTabVisible(2, false);
    rdgOperacao->setItemIndex(-1);
    estado.Operacao = -1;
    estado.EventoAtual = sender->text().left(6);
    Button1->setVisible(estado.EventoAtual == QLatin1String("S-1010"));
    AbreEventosClick();
}

void TPF_eSocial::AbreEventosClick()
{
    if (estado.EventoAtual.isEmpty())
        return;
    const int empresa = textoDe(DM->OS_Empresas, "COD_EMP").toInt();
    kx::data::reabre(DM->PS_Evento_Esocial, consultaLotes(empresa, estado.EventoAtual));
    DM->PS_Evento_Esocial->last();
    kx::data::reabre(DM->PS_ENVIO_ESOCIAL,
                     consultaRecibos(empresa, estado.EventoAtual, estado.Competencia, estado.DecimoTerceiro));
    DM->PS_ENVIO_ESOCIAL->last();
}

bool TPF_eSocial::destacaOcorrencia(int linha, const QString &campo) const
{
    QStyleOptionViewItem opcao;
    const auto *modelo = qobject_cast<const DatasetModel *>(DBGridEventos->model());
    if (!modelo)
        return false;
    const QModelIndex indice = modelo->index(linha, modelo->columnOfField(campo));
    auto *delegado = dynamic_cast<OcorrenciaDelegate *>(DBGridEventos->itemDelegateForIndex(indice));
    if (!delegado)
        return false;
    delegado->initStyleOption(&opcao, indice);
    return opcao.font.bold() && opcao.palette.color(QPalette::Text) == QColor(Qt::red);
}

void TPF_eSocial::DBGridEventosDblClick()
{
    Dataset *lotes = DM->PS_Evento_Esocial;
    const QString hash = textoDe(lotes, "HASH").trimmed();
    if (hash.isEmpty())
        return;
    const QString caminho = caminhoLote(estado.PastaPrograma, hash);
    LabelCaminho->setText(caminho);
    if (QFile::exists(caminho))
        abreXml(caminho);
}

void TPF_eSocial::DBGridEnviosDblClick()
{
    Dataset *envios = DM->PS_ENVIO_ESOCIAL;
    const QString nome = textoDe(envios, "NOME_ARQUIVO").trimmed();
    if (nome.isEmpty())
        return;
    const QString caminho = caminhoEvento(estado.PastaPrograma, textoDe(DM->OS_Empresas, "CPF_CNPJ"),
                                          envios->field(QStringLiteral("DATA_EVENTO"))->value().toDate(), nome);
    LabelCaminho->setText(caminho);
    if (!QFile::exists(caminho)) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, mensagemXmlNaoEncontrado(caminho));
        return;
    }
    abreXml(caminho);
}

void TPF_eSocial::abreXml(const QString &caminho)
{
    QFile arquivo(caminho);
    const ArvoreDoArquivo arvore =
        arquivo.open(QIODevice::ReadOnly) ? arvoreDoXml(arquivo.readAll()) : ArvoreDoArquivo{{}, arquivo.errorString()};
    if (!arvore.erro.isEmpty()) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, arvore.erro);
        return;
    }
    pgcEventos->setTabVisible(2, true);
    pgcEventos->setCurrentIndex(2);
    TreeView1->clear();
    adicionaNo(nullptr, TreeView1, arvore.raiz);
    TreeView1->expandAll();
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
        recolheAssinaturas(TreeView1->topLevelItem(i));
}

void TPF_eSocial::cbS1000Click(QRadioButton *sender)
{
    selecionaEvento(sender);
    arranjaBotoes(eventoDeTabela(estado.EventoAtual));
}

void TPF_eSocial::cbS2220Click(QRadioButton *sender)
{
    selecionaEvento(sender);
    arranjaBotoes(false);
}

void TPF_eSocial::cbS1299Click(QRadioButton *sender)
{
    const PreVerificacaoFechamento p =
        preVerificaFechamento(*DM, textoDe(DM->OS_Empresas, "COD_EMP").toInt(), estado);
    cb_temremun->setChecked(p.temRemun);
    cb_tempgto->setChecked(p.temPagto);
    // As every event that is no table: "Gerar e Enviar Evento" enabled.
    cbS2220Click(sender);
}

void TPF_eSocial::cbS2240Click(QRadioButton *sender)
{
    cbS2220Click(sender);
}

void TPF_eSocial::rdgOperacaoClick()
{
    estado.Operacao = rdgOperacao->itemIndex();
    const QString &evento = estado.EventoAtual;
    bool abre = false;
    if (estado.Operacao >= 0) {
        if (evento == QLatin1String("S-1010")) {
            abre = true;
        } else if (evento == QLatin1String("S-1020")) {
            abre = DM->PS_Tomador->isOpen() && !DM->PS_Tomador->isEmpty();
        } else if (evento == QLatin1String("S-1005")) {
            kx::data::reabre(DM->OS_Lotacao,
                             {QStringLiteral("select * from O_LOTACAO where cod_emp = :emp order by codlotacao"),
                              {{QStringLiteral("emp"), textoDe(DM->OS_Empresas, "COD_EMP").toInt()}}});
            abre = !DM->OS_Lotacao->isEmpty();
        }
    }
    if (abre) {
        estado.ChavesSelecionadas.clear();
        abreSelecao(evento);
    }
    btnGerar->setEnabled(estado.Operacao >= 0 && !m_executando);
}

ContextoSelecao TPF_eSocial::contextoSelecao() const
{
    Dataset *emp = DM->OS_Empresas;
    ContextoSelecao c;
    c.empresa = textoDe(emp, "COD_EMP").toInt();
    c.cpfCnpj = textoDe(emp, "CPF_CNPJ");
    c.cp = estado.Competencia;
    c.cpInfPerAnt = cp_infperant1->text();
    c.semFiltro = cbFiltro->isChecked();
    c.comDemitidos = cbDemissao->isChecked();
    c.decimoTerceiro = estado.DecimoTerceiro;
    c.hoje = kx::clock::today();
    return c;
}

void TPF_eSocial::abreSelecao(const QString &evento)
{
    const ContextoSelecao c = contextoSelecao();
    if (evento == QLatin1String("S-2206") && listaVazia(*DM, consultaEmpregados(evento, c))) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Information, kSemAlteracaoS2206);
        estado.ChavesSelecionadas = kChavesCancelar;
        return;
    }
    TPF_eSocialEventos dialogo(estado, c, this);
    dialogo.preparaPara(evento, qMax(0, estado.Operacao));
    dialogo.showModal();
}

TGeracaoeSocial TPF_eSocial::geracao()
{
    Dataset *emp = DM->OS_Empresas;
    estado.RemoverEmpregador = Checb_ZeraBase->isChecked();
    return {estado, KdxeSocial1, textoDe(emp, "COD_EMP").toInt(), textoDe(emp, "CPF_CNPJ"), textoDe(emp, "RAZAO_SOCIAL"), {}};
}

QString TPF_eSocial::carregaCertificado()
{
    const QString serie = KdxeSocial1.Configuracoes.Certificados.NumeroSerie;
    if (serie.trimmed().isEmpty())
        return QStringLiteral("O certificado é obrigatório para envio");
    kx::cert::SecretStore segredos;
    const kx::cert::CertificateStore loja(kx::KordexIni().certificateFolder(), &segredos);
    QString erro;
    if (KdxeSocial1.CarregarCertificado(loja, &erro))
        return {};
    return QStringLiteral("Não foi possível abrir o certificado ") + serie
           + (erro.isEmpty() ? QString() : QStringLiteral(": ") + erro);
}

void TPF_eSocial::trabalha(const std::function<void()> &trabalho)
{
    if (m_executando)
        return;
    m_executando = true;
    const bool gerar = btnGerar->isEnabled();
    btnGerar->setEnabled(false);
    btnProtocolo->setEnabled(false);
    struct Reabilita
    {
        TPF_eSocial *f;
        bool gerar;
        ~Reabilita()
        {
            f->m_executando = false;
            f->btnGerar->setEnabled(gerar);
            f->btnProtocolo->setEnabled(true);
        }
    } reabilita{this, gerar};
    try {
        trabalho();
    } catch (const Abort &) {
        // said already
    } catch (const EKdxException &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.mensagem());
    } catch (const std::exception &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromUtf8(e.what()));
    }
}

// The run's view of the form.
class TPF_eSocial::Tela : public TTelaExecucaoeSocial
{
public:
    explicit Tela(TPF_eSocial &f) : m_f(f) {}
    void selecao(const QString &evento) override { m_f.abreSelecao(evento); }
    void reabreOperacao() override { m_f.rdgOperacaoClick(); }
    void inicio() override
    {
        m_f.pgcEventos->setCurrentIndex(1);
        m_f.MemoDados->clear();
        m_f.MemoProcessamento->clear();
    }
    // Drawn at once, so each step shows while the next one works.
    void processamento(const QString &linha) override
    {
        m_f.MemoProcessamento->appendPlainText(linha);
        m_f.MemoProcessamento->repaint();
    }
    void dados(const QStringList &linhas) override
    {
        for (const QString &l : linhas)
            m_f.MemoDados->appendPlainText(l);
    }
    void resposta(const QString &xml) override { m_f.MemoResp->setPlainText(xml); }
    void arquivos(const QStringList &linhas, const QString &lote) override
    {
        m_f.MemoArquivo->setPlainText(linhas.join(QLatin1Char('\n')));
        m_f.edtLote->setText(lote);
    }
    void fim(bool aceito) override
    {
        m_f.pgcEventos->setCurrentIndex(aceito ? 0 : 1);
        if (aceito)
            m_f.AbreEventosClick();
        m_f.pgWebservice->setCurrentWidget(m_f.MemoDados->parentWidget());
    }

private:
    TPF_eSocial &m_f;
};

void TPF_eSocial::btnGerarClick()
{
    trabalha([this] {
        if (cbAtiva->isChecked()) {
            // The office's certificate for this run, said before it starts.
            Dataset *emp = DM->OS_Empresas;
            kx::cert::SecretStore segredos;
            const kx::cert::CertificateStore loja(kx::KordexIni().certificateFolder(), &segredos);
            const EscolhaCertificado escolha =
                escolheCertificado({}, textoDe(DM->OS_Variavel, "NUM_SERIE"), textoDe(emp, "CPF_CNPJ"),
                                   [&loja](const QString &serie) { return cnpjDoCertificado(loja, serie); });
            aplicaCertificado(KdxeSocial1.Configuracoes, escolha);
            KdxeSocial1.SSL.setCertificado({});
            const TGeralConfeSocial &g = KdxeSocial1.Configuracoes.Geral;
            kx::ui::dialogs().message(kx::ui::MessageKind::Information,
                                      QStringLiteral("Número de Série do Certificado: ") + escolha.numeroSerie
                                          + QStringLiteral("\r\nID Empregador: ") + g.IdEmpregador
                                          + QStringLiteral("\r\nID Transmissor: ") + g.IdTransmissor);
        }
        QStringList escolhidos;
        for (auto it = m_botoes.cbegin(); it != m_botoes.cend(); ++it)
            if (it.value()->isChecked())
                escolhidos << it.key();
        TGeracaoeSocial g = geracao();
        TServicoDoComponente servico(KdxeSocial1);
        Tela tela(*this);
        TExecucaoeSocial execucao(*DM, g, servico, tela);
        execucao.carregaCertificado = [this] { return carregaCertificado(); };
        execucao.executa(escolhidos);
    });
}

void TPF_eSocial::mostraResultado(const ResultadoEnvio &r)
{
    MemoResp->setPlainText(r.resposta);
    for (const QString &l : r.dados)
        MemoDados->appendPlainText(l);
    for (const QString &m : r.mensagens)
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, m);
}

void TPF_eSocial::btnProtocoloClick()
{
    trabalha([this] {
        Dataset *lotes = DM->PS_Evento_Esocial;
        const QString protocolo = textoDe(lotes, "PROTOCOLO");
        const QString ocorrencia = textoDe(lotes, "OCORRENCIA");
        const QString dados = textoDe(lotes, "DADOS");
        TServicoDoComponente servico(KdxeSocial1);
        TEnvioLoteeSocial envio(*DM, estado, textoDe(DM->OS_Empresas, "COD_EMP").toInt());
        if (protocolo.trimmed().isEmpty()) {
            mostraResultado(envio.consulta(servico, protocolo, ocorrencia, dados));
            return;
        }
        pgcEventos->setCurrentIndex(1);
        MemoDados->clear();
        if (ocorrencia.trimmed() == kEmProcessamento)
            MemoArquivo->setPlainText(dados);
        const ResultadoEnvio r = envio.consulta(servico, protocolo, ocorrencia, dados);
        mostraResultado(r);
        if (r.sucessos + r.erros > 0)
            AbreEventosClick();
        pgWebservice->setCurrentWidget(MemoDados->parentWidget());
    });
}

void TPF_eSocial::Button1Click()
{
    Dataset *empresa = DM->OS_Empresas;
    const QString mensagem = capturaRubricasEnviadas(
        *DM, textoDe(empresa, "COD_EMP").toInt(), textoDe(empresa, "CPF_CNPJ"), textoDe(empresa, "RAZAO_SOCIAL"),
        QDir(kx::sys::programFolder()).filePath(QStringLiteral("eSocial/Logs")));
    AbreEventosClick();
    kx::ui::dialogs().message(kx::ui::MessageKind::Information, mensagem);
}

namespace {

// The page in the desktop's browser; a page that cannot be opened is said.
void abrePortal(const QString &endereco)
{
    if (!kx::sys::openDocument(endereco))
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, QStringLiteral("Não foi possível abrir a página ") + endereco);
}

} // namespace

void TPF_eSocial::BitBtn2Click()
{
    abrePortal(kx::KordexIni().esocialPortalAddress());
}

void TPF_eSocial::BitBtn1Click()
{
    abrePortal(kx::KordexIni().dctfWebAddress());
}

void TPF_eSocial::BitBtn3Click()
{
    abrePortal(kx::KordexIni().fgtsDigitalAddress());
}

void TPF_eSocial::geraEvento(const QString &evento)
{
    TGeracaoeSocial geracao = this->geracao();
    try {
        if (!executaConstrutor(evento, geracao))
            kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                      QStringLiteral("O evento %1 ainda não pode ser gerado.").arg(evento));
    } catch (const Abort &) {
        // the builder has said why
    }
    for (const QString &linha : std::as_const(geracao.processamento))
        MemoProcessamento->appendPlainText(linha);
}

void TPF_eSocial::KdxeSocial1StatusChange(TeSocialStatus status)
{
    if (status == ssIdle) {
        if (TfrmStatus *janela = TfrmStatus::instancia(false))
            janela->hide();
    } else if (status == ssSendingLot || status == ssQueryingLot) {
        TfrmStatus *janela = TfrmStatus::instancia(true);
        janela->lblStatus->setText(status == ssSendingLot ? QStringLiteral("Enviando lote do eSocial...")
                                                              : QStringLiteral("Consultando lote do eSocial..."));
        if (QWidget *principal = janela->parentWidget())
            janela->move(principal->geometry().center() - janela->rect().center());
        janela->show();
        janela->raise();
    }
    QApplication::processEvents();
}

void TPF_eSocial::KdxeSocial1TransmissaoEventos(const QString &mensagem, TeSocialEventos tipo)
{
    switch (tipo) {
    case eseEnvioLote:
    case eseEnvioConsulta:
        MemoXmlEnvio->setPlainText(mensagem);
        break;
    case eseRetornoLote:
    case eseRetornoConsulta:
        MemoXmlRetorno->setPlainText(mensagem);
        break;
    default:
        break;
    }
}

void TPF_eSocial::KdxeSocial1GerarLog(const QString &linha)
{
    memoLog->appendPlainText(linha);
}

void registraeSocial()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPF_eSocial"), kx::ui::ModuleRegistry::Opener(
                                                                        &kx::ui::abreFormulario<TPF_eSocial>));
}

} // namespace kx::esocial
