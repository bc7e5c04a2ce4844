#pragma once

#include "esocial/generation/RecibosSocial.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kx::esocial {

// The check of a run before any builder: the chosen events that need a
// selection and got none, each with its message, or a cancelled dialog.
struct VerificacaoSelecao
{
    bool temErro = false;
    QStringList mensagens; // one error dialog each
    bool reabreRubricas = false; // the rubric dialog opens again
    bool esvaziaChaves = false;  // "cancelar" is taken off the list
};
VerificacaoSelecao verificaSelecao(const QStringList &eventosEscolhidos, const QString &chaves);

// S-1210 is not sent for the 13th salary: the message that stops the run,
// empty when it goes on.
QString paradaDoPagamento(const QString &evento, bool decimoTerceiro);

// The question asked after the dialog of S-2190 and S-2306; empty for the
// other events.
QString confirmacaoDoEnvio(const QString &evento);

// What the run writes in "Processamento" as it works.
const QStringList &linhasDeProgresso();

// The "Dados" lines of the occurrences of an answer, numbered from 0.
QStringList linhasOcorrencias(const QList<OcorrenciaLote> &ocorrencias);

// The events of a run cut into lots the government takes (at most 50 each):
// the first index and count of each lot, in order.
QList<std::pair<int, int>> partesDoLote(int eventos, int maximo = 50);

} // namespace kx::esocial

class TDM;

namespace kx::esocial {

// The answers of the web service as the run reads them.
struct RespostaEnvioLote
{
    int cdResposta = 0;
    QString descResposta;
    QList<OcorrenciaLote> ocorrencias;
    QString protocoloEnvio;
    QStringList recepcao; // the "Dados" lines of the employer, transmitter and reception
    QString xml;          // the answer as it came
    QString arquivo;      // the lot's file as the component saved it, if it did
};

struct RespostaConsultaLote
{
    int cdResposta = 0;
    QString descResposta;
    QList<OcorrenciaLote> ocorrencias;
    QList<EventoProcessado> eventos; // in batch order
    QString xml;
    QStringList detalhes; // the "Dados" lines of a processed batch and each of its events
};

// The events of a run a batch takes: from inicio, quantidade of them (every
// one when negative).
struct ParteDoLote
{
    int inicio = 0;
    int quantidade = -1;
};

// Sending and consulting a batch; both raise when the service cannot be
// reached or answers with a fault.
class TServicoLoteeSocial
{
public:
    virtual ~TServicoLoteeSocial() = default;
    virtual RespostaEnvioLote envia(int grupo, ParteDoLote parte) = 0;
    virtual RespostaConsultaLote consulta(const QString &protocolo) = 0;
};

class TKdxeSocial;

// The government's service through the component: a batch is the part of
// the component's generated events.
class TServicoDoComponente : public TServicoLoteeSocial
{
public:
    explicit TServicoDoComponente(TKdxeSocial &componente) : m_componente(componente) {}
    RespostaEnvioLote envia(int grupo, ParteDoLote parte) override;
    RespostaConsultaLote consulta(const QString &protocolo) override;

private:
    TKdxeSocial &m_componente;
};

class TRetEnvioLote;
class TRetConsultaLote;

// The readers' answers as the run takes them.
RespostaEnvioLote respostaDoEnvio(const TRetEnvioLote &retorno);
RespostaConsultaLote respostaDaConsulta(const TRetConsultaLote &retorno);

// What a send left: the lines for "Dados" and "Processamento", the error
// dialogs to show, and the outcome.
struct ResultadoEnvio
{
    bool aceito = false;
    QString protocolo;
    QString ocorrencia; // as the batch row keeps it
    int sucessos = 0;
    int erros = 0;
    QStringList dados;
    QStringList processamento;
    QStringList mensagens; // error dialogs, in order
    QString resposta;      // the XML of the last answer
};

// Sends the generated events as one batch and records it: a refusal one row
// per occurrence; an acceptance kept with its protocol before the batch is
// consulted, so a failed consultation leaves it "Em processamento" to be
// consulted later; a processed batch with its receipts and counts.
class TEnvioLoteeSocial
{
public:
    TEnvioLoteeSocial(TDM &dm, TEstadoeSocial &estado, int empresa) : m_dm(dm), m_estado(estado), m_empresa(empresa) {}

    ResultadoEnvio envia(TServicoLoteeSocial &servico, int grupo, const QStringList &linhas, const QDateTime &momento,
                         ParteDoLote parte = {});

    // "Consultar Protocolo" on a batch row: a row without protocol is said;
    // a batch still "Em processamento" found processed gets its receipts,
    // paired with the files list it keeps, and the counts of this
    // consultation alone; any other answer changes nothing.
    ResultadoEnvio consulta(TServicoLoteeSocial &servico, const QString &protocolo, const QString &ocorrencia,
                            const QString &dados);

private:
    TDM &m_dm;
    TEstadoeSocial &m_estado;
    int m_empresa;
};

} // namespace kx::esocial

namespace kx::esocial {

struct TGeracaoeSocial;

// What a run shows on the form while it works.
class TTelaExecucaoeSocial
{
public:
    virtual ~TTelaExecucaoeSocial() = default;
    // The selection dialog of the current event; it leaves its choice in
    // ChavesSelecionadas ("cancelar" when closed without confirming).
    virtual void selecao(const QString &evento) = 0;
    // The rubric dialog of the operation again, after its check failed.
    virtual void reabreOperacao() = 0;
    // The sending page with "Processamento" and "Dados" cleared.
    virtual void inicio() = 0;
    virtual void processamento(const QString &linha) = 0;
    virtual void dados(const QStringList &linhas) = 0;
    virtual void resposta(const QString &xml) = 0;
    // The generated-files list of the batch being sent and its file name.
    virtual void arquivos(const QStringList &linhas, const QString &lote) = 0;
    // The end of a run that reached the service: the history when a batch
    // was accepted, else the sending page; "Dados" last.
    virtual void fim(bool aceito) = 0;
};

// One run of "Gerar e Enviar Evento": the selection and its checks, the
// builders of the chosen events in their order, generation, signature,
// schema check and files, then the batches of at most 50 events, each sent,
// recorded and consulted. The component's event lists are empty when it
// ends, however it ends.
class TExecucaoeSocial
{
public:
    TExecucaoeSocial(TDM &dm, TGeracaoeSocial &geracao, TServicoLoteeSocial &servico, TTelaExecucaoeSocial &tela)
        : m_dm(dm), m_geracao(geracao), m_servico(servico), m_tela(tela)
    {
    }

    // Asked before the signer is used when it holds no certificate: loads
    // it, or gives why it could not.
    std::function<QString()> carregaCertificado;

    // eventosEscolhidos: the events whose buttons are chosen. False when the
    // run stopped before any batch reached the service, or a send failed.
    bool executa(const QStringList &eventosEscolhidos);

private:
    bool prepara(const QStringList &eventosEscolhidos);
    bool gera(const QStringList &eventosEscolhidos);
    bool envia();

    TDM &m_dm;
    TGeracaoeSocial &m_geracao;
    TServicoLoteeSocial &m_servico;
    TTelaExecucaoeSocial &m_tela;
};

// The lines of the events that went in a batch, by their ids.
QStringList linhasDosEventos(const QStringList &linhas, const QStringList &ids);

// The ids of the component's events, in the order the batches take them.
QStringList idsDosEventos(TKdxeSocial &componente);

} // namespace kx::esocial
