#pragma once

#include "esocial/generation/ExecucaoeSocial.h"

#include <QStringList>

#include <stdexcept>

namespace kx::esocial::teste {

using kx::esocial::RespostaConsultaLote;
using kx::esocial::RespostaEnvioLote;

// The web service's answers, as the test scripts them.
class ServicoRoteirizado : public kx::esocial::TServicoLoteeSocial
{
public:
    RespostaEnvioLote envio;
    RespostaConsultaLote resposta;
    bool envioFalha = false, consultaFalha = false;
    QStringList chamadas;

    RespostaEnvioLote envia(int grupo, kx::esocial::ParteDoLote) override
    {
        chamadas << QStringLiteral("envia %1").arg(grupo);
        if (envioFalha)
            throw std::runtime_error("Falha de comunicação com o servidor");
        return envio;
    }
    RespostaConsultaLote consulta(const QString &protocolo) override
    {
        chamadas << QStringLiteral("consulta ") + protocolo;
        if (consultaFalha)
            throw std::runtime_error("Tempo esgotado na consulta");
        return resposta;
    }
};


} // namespace kx::esocial::teste

using kx::esocial::teste::ServicoRoteirizado;
