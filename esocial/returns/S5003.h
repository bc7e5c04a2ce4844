#pragma once

#include "esocial/returns/Totalizador.h"

// S-5003: the FGTS bases and deposits of one worker in one period, per
// establishment, lotação and contract, as the government computed them.
namespace kx::esocial::s5003 {

struct TsucessaoVinc {
    TTpInsc tpInsc{};
    QString nrInsc;
    QString matricAnt;
    QDate dtAdm;
};

struct TProcCS {
    QString nrProcJud;
};

struct TideProcessoFGTSCollectionItem {
    QString nrProc;
};
struct TideProcessoFGTSCollection : TRecordList<TideProcessoFGTSCollectionItem> {};

struct TdetRubrSuspCollectionItem {
    QString codRubr;
    QString ideTabRubr;
    double vrRubr = 0;
    TOnFirstUse<TideProcessoFGTSCollection> ideProcessoFGTS;
};
struct TdetRubrSuspCollection : TRecordList<TdetRubrSuspCollectionItem> {};

struct TBasePerApurCollectionItem {
    int tpValor = 0;
    int indIncid = 0;
    double remFGTS = 0;
    double dpsFGTS = 0;
    TOnFirstUse<TdetRubrSuspCollection> detRubrSusp;
};
struct TBasePerApurCollection : TRecordList<TBasePerApurCollectionItem> {};

struct TBasePerAntECollectionItem {
    int tpValorE = 0;
    int indIncidE = 0;
    double remFGTSE = 0;
    double dpsFGTSE = 0;
    TOnFirstUse<TdetRubrSuspCollection> detRubrSusp;
};
struct TBasePerAntECollection : TRecordList<TBasePerAntECollectionItem> {};

struct TinfoBasePerAntECollectionItem {
    QString perRef;
    QString tpAcConv;
    TOnFirstUse<TBasePerAntECollection> basePerAntE;
};
struct TinfoBasePerAntECollection : TRecordList<TinfoBasePerAntECollectionItem> {};

struct TInfoBaseFGTS {
    TOnFirstUse<TBasePerApurCollection> basePerApur;
    TOnFirstUse<TinfoBasePerAntECollection> infoBasePerAntE;
};

struct TInfoTrabFGTSCollectionItem {
    QString matricula;
    int codCateg = 0;
    int categOrig = 0;
    TTpRegTrab tpRegTrab{};
    TSimNaoFacultativo remunSuc{};
    QDate dtAdm;
    QDate dtDeslig;
    QDate dtInicio;
    QString mtvDeslig;
    QDate dtTerm;
    QString mtvDesligTSV;
    TOwned<TProcCS> procCS;
    TOwned<TInfoBaseFGTS> infoBaseFGTS;
    TOwned<TsucessaoVinc> sucessaoVinc;
};
struct TInfoTrabFGTSCollection : TRecordList<TInfoTrabFGTSCollectionItem> {};

// An establishment and lotação together (layouts up to 02.05).
struct TIdeEstabLot2CollectionItem {
    TTpInsc tpInsc{};
    QString nrInsc;
    QString codLotacao;
    TOnFirstUse<TInfoTrabFGTSCollection> infoTrabFGTS;
};
struct TIdeEstabLot2Collection : TRecordList<TIdeEstabLot2CollectionItem> {};

struct TideLotacaoCollectionItem {
    QString codLotacao;
    QString tpLotacao;
    TTpInsc tpInsc{};
    QString nrInsc;
    TOnFirstUse<TInfoTrabFGTSCollection> infoTrabFGTS;
};
struct TideLotacaoCollection : TRecordList<TideLotacaoCollectionItem> {};

struct TIdeEstabCollectionItem {
    TTpInsc tpInsc{};
    QString nrInsc;
    TOnFirstUse<TideLotacaoCollection> ideLotacao;
};
struct TIdeEstabCollection : TRecordList<TIdeEstabCollectionItem> {};

struct TDpsPerApurCollectionItem {
    int tpDps = 0;
    double dpsFGTS = 0;
};
struct TDpsPerApurCollection : TRecordList<TDpsPerApurCollectionItem> {};

struct TInfoTrabDpsCollectionItem {
    QString matricula;
    int codCateg = 0;
    TOnFirstUse<TDpsPerApurCollection> dpsPerApur;
};
struct TInfoTrabDpsCollection : TRecordList<TInfoTrabDpsCollectionItem> {};

struct TInfoDpsFGTS {
    TOnFirstUse<TInfoTrabDpsCollection> infoTrabDps;
};

// Up to 02.05 the establishment-lotação pairs and the deposits; from S-1.0
// the establishments with their lotações.
struct TInfoFGTS {
    QDate dtVenc;
    TOnFirstUse<TIdeEstabLot2Collection> ideEstabLot;
    TOnFirstUse<TInfoDpsFGTS> infoDpsFGTS;
    TOnFirstUse<TIdeEstabCollection> ideEstab;
};

class TEvtBasesFGTS : public TEventoTotalizador
{
public:
    TVersaoeSocial Versao = ve02_04_01;
    TIdeEvento5 ideEvento;
    TIdeEmpregador ideEmpregador;
    TideTrabalhador2 ideTrabalhador;
    TInfoFGTS infoFGTS;

    bool ReadXml();
};

class TS5003 : public TTotalizador<TEvtBasesFGTS>
{
public:
    TS5003() : TTotalizador(teS5003, evtBasesFGTS) {}
    TEvtBasesFGTS evtBasesFGTS;
};

} // namespace kx::esocial::s5003

namespace kx::esocial {
using s5003::TS5003;
}
