#include "common/DateRoutines.h"
#include "fiscal/FiscalPeriodo.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::fiscal;

namespace {

TEST(FiscalPeriodo, InicioPadraoRecuaDozeDias)
{
    const struct { QDate hoje, inicio; } casos[] = {
        {QDate(2024, 3, 5), QDate(2024, 2, 1)},   {QDate(2024, 3, 20), QDate(2024, 3, 1)},
        {QDate(2024, 3, 12), QDate(2024, 2, 1)},  {QDate(2024, 3, 13), QDate(2024, 3, 1)},
        {QDate(2024, 1, 5), QDate(2023, 12, 1)},
    };
    for (const auto &c : casos)
        EXPECT_EQ(inicioPadrao(c.hoje), c.inicio) << c.hoje.toString(Qt::ISODate).toStdString();
}

TEST(FiscalPeriodo, FimPorDecendio)
{
    const struct { QDate inicio; bool ipi; int decendio; QDate fim; } casos[] = {
        {QDate(2024, 3, 1), true, 2, QDate(2024, 3, 20)},   {QDate(2024, 3, 1), true, 3, QDate(2024, 3, 31)},
        {QDate(2024, 2, 1), true, 0, QDate(2024, 2, 29)},   {QDate(2024, 3, 1), true, 1, QDate(2024, 3, 10)},
        {QDate(2024, 3, 1), false, 2, QDate(2024, 3, 31)},  {QDate(2023, 2, 1), false, 0, QDate(2023, 2, 28)},
        {QDate(2024, 4, 11), true, 0, QDate(2024, 4, 30)},  {QDate(2024, 12, 1), false, 0, QDate(2024, 12, 31)},
    };
    for (const auto &c : casos)
        EXPECT_EQ(fimDoPeriodo(c.inicio, c.ipi, c.decendio), c.fim)
            << c.inicio.toString(Qt::ISODate).toStdString() << " " << c.decendio;
}

TEST(FiscalPeriodo, TextosDeData)
{
    EXPECT_EQ(dataDoTexto(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
    EXPECT_EQ(textoSql(QStringLiteral("31/03/2024")), QStringLiteral("03/31/2024"));
    for (const char *ruim : {"31/02/2024", "  /  /    ", "", "1/3/24"})
        EXPECT_THROW(dataDoTexto(QString::fromLatin1(ruim)), EConvertError) << ruim;
}

TEST(FiscalPeriodo, SerieMostradaELidaDeVolta)
{
    const struct { int codigo; const char *cauda; } casos[] = {
        {7, " 07"}, {12, " 012"}, {123, " 0123"}, {1234, " 01234"}, {100000, " 0100000"},
    };
    for (const auto &c : casos) {
        const QString item = itemSerie(QStringLiteral("NF  "), QStringLiteral("1"), QStringLiteral("  "),
                                       QStringLiteral("NOTA FISCAL MODELO 1 "), c.codigo);
        EXPECT_TRUE(item.endsWith(QString::fromLatin1(c.cauda))) << item.toStdString();
        EXPECT_TRUE(item.startsWith(QStringLiteral("NF   1    NOTA FISCAL"))) << item.toStdString();
        EXPECT_EQ(codigoDoItemSerie(item), c.codigo) << item.toStdString();
    }
    EXPECT_EQ(codigoDoItemSerie(QString()), 0);
    EXPECT_EQ(codigoDoItemSerie(QStringLiteral("NF 1  SEM CODIGO")), 0);
}

TEST(FiscalPeriodo, SituacaoCancelada)
{
    EXPECT_TRUE(situacaoCanceladaSemCfop(QStringLiteral("CANC"), QString()));
    EXPECT_TRUE(situacaoCanceladaSemCfop(QStringLiteral("can"), QStringLiteral(" .   ")));
    EXPECT_FALSE(situacaoCanceladaSemCfop(QStringLiteral("CAN"), QStringLiteral("1.102")));
    EXPECT_FALSE(situacaoCanceladaSemCfop(QStringLiteral("1700"), QString()));
    EXPECT_EQ(itemSituacao(QStringLiteral("1700"), QStringLiteral("TRIBUTADA 17%")),
              QStringLiteral("1700    |  TRIBUTADA 17%"));
}

TEST(FiscalPeriodo, PastasDoPeriodo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString raiz = dir.path() + QLatin1Char('/');
    criaPastasPeriodo(raiz, 7, QDate(2024, 3, 31));
    const QDir d(raiz);
    for (const char *pasta : {"LDIGITAL/00007/2024", "NFE_XML/00007/2024_03/Entrada", "NFE_XML/00007/2024_03/Saida"})
        EXPECT_TRUE(d.exists(QString::fromLatin1(pasta))) << pasta;
    // NFe is made only inside an xml folder that is already there.
    EXPECT_FALSE(d.exists(QStringLiteral("NFE_XML/xml")));
    ASSERT_TRUE(d.mkdir(QStringLiteral("NFE_XML/xml")));
    criaPastasPeriodo(raiz, 7, QDate(2024, 3, 31));
    EXPECT_TRUE(d.exists(QStringLiteral("NFE_XML/xml/NFe")));
    // A second run over existing folders changes nothing and fails nothing.
    criaPastasPeriodo(raiz, 12345, QDate(2025, 1, 10));
    EXPECT_TRUE(d.exists(QStringLiteral("NFE_XML/12345/2025_01/Entrada")));
}

} // namespace
