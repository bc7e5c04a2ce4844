#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

struct TInfoAmbCollectionItem {
    QString codAmb;
    TLocalAmb localAmb{};
    QString dscSetor;
    TTpInsc tpInsc{};
    QString nrInsc;
};
struct TInfoAmbCollection : TRecordList<TInfoAmbCollectionItem> {};

struct TInfoAtiv {
    QString dscAtivDes;
};

struct TEpiCollectionItem {
    QString caEPI;
    QString dscEPI;
    TSimNao medProtecao{};
    TSimNao condFuncto{};
    TSimNao usoInint{};
    TSimNao przValid{};
    TSimNao periodicTroca{};
    TSimNao higienizacao{};
    QString docAval;
};
struct TEpiCollection : TRecordList<TEpiCollectionItem> {};

// The answers on the individual equipment of the S-1 layouts; each one not
// informed stays out.
struct TEpiCompl {
    TSimNaoFacultativo medProtecao{};
    TSimNaoFacultativo condFuncto{};
    TSimNaoFacultativo usoInint{};
    TSimNaoFacultativo przValid{};
    TSimNaoFacultativo periodicTroca{};
    TSimNaoFacultativo higienizacao{};
};

// The protective equipment: a caller that reports individual equipment asks
// for the epi list first; without it neither epi nor epiCompl is written.
struct TEpcEpi {
    TUtilizEPC utilizEPC{};
    TSimNao eficEpc{};
    TUtilizEPI utilizEPI{};
    TOnFirstUse<TEpiCollection> epi;
    TOwned<TEpiCompl> epiCompl;
    TSimNaoFacultativo eficEpi{};
    bool HasEpi() const { return epi.exists(); }
};

struct TAgNocCollectionItem {
    QString codAgNoc;
    QString dscAgNoc;
    TTpAval tpAval{};
    double intConc = 0;
    double limTol = 0;
    int unMed = 0;
    QString tecMedicao;
    QString nrProcJud;
    TOwned<TEpcEpi> epcEpi;
};
struct TAgNocCollection : TRecordList<TAgNocCollectionItem> {};

struct TRespRegCollectionItem {
    QString cpfResp;
    QString nisResp;
    QString nmResp;
    TIdeOC ideOC{}; // the first value: no council
    QString dscOC;
    QString nrOC;
    QString ufOC;
};
struct TRespRegCollection : TRecordList<TRespRegCollectionItem> {};

struct TObs {
    QString metErg;
    QString obsCompl;
};

struct TinfoExpRisco {
    QDate dtIniCondicao;
    QDate dtFimCondicao; // none when zero
    TOwned<TInfoAmbCollection> infoAmb;
    TOwned<TInfoAtiv> infoAtiv;
    TOwned<TAgNocCollection> agNoc;
    TOwned<TRespRegCollection> respReg;
    TOwned<TObs> obs;
};

// S-2240: the working conditions and the harmful agents a worker is exposed to.
class TEvtExpRisco : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeVinculo> ideVinculo;
    TOwned<TinfoExpRisco> infoExpRisco;

    bool BuildXml() override;
};

struct TS2240CollectionItem {
    explicit TS2240CollectionItem(TKdxeSocial *owner) : evtExpRisco(owner) {}
    TTipoEvento TipoEvento = teS2240;
    TEvtExpRisco evtExpRisco;
};

class TS2240Collection : public TeSocialCollection<TS2240CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2240CollectionItem &New() { return append(std::make_unique<TS2240CollectionItem>(Owner)); }
    TS2240CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
