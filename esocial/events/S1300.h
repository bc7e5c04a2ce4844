#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

// What the employer paid one union.
struct TContribSindItem {
    QString cnpjSindic;
    double vlrContribSind = 0;
};
struct TContribSindColecao : TRecordList<TContribSindItem> {};

// S-1300: the employer's union contributions of a period (02 layouts only).
class TEvtContrSindPatr : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento3> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TContribSindColecao> contribSind;

    bool BuildXml() override;
};

struct TS1300CollectionItem {
    explicit TS1300CollectionItem(TKdxeSocial *owner) : evtContrSindPatr(owner) {}
    TTipoEvento TipoEvento = teS1300;
    TEvtContrSindPatr evtContrSindPatr;
};

class TS1300Collection : public TeSocialCollection<TS1300CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1300CollectionItem &New() { return append(std::make_unique<TS1300CollectionItem>(Owner)); }
    TS1300CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
