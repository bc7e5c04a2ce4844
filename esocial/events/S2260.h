#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

struct Tjornada {
    QString codHorContrat;
    QString dscJornada;
};

struct TlocalTrab {
    QString indLocal; // one character
    TOwned<TBrasil> localTrabInterm;
};

struct TInfoConvInterm {
    QString codConv;
    QDate dtInicio;
    QDate dtFim;
    QDate dtPrevPgto;
    TOwned<Tjornada> jornada;
    TOwned<TlocalTrab> localTrab;
};

// S-2260: a call of an intermittent worker (02 layouts only).
class TEvtConvInterm : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeVinculo> ideVinculo;
    TOwned<TInfoConvInterm> infoConvInterm;

    bool BuildXml() override;
};

struct TS2260CollectionItem {
    explicit TS2260CollectionItem(TKdxeSocial *owner) : evtConvInterm(owner) {}
    TTipoEvento TipoEvento = teS2260;
    TEvtConvInterm evtConvInterm;
};

class TS2260Collection : public TeSocialCollection<TS2260CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2260CollectionItem &New() { return append(std::make_unique<TS2260CollectionItem>(Owner)); }
    TS2260CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
