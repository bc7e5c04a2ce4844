#pragma once

#include "esocial/component/ConfiguracoeseSocial.h"
#include "esocial/component/DFeSSL.h"

namespace kx::esocial {

// The eSocial component: what every event reaches through its owner, the
// settings and the signer.
class TKdxeSocial
{
public:
    TConfiguracoeseSocial Configuracoes;
    TDFeSSL SSL;

    // The signer takes the store's certificate of Certificados.NumeroSerie.
    bool CarregarCertificado(const kx::cert::CertificateStore &store, QString *erro = nullptr)
    {
        return SSL.CarregarCertificado(store, Configuracoes.Certificados.NumeroSerie, erro);
    }
};

} // namespace kx::esocial
