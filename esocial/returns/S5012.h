#pragma once

#include "esocial/returns/Totalizador.h"

// S-5012: the withheld income tax of one employer in one period by revenue
// code: one list up to 02.05, per month and per day of payment from S-1.1.
namespace kx::esocial::s5012 {

struct TInfoCRContribCollectionItem {
    QString tpCR;
    double vrCR = 0;
};
struct TInfoCRContribCollection : TRecordList<TInfoCRContribCollectionItem> {};

struct TInfoCRMenCollectionItem {
    QString CRMen;
    double vrCRMen = 0;
    double vrCRMenSusp = 0; // S-1.1 only
};
struct TInfoCRMenCollection : TRecordList<TInfoCRMenCollectionItem> {};

struct TInfoCRDiaCollectionItem {
    int perApurDia = 0;
    QString CRDia;
    double vrCRDia = 0;
    double vrCRDiaSusp = 0; // S-1.1 only
};
struct TInfoCRDiaCollection : TRecordList<TInfoCRDiaCollectionItem> {};

struct TInfoIRRF {
    QString nrRecArqBase;
    int indExistInfo = 0;
    TInfoCRContribCollection infoCRContrib;
    TOnFirstUse<TInfoCRMenCollection> infoCRMen;
    TOnFirstUse<TInfoCRDiaCollection> infoCRDia;
    bool HasInfoCRMen() const { return infoCRMen.exists(); }
    bool HasInfoCRDia() const { return infoCRDia.exists(); }
};

class TEvtIrrf : public TEventoTotalizador
{
public:
    TVersaoeSocial Versao = ve02_04_01;
    TIdeEvento5 ideEvento;
    TIdeEmpregador ideEmpregador;
    TInfoIRRF infoIRRF;

    bool ReadXml();
};

class TS5012 : public TTotalizador<TEvtIrrf>
{
public:
    TS5012() : TTotalizador(teS5012, evtIrrf) {}
    TEvtIrrf evtIrrf;
};

} // namespace kx::esocial::s5012

namespace kx::esocial {
using s5012::TS5012;
}
