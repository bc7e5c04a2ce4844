#include "platform/xml/ArvoreXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

namespace kx::xml {

namespace {

QString texto(const xmlChar *t)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(t));
}

ElementoXml monta(const xmlNode *no)
{
    ElementoXml e;
    e.nome = texto(no->name);
    for (const xmlAttr *a = no->properties; a; a = a->next) {
        xmlChar *valor = xmlNodeListGetString(no->doc, a->children, 1);
        e.atributos.append({texto(a->name), texto(valor)});
        xmlFree(valor);
    }
    for (const xmlNode *f = no->children; f; f = f->next) {
        if (f->type == XML_ELEMENT_NODE)
            e.filhos.append(monta(f));
        else if (f->type == XML_TEXT_NODE || f->type == XML_CDATA_SECTION_NODE)
            e.texto += texto(f->content);
    }
    if (!e.filhos.isEmpty() && e.texto.trimmed().isEmpty())
        e.texto.clear();
    return e;
}

} // namespace

QString ElementoXml::atributo(const QString &nomeAtributo) const
{
    for (const auto &[n, v] : atributos)
        if (n == nomeAtributo)
            return v;
    return {};
}

const ElementoXml *ElementoXml::procura(const QString &nomeProcurado, bool soValores) const
{
    return procura(QList<QString>{nomeProcurado}, soValores);
}

const ElementoXml *ElementoXml::procura(const QList<QString> &nomes, bool soValores) const
{
    if (nomes.contains(nome) && (!soValores || filhos.isEmpty()))
        return this;
    for (const ElementoXml &f : filhos)
        if (const ElementoXml *achado = f.procura(nomes, soValores))
            return achado;
    return nullptr;
}

QList<const ElementoXml *> ElementoXml::todos(const QString &nomeProcurado) const
{
    QList<const ElementoXml *> achados;
    for (const ElementoXml &f : filhos) {
        if (f.nome == nomeProcurado)
            achados.append(&f);
        else
            achados.append(f.todos(nomeProcurado));
    }
    return achados;
}

LeituraXml leXml(const QByteArray &conteudo)
{
    LeituraXml leitura;
    xmlResetLastError();
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(conteudo.constData(), int(conteudo.size()), "documento.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        &xmlFreeDoc);
    const xmlNode *raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz) {
        const xmlError *e = xmlGetLastError();
        QString motivo = e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("documento vazio");
        if (e && e->line > 0)
            motivo = QStringLiteral("linha %1: %2").arg(e->line).arg(motivo);
        leitura.erro = motivo;
        return leitura;
    }
    leitura.raiz = monta(raiz);
    return leitura;
}

} // namespace kx::xml
