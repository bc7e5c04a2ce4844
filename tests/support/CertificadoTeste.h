#pragma once

// A throw-away signing certificate made by the test that uses it, and a check
// of an enveloped XML signature against it: no key material is shipped.

#include <QByteArray>
#include <QString>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <ctime>
#include <memory>

namespace kx::test {

struct CertificadoTeste {
    std::shared_ptr<EVP_PKEY> chave;
    std::shared_ptr<X509> certificado;

    explicit CertificadoTeste(const char *titular = "EMPRESA TESTE LTDA:12345678000190")
        : chave(EVP_RSA_gen(2048), &EVP_PKEY_free), certificado(X509_new(), &X509_free)
    {
        X509 *c = certificado.get();
        X509_set_version(c, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(c), 4242);
        time_t agora = time(nullptr);
        X509_time_adj_ex(X509_getm_notBefore(c), -1, 0, &agora);
        X509_time_adj_ex(X509_getm_notAfter(c), 365, 0, &agora);
        X509_NAME *nome = X509_get_subject_name(c);
        X509_NAME_add_entry_by_txt(nome, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("BR"), -1, -1, 0);
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(titular), -1, -1, 0);
        X509_set_issuer_name(c, nome);
        X509_set_pubkey(c, chave.get());
        X509_sign(c, chave.get(), EVP_sha256());
    }

    QByteArray pkcs12(const QByteArray &senha) const
    {
        PKCS12 *p12 = PKCS12_create(senha.constData(), "kordex", chave.get(), certificado.get(), nullptr, 0, 0, 0, 0, 0);
        unsigned char *der = nullptr;
        const int n = i2d_PKCS12(p12, &der);
        QByteArray bytes(reinterpret_cast<const char *>(der), n);
        OPENSSL_free(der);
        PKCS12_free(p12);
        return bytes;
    }

    QByteArray certificadoPem() const
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_X509(bio.get(), certificado.get());
        char *dados = nullptr;
        const long n = BIO_get_mem_data(bio.get(), &dados);
        return QByteArray(dados, int(n));
    }
};

// Empty when the document's enveloped signature verifies with the
// certificate's key; otherwise what failed. Elements' "Id" and "id" attributes are
// registered so that "#..." references resolve.
inline QString verificaAssinaturaXml(const QByteArray &xml, const CertificadoTeste &cert)
{
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(xml.constData(), int(xml.size()), "assinado.xml", nullptr, XML_PARSE_NONET), &xmlFreeDoc);
    if (!doc)
        return QStringLiteral("XML mal formado");
    xmlNodePtr raiz = xmlDocGetRootElement(doc.get());
    static const xmlChar *ids[] = {BAD_CAST "Id", BAD_CAST "id", nullptr};
    xmlSecAddIDs(doc.get(), raiz, ids);
    xmlNodePtr assinatura = xmlSecFindNode(raiz, xmlSecNodeSignature, xmlSecDSigNs);
    if (!assinatura)
        return QStringLiteral("sem Signature");
    std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> ctx(xmlSecDSigCtxCreate(nullptr),
                                                                     &xmlSecDSigCtxDestroy);
    const QByteArray pem = cert.certificadoPem();
    ctx->signKey = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte *>(pem.constData()),
                                                static_cast<xmlSecSize>(pem.size()), xmlSecKeyDataFormatCertPem, nullptr,
                                                nullptr, nullptr);
    if (!ctx->signKey)
        return QStringLiteral("chave pública não carregada");
    if (xmlSecDSigCtxVerify(ctx.get(), assinatura) < 0)
        return QStringLiteral("falha na verificação");
    return ctx->status == xmlSecDSigStatusSucceeded ? QString() : QStringLiteral("assinatura não confere");
}

} // namespace kx::test
