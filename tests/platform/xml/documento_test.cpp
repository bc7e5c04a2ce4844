// The plain XML writer: declaration, indentation, encoding and saving.

#include "platform/xml/DocumentoXml.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kx::xml::DocumentoXml;

TEST(DocumentoXml, IndentedInTheEncodingAskedForWithEscapedTexts)
{
    DocumentoXml doc(QStringLiteral("RAIZ"));
    auto filho = doc.elemento(doc.raiz(), QStringLiteral("FILHO"));
    doc.texto(filho, QStringLiteral("NOME"), QStringLiteral("João & <Cia> €"));
    doc.texto(filho, QStringLiteral("VAZIO"), QString());
    const QByteArray latin = doc.bytes("ISO-8859-1");
    EXPECT_EQ(latin, QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                "<RAIZ>\n"
                                "  <FILHO>\n"
                                "    <NOME>Jo\xe3o &amp; &lt;Cia&gt; &#8364;</NOME>\n"
                                "    <VAZIO/>\n"
                                "  </FILHO>\n"
                                "</RAIZ>\n"));
    EXPECT_TRUE(doc.bytes("UTF-8").contains("Jo\xc3\xa3o"));
}

TEST(DocumentoXml, SavingReplacesTheFileOrFails)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("a.xml");
    {
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write(QByteArray(500, 'x'));
    }
    DocumentoXml doc(QStringLiteral("R"));
    doc.grava(caminho, "UTF-8");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), doc.bytes("UTF-8"));
    EXPECT_THROW(doc.grava(dir.filePath("falta/a.xml"), "UTF-8"), kx::xml::ErroXml);
}

TEST(DocumentoXml, DefaultNamespaceReachesEveryElementWithoutPrefixes)
{
    DocumentoXml doc(QStringLiteral("RAIZ"));
    doc.declaraEspaco(QStringLiteral("urn:a"));
    doc.declaraEspaco(QStringLiteral("urn:b"), QStringLiteral("b"));
    doc.texto(doc.elemento(doc.raiz(), QStringLiteral("FILHO")), QStringLiteral("NOME"), QStringLiteral("x"));
    EXPECT_EQ(doc.bytes("UTF-8"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<RAIZ xmlns=\"urn:a\" xmlns:b=\"urn:b\">\n"
                                             "  <FILHO>\n"
                                             "    <NOME>x</NOME>\n"
                                             "  </FILHO>\n"
                                             "</RAIZ>\n"));
}
