#pragma once

#include "reinf/model/ListaReinf.h"

#include <QByteArray>
#include <QString>

namespace kx::reinf {

// One complete event document of a batch, from "<Reinf" to "</Reinf>".
class TItemLoteEventos
{
public:
    explicit TItemLoteEventos(TKdxReinf *kdxReinf) : m_kdxReinf(kdxReinf) {}
    QString XmlText;

    // "ID" and the digits of the first id attribute; empty without one.
    QString EventId() const;

private:
    TKdxReinf *m_kdxReinf; // not owned
};

// The batch the service posts: the container's events, one document each.
class TLoteEventos : public TReinfCollection<TItemLoteEventos>
{
public:
    using TReinfCollection<TItemLoteEventos>::TReinfCollection;

    // The last batch document, in UTF-8.
    QByteArray XmlText;

    TItemLoteEventos &NewItem() { return append(std::make_unique<TItemLoteEventos>(KdxReinf())); }
    // One entry per complete Reinf document of the text; what follows the
    // last one is dropped. True when the batch holds an entry.
    bool AddFromText(const QString &texto);
    // The batch becomes the container's events, in container order.
    void CollectEvents();
    // The batch document of the configured layout. Built as text and
    // encoded once, so each signed event goes in byte for byte and its
    // signature still holds inside the batch.
    void BuildLotXml();
};

} // namespace kx::reinf
