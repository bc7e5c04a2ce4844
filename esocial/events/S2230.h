#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

// A medical certificate of the leave, with its issuer when somebody named one.
struct TinfoAtestadoItem {
    QString codCID;
    int qtdDiasAfast = 0;
    TOnFirstUse<TEmitente> emitente;
    bool HasEmitente() const { return emitente.exists(); }
};
struct TinfoAtestado : TRecordList<TinfoAtestadoItem> {};

struct TinfoCessao {
    QString cnpjCess;
    TInfOnus infOnus{};
};

struct TinfoMandSind {
    QString cnpjSind;
    TInfOnusRemun infOnusRemun{};
};

// The vesting period of the holidays taken as leave.
struct TperAquis {
    QDate dtInicio;
    QDate dtFim;
};

struct TinfoMandElet {
    QString cnpjMandElet;
    TSimNao indRemunCargo{};
};

struct TiniAfastamento : TAfastamento {
    TSimNao infoMesmoMtv{};           // "S"
    TTpAcidTransito tpAcidTransito{}; // "1"; the fourth value is "not informed"
    QString observacao;
    TOnFirstUse<TinfoAtestado> infoAtestado;
    TOwned<TinfoCessao> infoCessao;
    TOwned<TinfoMandSind> infoMandSind;
    TOwned<TperAquis> perAquis;
    TOwned<TinfoMandElet> infoMandElet;
    bool HasInfoAtestado() const { return infoAtestado.exists(); }
};

// The rectification of a leave already sent; origRetif 0 is none.
struct TinfoRetif {
    int origRetif = 0;
    TTpProc tpProc{};
    QString nrProc;
};

struct TfimAfastamento {
    QDate dtTermAfast;
};

struct TinfoAfastamento {
    TOwned<TiniAfastamento> iniAfastamento;
    TOwned<TinfoRetif> infoRetif;
    TOwned<TfimAfastamento> fimAfastamento;
};

// S-2230: a worker's temporary leave, its start, its end or both.
class TEvtAfastTemp : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeVinculo> ideVinculo;
    TOwned<TinfoAfastamento> infoAfastamento;

    bool BuildXml() override;
};

struct TS2230CollectionItem {
    explicit TS2230CollectionItem(TKdxeSocial *owner) : evtAfastTemp(owner) {}
    TTipoEvento TipoEvento = teS2230;
    TEvtAfastTemp evtAfastTemp;
};

class TS2230Collection : public TeSocialCollection<TS2230CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2230CollectionItem &New() { return append(std::make_unique<TS2230CollectionItem>(Owner)); }
    TS2230CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
