#pragma once

#include "esocial/component/DFeWebService.h"
#include "esocial/model/ConversaoeSocial.h"
#include "reinf/component/LoteReinf.h"
#include "reinf/returns/RetornoConsultaReinf.h"
#include "reinf/ws/ReinfConsulta.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <memory>

namespace kx::reinf {

class TKdxReinf;
class TConfiguracoesReinf;

// A failure of a web service that reaches the caller, as eSocial's.
using EKdxDFeException = kx::esocial::EKdxDFeException;
using kx::esocial::ConteudoDoElemento;

// The conversation with the authority's Reinf service: one request, its
// answer read, both saved and logged. Execute runs the steps in a fixed
// order; each service fills in the request and the reading of its answer.
class TReinfWebService
{
public:
    explicit TReinfWebService(TKdxReinf *owner);
    virtual ~TReinfWebService() = default;
    TReinfWebService(const TReinfWebService &) = delete;
    TReinfWebService &operator=(const TReinfWebService &) = delete;

    QString RequestData;
    QString Envelope;    // empty for a GET
    QByteArray RawResponse;
    QString ResponseXml;
    QString Msg;
    QString Url;
    QString ServiceVersion;
    QString RequestSuffix;
    QString ResponseSuffix;
    QString ServiceUri;
    QString SoapAction;
    QString MimeType = QStringLiteral("text/xml");
    bool CheckHttpStatus = true;
    long HttpStatus = 0; // of the last answer; 0 when none arrived

    quint8 Status = 0;    // 0 idle, 1 sending a batch, 2 consulting
    int Layout = 0;       // 0 the batch endpoint, 1 the consultations
    TVersaoReinf LayoutVersion = v1_03_00;

    // The SOAP envelope's namespace declarations, each after a blank.
    QString EnvelopeAttributes() const;

    virtual void Reset();
    // True when the answer was read; a failure of the post or the reading
    // goes through RaiseError, a failure building the request reaches the
    // caller as it is. The component's status is idle afterwards.
    bool Execute();

    void LogMessage(const QString &texto, bool exibir);
    // The text, with the failure's message after CR LF when there is one,
    // goes to the log hook; unless the hook takes it, EKdxDFeException.
    void RaiseError(const QString &texto, const std::exception *falha = nullptr);

    virtual QString LogText() const { return QString(); }
    virtual QString ErrorText(const std::exception &) const { return QString(); }
    virtual QString FilePrefix() const;

protected:
    void PrepareService();
    void DefinirURL();
    // What the 2.x layouts add to the consultation endpoint.
    virtual QString SufixoDaUrl() const { return QString(); }
    virtual void DefinirServicoEAction() = 0;
    virtual void DefinirDadosMsg() = 0;
    virtual void BuildEnvelope() = 0;
    virtual bool TratarResposta() = 0;
    void SaveRequest();
    void PostRequest();
    void SaveResponse();
    void FinishService();

    // The 2.x layouts talk bare XML, the older ones SOAP 1.1.
    bool SemSoap() const { return LayoutVersion >= v2_01_01; }
    // envelope and body of the prefix soap around the operation's content.
    QString SoapEnvelope(const QString &conteudo) const;
    // A 1.x consultation: the operation's element around the content of the
    // request's consultar element.
    QString EnvelopeDaConsulta(const QString &operacao) const;
    // The trimmed content of the first of the two elements that has any.
    static QString PrimeiroConteudo(const QString &texto, const QString &nome, const QString &alternativo);
    // The answer as text with its entities decoded, for the readers.
    static QString Decodificado(const QString &xml);
    // The answer held none of what the service reads: a failure with the
    // status and the start of the body, never an empty success.
    [[noreturn]] void RespostaSemRetorno() const;
    // Saves under the component's save folder when Arquivos.Salvar is set.
    void SalvarArquivoDoEvento(const QString &nome, const QString &xml);
    void Transmitido(const QString &texto, TEventosReinf passo) const;
    QString AmbienteTexto() const;

    TKdxReinf *m_owner;
    TConfiguracoesReinf &m_conf;

private:
    void Salvar(const QString &sufixo, const QString &texto, const QString &envelope);
};

class TEnvioLote : public TReinfWebService
{
public:
    explicit TEnvioLote(TKdxReinf *owner);

    TLoteEventos Batch;
    std::unique_ptr<TRetEnvioLote> LotReturn;

    void Reset() override;
    QString LogText() const override;
    QString ErrorText(const std::exception &) const override;

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void BuildEnvelope() override;
    bool TratarResposta() override;
};

class TConsultar : public TReinfWebService
{
public:
    explicit TConsultar(TKdxReinf *owner);

    QString Protocol;
    std::unique_ptr<TRetEnvioLote> LotReturn;
    std::unique_ptr<TRetConsulta_R5011> R5011Return;
    std::unique_ptr<TRetConsulta_R9011> R9011Return;
    std::unique_ptr<TRetConsulta_R9015> R9015Return;

    void Reset() override;
    QString LogText() const override;
    QString FilePrefix() const override { return Protocol; }

protected:
    QString SufixoDaUrl() const override { return QStringLiteral("/lotes"); }
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void BuildEnvelope() override;
    bool TratarResposta() override;

private:
    QString Operacao() const;
    void AvisoDeSchema();
};

class TConsultarReciboEvento : public TReinfWebService
{
public:
    explicit TConsultarReciboEvento(TKdxReinf *owner);

    TTipoEventoReinf EventType = teR1000;
    QString EventNumber = QStringLiteral("1000");
    QString perApur;
    QString nrInscEstab;
    QString cnpjPrestador;
    QString nrInscTomador;
    QDateTime dtApur;
    QString CpfBeneficiario;
    QString InscricaoAdicional;

    TReinfConsulta Request;
    std::unique_ptr<TRetConsulta_R5011> R5011Return;
    std::unique_ptr<TRetConsulta_R9011> R9011Return;
    std::unique_ptr<TRetConsulta_R9015> R9015Return;

    void Reset() override;
    QString LogText() const override;
    QString FilePrefix() const override;

protected:
    QString SufixoDaUrl() const override { return QStringLiteral("/reciboevento"); }
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void BuildEnvelope() override;
    bool TratarResposta() override;
};

// The batch sender and the two consultations of a component.
class TWebServices
{
public:
    explicit TWebServices(TKdxReinf *owner);

    TEnvioLote EnvioLote;
    TConsultar Consultar;
    TConsultarReciboEvento ConsultarReciboEvento;

    // Posts the batch of the component's events and reads the answer; a
    // failure is raised, never answered.
    bool SendLot();
};

} // namespace kx::reinf
