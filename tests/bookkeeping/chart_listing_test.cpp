#include "bookkeeping/ChartListing.h"
#include "tests/support/TestPaths.h"
#include "platform/print/TextPrintJob.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace kx::chart;

namespace {

ListingCompany padaria()
{
    ListingCompany c;
    c.razaoSocial = QStringLiteral("PADARIA PÃO QUENTE LTDA");
    c.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    c.inscricaoEstadual = QStringLiteral("082.123.45-6");
    c.endereco = QStringLiteral("RUA DAS FLORES");
    c.numero = QStringLiteral("120");
    c.complemento = QStringLiteral("LOJA 2");
    c.bairro = QStringLiteral("CENTRO");
    c.cidade = QStringLiteral("VITORIA");
    c.estado = QStringLiteral("ES");
    c.cep = QStringLiteral("29010-000");
    return c;
}

std::vector<ListedAccount> smallChart()
{
    return {
        {QStringLiteral("1. . .  .").leftJustified(20), QStringLiteral("ATIVO"), QStringLiteral("    "), 1},
        {QStringLiteral("1.1. .  .").leftJustified(20), QStringLiteral("ATIVO CIRCULANTE"), QStringLiteral("    "), 2},
        {QStringLiteral("1.1.1.  .").leftJustified(20), QStringLiteral("DISPONIBILIDADES"), QStringLiteral("    "), 3},
        {QStringLiteral("1.1.1.01.").leftJustified(20), QStringLiteral("CAIXA"), QStringLiteral("    "), 4},
        {QStringLiteral("1.1.1.01.001-2").leftJustified(20), QStringLiteral("CAIXA GERAL"), QStringLiteral("1001  "), 5},
        {QStringLiteral("1.1.1.01.002-0").leftJustified(20), QStringLiteral("FUNDO FIXO"), QStringLiteral("1002  "), 5},
        // A grade-4 account with no children below it is still synthetic.
        {QStringLiteral("1.1.2.01.").leftJustified(20), QStringLiteral("CLIENTES"), QStringLiteral("    "), 4},
    };
}

} // namespace

TEST(ChartListing, MatchesTheGoldenFile)
{
    kx::print::TextPrintJob job;
    job.setFoldAccents(false);
    const ListingCounts counts = writeChartListing(job, padaria(), 2024, smallChart(), 12, false);
    EXPECT_EQ(counts.analytic, 2);
    EXPECT_EQ(counts.synthetic, 5);
    QFile golden((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/chart/plano_listagem.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(job.plainTextBytes(), golden.readAll());
}

TEST(ChartListing, DigitalBookLeavesTheFirstPageUnnumberedAndNumbersTheRest)
{
    std::vector<ListedAccount> chart;
    for (int i = 1; i <= 150; ++i)
        chart.push_back({QStringLiteral("1.1.1.01.%1").arg(i, 3, 10, QLatin1Char('0')),
                         QStringLiteral("CONTA %1").arg(i), QStringLiteral("%1").arg(1000 + i), 5});
    kx::print::TextPrintJob job;
    job.setFoldAccents(false);
    writeChartListing(job, padaria(), 2024, chart, 0, true);
    ASSERT_EQ(job.pageCount(), 3);
    const QString title = QStringLiteral("       LISTAGEM  DO PLANO DE CONTAS                             Ano: 2024");
    EXPECT_EQ(job.lineText(1, 3), title);
    EXPECT_EQ(job.lineText(2, 3), title + QStringLiteral("        Pag: 0001"));
    EXPECT_EQ(job.lineText(3, 3), title + QStringLiteral("        Pag: 0002"));
    EXPECT_EQ(job.lineText(2, 4), QStringLiteral("       PADARIA PÃO QUENTE LTDA"));
    // First page: accounts on lines 14 to 83; the next page goes on from line 9.
    EXPECT_TRUE(job.lineText(1, 83).startsWith(QStringLiteral("       1.1.1.01.070")));
    EXPECT_TRUE(job.lineText(1, 84).isEmpty());
    EXPECT_TRUE(job.lineText(2, 9).startsWith(QStringLiteral("       1.1.1.01.071")));
    // Last page: five accounts on lines 9 to 13, a blank line, the rule, the totals.
    EXPECT_EQ(job.lineText(3, 15), QStringLiteral("       ") + QString(84, QLatin1Char('=')));
    EXPECT_TRUE(job.lineText(3, 16).contains(QStringLiteral("Total de Contas Analíticas ==> 150")));
}
