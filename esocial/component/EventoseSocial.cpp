#include "esocial/component/EventoseSocial.h"

namespace kx::esocial {

TEventos::TEventos(TKdxeSocial *owner)
    : Iniciais(owner), Tabelas(owner), NaoPeriodicos(owner), Periodicos(owner)
{
}

void TEventos::cadaFamilia(void (TFamiliaeSocial::*passo)())
{
    for (TFamiliaeSocial *familia : Familias())
        (familia->*passo)();
}

void TEventos::ClearAll()
{
    cadaFamilia(&TFamiliaeSocial::Clear);
    Gerados.Clear();
}

void TEventos::Generate()
{
    cadaFamilia(&TFamiliaeSocial::Generate);
}

void TEventos::Sign()
{
    cadaFamilia(&TFamiliaeSocial::Sign);
}

void TEventos::Validate()
{
    cadaFamilia(&TFamiliaeSocial::Validate);
}

void TEventos::GenerateSignValidate()
{
    Generate();
    Sign();
    Validate();
}

void TEventos::SaveAll()
{
    Gerados.Clear();
    cadaFamilia(&TFamiliaeSocial::Save);
}

} // namespace kx::esocial
