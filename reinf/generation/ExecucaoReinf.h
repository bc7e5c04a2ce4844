#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class TDM;

namespace kx::reinf {

class TKdxReinf;
class TConstrutoresReinf;
class TGeradosCollection;
class TRetEnvioLote;

// What the event lines carry besides the file: the period and the
// company's inscription and name.
struct ContextoLinhasReinf
{
    QString perApur;
    QString nrInsc;
    QString razaoSocial;
};

// One line per saved event, in the order saved: the file name, the
// identifier (R-1000: the period, two blanks and the inscription; the
// periodic events: the period twice) and the data (R-1000: the company's
// name; all: the event's position in its list).
QStringList linhasDosEventos(const TGeradosCollection &gerados, const ContextoLinhasReinf &contexto);

// The event code ("R-2010") of a line, from its file name.
QString eventoDaLinha(const QString &linha);

// What a run or a consultation leaves for the form.
struct ResultadoReinf
{
    bool enviado = false;     // a batch went out
    QStringList linhas;       // the events' lines
    QString retornoXml;       // the last answer read
    QStringList dados;        // the "Dados" page
    int gravados = 0;         // receipts kept
    QString protocolo;        // the batch's, under the 2.x layouts
    bool emProcessamento = false; // still so after the consultations
};

// The run of the form without its widgets: the builders of the chosen
// events, generation, signing, validation and saving, the batch and its
// answer, and the receipts into P_ENVIO_ESOCIAL (one row per accepted
// event, matched to its line by the event's id). Under the 2.x layouts the
// service answers the batch with a protocol only: it is consulted a few
// times; a batch still in processing is kept with its protocol and no
// receipt, for "Consultar Protocolo" to complete.
class TExecucaoReinf
{
public:
    TExecucaoReinf(TDM &dm, TKdxReinf &reinf, int empresa);

    // Each progress line as it is reached.
    std::function<void(const QString &)> progresso;
    // The pause between consultations; an event loop wait by default.
    std::function<void(int ms)> espera;

    // The whole run for the events chosen ("R-1000" ...). Every list is
    // emptied first, so a failed run leaves nothing for the next one, and
    // again at the end of a sending. A builder's stop gives a result not
    // sent; failures of generation and sending are raised.
    ResultadoReinf executa(TConstrutoresReinf &construtores, const QStringList &eventos,
                           const ContextoLinhasReinf &contexto);

    // Consults a 2.x batch by its protocol and completes its rows.
    ResultadoReinf consultaProtocolo(const QString &protocolo);

    static QString mensagemNadaAEnviar();
    static QString mensagemConcluido();

private:
    // The event lines of an answer, storing each accepted event's receipt
    // and dropping the waiting row of a refused one.
    void leEventos(const TRetEnvioLote &retorno, const QString &protocoloLote, ResultadoReinf &r,
                   const QStringList &linhas);
    // Consults until processed or out of tries; true when processed.
    bool consulta(const QString &protocolo, ResultadoReinf &r, const QStringList &linhas);
    void gravaLinha(const QString &linha, const QString &recibo, const QString &protocolo);
    void descartaPendente(const QString &linha, const QString &protocolo);
    QStringList linhasPendentes(const QString &protocolo) const;

    TDM &m_dm;
    TKdxReinf &m_reinf;
    int m_empresa;
};

// The "Dados" lines of a batch answer's head: transmitter, status and
// occurrences, ending with "retornoEventos".
QStringList linhasDoLote(const TRetEnvioLote &retorno);

} // namespace kx::reinf
