#include "esocial/component/DFeWebService.h"

#include "esocial/component/KdxeSocial.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace kx::esocial {

namespace {

const QString kCrLfDFe = QStringLiteral("\r\n");
const QString kDeclaracaoDFe = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
constexpr int kInicioDaResposta = 500;

QString mensagemDaFalha(const std::exception &e)
{
    if (const auto *nossa = dynamic_cast<const EKdxException *>(&e))
        return nossa->mensagem();
    return QString::fromUtf8(e.what());
}

bool declaraUtf8(const QString &texto)
{
    static const QRegularExpression declaracao(QStringLiteral("^\\s*<\\?xml[^>]*encoding=[\"']UTF-8[\"']"),
                                               QRegularExpression::CaseInsensitiveOption);
    return declaracao.match(texto).hasMatch();
}

} // namespace

QString ConteudoDoElemento(const QString &texto, const QString &nome)
{
    const QString n = QRegularExpression::escape(nome);
    const QRegularExpression abre(QStringLiteral("<(?:[\\w.-]+:)?") + n + QStringLiteral("(?:\\s[^>]*)?(/?)>"),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression marca(QStringLiteral("<(/?)(?:[\\w.-]+:)?") + n + QStringLiteral("(?:\\s[^>]*)?(/?)>"),
                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch primeira = abre.match(texto);
    if (!primeira.hasMatch() || !primeira.captured(1).isEmpty())
        return QString();
    const qsizetype inicio = primeira.capturedEnd();
    int profundidade = 1;
    auto it = marca.globalMatch(texto, inicio);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(2).isEmpty())
            continue; // an empty element of the same name
        profundidade += m.captured(1).isEmpty() ? 1 : -1;
        if (profundidade == 0)
            return texto.mid(inicio, m.capturedStart() - inicio);
    }
    return QString();
}

QList<QPair<QString, QString>> EntradasDaSecao(const QString &tabela, const QString &secao)
{
    QList<QPair<QString, QString>> entradas;
    bool dentro = false;
    for (const QString &bruta : tabela.split(QLatin1Char('\n'))) {
        const QString linha = bruta.trimmed();
        if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
            dentro = linha.mid(1, linha.size() - 2).compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (dentro && igual > 0 && !linha.startsWith(QLatin1Char(';')))
            entradas.append({linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed()});
    }
    return entradas;
}

RespostaDFe PostaComCertificado(const TDFeSSL &ssl, bool verificarValidade, const QString &url,
                                const QByteArray *corpo, const QString &mimeType, const QString &soapAction,
                                const kx::net::HttpOptions &opcoes)
{
    const kx::cert::LoadedCertificate &certificado = ssl.Certificado();
    if (certificado.pkcs12.isEmpty())
        throw EKdxDFeException(QStringLiteral("Certificado digital não informado ou não carregado."));
    if (verificarValidade && certificado.info.validTo.isValid() && certificado.info.validTo < kx::clock::now())
        throw EKdxDFeException(QStringLiteral("Data de Validade do Certificado já expirou: ")
                               + certificado.info.validTo.toString(QStringLiteral("dd/MM/yyyy")));
    kx::net::HttpClient cliente(opcoes);
    const kx::net::ClientCertificate cliCert{certificado.pkcs12, certificado.password};
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    if (!soapAction.isEmpty())
        cabecalhos.append({QByteArrayLiteral("SOAPAction"), '"' + soapAction.toUtf8() + '"'});
    const kx::net::HttpResponse resposta = corpo ? cliente.post(url, *corpo, mimeType.toUtf8(), cabecalhos, &cliCert)
                                                 : cliente.get(url, mimeType.toUtf8(), cabecalhos, &cliCert);
    RespostaDFe r;
    r.corpo = resposta.body;
    r.status = resposta.result.responseCode;
    r.pedidoEnviado = resposta.requestSent;
    r.erro = resposta.result.error;
    return r;
}

TDFeWebService::TDFeWebService(TKdxeSocial *owner)
    : m_owner(owner)
{
}

void TDFeWebService::Clear()
{
    RequestBody.clear();
    Envelope.clear();
    ResponseText.clear();
    ResultXml.clear();
    Msg.clear();
    ArquivoPedido.clear();
    HttpStatus = 0;
}

QString TDFeWebService::FilePrefix() const
{
    return kx::clock::now().toString(QStringLiteral("yyyyMMddHHmmss"));
}

void TDFeWebService::LogMessage(const QString &texto, bool exibir)
{
    emit m_owner->OnGerarLog(texto);
    if (exibir && m_owner->Configuracoes.WebServices.Visualizar)
        kx::ui::dialogs().message(kx::ui::MessageKind::Information, texto);
}

void TDFeWebService::RaiseError(const QString &texto, const std::exception *causa)
{
    QString mensagem = texto;
    if (causa)
        mensagem += kCrLfDFe + mensagemDaFalha(*causa);
    emit m_owner->OnGerarLog(QStringLiteral("ERRO: ") + mensagem);
    throw EKdxDFeException(mensagem);
}

void TDFeWebService::Prepare()
{
    Clear();
    DefinirURL();
    if (Url.isEmpty())
        RaiseError(QStringLiteral("URL não definida para: ") + NomeDaClasse());
    DefinirServicoEAction();
    if (Servico.isEmpty())
        RaiseError(QStringLiteral("Servico não definido para: ") + NomeDaClasse());
    if (SoapAction.isEmpty())
        RaiseError(QStringLiteral("SoapAction não definido para: ") + NomeDaClasse());
    if (SoapAction == QLatin1String("*"))
        SoapAction.clear();
}

bool TDFeWebService::Execute()
{
    LogMessage(QStringLiteral("Inicio ") + NomeDaClasse(), false);
    bool lido = false;
    try {
        Prepare();
        DefinirDadosMsg();
        BuildEnvelope();
        SaveRequest();
        try {
            Post();
            try {
                lido = TratarResposta();
            } catch (...) {
                // The answer that could not be read is kept for whoever looks.
                SaveResponse();
                throw;
            }
            LogMessage(LogText(), true);
            SaveResponse();
        } catch (const std::exception &e) {
            RaiseError(ErrorText(e), &e);
        }
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
    return lido;
}

void TDFeWebService::salvar(const QString &sufixo, const QString &texto, const QString &soap)
{
    const TConfiguracoeseSocial &conf = m_owner->Configuracoes;
    const QString pasta = conf.Arquivos.PathSalvar();
    // A second call within the same second keeps the first one's files.
    const auto livre = [&](const QString &fim) {
        const QString prefixo = pasta + FilePrefix();
        QString nome = prefixo + QLatin1Char('-') + fim;
        for (int n = 1; QFile::exists(nome); ++n)
            nome = prefixo + QLatin1Char('-') + QString::number(n) + QLatin1Char('-') + fim;
        return nome;
    };
    const auto grava = [&](const QString &fim, const QString &conteudo) {
        const QString nome = livre(fim);
        GravaTextoDFe(nome, declaraUtf8(conteudo) ? conteudo : kDeclaracaoDFe + conteudo);
        return QFileInfo(nome).fileName();
    };
    if (conf.Geral.Salvar) {
        const QString nome = grava(sufixo + QStringLiteral(".xml"), texto);
        if (sufixo == RequestFileSuffix)
            ArquivoPedido = nome;
    }
    if (conf.WebServices.Salvar)
        grava(sufixo + QStringLiteral("-soap.xml"), soap);
}

void TDFeWebService::SaveRequest()
{
    salvar(RequestFileSuffix, RequestBody, Envelope);
}

void TDFeWebService::SaveResponse()
{
    salvar(ResponseFileSuffix, ResultXml, QString::fromUtf8(ResponseText));
}

void TDFeWebService::Post()
{
    const TConfiguracoeseSocial &conf = m_owner->Configuracoes;
    kx::net::HttpOptions opcoes;
    opcoes.caFile = m_owner->CaFile;
    opcoes.connectTimeoutSecs = 30;
    // A lot still being received must not be cut: TimeOut is how long the
    // line may stay silent, not how long the whole exchange may take.
    opcoes.stallTimeoutSecs = qMax(1, (conf.WebServices.TimeOut + 999) / 1000);
    // A signed envelope goes as built; the others as UTF-8 with the declaration.
    const QString texto = Envelope.contains(QLatin1String("<Signature")) || declaraUtf8(Envelope)
        ? Envelope
        : kDeclaracaoDFe + Envelope;
    const QByteArray corpo = texto.toUtf8();
    ResponseText.clear();
    HttpStatus = 0;
    const RespostaDFe resposta = PostaComCertificado(m_owner->SSL, conf.Certificados.VerificarValidade, Url, &corpo,
                                                     MimeType, SoapAction, opcoes);
    ResponseText = resposta.corpo;
    HttpStatus = resposta.status;
    if (HttpStatus == 0) {
        QString mensagem = resposta.erro;
        if (resposta.pedidoEnviado)
            mensagem += kCrLfDFe
                        + QStringLiteral("O pedido já tinha sido enviado quando a comunicação falhou e pode ter sido "
                                         "recebido: consulte a situação do lote antes de enviar de novo.");
        throw EKdxDFeException(mensagem);
    }
    if (HttpStatus < 200 || HttpStatus > 299)
        throw EKdxDFeException(FalhaHttpDFe(HttpStatus, Url, ResponseText));
}

QString TDFeWebService::InicioDaResposta() const
{
    return QString::fromUtf8(ResponseText).left(kInicioDaResposta);
}

QString FalhaHttpDFe(long status, const QString &url, const QByteArray &corpo)
{
    return QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3").arg(0).arg(status).arg(url) + kCrLfDFe
           + QString::fromUtf8(corpo);
}

void GravaTextoDFe(const QString &caminho, const QString &texto)
{
    QSaveFile arquivo(caminho);
    if (!QDir().mkpath(QFileInfo(caminho).absolutePath()) || !arquivo.open(QIODevice::WriteOnly)
        || arquivo.write(texto.toUtf8()) < 0 || !arquivo.commit())
        throw EKdxDFeException(QStringLiteral("Erro ao salvar."));
}

} // namespace kx::esocial
