#pragma once

#include "esocial/generation/RecibosSocial.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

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
};

struct RespostaConsultaLote
{
    int cdResposta = 0;
    QString descResposta;
    QList<OcorrenciaLote> ocorrencias;
    QList<EventoProcessado> eventos; // in batch order
};

// Sending and consulting a batch; both raise when the service cannot be
// reached or answers with a fault.
class TServicoLoteeSocial
{
public:
    virtual ~TServicoLoteeSocial() = default;
    virtual RespostaEnvioLote envia(int grupo) = 0;
    virtual RespostaConsultaLote consulta(const QString &protocolo) = 0;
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
};

// Sends the generated events as one batch and records it: a refusal one row
// per occurrence; an acceptance kept with its protocol before the batch is
// consulted, so a failed consultation leaves it "Em processamento" to be
// consulted later; a processed batch with its receipts and counts.
class TEnvioLoteeSocial
{
public:
    TEnvioLoteeSocial(TDM &dm, TEstadoeSocial &estado, int empresa) : m_dm(dm), m_estado(estado), m_empresa(empresa) {}

    ResultadoEnvio envia(TServicoLoteeSocial &servico, int grupo, const QStringList &linhas, const QDateTime &momento);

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
