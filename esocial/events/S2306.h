#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

// Of the mandate, union and lending bonds a change only restates the
// social-security regime.
struct TinfoMandEletS2306 {
    TSimNaoFacultativo indRemunCargo{}; // the first value: not informed
    TTpRegPrev tpRegPrev{};
};

struct TinfoDirSindS2306 {
    TTpRegPrevFacultativo tpRegPrev{}; // the first value: not informed
};

struct TinfoTrabCedidoS2306 {
    TTpRegPrevFacultativo tpRegPrev{}; // the first value: not informed
};

struct TinfoComplementaresS2306 {
    TOwned<TcargoFuncao> cargoFuncao;
    TOwned<TRemuneracao> remuneracao;
    TOwned<TinfoEstagiario> infoEstagiario;
    TOwned<TinfoMandEletS2306> infoMandElet;
    TOwned<TinfoDirSindS2306> infoDirigenteSindical;
    TOwned<TinfoTrabCedidoS2306> infoTrabCedido;
    TOwned<TLocalTrabGeral> localTrabGeral;
};

struct TinfoTSVAlteracao {
    QDate dtAlteracao;
    TNatAtividade natAtividade{}; // the first value: not informed
    TOwned<TinfoComplementaresS2306> infoComplementares;
};

// Whether the change carries infoComplementares: a position code, a fixed
// pay above zero, a traineeship or a workplace, in every layout.
bool ComplementaresDaAlteracao(const TinfoComplementaresS2306 &complementares);

// S-2306: a change of the contract of a worker without an employment bond.
class TEvtTSVAltContr : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TideTrabSemVinc> ideTrabSemVinculo;
    TOwned<TinfoTSVAlteracao> infoTSVAlteracao;

    bool BuildXml() override;
};

struct TS2306CollectionItem {
    explicit TS2306CollectionItem(TKdxeSocial *owner) : evtTSVAltContr(owner) {}
    TTipoEvento TipoEvento = teS2306;
    TEvtTSVAltContr evtTSVAltContr;
};

class TS2306Collection : public TeSocialCollection<TS2306CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2306CollectionItem &New() { return append(std::make_unique<TS2306CollectionItem>(Owner)); }
    TS2306CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
