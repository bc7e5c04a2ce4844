#pragma once

#include "esocial/component/ConfiguracoeseSocial.h"
#include "esocial/component/DFeSSL.h"
#include "esocial/component/EventoseSocial.h"

namespace kx::esocial {

// The eSocial component: what every event reaches through its owner, the
// settings and the signer, and the container of the events.
class TKdxeSocial
{
public:
    TKdxeSocial() : Eventos(this) {}
    TKdxeSocial(const TKdxeSocial &) = delete;
    TKdxeSocial &operator=(const TKdxeSocial &) = delete;

    TConfiguracoeseSocial Configuracoes;
    TDFeSSL SSL;
    TEventos Eventos;

    // The signer takes the store's certificate of Certificados.NumeroSerie.
    bool CarregarCertificado(const kx::cert::CertificateStore &store, QString *erro = nullptr)
    {
        return SSL.CarregarCertificado(store, Configuracoes.Certificados.NumeroSerie, erro);
    }
};

} // namespace kx::esocial
