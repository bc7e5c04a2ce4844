#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

// The event to take back: its kind, its receipt and, by kind, the worker
// or the period it was about.
struct TInfoExclusao {
    TTipoEvento tpEvento = teS1000;
    QString nrRecEvt;
    TOwned<TideTrabalhador2> ideTrabalhador;
    TOwned<TIdeFolhaPagto> ideFolhaPagto;
};

// S-3000: the exclusion of an event sent before.
class TEvtExclusao : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TInfoExclusao> infoExclusao;

    bool BuildXml() override;
};

struct TS3000CollectionItem {
    explicit TS3000CollectionItem(TKdxeSocial *owner) : evtExclusao(owner) {}
    TTipoEvento TipoEvento = teS3000;
    TEvtExclusao evtExclusao;
};

class TS3000Collection : public TeSocialCollection<TS3000CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS3000CollectionItem &New() { return append(std::make_unique<TS3000CollectionItem>(Owner)); }
    TS3000CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
