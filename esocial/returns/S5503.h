#pragma once

#include "esocial/returns/Totalizador.h"

// S-5503: the FGTS of one labour-court case for one worker, per contract
// and establishment, by reference period: the case's values beside those
// declared through SEFIP and in earlier declarations.
namespace kx::esocial::s5503 {

struct TideProc {
    TOrigem origem{};
    QString nrProcTrab;
};

struct TbasePerRefCollectionItem {
    QString perRef;
    int codCateg = 0;
    int tpValorProcTrab = 0;
    double remFGTSProcTrab = 0;
    double dpsFGTSProcTrab = 0;
    double remFGTSSefip = 0;
    double dpsFGTSSefip = 0;
    double remFGTSDecAnt = 0;
    double dpsFGTSDecAnt = 0;
};
struct TbasePerRefCollection : TRecordList<TbasePerRefCollectionItem> {};

struct TideEstab {
    TTpInsc tpInsc{};
    QString nrInsc;
    TbasePerRefCollection basePerRef;
};

struct TinfoFGTSProcTrab {
    double totalFGTS = 0;
    TideEstab ideEstab;
};

struct TinfoTrabFGTSCollectionItem {
    QString matricula;
    int codCateg = 0;
    int categOrig = 0;
    TinfoFGTSProcTrab infoFGTSProcTrab;
};
struct TinfoTrabFGTSCollection : TRecordList<TinfoTrabFGTSCollectionItem> {};

class TevtFGTSProcTrab : public TEventoTotalizador
{
public:
    TVersaoeSocial Versao = ve02_04_01;
    TIdeEvento5 ideEvento;
    TIdeEmpregador ideEmpregador;
    TideProc ideProc;
    TideTrabalhador ideTrabalhador;
    TinfoTrabFGTSCollection infoTrabFGTS;

    bool ReadXml();
};

class TS5503 : public TTotalizador<TevtFGTSProcTrab>
{
public:
    TS5503() : TTotalizador(teS5503, evtFGTSProcTrab) {}
    TevtFGTSProcTrab evtFGTSProcTrab;
};

} // namespace kx::esocial::s5503

namespace kx::esocial {
using s5503::TS5503;
}
