#include "app/OU_Parametros.h"

#include "platform/db/DbError.h"

#include "app/URemoto.h"
#include "common/UFuncoes.h"
#include "data/UDados.h"
#include "platform/cert/CertificateDialog.h"
#include "platform/cert/SecretStore.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/net/RemoteName.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EditMask.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kx::app {

using kx::ui::dialogs;
using kx::ui::MessageKind;

TipoInscricao tipoDoEscritorio(const QString &limpo)
{
    switch (limpo.size()) {
    case 14: return TipoInscricao::CNPJ;
    case 11: return TipoInscricao::CPF;
    case 12: return TipoInscricao::CEI;
    default: return TipoInscricao::Nenhum;
    }
}

TipoInscricao tipoDaValidacao(const QString &limpo)
{
    switch (limpo.size()) {
    case 14: return TipoInscricao::CNPJ;
    case 11: return TipoInscricao::CPF;
    default: return TipoInscricao::CEI;
    }
}

namespace {

QString mascaraGravacao(TipoInscricao tipo)
{
    switch (tipo) {
    case TipoInscricao::CNPJ: return QStringLiteral("00.000.000/0000-00");
    case TipoInscricao::CPF: return QStringLiteral("000.000.000-00");
    default: return QStringLiteral("00.000.00.000/00");
    }
}

Field *campo(Dataset *ds, const char *nome)
{
    return ds->field(QString::fromLatin1(nome));
}

bool vazio(Field *f)
{
    return f->isNull() || f->asString().trimmed().isEmpty();
}

const QStringList Estados = {
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

} // namespace

QString mascaraDigitacao(TipoInscricao tipo)
{
    if (tipo == TipoInscricao::Nenhum)
        return QString();
    return mascaraGravacao(tipo) + QStringLiteral(";0;_");
}

QString documentoComMascara(TipoInscricao tipo, const QString &texto)
{
    const kx::ui::EditMask mask(mascaraGravacao(tipo) + QStringLiteral(";1; "));
    return mask.type(PreparaSefip(texto));
}

void aplicaPadroesParametros(Dataset *v)
{
    if (campo(v, "MANIV")->asString().trimmed().isEmpty())
        campo(v, "MANIV")->setAsString(QStringLiteral("PARABENS, FELIZ ANIVERSARIO !"));
    campo(v, "DI1")->setAsInteger(5);
    campo(v, "DI2")->setAsInteger(3);
    if (campo(v, "DC1")->asInteger() < 1) {
        campo(v, "MESESCIAP")->setAsInteger(48);
        campo(v, "TCF")->setValue(QVariant());
        const std::pair<const char *, int> contagens[] = {{"DC1", 83}, {"DC2", 63}, {"DA1", 87},
                                                          {"DA2", 65}, {"VA7", 112}, {"VA10", 79}};
        for (const auto &c : contagens)
            campo(v, c.first)->setAsInteger(c.second);
        for (const auto &c : {std::pair{"SEQREDUZ", "N"}, {"CAL_FERIAS_PROP", "P"}, {"CAL_SALDO_SAL", "N"},
                              {"FER_FMES", "N"}})
            campo(v, c.first)->setAsString(QString::fromLatin1(c.second));
    }
    const std::pair<const char *, int> dias[] = {{"DIAS_AVISO", 10}, {"DIAS_FERIAS", 60}, {"DIAS_CTEXP", 5},
                                                 {"DIAS_PAGAR", 2},  {"DIAS_ANIV", 2},    {"DIAS_CAGED", 2}};
    for (const auto &d : dias)
        if (campo(v, d.first)->asInteger() < 1)
            campo(v, d.first)->setAsInteger(d.second);
    const std::pair<const char *, const char *> textos[] = {
        {"BK", "M"},        {"ENVIA", "S"},    {"CALSIA", "N"},        {"INSS_RES", "N"},
        {"CAL_SALDO_SAL", "N"}, {"FER_FMES", "N"}, {"MEDIA_PROP", "N"}, {"FISCAL_ST_IMP", "N"},
        {"TICH", "S"},      {"COD_NLAN", "A"}};
    for (const auto &t : textos)
        if (vazio(campo(v, t.first)))
            campo(v, t.first)->setAsString(QString::fromLatin1(t.second));
    if (campo(v, "DATA_BACKUP")->isNull())
        campo(v, "DATA_BACKUP")->setAsDate(kx::clock::today());
    const QString tcf = campo(v, "TCF")->asString().trimmed();
    if (tcf == QLatin1String("*") || tcf == QLatin1String("#"))
        campo(v, "TCF")->setAsString(QStringLiteral("S"));
    for (const char *doc : {"CPF_CNPJ", "CPF_CNPJ_CONTADOR", "CEI_CNPJ_VAL"})
        campo(v, doc)->setAsString(PreparaSefip(campo(v, doc)->asString()));
}

int primeiroObrigatorioFaltando(const CamposObrigatorios &c)
{
    const QString valores[] = {c.bk.trimmed(),      c.razaoSocial.trimmed(), PreparaSefip(c.inscricao),
                               c.endereco.trimmed(), c.bairro.trimmed(),      c.cidade.trimmed(),
                               c.estado.trimmed(),   PreparaSefip(c.cep),     c.contato.trimmed(),
                               PreparaSefip(c.telefones)};
    for (int i = 0; i < 10; ++i)
        if (valores[i].isEmpty())
            return i;
    return -1;
}

QString mensagemObrigatorio(int indice)
{
    static const QStringList mensagens = {
        QStringLiteral("Escolha a opção de BACKUP, este campo é obrigatório)"),
        QStringLiteral("Razão Social é campo obrigatório)"),
        QStringLiteral("Inscrição (CNPJ/CEI) é campo obrigatório)"),
        QStringLiteral("Endereço é campo obrigatório)"),
        QStringLiteral("Bairro é campo obrigatório)"),
        QStringLiteral("Cidade é campo obrigatório)"),
        QStringLiteral("Estado é campo obrigatório)"),
        QStringLiteral("CEP é campo obrigatório)"),
        QStringLiteral("Pessoa p/ Contato é campo obrigatório)"),
        QStringLiteral("Número do Telefone é campo obrigatório)"),
    };
    return mensagens.value(indice);
}

// ---------------------------------------------------------------------------

kx::net::NetResult baixaSchemas(kx::net::FileTransfer &cliente, const QString &pasta,
                                const std::function<void(int, int)> &progresso)
{
    QStringList nomes;
    kx::net::NetResult r = cliente.list(QStringLiteral("*.*"), &nomes);
    if (!r)
        return r;
    QStringList arquivos;
    for (const QString &n : std::as_const(nomes))
        if (const QString a = kx::net::plainFileName(n); !a.isEmpty())
            arquivos << a;
    if (arquivos.isEmpty())
        return kx::net::NetResult::failure(QStringLiteral("Nenhum arquivo de schema foi encontrado no servidor."));
    // Fetched beside the folder, which keeps its files until all are here.
    const QString destino = QDir::cleanPath(pasta);
    const QString novos = destino + QStringLiteral(".novo/");
    QDir(novos).removeRecursively();
    QDir().mkpath(novos);
    for (int i = 0; i < arquivos.size(); ++i) {
        if (progresso)
            progresso(i + 1, int(arquivos.size()));
        r = cliente.download(arquivos.at(i), novos + arquivos.at(i));
        if (!r) {
            QDir(novos).removeRecursively();
            return r;
        }
    }
    QDir(destino).removeRecursively();
    if (!QDir().rename(QDir::cleanPath(novos), destino))
        return kx::net::NetResult::failure(QStringLiteral("Não foi possível gravar os schemas em %1.").arg(destino));
    return kx::net::NetResult::success();
}

TOF_Parametros::TOF_Parametros(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("OF_Parametros"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    buildUi();
}

TOF_Parametros::~TOF_Parametros() = default;

void TOF_Parametros::buildUi()
{
    Dataset *v = DM ? DM->OS_Variavel : nullptr;
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    scroll->setWidget(page);
    outer->addWidget(scroll);

    auto edit = [&](QFormLayout *f, const QString &caption, const QString &coluna, int max = 0) {
        auto *e = new kx::ui::DataEdit(page);
        e->setObjectName(QStringLiteral("edt") + coluna);
        if (max > 0)
            e->setMaxLength(max);
        if (v)
            e->bind(v, coluna);
        f->addRow(caption, e);
        m_controles.insert(coluna, e);
        return e;
    };
    auto escolha = [&](QFormLayout *f, const QString &caption, const QString &coluna,
                       const QList<QPair<QString, QString>> &itens) {
        auto *c = new kx::ui::DataComboBox(page);
        c->setObjectName(QStringLiteral("cb") + coluna);
        c->setItems(itens);
        if (v)
            c->bind(v, coluna);
        f->addRow(caption, c);
        m_controles.insert(coluna, c);
        return c;
    };
    auto marca = [&](QFormLayout *f, const QString &caption, const QString &coluna) {
        auto *c = new kx::ui::DataCheckBox(page);
        c->setObjectName(QStringLiteral("chk") + coluna);
        c->setText(caption);
        if (v)
            c->bind(v, coluna);
        f->addRow(c);
        if (!m_controles.contains(coluna))
            m_controles.insert(coluna, c);
        return c;
    };
    auto grupo = [&](const QString &titulo) {
        auto *g = new QGroupBox(titulo, page);
        auto *f = new QFormLayout(g);
        layout->addWidget(g);
        return f;
    };
    const QList<QPair<QString, QString>> simNao = {{QStringLiteral("Sim"), QStringLiteral("S")},
                                                   {QStringLiteral("Não"), QStringLiteral("N")}};
    QList<QPair<QString, QString>> estados;
    for (const QString &uf : Estados)
        estados.append({uf, uf});

    QFormLayout *f = grupo(QStringLiteral("   Usuário do Sistema    "));
    lblCodigo = new QLabel(page);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    f->addRow(QStringLiteral("Código :"), lblCodigo);
    edtRazao = edit(f, QStringLiteral("Razão Social :"), QStringLiteral("RAZAO_SOCIAL"));
    edit(f, QStringLiteral("Nome Fantasia :"), QStringLiteral("NOME_FANTASIA"));
    cbTipoInscricao = new QComboBox(page);
    cbTipoInscricao->setObjectName(QStringLiteral("cbTipoInscricao"));
    cbTipoInscricao->addItems({QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("CEI")});
    cbTipoInscricao->setCurrentIndex(-1);
    f->addRow(QStringLiteral("Escolha o Tipo de Inscrição:"), cbTipoInscricao);
    edtInscricao = new kx::ui::MaskedEdit(page);
    edtInscricao->setObjectName(QStringLiteral("edtInscricao"));
    f->addRow(QString(), edtInscricao);
    edtIE = edit(f, QStringLiteral("IE/RG :"), QStringLiteral("INSCRICAO_ESTADUAL"));
    edit(f, QStringLiteral("Inscricão Municipal :"), QStringLiteral("INSC_MUN"));
    edtEndereco = edit(f, QStringLiteral("Endereço:"), QStringLiteral("ENDERECO"));
    edit(f, QStringLiteral("Número:"), QStringLiteral("NUMERO"));
    edit(f, QStringLiteral("Complemento:"), QStringLiteral("COMPLEMENTO"));
    edtBairro = edit(f, QStringLiteral("Bairro:"), QStringLiteral("BAIRRO"));
    edtCidade = edit(f, QStringLiteral("Cidade:"), QStringLiteral("CIDADE"));
    cbEstado = escolha(f, QStringLiteral("Estado :"), QStringLiteral("ESTADO"), estados);
    edtCep = edit(f, QStringLiteral("Cep :"), QStringLiteral("CEP"));
    edtContato = edit(f, QStringLiteral("Pessoa p/ Contato"), QStringLiteral("CONTATO"));
    edtTelefones = edit(f, QStringLiteral("Telefones :"), QStringLiteral("TELEFONES"), 29);
    edit(f, QStringLiteral("Fax :"), QStringLiteral("FAX"), 14);
    edit(f, QStringLiteral("E-Mail:"), QStringLiteral("EMAIL"));

    f = grupo(QStringLiteral("Responsável pela Contabilidade    "));
    edit(f, QStringLiteral("Contador Responsável :"), QStringLiteral("CONTADOR"));
    escolha(f, QStringLiteral("Qualificação:"), QStringLiteral("QUALIFICACAO"),
            {{QStringLiteral("Contador"), QStringLiteral("Contador")}, {QStringLiteral("Outros"), QStringLiteral("Outros")}});
    edtCRC = edit(f, QStringLiteral("Número CRC:"), QStringLiteral("NUM_CRC"));
    escolha(f, QStringLiteral("Estado CRC:"), QStringLiteral("ESTADO_CRC"), estados);
    edtIINSS = edit(f, QStringLiteral("Nº Insc.INSS:"), QStringLiteral("IINSS"));
    marca(f, QStringLiteral("Desconta INSS (11%) ?"), QStringLiteral("DESC_INSS"));
    edit(f, QStringLiteral("Data Nascimento:"), QStringLiteral("DT_RESP"));
    edtCPFContador = new kx::ui::MaskedEdit(page);
    edtCPFContador->setObjectName(QStringLiteral("edtCPFContador"));
    f->addRow(QStringLiteral("CPF :"), edtCPFContador);
    auto *serie = new QHBoxLayout;
    edtNumSerie = new kx::ui::DataEdit(page);
    edtNumSerie->setObjectName(QStringLiteral("edtNUM_SERIE"));
    if (v)
        edtNumSerie->bind(v, QStringLiteral("NUM_SERIE"));
    m_controles.insert(QStringLiteral("NUM_SERIE"), edtNumSerie);
    sbtnGetCert = new QPushButton(QStringLiteral("..."), page);
    sbtnGetCert->setObjectName(QStringLiteral("sbtnGetCert"));
    serie->addWidget(edtNumSerie);
    serie->addWidget(sbtnGetCert);
    f->addRow(QStringLiteral("Número de Série do Certificado Digital"), serie);

    f = grupo(QStringLiteral(" Pessoal  "));
    edit(f, QStringLiteral("Mensagem de Feliz Aniversario no CH :"), QStringLiteral("MANIV"));
    escolha(f, QStringLiteral(" Calcula automatico 1 dia de SINDICATO ADMISSIONAL? "), QStringLiteral("CALSIA"), simNao);
    escolha(f, QStringLiteral(" Cálculo de Férias p/ Contrato Intermitente"), QStringLiteral("CAL_FERIAS_PROP"),
            {{QStringLiteral("Período de Rescisão"), QStringLiteral("P")}, {QStringLiteral("Mensal"), QStringLiteral("M")}});
    marca(f, QStringLiteral("Inclui média para calcular saldo de salário na rescisão ?"), QStringLiteral("CAL_SALDO_SAL"));
    marca(f, QStringLiteral("Projeta aviso p/ data demissao (aviso trabalhado/3 dias p/ ano)"), QStringLiteral("ANO_AVISO"));
    marca(f, QStringLiteral("Média -> DESMARQUE p/ 12 meses(padão)  ou  MARQUE p/ proporcional aos meses trabalhados"),
          QStringLiteral("MEDIA_PROP"));
    chkEscala = marca(f, QStringLiteral("Muda qtd de horas do do empregado(mes com 31=192, diferente 180) para calcular escala 12/36 "),
                      QStringLiteral("ENVIA"));
    chkTCF = marca(f, QStringLiteral("Calcula FGTS DEPÓSITO (Verbas Informativas) ao calcular proventos M,D,F,R"),
                   QStringLiteral("TCF"));

    f = grupo(QStringLiteral(" Fiscal  "));
    edit(f, QStringLiteral("Qtd Meses CIAP :"), QStringLiteral("MESESCIAP"));
    marca(f, QStringLiteral("Usa Lançar Nota Fiscal Final na Saida ou Serviços ?"), QStringLiteral("NFFINAL"));
    marca(f, QStringLiteral("Sugere Valores de Substituição Tributária para Base de Impostos ?"), QStringLiteral("FISCAL_ST_IMP"));

    f = grupo(QStringLiteral(" Contábil "));
    escolha(f, QStringLiteral(" Sequência de N° Cód.Reduzido: "), QStringLiteral("SEQREDUZ"),
            {{QStringLiteral("Sequêncial p/ todas contas"), QStringLiteral("S")},
             {QStringLiteral("1° digito = 1° digito conta"), QStringLiteral("N")}});
    edit(f, QStringLiteral("Nomeclatura de Histórico padrão p/ importação de NF :"), QStringLiteral("HIST_NF"));
    marca(f, QStringLiteral("Usa Nº DOC no lçto contábil ?"), QStringLiteral("LAN_DOC"));

    f = grupo(QString());
    rgBK = escolha(f, QStringLiteral(" >> BACKUP  << "), QStringLiteral("BK"),
                   {{QStringLiteral("Mensal"), QStringLiteral("M")}, {QStringLiteral("Semanal"), QStringLiteral("S")},
                    {QStringLiteral("Diário"), QStringLiteral("D")}});
    chkEnvia = new kx::ui::DataCheckBox(page);
    chkEnvia->setObjectName(QStringLiteral("chkEnviaSite"));
    chkEnvia->setText(QStringLiteral("Enviar p/ Site ?"));
    if (v)
        chkEnvia->bind(v, QStringLiteral("ENVIA"));
    chkEnvia->setToolTip(QStringLiteral(
        "Devido a ocorrência de perda de dados em clintes, criamos esta opção para sua maior segurança. É guardado no "
        "servidor da Vorlament uma cópia do seu Backup. Para restaurar é só nos contactar para obter uma cópia.     "
        "PARA ISSO MARQUE A OPÇÃO \"Sim\" !     (Informamos que somente a Vorlament tem acesso aos dados)"));
    f->addRow(chkEnvia);

    f = grupo(QStringLiteral(" Lembrete (Tela Inicial)"));
    f->addRow(new QLabel(QStringLiteral("Quantidade de dias que faltam para Terminar"), page));
    edit(f, QStringLiteral("Aviso Prévio Trabalhado :"), QStringLiteral("DIAS_AVISO"));
    edit(f, QStringLiteral("2ª Férias :"), QStringLiteral("DIAS_FERIAS"));
    edit(f, QStringLiteral("Contrato de Experiência :"), QStringLiteral("DIAS_CTEXP"));
    edit(f, QStringLiteral("Contas a Pagar :"), QStringLiteral("DIAS_PAGAR"));
    edit(f, QStringLiteral("Aniversário(Agenda) :"), QStringLiteral("DIAS_ANIV"));
    edit(f, QStringLiteral("CAGED :"), QStringLiteral("DIAS_CAGED"));
    f->addRow(new QLabel(QStringLiteral("Obs: 0 (Zero) não aparece no lembrete"), page));

    f = grupo(QStringLiteral("     Tipo de Inscrição para validação em SEFIP, GRRF, RAIS, CAGED, SINTEGRA etc..."));
    cbTipoValidacao = new QComboBox(page);
    cbTipoValidacao->setObjectName(QStringLiteral("cbTipoValidacao"));
    cbTipoValidacao->addItems({QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("CEI")});
    cbTipoValidacao->setCurrentIndex(-1);
    f->addRow(cbTipoValidacao);
    edtCEIVal = new kx::ui::MaskedEdit(page);
    edtCEIVal->setObjectName(QStringLiteral("edtCEIVal"));
    f->addRow(edtCEIVal);

    auto *schemas = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Atualizar Schemas"), page);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("eSocial"));
    BitBtn2 = new QPushButton(QStringLiteral("Atualizar Schemas"), page);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Reinf"));
    Gauge1 = new QProgressBar(page);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setValue(0);
    schemas->addWidget(new QLabel(QStringLiteral("eSocial"), page));
    schemas->addWidget(BitBtn1);
    schemas->addWidget(new QLabel(QStringLiteral("Reinf"), page));
    schemas->addWidget(BitBtn2);
    schemas->addWidget(Gauge1, 1);
    layout->addLayout(schemas);

    sbOk = new QPushButton(QStringLiteral("&Gravar / Sair"), this);
    sbOk->setObjectName(QStringLiteral("sbOk"));
    sbOk->setAutoDefault(false);
    sbOk->installEventFilter(this);
    outer->addWidget(sbOk);

    connect(sbOk, &QPushButton::clicked, this, &TOF_Parametros::sbOkClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TOF_Parametros::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TOF_Parametros::BitBtn2Click);
    connect(sbtnGetCert, &QPushButton::clicked, this, &TOF_Parametros::sbtnGetCertClick);
    connect(cbTipoInscricao, &QComboBox::activated, this, &TOF_Parametros::escolheTipoInscricao);
    connect(cbTipoValidacao, &QComboBox::activated, this, &TOF_Parametros::escolheTipoValidacao);
    for (QWidget *w : {static_cast<QWidget *>(edtInscricao), static_cast<QWidget *>(edtCPFContador),
                       static_cast<QWidget *>(edtCEIVal), static_cast<QWidget *>(edtIINSS)})
        w->installEventFilter(this);
    resize(760, 640);
}

void TOF_Parametros::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TOF_Parametros::FormShow()
{
    Dataset *v = DM->OS_Variavel;
    v->close();
    v->setSelectSql(QStringLiteral("select * from O_Variavel"));
    v->open();
    v->edit();
    aplicaPadroesParametros(v);

    const QString escritorio = v->value(QStringLiteral("CPF_CNPJ")).toString();
    const QString validacao = v->value(QStringLiteral("CEI_CNPJ_VAL")).toString();
    if (!escritorio.isEmpty()) {
        const TipoInscricao t = tipoDoEscritorio(escritorio);
        cbTipoInscricao->setCurrentIndex(int(t));
        edtInscricao->setEditMask(mascaraDigitacao(t));
    }
    edtInscricao->setValue(escritorio);
    edtCPFContador->setEditMask(mascaraDigitacao(TipoInscricao::CPF));
    edtCPFContador->setValue(v->value(QStringLiteral("CPF_CNPJ_CONTADOR")).toString());
    if (!validacao.isEmpty()) {
        const TipoInscricao t = tipoDaValidacao(validacao);
        cbTipoValidacao->setCurrentIndex(int(t));
        edtCEIVal->setEditMask(mascaraDigitacao(t));
    }
    edtCEIVal->setValue(validacao);

    lblCodigo->setText(codigoCliente(v->value(QStringLiteral("TEXTO_BOLETO")).toString()));
    v->field(QStringLiteral("IINSS"))->setEditMask(QStringLiteral("000.00000.00-0"));
    if (v->value(QStringLiteral("TCF")).toString() != QLatin1String("S")) {
        chkTCF->setChecked(false);
        v->setValue(QStringLiteral("TCF"), QStringLiteral("N"));
    }
    edtRazao->setFocus();
}

void TOF_Parametros::escolheTipoInscricao(int tipo)
{
    if (tipo == int(TipoInscricao::CPF))
        edtInscricao->setValue(PreparaSefip(edtInscricao->value()).left(11));
    const QString digitos = PreparaSefip(edtInscricao->value());
    edtInscricao->setEditMask(mascaraDigitacao(TipoInscricao(tipo)));
    edtInscricao->setValue(digitos);
    edtInscricao->setFocus();
}

void TOF_Parametros::escolheTipoValidacao(int tipo)
{
    const QString digitos = PreparaSefip(edtCEIVal->value());
    edtCEIVal->setEditMask(mascaraDigitacao(TipoInscricao(tipo)));
    edtCEIVal->setValue(digitos);
}

void TOF_Parametros::saiDocumento(kx::ui::MaskedEdit *edit)
{
    const QString limpo = PreparaSefip(edit->value());
    bool valido = true;
    QString mensagem;
    if (limpo.size() == 11) {
        valido = ValidaCPF(limpo);
        mensagem = QStringLiteral("CPF Inválido.");
    } else if (limpo.size() == 14) {
        valido = ValidaCNPJ(limpo);
        mensagem = QStringLiteral("CNPJ Inválido.");
    }
    if (valido)
        return;
    dialogs().message(MessageKind::Information, mensagem, QStringLiteral("Informação"));
    if (edit == edtInscricao)
        edtIE->setFocus();
    else if (edit == edtCPFContador)
        edtCRC->setFocus();
    else
        edit->setFocus();
}

void TOF_Parametros::saiIINSS()
{
    Field *f = DM->OS_Variavel->field(QStringLiteral("IINSS"));
    if (edtIINSS->isBlank()) {
        f->setEditMask(QString());
        return;
    }
    if (!ValidaPIS(PreparaSefip(edtIINSS->value())))
        edtIINSS->setFocus();
}

bool TOF_Parametros::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtInscricao || watched == edtCPFContador || watched == edtCEIVal)
            saiDocumento(static_cast<kx::ui::MaskedEdit *>(watched));
        else if (watched == edtIINSS)
            saiIINSS();
    } else if (event->type() == QEvent::FocusIn && watched == edtIINSS && DM) {
        DM->OS_Variavel->field(QStringLiteral("IINSS"))->setEditMask(QStringLiteral("###.#####.##-#;1;_"));
    } else if (watched == sbOk && event->type() == QEvent::Enter) {
        // Taking the focus makes the field being edited run its leaving checks.
        sbOk->setStyleSheet(QStringLiteral("color: red"));
        sbOk->setFocus();
    } else if (watched == sbOk && (event->type() == QEvent::FocusOut || event->type() == QEvent::Leave)) {
        sbOk->setStyleSheet(QString());
    }
    return Form::eventFilter(watched, event);
}

void TOF_Parametros::sbOkClick()
{
    const CamposObrigatorios c{rgBK->currentIndex() < 0 ? QString() : rgBK->currentText(),
                               edtRazao->value(), edtInscricao->value(), edtEndereco->value(),
                               edtBairro->value(), edtCidade->value(), cbEstado->currentText(),
                               edtCep->value(), edtContato->value(), edtTelefones->value()};
    const int falta = primeiroObrigatorioFaltando(c);
    if (falta >= 0) {
        dialogs().message(MessageKind::Plain, mensagemObrigatorio(falta));
        QWidget *foco[] = {rgBK, edtRazao, edtInscricao, edtEndereco, edtBairro,
                           edtCidade, cbEstado, edtCep, edtContato, edtTelefones};
        foco[falta]->setFocus();
        return;
    }
    close();
}

void TOF_Parametros::FormClose()
{
    if (m_closed || !DM)
        return;
    Dataset *v = DM->OS_Variavel;
    const auto tipo = [](QComboBox *c) {
        return c->currentIndex() < 0 ? TipoInscricao::CEI : TipoInscricao(c->currentIndex());
    };
    if (v->state() == Dataset::State::Browse)
        v->edit();
    v->setValue(QStringLiteral("CPF_CNPJ"), documentoComMascara(tipo(cbTipoInscricao), edtInscricao->value()));
    v->setValue(QStringLiteral("CPF_CNPJ_CONTADOR"), documentoComMascara(TipoInscricao::CPF, edtCPFContador->value()));
    v->setValue(QStringLiteral("CEI_CNPJ_VAL"), documentoComMascara(tipo(cbTipoValidacao), edtCEIVal->value()));
    v->post();
    DM->Tran_Main->commitRetaining();
    // Only a save that went through closes the form; a failed one is tried
    // again by the next "Gravar / Sair".
    m_closed = true;
}

void TOF_Parametros::done(int result)
{
    // A box that cannot hold what it shows (already said so) keeps the form open on it.
    try {
        FormClose();
    } catch (const Abort &) {
        return;
    } catch (const DbError &e) {
        // Another desk writing the row right now: what was typed stays on
        // screen and in the row being edited, ready for the next try.
        if (!e.isLockConflict())
            throw;
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Os parâmetros não foram gravados: outra estação está gravando estes dados "
                                         "neste momento.\rSuas alterações continuam na tela; clique em \"Gravar / Sair\" "
                                         "novamente em instantes."));
        return;
    }
    Form::done(result);
}

void TOF_Parametros::sbtnGetCertClick()
{
    edtNumSerie->setFocus();
    kx::cert::SecretStore segredos;
    kx::cert::CertificateStore store(kx::KordexIni().certificateFolder(), &segredos);
    const QString serie = kx::cert::selectCertificate(store, nullptr, this);
    edtNumSerie->setValue(serie);
    edtNumSerie->updateField();
}

void TOF_Parametros::BitBtn1Click()
{
    kx::cert::SecretStore segredos;
    atualizaSchemas(QStringLiteral("eSocial"),
                    kx::KordexIni().servidorRemoto(&segredos).pastaSchemaESocial);
}

void TOF_Parametros::BitBtn2Click()
{
    kx::cert::SecretStore segredos;
    atualizaSchemas(QStringLiteral("Reinf"),
                    kx::KordexIni().servidorRemoto(&segredos).pastaSchemaReinf);
}

void TOF_Parametros::atualizaSchemas(const QString &nome, const QString &pastaRemota)
{
    if (!dialogs().confirm(QStringLiteral("Confirma a atualização dos schemas do %1?").arg(nome)))
        return;
    kx::cert::SecretStore segredos;
    const ServidorRemoto servidor = kx::KordexIni().servidorRemoto(&segredos);
    if (!servidor.configurado()) {
        dialogs().message(MessageKind::Error, ServidorRemoto::naoConfigurado());
        return;
    }
    kx::net::FileTransfer cliente = servidor.cliente(pastaRemota);
    const kx::net::NetResult r =
        baixaSchemas(cliente, kx::sys::programFile(nome + QStringLiteral("/Schemas/")), [this](int feitos, int total) {
            Gauge1->setMaximum(total);
            Gauge1->setValue(feitos);
        });
    Gauge1->setValue(0);
    if (!r) {
        dialogs().message(MessageKind::Error, r.error);
        return;
    }
    dialogs().message(MessageKind::Information,
                      QStringLiteral("Atualização de schemas do %1 concluída!").arg(nome));
}

} // namespace kx::app
