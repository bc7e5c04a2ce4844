#pragma once

#include "esocial/model/eSocialEvento.h"

#include <functional>

namespace kx::esocial {

// The body every table event shares: ideEvento, ideEmpregador, then the info
// group with its operation group around the identification group and, unless
// it is an exclusion, the data group and, on a change that has one, the new
// validity. Nothing of the data or the new validity goes into an exclusion.
inline void EscreveEventoDeTabela(TeSocialEvento &evento, TOperation operacao, const TIdeEvento &ideEvento,
                                  const TIdeEmpregador &ideEmpregador, const QString &tagInfo,
                                  const std::function<void()> &identificacao, const std::function<void()> &dados,
                                  const std::function<const TIdePeriodo *()> &novaValidade)
{
    evento.WriteIdeEvento(ideEvento);
    evento.WriteIdeEmpregador(ideEmpregador);
    evento.Gerador.WriteGroup(tagInfo);
    evento.WriteOperationOpen(operacao);
    identificacao();
    if (operacao != opExclusao) {
        dados();
        if (operacao == opAlteracao) {
            if (const TIdePeriodo *validade = novaValidade())
                evento.WriteIdePeriodo(*validade, QStringLiteral("novaValidade"));
        }
    }
    evento.WriteOperationClose(operacao);
    evento.Gerador.WriteGroup(QLatin1Char('/') + tagInfo);
}

// The new validity of an info group, when somebody created it.
template <class Info>
const TIdePeriodo *NovaValidadeDe(const Info &info)
{
    return info.HasNovaValidade() ? &info.novaValidade.get() : nullptr;
}

} // namespace kx::esocial
