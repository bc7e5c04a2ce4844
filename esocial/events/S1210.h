#pragma once

#include "esocial/model/eSocialEvento.h"

#include <QDate>

namespace kx::esocial {

class TKdxeSocial;

// ---- the income-tax complement of the beneficiary (from veS01_02_00) ----

struct TinfoDepItem {
    QString cpfDep;
    QDate dtNascto;
    QString nome;
    TSimNaoFacultativo depIRRF{};
    TTpDep tpDep{kValores<TTpDep> - 1}; // the last value is "not informed"
    QString descrDep;
};
struct TinfoDepCollection : TRecordList<TinfoDepItem> {};

struct TdedDepenItem {
    int tpRend = 0;
    QString cpfDep;
    double vlrDedDep = 0;
};
struct TdedDepenCollection : TRecordList<TdedDepenItem> {};

struct TpenAlimItem {
    int tpRend = 0;
    QString cpfDep;
    double vlrDedPenAlim = 0;
};
struct TpenAlimCollection : TRecordList<TpenAlimItem> {};

struct TprevidComplItem {
    TTpPrev tpPrev{};
    QString cnpjEntidPC;
    double vlrDedPC = 0;
    double vlrPatrocFunp = 0;
};
struct TprevidComplCollection : TRecordList<TprevidComplItem> {};

struct TbenefPenItem {
    QString cpfDep;
    double vlrDepenSusp = 0;
};
struct TbenefPenCollection : TRecordList<TbenefPenItem> {};

struct TdedSuspItem {
    TIndTpDeducao indTpDeducao{};
    double vlrDedSusp = 0;
    QString cnpjEntidPC;
    double vlrPatrocFunp = 0;
    TOnFirstUse<TbenefPenCollection> benefPen;
    bool HasBenefPen() const { return benefPen.exists(); }
};
struct TdedSuspCollection : TRecordList<TdedSuspItem> {};

struct TinfoValoresItem {
    TIndApuracao indApuracao{};
    double vlrNRetido = 0;
    double vlrDepJud = 0;
    double vlrCmpAnoCal = 0;
    double vlrCmpAnoAnt = 0;
    double vlrRendSusp = 0;
    TOnFirstUse<TdedSuspCollection> dedSusp;
    bool HasDedSusp() const { return dedSusp.exists(); }
};
struct TinfoValoresCollection : TRecordList<TinfoValoresItem> {};

struct TinfoProcRetItem {
    TTpProcRet tpProcRet{};
    QString nrProcRet;
    QString codSusp; // written only when it is a number
    TOnFirstUse<TinfoValoresCollection> infoValores;
    bool HasInfoValores() const { return infoValores.exists(); }
};
struct TinfoProcRetCollection : TRecordList<TinfoProcRetItem> {};

// The income tax of one revenue code.
struct TinfoIRCRItem {
    QString tpCR;
    TOnFirstUse<TdedDepenCollection> dedDepen;
    TOnFirstUse<TpenAlimCollection> penAlim;
    TOnFirstUse<TprevidComplCollection> previdCompl;
    TOnFirstUse<TinfoProcRetCollection> infoProcRet;
    bool HasDedDepen() const { return dedDepen.exists(); }
    bool HasPenAlim() const { return penAlim.exists(); }
    bool HasPrevidCompl() const { return previdCompl.exists(); }
    bool HasInfoProcRet() const { return infoProcRet.exists(); }
};
struct TinfoIRCRCollection : TRecordList<TinfoIRCRItem> {};

struct TinfoDepSauItem {
    QString cpfDep;
    double vlrSaudeDep = 0;
};
struct TinfoDepSauCollection : TRecordList<TinfoDepSauItem> {};

struct TplanSaudeItem {
    QString cnpjOper;
    int regANS = 0;
    double vlrSaudeTit = 0;
    TOnFirstUse<TinfoDepSauCollection> infoDepSau;
    bool HasInfoDepSau() const { return infoDepSau.exists(); }
};
struct TplanSaudeCollection : TRecordList<TplanSaudeItem> {};

struct TdetReembItem {
    quint8 tpInsc = 0; // the inscription type's code itself
    QString nrInsc;
    double vlrReemb = 0;
    double vlrReembAnt = 0;
};
struct TdetReembTitCollection : TRecordList<TdetReembItem> {};
struct TdetReembDepCollection : TRecordList<TdetReembItem> {};

struct TinfoReembDepItem {
    QString cpfBenef;
    TOnFirstUse<TdetReembDepCollection> detReembDep;
    bool HasDetReembDep() const { return detReembDep.exists(); }
};
struct TinfoReembDepCollection : TRecordList<TinfoReembDepItem> {};

struct TInfoReembMedItem {
    QString indOrgReemb;
    QString cnpjOper;
    int regANS = 0;
    TOnFirstUse<TdetReembTitCollection> detReembTit;
    TOnFirstUse<TinfoReembDepCollection> infoReembDep;
    bool HasDetReembTit() const { return detReembTit.exists(); }
    bool HasInfoReembDep() const { return infoReembDep.exists(); }
};
struct TInfoReembMedCollection : TRecordList<TInfoReembMedItem> {};

struct TinfoIRComplem {
    QDate dtLaudo;
    TOnFirstUse<TinfoDepCollection> infoDep;
    TOnFirstUse<TinfoIRCRCollection> infoIRCR;
    TOnFirstUse<TplanSaudeCollection> planSaude;
    TOnFirstUse<TInfoReembMedCollection> infoReembMed;
    bool HasInfoDep() const { return infoDep.exists(); }
    bool HasInfoIRCR() const { return infoIRCR.exists(); }
    bool HasPlanSaude() const { return planSaude.exists(); }
    bool HasInfoReembMed() const { return infoReembMed.exists(); }
};

// ---- the payments ----

struct TDeps {
    double vrDedDep = 0;
};

// A rubric line with the alimony it pays.
struct TRubricaComPensaoItem {
    QString matricula;
    QString codRubr;
    QString ideTabRubr;
    double qtdRubr = 0;
    double fatorRubr = 0;
    double vrUnit = 0;
    double vrRubr = 0;
    TOnFirstUse<TPensaoAlimCollection> penAlim;
    bool HasPenAlim() const { return penAlim.exists(); }
};
struct TRubricasComPensaoCollection : TRecordList<TRubricaComPensaoItem> {};

struct TdetPgtoFlItem {
    QString perRef;
    QString ideDmDev;
    TSimNao indPgtoTt{};
    double vrLiq = 0;
    QString nrRecArq;
    TOnFirstUse<TRubricasComPensaoCollection> retPgtoTot;
    TOnFirstUse<TRubricaCollection> infoPgtoParc;
    bool HasRetPgtoTot() const { return retPgtoTot.exists(); }
    bool HasInfoPgtoParc() const { return infoPgtoParc.exists(); }
};
struct TdetPgtoFlCollection : TRecordList<TdetPgtoFlItem> {};

struct TDetPgtoBenPr {
    QString perRef;
    QString ideDmDev;
    TSimNao indPgtoTt{};
    double vrLiq = 0;
    TOnFirstUse<TRubricaCollection> retPgtoTot;
    TOnFirstUse<TRubricaCollection> infoPgtoParc;
    bool HasRetPgtoTot() const { return retPgtoTot.exists(); }
    bool HasInfoPgtoParc() const { return infoPgtoParc.exists(); }
};

struct TDetPgtoFerItem {
    int codCateg = 0;
    QDate dtIniGoz;
    int qtDias = 0;
    double vrLiq = 0;
    TOwned<TRubricasComPensaoCollection> detRubrFer;
    QString matricula;
};
struct TDetPgtoFerCollection : TRecordList<TDetPgtoFerItem> {};

struct TInfoPgtoAntItem {
    TCodIncIRRF tpBcIRRF{};
    double vrBcIRRF = 0;
};
struct TInfoPgtoAntCollection : TRecordList<TInfoPgtoAntItem> {};

struct TDetPgtoAntItem {
    int codCateg = 0;
    TOwned<TInfoPgtoAntCollection> infoPgtoAnt;
};
struct TDetPgtoAntCollection : TRecordList<TDetPgtoAntItem> {};

struct TPgtoExt {
    TOwned<TIdePais> idePais;
    TOwned<TEndExt> endExt;
};

// A beneficiary living abroad, from veS01_01_00 on.
struct TInfoPgtoExt {
    TIndNIF indNIF{};
    QString nifBenef;
    int frmTribut = 0;
    TOwned<TEndExtV110> endExt;
};

struct TInfoPgtoItem {
    QDate dtPgto;
    TTpPgto tpPgto{};
    TSimNao indResBr{}; // the 02 layouts
    TOwned<TdetPgtoFlCollection> detPgtoFl;
    TOnFirstUse<TDetPgtoBenPr> detPgtoBenPr;
    TOnFirstUse<TDetPgtoFerCollection> detPgtoFer;
    TOnFirstUse<TDetPgtoAntCollection> detPgtoAnt;
    TOwned<TPgtoExt> idePgtoExt;
    TOnFirstUse<TInfoPgtoExt> infoPgtoExt;
    QString perRef;       // the S-1 layouts
    QString ideDmDev;     // the S-1 layouts
    double vrLiq = 0;     // the S-1 layouts
    QString paisResidExt; // numeric country code, from veS01_01_00
    bool HasDetPgtoBenPr() const { return detPgtoBenPr.exists(); }
    bool HasDetPgtoFer() const { return detPgtoFer.exists(); }
    bool HasDetPgtoAnt() const { return detPgtoAnt.exists(); }
    bool HasInfoPgtoExt() const { return infoPgtoExt.exists(); }
};
struct TInfoPgtoCollection : TRecordList<TInfoPgtoItem> {};

struct TIdeBenef {
    QString cpfBenef;
    TOnFirstUse<TDeps> deps; // the 02 layouts
    TOwned<TInfoPgtoCollection> infoPgto;
    TOnFirstUse<TinfoIRComplem> infoIRComplem;
    bool HasDeps() const { return deps.exists(); }
    bool HasInfoIRComplem() const { return infoIRComplem.exists(); }
};

// S-1210: what one beneficiary was paid in one period.
class TEvtPgtos : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento3> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeBenef> ideBenef;

    bool BuildXml() override;
};

struct TS1210CollectionItem {
    explicit TS1210CollectionItem(TKdxeSocial *owner) : evtPgtos(owner) {}
    TTipoEvento TipoEvento = teS1210;
    TEvtPgtos evtPgtos;
};

class TS1210Collection : public TeSocialCollection<TS1210CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1210CollectionItem &New() { return append(std::make_unique<TS1210CollectionItem>(Owner)); }
    TS1210CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
