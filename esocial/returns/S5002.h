#pragma once

#include "esocial/events/S1210.h"
#include "esocial/returns/Totalizador.h"

// S-5002: the income tax of one beneficiary in one period as the government
// derived it: up to 02.05 per worker category, from S-1.0 per payment
// statement (dmDev), and from S-1.2 with the complementary income-tax
// information of the beneficiary.
namespace kx::esocial::s5002 {

// ---- the complement (S-1.2) ----

// The lists of the complement are the records of the S-1210 complement,
// which the government returns as they were sent.
struct TinfoIRComplem {
    QDate dtLaudo;
    TOnFirstUse<TinfoDepCollection> ideDep;
    TOnFirstUse<TinfoIRCRCollection> infoIRCR;
    TOnFirstUse<TplanSaudeCollection> planSaude;
    TOnFirstUse<TInfoReembMedCollection> infoReembMed;
    bool HasIdeDep() const { return ideDep.exists(); }
    bool HasInfoIRCR() const { return infoIRCR.exists(); }
    bool HasPlanSaude() const { return planSaude.exists(); }
    bool HasInfoReembMed() const { return infoReembMed.exists(); }
};

// ---- the payment statements (from S-1.0) ----

struct TInfoProcJudRubCollectionItem {
    QString nrProc;
    QString ufVara;
    int codMunic = 0;
    int idVara = 0;
};
struct TInfoProcJudRubCollection : TRecordList<TInfoProcJudRubCollectionItem> {};

struct TinfoirCollectionItem {
    int tpInfoIR = 0;
    double valor = 0;
    TOnFirstUse<TInfoProcJudRubCollection> infoProcJudRub;
    bool HasInfoProcJudRub() const { return infoProcJudRub.exists(); }
};
struct TinfoirCollection : TRecordList<TinfoirCollectionItem> {};

struct TtotApurMenCollectionItem {
    QString CRMen;
    double vlrCRMen = 0;
    double vlrCRMenSusp = 0; // up to S-1.1
};
struct TtotApurMenCollection : TRecordList<TtotApurMenCollectionItem> {};

struct TtotApurDiaCollectionItem {
    int perApurDia = 0;
    QString CRDia;
    double vlrCRDia = 0;
    double vlrCRDiaSusp = 0; // up to S-1.1
};
struct TtotApurDiaCollection : TRecordList<TtotApurDiaCollectionItem> {};

struct TInfoPgtoExt {
    int paisResidExt = 0;
    TIndNIF indNIF{};
    QString nifBenef;
    int frmTribut = 0;
    TOwned<TEndExtV110> endExt;
};

struct TdmDevCollectionItem {
    QString perRef;
    QString ideDmDev;
    int tpPgto = 0;
    QDate dtPgto;
    int codCateg = 0;
    TOnFirstUse<TinfoirCollection> infoIR;
    TOnFirstUse<TtotApurMenCollection> totApurMen;
    TOnFirstUse<TtotApurDiaCollection> totApurDia;
    TOnFirstUse<TInfoRRA> infoRRA;
    TOnFirstUse<TInfoPgtoExt> infoPgtoExt;
    bool HasInfoIR() const { return infoIR.exists(); }
    bool HasTotApurMen() const { return totApurMen.exists(); }
    bool HasTotApurDia() const { return totApurDia.exists(); }
    bool HasInfoRRA() const { return infoRRA.exists(); }
    bool HasInfoPgtoExt() const { return infoPgtoExt.exists(); }
};
struct TdmDevCollection : TRecordList<TdmDevCollectionItem> {};

struct TideTrabalhador4 : TideTrabalhador3 {
    QString cpfBenef;
    TOnFirstUse<TdmDevCollection> dmDev;
    TOnFirstUse<TinfoIRComplem> infoIRComplem;
    bool HasDmDev() const { return dmDev.exists(); }
    bool HasInfoIRComplem() const { return infoIRComplem.exists(); }
};

// ---- per category (up to 02.05) ----

struct TInfoDep {
    double vrDedDep = 0;
};

struct TbasesIrrfCollectionItem {
    double valor = 0;
    int tpValor = 0;
};
struct TbasesIrrfCollection : TRecordList<TbasesIrrfCollectionItem> {};

struct TirrfCollectionItem {
    QString tpCR;
    double vrIrrfDesc = 0;
};
struct TirrfCollection : TRecordList<TirrfCollectionItem> {};

struct TidePgtoExt {
    TIdePais idePais;
    TEndExt endExt;
};

struct TInfoIrrfCollectionItem {
    int codCateg = 0;
    QString indResBr;
    TbasesIrrfCollection basesIrrf;
    TirrfCollection irrf;
    TidePgtoExt idePgtoExt;
};
struct TInfoIrrfCollection : TRecordList<TInfoIrrfCollectionItem> {};

class TEvtIrrfBenef : public TEventoTotalizador
{
public:
    TIdeEvento5 ideEvento;
    TIdeEmpregador ideEmpregador;
    TideTrabalhador4 ideTrabalhador;
    TInfoDep infoDep;
    TInfoIrrfCollection infoIrrf;
    TVersaoeSocial Versao = ve02_04_01;

    bool ReadXml();
};

class TS5002 : public TTotalizador<TEvtIrrfBenef>
{
public:
    TS5002() : TTotalizador(teS5002, evtIrrfBenef) {}
    TEvtIrrfBenef evtIrrfBenef;
};

} // namespace kx::esocial::s5002

namespace kx::esocial {
using s5002::TS5002;
}
