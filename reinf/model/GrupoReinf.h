#pragma once

#include "common/Money.h"
#include "esocial/model/GrupoXml.h"
#include "reinf/model/ConversaoReinf.h"

#include <QVariant>

// The Reinf groups are tables of the same declared elements as eSocial's,
// over the Reinf layout versions.
namespace kx::esocial {

template <>
struct FaixaDeVersoes<kx::reinf::TVersaoReinf> {
    static constexpr kx::reinf::TVersaoReinf primeira = kx::reinf::v1_03_00;
    static constexpr kx::reinf::TVersaoReinf ultima = kx::reinf::v2_01_02;
};

} // namespace kx::esocial

namespace kx::reinf {

template <class Evento, class Registro>
using ElementoReinf = kx::esocial::ElementoXml<Evento, Registro, TVersaoReinf>;

// An amount as the field writer takes it: rounded to the cent once, by the
// shared rule, so what is written is what the books hold.
inline QVariant ValorReinf(double valor)
{
    return kx::centavos(valor);
}

} // namespace kx::reinf
