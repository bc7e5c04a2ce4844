#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

struct TideHorContratual {
    QString codHorContrat;
    QString iniValid;
    QString fimValid;
};

struct TDadosHorContratual {
    QString hrEntr;  // hhmm
    QString hrSaida; // hhmm
    int durJornada = 0; // minutes
    TSimNao perHorFlexivel{};
    // Kept for the form; the layouts of this event have no element for it.
    TOwned<THorarioIntervaloCollection> horarioIntervalo;
};

struct TInfoHorContratual {
    TOwned<TideHorContratual> ideHorContratual;
    TOnFirstUse<TDadosHorContratual> dadosHorContratual;
    TOnFirstUse<TIdePeriodo> novaValidade;
    bool HasNovaValidade() const { return novaValidade.exists(); }
};

// S-1050: one contractual working schedule (only in the 02 layouts).
class TEvtTabHorTur : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOperation Operation = opInclusao;
    TOwned<TIdeEvento> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TInfoHorContratual> infoHorContratual;

    bool BuildXml() override;
};

struct TS1050CollectionItem {
    explicit TS1050CollectionItem(TKdxeSocial *owner) : evtTabHorTur(owner) {}
    TTipoEvento TipoEvento = teS1050;
    TEvtTabHorTur evtTabHorTur;
};

class TS1050Collection : public TeSocialCollection<TS1050CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1050CollectionItem &New() { return append(std::make_unique<TS1050CollectionItem>(Owner)); }
    TS1050CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
