#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

// The previous employer of a succession, with the admission date there.
struct TSucessaoVincRemun {
    TTpInsc tpInsc{};
    QString nrInsc;
    QString matricAnt;
    QDate dtAdm;
    QString observacao;
};

struct TInfoComplem {
    QString nmTrab;
    QDate dtNascto;
    QString codCBO;
    TNatAtividade natAtividade{}; // the first value is "not informed"
    int qtdDiasTrab = 0;
    TOnFirstUse<TSucessaoVincRemun> sucessaoVinc;
    bool HasSucessaoVinc() const { return sucessaoVinc.exists(); }
};

struct TeS1200IdeTrabalhador : TideTrabalhador2 {
    TOnFirstUse<TInfoMV> infoMV;
    TOnFirstUse<TInfoComplem> infoComplem;
    TOnFirstUse<TProcJudTrabCollection> procJudTrab;
    TOnFirstUse<TinfoIntermCollection> infoInterm;
    bool HasInfoMV() const { return infoMV.exists(); }
    bool HasInfoComplem() const { return infoComplem.exists(); }
    bool HasProcJudTrab() const { return procJudTrab.exists(); }
    bool HasInfoInterm() const { return infoInterm.exists(); }
};

struct TRemunPer1200CollectionItem : TRemunPerCollectionItem {
    TIndSimples indSimples{}; // the first value is "not informed"
    TOnFirstUse<TInfoAgNocivo> infoAgNocivo;
    TOwned<TInfoTrabIntermCollection> infoTrabInterm;
    bool HasInfoAgNocivo() const { return infoAgNocivo.exists(); }
};
struct TRemunPer1200Collection : TRecordList<TRemunPer1200CollectionItem> {};

// One establishment and lotation, for the period itself or an earlier one.
struct TIdeEstabLotCollectionItemS1200 {
    TTpInsc tpInsc{};
    QString nrInsc;
    QString codLotacao;
    int qtdDiasAv = 0; // for the period itself only
    TOwned<TRemunPer1200Collection> remunPerApur;
    TOwned<TRemunPer1200Collection> remunPerAnt;
};
struct TIdeEstabLotCollectionS1200 : TRecordList<TIdeEstabLotCollectionItemS1200> {};

struct TInfoPerApur {
    TOwned<TIdeEstabLotCollectionS1200> ideEstabLot;
};

struct TIdePeriodoCollectionItem {
    QString perRef; // yyyy-MM
    TOwned<TIdeEstabLotCollectionS1200> ideEstabLot;
};
struct TIdePeriodoCollection : TRecordList<TIdePeriodoCollectionItem> {};

// An agreement, convention or other instrument that pays earlier periods.
struct TIdeADCCollectionItem {
    QDate dtAcConv;
    TTpAcConv tpAcConv{};
    QString compAcConv; // yyyy-MM
    QDate dtEfAcConv;
    QString dsc;
    TSimNao remunSuc{};
    TOwned<TIdePeriodoCollection> idePeriodo;
};
struct TIdeADCCollection : TRecordList<TIdeADCCollectionItem> {};

struct TInfoPerAnt {
    TOwned<TIdeADCCollection> ideADC;
};

struct TInfoComplCont {
    QString codCBO;
    TNatAtividade natAtividade{}; // the first value is "not informed"
    int qtdDiasTrab = 0;
};

// One payment statement of the period.
struct TDMDevCollectionItemS1200 {
    QString ideDmDev;
    int codCateg = 0;
    TSimNaoFacultativo indRRA{};
    TOnFirstUse<TInfoRRA> infoRRA;
    TOnFirstUse<TInfoPerApur> infoPerApur;
    TOnFirstUse<TInfoPerAnt> infoPerAnt;
    TOwned<TInfoTrabIntermCollection> infoTrabInterm;
    TOnFirstUse<TInfoComplCont> infoComplCont;
    bool HasInfoRRA() const { return infoRRA.exists(); }
    bool HasInfoPerApur() const { return infoPerApur.exists(); }
    bool HasInfoPerAnt() const { return infoPerAnt.exists(); }
    bool HasInfoComplCont() const { return infoComplCont.exists(); }
};
struct TDMDevCollectionS1200 : TRecordList<TDMDevCollectionItemS1200> {};

// S-1200: one worker's pay of one period, statement by statement.
class TEvtRemun : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento3> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TeS1200IdeTrabalhador> ideTrabalhador;
    TOwned<TDMDevCollectionS1200> dmDev;

    bool BuildXml() override;
};

struct TS1200CollectionItem {
    explicit TS1200CollectionItem(TKdxeSocial *owner) : evtRemun(owner) {}
    TTipoEvento TipoEvento = teS1200;
    TEvtRemun evtRemun;
};

class TS1200Collection : public TeSocialCollection<TS1200CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1200CollectionItem &New() { return append(std::make_unique<TS1200CollectionItem>(Owner)); }
    TS1200CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
