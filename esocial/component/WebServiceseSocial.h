#pragma once

#include "esocial/component/DFeWebService.h"
#include "esocial/component/LoteEventoseSocial.h"
#include "esocial/returns/ConsultaIdentEvt.h"
#include "esocial/returns/RetornoLote.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace kx::esocial {

class TKdxeSocial;

// What the component is doing, as its services set it.
enum TeSocialStatus { ssIdle, ssSendingLot, ssQueryingLot, ssQueryingIdentifiers, ssDownloading };

// The eSocial side of every service: its kind picks the endpoint of the
// configured environment, and the component's status shows the call.
class TeSocialWebService : public TDFeWebService
{
public:
    explicit TeSocialWebService(TKdxeSocial *owner);

    TServicoeSocial Servico_ = seEnviarLoteEventos; // the kind, for the endpoint
    TeSocialStatus Status = ssIdle;                // the component's status during the call

    void Clear() override;
    // No eSocial envelope carries a SOAP header: empty, "v2.1.0" kept as the
    // service version when none was set.
    QString GerarVersaoDadosSoap();

protected:
    void Prepare() override;
    void DefinirURL() override;
    void Finish() override;

    // What a service's Clear sets: its kind, its status and the suffixes of
    // its message files.
    void DefineServico(TServicoeSocial servico, TeSocialStatus status, const QString &sufixoPedido,
                       const QString &sufixoResposta);

    // The envelope of the SOAP 1.1 prefix with the operation and the
    // message element (each with the v1 prefix) around RequestBody.
    void EnvelopeDoCorpo(const QString &operacao, const QString &elemento);
    // The namespaces of the envelope: soap and, as v1, that namespace.
    static QString NamespacesDoEnvelope(const QString &v1);
    // The answer's result element, its entities decoded.
    QString ResultadoDaResposta(const QString &elemento) const;
    // ResultXml from that element, read by le (which gives why it could
    // not be read, or nothing), then handed on; an answer without it (an
    // error page, a cut answer) or that cannot be read is a failure with its
    // first characters.
    void ResultadoObrigatorio(const QString &elemento, const QString &deQue, TeSocialEventos tipo,
                              const std::function<QString()> &le = {});
    // The two lines of every log, then the answer's own.
    QString LogDoRetorno(const TStatus &status, const TDadosRecepcaoLote &recepcao) const;
    // The four lines of the identifier and download answers.
    QString LogDaSituacao(const TStatus &status) const;
    // A text signed by the component on the eSocial element, then checked
    // against that schema of the schema folder; the validator's message
    // alone is raised, whatever ExibirErroSchema says.
    QString AssinadoEValidado(const QString &texto, const QString &arquivoXsd);
    // Written in PathSalvar when Arquivos.Salvar is on, with the declaration.
    void SalvarRetornado(const QString &nome, const QString &xml);
    void Transmitido(const QString &texto, TeSocialEventos tipo);
    QString AmbienteTexto() const;
    QString VersaoLayout() const;
};

// Posts the lot of the component's events for one group.
class TEnvioLote : public TeSocialWebService
{
public:
    explicit TEnvioLote(TKdxeSocial *owner);

    quint8 Grupo = 0;
    TLoteEventos Lote;
    std::unique_ptr<TRetEnvioLote> RetEnvioLote; // anew at every Clear

    void Clear() override;
    QString LogText() const override;
    QString ErrorText(const std::exception &) const override;
    // yymmddhhnnss: twelve digits.
    QString FilePrefix() const override;
    QString NomeDaClasse() const override { return QStringLiteral("TEnvioLote"); }

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void BuildEnvelope() override;
    bool TratarResposta() override;
};

// Consults the processing of a lot by its protocol.
class TConsultaLote : public TeSocialWebService
{
public:
    explicit TConsultaLote(TKdxeSocial *owner);

    QString Protocolo;
    std::unique_ptr<TRetConsultaLote> RetConsultaLote; // anew at every Clear

    void Clear() override;
    QString LogText() const override;
    QString NomeDaClasse() const override { return QStringLiteral("TConsultaLote"); }

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void BuildEnvelope() override;
    bool TratarResposta() override;
};

// Asks which events the government holds: the employer's of a kind and
// period, a table's, or a worker's within dates.
class TConsultaIdentEventos : public TeSocialWebService
{
public:
    explicit TConsultaIdentEventos(TKdxeSocial *owner);

    quint8 TipoConsulta = 0; // 0 employer events, 1 table events, 2 worker events
    QString Empregador;      // CNPJ (14 characters, sent as its root) or CPF
    TTipoEvento tpEvt = teS1000;
    QDate perApur;
    QString chEvt;
    QDateTime dtIni, dtFim;
    QString cpfTrab;
    QString SufixoServico;
    std::unique_ptr<TRetConsultaIdentEvt> RetConsultaIdentEvt; // anew at every Clear

    void Clear() override;
    QString LogText() const override;
    // The kind, the employer and the period before the moment.
    QString FilePrefix() const override;
    QString NomeDaClasse() const override { return QStringLiteral("TConsultaIdentEventos"); }

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void BuildEnvelope() override;
    bool TratarResposta() override;

private:
    QString periodo() const; // perApur as mm-yyyy
};

// Asks for the stored XML of an event by its identifier or its receipt.
class TDownloadEventos : public TeSocialWebService
{
public:
    explicit TDownloadEventos(TKdxeSocial *owner);

    QString SufixoServico;
    QString Empregador; // 14 characters are cut to the CNPJ root by a run
    QString IdDownload; // wins over nrRec
    QString nrRec;
    std::unique_ptr<TRetDownloadEvt> RetDownloadEvt; // anew at every Clear

    void Clear() override;
    QString LogText() const override;
    QString NomeDaClasse() const override { return QStringLiteral("TDownloadEventos"); }

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void BuildEnvelope() override;
    bool TratarResposta() override;
};

// The services of a component; the calls raise every failure.
class TWebServices
{
public:
    explicit TWebServices(TKdxeSocial *owner);

    TEnvioLote EnvioLote;
    TConsultaLote ConsultaLote;
    TConsultaIdentEventos ConsultaIdentEventos;
    TDownloadEventos DownloadEventos;

    bool SendLot(quint8 grupo);
    bool QueryLot(const QString &protocolo);
};

} // namespace kx::esocial
