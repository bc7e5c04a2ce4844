#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

// S-2205: a change of the worker's registration data from a given date.
class TEvtAltCadastral : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    QDate dtAlteracao;
    int CodCategoria = 0; // the worker's category, which decides whether the NIS is required
    TOwned<TIdeEvento2> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TTrabalhador> dadosTrabalhador;
    TOwned<TideTrabalhador> ideTrabalhador;

    bool BuildXml() override;

    void WriteAlteracao();
};

struct TS2205CollectionItem {
    explicit TS2205CollectionItem(TKdxeSocial *owner) : evtAltCadastral(owner) {}
    TTipoEvento TipoEvento = teS2205;
    TEvtAltCadastral evtAltCadastral;
};

class TS2205Collection : public TeSocialCollection<TS2205CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS2205CollectionItem &New() { return append(std::make_unique<TS2205CollectionItem>(Owner)); }
    TS2205CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
