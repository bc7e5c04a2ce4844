#include "platform/xml/ArvoreXml.h"

#include <libxml/parser.h>
#include <libxml/globals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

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
    if (no->ns && no->ns->href)
        e.espaco = texto(no->ns->href);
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

// libxml2 reports its fixed limits (a text of more than 10 MB, a name, an
// attribute or a comment too long, a nesting too deep) under several codes;
// these are the ones and the words it uses for them.
bool excedeLimite(const xmlError &e)
{
    switch (e.code) {
    case XML_ERR_NAME_TOO_LONG:
    case XML_ERR_NO_MEMORY:
        return true;
    default:
        break;
    }
    const QString m = QString::fromUtf8(e.message ? e.message : "");
    for (const char *sinal : {"huge", "too long", "too big", "Excessive depth", "too large"})
        if (m.contains(QLatin1String(sinal), Qt::CaseInsensitive))
            return true;
    return false;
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

// The parser's errors of one reading, in the order it met them: the first
// is the cause, the next ones often only its consequences.
struct Falhas
{
    struct Falha
    {
        QString motivo;
        bool limite;
    };
    QList<Falha> lista;

    static void coleta(void *contexto, xmlErrorPtr e)
    {
        if (!e || e->level < XML_ERR_ERROR)
            return;
        QString motivo = e->message ? QString::fromUtf8(e->message).trimmed() : QString();
        if (e->line > 0)
            motivo = (e->int2 > 0 ? QStringLiteral("linha %1, coluna %2: ").arg(e->line).arg(e->int2)
                                  : QStringLiteral("linha %1: ").arg(e->line))
                     + motivo;
        static_cast<Falhas *>(contexto)->lista.append({motivo, excedeLimite(*e)});
    }
};

LeituraXml leXml(const QByteArray &conteudo)
{
    LeituraXml leitura;
    Falhas falhas;
    // The handler is the thread's own; the one there before comes back.
    const xmlStructuredErrorFunc anterior = xmlStructuredError;
    void *const contextoAnterior = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(&falhas, &Falhas::coleta);
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(conteudo.constData(), int(conteudo.size()), "documento.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        &xmlFreeDoc);
    xmlSetStructuredErrorFunc(contextoAnterior, anterior);
    const xmlNode *raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz) {
        leitura.erro = falhas.lista.isEmpty() ? QStringLiteral("documento vazio") : falhas.lista.first().motivo;
        for (const Falhas::Falha &f : std::as_const(falhas.lista))
            leitura.grandeDemais = leitura.grandeDemais || f.limite;
        return leitura;
    }
    leitura.raiz = monta(raiz);
    return leitura;
}

} // namespace kx::xml
