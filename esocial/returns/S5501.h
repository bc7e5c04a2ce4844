#pragma once

#include "esocial/returns/Totalizador.h"

// S-5501: the taxes of one labour-court case of one employer, the
// contributions per reference period and the income tax, by revenue code.
// Read the same in every layout; its Versao is never set.
namespace kx::esocial::s5501 {

struct TInfoCRContribCollectionItem {
    QString tpCR;
    double vrCR = 0;
};
struct TInfoCRContribCollection : TRecordList<TInfoCRContribCollectionItem> {};

struct TInfoCRIRRFCollectionItem {
    QString tpCR;
    double vrCR = 0;
};
struct TInfoCRIRRFCollection : TRecordList<TInfoCRIRRFCollectionItem> {};

struct TInfoTributosCollectionItem {
    QString perRef;
    TOnFirstUse<TInfoCRContribCollection> infoCRContrib;
    bool HasInfoCRContrib() const { return infoCRContrib.exists(); }
};
struct TInfoTributosCollection : TRecordList<TInfoTributosCollectionItem> {};

struct TIdeProc {
    QString nrProcTrab;
    QString perApur;
    TOnFirstUse<TInfoTributosCollection> infoTributos;
    TOnFirstUse<TInfoCRIRRFCollection> infoCRIRRF;
    bool HasInfoTributos() const { return infoTributos.exists(); }
    bool HasInfoCRIRRF() const { return infoCRIRRF.exists(); }
};

class TEvtTribProcTrab : public TEventoTotalizador
{
public:
    TVersaoeSocial Versao = ve02_04_01;
    TIdeEvento5 ideEvento;
    TIdeEmpregador ideEmpregador;
    TIdeProc ideProc;

    bool ReadXml();
};

class TS5501 : public TTotalizador<TEvtTribProcTrab>
{
public:
    TS5501() : TTotalizador(teS5501, evtTribProcTrab) {}
    TEvtTribProcTrab evtTribProcTrab;
};

} // namespace kx::esocial::s5501

namespace kx::esocial {
using s5501::TS5501;
}
