#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

// S-2200: the admission of an employee, or the initial load of a bond that
// already existed, with the worker's data and the whole bond.
class TEvtAdmissao : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TTrabalhador> trabalhador;
    TOwned<TVinculo> vinculo;

    bool BuildXml() override;
};

struct TS2200CollectionItem {
    explicit TS2200CollectionItem(TKdxeSocial *owner) : evtAdmissao(owner) {}
    TTipoEvento TipoEvento = teS2200;
    TEvtAdmissao evtAdmissao;
};

class TS2200Collection : public TeSocialCollection<TS2200CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2200CollectionItem &New() { return append(std::make_unique<TS2200CollectionItem>(Owner)); }
    TS2200CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
