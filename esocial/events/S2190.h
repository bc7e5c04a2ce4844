#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

struct TInfoRegPrelim {
    QString cpfTrab;
    QDate dtNascto;
    QDate dtAdm;
    QString matricula;
    int codCateg = 0;
    TNatAtividade natAtividade{}; // the first value is "not informed"
    TOwned<TinfoRegCTPS> infoRegCTPS;
};

// S-2190: the preliminary registration of an admission.
class TEvtAdmPrelim : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TInfoRegPrelim> infoRegPrelim;

    bool BuildXml() override;
};

struct TS2190CollectionItem {
    explicit TS2190CollectionItem(TKdxeSocial *owner) : evtAdmPrelim(owner) {}
    TTipoEvento TipoEvento = teS2190;
    TEvtAdmPrelim evtAdmPrelim;
};

class TS2190Collection : public TeSocialCollection<TS2190CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2190CollectionItem &New() { return append(std::make_unique<TS2190CollectionItem>(Owner)); }
    TS2190CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
