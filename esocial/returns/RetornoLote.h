#pragma once

#include "esocial/component/ConfiguracoeseSocial.h"
#include "esocial/returns/Totalizador.h"

#include <memory>

// The government's answers to a lot: its reception (retornoEnvioLoteEventos)
// and its processing (retornoProcessamentoLoteEventos), with each event's
// receipt and the totalisers the government returns with it. The readers
// never raise: an answer that cannot be read says why in ErroLeitura.
namespace kx::esocial {

struct TOcorrenciasCollectionItem {
    int codigo = 0;
    QString descricao;
    quint8 tipo = 0;
    QString localizacao;
};
struct TOcorrenciasCollection : TRecordList<TOcorrenciasCollectionItem> {};

// The outcome of a request, as every answer's status group gives it.
struct TStatus {
    int cdResposta = 0;
    QString descResposta;
    int tempoEstimadoConclusao = 0; // the lot-processing return only
    TOcorrenciasCollection ocorrencias;
};

struct TDadosRecepcaoLote {
    QDateTime dhRecepcao;
    QString versaoAplicativoRecepcao;
    QString protocoloEnvio;
};

class TRetEnvioLote
{
public:
    TLeitor Leitor; // the caller puts the answer in Arquivo
    TIdeEmpregador ideEmpregador;
    TIdeTransmissor ideTransmissor;
    TStatus status;
    TDadosRecepcaoLote dadosRecepcaoLote;
    QString ErroLeitura; // why the last reading stopped; empty when it ran to its end

    bool ReadXml();
};

// ---- the lot-processing return ----

struct TdadosProcLote {
    QString versaoAplicativoProcessamentoLote;
};

struct TRecepcao {
    TpAmb tpAmb = taProducao;
    QDateTime dhRecepcao;
    QString versaoAppRecepcao;
    QString protocoloEnvioLote;
};

struct TOcorrenciasProcCollection : TRecordList<TOcorrenciasCollectionItem> {};

struct TProcessamento {
    int cdResposta = 0;
    QString descResposta;
    QString versaoAppProcessamento;
    QDateTime dhProcessamento;
    TOcorrenciasProcCollection ocorrencias;
};

struct TTrabalhadorConsulta {
    QString cpfTrab;
    QString nisTrab;
    QString nmTrab;
};

struct TInfoDeficienciaConsulta {
    QString infoCota;
};

struct TVinculoConsulta {
    QString matricula;
};

struct TInfoCeletistaConsulta {
    QDate dtAdm;
    TTpRegJor tpRegJor{};
    int dtBase = 0;
    QString cnpjSindCategProf;
};

struct TInfoEstatutarioConsulta {
    QDate dtPosse;
    QDate dtExercicio;
};

struct TCargo {
    QString codCargo;
    QString nmCargo;
    QString codCBO;
};

struct TFuncao {
    QString codFuncao;
    QString nmFuncao; // the receipt's dscFuncao
    QString codCBO;
};

struct TinfoContratoConsulta {
    TCargo cargo;
    TFuncao funcao;
    QString codCateg;
};

struct TLocalTrabGeralConsulta {
    TTpInsc tpInsc{};
    QString nrInsc;
    QString cnae;
};

struct THorarioConsultaCollectionItem {
    TDia dia{};
    QString codHorContrat;
    QString hrEntr;
    QString hrSaida;
    int durJornada = 0;
    QString perHorFlexivel;
    THorarioIntervaloCollection horarioIntervalo;
};
struct THorarioConsultaCollection : TRecordList<THorarioConsultaCollectionItem> {};

struct THorContratualConsulta {
    double qtdHrsSem = 0; // a decimal in the receipt
    TTpJornada tpJornada{};
    QString dscTpJorn;
    TTmpParc tmpParc{};
    THorarioConsultaCollection horario;
};

// The worker's contract as the receipt of an admission returns it.
struct TContrato {
    TInscricao ideEmpregador;
    TTrabalhadorConsulta trabalhador;
    TInfoDeficienciaConsulta infoDeficiencia;
    TVinculoConsulta vinculo;
    TInfoCeletistaConsulta infoCeletista;
    TInfoEstatutarioConsulta infoEstatutario;
    TinfoContratoConsulta infoContrato;
    TRemuneracao remuneracao;
    TDuracao duracao;
    TLocalTrabGeralConsulta localTrabGeral;
    THorContratualConsulta horContratual;
};

struct TRecibo {
    QString nrRecibo; // what the office keeps to rectify or exclude the event
    QString hash;
    TContrato contrato;
};

// A totaliser attached to an event: its text and, for a known tipo, its
// reader already filled.
struct TtotCollectionItem {
    QString tipo;
    QString XML;
    std::shared_ptr<IEventoeSocial> Evento;
};
struct TtotCollection : TRecordList<TtotCollectionItem> {};

struct TRetEventosCollectionItem {
    QString Id;
    bool evtDupl = false;
    TInscricao ideEmpregador;
    TRecepcao recepcao;
    TProcessamento processamento;
    TRecibo recibo;
    TtotCollection tot;
    QString ErroLeitura; // this event's result could not be read whole
};
struct TRetEventosCollection : TRecordList<TRetEventosCollectionItem> {};

// A totaliser whose reader stopped: the office sees which and why.
struct TTotalizadorNaoLidoItem {
    QString Id; // of the event it came with
    QString tipo;
    QString mensagem;
};
struct TTotalizadoresNaoLidos : TRecordList<TTotalizadorNaoLidoItem> {};

class TRetConsultaLote
{
public:
    TLeitor Leitor; // the caller puts the answer in Arquivo
    TInscricao ideEmpregador;
    TInscricao ideTransmissor;
    TStatus status;
    TDadosRecepcaoLote dadosRecepcaoLote;
    TdadosProcLote dadosProcLote;
    TRetEventosCollection retornoEventos;
    TTotalizadoresNaoLidos TotalizadoresNaoLidos;
    QString ErroLeitura;

    // Every event is read: one that fails keeps its message and the next
    // is read; the result is then false.
    bool ReadXml();
};

// The reader of a totaliser by the tot's tipo (exact, case-sensitive);
// empty for any other.
std::shared_ptr<IEventoeSocial> TotalizadorDoTipo(const QString &tipo);

} // namespace kx::esocial
