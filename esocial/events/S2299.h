#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

// ---- the severance amounts ----

struct TInfoPerApurS2299 {
    TOwned<TideEstabLotCollection> ideEstabLot;
};

struct TIdePeriodoItemS2299 {
    QString perRef; // yyyy-MM
    TOwned<TideEstabLotCollection> ideEstabLot;
};
struct TIdePeriodoCollectionS2299 : TRecordList<TIdePeriodoItemS2299> {};

// An agreement, convention or other instrument that pays earlier periods.
struct TIdeADCItemS2299 {
    QDate dtAcConv;
    TTpAcConv tpAcConv{};
    QString compAcConv; // yyyy-MM
    QDate dtEfAcConv;
    QString dsc;
    TOwned<TIdePeriodoCollectionS2299> idePeriodo;
};
struct TIdeADCCollectionS2299 : TRecordList<TIdeADCItemS2299> {};

struct TInfoPerAntS2299 {
    TOwned<TIdeADCCollectionS2299> ideADC;
};

// One payment statement of the termination.
struct TDMDevCollectionItemS2299 {
    QString ideDmDev;
    TOnFirstUse<TInfoPerApurS2299> infoPerApur;
    TOnFirstUse<TInfoPerAntS2299> infoPerAnt;
    TOwned<TInfoTrabIntermCollection> infoTrabInterm;
    TSimNaoFacultativo indRRA{};
    TOnFirstUse<TInfoRRA> infoRRA;
    bool HasInfoPerApur() const { return infoPerApur.exists(); }
    bool HasInfoPerAnt() const { return infoPerAnt.exists(); }
    bool HasInfoRRA() const { return infoRRA.exists(); }
};
struct TDmDevCollectionS2299 : TRecordList<TDMDevCollectionItemS2299> {};

// The lawsuit of the social-security contribution.
struct TProcCS {
    QString nrProcJud;
};

struct TVerbasRescS2299 : TVerbasResc {
    TOwned<TDmDevCollectionS2299> dmDev;
    TOwned<TProcCS> procCS;
};

// ---- the dismissal ----

struct TConsigFGTSItem {
    TSimNao idConsig{};
    QString insConsig;
    QString nrContr;
};
struct TConsigFGTSCollection : TRecordList<TConsigFGTSItem> {};

// The new holder of a domestic bond.
struct TtransfTit {
    QString cpfSubstituto;
    QDate dtNascto;
};

struct TRemunAposDeslig {
    TIndRemun indRemun{}; // the first value: not informed
    QDate dtFimRemun;
};

struct TInfoDeslig {
    QString mtvDeslig; // two digits
    QDate dtDeslig;
    TSimNao indPagtoAPI{};
    QDate dtProjFimAPI;
    TPensAlim pensAlim{};
    double percAliment = 0;
    double vrAlim = 0;
    QString nrCertObito;
    QString nrProcTrab;
    TSimNaoFacultativo indPDV{};
    TIndCumprParc indCumprParc{};
    QString observacao;
    TOwned<TObservacoesCollection> observacoes;
    TOwned<TSucessaoVinc2> sucessaoVinc;
    TOnFirstUse<TVerbasRescS2299> verbasResc;
    TOwned<TQuarentena> quarentena;
    TOwned<TConsigFGTSCollection> consigFGTS;
    TOwned<TtransfTit> transfTit;
    int qtdDiasInterm = -1; // not informed
    TOwned<TMudancaCPF3> mudancaCPF;
    int codCategTrab = 0; // not written: decides qtdDiasInterm
    TOnFirstUse<TinfoIntermCollection> infoInterm;
    QDate dtAvPrv;
    TOwned<TRemunAposDeslig> remunAposDeslig;
    bool HasVerbasResc() const { return verbasResc.exists(); }
    bool HasInfoInterm() const { return infoInterm.exists(); }
};

// S-2299: the end of an employment bond with its severance amounts.
class TEvtDeslig : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeVinculo> ideVinculo;
    TOwned<TInfoDeslig> infoDeslig;

    bool BuildXml() override;
};

struct TS2299CollectionItem {
    explicit TS2299CollectionItem(TKdxeSocial *owner) : evtDeslig(owner) {}
    TTipoEvento TipoEvento = teS2299;
    TEvtDeslig evtDeslig;
};

class TS2299Collection : public TeSocialCollection<TS2299CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2299CollectionItem &New() { return append(std::make_unique<TS2299CollectionItem>(Owner)); }
    TS2299CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
