#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace kx::xml {

// An element of a parsed document as plain values. Names are local names:
// a namespace prefix is not part of them, so "nfe:emit" and "emit" are the
// same element. Texts are decoded from the file's declared encoding.
struct ElementoXml
{
    QString nome;
    QString espaco; // the namespace URI, empty when the element has none
    QList<std::pair<QString, QString>> atributos; // in the file's order
    QString texto;                                 // the element's own text, untrimmed
    QList<ElementoXml> filhos;

    QString atributo(const QString &nomeAtributo) const;

    // The first element so named, this one or one below it, in the file's
    // order; null when there is none. With soValores, only an element that
    // holds a value rather than other elements counts.
    const ElementoXml *procura(const QString &nomeProcurado, bool soValores = false) const;
    // The same for any of the names.
    const ElementoXml *procura(const QList<QString> &nomes, bool soValores = false) const;
    // Every element so named below this one, in the file's order; one found
    // is not searched further.
    QList<const ElementoXml *> todos(const QString &nomeProcurado) const;

    bool operator==(const ElementoXml &outro) const = default;
};

struct LeituraXml
{
    ElementoXml raiz;
    QString erro; // why the text is not a well-formed document, with line and column; empty when read
    // The parser gave up on a size it refuses to hold (a text, a name or a
    // nesting beyond its limits), not on a fault of the text.
    bool grandeDemais = false;
    bool lida() const { return erro.isEmpty(); }
};

// Parses a whole document. Text made only of blanks between elements is
// dropped, so a document written on one line and the same indented give equal
// trees. Nothing is fetched from the network and no DTD is loaded.
LeituraXml leXml(const QByteArray &conteudo);

} // namespace kx::xml
