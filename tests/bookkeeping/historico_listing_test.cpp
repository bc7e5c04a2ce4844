#include "bookkeeping/HistoricoListing.h"
#include "platform/print/TextPrintJob.h"
#include "tests/bookkeeping/bk_fixture.h"

#include <QFile>

using namespace kx::chart;

namespace {

DescriptionListingCompany padaria()
{
    DescriptionListingCompany c;
    c.company.razaoSocial = QStringLiteral("PADARIA PÃO QUENTE LTDA");
    c.company.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    c.company.endereco = QStringLiteral("RUA DAS FLORES");
    c.company.numero = QStringLiteral("120");
    c.company.complemento = QStringLiteral("LOJA 2");
    c.company.bairro = QStringLiteral("CENTRO");
    c.company.cidade = QStringLiteral("VITORIA");
    c.company.estado = QStringLiteral("ES");
    c.company.cep = QStringLiteral("29010-000");
    c.telefones = QStringLiteral("(27) 3222-1000");
    c.fax = QStringLiteral("(27) 3222-1001");
    c.email = QStringLiteral("contato@paoquente.com.br");
    return c;
}

} // namespace

TEST(HistoricoListing, MatchesTheGoldenFile)
{
    const std::vector<ListedDescription> rows = {
        {QStringLiteral("001"), QStringLiteral("1.1.1.01.001-2"), QStringLiteral("3.1.1.01.001-0"),
         QStringLiteral("VENDA A VISTA CONF. CUPOM FISCAL")},
        {QStringLiteral("002"), QStringLiteral("2.1.1.01.001-4"), QStringLiteral("1.1.1.01.002-0"),
         QStringLiteral("PAGTO DUPLICATA FORNECEDOR")},
        // No accounts and a text filling the whole column.
        {QStringLiteral("010"), QString(), QString(), QStringLiteral("TARIFA BANCARIA S/ EXTRATO DO MES CORREN")},
    };
    kx::print::TextPrintJob job;
    job.setFoldAccents(false);
    writeHistoricoListing(job, padaria(), QDate(2024, 3, 5), rows);
    QFile golden(QStringLiteral(KORDEX_FIXTURES_DIR "/bookkeeping/chart/historico_listagem.txt"));
    const QByteArray expected = golden.open(QIODevice::ReadOnly) ? golden.readAll() : QByteArray();
    if (job.plainTextBytes() != expected) {
        // Left beside the test run for inspection.
        QFile out(QStringLiteral("historico_listagem.txt.actual"));
        if (out.open(QIODevice::WriteOnly))
            out.write(job.plainTextBytes());
    }
    EXPECT_EQ(job.plainTextBytes(), expected);
}

TEST(HistoricoListing, EveryPageRepeatsTheHeaderWithItsNumber)
{
    std::vector<ListedDescription> rows;
    for (int i = 1; i <= 150; ++i)
        rows.push_back({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QString(), QString(),
                        QStringLiteral("HISTORICO %1").arg(i)});
    kx::print::TextPrintJob job;
    job.setFoldAccents(false);
    writeHistoricoListing(job, padaria(), QDate(2024, 3, 5), rows);
    ASSERT_EQ(job.pageCount(), 3);
    // Descriptions on lines 12 to 84 of each page: 73 a page.
    EXPECT_TRUE(job.lineText(1, 84).startsWith(QStringLiteral("073")));
    EXPECT_TRUE(job.lineText(1, 85).isEmpty());
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(job.lineText(page, 2).endsWith(QStringLiteral("Pág: %1").arg(page, 4, 10, QLatin1Char('0'))));
        EXPECT_TRUE(job.lineText(page, 10).startsWith(QStringLiteral("C.Hist.")));
        EXPECT_EQ(job.lineText(page, 4), QStringLiteral("PADARIA PÃO QUENTE LTDA"));
    }
    EXPECT_TRUE(job.lineText(2, 12).startsWith(QStringLiteral("074")));
    EXPECT_TRUE(job.lineText(3, 15).startsWith(QStringLiteral("150")));
    EXPECT_TRUE(job.lineText(3, 16).isEmpty());
}

class HistoricoListingBooks : public BooksTest
{
};

TEST_F(HistoricoListingBooks, ReadsOnlyTheCompanysNormalDescriptionsInCodeOrder)
{
    const char *rows[][4] = {{"7", "NNN", "002", "SEGUNDO"}, {"7", "NNN", "001", "PRIMEIRO"},
                             {"7", "PES", "001", "FOLHA"}, {"8", "NNN", "003", "OUTRA EMPRESA"}};
    for (const auto &r : rows)
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD) "
                            "values (:p0, :p1, :p2, :p3, :p4)"),
             {QString::fromLatin1(r[0]).toInt(), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
              QString::fromLatin1(r[3]), Caixa});
    exec(QStringLiteral("update O_EMPRESA set TELEFONES = '3222-1000', EMAIL = 'a@b.com' where COD_EMP = :p0"), {Company});
    const std::vector<ListedDescription> listed = loadListedDescriptions(ledger);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].code, QStringLiteral("001"));
    EXPECT_EQ(listed[0].text, QStringLiteral("PRIMEIRO"));
    EXPECT_EQ(listed[0].debit, Caixa);
    EXPECT_EQ(listed[1].code, QStringLiteral("002"));
    const DescriptionListingCompany c = loadDescriptionListingCompany(ledger);
    EXPECT_EQ(c.company.razaoSocial, QStringLiteral("PADARIA LTDA"));
    EXPECT_EQ(c.telefones, QStringLiteral("3222-1000"));
    EXPECT_EQ(c.email, QStringLiteral("a@b.com"));
}
