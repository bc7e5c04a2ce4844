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
};

} // namespace kx::esocial
