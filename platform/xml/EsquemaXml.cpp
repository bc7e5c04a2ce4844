#include "platform/xml/EsquemaXml.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace kx::xml {

namespace {

void juntaErro(void *destino, xmlErrorPtr erro)
{
    auto *lista = static_cast<QStringList *>(destino);
    QString texto = QString::fromUtf8(erro->message).trimmed();
    if (erro->line > 0)
        texto = QStringLiteral("linha %1: %2").arg(erro->line).arg(texto);
    lista->append(texto);
}

} // namespace

QStringList validaEsquema(const QString &arquivoXsd, const QByteArray &documento)
{
    QStringList erros;
    if (!QFile::exists(arquivoXsd))
        return {QStringLiteral("Esquema não encontrado: ") + arquivoXsd};

    std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> parser(
        xmlSchemaNewParserCtxt(QFile::encodeName(arquivoXsd).constData()), &xmlSchemaFreeParserCtxt);
    xmlSchemaSetParserStructuredErrors(parser.get(), juntaErro, &erros);
    std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> esquema(xmlSchemaParse(parser.get()), &xmlSchemaFree);
    if (!esquema) {
        if (erros.isEmpty())
            erros << QStringLiteral("Esquema inválido: ") + arquivoXsd;
        return erros;
    }

    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(documento.constData(), int(documento.size()), "documento.xml", nullptr, XML_PARSE_NONET),
        &xmlFreeDoc);
    if (!doc) {
        const xmlError *e = xmlGetLastError();
        return {QStringLiteral("Documento XML mal formado: ") + (e ? QString::fromUtf8(e->message).trimmed() : QString())};
    }
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> validador(
        xmlSchemaNewValidCtxt(esquema.get()), &xmlSchemaFreeValidCtxt);
    xmlSchemaSetValidStructuredErrors(validador.get(), juntaErro, &erros);
    const int r = xmlSchemaValidateDoc(validador.get(), doc.get());
    if (r != 0 && erros.isEmpty())
        erros << QStringLiteral("Documento recusado pelo esquema (código %1)").arg(r);
    return erros;
}

} // namespace kx::xml
