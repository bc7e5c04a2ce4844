#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

// The reason of a public servant's contract change.
struct TServPubl {
    TMtvAlter mtvAlter{};
};

struct TInfoContratoS2206 : TInfoContrato {
    TOnFirstUse<TServPubl> servPubl;
    bool HasServPubl() const { return servPubl.exists(); }
};

// The change itself; of the bond only the social-security regime is read.
struct TAltContratual {
    QDate dtAlteracao;
    QDate dtEf; // the date of effect, none when zero
    QString dscAlt;
    TOwned<TVinculo> vinculo;
    TOwned<TInfoRegimeTrab> infoRegimeTrab;
    TOwned<TInfoContratoS2206> infoContrato;
};

// S-2206: a change of an employee's contract.
class TEvtAltContratual : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeVinculo> ideVinculo;
    TOwned<TAltContratual> altContratual;

    bool BuildXml() override;

    void WriteAltContratual();
};

struct TS2206CollectionItem {
    explicit TS2206CollectionItem(TKdxeSocial *owner) : evtAltContratual(owner) {}
    TTipoEvento TipoEvento = teS2206;
    TEvtAltContratual evtAltContratual;
};

class TS2206Collection : public TeSocialCollection<TS2206CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2206CollectionItem &New() { return append(std::make_unique<TS2206CollectionItem>(Owner)); }
    TS2206CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
