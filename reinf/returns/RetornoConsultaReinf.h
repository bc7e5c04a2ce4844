#pragma once

#include "reinf/returns/RetornoLoteReinf.h"

namespace kx::reinf {

// One event of a receipt list.
class TRetornoEventosCollectionItem
{
public:
    QString Id;
    QString nrRecibo;
    QString dtHoraRecebimento;
    QString situacaoEvento;
    QString aplicacaoRecepcao;
    QString iniValid;
    QString fimValid;
    QString nrProtocolo;
    QString tpEntLig;
    QString cnpjLig;
    QString tpProc;
    QString nrProc;
};

class TRetornoEventosCollection : public TRecordList<TRetornoEventosCollectionItem>
{
};

class TRTomCollection : public TRecordList<TRTom>
{
};

class TRPrestCollection : public TRecordList<TRPrest>
{
};

class TInfoTotalContrib
{
public:
    QString nrRecArqBase;
    TIndExistInfo indExistInfo{};
    QString identEscritDCTF;
    TRTomCollection RTom;
    TRPrestCollection RPrest;
    TRRecRepADCollection RRecRepAD;
    TRComlCollection RComl;
    TRAquisCollection RAquis;
    TRCPRBCollection RCPRB;
};

class TEvtTotalContrib
{
public:
    QString Id;
    TIdeEvento1 ideEvento;
    TideContrib ideContri;
    TideStatus ideStatus;
    retorno::TInfoRecEv infoRecEv;
    TInfoTotalContrib infoTotalContrib;
    TRetornoEventosCollection RetornoEventos;
};

// The consolidated totals of a closed period (evtTotalContrib) or a
// receipt list (root Reinf). R-9011 and R-5011 differ in three fields only.
// Never raises: a failure ends the reading with false.
class TRetConsultaTotalContrib
{
public:
    kx::xml::TLeitor Leitor; // the caller puts the text in Arquivo
    TEvtTotalContrib evtTotalContrib;
    QString XML;

protected:
    struct Forma {
        bool identEscritDCTF;
        bool cno;
        bool ligacao; // tpEntLig, cnpjLig, tpProc, nrProc of each receipt
    };
    bool Le(const Forma &forma);
};

class TRetConsulta_R9011 : public TRetConsultaTotalContrib
{
public:
    bool ReadXml() { return Le({true, false, true}); }
};

class TRetConsulta_R5011 : public TRetConsultaTotalContrib
{
public:
    bool ReadXml() { return Le({false, true, false}); }
};

// A revenue code of a period of R-9015; the five period kinds share this
// shape, their tags differing by the period's suffix. The period stays text.
class TtotApurConsCollectionItem
{
public:
    QString perApur; // perApurQui, perApurDec, perApurSem or perApurDia
    QString CR;
    double vlrCRInf = 0;
    double vlrCRCalc = 0;
    double vlrCRDCTF = 0;
    double vlrCRSuspInf = 0;
    double vlrCRSuspCalc = 0;
    double vlrCRSuspDCTF = 0;
    QString natRend;
};

class TtotApurConsCollection : public TRecordList<TtotApurConsCollectionItem>
{
};

class TinfoTotalCR
{
public:
    TtotApurConsCollection totApurMen;
    TtotApurConsCollection totApurQui;
    TtotApurConsCollection totApurDec;
    TtotApurConsCollection totApurSem;
    TtotApurConsCollection totApurDia;
};

class TinfoCR_CNR : public TinfoTotalCR
{
public:
    QString nrRecArqBase;
    TIndExistInfo indExistInfo{};
    QString identEscritDCTF;
};

class TevtRetCons
{
public:
    QString Id;
    TIdeEvento1 ideEvento;
    TideContrib ideContri;
    TideStatus ideStatus;
    retorno::TInfoRecEv infoRecEv;
    TinfoCR_CNR infoCR_CNR;
    TinfoTotalCR infoTotalCR;
    TRetornoEventosCollection RetornoEventos;
};

// R-9015: consolidated withholding totals by revenue code and period, or a
// receipt list. Never raises.
class TRetConsulta_R9015
{
public:
    kx::xml::TLeitor Leitor;
    TevtRetCons evtRetCons;
    QString XML;

    bool ReadXml();
};

} // namespace kx::reinf
