#pragma once

#include "reinf/model/ListaReinf.h"
#include "reinf/model/ReinfEvento.h"

namespace kx::reinf {

// R-2098: the reopening of a taxpayer's period.
class TevtReabreEvPer : public TReinfEvento
{
public:
    using TReinfEvento::TReinfEvento;

    TIdeEvento2 ideEvento;
    TideContri ideContri;

    bool GerarXML() override;
};

class TideRespInf
{
public:
    QString nmResp;
    QString cpfResp;
    QString telefone;
    QString email;
};

// Which kinds of periodic event the month holds; a flag never set is "S".
class TinfoFech
{
public:
    TSimNaoReinf evtServTm = snSim;
    TSimNaoReinf evtServPr = snSim;
    TSimNaoReinf evtAssDespRec = snSim;
    TSimNaoReinf evtAssDespRep = snSim;
    TSimNaoReinf evtComProd = snSim;
    TSimNaoReinf evtCPRB = snSim;
    TSimNaoReinf evtPgtos = snSim;
    QString compSemMovto; // "yyyy-mm"
    TSimNaoReinf evtAquis = snSim;
};

// R-2099: the closing of a taxpayer's period.
class TevtFechaEvPer : public TReinfEvento
{
public:
    using TReinfEvento::TReinfEvento;

    TIdeEvento2 ideEvento;
    TideContri ideContri;
    TideRespInf ideRespInf;
    TinfoFech infoFech;

    bool GerarXML() override;
};

class TR2098CollectionItem
{
public:
    explicit TR2098CollectionItem(TKdxReinf *kdxReinf) : evtReabreEvPer(kdxReinf) {}
    const TTipoEventoReinf TipoEvento = teR2098;
    TevtReabreEvPer evtReabreEvPer;
};

class TR2099CollectionItem
{
public:
    explicit TR2099CollectionItem(TKdxReinf *kdxReinf) : evtFechaEvPer(kdxReinf) {}
    const TTipoEventoReinf TipoEvento = teR2099;
    TevtFechaEvPer evtFechaEvPer;
};

using TR2098Collection = TReinfEventoCollection<TR2098CollectionItem>;
using TR2099Collection = TReinfEventoCollection<TR2099CollectionItem>;

} // namespace kx::reinf
