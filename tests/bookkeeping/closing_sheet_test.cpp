#include "bk_fixture.h"

#include "bookkeeping/ClosingSheet.h"
#include "bookkeeping/SupplierBalanceList.h"
#include "tests/support/LockMeetings.h"

#include <QThread>
#include <functional>
#include <thread>

using namespace kx::bookkeeping;

TEST(ClosingPages, ProposesTheNextPageOfEachPrint)
{
    const struct { PageCounters counters; bool statementProposed; int statement, balanceSheet, letter; } cases[] = {
        {{50, 3, 2}, true, 51, 53, 55},
        {{0, 0, 0}, false, 1, 0, 0},
        {{-1, 4, 0}, false, 0, 4, 4},
        {{10, 0, 5}, true, 11, 10, 15},
    };
    for (const auto &c : cases) {
        const ProposedPages p = proposePages(c.counters);
        EXPECT_EQ(p.statementProposed, c.statementProposed);
        if (c.statementProposed)
            EXPECT_EQ(p.statement, c.statement);
        EXPECT_EQ(p.balanceSheet, c.balanceSheet);
        EXPECT_EQ(p.letter, c.letter);
    }
}

TEST(ClosingPages, LetterKeepsItsPagesAfterTheEarlierBooks)
{
    EXPECT_EQ(letterPageCount(57, {50, 3, 2}), 4);
    EXPECT_EQ(letterPageCount(57, {0, 0, 9}), 57);
    EXPECT_EQ(letterPageCount(57, {-2, 3, 0}), 54);
    // Printed on the proposed page again, the sheet proposes the same page.
    const PageCounters after{50, 3, letterPageCount(55, {50, 3, 2})};
    EXPECT_EQ(proposePages(after).letter, 55);
}

TEST(ClosingPeriodChoice, MonthsOfEachItem)
{
    const QDate today(2024, 3, 20);
    const QDate none;
    const struct { ClosingPeriod period; int first, last, row; } cases[] = {
        {ClosingPeriod::Annual, 1, 12, 1},   {ClosingPeriod::Quarter1, 1, 3, 1}, {ClosingPeriod::Quarter2, 4, 6, 2},
        {ClosingPeriod::Quarter3, 7, 9, 3}, {ClosingPeriod::Quarter4, 10, 12, 4},
    };
    for (const auto &c : cases) {
        const PeriodMonths p = periodMonths(c.period, today, none, 2024);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.last, c.last);
        EXPECT_EQ(p.lotRow, c.row);
    }
}

TEST(ClosingPeriodChoice, MonthlyProposesTheMonthOfFifteenDaysAgo)
{
    const struct { QDate today; int month; const char *lot; } cases[] = {
        {QDate(2024, 3, 10), 2, "F02"}, {QDate(2024, 3, 20), 3, "F03"},
        {QDate(2024, 1, 10), 12, "F12"}, {QDate(2024, 3, 16), 3, "F03"}, {QDate(2024, 3, 15), 2, "F02"}};
    for (const auto &c : cases) {
        const PeriodMonths p = periodMonths(ClosingPeriod::Monthly, c.today, QDate(), 2024);
        EXPECT_EQ(p.first, c.month) << c.today.toString().toStdString();
        EXPECT_EQ(p.last, c.month);
        EXPECT_EQ(p.lot, QString::fromLatin1(c.lot));
    }
}

TEST(ClosingPeriodChoice, EndOfActivitiesInTheYearSetsTheAnnualFinalMonth)
{
    const QDate deati(2024, 8, 31);
    EXPECT_EQ(periodMonths(ClosingPeriod::Annual, QDate(2024, 9, 1), deati, 2024).last, 8);
    EXPECT_EQ(periodMonths(ClosingPeriod::Annual, QDate(2024, 9, 1), deati, 2024, true).last, 12);
    EXPECT_EQ(periodMonths(ClosingPeriod::Annual, QDate(2024, 9, 1), deati, 2025).last, 12);
    EXPECT_EQ(defaultFinalMonth(deati, 2024), 8);
    EXPECT_EQ(monthText(defaultFinalMonth(QDate(), 2024)), QStringLiteral("12"));
}

TEST(ClosingPeriodChoice, PeriodEndsOnTheLastDayOfTheFinalMonth)
{
    EXPECT_EQ(periodEnd(2024, 2), QDate(2024, 2, 29));
    EXPECT_EQ(periodEnd(2023, 2), QDate(2023, 2, 28));
    EXPECT_EQ(periodEnd(2024, 12), QDate(2024, 12, 31));
    EXPECT_EQ(periodEnd(2024, 4), QDate(2024, 4, 30));
    EXPECT_EQ(periodEnd(2024, 7), QDate(2024, 7, 31));
}

namespace {

std::vector<ChartLine> standardChart()
{
    return {{"1. . .  .", "ATIVO", 1},
            {"1.1. .  .", "ATIVO CIRCULANTE", 2},
            {"1.1.1.01.001-2", "CAIXA GERAL", 5},
            {"1.2. .  .", "Não  Circulante ", 2},
            {"2. . .  .", "PASSIVO", 1},
            {"2.1. .  .", "PASSIVO CIRCULANTE", 2},
            {"2.1.1.01.001-1", "FORNECEDOR A", 5},
            {"2.3. .  .", "PATRIMONIO LIQUIDO", 2},
            {"2.3.1.01.001-0", "CAPITAL SOCIAL", 5},
            {"2.3.1.01.002-8", "LUCROS ACUMULADOS", 5},
            {"2.4. .  .", "RESULTADO DO EXERCICIO", 2},
            {"2.4.1.01.001-3", "RESULTADO", 5},
            {"3. . .  .", "RECEITAS", 1},
            {"3.1. .  .", "RECEITA OPERACIONAL", 2},
            {"4. . .  .", "DESPESAS", 1}};
}

} // namespace

TEST(ClosingResultAccount, CandidatesRunFromTheLastButOneGradeTwoAccountOfGroupTwo)
{
    const auto chart = standardChart();
    const ResultAccounts r = resultAccountCandidates(chart, QString());
    // Each item: the code 20 wide, three blanks, the title.
    auto item = [](const char *code, const char *title) {
        return QString::fromLatin1(code).leftJustified(20) + QStringLiteral("   ") + QString::fromLatin1(title);
    };
    EXPECT_EQ(r.items, QStringList({item("2.3. .  .", "PATRIMONIO LIQUIDO"), item("2.3.1.01.001-0", "CAPITAL SOCIAL"),
                                    item("2.3.1.01.002-8", "LUCROS ACUMULADOS"),
                                    item("2.4. .  .", "RESULTADO DO EXERCICIO"), item("2.4.1.01.001-3", "RESULTADO")}));
    EXPECT_EQ(r.current, item("2.4.1.01.001-3", "RESULTADO"));
    EXPECT_EQ(resultAccountCandidates(chart, QStringLiteral("2.3.1.01.002-8")).current,
              item("2.3.1.01.002-8", "LUCROS ACUMULADOS"));
    // A stored account the chart no longer has falls back to the last candidate.
    EXPECT_EQ(resultAccountCandidates(chart, QStringLiteral("9.9")).current, item("2.4.1.01.001-3", "RESULTADO"));
}

TEST(ClosingResultAccount, ShortChartsStayInsideTheChart)
{
    EXPECT_TRUE(resultAccountCandidates({}, QString()).items.isEmpty());
    const std::vector<ChartLine> one{{"1", "ATIVO", 1}};
    EXPECT_EQ(resultAccountCandidates(one, QString()).items,
              QStringList({QStringLiteral("1").leftJustified(20) + QStringLiteral("   ATIVO")}));
    const std::vector<ChartLine> flat{{"1", "ATIVO", 1}, {"1.1", "CAIXA", 5}, {"2", "PASSIVO", 1}};
    const ResultAccounts r = resultAccountCandidates(flat, QString());
    EXPECT_FALSE(r.items.isEmpty());
    EXPECT_FALSE(r.current.isEmpty());
}

TEST(ClosingChartChecks, RevenueGroupFollowsTheTitleOfAccountFour)
{
    const QString mask = QStringLiteral("9.9.9.99.999");
    auto chart = standardChart();
    EXPECT_EQ(resultGroups(chart, mask).revenue, QStringLiteral("3"));
    chart.back().title = QStringLiteral("  receitas operacionais");
    const ResultGroups g = resultGroups(chart, mask);
    EXPECT_EQ(g.revenue, QStringLiteral("4"));
    EXPECT_EQ(g.expense, QStringLiteral("3"));
    chart.pop_back();
    EXPECT_EQ(resultGroups(chart, mask).revenue, QStringLiteral("3"));
}

TEST(ClosingChartChecks, LawCheckWantsNonCurrentAssetsInGroupOne)
{
    const struct { const char *title; bool inGroupTwo; bool follows; } cases[] = {
        {"Não  Circulante ", false, true},
        {"  NÃO CIRCULANTE ", false, true},
        {"nao circulante", false, true},
        {"ATIVO NAO CIRCULANTE", false, false},
        {"NAO CIRCULANTE", true, false},
    };
    for (const auto &c : cases) {
        std::vector<ChartLine> chart{{"1. . .  .", "ATIVO", 1}, {"2. . .  .", "PASSIVO", 1}};
        const ChartLine account{c.inGroupTwo ? "2.2. .  ." : "1.2. .  .", QString::fromUtf8(c.title), 2};
        chart.insert(c.inGroupTwo ? chart.end() : chart.begin() + 1, account);
        EXPECT_EQ(chartFollowsLaw11638(chart), c.follows) << c.title;
    }
}

TEST(ClosingChartChecks, MissingAllocationsListEveryPenultimateResultAccount)
{
    const std::vector<ChartLine> results{{"3.1.1.01.", "VENDAS", 4}, {"3.1.1.  .", "RECEITA BRUTA", 3},
                                         {"4.1.1.01.", "DESPESAS GERAIS", 4}};
    EXPECT_EQ(missingAllocations(results, 4, {QStringLiteral("3.1.1.01.")}), QStringLiteral("\r4.1.1.01.-DESPESAS GERAIS"));
    EXPECT_TRUE(missingAllocations(results, 4, {QStringLiteral("3.1.1.01."), QStringLiteral("4.1.1.01.")}).isEmpty());
    EXPECT_EQ(missingAllocationWarning(QStringLiteral("\rX-Y")),
              QStringLiteral("Inclua as Contas Alocadas ao Item que faltam na aba Alocação: \rX-Y"));
}

class ClosingSheetDb : public BooksTest
{
protected:
    QStringList tables{QStringLiteral("C_DR_Itens"), QStringLiteral("001 RECEITA BRUTA DE VENDAS                  S"),
                       QStringLiteral("0T1 RECEITA LIQUIDA                          S"), QStringLiteral("*"),
                       QStringLiteral("C_DR_CONTAS"), QStringLiteral("001 3.1.1.01."), QStringLiteral("001 3.1.1.02."),
                       QStringLiteral("*")};
};

TEST_F(ClosingSheetDb, IncomeStatementItemsAreSeededOnlyOnce)
{
    EXPECT_EQ(seedIncomeStatement(ledger, tables, 3), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_ITENS where COD_EMP = :p0"), {Company}).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_CONTAS where COD_EMP = :p0 and CODEM = '001'"),
                     {Company})
                  .toInt(),
              2);
    EXPECT_EQ(scalar(QStringLiteral("select TITULO from C_DR_ITENS where COD_EMP = :p0 and CODEM = '0T1'"), {Company})
                  .toString(),
              QStringLiteral("RECEITA LIQUIDA"));
    EXPECT_EQ(allocatedAccounts(ledger), QStringList({"3.1.1.01.", "3.1.1.02."}));

    // Once the company has items, nothing more is written, even after the user removed some.
    exec(QStringLiteral("delete from C_DR_CONTAS where COD_EMP = :p0"), {Company});
    exec(QStringLiteral("delete from C_DR_ITENS where COD_EMP = :p0 and CODEM = '0T1'"), {Company});
    EXPECT_EQ(seedIncomeStatement(ledger, tables, 3), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_ITENS where COD_EMP = :p0"), {Company}).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_CONTAS where COD_EMP = :p0"), {Company}).toInt(), 0);
}

TEST_F(ClosingSheetDb, JournalBookNumberFollowsThePreviousYear)
{
    // No row of the previous year: one dated 31 December is added, book 1.
    EXPECT_EQ(journalBookNumber(ledger, 3), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = :p0 and DATAA = :p1"),
                     {Company, QDateTime(QDate(2023, 12, 31), QTime(0, 0))})
                  .toInt(),
              1);
    EXPECT_EQ(journalBookNumber(ledger, 3), 1);
    exec(QStringLiteral("update O_ACM_MES set DIARIO_ORDEM = 6 where COD_EMP = :p0"), {Company});
    EXPECT_EQ(journalBookNumber(ledger, 3), 7);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = :p0"), {Company}).toInt(), 1);
}

// The closing tab opened at two desks at once: the rows the other desk is
// making (the income-statement items, the previous December's row) are
// waited for and taken, not made twice nor failed on.
TEST_F(ClosingSheetDb, TwoDesksOpeningTheClosingAtOnceTakeTheRowsTheOtherMade)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    const struct { const char *otherInserts; std::function<int()> here; int expected; const char *rows; } cases[] = {
        {"insert into C_DR_ITENS (COD_EMP, CODEM, TITULO) values (:emp, '001', 'DA OUTRA MESA')",
         [&] { return seedIncomeStatement(ledger, tables, 3); }, 0,
         "select list(CODEM || ' ' || TITULO) from C_DR_ITENS where COD_EMP = :p0"},
        {"insert into O_ACM_MES (COD_EMP, DATAA, DIARIO_ORDEM) values (:emp, '2023-12-31', 4)",
         [&] { return journalBookNumber(ledger, 3); }, 5,
         "select list(DATAA || ' ' || DIARIO_ORDEM) from O_ACM_MES where COD_EMP = :p0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.otherInserts);
        auto other = otherDesk();
        Query q(other->database.get(), other->transaction.get());
        q.setSql(QString::fromLatin1(c.otherInserts));
        q.setParam(QStringLiteral("emp"), Company);
        q.exec();
        // The other desk commits once this one has met its row.
        kx::test::LockMeetings meetings;
        bool waited = false;
        std::thread commit([&] {
            waited = meetings.waitFor();
            other->transaction->commit();
        });
        int got = -1;
        EXPECT_NO_THROW(got = c.here());
        commit.join();
        EXPECT_TRUE(waited) << "this desk never met the other desk's row";
        EXPECT_EQ(got, c.expected);
        const QString rows = committed(QString::fromLatin1(c.rows), {Company}).toString();
        EXPECT_EQ(rows.count(QLatin1Char(',')), 0) << rows.toStdString(); // the other desk's row only
    }
}

TEST_F(ClosingSheetDb, ResultAccountsAreTheSyntheticAccountsOfGroupsThreeAndFour)
{
    addAccount(QStringLiteral("3.1.1.01"), 4, QStringLiteral("VENDAS"));
    addAccount(QStringLiteral("4"), 1, QStringLiteral("DESPESAS"));
    addAccount(QStringLiteral("5"), 1, QStringLiteral("COMPENSACAO"));
    const auto rows = resultAccounts(ledger, 5);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].code, QStringLiteral("3.1.1.01"));
    EXPECT_EQ(rows[1].code, QStringLiteral("4"));
}

TEST_F(ClosingSheetDb, DeletingAnItemTakesItsAccounts)
{
    seedIncomeStatement(ledger, tables, 3);
    deleteItemAccounts(ledger, QStringLiteral("001"));
    db.transaction()->commitRetaining();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_CONTAS where COD_EMP = :p0"), {Company}).toInt(), 0);
}

TEST_F(ClosingSheetDb, SupplierAccountsAreTheFirstRunOfAnalyticAccountsOfGroupTwo)
{
    addAccount(QStringLiteral("2.1.1.01.002"), 5, QStringLiteral("MOINHO SUL"));
    addAccount(QStringLiteral("2.1.1.02"), 4, QStringLiteral("OBRIGACOES"));
    addAccount(QStringLiteral("2.1.1.02.001"), 5, QStringLiteral("SALARIOS"));
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ATU_12) "
                        "values (gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, :p3)"),
         {Company, QStringLiteral("2.1.1.01.002"), Year, -1234.5});
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ATU_12) "
                        "values (gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, :p3)"),
         {Company, QStringLiteral("2.1.1.01.002"), Year - 1, 99.0});
    const auto run = supplierAccounts(ledger, 5);
    ASSERT_EQ(run.size(), 2);
    EXPECT_EQ(run[0].code, Fornecedor);
    EXPECT_FALSE(run[0].hasBalanceRow);
    EXPECT_EQ(run[1].title, QStringLiteral("MOINHO SUL"));
    EXPECT_TRUE(run[1].hasBalanceRow);
    EXPECT_DOUBLE_EQ(run[1].balance, -1234.5);
}

TEST_F(ClosingSheetDb, SuppliersAreReadInNameOrderForTheCompanyOnly)
{
    const char *sql = "insert into F_FORNECEDOR (COD_FORNECEDOR, COD_EMP, RAZAO_SOCIAL, ESTADO, COD_USUARIO, CEP) "
                      "values (:p0, :p1, :p2, 'ES', 1, :p3)";
    exec(QString::fromLatin1(sql), {1, Company, QStringLiteral("ZETA LTDA"), QStringLiteral("29000-000")});
    exec(QString::fromLatin1(sql), {2, Company, QStringLiteral("ALFA LTDA"), QStringLiteral("29100-000")});
    exec(QString::fromLatin1(sql), {3, Company + 1, QStringLiteral("BETA LTDA"), QString()});
    const auto list = readSuppliers(ledger);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, QStringLiteral("ALFA LTDA"));
    EXPECT_EQ(list[0].zip, QStringLiteral("29100-000"));
    EXPECT_EQ(list[1].name, QStringLiteral("ZETA LTDA"));
}
