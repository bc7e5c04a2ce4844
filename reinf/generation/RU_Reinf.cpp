#include "reinf/generation/RU_Reinf.h"

#include "common/KordexIni.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "esocial/generation/ComponenteeSocial.h"
#include "platform/cert/CertificateStore.h"
#include "platform/cert/SecretStore.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/EscolhaEmpresa.h"
#include "reinf/generation/ExecucaoReinf.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx::reinf {

namespace {

using kx::ui::dialogs;
using kx::ui::MessageKind;

QString daEmpresa(const char *campo)
{
    Dataset *d = DM->OS_Empresas;
    return d && d->isOpen() && !d->isEmpty() ? d->value(QLatin1String(campo)).toString() : QString();
}

QString dosParametros(const char *campo)
{
    Dataset *d = DM->OS_Variavel;
    return d && d->isOpen() && !d->isEmpty() ? d->value(QLatin1String(campo)).toString() : QString();
}

QPlainTextEdit *memoReinf(QWidget *pai, const char *nome)
{
    auto *m = new QPlainTextEdit(pai);
    m->setObjectName(QLatin1String(nome));
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

QPushButton *passoOculto(QWidget *pai, const char *nome)
{
    auto *b = new QPushButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->hide();
    return b;
}

// A radio button of another group is unchecked by hand: its own group
// would not let it go.
void desmarca(QRadioButton *b)
{
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

kx::ui::RadioGroup *grupoReinf(QWidget *pai, const char *nome, const QString &titulo, const QStringList &itens,
                               int marcado, int colunas)
{
    auto *g = new kx::ui::RadioGroup(titulo, itens, pai);
    g->setObjectName(QLatin1String(nome));
    g->setColumns(colunas);
    g->setItemIndex(marcado);
    return g;
}

// The receipts grid; the file name only once "Exibir Dados" asked for it.
QList<QPair<QString, QString>> colunasEnvios(bool comArquivo)
{
    QList<QPair<QString, QString>> c{{QStringLiteral("TIPO_EVENTO"), QStringLiteral("Evento")},
                                     {QStringLiteral("IDENTIFICADOR"), QStringLiteral("Ident.")},
                                     {QStringLiteral("DATA_EVENTO"), QStringLiteral("Data Envio")},
                                     {QStringLiteral("HORA_EVENTO"), QStringLiteral("Hora")},
                                     {QStringLiteral("NUM_RECIBO"), QStringLiteral("  Recibo")},
                                     {QStringLiteral("DADOS"), QStringLiteral("  Dados Enviados")}};
    if (comArquivo)
        c << qMakePair(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("  Arquivo"));
    return c;
}

struct BotaoReinf
{
    const char *nome;
    const char *caption;
    bool habilitado;
};

constexpr BotaoReinf kPeriodicos[] = {
    {"cbR2010", "R-2010 - Retenção Contribuição Previdenciária  Serviços Tomados ", false},
    {"cbR2020", "R-2020 - Retenção Contribuição Previdenciária  Serviços Prestados", false},
    {"cbR2050", "R-2050 - Comercialização da Produção por Produtor Rural", false},
    {"cbR2055", "R-2055 - Aquisição de produção rural", false},
    {"cbR2060", "R-2060 - Contribuição Previdenciária sobre a Receita Bruta - CPRB", false},
    {"cbR2098", "R-2098 - Reabertura dos Eventos Periódicos", true},
    {"cbR2099", "R-2099 - Fechamento dos Eventos Periódicos", false},
};
constexpr BotaoReinf kRetencoes[] = {
    {"cbR4010", "R-4010 - Pagamentos/créditos a beneficiário pessoa física", false},
    {"cbR4020", "R-4020 - Pagamentos/créditos a beneficiário pessoa jurídica", false},
    {"cbR4040", "R-4040 - Pagamentos/créditos a beneficiários não identificados", false},
    {"cbR4080", "R-4080 - Detalhamento dos registros e campos", false},
    {"cbR4099", "R-4099 - Fechamento/reabertura dos eventos da série R-4000", false},
};

} // namespace

TRF_Reinf::TRF_Reinf(QWidget *parent) : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_Reinf"));
    setWindowTitle(QStringLiteral("EFD - Reinf - Retenções e Outras Informações Fiscais"));
    Q = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("Q"), this);
    montaTela();
}

TRF_Reinf::~TRF_Reinf() = default;

void TRF_Reinf::montaTela()
{
    auto *raiz = new QVBoxLayout(this);
    Panel1 = new QLabel(QStringLiteral("EFD - Reinf - Retenções e Outras Informações Fiscais"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: navy;"));
    raiz->addWidget(Panel1);

    // Company, environment and certificate.
    auto *empresa = new QGridLayout;
    empresa->addWidget(new QLabel(QStringLiteral("Digite o Código da Empresa ou QQ parte da Razâo Social"), this), 0, 0, 1, 3);
    edtPesEmp = new QLineEdit(this);
    edtPesEmp->setObjectName(QStringLiteral("edtPesEmp"));
    DBText1 = new QLabel(this);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText2 = new QLabel(this);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    empresa->addWidget(edtPesEmp, 1, 0);
    empresa->addWidget(DBText1, 1, 1);
    empresa->addWidget(DBText2, 1, 2);
    rgAmbiente = grupoReinf(this, "rgAmbiente", QStringLiteral(" Ambiente "),
                            {QStringLiteral("Produção"), QStringLiteral("Restrita (Teste)")}, 0, 2);
    empresa->addWidget(rgAmbiente, 0, 3, 2, 1);
    auto *certificados = new QVBoxLayout;
    lblCertificadoNao = new QLabel(QStringLiteral("O certificado é obrigatório para envio"), this);
    lblCertificadoNao->setObjectName(QStringLiteral("lblCertificadoNao"));
    lblCertificadoPar = new QLabel(QStringLiteral("Não tem Certificado cadastrado do Parãmetros"), this);
    lblCertificadoPar->setObjectName(QStringLiteral("lblCertificadoPar"));
    lblCertificadoEmp = new QLabel(QStringLiteral("Não tem Certificado cadastrado de Empresas"), this);
    lblCertificadoEmp->setObjectName(QStringLiteral("lblCertificadoEmp"));
    for (QLabel *l : {lblCertificadoNao, lblCertificadoPar, lblCertificadoEmp})
        certificados->addWidget(l);
    empresa->addLayout(certificados, 0, 4, 2, 1);
    raiz->addLayout(empresa);

    auto *corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    // Left: the month, the kind of file and the events.
    auto *esquerda = new QVBoxLayout;
    corpo->addLayout(esquerda);
    auto *linhaMes = new QHBoxLayout;
    auto *mes = new QGroupBox(QStringLiteral("Período-Mês/Ano "), this);
    auto *mesLayout = new QHBoxLayout(mes);
    cp = new kx::ui::MaskedEdit(mes);
    cp->setObjectName(QStringLiteral("cp"));
    cp->setEditMask(QStringLiteral("99/9999;1;_"));
    mesLayout->addWidget(cp);
    linhaMes->addWidget(mes);
    rgTipoArquivo = grupoReinf(this, "rgTipoArquivo", QStringLiteral(" Tipo de Arquivo "),
                               {QStringLiteral("Original"), QStringLiteral("Retificador")}, 0, 2);
    linhaMes->addWidget(rgTipoArquivo);
    gbRecibo = new QGroupBox(QStringLiteral(" Número do Recibo "), this);
    gbRecibo->setObjectName(QStringLiteral("gbRecibo"));
    auto *reciboLayout = new QHBoxLayout(gbRecibo);
    edtRecibo = new QLineEdit(gbRecibo);
    edtRecibo->setObjectName(QStringLiteral("edtRecibo"));
    reciboLayout->addWidget(edtRecibo);
    gbRecibo->hide();
    linhaMes->addWidget(gbRecibo);
    esquerda->addLayout(linhaMes);

    auto botaoEvento = [this](QWidget *pai, QVBoxLayout *l, const char *nome, const char *caption, bool habilitado) {
        auto *b = new QRadioButton(QString::fromUtf8(caption), pai);
        b->setObjectName(QLatin1String(nome));
        b->setEnabled(habilitado);
        l->addWidget(b);
        m_botoes << b;
        connect(b, &QRadioButton::clicked, this, [this, b] { cbR1000Click(b); });
        return b;
    };
    auto *inicial = new QGroupBox(QStringLiteral("Evento Inicial e Tabela"), this);
    auto *inicialLayout = new QVBoxLayout(inicial);
    cbR1000 = botaoEvento(inicial, inicialLayout, "cbR1000", "R-1000 - Informações do Contribuinte", false);
    esquerda->addWidget(inicial);
    auto *periodicos =
        new QGroupBox(QStringLiteral("Serviços tomados/prestados p/ cessão de mão de obra ou empreitada"), this);
    auto *periodicosLayout = new QVBoxLayout(periodicos);
    periodicosLayout->setSpacing(0);
    QList<QRadioButton *> feitos;
    for (const BotaoReinf &b : kPeriodicos)
        feitos << botaoEvento(periodicos, periodicosLayout, b.nome, b.caption, b.habilitado);
    cbR2010 = feitos[0];
    cbR2020 = feitos[1];
    cbR2050 = feitos[2];
    cbR2055 = feitos[3];
    cbR2060 = feitos[4];
    cbR2098 = feitos[5];
    cbR2099 = feitos[6];
    auto *semMovimento = new QHBoxLayout;
    semMovimento->addWidget(new QLabel(QStringLiteral("R-2099 - Sem Movimento (Mês/ano) Início:"), periodicos));
    cps = new kx::ui::MaskedEdit(periodicos);
    cps->setObjectName(QStringLiteral("cps"));
    cps->setEditMask(QStringLiteral("99/9999;1;_"));
    semMovimento->addWidget(cps);
    periodicosLayout->addLayout(semMovimento);
    esquerda->addWidget(periodicos);
    auto *exclusao = new QGroupBox(QStringLiteral("Evento de Exclusão"), this);
    auto *exclusaoLayout = new QVBoxLayout(exclusao);
    cbR9000 = botaoEvento(exclusao, exclusaoLayout, "cbR9000", "R-9000 - Exclusão de Eventos", true);
    esquerda->addWidget(exclusao);
    auto *retencoes = new QGroupBox(QStringLiteral("Retenções na fonte IR, CSLL, Pis e Cofins"), this);
    auto *retencoesLayout = new QVBoxLayout(retencoes);
    retencoesLayout->setSpacing(0);
    feitos.clear();
    for (const BotaoReinf &b : kRetencoes)
        feitos << botaoEvento(retencoes, retencoesLayout, b.nome, b.caption, b.habilitado);
    cbR4010 = feitos[0];
    cbR4020 = feitos[1];
    cbR4040 = feitos[2];
    cbR4080 = feitos[3];
    cbR4099 = feitos[4];
    esquerda->addWidget(retencoes);
    auto *aviso = new QLabel(QStringLiteral("P/cada período precisa enviar os eventos R-1000, o peródico e o Evento R-2099"), this);
    aviso->setWordWrap(true);
    esquerda->addWidget(aviso);
    auto *obs = new QLabel(QStringLiteral("Obs.: os eventos periódicos disponíveis são o R-2010 e o R-2020. O contribuinte "
                                          "sem movimento envia o R-2099 uma vez, no primeiro mês sem movimento, e em "
                                          "janeiro de cada ano."),
                           this);
    obs->setWordWrap(true);
    esquerda->addWidget(obs);
    auto *r4000 = new QLabel(QStringLiteral("Os eventos da série R-4000 são enviados por quem reteve na fonte IR, CSLL, "
                                            "Pis e Cofins de pagamentos a pessoas físicas e jurídicas."),
                             this);
    r4000->setWordWrap(true);
    esquerda->addWidget(r4000);

    auto *operacoes = new QHBoxLayout;
    rdgOperacao = grupoReinf(this, "rdgOperacao", QStringLiteral(" Operação "),
                             {QStringLiteral("Inclusão"), QStringLiteral("Alteração"), QStringLiteral("Exclusão")}, -1, 3);
    operacoes->addWidget(rdgOperacao);
    esquerda->addLayout(operacoes);
    auto *botoes = new QHBoxLayout;
    btnGerar = new QPushButton(QStringLiteral("Gerar e Enviar Evento"), this);
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    btnGerar->setEnabled(false);
    btnProtocolo = new QPushButton(QStringLiteral("Consultar Protocolo"), this);
    btnProtocolo->setObjectName(QStringLiteral("btnProtocolo"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton *b : {btnGerar, btnProtocolo, btnFechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    esquerda->addLayout(botoes);
    esquerda->addStretch(1);

    // Right: the month's invoices and what was sent.
    auto *direita = new QVBoxLayout;
    corpo->addLayout(direita, 1);
    auto *notas = new QGroupBox(QStringLiteral("Notas p/ Envio"), this);
    auto *notasLayout = new QVBoxLayout(notas);
    DBGrid1 = new kx::ui::DataGrid(notas);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(Q);
    DBGrid1->setColumns({{QStringLiteral("TOM_PRE"), QStringLiteral("Tomado(T) / Prestado(P ou Branco)")},
                         {QStringLiteral("DATA"), QStringLiteral("Dt Emissão")},
                         {QStringLiteral("NOTA"), QStringLiteral("Nota Ini")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor Cont.")},
                         {QStringLiteral("ISS"), QStringLiteral("ISS")},
                         {QStringLiteral("VALOR_RTI"), QStringLiteral("Vr Ret.INSS")},
                         {QStringLiteral("COD_TOMADOR"), QStringLiteral("Tomador")},
                         {QStringLiteral("COD_CLIENTE"), QStringLiteral("cliente")}});
    notasLayout->addWidget(DBGrid1);
    Label3 = new QLabel(QStringLiteral("NFS R-2010"), notas);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(QStringLiteral("NFS R-2002"), notas);
    Label4->setObjectName(QStringLiteral("Label4"));
    notasLayout->addWidget(Label3);
    notasLayout->addWidget(Label4);
    direita->addWidget(notas, 1);

    pgcEventos = new QTabWidget(this);
    pgcEventos->setObjectName(QStringLiteral("pgcEventos"));
    auto *enviadas = new QWidget;
    auto *enviadasLayout = new QVBoxLayout(enviadas);
    auto *processamento = new QGroupBox(QStringLiteral(" Processamento "), enviadas);
    auto *processamentoLayout = new QVBoxLayout(processamento);
    MemoProcessamento = memoReinf(processamento, "MemoProcessamento");
    processamentoLayout->addWidget(MemoProcessamento);
    enviadasLayout->addWidget(processamento);
    DBGridEnvios = new kx::ui::DataGrid(enviadas);
    DBGridEnvios->setObjectName(QStringLiteral("DBGridEnvios"));
    DBGridEnvios->setDataset(DM->PS_ENVIO_ESOCIAL);
    DBGridEnvios->setColumns(colunasEnvios(false));
    DBGridEnvios->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *exibir = new QAction(QStringLiteral("Exibir Dados"), DBGridEnvios);
    exibir->setObjectName(QStringLiteral("ExibirDados1"));
    DBGridEnvios->addAction(exibir);
    connect(exibir, &QAction::triggered, this, &TRF_Reinf::ExibirDados1Click);
    enviadasLayout->addWidget(DBGridEnvios, 1);
    pgcEventos->addTab(enviadas, QStringLiteral("Informações Enviadas"));
    TabXML = new QWidget;
    TabXML->setObjectName(QStringLiteral("TabXML"));
    auto *xmlLayout = new QVBoxLayout(TabXML);
    pgWebservice = new QTabWidget(TabXML);
    pgWebservice->setObjectName(QStringLiteral("pgWebservice"));
    for (const char *pagina : {"Forma de Envio", "Resposta", "Log", "XML de Envio"})
        pgWebservice->addTab(new QWidget, QString::fromUtf8(pagina));
    MemoXmlRetorno = memoReinf(pgWebservice, "MemoXmlRetorno");
    pgWebservice->addTab(MemoXmlRetorno, QStringLiteral("XML Retorno"));
    MemoDados = memoReinf(pgWebservice, "MemoDados");
    pgWebservice->addTab(MemoDados, QStringLiteral("Dados"));
    xmlLayout->addWidget(pgWebservice);
    pgcEventos->addTab(TabXML, QStringLiteral("Conteúdo XML Enviado"));
    pgcEventos->hide();
    direita->addWidget(pgcEventos, 1);

    MemoArquivo = memoReinf(this, "MemoArquivo");
    MemoArquivo->hide();
    SelecionaEventos = passoOculto(this, "SelecionaEventos");
    AbreEventos = passoOculto(this, "AbreEventos");
    CaminhosXML = passoOculto(this, "CaminhosXML");
    connect(AbreEventos, &QPushButton::clicked, this, &TRF_Reinf::AbreEventosClick);

    setCloseButton(btnFechar);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnGerar, &QPushButton::clicked, this, &TRF_Reinf::btnGerarClick);
    connect(btnProtocolo, &QPushButton::clicked, this, &TRF_Reinf::btnProtocoloClick);
    connect(rgAmbiente, &kx::ui::RadioGroup::itemClicked, this, [this] { rgAmbienteClick(); });
    connect(rgTipoArquivo, &kx::ui::RadioGroup::itemClicked, this, [this] { rgTipoArquivoClick(); });
    connect(rdgOperacao, &kx::ui::RadioGroup::itemClicked, this, [this] { rdgOperacaoClick(); });
    cp->installEventFilter(this);
    edtPesEmp->installEventFilter(this);
    rdgOperacao->installEventFilter(this);
}

void TRF_Reinf::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

bool TRF_Reinf::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == cp)
                cpExit();
            else if (watched == edtPesEmp)
                edtPesEmpExit();
            else if (watched == rdgOperacao)
                rdgOperacaoClick();
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TRF_Reinf::FormShow()
{
    cp->setValue(mesInicialReinf(kx::clock::today()));
    KdxReinf1.Configuracoes = TConfiguracoesReinf::DoFormulario();
    KdxReinf1.CarregarEnderecos(kx::KordexIni());
    rgAmbienteClick();
    PastaSistema = QDir(kx::sys::programFolder().trimmed()).absolutePath() + QLatin1Char('/');
    QDir().mkpath(PastaSistema + QStringLiteral("Reinf/Logs"));
    KdxReinf1.Configuracoes.Geral.TipoContribuinte =
        PreparaSefip(daEmpresa("CPF_CNPJ")).size() == 14 ? tcPessoaJuridica : tcPessoaFisica;
    KdxReinf1.Configuracoes.Arquivos.PathReinf = PastaSistema + QStringLiteral("Reinf");
    KdxReinf1.Configuracoes.Arquivos.setPathSchemas(PastaSistema + QStringLiteral("Reinf/Schemas"));
    KdxReinf1.Configuracoes.Arquivos.setPathSalvar(PastaSistema + QStringLiteral("Reinf/Logs"));
    DBText1->setText(daEmpresa("COD_EMP"));
    DBText2->setText(daEmpresa("RAZAO_SOCIAL"));
    passoCertificado(false);
    cp->setFocus();
}

void TRF_Reinf::passoCertificado(bool limpaPesquisa)
{
    const kx::esocial::EscolhaCertificado e =
        kx::esocial::escolheCertificado(daEmpresa("NUM_SERIE"), dosParametros("NUM_SERIE"), daEmpresa("CPF_CNPJ"), {});
    TConfiguracoesReinf &c = KdxReinf1.Configuracoes;
    if (e.origem == kx::esocial::EscolhaCertificado::Nenhum) {
        lblCertificadoNao->setText(QStringLiteral("O certificado é obrigatório para envio"));
        if (limpaPesquisa)
            edtPesEmp->clear();
        cp->setFocus();
        return;
    }
    c.Certificados.NumeroSerie = e.numeroSerie;
    c.Geral.IdContribuinte = e.idEmpregador;
    // The parameters' certificate is the office's: the transmitter is then
    // the certificate's holder, set before each sending.
    if (e.origem == kx::esocial::EscolhaCertificado::Empresa)
        c.Geral.IdTransmissor = e.idTransmissor;
    if (e.lblCertificadoEmp)
        lblCertificadoEmp->setText(*e.lblCertificadoEmp);
    if (e.lblCertificadoPar)
        lblCertificadoPar->setText(*e.lblCertificadoPar);
    if (e.lblCertificadoNao)
        lblCertificadoNao->setText(*e.lblCertificadoNao);
}

void TRF_Reinf::rgAmbienteClick()
{
    KdxReinf1.Configuracoes.WebServices.Ambiente = rgAmbiente->itemIndex() == 0 ? taProducao : taHomologacao;
    cp->setFocus();
}

void TRF_Reinf::cpExit()
{
    const std::optional<PeriodoReinf> p = periodoDoMes(cp->value());
    if (!p) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1' não é uma data válida").arg(QStringLiteral("01/") + cp->value()));
        return;
    }
    periodo = *p;
    for (QRadioButton *b : {cbR2010, cbR2020, cbR1000, cbR2099})
        b->setEnabled(false);

    const int empresa = daEmpresa("COD_EMP").toInt();
    const QString doMes = QStringLiteral("cod_emp = :emp and data >= :ini and data <= :fim and valor_rti > 0");
    const QVariantMap params{{QStringLiteral("emp"), empresa},
                             {QStringLiteral("ini"), periodo.ini},
                             {QStringLiteral("fim"), periodo.fim}};
    const auto consulta = [&](const QString &tipo) {
        kx::data::reabre(Q, {QStringLiteral("select * from O_SERVICO where ") + doMes + tipo
                                 + QStringLiteral(" order by cod_tomador"),
                             params});
        return !Q->isEmpty();
    };
    if (consulta(QStringLiteral(" and TOM_PRE = 'T'"))) {
        Label3->setText(QStringLiteral("Existe notas lançadas em SERVIÇOS TOMADOS p/ Envio do Evento R-2010 neste período"));
        for (QRadioButton *b : {cbR2010, cbR1000, cbR2099})
            b->setEnabled(true);
    } else {
        Label3->setText(QStringLiteral("Não tem notas lançadas em SERVIÇOS TOMADOS p/ Envio do Evento R-2010 neste período"));
    }
    if (consulta(QStringLiteral(" and (TOM_PRE <> 'T' or TOM_PRE is null)"))) {
        Label4->setText(QStringLiteral("Existe notas lançadas em SERVIÇOS PRESTADOS p/ Envio do Evento R-2020 neste período"));
        for (QRadioButton *b : {cbR2020, cbR1000, cbR2099})
            b->setEnabled(true);
    } else {
        Label4->setText(QStringLiteral("Não tem notas lançadas em SERVIÇOS PRESTADOS p/ Envio do Evento R-2020 neste período"));
    }
    consulta(QString());
    if (!PreparaSefip(cps->value()).isEmpty()) {
        cbR1000->setEnabled(true);
        cbR2099->setEnabled(true);
    }
}

void TRF_Reinf::edtPesEmpExit()
{
    const QString texto = edtPesEmp->text();
    if (texto.trimmed().isEmpty())
        return;
    kx::registers::escolheEmpresa(this, texto);
    DBText1->setText(daEmpresa("COD_EMP"));
    DBText2->setText(daEmpresa("RAZAO_SOCIAL"));
    KdxReinf1.Configuracoes.Geral.TipoContribuinte =
        PreparaSefip(daEmpresa("CPF_CNPJ")).size() == 14 ? tcPessoaJuridica : tcPessoaFisica;
    passoCertificado(true);
    edtPesEmp->clear();
    cp->setFocus();
}

void TRF_Reinf::rgTipoArquivoClick()
{
    gbRecibo->setVisible(rgTipoArquivo->itemIndex() == 1);
}

void TRF_Reinf::cbR1000Click(QRadioButton *sender)
{
    pgcEventos->show();
    pgcEventos->setCurrentIndex(0);
    pgcEventos->setTabVisible(1, false);
    rdgOperacao->setItemIndex(-1);
    EventoEscolhido = sender->text().left(6);
    AbreEventos->click();
}

void TRF_Reinf::AbreEventosClick()
{
    const QString &e = EventoEscolhido;
    QList<QRadioButton *> desmarcar;
    if (e == QLatin1String("R-1000"))
        desmarcar = {cbR2010, cbR2020, cbR2099};
    else if (e == QLatin1String("R-2010"))
        desmarcar = {cbR1000, cbR2020, cbR2099};
    else if (e == QLatin1String("R-2020"))
        desmarcar = {cbR1000, cbR2010, cbR2099};
    else if (e == QLatin1String("R-2099"))
        desmarcar = {cbR1000, cbR2010, cbR2020};
    for (QRadioButton *b : desmarcar)
        desmarca(b);

    Dataset *envios = DM->PS_ENVIO_ESOCIAL;
    kx::data::reabre(envios, {QStringLiteral("select * from P_ENVIO_ESOCIAL where cod_emp = :emp and tipo_evento = :evento "
                                             "order by DATA_EVENTO, HORA_EVENTO, TIPO_EVENTO, PROTOCOLO"),
                              {{QStringLiteral("emp"), daEmpresa("COD_EMP").toInt()}, {QStringLiteral("evento"), e}}});
    envios->last();
}

void TRF_Reinf::rdgOperacaoClick()
{
    btnGerar->setEnabled(true);
}

QStringList TRF_Reinf::eventosMarcados() const
{
    QStringList eventos;
    for (QRadioButton *b : {cbR1000, cbR2010, cbR2020, cbR2050, cbR2055, cbR2060, cbR2098, cbR2099, cbR9000})
        if (b->isChecked())
            eventos << b->text().left(6);
    return eventos;
}

ContextoReinf TRF_Reinf::contexto() const
{
    ContextoReinf c;
    c.empresa = daEmpresa("COD_EMP").toInt();
    c.periodo = periodo;
    c.operacao = rdgOperacao->itemIndex();
    c.retificador = rgTipoArquivo->itemIndex() == 1;
    c.recibo = edtRecibo->text();
    c.restrita = rgAmbiente->itemIndex() == 1;
    c.temTomados = cbR2010->isEnabled();
    c.temPrestados = cbR2020->isEnabled();
    c.softwareHouse = kx::KordexIni().desenvolvedor();
    return c;
}

bool TRF_Reinf::carregaCertificado()
{
    // The company's certificate, or the office's, from the store; loaded
    // again only when the company's choice changed it.
    const QString serie = KdxReinf1.Configuracoes.Certificados.NumeroSerie;
    if (KdxReinf1.SSL.TemCertificado() && serie == m_serieCarregada)
        return true;
    kx::cert::SecretStore segredos;
    const kx::cert::CertificateStore loja(kx::KordexIni().certificateFolder(), &segredos);
    QString erro;
    if (KdxReinf1.CarregarCertificado(loja, &erro)) {
        m_serieCarregada = serie;
        return true;
    }
    dialogs().message(MessageKind::Error, erro);
    return false;
}

void TRF_Reinf::progresso(const QString &linha)
{
    MemoProcessamento->appendPlainText(linha);
    QApplication::processEvents();
}

void TRF_Reinf::btnGerarClick()
{
    if (periodo.perApur.isEmpty())
        cpExit();
    MemoProcessamento->clear();
    btnGerar->setEnabled(false);
    try {
        if (!carregaCertificado()) {
            btnGerar->setEnabled(true);
            return;
        }
        TConstrutoresReinf construtores(*DM, KdxReinf1, contexto());
        TExecucaoReinf execucao(*DM, KdxReinf1, daEmpresa("COD_EMP").toInt());
        execucao.progresso = [this](const QString &linha) { progresso(linha); };
        const ResultadoReinf r = execucao.executa(
            construtores, eventosMarcados(),
            {periodo.perApur, PreparaSefip(daEmpresa("CPF_CNPJ")), daEmpresa("RAZAO_SOCIAL")});
        MemoArquivo->setPlainText(r.linhas.join(QLatin1Char('\n')));
        if (r.enviado)
            mostraResultado(r);
    } catch (...) {
        btnGerar->setEnabled(true);
        kx::ui::handleUncaught(std::current_exception());
        return;
    }
    btnGerar->setEnabled(true);
}

void TRF_Reinf::mostraResultado(const ResultadoReinf &r)
{
    MemoXmlRetorno->setPlainText(r.retornoXml);
    MemoDados->setPlainText(r.dados.join(QLatin1Char('\n')));
    pgcEventos->show();
    pgcEventos->setTabVisible(1, true);
    pgWebservice->setCurrentWidget(MemoDados);
    if (!EventoEscolhido.isEmpty())
        AbreEventosClick();
}

void TRF_Reinf::btnProtocoloClick()
{
    Dataset *envios = DM->PS_ENVIO_ESOCIAL;
    const QString protocolo = envios->isOpen() && !envios->isEmpty()
        ? envios->value(QStringLiteral("PROTOCOLO")).toString().trimmed()
        : QString();
    if (protocolo.isEmpty()) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não existe Protocolo para o evento selecionado!"));
        return;
    }
    pgcEventos->setTabVisible(1, true);
    pgcEventos->setCurrentIndex(1);
    MemoDados->clear();
    // Only the 2.x layouts receive a batch to process later.
    if (KdxReinf1.Configuracoes.Geral.VersaoDF < v2_01_01)
        return;
    try {
        if (!carregaCertificado())
            return;
        TExecucaoReinf execucao(*DM, KdxReinf1, daEmpresa("COD_EMP").toInt());
        mostraResultado(execucao.consultaProtocolo(protocolo));
        pgcEventos->setCurrentIndex(1);
    } catch (...) {
        kx::ui::handleUncaught(std::current_exception());
    }
}

void TRF_Reinf::ExibirDados1Click()
{
    DBGridEnvios->setColumns(colunasEnvios(true));
    DBGridEnvios->setEditable(true);
}

void registraReinf()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_Reinf"), &kx::ui::abreFormulario<TRF_Reinf>);
}

} // namespace kx::reinf
