#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

// One procedure of the examination; order and result are left out until set.
struct TExameCollectionItem {
    QDate dtExm;
    QString procRealizado;
    QString obsProc;
    TOrdExame ordExame{kValores<TOrdExame>};    // not informed
    TIndResult indResult{kValores<TIndResult>}; // not informed
};
struct TExameCollection : TRecordList<TExameCollectionItem> {};

// The physician who issued the health certificate.
struct TMedico {
    QString nmMed;
    QString cpfMed;
    QString nisMed;
    QString nrCRM;
    QString ufCRM;
};

struct TAso {
    QDate dtAso;
    TResAso resAso{kValores<TResAso>}; // not informed
    TOwned<TExameCollection> exame;
    TOwned<TMedico> medico;
};

// The physician responsible for the monitoring programme.
struct TRespMonit {
    QString cpfResp;
    QString nmResp;
    QString nrCRM;
    QString ufCRM;
};

struct TexMedOcup {
    TTpExameOcup tpExameOcup{};
    TOwned<TAso> aso;
    TOwned<TRespMonit> respMonit;
};

// S-2220: an occupational medical examination and its health certificate.
class TevtMonit : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeVinculo> ideVinculo;
    TOwned<TexMedOcup> exMedOcup;

    bool BuildXml() override;
};

struct TS2220CollectionItem {
    explicit TS2220CollectionItem(TKdxeSocial *owner) : evtMonit(owner) {}
    TTipoEvento TipoEvento = teS2220;
    TevtMonit evtMonit;
};

class TS2220Collection : public TeSocialCollection<TS2220CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2220CollectionItem &New() { return append(std::make_unique<TS2220CollectionItem>(Owner)); }
    TS2220CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
