#pragma once

#include "esocial/component/DFeSSL.h"
#include "esocial/model/ConversaoeSocial.h"
#include "platform/net/HttpClient.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <exception>

namespace kx::esocial {

class TKdxeSocial;

// A failure of a web service that reaches the caller.
class EKdxDFeException : public EKdxException
{
public:
    using EKdxException::EKdxException;
};

// The text of the first element of that name (case ignored, with or
// without a prefix), its tags excluded and nested ones of the same name kept;
// empty when absent.
QString ConteudoDoElemento(const QString &texto, const QString &nome);

// The key = value lines of one section of a services list (case ignored).
QList<QPair<QString, QString>> EntradasDaSecao(const QString &tabela, const QString &secao);

// What came back from the authority's server.
struct RespostaDFe {
    QByteArray corpo;
    long status = 0;          // HTTP status; 0 when no answer arrived
    bool pedidoEnviado = false; // the request had gone out whole
    QString erro;             // the transport's message when it failed
};

// Posts (or, without a body, gets) over HTTPS presenting the signer's
// certificate. A missing or, when checked, expired certificate raises
// EKdxDFeException before anything leaves; a transport failure or an HTTP
// error status comes back in the answer with its body.
RespostaDFe PostaComCertificado(const TDFeSSL &ssl, bool verificarValidade, const QString &url,
                                const QByteArray *corpo, const QString &mimeType, const QString &soapAction,
                                const kx::net::HttpOptions &opcoes);

// "Erro Interno: 0", the HTTP status, the URL and, after CR LF, the body.
QString FalhaHttpDFe(long status, const QString &url, const QByteArray &corpo);

// The text in UTF-8 under that name, its folder made when missing;
// EKdxDFeException "Erro ao salvar." when it cannot be written.
void GravaTextoDFe(const QString &caminho, const QString &texto);

// The fixed course of one SOAP call: prepare, build the message and its
// envelope, save the request, post, read the answer, log and save it,
// finish. A failure of the post or of the reading comes back through
// RaiseError as EKdxDFeException; the component is idle afterwards.
class TDFeWebService
{
public:
    explicit TDFeWebService(TKdxeSocial *owner);
    virtual ~TDFeWebService() = default;
    TDFeWebService(const TDFeWebService &) = delete;
    TDFeWebService &operator=(const TDFeWebService &) = delete;

    QString SoapPrefix = QStringLiteral("soap");
    QString EnvelopeNamespaces;
    QString RequestBody;
    QString Envelope;
    QByteArray ResponseText;
    QString ResultXml;
    QString Url;
    QString ServiceVersion;
    QString RequestFileSuffix;
    QString ResponseFileSuffix;
    // The name of the request file last saved (empty when none was): a lot's
    // history names its file by it.
    QString ArquivoPedido;
    QString Servico;
    QString SoapAction;
    QString MimeType = QStringLiteral("text/xml");
    QString Msg;
    long HttpStatus = 0; // of the last answer; 0 when none arrived

    // One call; true when the answer was read. Every failure is raised.
    bool Execute();
    virtual void Clear();

    void LogMessage(const QString &texto, bool exibir);
    // "ERRO: " and the text go to the log, then EKdxDFeException with the
    // text and, after CR LF, the cause's message.
    [[noreturn]] void RaiseError(const QString &texto, const std::exception *causa = nullptr);

    virtual QString LogText() const { return QString(); }
    virtual QString ErrorText(const std::exception &) const { return QString(); }
    virtual QString FilePrefix() const;
    // The class name the messages give.
    virtual QString NomeDaClasse() const = 0;

protected:
    virtual void Prepare();
    virtual void DefinirURL() = 0;
    virtual void DefinirServicoEAction() = 0;
    virtual void DefinirDadosMsg() = 0;
    virtual void BuildEnvelope() = 0;
    virtual bool TratarResposta() = 0;
    virtual void Finish() {}
    void SaveRequest();
    void Post();
    void SaveResponse();

    // The start of an answer that could not be read, for its message.
    QString InicioDaResposta() const;

    TKdxeSocial *m_owner; // not owned

private:
    void salvar(const QString &sufixo, const QString &texto, const QString &soap);
    bool m_pedidoEnviado = false;
};

} // namespace kx::esocial
