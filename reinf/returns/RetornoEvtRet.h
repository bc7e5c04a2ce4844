#pragma once

#include "reinf/returns/LeituraRetorno.h"

namespace kx::reinf {

// The calculated tax of a period item of R-9005 (vlrCR<period>Inf, Calc,
// SuspInf, SuspCalc).
class TtotApurTrib
{
public:
    double vlrCRInf = 0;
    double vlrCRCalc = 0;
    double vlrCRSuspInf = 0;
    double vlrCRSuspCalc = 0;
};

// One revenue code of a period of R-9005; the five period kinds share this
// shape, their tags differing only by the period's suffix (Men, Qui, Dec,
// Sem, Dia).
class TtotApurCollectionItem
{
public:
    TPerApurQui perApurQui{};
    TPerApurDec perApurDec{};
    TPerApurSem perApurSem{};
    QString perApurDia;
    QString CR;
    double vlrBaseCR = 0;
    double vlrBaseCRSusp = 0;
    QString natRend;
    TtotApurTrib totApurTrib;
};

class TtotApurCollection : public TRecordList<TtotApurCollectionItem>
{
};

class TideEstab
{
public:
    TTipoInscricaoReinf tpInsc = insCNPJ;
    QString nrInsc;
    QString nrInscBenef;
    QString nmBenef;
    QString ideEvtAdic;
    TtotApurCollection totApurMen;
    TtotApurCollection totApurQui;
    TtotApurCollection totApurDec;
    TtotApurCollection totApurSem;
    TtotApurCollection totApurDia;
};

class TinfoTotalEvtRet
{
public:
    QString nrRecArqBase;
    TideEstab ideEstab;
};

// R-9005: the return of one event of a batch, with its totals by revenue
// code and period. Never raises: a failure ends the reading with false.
class TevtRet
{
public:
    kx::xml::TLeitor Leitor; // the caller puts the text in Arquivo
    QString Id;
    QString XML;
    TIdeEvento1 ideEvento;
    TideContrib ideContri;
    TideStatus ideStatus;
    retorno::TInfoRecEv infoRecEv;
    TinfoTotalEvtRet infoTotal;

    bool ReadXml();
};

} // namespace kx::reinf
