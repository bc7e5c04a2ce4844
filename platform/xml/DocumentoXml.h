#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

struct _xmlDoc;
struct _xmlNode;

namespace kx::xml {

// A document that cannot be written where it was asked to.
class ErroXml : public std::runtime_error
{
public:
    explicit ErroXml(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// A plain XML document built element by element and written with its
// declaration (version 1.0), one level of indentation per depth, in the
// encoding the receiving program reads.
class DocumentoXml
{
public:
    using No = _xmlNode *;

    explicit DocumentoXml(const QString &raiz);
    ~DocumentoXml();
    DocumentoXml(const DocumentoXml &) = delete;
    DocumentoXml &operator=(const DocumentoXml &) = delete;

    No raiz() const;
    // Puts the root and every element appended after it in the namespace
    // (an empty prefix makes it the default one); a prefixed namespace is
    // only declared on the root.
    void declaraEspaco(const QString &uri, const QString &prefixo = QString());
    No elemento(No pai, const QString &nome);
    // An element holding a text; an empty text gives an empty element.
    No texto(No pai, const QString &nome, const QString &valor);

    // The document in the encoding given ("UTF-8", "ISO-8859-1"...);
    // characters the encoding lacks become character references.
    QByteArray bytes(const char *codificacao) const;
    // Writes the file, replacing one of the same name. ErroXml.
    void grava(const QString &caminho, const char *codificacao) const;

private:
    _xmlDoc *m_doc;
};

} // namespace kx::xml
