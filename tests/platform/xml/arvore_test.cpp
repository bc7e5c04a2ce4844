#include "platform/xml/ArvoreXml.h"

#include <gtest/gtest.h>

using kx::xml::ElementoXml;
using kx::xml::leXml;

// Prefixes, blank text between elements and the declared encoding leave no
// trace in the tree.
TEST(ArvoreXml, NomesLocaisTextoDecodificadoEBrancosIgnorados)
{
    const QByteArray latin1 = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                         "<a:doc xmlns:a=\"urn:x\" n=\"1\">\n  <a:nome>JOS\xC9 &amp; CIA</a:nome>\n"
                                         "  <a:vazio/>\n  <b><![CDATA[<texto>]]></b>\n</a:doc>\n");
    const QByteArray utf8 = QByteArray("<doc xmlns=\"urn:x\" n=\"1\"><nome>JOS\xC3\x89 &amp; CIA</nome><vazio></vazio>"
                                       "<b xmlns=\"\">&lt;texto&gt;</b></doc>");
    const auto a = leXml(latin1);
    const auto b = leXml(utf8);
    ASSERT_TRUE(a.lida()) << a.erro.toStdString();
    ASSERT_TRUE(b.lida()) << b.erro.toStdString();
    EXPECT_EQ(a.raiz, b.raiz);
    EXPECT_EQ(a.raiz.nome, QStringLiteral("doc"));
    // The namespace stays, whether given by a prefix or as the default.
    EXPECT_EQ(a.raiz.procura(QStringLiteral("nome"))->espaco, QStringLiteral("urn:x"));
    EXPECT_TRUE(leXml("<doc><nome>x</nome></doc>").raiz.espaco.isEmpty());
    EXPECT_EQ(a.raiz.atributo(QStringLiteral("n")), QStringLiteral("1"));
    EXPECT_TRUE(a.raiz.texto.isEmpty());
    EXPECT_EQ(a.raiz.procura(QStringLiteral("nome"))->texto, QStringLiteral("JOSÉ & CIA"));
    EXPECT_EQ(a.raiz.procura(QStringLiteral("b"))->texto, QStringLiteral("<texto>"));
}

TEST(ArvoreXml, ProcuraNaOrdemDoArquivo)
{
    const auto l = leXml("<r><g><v>1</v><x><v>2</v></x></g><v>3</v><x><y/></x><x>4</x></r>");
    ASSERT_TRUE(l.lida());
    EXPECT_EQ(l.raiz.procura(QStringLiteral("v"))->texto, QStringLiteral("1"));
    // The first x holds elements; the first one holding a value is the last.
    EXPECT_EQ(l.raiz.procura(QStringLiteral("x"))->filhos.size(), 1);
    EXPECT_EQ(l.raiz.procura(QStringLiteral("x"), true)->texto, QStringLiteral("4"));
    EXPECT_EQ(l.raiz.procura({QStringLiteral("y"), QStringLiteral("g")})->nome, QStringLiteral("g"));
    EXPECT_EQ(l.raiz.procura(QStringLiteral("z")), nullptr);
    // Nested ones are not listed twice.
    EXPECT_EQ(l.raiz.todos(QStringLiteral("x")).size(), 3);
    EXPECT_EQ(l.raiz.todos(QStringLiteral("v")).size(), 3);
}

TEST(ArvoreXml, DocumentoMalFormadoDizOnde)
{
    const auto l = leXml("<r>\n<a>1</b>\n</r>");
    EXPECT_FALSE(l.lida());
    EXPECT_TRUE(l.erro.startsWith(QStringLiteral("linha 2"))) << l.erro.toStdString();
    EXPECT_FALSE(leXml("não é xml").lida());
    // An external entity is never fetched nor expanded.
    const auto e = leXml("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r><v>&x;</v></r>");
    if (e.lida())
        EXPECT_FALSE(e.raiz.procura(QStringLiteral("v"))->texto.contains(QStringLiteral("root")));
}
