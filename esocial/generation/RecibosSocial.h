#pragma once

#include "data/ConsultaSql.h"
#include "esocial/generation/EstadoeSocial.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TDM;

namespace kx::esocial {

// An occurrence of a refused batch or of a processed event.
struct OcorrenciaLote
{
    QString codigo, descricao, tipo, localizacao;
};

// An event of a processed batch: its id and the receipt, empty when the
// government refused it.
struct EventoProcessado
{
    QString id;
    QString nrRecibo;
};

// What a batch row keeps as its outcome: "Sucessos(2) - Erros(1)",
// "Sucessos(3)", "Erros(1)", or empty when nothing was counted.
QString textoResultado(int sucessos, int erros);

inline const QString kEmProcessamento = QStringLiteral("Em processamento");

// The history view of an event: the company's batches of that kind, and its
// receipts (of the competence, or of the 13th salary, for S-12nn).
kx::data::ConsultaSql consultaLotes(int empresa, const QString &evento);
kx::data::ConsultaSql consultaRecibos(int empresa, const QString &evento, const QString &cp, bool decimoTerceiro);

// The batch rows (P_EVENTO_ESOCIAL) of the working company. Each write is
// committed at once, so a later failure never loses an accepted protocol.
class THistoricoLotes
{
public:
    THistoricoLotes(TDM &dm, int empresa) : m_dm(dm), m_empresa(empresa) {}

    // A refused batch: one row per occurrence with protocol "0" and the
    // selection's keys; none without occurrences.
    void gravaRecusa(const QString &evento, const QString &operacao, const QList<OcorrenciaLote> &ocorrencias,
                     const QString &chaves, const QDateTime &momento);
    // An accepted batch, before it is consulted: "Em processamento", its
    // file name and the generated-files list.
    void gravaAceito(const QString &evento, const QString &operacao, const QString &protocolo, const QString &hash,
                     const QString &dados, const QDateTime &momento);
    // The outcome of the consultation of a batch still "Em processamento";
    // false when no such row is left (another desk recorded it).
    bool gravaResultado(const QString &protocolo, const QString &ocorrencia, const QString &dados);

private:
    void insere(const QString &evento, const QString &operacao, const QString &protocolo, const QString &hash,
                const QString &ocorrencia, const QString &dados, const QDateTime &momento);

    TDM &m_dm;
    int m_empresa;
};

// The receipts of a processed batch into P_ENVIO_ESOCIAL: one row per table
// entry, worker or period as the kind is kept; exclusions take rows away.
class TRecibosSocial
{
public:
    TRecibosSocial(TDM &dm, const TEstadoeSocial &estado, int empresa) : m_dm(dm), m_estado(estado), m_empresa(empresa) {}

    struct Contagem
    {
        int sucessos = 0;
        int erros = 0;
    };

    // Each processed event with the line of its file (paired by the event
    // id); an event without receipt, or whose receipt could not be kept,
    // counts as an error.
    Contagem grava(const QList<EventoProcessado> &eventos, const QStringList &linhas);

    // The kinds kept one row per event, with the worker's registration.
    static bool porEvento(const QString &evento);

private:
    void gravaUm(const QString &recibo, const QString &linha);

    TDM &m_dm;
    const TEstadoeSocial &m_estado;
    int m_empresa;
};

} // namespace kx::esocial
