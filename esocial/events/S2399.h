#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

// One payment statement of the end of activity.
struct TDMDevCollectionItemS2399 {
    QString ideDmDev;
    TOwned<TideEstabLotCollection> ideEstabLot;
    TSimNaoFacultativo indRRA{};
    TOnFirstUse<TInfoRRA> infoRRA;
    bool HasInfoRRA() const { return infoRRA.exists(); }
};
struct TDmDevCollectionS2399 : TRecordList<TDMDevCollectionItemS2399> {};

struct TVerbasRescS2399 : TVerbasResc {
    TOwned<TDmDevCollectionS2399> dmDev;
};

struct TRemunAposTerm {
    TIndRemun indRemun{}; // the first value: not informed
    QDate dtFimRemun;
};

struct TInfoTSVTermino {
    QDate dtTerm;
    QString mtvDesligTSV; // two digits
    TOwned<TVerbasRescS2399> verbasResc;
    TOwned<TQuarentena> quarentena;
    TPensAlim pensAlim{};
    double percAliment = 0;
    double vrAlim = 0;
    TOwned<TMudancaCPF3> mudancaCPF;
    QString nrProcTrab;
    TOwned<TRemunAposTerm> remunAposTerm;
};

// S-2399: the end of the activity of a worker without an employment bond.
class TEvtTSVTermino : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TideTrabSemVinc> ideTrabSemVinculo;
    TOwned<TInfoTSVTermino> infoTSVTermino;

    bool BuildXml() override;
};

struct TS2399CollectionItem {
    explicit TS2399CollectionItem(TKdxeSocial *owner) : evtTSVTermino(owner) {}
    TTipoEvento TipoEvento = teS2399;
    TEvtTSVTermino evtTSVTermino;
};

class TS2399Collection : public TeSocialCollection<TS2399CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2399CollectionItem &New() { return append(std::make_unique<TS2399CollectionItem>(Owner)); }
    TS2399CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
