#include "esocial/generation/VisualizadorXml.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

namespace {

QStringList linhas(const NoArvoreXml &no, int nivel = 0)
{
    QStringList l{QString(nivel * 2, QLatin1Char(' ')) + no.texto + (no.negrito() ? QStringLiteral(" *") : QString())
                  + (no.recolhido() ? QStringLiteral(" (recolhido)") : QString())};
    for (const NoArvoreXml &f : no.filhos)
        l << linhas(f, nivel + 1);
    return l;
}

} // namespace

TEST(VisualizadorXml, ElementosAtributosValoresEAssinatura)
{
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00\">"
        "<evtTabRubrica Id=\"ID1123456780000002024031514300500001\">"
        "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi></ideEvento>"
        "<dscRubr>SALÁRIO = BASE</dscRubr><vazio/>"
        "</evtTabRubrica>"
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignatureValue>abc</SignatureValue></Signature>"
        "</eSocial>";
    const ArvoreDoArquivo arvore = arvoreDoXml(xml);
    ASSERT_TRUE(arvore.erro.isEmpty()) << arvore.erro.toStdString();
    EXPECT_EQ(linhas(arvore.raiz).join(QLatin1Char(0x7c)).toStdString(), QStringList({
                                       "eSocial",
                                       "  evtTabRubrica",
                                       "    [Id = \"ID1123456780000002024031514300500001\"]",
                                       "    ideEvento",
                                       "      tpAmb = 2 *",
                                       "      procEmi = 1 *",
                                       "    dscRubr = SALÁRIO = BASE *",
                                       "    vazio",
                                       "  Signature (recolhido)",
                                       "    SignatureValue = abc", // a value, but of the signature
                                   }).join(QLatin1Char(0x7c)).toStdString());
}

TEST(VisualizadorXml, ArquivoMalFormadoECaminhos)
{
    EXPECT_FALSE(arvoreDoXml("<eSocial><evt></eSocial>").erro.isEmpty());
    EXPECT_EQ(caminhoLote(QStringLiteral("/prog"), QStringLiteral("20240315143005-env-lot.xml ")),
              "/prog/eSocial/Logs/20240315143005-env-lot.xml");
    EXPECT_EQ(caminhoEvento(QStringLiteral("/prog"), QStringLiteral("12.345.678/0001-95"), QDate(2024, 3, 15),
                            QStringLiteral("x-S-1010-0.xml")),
              "/prog/eSocial/12345678000195/202403/x-S-1010-0.xml");
    EXPECT_EQ(mensagemXmlNaoEncontrado(QStringLiteral("/a/b.xml")),
              "Não foi possível encontrar o XML gerado!\r\n\r\n/a/b.xml");
}
