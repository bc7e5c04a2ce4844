#include "tests/bookkeeping/ecd_fixture.h"

#include "bookkeeping/EcdChart.h"
#include "bookkeeping/Ledger.h"
#include "bookkeeping/ReferentialAllocation.h"

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace kx::bookkeeping;

TEST(EcdNature, ByGroupAndTheEquityTitle)
{
    const struct { const char *account, *title, *code; } cases[] = {
        {"1", "ATIVO", "01"},
        {"1.1.1.01.001", "CAIXA", "01"},
        {"2", "PASSIVO", "02"},
        {"2.1.1.01.001", "FORNECEDORES", "02"},
        {"2.3", " Patrimônio Líquido", "03"},
        {"2.3.1.01.001", "CAPITAL SOCIAL", "03"},
        {"2.4.1.01.001", "OUTRA OBRIGACAO", "03"}, // after equity, whatever branch
        {"3", "RECEITAS", "04"},
        {"4.1.1.01.001", "PATRIMONIO DE TERCEIROS", "04"},
        {"5", "COMPENSACAO", "09"},
        {"9.1", "OUTRAS", "09"},
    };
    EcdNature nature;
    for (const auto &c : cases)
        EXPECT_EQ(nature.code(QString::fromUtf8(c.account), QString::fromUtf8(c.title)), QString::fromLatin1(c.code))
            << c.account;

    EcdNature fresh;
    EXPECT_EQ(fresh.code(QStringLiteral("2.9"), QStringLiteral("OUTRAS")), QStringLiteral("02"))
        << "each run starts without equity";
}

TEST(EcdChartWalk, SuperiorAndAggregationInOnePass)
{
    // Highest grade 4: grade 3 aggregates.
    const struct { const char *account; int grade; const char *superior, *aggregation; } cases[] = {
        {"1", 1, "", ""},
        {"1.1.01.001", 4, "1", ""}, // before any grade-3 account: no aggregation
        {"1.1", 2, "1", ""},
        {"1.1.01", 3, "1.1", ""},
        {"1.1.01.002", 4, "1.1.01", "1.1.01"},
        {"1.2.01.001", 4, "1.1.01", "1.1.01"}, // its parents are not in the list
        {"2", 1, "", "1.1.01"},
        {"2.1.01", 3, "2", "1.1.01"},
        {"2.1.01.001", 4, "2.1.01", "2.1.01"},
        {"2.5", 2, "2", "2.1.01"},
        {"2.5.01.001", 4, "2.5", "2.1.01"},
    };
    EcdChartWalk walk(4);
    for (const auto &c : cases) {
        const EcdChartLinks links = walk.next({QString::fromLatin1(c.account), c.grade});
        EXPECT_EQ(links.superior, QString::fromLatin1(c.superior)) << c.account;
        EXPECT_EQ(links.aggregation, QString::fromLatin1(c.aggregation)) << c.account;
    }
    EcdChartWalk first(4);
    EXPECT_EQ(first.next({QStringLiteral("1.1.01.001"), 4}).superior, QString()) << "nothing earlier";
}

TEST(EcdMonths, FirstDayOfTheStartMonthToLastDayOfTheEndMonth)
{
    const std::vector<EcdMonth> months = ecdMonths(QStringLiteral("15/03/2018"), QStringLiteral("20/11/2018"));
    ASSERT_EQ(months.size(), 9u);
    EXPECT_EQ(months.front().month, 3);
    EXPECT_EQ(months.front().firstDay, QStringLiteral("01/03/2018"));
    EXPECT_EQ(months.front().lastDay, QStringLiteral("31/03/2018"));
    EXPECT_EQ(months.at(1).lastDay, QStringLiteral("30/04/2018"));
    EXPECT_EQ(months.back().firstDay, QStringLiteral("01/11/2018"));
    EXPECT_EQ(months.back().lastDay, QStringLiteral("30/11/2018"));
    EXPECT_EQ(ecdMonths(QStringLiteral("01/02/2020"), QStringLiteral("29/02/2020")).at(0).lastDay,
              QStringLiteral("29/02/2020"));
    EXPECT_TRUE(ecdMonths(QStringLiteral("01/05/2018"), QStringLiteral("30/04/2018")).empty());
}

TEST(EcdBalances, RowFilterAndAmounts)
{
    const struct { const char *account; double start, debits, credits, end; bool written; } rows[] = {
        {"1.1.1.01.001", 0, 0, 0, 0, false},
        {"1.1.1.01.001", 0, 0, 0, 0.001, false}, // below a cent
        {"1.1.1.01.001", 0, 10, 0, 10, true},
        {"1.1.1.01.001", -5, 0, 0, 0, true},
        {" 1.1.1.01. ", 100, 0, 0, 100, false},
        {"1.1.1.01-", 100, 0, 0, 100, false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(ecdBalanceWritten(QString::fromLatin1(r.account), r.start, r.debits, r.credits, r.end), r.written)
            << r.account << " " << r.end;

    EXPECT_EQ(ecdBalanceAmount(0), QStringLiteral("0"));
    EXPECT_EQ(ecdDebitCredit(0), QStringLiteral("D"));
    EXPECT_EQ(ecdBalanceAmount(-1500), QStringLiteral("1500,00"));
    EXPECT_EQ(ecdDebitCredit(-1500), QStringLiteral("C"));
    EXPECT_EQ(ecdBalanceAmount(1234567.891), QStringLiteral("1234567,89"));
    EXPECT_EQ(ecdDebitCredit(1234567.891), QStringLiteral("D"));
}

// The quick comparison gives the cent comparison's answer for any pair:
// close, far, at the edge of its shortcut, huge, not numbers.
TEST(EcdBalances, SameAmountAsTheCentComparison)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    std::vector<std::pair<double, double>> pairs{{0, 0}, {0, -0.0}, {0.1 + 0.2, 0.3}, {0.005, 0}, {0.015, 0.025},
                                                 {1.005, 1.0}, {0.02, 0}, {0.0200001, 0}, {-0.0051, 0.0049},
                                                 {1e12, 1e12 + 0.03}, {1e15, 1e15 + 0.25}, {nan, nan}, {inf, inf},
                                                 {inf, 1e300}, {-inf, inf}};
    std::mt19937_64 random(1214);
    for (int i = 0; i < 20000; ++i) {
        const double a = double(std::int64_t(random() % 2000000000) - 1000000000) / 1000;
        pairs.push_back({a, a + double(std::int64_t(random() % 41) - 20) / 1000});
        pairs.push_back({a, 0});
        pairs.push_back({a * 1e6, a * 1e6 + 0.01});
    }
    for (const auto &[a, b] : pairs)
        EXPECT_EQ(ecdSameAmount(a, b), sameAmount(a, b)) << a << " " << b;
}

// The allocation fixture's chart (year 2024) with referential accounts on
// two analytic accounts, and the account list of the ECD form.
class EcdChartTest : public EcdTest
{
protected:
    void SetUp() override
    {
        EcdTest::SetUp();
        exec(QStringLiteral("update C_PLANO set COD_CTA_REF = ' 1.01.01.01.01 ' where COD_EMP = 7 and N_CONTA = '1.1.1.01.001'"));
        exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '2.01.01.01.01' where COD_EMP = 7 and N_CONTA = '2.1.1.01.001'"));
        allocation = std::make_unique<ReferentialAllocation>(AllocationScreen::Sped, dm.get());
        AllocationContext c = context();
        allocation->setContext(c);
        allocation->setMode(ReferentialAllocation::ContasComMovimento);
        allocation->open();
    }

    QStringList book(EcdGeneration g, const EcdInputs &in, QStringList *errors = nullptr)
    {
        EcdSections sections;
        sections.blockI = writeEcdChartAndBalances;
        return write(g, in, EcdTest::book(QStringLiteral("2024")), errors, allocation->accounts(), sections);
    }

    static QStringList of(const QStringList &lines, const QStringList &codes)
    {
        QStringList out;
        for (const QString &l : lines)
            if (codes.contains(l.mid(1, 4)))
                out << l;
        return out;
    }

    std::unique_ptr<ReferentialAllocation> allocation;
};

TEST_F(EcdChartTest, AccountRecordsByGeneration)
{
    const QStringList codes{QStringLiteral("I050"), QStringLiteral("I051"), QStringLiteral("I052")};
    EcdInputs in = inputs(QStringLiteral("2024"));
    in.referentialChart = ecdItemCode(QStringLiteral("10- Financeiras Lucro Presumido "));
    const QStringList from2019{
        QStringLiteral("|I050|01012024|01|S|1|1||ATIVO|"),
        QStringLiteral("|I050|01012024|01|S|4|1.1.1.01|1|CAIXA E BANCOS|"),
        QStringLiteral("|I050|01012024|01|A|5|1.1.1.01.001|1.1.1.01|CAIXA|"),
        QStringLiteral("|I051||1.01.01.01.01|"),
        QStringLiteral("|I052||1.1.1.01|"),
        QStringLiteral("|I050|01012024|02|A|5|2.1.1.01.001|1.1.1.01|FORNECEDORES|"),
        QStringLiteral("|I051||2.01.01.01.01|"),
        QStringLiteral("|I052||1.1.1.01|"),
        QStringLiteral("|I050|01012024|04|A|5|3.1.1.01.001|1.1.1.01|RECEITA DE VENDAS|"),
        QStringLiteral("|I052||1.1.1.01|"), // not allocated: no I051, the I052 still
    };
    QStringList errors;
    EXPECT_EQ(of(book(EcdGeneration::Ecd2018, in, &errors), codes), from2019);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    // Before 2019 the plan's code; the 2015 generation always.
    QStringList withPlan = from2019;
    withPlan.replace(3, QStringLiteral("|I051|10||1.01.01.01.01|"));
    withPlan.replace(6, QStringLiteral("|I051|10||2.01.01.01.01|"));
    EcdInputs in2018 = in;
    in2018.periodEnd = QStringLiteral("31/12/2018");
    EXPECT_EQ(of(book(EcdGeneration::Ecd2018, in2018), codes), withPlan);
    EXPECT_EQ(of(book(EcdGeneration::Ecd2015, in), codes), withPlan);

    // Forms A and Z aggregate nothing from 2015 on.
    for (const char *form : {"A", "Z"}) {
        in.bookForm = QString::fromLatin1(form);
        const QStringList lines = book(EcdGeneration::Ecd2018, in);
        EXPECT_EQ(count(lines, QStringLiteral("I052")), 0) << form;
        EXPECT_EQ(count(lines, QStringLiteral("I051")), 2) << form;
    }

    // 2014: the whole chart, "20", always I052.
    in.bookForm = QStringLiteral("A");
    const QStringList y2014 = of(book(EcdGeneration::Ecd2014, in), codes);
    EXPECT_EQ(count(y2014, QStringLiteral("I050")), 7) << "idle accounts and those without a balance row too";
    EXPECT_EQ(count(y2014, QStringLiteral("I052")), 5);
    EXPECT_EQ(record(y2014, QStringLiteral("I051")), QStringList({QStringLiteral("I051"), QStringLiteral("20"),
                                                                  QString(), QStringLiteral("1.01.01.01.01")}));
}

TEST_F(EcdChartTest, GradeAndTitleErrorsNeverStopTheLine)
{
    account(QStringLiteral("1.1.1.01.009"), 0, QStringLiteral("   "));
    EcdInputs in = inputs(QStringLiteral("2024"));
    QStringList errors;
    const QStringList lines = book(EcdGeneration::Ecd2014, in, &errors);
    EXPECT_TRUE(lines.contains(QStringLiteral("|I050|01012024|01|S|0|1.1.1.01.009|||")));
    EXPECT_EQ(errors, QStringList({QStringLiteral("1.1.1.01.009 - Grau inválido"),
                                   QStringLiteral("1.1.1.01.009 - Conta com título em branco")}));
}

TEST_F(EcdChartTest, CostCentresAndMonthlyBalances)
{
    exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, ' ADM ', ' ADMINISTRACAO ')"));
    exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, '010', 'FABRICA')"));
    exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (8, '999', 'OUTRA EMPRESA')"));
    // March: a credit balance and a debit; April: only a row to skip; May: the fixture's credit.
    exec(QStringLiteral("update C_PLANOAUX set S_ANT_03 = -1500, V_DEB_03 = 1234.5, S_ATU_03 = -265.5 "
                        "where COD_EMP = 7 and ANO = 2024 and N_CONTA = '2.1.1.01.001'"));
    exec(QStringLiteral("update C_PLANOAUX set V_DEB_03 = 10, S_ATU_03 = 10 where COD_EMP = 7 and ANO = 2024 "
                        "and N_CONTA = '1.1.1.01.001'"));
    account(QStringLiteral("1.1.1."), 3, QStringLiteral("GRUPO MAL CODIFICADO"));
    balanceRow(QStringLiteral("1.1.1."), {{QStringLiteral("S_ATU_04"), 50.0}});
    balanceRow(QStringLiteral("9.9.9.99.999"), {{QStringLiteral("V_DEB_03"), 70.0}, {QStringLiteral("S_ATU_03"), 70.0}});
    balanceRow(QStringLiteral("1.1.1.01.001"), {{QStringLiteral("S_ATU_03"), 999.0}}, 2023); // another year

    EcdInputs in = inputs(QStringLiteral("2024"));
    in.periodStart = QStringLiteral("15/03/2024");
    in.periodEnd = QStringLiteral("20/05/2024");
    QStringList errors;
    const QStringList lines = book(EcdGeneration::Ecd2018, in, &errors);
    EXPECT_EQ(of(lines, {QStringLiteral("I100"), QStringLiteral("I150"), QStringLiteral("I155")}),
              QStringList({
                  QStringLiteral("|I100|15032024|ADM|ADMINISTRACAO|"),
                  QStringLiteral("|I100|15032024|010|FABRICA|"),
                  QStringLiteral("|I150|01032024|31032024|"),
                  QStringLiteral("|I155|1.1.1.01.001||0|D|10,00|0|10,00|D|"),
                  QStringLiteral("|I155|2.1.1.01.001||1500,00|C|1234,50|0|265,50|C|"),
                  QStringLiteral("|I150|01042024|30042024|"), // its one row skipped
                  QStringLiteral("|I150|01052024|31052024|"),
                  QStringLiteral("|I155|2.1.1.01.001||0|D|0|80,00|0|D|"),
              }));
    EXPECT_EQ(errors, QStringList({QStringLiteral("9.9.9.99.999 - Conta do saldo não existe no plano de contas: "
                                                  "31/03/2024 saldo final 70,00")}));

    // The closing count covers I001 to I990.
    int first = -1, last = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("|I001|")))
            first = i;
        if (lines.at(i).startsWith(QLatin1String("|I990|")))
            last = i;
    }
    ASSERT_GT(first, 0);
    EXPECT_EQ(record(lines, QStringLiteral("I990")).at(1), QString::number(last - first + 1));
}

TEST_F(EcdChartTest, NoCostCentreNoI100AndI990OfTheSmallestChart)
{
    // Only two accounts with a balance row: I001, I010, I030, two I050, I990.
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    balanceRow(QStringLiteral("1"), {});
    balanceRow(QStringLiteral("1.1.1.01"), {});
    allocation->open();
    const QStringList lines = book(EcdGeneration::Ecd2018, inputs(QStringLiteral("2024")));
    EXPECT_EQ(count(lines, QStringLiteral("I100")), 0);
    EXPECT_EQ(count(lines, QStringLiteral("I050")), 2);
    EXPECT_EQ(count(lines, QStringLiteral("I150")), 0);
    EXPECT_EQ(record(lines, QStringLiteral("I990")), QStringList({QStringLiteral("I990"), QStringLiteral("6")}));
}
