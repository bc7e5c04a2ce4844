#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

// The union leader's bond at the entity of origin.
struct TinfoDirSindS2300 {
    int categOrig = 0;
    TTpInsc tpInsc{};
    QString nrInsc; // also the CNPJ of origin of the 02 layouts
    QDate dtAdmOrig;
    QString matricOrig;
    TTpRegTrab tpRegTrab{};
    TTpRegPrev tpRegPrev{};
};

// A worker lent by another entity.
struct TinfoTrabCedidoS2300 {
    int categOrig = 0;
    QString cnpjCednt;
    QString matricCed;
    QDate dtAdmCed;
    TTpRegTrab tpRegTrab{};
    TTpRegPrev tpRegPrev{};
    TInfOnus infOnus{};
};

// An elected official's bond at the entity of origin.
struct TinfoMandEletS2300 {
    TSimNaoFacultativo indRemunCargo{};
    TTpRegTrab tpRegTrab{};
    TTpRegPrev tpRegPrev{};
    QString cnpjOrig;
    int categOrig = 0;
    QString matricOrig;
    QDate dtExercOrig;
};

struct TinfoComplementaresS2300 {
    TOwned<TcargoFuncao> cargoFuncao;
    TOwned<TRemuneracao> remuneracao;
    TOwned<TFGTS> FGTS;
    TOwned<TinfoDirSindS2300> infoDirigenteSindical;
    TOwned<TinfoTrabCedidoS2300> infoTrabCedido;
    TOwned<TinfoEstagiario> infoEstagiario;
    TOwned<TinfoMandEletS2300> infoMandElet;
    TOwned<TLocalTrabGeral> localTrabGeral;
};

struct TTermino {
    QDate dtTerm;
};

struct TinfoTSVInicio {
    TSimNao cadIni{};
    int codCateg = 0;
    QDate dtInicio;
    TNatAtividade natAtividade{}; // the first value: not informed
    TOwned<TinfoComplementaresS2300> infoComplementares;
    TOwned<TAfastamento> afastamento;
    TOwned<TTermino> termino;
    TOwned<TMudancaCPF2> mudancaCPF;
    QString matricula;
    QString nrProcTrab;
};

// Whether the start carries infoComplementares: a position, a fixed pay, an
// FGTS option, a union, lending or traineeship bond, or a workplace. An
// elected mandate alone does not bring the group.
bool ComplementaresDoInicio(TVersaoeSocial versao, const TinfoComplementaresS2300 &complementares);

// S-2300: the start of a worker without an employment bond.
class TEvtTSVInicio : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TTrabalhador> trabalhador;
    TOwned<TinfoTSVInicio> infoTSVInicio;

    bool BuildXml() override;
};

struct TS2300CollectionItem {
    explicit TS2300CollectionItem(TKdxeSocial *owner) : evtTSVInicio(owner) {}
    TTipoEvento TipoEvento = teS2300;
    TEvtTSVInicio evtTSVInicio;
};

class TS2300Collection : public TeSocialCollection<TS2300CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2300CollectionItem &New() { return append(std::make_unique<TS2300CollectionItem>(Owner)); }
    TS2300CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
