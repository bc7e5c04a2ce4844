#pragma once

#include "esocial/model/ListaeSocial.h"
#include "esocial/model/eSocialEvento.h"

#include <QByteArray>
#include <QString>

namespace kx::esocial {

class TGeralConfeSocial;

// One event document of a lot, up to and including its "</eSocial>".
struct TItemLoteEventos {
    QString Xml;
    // The kind of the list it came from; not identified for a text added
    // from outside the families.
    TTipoEvento TipoEvento = teNaoIdentificado;

    // "ID" and the digits of the document's Id attribute; empty without one.
    QString EventId() const { return IdDoEventoNoLote(Xml, QStringLiteral("Id=")); }
};

// The lot the send posts: the component's events, one document each,
// inside envioLoteEventos with the employer and the transmitter.
class TLoteEventos : public TeSocialCollection<TItemLoteEventos>
{
public:
    // The government refuses whole a lot with more events than this.
    static constexpr int kMaximoDeEventos = 50;

    using TeSocialCollection::TeSocialCollection;

    TIdeEmpregador ideEmpregador;
    TIdeTransmissor ideTransmissor;
    // The last lot document, UTF-8 around the signed events' own bytes.
    QByteArray Xml;
    // The part of the component's events the lot takes, in family order:
    // from Inicio, Quantidade of them (every one from Inicio when negative).
    int Inicio = 0;
    int Quantidade = -1;

    TItemLoteEventos &New() { return append(std::make_unique<TItemLoteEventos>()); }
    // One entry per document of the text; what follows the last one is
    // dropped. True when the lot holds an entry.
    bool AddEvent(const QString &texto, TTipoEvento tipo = teNaoIdentificado);
    // The lot becomes the XML of the events of the component's families in
    // its part, in their order.
    void CollectEvents();
    // The employer and the transmitter of the settings: a legal entity that
    // is not a federal body goes by the root of its CNPJ, everybody else by
    // the whole number.
    void IdentificaPelasConfiguracoes(const TGeralConfeSocial &geral);
    // Collects the events and writes the lot of that group. A lot with no
    // event, with more than kMaximoDeEventos or with an event of another
    // group is refused before it is written; one the schema refuses after.
    // Both raise EKdxeSocialException.
    void BuildLotXml(quint8 grupo);
    // True when Xml passes the lot schema; otherwise EKdxeSocialException
    // "Houve erro na validação do Lote: " and the validator's message,
    // whatever ExibirErroSchema says: such a lot is never to be posted.
    bool ValidateLot();

private:
    void confereEventos(quint8 grupo) const;
};

} // namespace kx::esocial
