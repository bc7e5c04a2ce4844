#pragma once

#include "esocial/returns/RetornoLote.h"
#include "platform/xml/GeradorXml.h"

// Which events the government holds and their stored XML: the identifier
// consultation request, its answer, and the answer of the download service.
namespace kx::esocial {

class TConsultaIdentEvt
{
public:
    kx::xml::TGerador Gerador;
    QString Namespace;       // of the request's eSocial root, one per kind of consultation
    quint8 TipoConsulta = 0; // 0 the employer's events, 1 table events, 2 a worker's events
    QString tpInsc;          // the inscription type's code
    QString nrInsc;
    TTipoEvento tpEvt = teS1000;
    QString perApur; // yyyy-mm
    QString chEvt;
    QDateTime dtIni; // null: not informed
    QDateTime dtFim;
    QString cpfTrab;

    // The whole request, even with faults; true when the writer raised no
    // alert (an employer given by its 8-digit root raises one).
    bool BuildXml();
};

struct TRetIdentEvtsCollectionItem {
    QString id;
    QString nrRec;
};
struct TRetIdentEvtsCollection : TRecordList<TRetIdentEvtsCollectionItem> {
    int qtdeTotEvtsConsulta = 0; // events the consultation found, beyond those listed
    QDate dhUltimoEvtRetornado;
};

class TRetConsultaIdentEvt
{
public:
    TLeitor Leitor;
    TStatus status; // its occurrences are not read
    TRetIdentEvtsCollection retornoIdentificadoresEvts;
    QString ErroLeitura;

    bool ReadXml();
};

struct TArquivoCollectionItem {
    TStatus status;
    QString Id;
    QString nrRec;
    QString XML; // the receipt's content when there is one, else the event's
};
struct TArquivoCollection : TRecordList<TArquivoCollectionItem> {};

class TRetDownloadEvt
{
public:
    TLeitor Leitor;
    TStatus status; // its occurrences are not read
    TArquivoCollection arquivos;
    QString ErroLeitura;

    bool ReadXml();
};

} // namespace kx::esocial
