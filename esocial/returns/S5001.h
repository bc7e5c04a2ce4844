#pragma once

#include "esocial/returns/Totalizador.h"

// S-5001: the social-security contribution of one worker in one period and
// its bases per establishment, lotação and contract, as the government
// computed them. Read the same in every layout: it names no version.
namespace kx::esocial::s5001 {

// The complementary data of the worker are not read: the group stays empty.
struct TInfoCompl {};

struct TIdeTrabalhador4 : TideTrabalhador3 {
    TInfoCompl infoCompl;
};

struct TInfoCpCalcCollectionItem {
    QString tpCR;
    double vrCpSeg = 0;
    double vrDescSeg = 0;
};
struct TInfoCpCalcCollection : TRecordList<TInfoCpCalcCollectionItem> {};

struct TInfoBaseCSCollectionItem {
    int ind13 = 0;
    int tpValor = 0;
    double valor = 0;
};
struct TInfoBaseCSCollection : TRecordList<TInfoBaseCSCollectionItem> {};

struct TCalcTercCollectionItem {
    int tpCR = 0;
    double vrCsSegTerc = 0;
    double vrDescTerc = 0;
};
struct TCalcTercCollection : TRecordList<TCalcTercCollectionItem> {};

struct TDetInfoPerRefCollectionItem {
    int ind13 = 0;
    double vrPerRef = 0;
    int tpVrPerRef = 0;
};
struct TDetInfoPerRefCollection : TRecordList<TDetInfoPerRefCollectionItem> {};

struct TInfoPerRefCollectionItem {
    QString perRef;
    TOnFirstUse<TDetInfoPerRefCollection> detInfoPerRef;
    bool HasDetInfoPerRef() const { return detInfoPerRef.exists(); }
};
struct TInfoPerRefCollection : TRecordList<TInfoPerRefCollectionItem> {};

struct TInfoCategIncidCollectionItem {
    QString matricula;
    int codCateg = 0;
    TIndSimples indSimples{};
    TInfoBaseCSCollection infoBaseCS;
    TCalcTercCollection calcTerc;
    TInfoPerRefCollection infoPerRef;
};
struct TInfoCategIncidCollection : TRecordList<TInfoCategIncidCollectionItem> {};

struct TIdeEstabLotCollectionItem {
    TTpInsc tpInsc{};
    QString nrInsc;
    QString codLotacao;
    TInfoCategIncidCollection infoCategIncid;
};
struct TIdeEstabLotCollection : TRecordList<TIdeEstabLotCollectionItem> {};

struct TInfoCp {
    TClassTrib classTrib{};
    TIdeEstabLotCollection ideEstabLot;
};

class TEvtBasesTrab : public TEventoTotalizador
{
public:
    TIdeEvento5 ideEvento;
    TIdeEmpregador ideEmpregador;
    TIdeTrabalhador4 ideTrabalhador;
    TInfoCpCalcCollection infoCpCalc;
    TInfoCp infoCp;

    bool ReadXml();
};

class TS5001 : public TTotalizador<TEvtBasesTrab>
{
public:
    TS5001() : TTotalizador(teS5001, evtBasesTrab) {}
    TEvtBasesTrab evtBasesTrab;
};

} // namespace kx::esocial::s5001

namespace kx::esocial {
using s5001::TS5001;
}
