#pragma once

#include "reinf/model/ListaReinf.h"
#include "reinf/model/ReinfEvento.h"

#include <QDate>

namespace kx::reinf {

// A kind of service of an invoice, with its retention.
class TinfoTpServCollectionItem
{
public:
    QString tpServico; // 9 digits
    double vlrBaseRet = 0;
    double vlrRetencao = 0;
    double vlrRetSub = 0;
    double vlrNRetPrinc = 0;
    double vlrServicos15 = 0;
    double vlrServicos20 = 0;
    double vlrServicos25 = 0;
    double vlrAdicional = 0;
    double vlrNRetAdic = 0;
};

class TinfoTpServCollection : public TRecordList<TinfoTpServCollectionItem>
{
};

class TnfsCollectionItem
{
public:
    QString serie;
    QString numDocto;
    QDate dtEmissaoNF;
    double vlrBruto = 0;
    QString obs;
    TinfoTpServCollection infoTpServ;
};

class TnfsCollection : public TRecordList<TnfsCollectionItem>
{
};

// A process behind a principal retention not made; codSuspPrinc 0 is none.
class TinfoProcRetPrCollectionItem
{
public:
    TTipoProcessoReinf tpProcRetPrinc{};
    QString nrProcRetPrinc;
    int codSuspPrinc = 0;
    double valorPrinc = 0;
};

class TinfoProcRetPrCollection : public TRecordList<TinfoProcRetPrCollectionItem>
{
};

// A process behind an additional retention not made.
class TinfoProcRetAdCollectionItem
{
public:
    TTipoProcessoReinf tpProcRetAdic{};
    QString nrProcRetAdic;
    int codSuspAdic = 0;
    double valorAdic = 0;
};

class TinfoProcRetAdCollection : public TRecordList<TinfoProcRetAdCollectionItem>
{
};

// The period's totals of one provider or taker, with its invoices and
// processes: what R-2010 and R-2020 share.
class TServicosRetidos
{
public:
    double vlrTotalBruto = 0;
    double vlrTotalRetPrinc = 0;
    double vlrTotalNRetPrinc = 0;
    double vlrTotalRetAdic = 0;
    double vlrTotalNRetAdic = 0;
    double vlrTotalBaseRet = 0;
    TnfsCollection nfs;
    TinfoProcRetPrCollection infoProcRetPr;
    TinfoProcRetAdCollection infoProcRetAd;
};

class TidePrestServ : public TServicosRetidos
{
public:
    QString cnpjPrestador;
    TIndCPRB indCPRB{};
};

class TideEstabObra
{
public:
    TTipoInscricaoReinf tpInscEstab = insCNPJ;
    QString nrInscEstab;
    TIndObra indObra{};
    TidePrestServ idePrestServ;
};

class TinfoServTom
{
public:
    TideEstabObra ideEstabObra;
};

// R-2010: services taken with INSS retention, per establishment and provider.
class TevtServTom : public TReinfEvento
{
public:
    using TReinfEvento::TReinfEvento;

    TIdeEvento2 ideEvento;
    TideContri ideContri;
    TinfoServTom infoServTom;

    bool GerarXML() override;
};

class TideTomador : public TServicosRetidos
{
public:
    TTipoInscricaoReinf tpInscTomador = insCNPJ;
    QString nrInscTomador;
    TIndObra indObra{};
};

class TideEstabPrest
{
public:
    TTipoInscricaoReinf tpInscEstabPrest = insCNPJ;
    QString nrInscEstabPrest;
    TideTomador ideTomador;
};

class TinfoServPrest
{
public:
    TideEstabPrest ideEstabPrest;
};

// R-2020: services provided with INSS retention, per establishment and taker.
class TevtServPrest : public TReinfEvento
{
public:
    using TReinfEvento::TReinfEvento;

    TIdeEvento2 ideEvento;
    TideContri ideContri;
    TinfoServPrest infoServPrest;

    bool GerarXML() override;
};

class TR2010CollectionItem
{
public:
    explicit TR2010CollectionItem(TKdxReinf *kdxReinf) : evtServTom(kdxReinf) {}
    const TTipoEventoReinf TipoEvento = teR2010;
    TevtServTom evtServTom;
};

class TR2020CollectionItem
{
public:
    explicit TR2020CollectionItem(TKdxReinf *kdxReinf) : evtServPrest(kdxReinf) {}
    const TTipoEventoReinf TipoEvento = teR2020;
    TevtServPrest evtServPrest;
};

using TR2010Collection = TReinfEventoCollection<TR2010CollectionItem>;
using TR2020Collection = TReinfEventoCollection<TR2020CollectionItem>;

} // namespace kx::reinf
