#include "platform/xml/DocumentoXml.h"

#include <QSaveFile>

#include <libxml/tree.h>

namespace kx::xml {

namespace {

const xmlChar *x(const QByteArray &t)
{
    return reinterpret_cast<const xmlChar *>(t.constData());
}

} // namespace

DocumentoXml::DocumentoXml(const QString &raiz)
    : m_doc(xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0")))
{
    xmlDocSetRootElement(m_doc, xmlNewNode(nullptr, x(raiz.toUtf8())));
}

DocumentoXml::~DocumentoXml()
{
    xmlFreeDoc(m_doc);
}

DocumentoXml::No DocumentoXml::raiz() const
{
    return xmlDocGetRootElement(m_doc);
}

void DocumentoXml::declaraEspaco(const QString &uri, const QString &prefixo)
{
    const QByteArray p = prefixo.toUtf8();
    xmlNsPtr ns = xmlNewNs(raiz(), x(uri.toUtf8()), prefixo.isEmpty() ? nullptr : x(p));
    if (prefixo.isEmpty())
        xmlSetNs(raiz(), ns);
}

DocumentoXml::No DocumentoXml::elemento(No pai, const QString &nome)
{
    return xmlNewChild(pai, nullptr, x(nome.toUtf8()), nullptr);
}

DocumentoXml::No DocumentoXml::texto(No pai, const QString &nome, const QString &valor)
{
    if (valor.isEmpty())
        return elemento(pai, nome);
    return xmlNewTextChild(pai, nullptr, x(nome.toUtf8()), x(valor.toUtf8()));
}

QByteArray DocumentoXml::bytes(const char *codificacao) const
{
    xmlChar *saida = nullptr;
    int tamanho = 0;
    xmlDocDumpFormatMemoryEnc(m_doc, &saida, &tamanho, codificacao, 1);
    if (!saida)
        throw ErroXml(QStringLiteral("Codificação não suportada: %1").arg(QLatin1String(codificacao)));
    const QByteArray r(reinterpret_cast<const char *>(saida), tamanho);
    xmlFree(saida);
    return r;
}

void DocumentoXml::grava(const QString &caminho, const char *codificacao) const
{
    const QByteArray conteudo = bytes(codificacao);
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit())
        throw ErroXml(QStringLiteral("Não foi possível gravar o arquivo %1").arg(caminho));
}

} // namespace kx::xml
