#include "bookkeeping/BookFrame.h"
#include "tests/support/TestPaths.h"
#include "bookkeeping/LalurBook.h"
#include "bookkeeping/LalurChart.h"
#include "bookkeeping/LalurEntries.h"
#include "platform/print/TextPrintJob.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/bookkeeping/property_seed.h"
#include "common/NumberFormat.h"

#include <QDir>
#include <QFile>
#include <random>

using namespace kx::bookkeeping::lalur;
using kx::print::TextPrintJob;

namespace {

// The frames of a job, one line per rule, page by page: the plain text
// leaves them out, so the goldens keep them beside it.
QByteArray framesOf(const TextPrintJob &job)
{
    QByteArray out;
    for (int p = 0; p < job.pageCount(); ++p) {
        out += "page " + QByteArray::number(p + 1) + "\r\n";
        for (const kx::print::TextRule &r : job.page(p).rules)
            out += (r.horizontal ? "H " : "V ") + QByteArray::number(r.at) + " " + QByteArray::number(r.from) + "-"
                   + QByteArray::number(r.to) + "\r\n";
    }
    return out;
}

void expectGolden(const QByteArray &actual, const QString &name)
{
    QFile file((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/")) + name);
    const bool found = file.open(QIODevice::ReadOnly);
    const QByteArray golden = found ? file.readAll() : QByteArray();
    if (actual != golden) {
        QFile out(QDir::current().filePath(name + QStringLiteral(".actual")));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    EXPECT_TRUE(found) << name.toStdString();
    EXPECT_EQ(actual, golden) << name.toStdString();
}

} // namespace

class LalurBookTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set RAZAO_SOCIAL = 'PADARIA PÃO QUENTE LTDA', CPF_CNPJ = "
                            "'11.222.333/0001-81', CIDADE = 'VITORIA ', ESTADO = 'ES' where COD_EMP = :p0"), {Company});
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CARGO, ASSINA) values "
                            "(:p0, 1, 'ANA MARIA SOUZA', 'SÓCIA ADMINISTRADORA', 'S')"), {Company});
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CARGO, ASSINA) values "
                            "(:p0, 2, 'BRUNO SOUZA', 'SÓCIO', 'N')"), {Company});
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CONTADOR, QUALIFICACAO, NUM_CRC, ESTADO_CRC) "
                            "values (1, 'ESCRITORIO', 'JOSE CONTADOR', 'CONTADOR', 'ES-012345', 'ES')"));
        const struct { const char *conta; int grau; const char *titulo; } chart[] = {
            {"1.  .  ", 1, "LUCRO LIQUIDO DO PERIODO"}, {"1.01.01", 3, "LUCRO ANTES DO IR E CSLL"},
            {"2.  .  ", 1, "ADICOES"},                  {"2.01.01", 3, "MULTAS FISCAIS"},
            {"2.01.02", 3, "BRINDES"},                  {"3.  .  ", 1, "EXCLUSOES"},
            {"3.01.01", 3, "DIVIDENDOS RECEBIDOS"},     {"3.01.02", 3, "REVERSAO DE PROVISOES"},
            {"4.  .  ", 1, "COMPENSACOES"},             {"4.01.01", 3, "PREJUIZOS FISCAIS"}};
        for (const auto &a : chart)
            LalurChart(ledger).insert({QString::fromLatin1(a.conta), QString::fromLatin1(a.titulo), a.grau, QVariant()}, 0);
        ledger.transaction->commitRetaining();
    }

    void entry(const QDate &d, const char *a, double valor, const char *hist, const char *db = "", const char *cr = "")
    {
        LalurEntry e;
        e.data = d;
        e.contaA = QString::fromLatin1(a);
        e.contaBDb = QString::fromLatin1(db);
        e.contaBCr = QString::fromLatin1(cr);
        e.historico = QString::fromUtf8(hist);
        e.valor = valor;
        LalurEntries(ledger).insert(e, 0);
    }

    // The fixture year: profit 100.000,00; additions 20.000,00; exclusions
    // 5.000,00; compensation 3.000,00.
    void fixtureYear()
    {
        entry(QDate(Year, 12, 31), "1.01.01", 100000.0, "LUCRO LÍQUIDO DO EXERCÍCIO");
        entry(QDate(Year, 3, 10), "2.01.01", 12500.0, "MULTA DE TRÂNSITO NÃO DEDUTÍVEL");
        entry(QDate(Year, 6, 20), "2.01.02", 7500.0, "BRINDES DISTRIBUÍDOS");
        entry(QDate(Year, 5, 5), "3.01.01", 2000.0, "DIVIDENDOS DA CONTROLADA", "", "3.01.01");
        entry(QDate(Year, 9, 5), "3.01.01", 1000.0, "AJUSTE DE DIVIDENDOS", "3.01.01", "");
        entry(QDate(Year, 8, 5), "3.01.02", 1500.0, "REVERSÃO DA PROVISÃO", "3.01.02", "");
        entry(QDate(Year, 10, 5), "3.01.02", 500.0, "REVERSÃO PARCIAL ESTORNADA", "", "3.01.02");
        entry(QDate(Year, 12, 31), "4.01.01", 3000.0, "COMPENSAÇÃO DE PREJUÍZO FISCAL");
        // Another year and another company stay out.
        entry(QDate(Year + 1, 1, 2), "2.01.01", 999.0, "ANO SEGUINTE");
        LalurEntries(kx::bookkeeping::Ledger{ledger.database, ledger.transaction, 8, Year})
            .insert({0, QDate(Year, 1, 2), QStringLiteral("2.01.01"), {}, {}, {}, QStringLiteral("OUTRA"), 1.0}, 0);
    }

    LalurBookFields fields(const char *first = "01", const char *last = "12") const
    {
        LalurBookFields f;
        f.firstMonth = QString::fromLatin1(first);
        f.finalMonth = QString::fromLatin1(last);
        return f;
    }
};

TEST(LalurPeriodDates, MonthsShapeTheReferenceTheEndAndThePeriodText)
{
    const struct { const char *first, *last; int year; QDate ref, end; const char *text; } cases[] = {
        {"04", "06", 2024, QDate(2024, 6, 15), QDate(2024, 6, 30), "01/04/2024 a 30/06/2024"},
        {"01", "02", 2024, QDate(2024, 2, 15), QDate(2024, 2, 29), "01/01/2024 a 29/02/2024"},
        {"01", "02", 2023, QDate(2023, 2, 15), QDate(2023, 2, 28), "01/01/2023 a 28/02/2023"},
        {"1", "12", 2024, QDate(2024, 12, 15), QDate(2024, 12, 31), "01/01/2024 a 31/12/2024"},
    };
    for (const auto &c : cases) {
        const LalurPeriod p = lalurPeriod(QString::fromLatin1(c.first), QString::fromLatin1(c.last), c.year);
        EXPECT_EQ(p.reference, c.ref);
        EXPECT_EQ(p.end, c.end);
        EXPECT_EQ(p.text, QString::fromLatin1(c.text));
    }
    for (const char *bad : {"13", "00", "AB", ""})
        EXPECT_THROW(lalurPeriod(QStringLiteral("01"), QString::fromLatin1(bad), 2024), kx::bookkeeping::BookFieldError);
    // Months typed backwards are no period either.
    try {
        lalurPeriod(QStringLiteral("06"), QStringLiteral("04"), 2024);
        ADD_FAILURE() << "a period from June to April";
    } catch (const kx::bookkeeping::BookFieldError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Mês Inicial não pode ser maior que o Mês Final."));
    }
}

TEST_F(LalurBookTest, PartAFullListingMatchesGoldenPage)
{
    fixtureYear();
    LalurBook book(ledger, fields());
    TextPrintJob job;
    const PartATotals totals = book.writePartA(job);
    EXPECT_DOUBLE_EQ(totals.additions, 120000.0);
    EXPECT_DOUBLE_EQ(totals.exclusions, 8000.0);
    EXPECT_DOUBLE_EQ(totals.taxableProfit(), 112000.0);
    EXPECT_EQ(job.pageCount(), 1);
    expectGolden(job.plainTextBytes(), QStringLiteral("lalur_parte_a.txt"));
    expectGolden(framesOf(job), QStringLiteral("lalur_parte_a.frames"));
}

TEST_F(LalurBookTest, PartASummaryMatchesGoldenPage)
{
    fixtureYear();
    LalurBook book(ledger, fields());
    TextPrintJob job;
    book.writePartASummary(job);
    expectGolden(job.plainTextBytes(), QStringLiteral("lalur_parte_a_resumo.txt"));
    expectGolden(framesOf(job), QStringLiteral("lalur_parte_a_resumo.frames"));
}

TEST_F(LalurBookTest, PartBMatchesGoldenPages)
{
    fixtureYear();
    LalurBook book(ledger, fields());
    TextPrintJob job;
    book.writePartB(job);
    EXPECT_EQ(job.pageCount(), 2); // one page for each account with entries
    expectGolden(job.plainTextBytes(), QStringLiteral("lalur_parte_b.txt"));
    expectGolden(framesOf(job), QStringLiteral("lalur_parte_b.frames"));
}

TEST_F(LalurBookTest, MonthsShapeOnlyThePeriodAndTheDateLine)
{
    fixtureYear();
    TextPrintJob job;
    LalurBook(ledger, fields("04", "06")).writePartA(job);
    const QString plain = job.plainText();
    EXPECT_TRUE(job.lineText(1, 6).contains(QStringLiteral("Periodo: 01/04/2024 a 30/06/2024")));
    EXPECT_TRUE(job.lineText(1, 13).startsWith(QString(13, QLatin1Char(' ')) + QStringLiteral("30/06/2024   DEMONSTRA")));
    EXPECT_TRUE(plain.contains(QStringLiteral("VITORIA - ES, 15 de Junho de 2024")));
    // The whole year is still listed: March and December entries included.
    EXPECT_TRUE(plain.contains(QStringLiteral("10/03/2024")));
    EXPECT_TRUE(plain.contains(QStringLiteral("31/12/2024")));
    EXPECT_FALSE(plain.contains(QStringLiteral("ANO SEGUINTE")));
    EXPECT_FALSE(plain.contains(QStringLiteral("OUTRA")));

    TextPrintJob leap;
    LalurBook(ledger, fields("01", "02")).writePartA(leap);
    EXPECT_TRUE(leap.lineText(1, 6).contains(QStringLiteral("01/01/2024 a 29/02/2024")));
}

TEST_F(LalurBookTest, AYearWithoutEntriesPrintsZeroTotalsAndAnEmptyPartB)
{
    TextPrintJob a;
    const PartATotals totals = LalurBook(ledger, fields()).writePartA(a);
    EXPECT_DOUBLE_EQ(totals.taxableProfit(), 0.0);
    const QString plain = a.plainText();
    for (const char *total : {"TOTAL DAS ADIC", "TOTAL DAS EXCLUS", "TOTAL DAS COMPENSA", "LUCRO REAL"})
        EXPECT_TRUE(plain.contains(QString::fromLatin1(total))) << total;
    EXPECT_EQ(plain.count(QStringLiteral("0,00")), 6); // three group totals, the profit and the balancing line
    EXPECT_TRUE(plain.contains(QStringLiteral("1.00.00 - LUCRO LIQUIDO DO PERIODO")));

    TextPrintJob b;
    LalurBook(ledger, fields()).writePartB(b);
    EXPECT_TRUE(b.plainText().trimmed().isEmpty());
    EXPECT_LE(b.pageCount(), 1);
}

TEST_F(LalurBookTest, FieldsThatDoNotConvertStopBeforePrinting)
{
    LalurBookFields f = fields();
    f.firstPage = QStringLiteral("2a");
    EXPECT_THROW(LalurBook(ledger, f), kx::bookkeeping::BookFieldError);
    EXPECT_THROW(LalurBook(ledger, fields("01", "13")), kx::bookkeeping::BookFieldError);
}

TEST_F(LalurBookTest, APartBAccountPastRow84RepeatsItsTitleBlock)
{
    for (int i = 0; i < 40; ++i)
        entry(QDate(Year, 1 + i % 12, 1 + i % 28), "3.01.02", 10.0, "PARCELA", "3.01.02", "");
    LalurBookFields f = fields();
    f.firstPage = QStringLiteral("7");
    TextPrintJob job;
    LalurBook(ledger, f).writePartB(job);
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.lineText(2, 11).trimmed(), QStringLiteral("Conta : 3.01.02 - REVERSAO DE PROVISOES"));
    EXPECT_TRUE(job.lineText(1, 6).endsWith(QStringLiteral("Pagina: 0007")));
    EXPECT_TRUE(job.lineText(2, 6).endsWith(QStringLiteral("Pagina: 0008")));
    // Cells from row 20 every two rows: 33 fit up to row 84, the rest go on.
    EXPECT_TRUE(job.lineText(1, 85).contains(QStringLiteral("330,00")));
    EXPECT_TRUE(job.lineText(2, 21).contains(QStringLiteral("340,00")));
    EXPECT_TRUE(job.plainText().contains(QStringLiteral("400,00")));
}

// The running balance of Part B and the taxable profit of Part A add up to
// the cent, whatever the amounts.
TEST_F(LalurBookTest, RunningBalancesAndTheProfitAddUpToTheCent)
{
    std::mt19937 rng(propertySeed());
    std::uniform_int_distribution<qint64> cents(1, 99999999);
    std::uniform_int_distribution<int> side(0, 2);
    for (int round = 0; round < 3; ++round) {
        exec(QStringLiteral("delete from C_LANCAL"));
        qint64 balance = 0, additions = 0, exclusions = 0;
        QList<qint64> expected;
        for (int i = 0; i < 25; ++i) {
            const qint64 c = cents(rng);
            const int s = side(rng); // 0 debit, 1 credit, 2 both
            entry(QDate(Year, 1, 1).addDays(i), "3.01.01", c / 100.0, "PARTE B", s != 1 ? "3.01.01" : "",
                  s != 0 ? "3.01.01" : "");
            balance += (s != 1 ? c : 0) - (s != 0 ? c : 0);
            expected << balance;
            exclusions += c;
            const qint64 added = cents(rng);
            entry(QDate(Year, 2, 1).addDays(i), i % 2 ? "2.01.01" : "1.01.01", added / 100.0, "PARTE A");
            additions += added;
        }
        TextPrintJob b;
        LalurBook(ledger, fields()).writePartB(b);
        QList<qint64> printed;
        for (int page = 1; page <= b.pageCount(); ++page)
            for (int line = 21; line <= 88; line += 2) {
                const QString text = b.lineText(page, line);
                if (text.size() < 150)
                    continue;
                // The balance ends at column 150; a wide one grows to the left.
                double v = 0;
                const QString balance = text.left(150).section(QLatin1Char(' '), -1);
                ASSERT_TRUE(TryStrToFloat(balance, v)) << text.toStdString();
                printed << qRound64(v * 100);
            }
        EXPECT_EQ(printed, expected);

        TextPrintJob a;
        const PartATotals t = LalurBook(ledger, fields()).writePartA(a);
        EXPECT_EQ(qRound64(t.additions * 100), additions);
        EXPECT_EQ(qRound64(t.exclusions * 100), exclusions);
        EXPECT_EQ(qRound64(t.taxableProfit() * 100), additions - exclusions);
    }
}
