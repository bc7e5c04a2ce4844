#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

struct TideLocalAcid {
    TTpInsc tpInsc{};
    QString nrInsc;
};

struct TLocalAcidente {
    TTpLocal tpLocal{};
    QString dscLocal;
    QString codAmb;
    QString tpLograd;
    QString dscLograd;
    QString nrLograd;
    QString complemento;
    QString bairro;
    QString cep;
    int codMunic = 0;
    QString uf;
    QString pais;
    QString codPostal;
    TOwned<TideLocalAcid> ideLocalAcid;
};

struct TParteAtingidaItem {
    int codParteAting = 0;
    TLateralidade lateralidade{};
};
struct TParteAtingidaCollection : TRecordList<TParteAtingidaItem> {};

struct TAgenteCausadorItem {
    int codAgntCausador = 0;
};
struct TAgenteCausadorCollection : TRecordList<TAgenteCausadorItem> {};

// The medical care of the accident; none while dtAtendimento is empty.
struct TAtestado {
    QString codCNES;
    QDate dtAtendimento;
    QString hrAtendimento; // hhmm
    TSimNao indInternacao{};
    int durTrat = 0;
    TSimNao indAfast{};
    int dscLesao = 0;
    QString dscCompLesao;
    QString diagProvavel;
    QString codCID;
    QString observacao;
    TOwned<TEmitente> emitente;
};

// The CAT this one reopens or reports the death of.
struct TCatOrigem {
    QString nrRecCatOrig;
};

struct TCat {
    QDate dtAcid;
    QString tpAcid;
    QString hrAcid;           // hhmm
    QString hrsTrabAntesAcid; // hhmm
    TTpCat tpCat{};
    TSimNao indCatObito{};
    QDate dtObito;
    TSimNao indComunPolicia{};
    int codSitGeradora = 0;
    TIniciatCAT iniciatCAT{};
    QString obsCAT;
    QDate ultDiaTrab;
    TSimNao houveAfast{};
    TOwned<TLocalAcidente> localAcidente;
    TOwned<TParteAtingidaCollection> parteAtingida;
    TOwned<TAgenteCausadorCollection> agenteCausador;
    TOwned<TAtestado> atestado;
    TOwned<TCatOrigem> catOrigem;
};

// S-2210: the communication of a work accident or occupational disease.
class TEvtCAT : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeVinculo> ideVinculo;
    TOwned<TCat> cat;

    bool BuildXml() override;
};

struct TS2210CollectionItem {
    explicit TS2210CollectionItem(TKdxeSocial *owner) : evtCAT(owner) {}
    TTipoEvento TipoEvento = teS2210;
    TEvtCAT evtCAT;
};

class TS2210Collection : public TeSocialCollection<TS2210CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2210CollectionItem &New() { return append(std::make_unique<TS2210CollectionItem>(Owner)); }
    TS2210CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
