#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace kx::xml {
struct ElementoXml;
}

namespace kx::esocial {

// A line of the XML viewer: an element ("name", or "name = value" for an
// element holding only text), its attributes as "[name = "value"]" lines
// first, then its child elements.
struct NoArvoreXml
{
    QString texto;
    QList<NoArvoreXml> filhos;

    // Value lines are drawn bold: they hold "=", and are neither an
    // attribute nor the signature.
    bool negrito() const;
    // The signature block starts collapsed.
    bool recolhido() const { return texto == QLatin1String("Signature"); }
};

NoArvoreXml DomToTree(const kx::xml::ElementoXml &elemento);

// The tree of a file, or the reader's message when it is not well formed.
struct ArvoreDoArquivo
{
    NoArvoreXml raiz;
    QString erro;
};
ArvoreDoArquivo arvoreDoXml(const QByteArray &conteudo);

// Where the files of the history are: a sent batch under eSocial/Logs, an
// event's file under eSocial, the employer's digits and the month of the
// receipt.
QString caminhoLote(const QString &pastaPrograma, const QString &hash);
QString caminhoEvento(const QString &pastaPrograma, const QString &cpfCnpj, const QDate &dataEvento,
                      const QString &nomeArquivo);

// The message for an event file that is not where it was saved.
QString mensagemXmlNaoEncontrado(const QString &caminho);

} // namespace kx::esocial
