#include "platform/xml/AssinaturaXml.h"

#include "platform/xml/DocumentoXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>
#include <xmlsec/templates.h>

#include <openssl/bio.h>
#include <openssl/pem.h>

#include <memory>
#include <mutex>

namespace kx::xml {

namespace {

void iniciaXmlSec()
{
    static std::once_flag uma;
    static bool pronto = false;
    std::call_once(uma, [] {
        pronto = xmlSecInit() >= 0 && xmlSecCryptoAppInit(nullptr) >= 0 && xmlSecCryptoInit() >= 0;
        // Digests, signature and certificate on one line each.
        xmlSecBase64SetDefaultLineSize(1 << 20);
    });
    if (!pronto)
        throw ErroXml(QStringLiteral("A biblioteca de assinatura XML não pôde ser iniciada."));
}

QByteArray emPem(evp_pkey_st *chave)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!PEM_write_bio_PrivateKey(bio.get(), chave, nullptr, nullptr, 0, nullptr, nullptr))
        return {};
    char *dados = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &dados);
    return QByteArray(dados, int(n));
}

QByteArray emPem(x509_st *certificado)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!PEM_write_bio_X509(bio.get(), certificado))
        return {};
    char *dados = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &dados);
    return QByteArray(dados, int(n));
}

xmlNodePtr primeiroElemento(xmlNodePtr no, const QByteArray &nome)
{
    for (; no; no = no->next) {
        if (no->type != XML_ELEMENT_NODE)
            continue;
        if (nome == reinterpret_cast<const char *>(no->name))
            return no;
        if (xmlNodePtr achado = primeiroElemento(no->children, nome))
            return achado;
    }
    return nullptr;
}

// The template's line breaks between elements: the signature is written
// without them, as the event documents are.
void tiraQuebras(xmlNodePtr no)
{
    for (xmlNodePtr filho = no->children; filho;) {
        xmlNodePtr proximo = filho->next;
        if (filho->type == XML_TEXT_NODE && xmlIsBlankNode(filho)) {
            xmlUnlinkNode(filho);
            xmlFreeNode(filho);
        } else if (filho->type == XML_ELEMENT_NODE) {
            tiraQuebras(filho);
        }
        filho = proximo;
    }
}

// The certificate comes with a line break after it; KeyInfo is outside
// what is signed, so it is trimmed after signing.
void aparaTextos(xmlNodePtr no)
{
    for (xmlNodePtr filho = no->children; filho; filho = filho->next) {
        if (filho->type == XML_TEXT_NODE) {
            std::unique_ptr<xmlChar, decltype(xmlFree)> texto(xmlNodeGetContent(filho), xmlFree);
            const QByteArray aparado = QByteArray(reinterpret_cast<const char *>(texto.get())).trimmed();
            xmlNodeSetContent(filho, BAD_CAST aparado.constData());
        } else if (filho->type == XML_ELEMENT_NODE) {
            aparaTextos(filho);
        }
    }
}

} // namespace

QByteArray assinaEnvelopado(const QByteArray &documentoUtf8, evp_pkey_st *chave, x509_st *certificado,
                            const OpcoesAssinatura &opcoes)
{
    iniciaXmlSec();
    if (!chave || !certificado)
        throw ErroXml(QStringLiteral("Nenhum certificado carregado para assinar o documento."));

    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(documentoUtf8.constData(), int(documentoUtf8.size()), "documento.xml", "UTF-8", XML_PARSE_NONET),
        &xmlFreeDoc);
    if (!doc || !xmlDocGetRootElement(doc.get()))
        throw ErroXml(QStringLiteral("O documento a assinar não é um XML válido."));
    xmlNodePtr raiz = xmlDocGetRootElement(doc.get());

    xmlNodePtr pai = opcoes.elementoPai.isEmpty() ? raiz : primeiroElemento(raiz, opcoes.elementoPai.toUtf8());
    if (!pai)
        throw ErroXml(QStringLiteral("Elemento %1 não encontrado no documento a assinar.").arg(opcoes.elementoPai));

    QByteArray uri;
    if (!opcoes.elementoAssinado.isEmpty()) {
        xmlNodePtr assinado = primeiroElemento(raiz, opcoes.elementoAssinado.toUtf8());
        const QByteArray nomeId = opcoes.atributoId.toUtf8();
        xmlAttrPtr atributo = assinado ? xmlHasProp(assinado, BAD_CAST nomeId.constData()) : nullptr;
        if (!atributo)
            throw ErroXml(QStringLiteral("Elemento %1 sem o atributo %2 no documento a assinar.")
                              .arg(opcoes.elementoAssinado, opcoes.atributoId));
        std::unique_ptr<xmlChar, decltype(xmlFree)> valor(xmlNodeListGetString(doc.get(), atributo->children, 1), xmlFree);
        xmlAddID(nullptr, doc.get(), valor.get(), atributo);
        uri = QByteArray("#") + reinterpret_cast<const char *>(valor.get());
    }

    xmlNodePtr assinatura = xmlSecTmplSignatureCreate(doc.get(), xmlSecTransformInclC14NId,
                                                      xmlSecTransformRsaSha256Id, nullptr);
    if (!assinatura)
        throw ErroXml(QStringLiteral("Falha ao montar a assinatura."));
    xmlAddChild(pai, assinatura);
    xmlNodePtr referencia = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha256Id, nullptr,
                                                            BAD_CAST uri.constData(), nullptr);
    if (!referencia || !xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformEnvelopedId)
        || !xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformInclC14NId))
        throw ErroXml(QStringLiteral("Falha ao montar a referência da assinatura."));
    xmlNodePtr infoChave = xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr);
    xmlNodePtr dadosX509 = infoChave ? xmlSecTmplKeyInfoAddX509Data(infoChave) : nullptr;
    if (!dadosX509 || !xmlSecTmplX509DataAddCertificate(dadosX509))
        throw ErroXml(QStringLiteral("Falha ao montar os dados do certificado da assinatura."));

    tiraQuebras(assinatura);

    const QByteArray chavePem = emPem(chave);
    const QByteArray certificadoPem = emPem(certificado);
    std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> contexto(xmlSecDSigCtxCreate(nullptr),
                                                                          &xmlSecDSigCtxDestroy);
    if (!contexto)
        throw ErroXml(QStringLiteral("Falha ao preparar a assinatura."));
    contexto->signKey = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte *>(chavePem.constData()),
                                                     static_cast<xmlSecSize>(chavePem.size()), xmlSecKeyDataFormatPem,
                                                     nullptr, nullptr, nullptr);
    if (!contexto->signKey
        || xmlSecCryptoAppKeyCertLoadMemory(contexto->signKey,
                                            reinterpret_cast<const xmlSecByte *>(certificadoPem.constData()),
                                            static_cast<xmlSecSize>(certificadoPem.size()), xmlSecKeyDataFormatPem) < 0)
        throw ErroXml(QStringLiteral("A chave ou o certificado não puderam ser usados para assinar."));
    if (xmlSecDSigCtxSign(contexto.get(), assinatura) < 0)
        throw ErroXml(QStringLiteral("Falha ao assinar o documento."));

    aparaTextos(infoChave);
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> saida(xmlBufferCreate(), &xmlBufferFree);
    xmlNodeDump(saida.get(), doc.get(), raiz, 0, 0);
    return QByteArray(kDeclaracaoAssinado)
        + QByteArray(reinterpret_cast<const char *>(xmlBufferContent(saida.get())), xmlBufferLength(saida.get()));
}

} // namespace kx::xml
