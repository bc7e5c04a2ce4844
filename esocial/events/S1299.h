#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

// Which periodic events the employer sent for the period. A fresh record
// declares them all sent ("S" is the first value).
struct TInfoFech {
    TSimNao evtRemun{};
    TSimNao evtPgtos{};
    TSimNao evtAqProd{};
    TSimNao evtComProd{};
    TSimNao evtContratAvNP{};
    TSimNao evtInfoComplPer{};
    QString compSemMovto; // yyyy-MM: a month without movement
    TSimNaoFacultativo indExcApur1250{};
    TSimNaoFacultativo transDCTFWeb{};
    TSimNaoFacultativo naoValid{};
};

// S-1299: the closing of the periodic events of a period of assessment.
class TEvtFechaEvPer : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento4> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeRespInf> ideRespInf;
    TOwned<TInfoFech> infoFech;

    // A failure names the person responsible too, in every layout.
    bool BuildXml() override;
};

struct TS1299CollectionItem {
    explicit TS1299CollectionItem(TKdxeSocial *owner) : evtFechaEvPer(owner) {}
    TTipoEvento TipoEvento = teS1299;
    TEvtFechaEvPer evtFechaEvPer;
};

class TS1299Collection : public TeSocialCollection<TS1299CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1299CollectionItem &New() { return append(std::make_unique<TS1299CollectionItem>(Owner)); }
    TS1299CollectionItem &Add() { return New(); }
};

// Whether a monthly period (yyyy-MM) is June 2021 or earlier, comparing
// year·12 + month; EKdxException when the period is not yyyy-MM.
bool PeriodoAteJunho2021(const QString &perApur);

} // namespace kx::esocial
