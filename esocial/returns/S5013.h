#pragma once

#include "esocial/returns/Totalizador.h"

// S-5013: the FGTS bases and amounts of one employer in one period over all
// workers, per establishment and lotação from S-1.0, for the whole
// employer before. Its money values are held to four places.
namespace kx::esocial::s5013 {

struct TBasePerApurCollectionItem {
    int tpValor = 0;
    int indIncid = 0;
    TCurrency baseFGTS;
    TCurrency vrFGTS;
};
struct TBasePerApurCollection : TRecordList<TBasePerApurCollectionItem> {};

struct TBasePerAntECollectionItem {
    int tpValorE = 0;
    int indIncidE = 0;
    TCurrency baseFGTSE;
    TCurrency vrFGTSE;
};
struct TBasePerAntECollection : TRecordList<TBasePerAntECollectionItem> {};

struct TInfoBasePerAntECollectionItem {
    QString perRef;
    QString tpAcConv;
    TOnFirstUse<TBasePerAntECollection> basePerAntE;
};
struct TInfoBasePerAntECollection : TRecordList<TInfoBasePerAntECollectionItem> {};

// The employer's bases (up to 02.05) or a lotação's (from S-1.0).
struct TInfoBaseFGTS {
    TOnFirstUse<TBasePerApurCollection> basePerApur;
    TOnFirstUse<TInfoBasePerAntECollection> infoBasePerAntE;
};

struct TDpsPerApurCollectionItem {
    int tpDps = 0;
    TCurrency vrFGTS;
};
struct TDpsPerApurCollection : TRecordList<TDpsPerApurCollectionItem> {};

struct TInfoDpsFGTS {
    TOnFirstUse<TDpsPerApurCollection> dpsPerApur;
};

struct TIdeLotacaoCollectionItem {
    QString codLotacao;
    QString tpLotacao;
    TTpInsc tpInsc{};
    QString nrInsc;
    TOnFirstUse<TInfoBaseFGTS> infoBaseFGTS;
};
struct TIdeLotacaoCollection : TRecordList<TIdeLotacaoCollectionItem> {};

struct TIdeEstabCollectionItem {
    QString nrInsc;
    TTpInsc tpInsc{};
    TOnFirstUse<TIdeLotacaoCollection> ideLotacao;
};
struct TIdeEstabCollection : TRecordList<TIdeEstabCollectionItem> {};

struct TInfoFGTS {
    QString nrRecArqBase;
    int indExistInfo = 0;
    TOnFirstUse<TInfoBaseFGTS> infoBaseFGTS;
    TOnFirstUse<TInfoDpsFGTS> infoDpsFGTS;
    TOnFirstUse<TIdeEstabCollection> ideEstab;
};

class TEvtFGTS : public TEventoTotalizador
{
public:
    TVersaoeSocial Versao = ve02_04_01;
    TIdeEvento5 ideEvento;
    TIdeEmpregador ideEmpregador;
    TInfoFGTS infoFGTS;

    bool ReadXml();
};

class TS5013 : public TTotalizador<TEvtFGTS>
{
public:
    TS5013() : TTotalizador(teS5013, evtFGTS) {}
    TEvtFGTS evtFGTS;
};

} // namespace kx::esocial::s5013

namespace kx::esocial {
using s5013::TS5013;
}
