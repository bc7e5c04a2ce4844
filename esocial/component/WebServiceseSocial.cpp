#include "esocial/component/WebServiceseSocial.h"

#include "esocial/component/KdxeSocial.h"
#include "platform/sys/Clock.h"
#include "platform/xml/LeitorXml.h"

namespace kx::esocial {

namespace {

const QString kCrLfWs = QStringLiteral("\r\n");

QString raiz()
{
    return QLatin1String(kRaizNamespaceeSocial);
}

QString escapado(const QString &texto)
{
    return texto.toHtmlEscaped();
}

} // namespace

// ---- common ----

TeSocialWebService::TeSocialWebService(TKdxeSocial *owner)
    : TDFeWebService(owner)
{
    EnvelopeNamespaces = NamespacesDoEnvelope(raiz() + QStringLiteral("/schema/lote/eventos/envio/v1_1_1"));
}

QString TeSocialWebService::NamespacesDoEnvelope(const QString &v1)
{
    return QStringLiteral(" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"  xmlns:v1=\"") + v1
           + QLatin1Char('"');
}

void TeSocialWebService::Clear()
{
    TDFeWebService::Clear();
    Status = ssIdle;
}

void TeSocialWebService::DefineServico(TServicoeSocial servico, TeSocialStatus status, const QString &sufixoPedido,
                                       const QString &sufixoResposta)
{
    Servico_ = servico;
    Status = status;
    RequestFileSuffix = sufixoPedido;
    ResponseFileSuffix = sufixoResposta;
}

QString TeSocialWebService::GerarVersaoDadosSoap()
{
    if (ServiceVersion.isEmpty())
        ServiceVersion = QStringLiteral("v2.1.0");
    return QString();
}

void TeSocialWebService::Prepare()
{
    // Shown from the start, so that a call refused for want of an address
    // also goes through busy and back to idle.
    m_owner->SetStatus(Status);
    TDFeWebService::Prepare();
}

void TeSocialWebService::DefinirURL()
{
    Url.clear();
    ServiceVersion.clear();
    double versao = 0;
    m_owner->GetURL(Servico_, versao, Url);
    ServiceVersion = QString::number(versao, 'f', 2);
}

void TeSocialWebService::Finish()
{
    m_owner->SetStatus(ssIdle);
}

void TeSocialWebService::EnvelopeDoCorpo(const QString &operacao, const QString &elemento)
{
    Envelope = QLatin1Char('<') + SoapPrefix + QStringLiteral(":Envelope ") + EnvelopeNamespaces + QLatin1Char('>')
               + QLatin1Char('<') + SoapPrefix + QStringLiteral(":Body>") + QStringLiteral("<v1:") + operacao
               + QLatin1Char('>') + QStringLiteral("<v1:") + elemento + QLatin1Char('>') + RequestBody
               + QStringLiteral("</v1:") + elemento + QLatin1Char('>') + QStringLiteral("</v1:") + operacao
               + QLatin1Char('>') + QStringLiteral("</") + SoapPrefix + QStringLiteral(":Body>") + QStringLiteral("</")
               + SoapPrefix + QStringLiteral(":Envelope>");
}

QString TeSocialWebService::ResultadoDaResposta(const QString &elemento) const
{
    return kx::xml::TLeitor::decodificaEntidades(ConteudoDoElemento(QString::fromUtf8(ResponseText), elemento));
}

void TeSocialWebService::ResultadoObrigatorio(const QString &elemento, const QString &deQue, TeSocialEventos tipo,
                                              const std::function<QString()> &le)
{
    ResultXml = ResultadoDaResposta(elemento);
    QString erro;
    if (ResultXml.trimmed().isEmpty())
        erro = QStringLiteral("sem o retorno %1.").arg(deQue);
    else if (le)
        erro = le();
    if (!erro.isEmpty())
        throw EKdxDFeException(QStringLiteral("A resposta do eSocial não pôde ser lida (HTTP %1): ").arg(HttpStatus) + erro
                               + kCrLfWs + InicioDaResposta());
    Transmitido(ResultXml, tipo);
}

QString TeSocialWebService::LogDoRetorno(const TStatus &status, const TDadosRecepcaoLote &recepcao) const
{
    return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nStatus Código: %4 \r\n"
                          "Status Descrição: %5 \r\n")
               .arg(VersaoLayout(), AmbienteTexto(), recepcao.versaoAplicativoRecepcao,
                    QString::number(status.cdResposta), status.descResposta)
           + QStringLiteral("Recebimento: %1 \r\n")
                 .arg(recepcao.dhRecepcao.isValid()
                          ? recepcao.dhRecepcao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                          : QString());
}

QString TeSocialWebService::LogDaSituacao(const TStatus &status) const
{
    return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nStatus Código: %3 \r\nStatus Descrição: %4 \r\n")
        .arg(VersaoLayout(), AmbienteTexto(), QString::number(status.cdResposta), status.descResposta);
}

QString TeSocialWebService::AssinadoEValidado(const QString &texto, const QString &arquivoXsd)
{
    kx::xml::OpcoesAssinatura opcoes;
    opcoes.elementoPai = QStringLiteral("eSocial");
    QString assinado;
    try {
        assinado = RemoverDeclaracaoXml(QString::fromUtf8(m_owner->SSL.Assinar(texto.toUtf8(), opcoes)));
    } catch (const EKdxException &) {
        throw;
    } catch (const std::exception &e) {
        throw EKdxeSocialException(QString::fromUtf8(e.what()));
    }
    QString mensagem;
    if (!m_owner->SSL.Validar(assinado.toUtf8(), m_owner->Configuracoes.Arquivos.PathSchemas() + arquivoXsd, mensagem))
        throw EKdxeSocialException(mensagem);
    return assinado;
}

void TeSocialWebService::SalvarRetornado(const QString &nome, const QString &xml)
{
    if (!m_owner->Configuracoes.Arquivos.Salvar || xml.isEmpty())
        return;
    const bool comDeclaracao = xml.trimmed().startsWith(QLatin1String("<?xml"));
    GravaTextoDFe(m_owner->Configuracoes.Arquivos.PathSalvar() + nome,
                  comDeclaracao ? xml : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + xml);
}

void TeSocialWebService::Transmitido(const QString &texto, TeSocialEventos tipo)
{
    emit m_owner->OnTransmissaoEventos(texto, tipo);
}

QString TeSocialWebService::AmbienteTexto() const
{
    return TpAmbToStr(m_owner->Configuracoes.WebServices.Ambiente);
}

QString TeSocialWebService::VersaoLayout() const
{
    return VersaoeSocialParaTexto(m_owner->Configuracoes.Geral.VersaoDF);
}

// ---- lot ----

TEnvioLote::TEnvioLote(TKdxeSocial *owner)
    : TeSocialWebService(owner), Lote(owner)
{
    TEnvioLote::Clear();
}

void TEnvioLote::Clear()
{
    TeSocialWebService::Clear();
    DefineServico(seEnviarLoteEventos, ssSendingLot, QStringLiteral("env-lot"), QStringLiteral("rec"));
    RetEnvioLote = std::make_unique<TRetEnvioLote>();
}

QString TEnvioLote::FilePrefix() const
{
    return kx::clock::now().toString(QStringLiteral("yyMMddHHmmss"));
}

void TEnvioLote::DefinirServicoEAction()
{
    Servico = m_owner->NamespaceServico() + QStringLiteral("/ServicoEnviarLoteEventos/EnviarLoteEventos");
    SoapAction = Servico.trimmed();
}

void TEnvioLote::DefinirDadosMsg()
{
    Lote.IdentificaPelasConfiguracoes(m_owner->Configuracoes.Geral);
    Lote.BuildLotXml(Grupo);
    RequestBody = QString::fromUtf8(Lote.Xml);
    Transmitido(RequestBody, eseEnvioLote);
}

void TEnvioLote::BuildEnvelope()
{
    EnvelopeNamespaces = NamespacesDoEnvelope(raiz() + QStringLiteral("/schema/lote/eventos/envio/v1_1_1"));
    EnvelopeDoCorpo(QStringLiteral("EnviarLoteEventos"), QStringLiteral("loteEventos"));
}

bool TEnvioLote::TratarResposta()
{
    ResultadoObrigatorio(QStringLiteral("EnviarLoteEventosResult"), QStringLiteral("do envio"), eseRetornoLote, [this] {
        RetEnvioLote->Leitor.Arquivo = ResultXml;
        return RetEnvioLote->ReadXml() ? QString() : RetEnvioLote->ErroLeitura;
    });
    return true;
}

QString TEnvioLote::LogText() const
{
    return LogDoRetorno(RetEnvioLote->status, RetEnvioLote->dadosRecepcaoLote);
}

QString TEnvioLote::ErrorText(const std::exception &) const
{
    return QStringLiteral("WebService: ") + Servico + kCrLfWs + QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

// ---- lot consultation ----

TConsultaLote::TConsultaLote(TKdxeSocial *owner)
    : TeSocialWebService(owner)
{
    TConsultaLote::Clear();
}

void TConsultaLote::Clear()
{
    TeSocialWebService::Clear();
    DefineServico(seConsultarLoteEventos, ssQueryingLot, QStringLiteral("ped-sit"), QStringLiteral("sit"));
    RetConsultaLote = std::make_unique<TRetConsultaLote>();
}

void TConsultaLote::DefinirServicoEAction()
{
    Servico = raiz()
              + QStringLiteral("/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0/"
                               "ServicoConsultarLoteEventos/ConsultarLoteEventos");
    SoapAction = Servico.trimmed();
}

void TConsultaLote::DefinirDadosMsg()
{
    RequestBody = QStringLiteral("<eSocial xmlns=\"") + raiz()
                  + QStringLiteral("/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0\">"
                                   "<consultaLoteEventos><protocoloEnvio>")
                  + escapado(Protocolo) + QStringLiteral("</protocoloEnvio></consultaLoteEventos></eSocial>");
    Transmitido(RequestBody, eseEnvioConsulta);
}

void TConsultaLote::BuildEnvelope()
{
    EnvelopeNamespaces = NamespacesDoEnvelope(raiz() + QStringLiteral("/schema/lote/eventos/envio/v1_1_1"));
    EnvelopeDoCorpo(QStringLiteral("ConsultarLoteEventos"), QStringLiteral("loteEventos"));
}

bool TConsultaLote::TratarResposta()
{
    // One event that cannot be read keeps its message among the others;
    // only an answer of which nothing could be read fails.
    ResultadoObrigatorio(QStringLiteral("ConsultarLoteEventosResult"), QStringLiteral("da consulta"), eseRetornoConsulta,
                         [this] {
                             RetConsultaLote->Leitor.Arquivo = ResultXml;
                             const bool lido = RetConsultaLote->ReadXml();
                             return lido || RetConsultaLote->status.cdResposta != 0
                                            || RetConsultaLote->retornoEventos.Count() > 0
                                        ? QString()
                                        : RetConsultaLote->ErroLeitura;
                         });
    for (int i = 0; i < RetConsultaLote->retornoEventos.Count(); ++i) {
        const TRetEventosCollectionItem &evento = RetConsultaLote->retornoEventos.Items(i);
        for (int t = 0; t < evento.tot.Count(); ++t) {
            const TtotCollectionItem &tot = evento.tot.Items(t);
            SalvarRetornado(evento.Id + QLatin1Char('-') + tot.tipo + QStringLiteral(".xml"), tot.XML);
        }
    }
    return true;
}

QString TConsultaLote::LogText() const
{
    return LogDoRetorno(RetConsultaLote->status, RetConsultaLote->dadosRecepcaoLote);
}

// ---- event identifiers ----

TConsultaIdentEventos::TConsultaIdentEventos(TKdxeSocial *owner)
    : TeSocialWebService(owner)
{
    TConsultaIdentEventos::Clear();
}

void TConsultaIdentEventos::Clear()
{
    TeSocialWebService::Clear();
    DefineServico(seConsultarIdentificadoresEventos, ssQueryingIdentifiers, QStringLiteral("ped-con"),
                  QStringLiteral("con"));
    RetConsultaIdentEvt = std::make_unique<TRetConsultaIdentEvt>();
}

QString TConsultaIdentEventos::periodo() const
{
    return perApur.toString(QStringLiteral("MM-yyyy"));
}

QString TConsultaIdentEventos::FilePrefix() const
{
    return TipoEventoParaTexto(tpEvt) + QLatin1Char('-') + Empregador + QLatin1Char('-') + periodo()
           + QLatin1Char('-') + TeSocialWebService::FilePrefix();
}

void TConsultaIdentEventos::DefinirServicoEAction()
{
    Servico = raiz()
              + QStringLiteral("/servicos/empregador/consulta/identificadores-eventos/v1_0_0/"
                               "ServicoConsultarIdentificadoresEventos/ConsultarIdentificadoresEventos")
              + SufixoServico;
    SoapAction = Servico.trimmed();
}

void TConsultaIdentEventos::DefinirDadosMsg()
{
    static const char *const kConsultas[] = {"empregador", "tabela", "trabalhador"};
    static const char *const kSchemas[] = {"ConsultaIdentificadoresEventosEmpregador-v1_0_0.xsd",
                                           "ConsultaIdentificadoresEventosTabela-v1_0_0.xsd",
                                           "ConsultaIdentificadoresEventosTrabalhador-v1_0_0.xsd"};
    const bool conhecida = TipoConsulta <= 2;
    TConsultaIdentEvt pedido;
    if (conhecida)
        pedido.Namespace = raiz() + QStringLiteral("/schema/consulta/identificadores-eventos/")
                           + QLatin1String(kConsultas[TipoConsulta]) + QStringLiteral("/v1_0_0");
    pedido.TipoConsulta = TipoConsulta;
    const bool cnpj = Empregador.size() == 14;
    pedido.tpInsc = TpInscricaoParaTexto(TTpInsc(cnpj ? 0 : 1));
    pedido.nrInsc = cnpj ? Empregador.left(8) : Empregador;
    pedido.tpEvt = tpEvt;
    pedido.perApur = perApur.toString(QStringLiteral("yyyy-MM"));
    pedido.chEvt = chEvt;
    pedido.dtIni = dtIni;
    pedido.dtFim = dtFim;
    pedido.cpfTrab = cpfTrab;
    const TGeralConfeSocial &geral = m_owner->Configuracoes.Geral;
    pedido.Gerador.Opcoes.FormatoAlerta = geral.FormatoAlerta;
    pedido.Gerador.Opcoes.RetirarAcentos = geral.RetirarAcentos;
    pedido.Gerador.Opcoes.RetirarEspacos = geral.RetirarEspacos;
    pedido.Gerador.Opcoes.IdentarXML = geral.IdentarXML;
    // The 8-digit root is below the writer's minimum: its alert is expected.
    pedido.BuildXml();
    RequestBody = AssinadoEValidado(pedido.Gerador.ArquivoFormatoXML,
                                    conhecida ? QLatin1String(kSchemas[TipoConsulta]) : QString());
    Transmitido(RequestBody, eseEnvioConsultaIdentEvt);
}

void TConsultaIdentEventos::BuildEnvelope()
{
    EnvelopeNamespaces =
        NamespacesDoEnvelope(raiz() + QStringLiteral("/servicos/empregador/consulta/identificadores-eventos/v1_0_0"));
    EnvelopeDoCorpo(QStringLiteral("ConsultarIdentificadoresEventos") + SufixoServico,
                    QStringLiteral("consultaEventos") + SufixoServico);
}

bool TConsultaIdentEventos::TratarResposta()
{
    ResultadoObrigatorio(QStringLiteral("ConsultarIdentificadoresEventos") + SufixoServico + QStringLiteral("Result"),
                         QStringLiteral("da consulta de identificadores"), eseRetornoConsultaIdentEvt, [this] {
                             RetConsultaIdentEvt->Leitor.Arquivo = ResultXml;
                             return RetConsultaIdentEvt->ReadXml() ? QString() : RetConsultaIdentEvt->ErroLeitura;
                         });
    // The whole answer under each identifier's name.
    const TRetIdentEvtsCollection &ids = RetConsultaIdentEvt->retornoIdentificadoresEvts;
    for (int i = 0; i < ids.Count(); ++i)
        SalvarRetornado(ids.Items(i).id + QLatin1Char('-') + TipoEventoParaTexto(tpEvt) + Empregador + periodo()
                            + QStringLiteral(".xml"),
                        ResultXml);
    return true;
}

QString TConsultaIdentEventos::LogText() const
{
    return LogDaSituacao(RetConsultaIdentEvt->status);
}

// ---- download ----

TDownloadEventos::TDownloadEventos(TKdxeSocial *owner)
    : TeSocialWebService(owner)
{
    TDownloadEventos::Clear();
}

void TDownloadEventos::Clear()
{
    TeSocialWebService::Clear();
    DefineServico(seDownloadEventos, ssDownloading, QStringLiteral("ped-dow"), QStringLiteral("dow"));
    RetDownloadEvt = std::make_unique<TRetDownloadEvt>();
}

void TDownloadEventos::DefinirServicoEAction()
{
    Servico = raiz()
              + QStringLiteral("/servicos/empregador/download/solicitacao/v1_0_0/ServicoSolicitarDownloadEventos/"
                               "SolicitarDownloadEventos")
              + SufixoServico;
    SoapAction = Servico.trimmed();
}

void TDownloadEventos::DefinirDadosMsg()
{
    QString tpInsc = TpInscricaoParaTexto(TTpInsc(1));
    if (Empregador.size() == 14) {
        Empregador = Empregador.left(8);
        tpInsc = TpInscricaoParaTexto(TTpInsc(0));
    }
    const bool porId = !IdDownload.isEmpty();
    const QString caminho = porId ? QStringLiteral("id") : QStringLiteral("nrRecibo");
    const QString pedido = porId ? QStringLiteral("<solicDownloadEvtsPorId><id>") + escapado(IdDownload)
                                       + QStringLiteral("</id></solicDownloadEvtsPorId>")
                                 : QStringLiteral("<solicDownloadEventosPorNrRecibo><nrRec>") + escapado(nrRec)
                                       + QStringLiteral("</nrRec></solicDownloadEventosPorNrRecibo>");
    const QString texto = QStringLiteral("<eSocial xmlns=\"") + raiz() + QStringLiteral("/schema/download/solicitacao/")
                          + caminho + QStringLiteral("/v1_0_0\"><download><ideEmpregador><tpInsc>") + tpInsc
                          + QStringLiteral("</tpInsc><nrInsc>") + escapado(Empregador)
                          + QStringLiteral("</nrInsc></ideEmpregador>") + pedido
                          + QStringLiteral("</download></eSocial>");
    RequestBody = AssinadoEValidado(texto, porId ? QStringLiteral("SolicitacaoDownloadEventosPorId-v1_0_0.xsd")
                                                 : QStringLiteral("SolicitacaoDownloadEventosPorNrRecibo-v1_0_0.xsd"));
    Transmitido(RequestBody, eseEnvioDownloadEvt);
}

void TDownloadEventos::BuildEnvelope()
{
    EnvelopeNamespaces = NamespacesDoEnvelope(raiz() + QStringLiteral("/servicos/empregador/download/solicitacao/v1_0_0"));
    EnvelopeDoCorpo(QStringLiteral("SolicitarDownloadEventos") + SufixoServico, QStringLiteral("solicitacao"));
}

bool TDownloadEventos::TratarResposta()
{
    ResultadoObrigatorio(QStringLiteral("SolicitarDownloadEventos") + SufixoServico + QStringLiteral("Result"),
                         QStringLiteral("do download"), eseRetornoDownloadEvt, [this] {
                             RetDownloadEvt->Leitor.Arquivo = ResultXml;
                             return RetDownloadEvt->ReadXml() ? QString() : RetDownloadEvt->ErroLeitura;
                         });
    for (int i = 0; i < RetDownloadEvt->arquivos.Count(); ++i) {
        const TArquivoCollectionItem &arquivo = RetDownloadEvt->arquivos.Items(i);
        // The receipt names the file before the Id; a file with neither
        // takes the key it was asked by rather than another file's name.
        const QString nome = !arquivo.nrRec.isEmpty() ? arquivo.nrRec
                             : !arquivo.Id.isEmpty()  ? arquivo.Id
                             : !IdDownload.isEmpty()  ? IdDownload
                                                      : nrRec;
        SalvarRetornado(nome + QStringLiteral("-down.xml"), arquivo.XML);
    }
    return true;
}

QString TDownloadEventos::LogText() const
{
    return LogDaSituacao(RetDownloadEvt->status);
}

// ---- holder ----

TWebServices::TWebServices(TKdxeSocial *owner)
    : EnvioLote(owner), ConsultaLote(owner), ConsultaIdentEventos(owner), DownloadEventos(owner)
{
}

bool TWebServices::SendLot(quint8 grupo)
{
    EnvioLote.Clear();
    EnvioLote.Grupo = grupo;
    if (!EnvioLote.Execute())
        EnvioLote.RaiseError(EnvioLote.Msg);
    return true;
}

bool TWebServices::QueryLot(const QString &protocolo)
{
    ConsultaLote.Clear();
    ConsultaLote.Protocolo = protocolo;
    if (!ConsultaLote.Execute())
        ConsultaLote.RaiseError(ConsultaLote.Msg);
    return true;
}

} // namespace kx::esocial
