#include "report_golden.h"
#include "statement_fixture.h"

#include "bookkeeping/IncomeStatement.h"
#include "bookkeeping/StatementPrint.h"
#include "bookkeeping/StatementSignature.h"
#include "platform/print/TextPrintJob.h"

#include <QRegularExpression>

using namespace kx::bookkeeping;
using kx::print::Ink;
using kx::print::TextPrintJob;

namespace {

// Revenue with two normal allocations and a "1" item, deductions, the
// operating expenses allocated two grades above the analytic accounts, two
// total items back to back and an item after the last total.
IncomeStatementInput statement()
{
    IncomeStatementInput in;
    in.taxRegime = QStringLiteral("S");
    const struct { const char *code; const char *title; int grade; } chart[] = {
        {"1", "ATIVO", 1},
        {"1.1.1.01.001", "CAIXA", 5},
        {"3", "RECEITAS", 1},
        {"3.1", "RECEITA BRUTA", 2},
        {"3.1.1", "VENDAS", 3},
        {"3.1.1.01", "VENDAS DE MERCADORIAS", 4},
        {"3.1.1.01.001", "VENDAS A VISTA", 5},
        {"3.1.1.01.002", "VENDAS A PRAZO", 5},
        {"3.1.1.02", "DEVOLUCOES E ABATIMENTOS", 4},
        {"3.1.1.02.001", "DEVOLUCOES DE VENDAS", 5},
        {"3.1.1.02.002", "ABATIMENTOS", 5},
        {"3.1.1.03", "SERVICOS", 4},
        {"3.1.1.03.001", "SERVICOS PRESTADOS", 5},
        {"3.9", "OUTRAS", 2},
        {"3.9.1", "OUTRAS RECEITAS", 3},
        {"3.9.1.01", "RECEITAS EVENTUAIS", 4},
        {"3.9.1.01.001", "SOBRAS DE CAIXA", 5},
        {"4", "DESPESAS", 1},
        {"4.1", "DESPESAS OPERACIONAIS", 2},
        {"4.1.1", "DESPESAS ADMINISTRATIVAS", 3},
        {"4.1.1.01", "PESSOAL", 4},
        {"4.1.1.01.001", "SALARIOS", 5},
        {"4.1.1.01.002", "ENCARGOS SOCIAIS", 5},
        {"4.1.1.02", "GERAIS", 4},
        {"4.1.1.02.001", "ALUGUEL", 5},
        {"4.1.2", "DESPESAS FINANCEIRAS", 3},
        {"4.1.2.01", "JUROS", 4},
        {"4.1.2.01.001", "JUROS PAGOS", 5},
        {"4.2", "DEDUCOES", 2},
        {"4.2.1", "IMPOSTOS", 3},
        {"4.2.1.01", "IMPOSTOS SOBRE VENDAS", 4},
        {"4.2.1.01.001", "ICMS SOBRE VENDAS", 5},
    };
    for (const auto &a : chart)
        in.chart.push_back({QString::fromLatin1(a.code), QString::fromLatin1(a.title), a.grade});
    in.items = {{QStringLiteral("001"), QStringLiteral("RECEITA OPERACIONAL BRUTA")},
                {QStringLiteral("010"), QStringLiteral("NAO SAI")},
                {QStringLiteral("0A5"), QStringLiteral("DEDUCOES DA RECEITA")},
                {QStringLiteral("0T1"), QStringLiteral("RECEITA LIQUIDA")},
                {QStringLiteral("020"), QStringLiteral("DESPESAS OPERACIONAIS")},
                {QStringLiteral("0T2"), QStringLiteral("RESULTADO OPERACIONAL")},
                {QStringLiteral("0T3"), QStringLiteral("TOTAL VAZIO")},
                {QStringLiteral("030"), QStringLiteral("OUTRAS RECEITAS")}};
    in.allocations = {{QStringLiteral("001"), QStringLiteral("3.1.1.01")},
                      {QStringLiteral("001"), QStringLiteral("3.1.1.03")},
                      {QStringLiteral("010"), QStringLiteral("3.1.1.02")},
                      {QStringLiteral("0A5"), QStringLiteral("4.2.1.01")},
                      {QStringLiteral("020"), QStringLiteral("4.1")},
                      {QStringLiteral("030"), QStringLiteral("3.9.1.01")}};
    in.amounts = {{QStringLiteral("3.1.1.01.001"), -500.0}, {QStringLiteral("3.1.1.01.002"), 0.0},
                  {QStringLiteral("3.1.1.02.001"), 0.0},    {QStringLiteral("3.1.1.02.002"), 500.0},
                  {QStringLiteral("3.1.1.03.001"), -1000.0}, {QStringLiteral("4.2.1.01.001"), 30.0},
                  {QStringLiteral("4.1.1.01.001"), 200.0},  {QStringLiteral("4.1.1.01.002"), 100.0},
                  {QStringLiteral("4.1.1.02.001"), 50.0},   {QStringLiteral("4.1.2.01.001"), 20.0},
                  {QStringLiteral("3.9.1.01.001"), -10.0},  {QStringLiteral("1.1.1.01.001"), 999.0}};
    in.signature = bakerySignature();
    return in;
}

struct Printed
{
    std::unique_ptr<TextPrintJob> job = std::make_unique<TextPrintJob>();
    int nextPage = 0;
};

Printed print(const IncomeStatementInput &in, int firstPage = 51, bool address = true, bool digital = false,
              int firstMonth = 1, int finalMonth = 12, bool comparative = false)
{
    Printed out;
    TextPrintJob &job = *out.job;
    job.setLinesPerPage(66);
    job.setColumns(96);
    job.setCharsPerInch(12);
    job.setFoldAccents(false);
    job.open();
    StatementPrint p(job);
    p.comparative = comparative;
    p.firstPage = firstPage;
    p.year = 2024;
    p.firstMonth = firstMonth;
    p.finalMonth = finalMonth;
    p.periodEnd = QDate(2024, finalMonth, 1).addMonths(1).addDays(-1);
    p.firstMonthName = monthName(firstMonth);
    p.finalMonthName = monthName(finalMonth);
    p.address = address;
    p.digitalFile = digital;
    p.company = bakery();
    out.nextPage = writeIncomeStatement(p, in);
    return out;
}

// The page and line of the first line holding `text`; {0, 0} when none.
QPair<int, int> find(const TextPrintJob &job, const QString &text, int fromPage = 1)
{
    for (int page = fromPage; page <= job.pageCount(); ++page)
        for (int line = 1; line <= job.linesPerPage(); ++line)
            if (job.lineText(page, line).contains(text))
                return {page, line};
    return {0, 0};
}

Ink inkAt(const TextPrintJob &job, QPair<int, int> at, int column)
{
    return job.page(at.first - 1).lines.at(at.second - 1).at(column - 1).ink;
}

} // namespace

TEST(IncomeStatement, TextMatchesGoldenFile)
{
    const Printed printed = print(statement());
    expectMatchesGolden(printed.job->plainTextBytes(), QStringLiteral("income_statement.txt"));
    EXPECT_EQ(printed.nextPage, 51 + printed.job->pageCount());
}

// The amounts, their columns and colours, and which totals print.
TEST(IncomeStatement, AmountsTotalsAndParentheses)
{
    const Printed printed = print(statement());
    const TextPrintJob &job = *printed.job;
    const QString margin(10, QLatin1Char(' '));

    // A revenue account with a debit amount: in parentheses from column 61, red.
    const auto rebate = find(job, QStringLiteral(".ABATIMENTOS"));
    ASSERT_GT(rebate.first, 0);
    const QString rebateLine = job.lineText(rebate.first, rebate.second);
    EXPECT_EQ(rebateLine.mid(60, 20), QStringLiteral("(            500,00)"));
    EXPECT_EQ(inkAt(job, rebate, 61), Ink::Red);
    // An expense with a debit amount: plain from column 60, black.
    const auto tax = find(job, QStringLiteral(".ICMS SOBRE VENDAS"));
    EXPECT_EQ(job.lineText(tax.first, tax.second).mid(59), QStringLiteral("             30,00"));
    EXPECT_EQ(inkAt(job, tax, 77), Ink::Black);
    // A revenue's credit balance prints plain.
    const auto sales = find(job, QStringLiteral(".VENDAS A VISTA"));
    EXPECT_EQ(job.lineText(sales.first, sales.second).mid(59), QStringLiteral("            500,00"));

    // 500,00 then 0,00 prints the total; 0,00 then 500,00 does not.
    EXPECT_GT(find(job, QStringLiteral("TOTAL DE VENDAS DE MERCADORIAS")).first, 0);
    EXPECT_EQ(find(job, QStringLiteral("TOTAL DE DEVOLUCOES E ABATIMENTOS")).first, 0);
    // Accounts at 0 print no line, headings of nothing print nothing.
    EXPECT_EQ(find(job, QStringLiteral(".VENDAS A PRAZO")).first, 0);
    EXPECT_EQ(find(job, QStringLiteral("NAO SAI")).first, 0);
    EXPECT_EQ(find(job, margin + QStringLiteral(".CAIXA")).first, 0);
    // The "1" item is headed with the title of the item before it.
    const auto second = find(job, QStringLiteral("RECEITA OPERACIONAL BRUTA"), 1);
    EXPECT_GT(find(job, QStringLiteral("RECEITA OPERACIONAL BRUTA"), second.first).first, 0);

    // Totals: the first segment and the deeper allocation's total.
    const auto net = find(job, margin + QStringLiteral("RECEITA LIQUIDA"));
    EXPECT_EQ(job.lineText(net.first, net.second).mid(59), QStringLiteral("            970,00"));
    EXPECT_EQ(job.lineText(net.first, net.second - 1), margin + QString(49, QLatin1Char(' '))
                                                         + QStringLiteral("  ================"));
    const auto admin = find(job, QStringLiteral("TOTAL DE DESPESAS ADMINISTRATIVAS"));
    EXPECT_EQ(job.lineText(admin.first, admin.second).mid(59), QStringLiteral("            350,00"));
    EXPECT_EQ(find(job, QStringLiteral("TOTAL DE DESPESAS FINANCEIRAS")).first, 0);
    const auto ops = find(job, QStringLiteral("T O T A L   D E   DESPESAS OPERACIONAIS"));
    EXPECT_EQ(job.lineText(ops.first, ops.second).mid(59), QStringLiteral("            370,00"));
    EXPECT_EQ(find(job, QStringLiteral("TOTAL VAZIO")).first, 0);

    // The result leaves out what follows the last total item: a profit of 600,00.
    const auto result = find(job, margin + QStringLiteral("LUCRO LIQUIDO OPERACIONAL"));
    ASSERT_GT(result.first, 0);
    EXPECT_EQ(job.lineText(result.first, result.second).mid(59), QStringLiteral("            600,00"));
    EXPECT_EQ(job.lineText(result.first, result.second + 1), margin + QString(67, QLatin1Char('*')));
    EXPECT_GT(find(job, QStringLiteral(".SOBRAS DE CAIXA")).first, 0);
}

TEST(IncomeStatement, ResultWordingFollowsTheTaxRegime)
{
    const struct { const char *regime; double salaries; const char *label; bool loss; } cases[] = {
        {"S", 200, "LUCRO LIQUIDO OPERACIONAL", false},  {"Y", 900, "PREJUIZO LIQUIDO OPERACIONAL", true},
        {"M", 200, "SUPERAVIT OPERACIONAL", false},      {"M", 900, "DEFICT OPERACIONAL", true},
        {"", 900, "DEFICT OPERACIONAL", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        IncomeStatementInput in = statement();
        in.taxRegime = QString::fromLatin1(c.regime);
        in.amounts[QStringLiteral("4.1.1.01.001")] = c.salaries;
        const Printed printed = print(in);
        const auto at = find(*printed.job, QString(10, QLatin1Char(' ')) + QString::fromLatin1(c.label));
        ASSERT_GT(at.first, 0);
        const QString text = printed.job->lineText(at.first, at.second);
        if (c.loss) {
            EXPECT_EQ(text.mid(59), QStringLiteral("(            100,00)"));
            EXPECT_EQ(inkAt(*printed.job, at, 60), Ink::Red);
        } else {
            EXPECT_EQ(text.mid(59), QStringLiteral("            600,00"));
        }
    }
}

// Each copy starts a page numbered from the first page again; the digital
// file's header carries no page number.
TEST(IncomeStatement, CopiesRestartTheirPagesAndTheDigitalFileHasNoNumbers)
{
    const Printed one = print(statement());
    const int pages = one.job->pageCount();
    ASSERT_GE(pages, 2);
    const Printed three = print([] {
        IncomeStatementInput in = statement();
        in.copies = 3;
        return in;
    }());
    ASSERT_EQ(three.job->pageCount(), 3 * pages);
    EXPECT_EQ(three.nextPage, one.nextPage);
    for (int copy = 0; copy < 3; ++copy)
        for (int page = 1; page <= pages; ++page)
            EXPECT_EQ(three.job->lineText(copy * pages + page, 3), one.job->lineText(page, 3));
    EXPECT_TRUE(one.job->lineText(1, 3).endsWith(QStringLiteral("Pag: 0051")));
    EXPECT_TRUE(one.job->lineText(2, 3).endsWith(QStringLiteral("Pag: 0052")));
    EXPECT_EQ(one.job->lineText(1, 3),
              QString(10, QLatin1Char(' ')) + QStringLiteral("DEMONSTRACAO DE RESULTADO DO EXERCICIO").leftJustified(73)
                  + QStringLiteral("Pag: 0051"));

    const Printed digital = print(statement(), 51, true, true);
    for (int page = 1; page <= digital.job->pageCount(); ++page)
        EXPECT_FALSE(digital.job->lineText(page, 3).contains(QStringLiteral("Pag:")));
    EXPECT_EQ(digital.job->lineText(1, 3),
              QString(10, QLatin1Char(' ')) + QStringLiteral("DEMONSTRACAO DE RESULTADO DO EXERCICIO"));
}

TEST(IncomeStatement, HeaderLinesWithAndWithoutTheAddress)
{
    const QString margin(10, QLatin1Char(' '));
    const Printed plain = print(statement(), 2, false, false, 4, 6);
    const TextPrintJob &job = *plain.job;
    EXPECT_EQ(job.lineText(1, 4), margin + QString(32, QLatin1Char(' '))
                                      + QStringLiteral("ENCERRADO NO PERIODO DE Abril a Junho de 2024"));
    EXPECT_TRUE(job.lineText(1, 5).isEmpty());
    EXPECT_EQ(job.lineText(1, 6), margin + QStringLiteral("PADARIA PÃO QUENTE LTDA"));
    EXPECT_EQ(job.lineText(1, 7), margin + QStringLiteral("          CNPJ: 11.222.333/0001-81     INSC. ESTADUAL: "
                                                          "123.456.789"));
    EXPECT_EQ(job.lineText(1, 8), margin + QStringLiteral("N° Reg. 35200012345 JUNTA COMERCIAL em 03/05/2010"));
    EXPECT_EQ(job.lineText(1, 9), margin + QString(67, QLatin1Char('-')));
    EXPECT_TRUE(job.lineText(1, 10).isEmpty());
    // Later pages: the company on line 5, the registry on 7, the separator on 8.
    EXPECT_EQ(job.lineText(2, 5), margin + QStringLiteral("PADARIA PÃO QUENTE LTDA"));
    EXPECT_TRUE(job.lineText(2, 7).startsWith(margin + QStringLiteral("N° Reg. ")));
    EXPECT_EQ(job.lineText(2, 8), margin + QString(67, QLatin1Char('-')));

    const Printed address = print(statement(), 2, true, false, 12, 12);
    EXPECT_EQ(address.job->lineText(1, 4), margin + QString(32, QLatin1Char(' '))
                                               + QStringLiteral("ENCERRADO EM Dezembro de 2024"));
    EXPECT_EQ(address.job->lineText(1, 9), margin + QStringLiteral("Endereco: RUA DAS FLORES, 100 - SALA 2 -"));
    EXPECT_EQ(address.job->lineText(1, 10), margin + QString(10, QLatin1Char(' '))
                                                + QStringLiteral("CENTRO").leftJustified(33) + QStringLiteral(" - ")
                                                + QStringLiteral("São Paulo").leftJustified(23) + QStringLiteral(" - ")
                                                + QStringLiteral("SP").leftJustified(14) + QStringLiteral(" - ")
                                                + QStringLiteral("01000-000"));
    EXPECT_EQ(address.job->lineText(1, 11), margin + QString(67, QLatin1Char('-')));
    EXPECT_EQ(address.job->lineText(2, 8), margin + QString(67, QLatin1Char('-')));
    EXPECT_EQ(print(statement()).job->lineText(1, 4),
              margin + QString(32, QLatin1Char(' ')) + QStringLiteral("ENCERRADO EM 31 de Dezembro de 2024"));
}

// With the signature on every page, a page ends with the signature block
// once past line 46 and the next one starts under its header.
TEST(IncomeStatement, SignatureOnEveryPage)
{
    IncomeStatementInput in = statement();
    in.signatureEveryPage = true;
    const Printed printed = print(in);
    const TextPrintJob &job = *printed.job;
    ASSERT_GE(job.pageCount(), 2);
    for (int page = 1; page <= job.pageCount(); ++page) {
        SCOPED_TRACE(page);
        EXPECT_GT(find(job, QStringLiteral("São Paulo - SP, 31 de Dezembro de 2024"), page).first, 0);
        EXPECT_TRUE(job.lineText(page, 3).contains(QStringLiteral("DEMONSTRACAO DE RESULTADO DO EXERCICIO")));
    }
    EXPECT_EQ(printed.nextPage, 51 + job.pageCount());
}

TEST(IncomeStatement, EmptyLotPrintsOnlyTheHeaderAndTheSignature)
{
    IncomeStatementInput in = statement();
    in.amounts.clear();
    const Printed printed = print(in);
    EXPECT_EQ(find(*printed.job, QStringLiteral("PESSOAL")).first, 0);
    EXPECT_EQ(printed.job->pageCount(), 1);
    EXPECT_EQ(find(*printed.job, QStringLiteral("RECEITA")).first, 0);
    const auto place = find(*printed.job, QStringLiteral("São Paulo - SP, 31 de Dezembro de 2024"));
    EXPECT_EQ(place.second, 14); // the header ends with the blank line 12, one more blank line
    EXPECT_EQ(printed.nextPage, 52);
}

TEST(IncomeStatementPages, StatementPagesLessTheJournals)
{
    EXPECT_EQ(statementPageCount(53, 50), 3);
    EXPECT_EQ(statementPageCount(4, 0), 4);
    EXPECT_EQ(statementPageCount(4, -1), 4);
}

namespace {

// The year before: a sale only then, and a loss of 400,00.
IncomeStatementInput comparativeStatement()
{
    IncomeStatementInput in = statement();
    in.previousAmounts = {{QStringLiteral("3.1.1.01.001"), -400.0}, {QStringLiteral("3.1.1.01.002"), -100.0},
                          {QStringLiteral("3.1.1.03.001"), -800.0}, {QStringLiteral("4.2.1.01.001"), 30.0},
                          {QStringLiteral("4.1.1.01.001"), 1500.0}, {QStringLiteral("4.1.1.01.002"), 100.0},
                          {QStringLiteral("4.1.1.02.001"), 50.0},   {QStringLiteral("4.1.2.01.001"), 20.0},
                          {QStringLiteral("3.9.1.01.001"), -5.0}};
    return in;
}

Printed printComparative(const IncomeStatementInput &in)
{
    return print(in, 51, true, false, 1, 12, true);
}

} // namespace

TEST(ComparativeIncomeStatement, TextMatchesGoldenFile)
{
    const Printed printed = printComparative(comparativeStatement());
    expectMatchesGolden(printed.job->plainTextBytes(), QStringLiteral("income_statement_comparative.txt"));
    EXPECT_EQ(printed.nextPage, 51 + printed.job->pageCount());
    EXPECT_EQ(printed.job->lineText(1, 3),
              QString(10, QLatin1Char(' ')) + QStringLiteral("DEMONSTRACAO DE RESULTADO COMPARADO").leftJustified(76)
                  + QStringLiteral("Pag: 0051"));
}

TEST(ComparativeIncomeStatement, ColumnsOfBothYears)
{
    const Printed printed = printComparative(comparativeStatement());
    const TextPrintJob &job = *printed.job;
    const QString margin(10, QLatin1Char(' '));
    auto text = [&](const QString &what) {
        const auto at = find(job, what);
        return at.first ? job.lineText(at.first, at.second) : QString();
    };
    // Only last year's sale: the current column stays empty.
    EXPECT_EQ(text(QStringLiteral(".VENDAS A PRAZO")).mid(56), QString(18, QLatin1Char(' '))
                                                                   + QStringLiteral("            100,00"));
    EXPECT_EQ(text(QStringLiteral(".VENDAS A VISTA")).mid(56),
              QStringLiteral("            500,00            400,00"));
    // A revenue's debit only this year: in parentheses from column 58, in red.
    const auto rebate = find(job, QStringLiteral(".ABATIMENTOS"));
    EXPECT_EQ(job.lineText(rebate.first, rebate.second).mid(57), QStringLiteral("(            500,00)"));
    EXPECT_EQ(inkAt(job, rebate, 58), Ink::Red);
    // Totals of both years.
    EXPECT_EQ(text(QStringLiteral("TOTAL DE VENDAS DE MERCADORIAS")).mid(56),
              QStringLiteral("            500,00            500,00"));
    EXPECT_EQ(text(margin + QStringLiteral("RECEITA LIQUIDA")).mid(56),
              QStringLiteral("            970,00          1.270,00"));
    EXPECT_EQ(text(QStringLiteral("T O T A L   D E   DESPESAS OPERACIONAIS")).mid(56),
              QStringLiteral("            370,00          1.670,00"));
    EXPECT_EQ(text(QStringLiteral("----------------   ---------------")),
              margin + QString(49, QLatin1Char(' ')) + QStringLiteral("----------------   ---------------"));

    // A profit this year and a loss last year: two result lines.
    const auto profit = find(job, margin + QStringLiteral("LUCRO LIQUIDO OPERACIONAL"));
    ASSERT_GT(profit.first, 0);
    EXPECT_EQ(job.lineText(profit.first, profit.second).mid(56), QStringLiteral("            600,00"));
    const QString loss = job.lineText(profit.first, profit.second + 1);
    EXPECT_EQ(loss, margin + QStringLiteral("PREJUIZO LIQUIDO OPERACIONAL").leftJustified(64)
                        + QStringLiteral("(            400,00)"));
    EXPECT_EQ(inkAt(job, {profit.first, profit.second + 1}, 75), Ink::Red);
    EXPECT_EQ(job.lineText(profit.first, profit.second + 2), margin + QString(83, QLatin1Char('*')));
}

// A profit in both years: one result line with both amounts. A year before
// closed under another lot: its column stays empty, one result line.
TEST(ComparativeIncomeStatement, ResultLinesBySign)
{
    const QString margin(10, QLatin1Char(' '));
    {
        IncomeStatementInput in = comparativeStatement();
        in.previousAmounts = in.amounts;
        const Printed printed = printComparative(in);
        const auto profit = find(*printed.job, margin + QStringLiteral("LUCRO LIQUIDO OPERACIONAL"));
        ASSERT_GT(profit.first, 0);
        EXPECT_EQ(printed.job->lineText(profit.first, profit.second).mid(56),
                  QStringLiteral("            600,00            600,00"));
        EXPECT_EQ(printed.job->lineText(profit.first, profit.second + 1), margin + QString(83, QLatin1Char('*')));
    }
    IncomeStatementInput in = comparativeStatement();
    in.previousAmounts.clear();
    const Printed printed = printComparative(in);
    const TextPrintJob &job = *printed.job;
    int amounts = 0;
    for (int page = 1; page <= job.pageCount(); ++page)
        for (int line = 12; line <= job.linesPerPage(); ++line) {
            const QString text = job.lineText(page, line);
            const bool rule = text.trimmed().remove(QRegularExpression(QStringLiteral("[-=* ]"))).isEmpty();
            if (text.size() > 56 && !rule && !text.contains(QLatin1String("CONTADOR"))
                && !text.contains(QLatin1String("CPF:"))) {
                ++amounts;
                EXPECT_TRUE(text.mid(77).isEmpty()) << page << " " << line;
            }
        }
    EXPECT_GT(amounts, 10);
    const auto profit = find(job, margin + QStringLiteral("LUCRO LIQUIDO OPERACIONAL"));
    ASSERT_GT(profit.first, 0);
    EXPECT_EQ(job.lineText(profit.first, profit.second + 1), margin + QString(83, QLatin1Char('*')));
}

// With the signature on every page the comparative breaks past line 36.
TEST(ComparativeIncomeStatement, SignatureOnEveryPageBreaksEarlier)
{
    IncomeStatementInput in = comparativeStatement();
    in.signatureEveryPage = true;
    const Printed printed = printComparative(in);
    const TextPrintJob &job = *printed.job;
    ASSERT_GE(job.pageCount(), 2);
    for (int page = 1; page <= job.pageCount(); ++page) {
        SCOPED_TRACE(page);
        const auto place = find(job, QStringLiteral("São Paulo - SP, 31 de Dezembro de 2024"), page);
        ASSERT_EQ(place.first, page);
        // Past line 36, where the statement of one year would still go on.
        if (page < job.pageCount()) {
            EXPECT_GT(place.second, 36);
            EXPECT_LT(place.second, 46);
        }
    }
}
