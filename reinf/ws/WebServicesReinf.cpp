#include "reinf/ws/WebServicesReinf.h"

#include "platform/net/HttpClient.h"
#include "platform/sys/Clock.h"
#include "platform/xml/LeitorXml.h"
#include "reinf/component/KdxReinf.h"

#include <QRegularExpression>

namespace kx::reinf {

namespace {

const QString kCrLfServico = QStringLiteral("\r\n");
const QString kEnvelopeSoap11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kDeclaracaoUtf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
constexpr int kInicioDoCorpo = 500;

QString nomeDaClasse(const TReinfWebService &s)
{
    if (dynamic_cast<const TEnvioLote *>(&s))
        return QStringLiteral("TEnvioLote");
    if (dynamic_cast<const TConsultar *>(&s))
        return QStringLiteral("TConsultar");
    return QStringLiteral("TConsultarReciboEvento");
}

QString mensagemDe(const std::exception &e)
{
    if (const auto *nossa = dynamic_cast<const kx::esocial::EKdxException *>(&e))
        return nossa->mensagem();
    return QString::fromUtf8(e.what());
}

} // namespace

TReinfWebService::TReinfWebService(TKdxReinf *owner)
    : m_owner(owner), m_conf(owner->Configuracoes)
{
}

QString TReinfWebService::EnvelopeAttributes() const
{
    return QStringLiteral(" xmlns:soap=\"") + kEnvelopeSoap11 + QStringLiteral("\"  xmlns:v1=\"")
           + m_owner->Enderecos.namespaceServico + QLatin1Char('"');
}

QString TReinfWebService::FilePrefix() const
{
    return kx::clock::now().toString(QStringLiteral("yyyyMMddHHmmss"));
}

void TReinfWebService::Reset()
{
    RequestData.clear();
    Envelope.clear();
    RawResponse.clear();
    ResponseXml.clear();
    Msg.clear();
    HttpStatus = 0;
    Status = 0;
    // The certificate is presented on every connection.
}

void TReinfWebService::LogMessage(const QString &texto, bool exibir)
{
    bool tratado = false;
    if (m_owner->OnGerarLog)
        m_owner->OnGerarLog(texto, tratado);
    if (!tratado && exibir && m_conf.WebServices.Visualizar && m_owner->OnExibirMensagem)
        m_owner->OnExibirMensagem(texto);
}

void TReinfWebService::RaiseError(const QString &texto, const std::exception *falha)
{
    QString mensagem = texto;
    if (falha)
        mensagem += kCrLfServico + mensagemDe(*falha);
    bool tratado = false;
    if (m_owner->OnGerarLog)
        m_owner->OnGerarLog(QStringLiteral("ERRO: ") + mensagem, tratado);
    if (!tratado)
        throw EKdxDFeException(mensagem);
}

void TReinfWebService::DefinirURL()
{
    ServiceVersion.clear();
    Url.clear();
    double versao = VersaoReinfParaNumero(LayoutVersion);
    m_owner->ReadServiceParams(Layout, versao, Url);
    ServiceVersion = QString::number(versao, 'f', 2);
    if (SemSoap() && !Url.isEmpty())
        Url += SufixoDaUrl();
}

void TReinfWebService::PrepareService()
{
    LayoutVersion = m_conf.Geral.VersaoDF;
    Reset();
    DefinirURL();
    if (Url.isEmpty())
        RaiseError(QStringLiteral("URL não definida para: ") + nomeDaClasse(*this));
    DefinirServicoEAction();
    if (ServiceUri.isEmpty())
        RaiseError(QStringLiteral("Servico não definido para: ") + nomeDaClasse(*this));
    if (SoapAction.isEmpty())
        RaiseError(QStringLiteral("SoapAction não definido para: ") + nomeDaClasse(*this));
    if (SoapAction == QLatin1String("*"))
        SoapAction.clear();
    m_owner->SetStatus(Status);
}

bool TReinfWebService::Execute()
{
    LogMessage(QStringLiteral("Inicio ") + nomeDaClasse(*this), false);
    bool lido = false;
    try {
        PrepareService();
        DefinirDadosMsg();
        BuildEnvelope();
        SaveRequest();
        try {
            PostRequest();
            try {
                lido = TratarResposta();
            } catch (...) {
                LogMessage(LogText(), true);
                SaveResponse();
                throw;
            }
            LogMessage(LogText(), true);
            SaveResponse();
        } catch (const std::exception &e) {
            lido = false;
            RaiseError(ErrorText(e), &e);
        }
    } catch (...) {
        FinishService();
        throw;
    }
    FinishService();
    return lido;
}

void TReinfWebService::FinishService()
{
    m_owner->SetStatus(0);
}

void TReinfWebService::Salvar(const QString &sufixo, const QString &texto, const QString &envelope)
{
    if (sufixo.isEmpty())
        return;
    const QString prefixo = FilePrefix();
    if (m_conf.Geral.Salvar)
        m_owner->GravarArquivo(prefixo + QLatin1Char('-') + sufixo + QStringLiteral(".xml"), texto);
    if (m_conf.WebServices.Salvar)
        m_owner->GravarArquivo(prefixo + QLatin1Char('-') + sufixo + QStringLiteral("-soap.xml"), envelope);
}

void TReinfWebService::SaveRequest()
{
    Salvar(RequestSuffix, RequestData, Envelope);
}

void TReinfWebService::SaveResponse()
{
    Salvar(ResponseSuffix, ResponseXml, QString::fromUtf8(RawResponse));
}

void TReinfWebService::SalvarArquivoDoEvento(const QString &nome, const QString &xml)
{
    if (m_conf.Arquivos.Salvar && !nome.isEmpty())
        m_owner->GravarArquivo(nome, xml);
}

void TReinfWebService::PostRequest()
{
    RawResponse.clear();
    ResponseXml.clear();
    HttpStatus = 0;

    kx::net::HttpOptions opcoes;
    opcoes.caFile = m_owner->CaFile;
    // The whole exchange: a large batch takes the authority a while to receive.
    opcoes.totalTimeoutMs = qMax(1, m_conf.WebServices.TimeOut);
    opcoes.stallTimeoutSecs = qMax(opcoes.stallTimeoutSecs, (opcoes.totalTimeoutMs + 999) / 1000);
    const QByteArray corpo = Envelope.toUtf8();
    const kx::esocial::RespostaDFe resposta = kx::esocial::PostaComCertificado(
        m_owner->SSL, m_conf.Certificados.VerificarValidade, Url, Envelope.isEmpty() ? nullptr : &corpo, MimeType,
        SoapAction, opcoes);
    RawResponse = resposta.corpo;
    HttpStatus = resposta.status;
    if (HttpStatus == 0)
        throw EKdxDFeException(resposta.erro);
    if (CheckHttpStatus && (HttpStatus < 200 || HttpStatus > 202))
        throw EKdxDFeException(kx::esocial::FalhaHttpDFe(HttpStatus, Url, RawResponse));
}

QString TReinfWebService::SoapEnvelope(const QString &conteudo) const
{
    return QStringLiteral("<soap:Envelope") + EnvelopeAttributes() + QStringLiteral("><soap:Body>") + conteudo
           + QStringLiteral("</soap:Body></soap:Envelope>");
}

QString TReinfWebService::EnvelopeDaConsulta(const QString &operacao) const
{
    return SoapEnvelope(QStringLiteral("<v1:") + operacao + QLatin1Char('>')
                        + ConteudoDoElemento(RequestData, QStringLiteral("consultar")) + QStringLiteral("</v1:") + operacao
                        + QLatin1Char('>'));
}

QString TReinfWebService::PrimeiroConteudo(const QString &texto, const QString &nome, const QString &alternativo)
{
    const QString primeiro = ConteudoDoElemento(texto, nome).trimmed();
    return primeiro.isEmpty() ? ConteudoDoElemento(texto, alternativo).trimmed() : primeiro;
}

QString TReinfWebService::Decodificado(const QString &xml)
{
    return kx::xml::TLeitor::decodificaEntidades(xml);
}

void TReinfWebService::RespostaSemRetorno() const
{
    throw EKdxDFeException(QStringLiteral("A resposta do servidor não trouxe o retorno esperado (HTTP %1):\r\n%2")
                               .arg(HttpStatus)
                               .arg(QString::fromUtf8(RawResponse).left(kInicioDoCorpo)));
}

void TReinfWebService::Transmitido(const QString &texto, TEventosReinf passo) const
{
    if (m_owner->OnTransmissaoEventos)
        m_owner->OnTransmissaoEventos(texto, passo);
}

QString TReinfWebService::AmbienteTexto() const
{
    return kx::esocial::TpAmbToStr(m_conf.WebServices.Ambiente);
}

// ---- batch ----

TEnvioLote::TEnvioLote(TKdxReinf *owner)
    : TReinfWebService(owner), Batch(owner)
{
    TEnvioLote::Reset();
}

void TEnvioLote::Reset()
{
    TReinfWebService::Reset();
    Layout = 0;
    Status = 1;
    RequestSuffix = QStringLiteral("env-lot");
    ResponseSuffix = QStringLiteral("rec");
    LotReturn = std::make_unique<TRetEnvioLote>();
}

void TEnvioLote::DefinirServicoEAction()
{
    ServiceUri = m_owner->NamespaceUri() + QStringLiteral("/ReceberLoteEventos");
    SoapAction = ServiceUri.trimmed();
}

void TEnvioLote::DefinirDadosMsg()
{
    Batch.BuildLotXml();
    RequestData = QString::fromUtf8(Batch.XmlText);
    Transmitido(RequestData, erEnvioLote);
}

void TEnvioLote::BuildEnvelope()
{
    if (SemSoap()) {
        MimeType = QStringLiteral("application/xml");
        CheckHttpStatus = false;
        Envelope = RequestData.trimmed().startsWith(QLatin1String("<?xml")) ? RequestData : kDeclaracaoUtf8 + RequestData;
    } else {
        Envelope = SoapEnvelope(QStringLiteral("<v1:ReceberLoteEventos><v1:loteEventos>") + RequestData
                                + QStringLiteral("</v1:loteEventos></v1:ReceberLoteEventos>"));
    }
}

bool TEnvioLote::TratarResposta()
{
    const QString raw = QString::fromUtf8(RawResponse);
    ResponseXml = ConteudoDoElemento(raw, SemSoap() ? QStringLiteral("Reinf") : QStringLiteral("ReceberLoteEventosResult"));
    if (ResponseXml.trimmed().isEmpty())
        RespostaSemRetorno();
    LotReturn->Leitor.Arquivo = Decodificado(ResponseXml);
    LotReturn->ReadXml();
    for (int i = 0; i < LotReturn->retornoEventos.Count(); ++i) {
        const TeventoCollectionItem &evento = LotReturn->retornoEventos.Items(i);
        if (!evento.XML.isEmpty())
            SalvarArquivoDoEvento(evento.Id + QStringLiteral("-R5001.xml"), evento.XML);
    }
    Transmitido(ResponseXml, erRetornoLote);
    return true;
}

QString TEnvioLote::LogText() const
{
    return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nStatus Código: %3 \r\nStatus Descrição: %4 \r\n")
        .arg(VersaoReinfParaTexto(LayoutVersion), AmbienteTexto(), QString::number(LotReturn->status.cdStatus),
             LotReturn->status.descRetorno);
}

QString TEnvioLote::ErrorText(const std::exception &) const
{
    return QStringLiteral("WebService: ") + ServiceUri + kCrLfServico + QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

// ---- batch and closing consultation ----

TConsultar::TConsultar(TKdxReinf *owner)
    : TReinfWebService(owner)
{
    TConsultar::Reset();
}

void TConsultar::Reset()
{
    TReinfWebService::Reset();
    Layout = 1;
    Status = 2;
    RequestSuffix = QStringLiteral("ped-sit");
    ResponseSuffix = QStringLiteral("sit");
    LotReturn = std::make_unique<TRetEnvioLote>();
    R5011Return = std::make_unique<TRetConsulta_R5011>();
    R9011Return = std::make_unique<TRetConsulta_R9011>();
    R9015Return = std::make_unique<TRetConsulta_R9015>();
}

QString TConsultar::Operacao() const
{
    return LayoutVersion < v1_05_01 ? QStringLiteral("ConsultaInformacoesConsolidadas")
                                    : QStringLiteral("ConsultaResultadoFechamento2099");
}

void TConsultar::DefinirServicoEAction()
{
    ServiceUri = m_owner->Enderecos.namespaceServico + QStringLiteral("ConsultasReinf/") + Operacao();
    SoapAction = ServiceUri.trimmed();
}

void TConsultar::DefinirDadosMsg()
{
    const QString documento = m_conf.Geral.IdContribuinte;
    const bool cnpj = documento.size() == 14;
    const QString tipo = cnpj ? QStringLiteral("1") : QStringLiteral("2");
    const QString numero = cnpj ? documento.left(8) : documento;
    const bool nomesLongos = LayoutVersion < v1_05_01;
    auto campo = [](const char *tag, const QString &valor) {
        return QStringLiteral("<v1:%1>%2</v1:%1>").arg(QLatin1String(tag), valor);
    };
    RequestData = QStringLiteral("<consultar") + EnvelopeAttributes() + QLatin1Char('>')
                  + campo(nomesLongos ? "tipoInscricaoContribuinte" : "tpInsc", tipo)
                  + campo(nomesLongos ? "numeroInscricaoContribuinte" : "nrInsc", numero)
                  + campo("numeroProtocoloFechamento", Protocol) + QStringLiteral("</consultar>");
    Transmitido(RequestData, erEnvioConsulta);
}

void TConsultar::BuildEnvelope()
{
    if (SemSoap()) {
        MimeType = QStringLiteral("application/xml");
        CheckHttpStatus = false;
        Url += QLatin1Char('/') + Protocol;
        Envelope.clear();
    } else {
        Envelope = EnvelopeDaConsulta(Operacao());
    }
}

bool TConsultar::TratarResposta()
{
    const QString raw = QString::fromUtf8(RawResponse);
    if (SemSoap()) {
        const QString retorno = ConteudoDoElemento(raw, QStringLiteral("retornoLoteEventosAssincrono"));
        if (!retorno.isEmpty())
            ResponseXml = QStringLiteral("<retornoLoteEventosAssincrono>") + retorno
                          + QStringLiteral("</retornoLoteEventosAssincrono>");
        LotReturn->Leitor.Arquivo = Decodificado(ResponseXml);
        LotReturn->ReadXml();
        for (int i = 0; i < LotReturn->retornoEventos.Count(); ++i) {
            const TeventoCollectionItem &evento = LotReturn->retornoEventos.Items(i);
            if (evento.XML.isEmpty())
                continue;
            QString nome;
            if (evento.XML.contains(QLatin1String("</evtRetCons>"))) {
                R9015Return->Leitor.Arquivo = Decodificado(evento.XML);
                R9015Return->ReadXml();
                nome = evento.Id + QStringLiteral("-R9015.xml");
            } else if (evento.XML.contains(QLatin1String("</evtTotalContrib>"))) {
                R9011Return->Leitor.Arquivo = Decodificado(evento.XML);
                R9011Return->ReadXml();
                nome = evento.Id + QStringLiteral("-R9011.xml");
            } else if (evento.XML.contains(QLatin1String("</evtRet>"))) {
                nome = evento.Id + QStringLiteral("-R9005.xml");
            } else {
                nome = evento.Id + QStringLiteral("-R9001.xml");
            }
            SalvarArquivoDoEvento(nome, evento.XML);
        }
    } else {
        ResponseXml = PrimeiroConteudo(raw, QStringLiteral("ConsultaInformacoesConsolidadasResult"),
                                       QStringLiteral("ConsultaResultadoFechamento2099Response"));
        R5011Return->Leitor.Arquivo = Decodificado(ResponseXml);
        R5011Return->ReadXml();
        if (!R5011Return->XML.isEmpty())
            SalvarArquivoDoEvento(R5011Return->evtTotalContrib.Id.isEmpty()
                                      ? QString()
                                      : R5011Return->evtTotalContrib.Id + QStringLiteral("-R5011.xml"),
                                  R5011Return->XML);
    }
    Transmitido(ResponseXml, erRetornoConsulta);
    AvisoDeSchema();
    if (ResponseXml.trimmed().isEmpty())
        RespostaSemRetorno();
    return true;
}

void TConsultar::AvisoDeSchema()
{
    const QString raw = QString::fromUtf8(RawResponse);
    const bool fora = raw.contains(QLatin1String("<codResp>MS0030</codResp>"))
                      && raw.contains(QLatin1String("em desconformidade com o esquema XSD. O namespace"))
                      && raw.contains(QLatin1String("informado no documento XML"))
                      && raw.contains(QLatin1String("um namespace reconhecido"));
    if (!fora)
        return;
    const QString aviso = QStringLiteral("Atenção: Os schemas da versão ") + VersaoReinfParaTexto(m_conf.Geral.VersaoDF)
                          + QStringLiteral(" ainda não estão diponíveis ou foram descontinuados do ambiente utilizado");
    if (m_conf.Geral.ExibirErroSchema)
        LogMessage(aviso, true);
    else
        RaiseError(aviso);
}

QString TConsultar::LogText() const
{
    return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\n").arg(VersaoReinfParaTexto(LayoutVersion), AmbienteTexto());
}

// ---- receipts of an event type ----

TConsultarReciboEvento::TConsultarReciboEvento(TKdxReinf *owner)
    : TReinfWebService(owner)
{
    TConsultarReciboEvento::Reset();
}

void TConsultarReciboEvento::Reset()
{
    TReinfWebService::Reset();
    Layout = 1;
    Status = 2;
    RequestSuffix = QStringLiteral("ped-con");
    ResponseSuffix = QStringLiteral("con");
    R5011Return = std::make_unique<TRetConsulta_R5011>();
    R9011Return = std::make_unique<TRetConsulta_R9011>();
    R9015Return = std::make_unique<TRetConsulta_R9015>();
}

void TConsultarReciboEvento::DefinirServicoEAction()
{
    ServiceUri = m_owner->Enderecos.namespaceServico + QStringLiteral("ConsultasReinf/ConsultaReciboEvento") + EventNumber;
    SoapAction = ServiceUri.trimmed();
}

void TConsultarReciboEvento::DefinirDadosMsg()
{
    Request.EnvelopeAttributes = EnvelopeAttributes();
    Request.EventType = EventType;
    Request.nrInsc = m_conf.Geral.IdContribuinte;
    Request.nrInscEstab = nrInscEstab;
    Request.perApur = perApur;
    Request.cnpjPrestador = cnpjPrestador;
    Request.nrInscTomador = nrInscTomador;
    Request.dtApur = dtApur;
    Request.CpfBeneficiario = CpfBeneficiario;
    Request.InscricaoAdicional = InscricaoAdicional;
    Request.Gerador.Opcoes.FormatoAlerta = m_conf.Geral.FormatoAlerta;
    Request.Gerador.Opcoes.IdentarXML = m_conf.Geral.IdentarXML;
    Request.Gerador.Opcoes.QuebraLinha = m_conf.WebServices.QuebradeLinha;
    Request.BuildXml();
    RequestData = Request.Gerador.ArquivoFormatoXML;
    Transmitido(RequestData, erEnvioConsulta);
}

void TConsultarReciboEvento::BuildEnvelope()
{
    if (SemSoap()) {
        MimeType = QStringLiteral("application/xml");
        CheckHttpStatus = false;
        Request.BuildRestPath(Url);
        Envelope.clear();
    } else {
        Envelope = EnvelopeDaConsulta(QStringLiteral("ConsultaReciboEvento") + EventNumber);
    }
}

bool TConsultarReciboEvento::TratarResposta()
{
    const QString raw = QString::fromUtf8(RawResponse);
    if (SemSoap()) {
        // The receipts come as a Reinf document; an error page holds none.
        if (ConteudoDoElemento(raw, QStringLiteral("Reinf")).trimmed().isEmpty())
            RespostaSemRetorno();
        ResponseXml = raw;
        R9011Return->Leitor.Arquivo = Decodificado(ResponseXml);
        R9011Return->ReadXml();
    } else {
        const QString op = QStringLiteral("ConsultaReciboEvento") + EventNumber;
        ResponseXml = PrimeiroConteudo(raw, op + QStringLiteral("Result"), op + QStringLiteral("Response"));
        R5011Return->Leitor.Arquivo = Decodificado(ResponseXml);
        R5011Return->ReadXml();
    }
    Transmitido(ResponseXml, erRetornoConsulta);
    if (ResponseXml.trimmed().isEmpty())
        RespostaSemRetorno();
    return true;
}

QString TConsultarReciboEvento::LogText() const
{
    return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\n").arg(VersaoReinfParaTexto(LayoutVersion), AmbienteTexto());
}

QString TConsultarReciboEvento::FilePrefix() const
{
    return perApur + QStringLiteral("-R") + EventNumber;
}

// ---- holder ----

TWebServices::TWebServices(TKdxReinf *owner)
    : EnvioLote(owner), Consultar(owner), ConsultarReciboEvento(owner)
{
}

bool TWebServices::SendLot()
{
    EnvioLote.Reset();
    if (!EnvioLote.Execute())
        EnvioLote.RaiseError(EnvioLote.Msg);
    return true;
}

} // namespace kx::reinf
