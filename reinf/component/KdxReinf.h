#pragma once

#include "common/KordexIni.h"
#include "esocial/component/DFeSSL.h"
#include "reinf/component/ConfiguracoesReinf.h"
#include "reinf/component/EventosReinf.h"

#include <QString>

#include <functional>

namespace kx::reinf {

// The Reinf component: the settings, the signer and the answers about the
// Reinf model (name, namespace, schemas, versions, endpoints) that events
// and web services ask.
class TKdxReinf
{
public:
    TKdxReinf() : Events(this) {}
    TKdxReinf(const TKdxReinf &) = delete;
    TKdxReinf &operator=(const TKdxReinf &) = delete;

    TConfiguracoesReinf Configuracoes;
    // The event container, bound to this component.
    TEventos Events;
    kx::esocial::TDFeSSL SSL; // signs with RSA-SHA256, the digest Reinf needs
    // The tax authority's hosts and service namespace, from kordex.ini.
    kx::ReinfEnderecos Enderecos;

    // Called with each request and answer text and its step, when set.
    std::function<void(const QString &texto, TEventosReinf passo)> OnTransmissaoEventos;
    std::function<void()> OnStatusChange;

    bool CarregarCertificado(const kx::cert::CertificateStore &store, QString *erro = nullptr)
    {
        return SSL.CarregarCertificado(store, Configuracoes.Certificados.NumeroSerie, erro);
    }
    void CarregarEnderecos(const kx::KordexIni &ini) { Enderecos = ini.reinfEnderecos(); }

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

private:
    quint8 m_status = 0;
};

// The services table: sections "Reinf_H" and "Reinf_P", keys of the
// service name, "_" and a layout figure, values the endpoint paths.
QString TabelaServicosReinf();

} // namespace kx::reinf
