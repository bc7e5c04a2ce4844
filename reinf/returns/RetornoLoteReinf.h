#pragma once

#include "reinf/returns/RetornoEvtRet.h"

namespace kx::reinf {

class TinfoCRTomCollectionItem
{
public:
    QString CRTom;
    double VlrCRTom = 0;
    double VlrCRTomSusp = 0;
};

class TinfoCRTomCollection : public TRecordList<TinfoCRTomCollectionItem>
{
};

// Services taken, per provider; cno only in the answers that carry it.
class TRTom
{
public:
    QString cnpjPrestador;
    QString cno;
    double vlrTotalBaseRet = 0;
    double vlrTotalRetPrinc = 0;
    double vlrTotalRetAdic = 0;
    double vlrTotalNRetPrinc = 0;
    double vlrTotalNRetAdic = 0;
    TinfoCRTomCollection infoCRTom;
};

class TRPrest
{
public:
    TTipoInscricaoReinf tpInscTomador = insCNPJ;
    QString nrInscTomador;
    double vlrTotalBaseRet = 0;
    double vlrTotalRetPrinc = 0;
    double vlrTotalRetAdic = 0;
    double vlrTotalNRetPrinc = 0;
    double vlrTotalNRetAdic = 0;
};

class TRRecRepADCollectionItem
{
public:
    QString cnpjAssocDesp;
    double vlrTotalRep = 0;
    double vlrTotalRet = 0;
    double vlrTotalNRet = 0;
    QString CRRecRepAD;
    double vlrCRRecRepAD = 0;
    double vlrCRRecRepADSusp = 0;
};

class TRComlCollectionItem
{
public:
    double vlrCPApur = 0;
    double vlrRatApur = 0;
    double vlrSenarApur = 0;
    double vlrCPSusp = 0;
    double vlrRatSusp = 0;
    double vlrSenarSusp = 0;
    QString CRComl;
    double vlrCRComl = 0;
    double vlrCRComlSusp = 0;
};

class TRAquisCollectionItem
{
public:
    QString CRAquis;
    double vlrCRAquis = 0;
    double vlrCRAquisSusp = 0;
};

class TRCPRBCollectionItem
{
public:
    int codRec = 0;
    double vlrCPApurTotal = 0;
    double vlrCPRBSusp = 0;
    QString CRCPRB;
    double vlrCRCPRB = 0;
    double vlrCRCPRBSusp = 0;
};

class TRRecEspetDesp
{
public:
    QString CRRecEspetDesp;
    double vlrReceitaTotal = 0;
    double vlrCPApurTotal = 0;
    double vlrCPSuspTotal = 0;
    double vlrCRRecEspetDesp = 0;
    double vlrCRRecEspetDespSusp = 0;
};

class TRRecRepADCollection : public TRecordList<TRRecRepADCollectionItem>
{
};
class TRComlCollection : public TRecordList<TRComlCollectionItem>
{
};
class TRAquisCollection : public TRecordList<TRAquisCollectionItem>
{
};
class TRCPRBCollection : public TRecordList<TRCPRBCollectionItem>
{
};

// The totals of R-5001: one provider and one taker (the first of each),
// every other list whole.
class TinfoTotal
{
public:
    QString nrRecArqBase;
    TRTom RTom;
    TRPrest RPrest;
    TRRecRepADCollection RRecRepAD;
    TRComlCollection RComl;
    TRAquisCollection RAquis;
    TRCPRBCollection RCPRB;
    TRRecEspetDesp RRecEspetDesp;
};

// R-5001: the totals the authority returns for an event of a batch.
class TEvtTotal
{
public:
    QString Id;
    TIdeEvento1 ideEvento;
    TideContrib ideContri;
    TideStatus ideStatus;
    retorno::TInfoRecEv infoRecEv;
    TinfoTotal infoTotal;
};

class TeventoCollectionItem
{
public:
    QString Id;
    QString XML; // the content of the evento element
    TEvtTotal evtTotal;
    TevtRet evtRet;
};

class TeventoCollection : public TRecordList<TeventoCollectionItem>
{
};

class TdadosRecepcaoLote
{
public:
    QDateTime dhRecepcao;
    QString versaoAplicativoRecepcao;
    QString protocoloEnvio;
};

class TdadosProcessamentoLote
{
public:
    QString versaoAplicativoProcessamentoLote;
};

// The answer to a batch: its status and occurrences, and one entry per
// event. Never raises: a failure ends the reading with false, keeping what
// was read.
class TRetEnvioLote
{
public:
    kx::xml::TLeitor Leitor; // the caller puts the text in Arquivo
    QString Id;
    TIdeTransmissor ideTransmissor;
    TStatus status;
    TeventoCollection retornoEventos;
    TideContrib ideContribuinte;
    TdadosRecepcaoLote dadosRecepcaoLote;
    TdadosProcessamentoLote dadosProcessamentoLote;

    bool ReadXml();
    bool ReadAsyncReturn();
    bool ReadLotReturn();
    void ReadEvents();
};

namespace retorno {

// The R-5001 and consultation totals share these tables.
const std::vector<Campo<TRTom>> &CamposRTom(bool comCno);
const std::vector<Campo<TinfoCRTomCollectionItem>> &CamposInfoCRTom();
const std::vector<Campo<TRPrest>> &CamposRPrest();
const std::vector<Campo<TRRecRepADCollectionItem>> &CamposRRecRepAD();
const std::vector<Campo<TRComlCollectionItem>> &CamposRComl();
const std::vector<Campo<TRAquisCollectionItem>> &CamposRAquis();
const std::vector<Campo<TRCPRBCollectionItem>> &CamposRCPRB();

} // namespace retorno

} // namespace kx::reinf
