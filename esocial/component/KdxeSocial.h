#pragma once

#include "esocial/component/ConfiguracoeseSocial.h"
#include "esocial/component/DFeSSL.h"
#include "esocial/component/EventoseSocial.h"
#include "esocial/component/WebServiceseSocial.h"

#include <QObject>
#include <QString>

namespace kx::esocial {

// The eSocial component: what every event reaches through its owner, the
// settings and the signer, the container of the events and the services
// that send them.
class TKdxeSocial : public QObject
{
    Q_OBJECT

public:
    explicit TKdxeSocial(QObject *parent = nullptr);

    TConfiguracoeseSocial Configuracoes;
    TDFeSSL SSL;
    TEventos Eventos;
    TWebServices WebServices;
    // Extra trust anchors for the service's server; the system's otherwise.
    QString CaFile;

    // The signer takes the store's certificate of Certificados.NumeroSerie.
    bool CarregarCertificado(const kx::cert::CertificateStore &store, QString *erro = nullptr)
    {
        return SSL.CarregarCertificado(store, Configuracoes.Certificados.NumeroSerie, erro);
    }

    TeSocialStatus Status() const { return m_status; }
    // OnStatusChange only when the status changes.
    void SetStatus(TeSocialStatus status);

    // Posts the lot of the events of that group (1 initial and tables, 2
    // non-periodic, 3 periodic), or of the part of them from inicio, as many
    // as quantidade; every failure is raised, so true.
    bool SendLot(int grupo, int inicio = 0, int quantidade = -1);
    // Consults the processing of a lot; every failure is raised, so true.
    bool QueryLot(const QString &protocolo);

    // The endpoint of a service in the section of the environment
    // ("eSocial_H" restricted production, "eSocial_P" production), empty
    // when the list has none; versao the configured layout's number.
    void GetURL(TServicoeSocial servico, double &versao, QString &url);
    // One blank, then the namespace the lot service's action is built on.
    static QString NamespaceServico();
    static QString ModelName() { return QStringLiteral("eSocial"); }

signals:
    void OnStatusChange();
    // Every message the services send or receive, with its kind.
    void OnTransmissaoEventos(const QString &xml, kx::esocial::TeSocialEventos tipo);
    // Every log line of the services.
    void OnGerarLog(const QString &linha);

private:
    TeSocialStatus m_status = ssIdle;
    QString m_servicos;
    bool m_servicosLidos = false;
};

// The built-in services list: sections "eSocial_P" and "eSocial_H", one key
// per service name, the government's endpoints.
QString ListaServicoseSocial();

} // namespace kx::esocial
