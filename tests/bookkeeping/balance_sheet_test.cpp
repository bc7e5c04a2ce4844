#include "report_golden.h"
#include "statement_fixture.h"

#include "bookkeeping/BalanceSheet.h"
#include "bookkeeping/StatementPrint.h"
#include "platform/print/TextPrintJob.h"

#include <memory>

using namespace kx::bookkeeping;
using kx::print::TextPrintJob;

namespace {

const QString Margin(10, QLatin1Char(' '));

struct Row
{
    const char *code;
    const char *title;
    int grade;
    double current;
    double opening;
};

// Assets and liabilities that tie at 1.200,00 in both years: a group titled
// like its parent, a group whose accounts cancel out, a group of zeros, an
// account emptied during the year and the results after the liabilities.
const Row fixtureRows[] = {
    {"1", "ATIVO", 1, 0, 0},
    {"1.1", "CIRCULANTE", 2, 0, 0},
    {"1.1.1", "DISPONIVEL", 3, 0, 0},
    {"1.1.1.01", "DISPONIVEL", 4, 0, 0},
    {"1.1.1.01.001", "CAIXA", 5, 765.44, 500},
    {"1.1.1.01.002", "BANCO CONTA MOVIMENTO", 5, 234.56, 0},
    {"1.1.2", "CLIENTES", 3, 0, 0},
    {"1.1.2.01", "DUPLICATAS A RECEBER", 4, 0, 0},
    {"1.1.2.01.001", "CLIENTE A", 5, 100, 0},
    {"1.1.2.01.002", "CLIENTE B", 5, -100, 0},
    {"1.1.3", "ESTOQUES", 3, 0, 0},
    {"1.1.3.01", "MERCADORIAS", 4, 0, 0},
    {"1.1.3.01.001", "MERCADORIAS PARA REVENDA", 5, 0, 300},
    {"1.1.4", "DESPESAS ANTECIPADAS", 3, 0, 0},
    {"1.1.4.01", "SEGUROS", 4, 0, 0},
    {"1.1.4.01.001", "SEGUROS A APROPRIAR", 5, 0, 0},
    {"1.2", "REALIZÁVEL A LONGO PRAZO", 2, 0, 0},
    {"1.2.1", "EMPRESTIMOS", 3, 0, 0},
    {"1.2.1.01", "EMPRESTIMOS A SOCIOS", 4, 0, 0},
    {"1.2.1.01.001", "SOCIO JOSE", 5, 200, 200},
    {"2", "PASSIVO", 1, 0, 0},
    {"2.1", "CIRCULANTE", 2, 0, 0},
    {"2.1.1", "FORNECEDORES", 3, 0, 0},
    {"2.1.1.01", "FORNECEDORES NACIONAIS", 4, 0, 0},
    {"2.1.1.01.001", "FORNECEDOR X", 5, -500, -300},
    {"2.2", "EXIGIVEL A LONGO PRAZO", 2, 0, 0},
    {"2.2.1", "FINANCIAMENTOS", 3, 0, 0},
    {"2.2.1.01", "BANCOS", 4, 0, 0},
    {"2.2.1.01.001", "BANCO Y", 5, -300, -300},
    {"2.3", "PATRIMONIO LIQUIDO", 2, 0, 0},
    {"2.3.1", "CAPITAL", 3, 0, 0},
    {"2.3.1.01", "CAPITAL SOCIAL", 4, 0, 0},
    {"2.3.1.01.001", "CAPITAL SUBSCRITO", 5, -365.44, -365.44},
    {"2.3.1.01.002", "LUCROS ACUMULADOS", 5, -34.56, -34.56},
    {"3", "RECEITAS", 1, 0, 0},
    {"3.1", "RECEITA BRUTA", 2, 0, 0},
    {"3.1.1.01.001", "VENDAS", 5, -999, 0},
};

struct Fixture
{
    std::vector<ChartLine> chart;
    QHash<QString, AccountBalance> balances;
};

template <size_t N>
Fixture fixture(const Row (&rows)[N])
{
    Fixture f;
    for (const Row &r : rows) {
        f.chart.push_back({QString::fromLatin1(r.code), QString::fromUtf8(r.title), r.grade});
        if (r.current != 0 || r.opening != 0)
            f.balances.insert(QString::fromLatin1(r.code), {r.current, r.opening});
    }
    return f;
}

BalanceSheetInput sheet(const Fixture &f = fixture(fixtureRows))
{
    BalanceSheetInput in;
    in.chart = balanceSheetChart(f.chart);
    in.balances = f.balances;
    in.signature = bakerySignature();
    return in;
}

struct Options
{
    bool comparative = false;
    int firstPage = 51;
    bool address = true;
    bool digital = false;
    int firstMonth = 1, finalMonth = 12;
};

struct Printed
{
    std::unique_ptr<TextPrintJob> job = std::make_unique<TextPrintJob>();
    BalanceSheetResult result;

    // The page and line of the first line holding `text`; {0, 0} when none.
    QPair<int, int> find(const QString &text, int fromPage = 1) const
    {
        for (int page = fromPage; page <= job->pageCount(); ++page)
            for (int line = 1; line <= job->linesPerPage(); ++line)
                if (job->lineText(page, line).contains(text))
                    return {page, line};
        return {0, 0};
    }
    QString lineWith(const QString &text) const
    {
        const auto at = find(text);
        return at.first ? job->lineText(at.first, at.second) : QString();
    }
};

Printed print(const BalanceSheetInput &in, const Options &o = {})
{
    Printed out;
    TextPrintJob &job = *out.job;
    job.setLinesPerPage(o.comparative ? 88 : 66);
    job.setColumns(o.comparative ? 160 : 96);
    job.setCharsPerInch(o.comparative ? 20 : 12);
    job.setFoldAccents(false);
    job.open();
    StatementPrint p(job);
    p.comparative = o.comparative;
    p.firstPage = o.firstPage;
    p.year = 2024;
    p.firstMonth = o.firstMonth;
    p.finalMonth = o.finalMonth;
    p.periodEnd = QDate(2024, o.finalMonth, 1).addMonths(1).addDays(-1);
    p.firstMonthName = monthName(o.firstMonth);
    p.finalMonthName = monthName(o.finalMonth);
    p.address = o.address;
    p.digitalFile = o.digital;
    p.company = bakery();
    out.result = writeBalanceSheet(p, in);
    return out;
}

BalanceSheetInput withVariation()
{
    BalanceSheetInput in = sheet();
    in.variation = true;
    return in;
}

} // namespace

TEST(BalanceSheet, TextsMatchTheirGoldenFiles)
{
    expectMatchesGolden(print(sheet()).job->plainTextBytes(), QStringLiteral("balance_sheet.txt"));
    expectMatchesGolden(print(sheet(), {.comparative = true}).job->plainTextBytes(),
                        QStringLiteral("balance_sheet_comparative.txt"));
    expectMatchesGolden(print(withVariation(), {.comparative = true}).job->plainTextBytes(),
                        QStringLiteral("balance_sheet_variation.txt"));
}

// Assets and liabilities tie; groups print their titles and totals only when
// they hold amounts; a group titled like its parent is printed once.
TEST(BalanceSheet, GroupsTitlesAndTotals)
{
    const Printed printed = print(sheet());
    EXPECT_EQ(printed.lineWith(QStringLiteral("T O T A L   D E   ATIVO")).mid(56),
              QStringLiteral("          1.200,00 D"));
    EXPECT_EQ(printed.lineWith(QStringLiteral("T O T A L   D E   PASSIVO")).mid(56),
              QStringLiteral("          1.200,00 C"));
    EXPECT_EQ(printed.lineWith(QStringLiteral("TOTAL DE CIRCULANTE")).mid(56), QStringLiteral("          1.000,00 D"));
    const QString cash = printed.lineWith(Margin + QStringLiteral("CAIXA"));
    EXPECT_EQ(cash, Margin + QStringLiteral("CAIXA").leftJustified(46) + QStringLiteral("            765,44 D"));

    // "DISPONIVEL" of grade 4 under "DISPONIVEL" of grade 3: one title line.
    const auto first = printed.find(Margin + QStringLiteral("DISPONIVEL"));
    ASSERT_GT(first.first, 0);
    EXPECT_EQ(printed.job->lineText(first.first, first.second + 1), cash);
    // Clients cancel out: their accounts print, no total does.
    EXPECT_EQ(printed.lineWith(Margin + QStringLiteral("CLIENTE B")).mid(56), QStringLiteral("            100,00 C"));
    EXPECT_EQ(printed.find(QStringLiteral("TOTAL DE CLIENTES")).first, 0);
    EXPECT_EQ(printed.find(QStringLiteral("TOTAL DE DUPLICATAS")).first, 0);
    // Nothing but zeros: neither title nor total.
    EXPECT_EQ(printed.find(QStringLiteral("ESTOQUES")).first, 0);
    EXPECT_EQ(printed.find(QStringLiteral("MERCADORIAS")).first, 0);
    EXPECT_EQ(printed.find(QStringLiteral("SEGUROS")).first, 0);
    // The results stay out; the liabilities begin a page of their own.
    EXPECT_EQ(printed.find(QStringLiteral("VENDAS")).first, 0);
    EXPECT_EQ(printed.find(QStringLiteral("RECEITAS")).first, 0);
    // The assets' last total began page 2: no page is added for them.
    EXPECT_EQ(printed.find(QStringLiteral("T O T A L   D E   ATIVO")).first, 1);
    EXPECT_EQ(printed.find(Margin + QStringLiteral("PASSIVO")), qMakePair(2, 12));
    EXPECT_EQ(printed.job->pageCount(), 3);
    EXPECT_EQ(printed.result.nextPage, 54);
}

// Without the first row of the results the liability groups stay open: no
// totals for them.
TEST(BalanceSheet, ChartWithoutResultsLeavesTheLiabilitiesWithoutTotals)
{
    BalanceSheetInput in = sheet();
    in.chart.pop_back();
    ASSERT_EQ(in.chart.back().code, QStringLiteral("2.3.1.01.002"));
    const Printed printed = print(in);
    EXPECT_GT(printed.find(QStringLiteral("LUCROS ACUMULADOS")).first, 0);
    EXPECT_EQ(printed.find(QStringLiteral("TOTAL DE CAPITAL")).first, 0);
    EXPECT_EQ(printed.find(QStringLiteral("T O T A L   D E   PASSIVO")).first, 0);
    EXPECT_GT(printed.find(QStringLiteral("T O T A L   D E   ATIVO")).first, 0);
}

// However long the assets, the liabilities open a page at its first body
// line; the balance sheet leaves no page with a header alone, the
// comparative always turns the page after the assets.
TEST(BalanceSheet, LiabilitiesStartAPageButNeverAnEmptyOne)
{
    for (bool comparative : {false, true}) {
        for (int extra = 0; extra < 70; ++extra) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(comparative).arg(extra).toStdString());
            Fixture f = fixture(fixtureRows);
            auto at = f.chart.begin() + 6; // after the bank account
            for (int i = 0; i < extra; ++i) {
                const QString code = QStringLiteral("1.1.1.01.%1").arg(100 + i);
                at = f.chart.insert(at, ChartLine{code, QStringLiteral("CONTA %1").arg(i), 5}) + 1;
                f.balances.insert(code, {1, 1});
            }
            const Printed printed = print(sheet(f), {.comparative = comparative, .address = false});
            const auto liabilities = printed.find(Margin + QStringLiteral("PASSIVO"));
            EXPECT_EQ(liabilities.second, comparative ? 13 : 12);
            const int assetsTotal = printed.find(QStringLiteral("T O T A L   D E   ATIVO")).first;
            ASSERT_GT(assetsTotal, 0);
            if (comparative) {
                EXPECT_GT(liabilities.first, assetsTotal);
                continue;
            }
            EXPECT_LE(liabilities.first, assetsTotal + 1);
            for (int page = 1; page <= printed.job->pageCount(); ++page) {
                bool body = false;
                for (int line = comparative ? 13 : 12; line <= printed.job->linesPerPage(); ++line)
                    body = body || !printed.job->lineText(page, line).isEmpty();
                EXPECT_TRUE(body) << page;
            }
        }
    }
}

// Two copies print the same pages with the same numbers; the digital
// book's copy carries no page number.
TEST(BalanceSheet, CopiesRepeatThePagesAndTheDigitalFileHasNoNumbers)
{
    const Printed one = print(sheet());
    BalanceSheetInput twice = sheet();
    twice.copies = 2;
    const Printed two = print(twice);
    ASSERT_EQ(two.job->pageCount(), 2 * one.job->pageCount());
    EXPECT_EQ(two.result.nextPage, one.result.nextPage);
    for (int page = 1; page <= one.job->pageCount(); ++page)
        for (int line = 1; line <= 66; ++line)
            ASSERT_EQ(two.job->lineText(one.job->pageCount() + page, line), one.job->lineText(page, line));
    EXPECT_EQ(one.job->lineText(1, 3), Margin + QStringLiteral("BALANCO PATRIMONIAL DO EXERCICIO").leftJustified(58)
                                           + QStringLiteral("Pag: 0051"));
    EXPECT_EQ(one.job->lineText(2, 3).right(9), QStringLiteral("Pag: 0052"));
    EXPECT_EQ(one.job->lineText(1, 4), Margin + QString(32, QLatin1Char(' '))
                                           + QStringLiteral("ENCERRADO EM 31 de Dezembro de 2024"));
    const Printed digital = print(sheet(), {.digital = true});
    EXPECT_EQ(digital.job->lineText(1, 3), Margin + QStringLiteral("BALANCO PATRIMONIAL DO EXERCICIO"));
    EXPECT_FALSE(digital.job->plainText().contains(QStringLiteral("Pag:")));
}

TEST(BalanceSheet, PeriodLineAndTheFirstMonthAfterTheLast)
{
    const Printed quarter = print(sheet(), {.firstMonth = 1, .finalMonth = 3});
    EXPECT_EQ(quarter.job->lineText(1, 4).trimmed(), QStringLiteral("ENCERRADO NO PERIODO DE Janeiro a Março de 2024"));
    const Printed month = print(sheet(), {.firstMonth = 5, .finalMonth = 5});
    EXPECT_EQ(month.job->lineText(1, 4).trimmed(), QStringLiteral("ENCERRADO EM Maio de 2024"));

    // No balance at all: headings and the signature.
    BalanceSheetInput empty = sheet();
    empty.balances.clear();
    const Printed printed = print(empty);
    EXPECT_EQ(printed.find(QStringLiteral("ATIVO")).first, 0);
    EXPECT_GT(printed.find(QStringLiteral("São Paulo - SP, 31 de Dezembro de 2024")).first, 0);
}

// Every page of the comparative: the years over the columns; variations by
// the sign of the class, totals of groups that only had an opening.
TEST(BalanceSheet, ComparativeColumnsAndVariations)
{
    const Printed plain = print(sheet(), {.comparative = true});
    EXPECT_EQ(plain.job->lineText(1, 11), QString(60, QLatin1Char(' ')) + Margin + QStringLiteral("2024")
                                              + QString(16, QLatin1Char(' ')) + QStringLiteral("2023"));
    EXPECT_EQ(plain.job->lineText(1, 12), Margin + QString(86, QLatin1Char('-')));
    EXPECT_EQ(plain.job->lineText(1, 3), Margin + QStringLiteral("BALANCO PATRIMONIAL DO EXERCICIO").leftJustified(122)
                                             + QStringLiteral("Pag: 0051"));
    EXPECT_EQ(plain.find(Margin + QStringLiteral("PASSIVO")), qMakePair(2, 13));
    // Emptied during the year: only the opening, and no variation without the option.
    EXPECT_EQ(plain.lineWith(QStringLiteral("MERCADORIAS PARA REVENDA")).mid(56),
              QString(20, QLatin1Char(' ')) + QStringLiteral("            300,00 D"));
    // A group with an opening only gets its total line.
    EXPECT_EQ(plain.lineWith(QStringLiteral("TOTAL DE ESTOQUES")).mid(56),
              QString(20, QLatin1Char(' ')) + QStringLiteral("            300,00 D"));

    const Printed varied = print(withVariation(), {.comparative = true});
    EXPECT_TRUE(varied.job->lineText(1, 11).endsWith(QStringLiteral("2023           VARIAÇÃO(+)       VARIAÇÃO(-)")));
    EXPECT_EQ(varied.job->lineText(1, 12), Margin + QString(124, QLatin1Char('-')));
    const struct { const char *account; const char *up; const char *down; } cases[] = {
        {"CAIXA", "265,44", nullptr},                    // an asset that grew
        {"MERCADORIAS PARA REVENDA", nullptr, "300,00"}, // emptied: the whole opening decreases
        {"FORNECEDOR X", "200,00", nullptr},             // a credit from 300,00 C to 500,00 C
        {"BANCO Y", nullptr, nullptr},                   // unchanged
        {"CLIENTE B", nullptr, "100,00"},                // an asset that went to credit
        {"TOTAL DE CIRCULANTE", "600,00", "400,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.account);
        const QString line = varied.lineWith(Margin + QString::fromLatin1(c.account));
        ASSERT_FALSE(line.isEmpty());
        const QString up = c.up ? QString::fromLatin1(c.up).rightJustified(18) : QString(18, QLatin1Char(' '));
        const QString down = c.down ? QString::fromLatin1(c.down).rightJustified(18) : QString();
        EXPECT_EQ(line.mid(96, 18).leftJustified(18), up);
        EXPECT_EQ(line.mid(116), down);
    }
}

TEST(BalanceSheet, LiabilityVariationTurnsTheSign)
{
    const Row rows[] = {
        {"2", "PASSIVO", 1, 0, 0},
        {"2.1", "CIRCULANTE", 2, 0, 0},
        {"2.1.1.01.001", "FORNECEDOR", 5, -1500, -1000},
        {"2.1.1.01.002", "SALARIOS", 5, 0, -200},
        {"3", "RECEITAS", 1, 0, 0},
    };
    BalanceSheetInput in = sheet(fixture(rows));
    in.variation = true;
    const Printed printed = print(in, {.comparative = true});
    const QString supplier = printed.lineWith(Margin + QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(supplier.mid(56), QStringLiteral("          1.500,00 C          1.000,00 C            500,00"));
    const QString salaries = printed.lineWith(Margin + QStringLiteral("SALARIOS"));
    EXPECT_EQ(salaries.mid(56), QString(20, QLatin1Char(' ')) + QStringLiteral("            200,00 C")
                                    + QString(20, QLatin1Char(' ')) + QStringLiteral("            200,00"));
    // The group: up 500,00, down 200,00.
    EXPECT_EQ(printed.lineWith(QStringLiteral("TOTAL DE CIRCULANTE")).mid(56),
              QStringLiteral("          1.500,00 C          1.200,00 C            500,00              200,00"));
}

// Variations of a group whose totals cancel out do not run into the next
// group of the same grade.
TEST(BalanceSheet, VariationsOfAnUnprintedGroupStayInIt)
{
    const Row rows[] = {
        {"1", "ATIVO", 1, 0, 0},
        {"1.1", "CIRCULANTE", 2, 0, 0},
        {"1.1.1", "BANCOS", 3, 0, 0},
        {"1.1.1.01.001", "BANCO A", 5, 100, 0},
        {"1.1.1.01.002", "BANCO B", 5, -100, 0},
        {"1.1.2", "ESTOQUES", 3, 0, 0},
        {"1.1.2.01.001", "MERCADORIAS", 5, 50, 50},
        {"2", "PASSIVO", 1, 0, 0},
    };
    BalanceSheetInput in = sheet(fixture(rows));
    in.variation = true;
    const Printed printed = print(in, {.comparative = true});
    EXPECT_EQ(printed.find(QStringLiteral("TOTAL DE BANCOS")).first, 0);
    EXPECT_EQ(printed.lineWith(QStringLiteral("TOTAL DE ESTOQUES")).mid(56),
              QStringLiteral("             50,00 D             50,00 D"));
}

TEST(BalanceSheet, RatiosComeFromTheGroupTotals)
{
    const Printed printed = print(sheet());
    const FinancialRatios &r = printed.result.ratios;
    EXPECT_EQ(r.ac, 1000.0);
    EXPECT_EQ(r.rlp, 200.0); // titled with an accent
    EXPECT_EQ(r.pc, 500.0);
    EXPECT_EQ(r.elp, 300.0);
    EXPECT_EQ(r.pl, 400.0);
    EXPECT_EQ(r.lines(),
              (QStringList{QString(), "AC = 1000", "PC = 500", "RLP = 200", "ELP = 300", "PL = 400", QString(),
                           QString(), "DISPONIBILIDADE FINANCEIRA", "--------------------------", QString(),
                           "INDICE DE LIQUIDEZ GERAL = 1,5", QString(), "INDICE DE LIQUIDEZ CORRENTE = 2", QString(),
                           "GRAU DE ENDIVIDAMENTO = 0,67"}));

    // Without a current-asset group the current liabilities stay PC.
    Fixture f = fixture(fixtureRows);
    f.chart[1].title = QStringLiteral("DISPONIBILIDADES E CREDITOS");
    const Printed renamed = print(sheet(f));
    EXPECT_EQ(renamed.result.ratios.ac, 0.0);
    EXPECT_EQ(renamed.result.ratios.pc, 500.0);
    EXPECT_EQ(renamed.result.ratios.lines().at(13), QStringLiteral("INDICE DE LIQUIDEZ CORRENTE = 0"));

    // The same figures from two copies.
    BalanceSheetInput twice = sheet();
    twice.copies = 2;
    EXPECT_EQ(print(twice).result.ratios.lines(), r.lines());
}

TEST(BalanceSheet, RatioLinesWithEmptyDenominatorsAndRounding)
{
    const struct { FinancialRatios r; const char *general; const char *current; const char *debt; } cases[] = {
        {{1000, 0, 200, 300, 400}, "INDICE DE LIQUIDEZ GERAL = 4", "INDICE DE LIQUIDEZ CORRENTE = 0",
         "GRAU DE ENDIVIDAMENTO = 0,43"},
        {{0, 0, 0, 0, 0}, "INDICE DE LIQUIDEZ GERAL = 0", "INDICE DE LIQUIDEZ CORRENTE = 0",
         "GRAU DE ENDIVIDAMENTO = 0"},
        {{1, 3, 0, 0, 0}, "INDICE DE LIQUIDEZ GERAL = 0,33", "INDICE DE LIQUIDEZ CORRENTE = 0,33",
         "GRAU DE ENDIVIDAMENTO = 1"},
        {{0.125, 1, 0, 0, 0}, "INDICE DE LIQUIDEZ GERAL = 0,12", "INDICE DE LIQUIDEZ CORRENTE = 0,12",
         "GRAU DE ENDIVIDAMENTO = 1"},
    };
    for (const auto &c : cases) {
        const QStringList lines = c.r.lines();
        EXPECT_EQ(lines.at(11), QString::fromLatin1(c.general));
        EXPECT_EQ(lines.at(13), QString::fromLatin1(c.current));
        EXPECT_EQ(lines.at(15), QString::fromLatin1(c.debt));
    }
    EXPECT_EQ(FinancialRatios{1234.5}.lines().at(1), QStringLiteral("AC = 1234,5"));
}

// A chart that skips grades: no total for a grade without a group.
TEST(BalanceSheet, SkippedGradesGetNoTotals)
{
    const Row rows[] = {
        {"1", "ATIVO", 1, 0, 0},
        {"1.1", "CIRCULANTE", 2, 0, 0},
        {"1.1.1.01.001", "CAIXA", 5, 10, 0},
        {"1.2", "NAO CIRCULANTE", 2, 0, 0},
        {"1.2.1", "IMOBILIZADO", 3, 0, 0},
        {"1.2.1.01", "MOVEIS", 4, 0, 0},
        {"1.2.1.01.001", "MESAS", 5, 20, 0},
        {"1.3", "COMPENSACAO", 2, 0, 0},
        {"1.3.1.01.001", "BENS DE TERCEIROS", 5, 5, 0},
        {"2", "PASSIVO", 1, 0, 0},
    };
    const Printed printed = print(sheet(fixture(rows)));
    int totals = 0;
    for (int line = 1; line <= 66; ++line) {
        const QString text = printed.job->lineText(1, line);
        if (text.contains(QLatin1String("TOTAL DE")))
            ++totals;
        EXPECT_NE(text.left(20), Margin + QStringLiteral("TOTAL DE  ")) << line;
    }
    // CIRCULANTE, MOVEIS, IMOBILIZADO, NAO CIRCULANTE, COMPENSACAO.
    EXPECT_EQ(totals, 5);
    EXPECT_EQ(printed.lineWith(QStringLiteral("T O T A L   D E   ATIVO")).mid(56),
              QStringLiteral("             35,00 D"));
    EXPECT_EQ(printed.lineWith(QStringLiteral("TOTAL DE COMPENSACAO")).mid(56), QStringLiteral("              5,00 D"));
}

// With the signature on every page each page of the balance sheet closes
// with it; the comparative signs where a total or the liabilities turn the
// page (its own page check does not sign).
TEST(BalanceSheet, SignatureOnEveryPage)
{
    const QString place = QStringLiteral("São Paulo - SP, 31 de Dezembro de 2024");
    for (bool comparative : {false, true}) {
        SCOPED_TRACE(comparative);
        BalanceSheetInput in = sheet();
        in.signatureEveryPage = true;
        const Printed printed = print(in, {.comparative = comparative});
        const TextPrintJob &job = *printed.job;
        ASSERT_GE(job.pageCount(), 2);
        const int liabilities = printed.find(Margin + QStringLiteral("PASSIVO")).first;
        ASSERT_GT(liabilities, 1);
        EXPECT_EQ(printed.find(place, liabilities - 1).first, liabilities - 1);
        EXPECT_EQ(printed.find(place, job.pageCount()).first, job.pageCount());
        if (comparative)
            continue;
        for (int page = 1; page <= job.pageCount(); ++page)
            EXPECT_EQ(printed.find(place, page).first, page) << page;
        // Past line 46, not before.
        EXPECT_GT(printed.find(place).second, 47);
    }
}
