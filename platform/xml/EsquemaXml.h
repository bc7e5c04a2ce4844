#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kx::xml {

// Checks a document against an XML schema file (and the files it imports
// from its own folder; nothing is fetched from the network). The messages of
// every fault found, each with its line; empty when the document is valid.
// A schema that can't be read or compiled gives its own messages.
QStringList validaEsquema(const QString &arquivoXsd, const QByteArray &documento);

} // namespace kx::xml
