#pragma once

// What the answer and totaliser tests share: the answers written for them
// from the official layout, and the official schema they are checked by.

#include "platform/xml/EsquemaXml.h"

#include "tests/support/TestPaths.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace kx::esocial::teste {

inline QString retornoDeTeste(const QString &arquivo)
{
    QFile f(kx::test::fixturesDir() + QStringLiteral("/esocial/returns/") + arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The schema's complaints about a document; empty when it is valid.
inline QStringList errosNoSchema(const QString &xml, const QString &schema)
{
    return kx::xml::validaEsquema(kx::test::fixturesDir() + QStringLiteral("/esocial/schemas/") + schema,
                                  xml.toUtf8());
}

// A document with its version text and, where asked, a piece replaced.
inline QString trocado(QString xml, const QString &de, const QString &para)
{
    return xml.replace(de, para);
}

} // namespace kx::esocial::teste
