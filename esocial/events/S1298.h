#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

// S-1298: the reopening of a closed period, so that its periodic events can
// be sent again.
class TEvtReabreEvPer : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento4> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;

    bool BuildXml() override;
};

struct TS1298CollectionItem {
    explicit TS1298CollectionItem(TKdxeSocial *owner) : evtReabreEvPer(owner) {}
    TTipoEvento TipoEvento = teS1298;
    TEvtReabreEvPer evtReabreEvPer;
};

class TS1298Collection : public TeSocialCollection<TS1298CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1298CollectionItem &New() { return append(std::make_unique<TS1298CollectionItem>(Owner)); }
    TS1298CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
