#pragma once

#include "common/KordexIni.h"
#include "esocial/component/DFeSSL.h"
#include "reinf/component/ConfiguracoesReinf.h"
#include "reinf/component/EventosReinf.h"
#include "reinf/ws/WebServicesReinf.h"

#include <QString>

#include <functional>

namespace kx::reinf {

// The Reinf component: the settings, the signer and the answers about the
// Reinf model (name, namespace, schemas, versions, endpoints) that events
// and web services ask.
class TKdxReinf
{
public:
    TKdxReinf() : Events(this), Services(this) {}
    TKdxReinf(const TKdxReinf &) = delete;
    TKdxReinf &operator=(const TKdxReinf &) = delete;

    TConfiguracoesReinf Configuracoes;
    // The event container, bound to this component.
    TEventos Events;
    kx::esocial::TDFeSSL SSL; // signs with RSA-SHA256, the digest Reinf needs
    // The tax authority's hosts and service namespace, from kordex.ini.
    kx::ReinfEnderecos Enderecos;
    // Extra trust anchors for the service's server; the system's otherwise.
    QString CaFile;

    // Called with each request and answer text and its step, when set.
    std::function<void(const QString &texto, TEventosReinf passo)> OnTransmissaoEventos;
    std::function<void()> OnStatusChange;
    // Every log line of the services; setting tratado keeps an error from
    // being raised and a message from being shown.
    std::function<void(const QString &linha, bool &tratado)> OnGerarLog;
    // A message the services show when WebServices.Visualizar is set.
    std::function<void(const QString &texto)> OnExibirMensagem;

    // The batch sender and the two consultations.
    TWebServices Services;

    bool CarregarCertificado(const kx::cert::CertificateStore &store, QString *erro = nullptr)
    {
        return SSL.CarregarCertificado(store, Configuracoes.Certificados.NumeroSerie, erro);
    }
    // The hosts, the namespace and the wait for an answer.
    void CarregarEnderecos(const kx::KordexIni &ini);

    // 0 idle, 1 sending a batch, 2 consulting.
    quint8 Status() const { return m_status; }
    // Fires OnStatusChange only when the status changes.
    void SetStatus(quint8 status);

    static QString ModelName() { return QStringLiteral("Reinf"); }
    QString NamespaceUri() const { return Enderecos.namespaceServico + QStringLiteral("RecepcaoLoteReinf"); }
    // The schema stem of an operation ("EnviarLoteEventos" →
    // "EnvioLoteEventos"); empty for any other text.
    static QString SchemaForService(const QString &servico);
    // 1.3 → "1_3_0"; zero or less → "".
    static QString VersionToText(double versao);
    // "1_3_0" → 1.3, "2_2" → 2.2; "" or unreadable → 0.
    static double TextToVersion(const QString &texto);

    // The endpoint of a layout (0 batch, 1 consultation) for the version
    // asked in versao: the table's entry of that version or of the highest
    // one below it, on the host of the environment and layout family; empty
    // when the table or the host has none. versao comes back as the figure
    // of the configured layout.
    void ReadServiceParams(int layout, double &versao, QString &url) const;
    // The configured layout's figure as "0.00".
    QString ReadServiceVersion(int layout) const;

    // Posts the batch of every event of Events and reads the answer into
    // Services.EnvioLote; a failure raises EKdxDFeException, so the answer
    // is always true.
    bool SendLot();
    // The text in UTF-8 under the name, in PathSalvar when the name has no
    // folder; the folder is created when missing. EKdxDFeException when the
    // name is empty or the file cannot be written.
    void GravarArquivo(const QString &nome, const QString &texto) const;

private:
    quint8 m_status = 0;
};

// The services table: sections "Reinf_H" and "Reinf_P", keys of the
// service name, "_" and a layout figure, values the endpoint paths.
QString TabelaServicosReinf();

} // namespace kx::reinf
