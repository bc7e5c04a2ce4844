#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

struct TIdeCargo {
    QString codCargo;
    QString iniValid;
    QString fimValid;
};

struct TLeiCargo {
    QString nrLei;
    QDate dtLei;
};

struct TCargoPublico {
    TAcumCargo acumCargo{};
    TContagemEsp contagemEsp{};
    TSimNao dedicExcl{};
    TOwned<TLeiCargo> leiCargo;
};

struct TDadosCargo {
    QString nmCargo;
    QString codCBO;
    TOnFirstUse<TCargoPublico> cargoPublico;
    bool HasCargoPublico() const { return cargoPublico.exists(); }
};

struct TInfoCargo {
    TOwned<TIdeCargo> ideCargo;
    TOnFirstUse<TDadosCargo> dadosCargo;
    TOnFirstUse<TIdePeriodo> novaValidade;
    bool HasNovaValidade() const { return novaValidade.exists(); }
};

// S-1030: one job position of the employer (only in the 02 layouts).
class TEvtTabCargo : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOperation Operation = opInclusao;
    TOwned<TIdeEvento> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TInfoCargo> infoCargo;

    bool BuildXml() override;
};

struct TS1030CollectionItem {
    explicit TS1030CollectionItem(TKdxeSocial *owner) : evtTabCargo(owner) {}
    TTipoEvento TipoEvento = teS1030;
    TEvtTabCargo evtTabCargo;
};

class TS1030Collection : public TeSocialCollection<TS1030CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1030CollectionItem &New() { return append(std::make_unique<TS1030CollectionItem>(Owner)); }
    TS1030CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
