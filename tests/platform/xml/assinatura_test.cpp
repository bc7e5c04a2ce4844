#include "platform/xml/AssinaturaXml.h"
#include "platform/xml/DocumentoXml.h"

#include "tests/support/CertificadoTeste.h"

#include <gtest/gtest.h>

namespace {

using kx::test::CertificadoTeste;
using kx::test::verificaAssinaturaXml;

const QByteArray kEvento = QByteArrayLiteral(
    "<eSocial xmlns=\"urn:evt\"><evtTeste Id=\"ID1123456780000002021030514070900001\">"
    "<nome>Jos\xc3\xa9 Ant\xc3\xb4nio</nome><valor>10.50</valor></evtTeste></eSocial>");

TEST(AssinaturaXml, AssinaturaEnvelopadaConfereEPegaQualquerByteMudado)
{
    const CertificadoTeste cert;
    struct Caso {
        const char *nome;
        kx::xml::OpcoesAssinatura opcoes;
        const char *uri;
    };
    const Caso casos[] = {
        {"documento inteiro", {QStringLiteral("eSocial"), QString()}, "URI=\"\""},
        {"pelo Id", {QString(), QStringLiteral("evtTeste")}, "URI=\"#ID1123456780000002021030514070900001\""},
    };
    for (const Caso &c : casos) {
        const QByteArray assinado = kx::xml::assinaEnvelopado(kEvento, cert.chave.get(), cert.certificado.get(), c.opcoes);
        EXPECT_TRUE(assinado.startsWith(kx::xml::kDeclaracaoAssinado)) << c.nome;
        EXPECT_TRUE(assinado.contains(c.uri)) << c.nome;
        EXPECT_TRUE(assinado.contains("Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"")) << c.nome;
        EXPECT_TRUE(assinado.contains("<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"")) << c.nome;
        EXPECT_TRUE(assinado.contains("Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"")) << c.nome;
        EXPECT_TRUE(assinado.contains("<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"")) << c.nome;
        EXPECT_TRUE(assinado.contains("<X509Data><X509Certificate>")) << c.nome;
        EXPECT_FALSE(assinado.contains('\n')) << c.nome;
        // The signature follows the signed element inside the root.
        EXPECT_TRUE(assinado.contains("</evtTeste><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")) << c.nome;
        EXPECT_TRUE(assinado.endsWith("</Signature></eSocial>")) << c.nome;
        EXPECT_EQ(verificaAssinaturaXml(assinado, cert), QString()) << c.nome;

        QByteArray mudado = assinado;
        mudado.replace("10.50", "10.51");
        EXPECT_FALSE(verificaAssinaturaXml(mudado, cert).isEmpty()) << c.nome;

        const CertificadoTeste outro;
        EXPECT_FALSE(verificaAssinaturaXml(assinado, outro).isEmpty()) << c.nome;
    }
}

TEST(AssinaturaXml, RecusaSemChaveOuComDocumentoOuElementoInvalido)
{
    const CertificadoTeste cert;
    EXPECT_THROW(kx::xml::assinaEnvelopado(kEvento, nullptr, nullptr, {}), kx::xml::ErroXml);
    EXPECT_THROW(kx::xml::assinaEnvelopado("<eSocial><sem", cert.chave.get(), cert.certificado.get(), {}),
                 kx::xml::ErroXml);
    EXPECT_THROW(kx::xml::assinaEnvelopado(kEvento, cert.chave.get(), cert.certificado.get(),
                                           {QStringLiteral("naoExiste"), QString()}),
                 kx::xml::ErroXml);
    EXPECT_THROW(kx::xml::assinaEnvelopado(kEvento, cert.chave.get(), cert.certificado.get(),
                                           {QString(), QStringLiteral("nome")}),
                 kx::xml::ErroXml);
}

} // namespace
