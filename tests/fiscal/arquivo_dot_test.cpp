// The DOT declaration's XML file: its elements, amounts, municipality codes,
// folder and name.

#include "fiscal/ArquivoDot.h"
#include "tests/support/TestPaths.h"
#include "platform/xml/DocumentoXml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::fiscal;

namespace {

DadosDot empresa7()
{
    DadosDot d;
    d.codEmp = 7;
    d.razaoSocial = QStringLiteral("  Comercial Exemplo de Alimentos Ltda");
    d.inscricaoEstadual = QStringLiteral(" 081.234.56-7 ");
    d.cidade = QStringLiteral("Vila Velha");
    d.ano = 2024;
    d.apresentacao = 2;
    d.estoqueInicial = 1000;
    d.estoqueFinal = 300;
    d.comprasEstado = 500;
    d.comprasOutros = 250;
    d.vendasEstado = 900;
    d.vendasOutros = 12345.67;
    return d;
}

QString valor(const DadosDot &d, const QString &elemento)
{
    for (const ElementoDot &e : elementosDot(d))
        if (e.nome == elemento)
            return e.valor;
    return QStringLiteral("<ausente>");
}

QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ArquivoDot, GoldenFileOfCompany7In2024InItsFolder)
{
    QTemporaryDir programa;
    const QString caminho = gravaDot(programa.path(), empresa7());
    EXPECT_EQ(caminho, programa.path() + "/DOT/00007/2024/DOT2024_Comercial Exemp.xml");
    const QByteArray esperado = le((kx::test::fixturesDir() + QStringLiteral("/fiscal/dot_2024_empresa7.xml")));
    EXPECT_FALSE(esperado.isEmpty());
    const QByteArray gravado = le(caminho);
    EXPECT_EQ(gravado, esperado);
    if (gravado != esperado) {
        QFile saida(QDir::temp().filePath("dot_2024_empresa7.xml"));
        if (saida.open(QIODevice::WriteOnly))
            saida.write(gravado);
    }
}

TEST(ArquivoDot, WritingTwiceReplacesTheFile)
{
    QTemporaryDir programa;
    DadosDot d = empresa7();
    gravaDot(programa.path(), d);
    d.vendasOutros = 1;
    const QString caminho = gravaDot(programa.path(), d);
    EXPECT_TRUE(le(caminho).contains("<VALR_VENDA_FORA_ESTADO>1.00</VALR_VENDA_FORA_ESTADO>"));
    EXPECT_EQ(QDir(QFileInfo(caminho).path()).entryList(QDir::Files).size(), 1);
}

TEST(ArquivoDot, ANameWithASlashStaysInItsFolder)
{
    QTemporaryDir programa;
    const QString pasta = programa.path() + "/DOT/00007/2024/";
    struct Caso
    {
        QString nome, arquivo;
    };
    for (const Caso &c : QList<Caso>{{"A/B Comercio", "DOT2024_A_B Comercio.xml"},
                                     {"A/B:C\\Comercio Ltda", "DOT2024_A_B_C_Comercio.xml"},
                                     {"../../../x", "DOT2024_.._.._.._x.xml"}}) {
        DadosDot d = empresa7();
        d.razaoSocial = c.nome;
        EXPECT_EQ(gravaDot(programa.path(), d), pasta + c.arquivo);
        EXPECT_TRUE(QFile::exists(pasta + c.arquivo)) << c.arquivo.toStdString();
    }
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(QDir(programa.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"DOT"});
}

TEST(ArquivoDot, AFolderThatCannotBeCreatedIsAnError)
{
    QTemporaryDir programa;
    QFile bloqueio(programa.filePath("DOT"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly)); // a file where the folder goes
    bloqueio.close();
    EXPECT_THROW(gravaDot(programa.path(), empresa7()), kx::xml::ErroXml);
}

TEST(ArquivoDot, RegistrationMunicipalityAndAmounts)
{
    struct Caso
    {
        QString entrada, esperado;
    };
    for (const Caso &c : QList<Caso>{{"", "ISENTO   "},
                                     {"   ", "ISENTO   "},
                                     {" ./-- ", "ISENTO   "},
                                     {"ISENTO", "ISENTO"},
                                     {" 081.234.56-7 ", "081.234.56-7"}})
        EXPECT_EQ(inscricaoDot(c.entrada), c.esperado) << c.entrada.toStdString();

    for (const Caso &c : QList<Caso>{{"SERRA", "50502"},
                                     {"VILA VELHA", "50504"},
                                     {"SANTA TERESA", "50408"},
                                     {"vitória", "50505"},
                                     {"Cariacica", "50501"},
                                     {"FUNDÃO", "50303"},
                                     {"GUARAPARI", ""},
                                     {"", ""}})
        EXPECT_EQ(codigoMunicipioDot(c.entrada), c.esperado) << c.entrada.toStdString();

    struct Valor
    {
        double v;
        QString esperado;
    };
    for (const Valor &c : QList<Valor>{{12345.67, "12345.67"},
                                       {12345.8, "12345.80"},
                                       {0.5, "0.50"},
                                       {0, "0.00"},
                                       {-3, "0.00"},
                                       {999999999.99, "999999999.99"},
                                       {1234567890.12, "1234567890.12"}})
        EXPECT_EQ(valorDot(c.v), c.esperado) << c.v;
}

TEST(ArquivoDot, ElementsInOrderWithTheStateBoxesAndFormOfPresentation)
{
    DadosDot d = empresa7();
    const QList<ElementoDot> e = elementosDot(d);
    ASSERT_EQ(e.size(), 23);
    EXPECT_EQ(e.first().nome, "NUM_INSCEST");
    EXPECT_EQ(e.last().nome, "MEMO_OBS");
    EXPECT_EQ(valor(d, "VALR_COMPRA_DEVOL_TRANSF"), "500.00");
    EXPECT_EQ(valor(d, "VALR_VENDA_DEVOLUCAO"), "900.00");
    EXPECT_EQ(valor(d, "VALR_VENDA_FORA_ESTADO"), "12345.67");
    EXPECT_EQ(valor(d, "CODG_APRESENTACAO"), "2");
    EXPECT_EQ(valor(d, "DATA_INICIO_DECLARACAO"), "20240101");
    EXPECT_EQ(valor(d, "DATA_FIM_DECLARACAO"), "20241231");
    d.comprasEstado = 0;
    d.vendasEstado = -1;
    d.comprasOutros = -5;
    d.estoqueInicial = 0;
    EXPECT_EQ(valor(d, "VALR_COMPRA_DEVOL_TRANSF"), "0.00");
    EXPECT_EQ(valor(d, "VALR_VENDA_DEVOLUCAO"), "0.00");
    EXPECT_EQ(valor(d, "VALR_COMPRA_FORA_EST"), "0.00");
    EXPECT_EQ(valor(d, "VALR_ESTOQUE_INICIAL"), "0.00");
}
