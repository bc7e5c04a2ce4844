#include "payroll/documents/DocumentRun.h"
#include "payroll/documents/FramedPage.h"
#include "platform/print/TextPrintJob.h"

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;

TEST(FramedPage, LineKindsInABoxOfTenAfterTwoBlanks)
{
    const Moldura m{2, 10};
    const struct {
        const char *caso;
        LinhaMoldura linha;
        QString esperada;
    } casos[] = {
        {"rule", regra(1), QStringLiteral("  ==========")},
        {"rule of dashes", regra(1, QLatin1Char('-')), QStringLiteral("  ----------")},
        {"separator", separador(1), QStringLiteral("  |--------|")},
        {"separator with a column", separador(1, {{5, QStringLiteral("|")}}), QStringLiteral("  |---|----|")},
        {"empty", vazia(1), QStringLiteral("  |        |")},
        {"fixed text", texto(1, 3, QStringLiteral("abc")), QStringLiteral("  | abc    |")},
        // a text reaches the column before the closing "|" and no further
        {"data cut at the edge", dados(1, {{2, QStringLiteral("0123456789")}}), QStringLiteral("  |01234567|")},
        {"width fills", dados(1, {{2, QStringLiteral("ab"), 4}, {6, QStringLiteral("|x")}}),
         QStringLiteral("  |ab  |x  |")},
        {"width cuts", dados(1, {{2, QStringLiteral("abcdef"), 3}, {5, QStringLiteral("z")}}),
         QStringLiteral("  |abcz    |")},
        {"an earlier last column leaves a blank before the |", dados(1, {{2, QStringLiteral("0123456789")}}, 8),
         QStringLiteral("  |0123456 |")},
        {"the whole box as text keeps its own ends", texto(1, 1, QStringLiteral("|-+------+|")),
         QStringLiteral("  |-+------|")},
    };
    for (const auto &c : casos)
        EXPECT_EQ(montaLinha(m, c.linha), c.esperada) << c.caso;
}

TEST(FramedPage, PlaceAndDateLine)
{
    const struct {
        QDate data;
        const char *esperada;
    } casos[] = {
        {QDate(2024, 3, 5), "Sao Paulo - SP, 05 de Março de 2024"},
        {QDate(2025, 1, 31), "Sao Paulo - SP, 31 de Janeiro de 2025"},
        {QDate(2024, 12, 1), "Sao Paulo - SP, 01 de Dezembro de 2024"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(linhaLocalData(QStringLiteral("  Sao Paulo "), QStringLiteral("SP "), c.data), QString::fromUtf8(c.esperada));
}

TEST(FramedPage, AmountTextCutLineAndCopyPlaces)
{
    const struct {
        double valor;
        const char *texto;
    } valores[] = {
        {0, "          0,00"}, {150, "        150,00"}, {1234.56, "      1.234,56"}, {1234.5, "      1.234,50"},
        {999999999.99, "999.999.999,99"},
    };
    for (const auto &v : valores)
        EXPECT_EQ(textoValor(v.valor), QLatin1String(v.texto)) << v.valor;

    EXPECT_EQ(linhaDeCorte(84), QStringLiteral(">") + QStringLiteral("- ").repeated(41) + QStringLiteral("<"));
    EXPECT_EQ(linhaDeCorte(80), QStringLiteral(">") + QStringLiteral("- ").repeated(39) + QStringLiteral("<"));
    EXPECT_EQ(linhaDeCorte(84).size(), 84);

    // two copies to a page: 1 and 2 on a page, 3 opens the next, 4 under it
    const struct {
        int via, inicio;
        bool nova;
    } vias[] = {{1, 2, false}, {2, 44, false}, {3, 2, true}, {4, 44, false}, {5, 2, true}};
    for (const auto &v : vias) {
        const PosicaoVia p = posicaoDaVia(v.via, 2, 42);
        EXPECT_EQ(p.inicio, v.inicio) << v.via;
        EXPECT_EQ(p.novaPagina, v.nova) << v.via;
    }
}

TEST(FramedPage, RowReadByColumnName)
{
    const Ficha f({{QStringLiteral("empregado"), QStringLiteral(" ANA ")},
                   {QStringLiteral("ADMISSAO"), QDate(2024, 6, 15)},
                   {QStringLiteral("SB"), QVariant()}});
    EXPECT_EQ(f.texto(QStringLiteral("EMPREGADO")), QStringLiteral(" ANA "));
    EXPECT_EQ(f.aparado(QStringLiteral("Empregado")), QStringLiteral("ANA"));
    EXPECT_EQ(f.data(QStringLiteral("ADMISSAO")), QDate(2024, 6, 15));
    EXPECT_EQ(f.texto(QStringLiteral("ADMISSAO")), QStringLiteral("15/06/2024"));
    EXPECT_EQ(f.valor(QStringLiteral("SB")), 0.0);
    EXPECT_EQ(f.texto(QStringLiteral("NAO_HA")), QString());
}
