#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

struct TDetAvPrevio {
    QDate dtAvPrv;
    QDate dtPrevDeslig;
    QString observacao;
};

struct TCancAvPrevio {
    QDate dtCancAvPrv;
    QString observacao;
};

struct TInfoAvPrevio {
    TOwned<TDetAvPrevio> detAvPrevio;
    TOwned<TCancAvPrevio> cancAvPrevio;
};

// S-2250: a notice of termination, or its cancellation (02 layouts only).
class TEvtAvPrevio : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeVinculo> ideVinculo;
    TOwned<TInfoAvPrevio> infoAvPrevio;

    bool BuildXml() override;
};

struct TS2250CollectionItem {
    explicit TS2250CollectionItem(TKdxeSocial *owner) : evtAvPrevio(owner) {}
    TTipoEvento TipoEvento = teS2250;
    TEvtAvPrevio evtAvPrevio;
};

class TS2250Collection : public TeSocialCollection<TS2250CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2250CollectionItem &New() { return append(std::make_unique<TS2250CollectionItem>(Owner)); }
    TS2250CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
