#include "taxes/GuiaGrcs.h"

#include "platform/report/ReportDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::taxes;

namespace {

GuiaGrcs guia(int categoria)
{
    GuiaGrcs g;
    g.vencimento = QStringLiteral("31/01/2025");
    g.exercicio = QStringLiteral("2024");
    g.dataDocumento = QStringLiteral("10/01/2025");
    g.categoria = categoria;
    g.entidade = {QStringLiteral("SINDICATO DOS PADEIROS DO ES"), QStringLiteral("000.123.456"),
                  QStringLiteral("RUA SETE"), QStringLiteral("77"), QStringLiteral("SALA 9"),
                  QStringLiteral("11.111.111/0001-11"), QStringLiteral("CENTRO"), QStringLiteral("29010-000"),
                  QStringLiteral("VITORIA"), QStringLiteral("ES")};
    g.contribuinte = {QStringLiteral("PADARIA SÃO JOÃO LTDA"), QStringLiteral("12.345.678/0001-90"),
                      QStringLiteral(" RUA DAS FLORES "), QStringLiteral("10 "), QStringLiteral("SALA 2"),
                      QStringLiteral("29000-000"), QStringLiteral("JARDIM"), QStringLiteral("SERRA"),
                      QStringLiteral("ES"), QStringLiteral("1091-1/01")};
    g.capitalEmpresa = g.capitalEstabelecimento = QStringLiteral("50.000,00");
    g.valorDocumento = QStringLiteral("400,00");
    g.desconto = QStringLiteral("10,00");
    g.deducoes = QStringLiteral("0,00");
    g.multa = QStringLiteral("(1,00)");
    g.acrescimos = QStringLiteral("0,00");
    g.valorCobrado = QStringLiteral("389,00");
    return g;
}

TEST(GuiaGrcs, SlipCarriesTheUnionTheContributorAndTheBankBlock)
{
    kx::report::ReportDocument doc;
    escreveGuiaGrcs(doc, guia(0));
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList t = doc.pageTexts(1);
    for (const char *esperado :
         {"GRCS - Guia de Recolhimento de Contribuição Sindical", "Urbana - GRCSU", "Dados da Entidade Sindical",
          "SINDICATO DOS PADEIROS DO ES", "000.123.456", "11.111.111/0001-11", "Dados do Contribuinte",
          "PADARIA SÃO JOÃO LTDA", "12.345.678/0001-90", "1091-1/01", "104-0", "GRCS", "SIND", "R$", "N",
          "BLOQUETO DE CONTRIBUIÇÃO SINDICAL URBANA", "31/01/2025", "2024", "10/01/2025", "50.000,00", "(1,00)",
          "RUA DAS FLORES, 10 SALA 2", "29000-000       JARDIM - SERRA - ES", "|  Autenticação mecânica"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
    // The value charged goes to the top block, the receipt and the bank block.
    EXPECT_EQ(t.count(QStringLiteral("389,00")), 3);
    EXPECT_EQ(t.count(QStringLiteral("400,00")), 1);
    // The entity's code is also the assignor's code of the receipt.
    EXPECT_EQ(t.count(QStringLiteral("000.123.456")), 2);
    EXPECT_FALSE(doc.pageDump(1).contains(QStringLiteral("Barcode"), Qt::CaseInsensitive));
}

TEST(GuiaGrcs, OneCategoryBoxIsMarked)
{
    const struct
    {
        int categoria;
        const char *marcada; // the caption after the X
    } casos[] = {{0, "Patronal/Empregador"}, {1, "Empregados"}, {2, "Empregados"}, {3, "Prof. Liberal"},
                 {4, "Autônomos"}};
    for (const auto &c : casos) {
        kx::report::ReportDocument doc;
        escreveGuiaGrcs(doc, guia(c.categoria));
        const QStringList t = doc.pageTexts(1);
        ASSERT_EQ(t.count(QStringLiteral("X")), 1) << c.categoria;
        const int i = int(t.indexOf(QStringLiteral("X")));
        EXPECT_EQ(t.value(i + 1), QString::fromUtf8(c.marcada)) << c.categoria;
    }
}

TEST(GuiaGrcs, SlipMakesAPdf)
{
    QTemporaryDir dir;
    kx::report::ReportDocument doc;
    escreveGuiaGrcs(doc, guia(1));
    const QString pdf = dir.filePath(QStringLiteral("grcs.pdf"));
    doc.savePdf(pdf, QStringLiteral("GRCS"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

} // namespace
