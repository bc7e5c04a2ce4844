#pragma once

#include "esocial/returns/Totalizador.h"

// S-5011: the social-security contribution bases and credits of one
// employer in one period, per establishment and lotação, as the government
// computed them. Every group and list is made with its owner.
namespace kx::esocial::s5011 {

struct TInfoCPSeg {
    double vrDescCP = 0;
    double vrCpSeg = 0;
};

struct TInfoAtConc {
    double fatorMes = 0;
    double fator13 = 0;
};

struct TInfoPJ {
    int indCoop = 0;
    int indConstr = 0;
    int indSubstPatr = 0;
    double percRedContrib = 0;
    TPercTransf percTransf{};
    TInfoAtConc infoAtConc;
};

struct TInfoContrib {
    QString classTrib;
    TInfoPJ infoPJ;
};

struct TInfoComplObra {
    int indSubstPatrObra = 0;
};

struct TInfoEstab {
    double fap = 0;
    double aliqRatAjust = 0;
    QString cnaePrep;
    QString cnpjResp;
    TAliqRat aliqRat{};
    TInfoComplObra infoComplObra;
};

struct TInfoTercSuspCollectionItem {
    QString codTerc;
};
struct TInfoTercSuspCollection : TRecordList<TInfoTercSuspCollectionItem> {};

struct TInfoEmprParcial {
    int tpInscContrat = 0;
    QString nrInscContrat;
    int tpInscProp = 0;
    QString nrInscProp;
    QString cnoObra; // from S-1.0
};

struct TdadosOpPort {
    double fap = 0;
    double aliqRatAjust = 0;
    QString cnpjOpPortuario;
    TAliqRat aliqRat{};
};

struct TbasesCp {
    double vrBcCp00 = 0;
    double vrBcCp15 = 0;
    double vrBcCp20 = 0;
    double vrBcCp25 = 0;
    double vrSuspBcCp00 = 0;
    double vrSuspBcCp15 = 0;
    double vrSuspBcCp20 = 0;
    double vrSuspBcCp25 = 0;
    double vrBcCp00VA = 0;
    double vrBcCp15VA = 0;
    double vrBcCp20VA = 0;
    double vrBcCp25VA = 0;
    double vrSuspBcCp00VA = 0;
    double vrSuspBcCp15VA = 0;
    double vrSuspBcCp20VA = 0;
    double vrSuspBcCp25VA = 0;
    double vrDescSest = 0;
    double vrCalcSest = 0;
    double vrDescSenat = 0;
    double vrCalcSenat = 0;
    double vrSalFam = 0;
    double vrSalMat = 0;
};

struct TbasesremunCollectionItem {
    int indIncid = 0;
    int codCateg = 0;
    TbasesCp basesCp;
};
struct TbasesremunCollection : TRecordList<TbasesremunCollectionItem> {};

struct TbasesAvNport {
    double vrBcCp25 = 0;
    double vrBcCp15 = 0;
    double vrBcCp00 = 0;
    double vrBcCp20 = 0;
    double vrBcCp13 = 0;
    double vrDescCP = 0; // up to 02.05
    double vrBcFgts = 0; // up to 02.05
};

struct TinfoSubstPatrOpPortCollectionItem {
    QString cnpjOpPortuario;
};
struct TinfoSubstPatrOpPortCollection : TRecordList<TinfoSubstPatrOpPortCollectionItem> {};

struct TideLotacaoCollectionItem {
    int fpas = 0;
    QString codLotacao;
    QString codTercs;
    QString codTercsSusp;
    TInfoTercSuspCollection infoTercSusp;
    TInfoEmprParcial infoEmprParcial;
    QString cnoObra; // up to 02.05
    TdadosOpPort dadosOpPort;
    TbasesremunCollection basesRemun;
    TbasesAvNport basesAvNPort;
    TinfoSubstPatrOpPortCollection infoSubstPatrOpPort;
};
struct TideLotacaoCollection : TRecordList<TideLotacaoCollectionItem> {};

struct TbasesAquisCollectionItem {
    double vrSenarCalc = 0;
    double vrCPNRet = 0;
    double vrRatDescPR = 0;
    double vrRatCalcPR = 0;
    double vrCPDescPR = 0;
    double vrSenarDesc = 0;
    double vrSenarNRet = 0;
    double vrCPCalcPR = 0;
    double vrRatNRet = 0;
    double vlrAquis = 0;
    int indAquis = 0;
};
struct TbasesAquisCollection : TRecordList<TbasesAquisCollectionItem> {};

struct TbasesComercCollectionItem {
    double vrCPSusp = 0;
    double vrRatSusp = 0;
    double vrSenarSusp = 0;
    double vrBcComPr = 0;
    int indComerc = 0;
};
struct TbasesComercCollection : TRecordList<TbasesComercCollectionItem> {};

struct TinfoCREstabCollectionItem {
    double vrSuspCR = 0;
    double vrCR = 0;
    QString tpCR;
};
struct TinfoCREstabCollection : TRecordList<TinfoCREstabCollectionItem> {};

struct TideEstabCollectionItem {
    QString nrInsc;
    TTpInsc tpInsc{};
    TInfoEstab infoEstab;
    TideLotacaoCollection ideLotacao;
    TbasesAquisCollection basesAquis;
    TbasesComercCollection basesComerc;
    TinfoCREstabCollection infoCREstab;
};
struct TideEstabCollection : TRecordList<TideEstabCollectionItem> {};

struct TInfoCRContribCollectionItem {
    QString tpCR;
    double vrCR = 0;
    double vrCRSusp = 0;
};
struct TInfoCRContribCollection : TRecordList<TInfoCRContribCollectionItem> {};

struct TInfoCS {
    QString nrRecArqBase;
    int indExistInfo = 0;
    TInfoCPSeg infoCPSeg;
    TInfoContrib infoContrib;
    TideEstabCollection ideEstab;
    TInfoCRContribCollection infoCRContrib;
};

class TEvtCS : public TEventoTotalizador
{
public:
    TVersaoeSocial Versao = ve02_04_01;
    TIdeEvento5 ideEvento;
    TIdeEmpregador ideEmpregador;
    TInfoCS infoCS;

    bool ReadXml();
};

class TS5011 : public TTotalizador<TEvtCS>
{
public:
    TS5011() : TTotalizador(teS5011, evtCS) {}
    TEvtCS evtCS;
};

} // namespace kx::esocial::s5011

namespace kx::esocial {
using s5011::TS5011;
}
