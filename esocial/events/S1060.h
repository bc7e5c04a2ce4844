#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

struct TIdeAmbiente {
    QString codAmb;
    QString iniValid;
    QString fimValid;
};

struct TDadosAmbiente {
    QString nmAmb;
    QString dscAmb;
    TLocalAmb localAmb{};
    TTpInsc tpInsc{};
    QString nrInsc;
    QString codLotacao;
};

struct TInfoAmbiente {
    TOwned<TIdeAmbiente> ideAmbiente;
    TOnFirstUse<TDadosAmbiente> dadosAmbiente;
    TOnFirstUse<TIdePeriodo> novaValidade;
    bool HasNovaValidade() const { return novaValidade.exists(); }
};

// S-1060: one work environment of the employer (only in the 02 layouts).
class TEvtTabAmbiente : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOperation Operation = opInclusao;
    TOwned<TIdeEvento> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TInfoAmbiente> infoAmbiente;

    bool BuildXml() override;
};

struct TS1060CollectionItem {
    explicit TS1060CollectionItem(TKdxeSocial *owner) : evtTabAmbiente(owner) {}
    TTipoEvento TipoEvento = teS1060;
    TEvtTabAmbiente evtTabAmbiente;
};

class TS1060Collection : public TeSocialCollection<TS1060CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1060CollectionItem &New() { return append(std::make_unique<TS1060CollectionItem>(Owner)); }
    TS1060CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
