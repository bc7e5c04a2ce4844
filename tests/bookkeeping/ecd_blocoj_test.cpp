#include "tests/bookkeeping/ecd_fixture.h"

#include "bookkeeping/EcdBlocoJ.h"
#include "common/DateRoutines.h"
#include "tests/fiscal/efd_verificador.h"

using namespace kx::bookkeeping;
using kx::ui::Button;

namespace {

EcdStatementChart chartOf(std::initializer_list<std::tuple<const char *, int, const char *>> rows)
{
    EcdStatementChart chart;
    for (const auto &[code, grade, title] : rows) {
        EcdStatementAccount a;
        a.account = QString::fromLatin1(code);
        a.grade = grade;
        a.title = QString::fromLatin1(title);
        chart.push_back(a);
    }
    return chart;
}

} // namespace

TEST(EcdBlockJRules, StatementPeriodsFromTheClosingLots)
{
    const struct
    {
        const char *what, *start, *end;
        QStringList lots;
        QStringList periods; // "start-end"
    } cases[] = {
        {"December only", "01/01/2018", "31/12/2018", {"F12"}, {"01/01/2018-31/12/2018"}},
        {"quarterly",
         "01/01/2019",
         "31/12/2019",
         {"F03", "F06", "F09", "F12"},
         {"01/01/2019-31/03/2019", "01/04/2019-30/06/2019", "01/07/2019-30/09/2019", "01/10/2019-31/12/2019"}},
        // Two dates of one lot made a second period ending before it started.
        {"one lot on two dates", "01/01/2018", "31/12/2018", {"F06", "F06", "F12"},
         {"01/01/2018-30/06/2018", "01/07/2018-31/12/2018"}},
        {"a period from the middle of a month", "15/05/2018", "31/12/2018", {"F12"}, {"01/05/2018-31/12/2018"}},
        {"leap February", "01/01/2020", "31/12/2020", {"F02", "F12"}, {"01/01/2020-29/02/2020", "01/03/2020-31/12/2020"}},
        {"lots that are no closing", "01/01/2018", "31/12/2018", {"FOL", "F13", "F00", "F12"}, {"01/01/2018-31/12/2018"}},
        {"a lot before the start", "01/07/2018", "31/12/2018", {"F03", "F12"}, {"01/07/2018-31/12/2018"}},
        {"no closing", "01/01/2018", "31/12/2018", {}, {}},
        {"the year left open after June", "01/01/2018", "31/12/2018", {"F06"}, {"01/01/2018-30/06/2018"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList got;
        for (const EcdStatementPeriod &p :
             ecdStatementPeriods(QString::fromLatin1(c.start), QString::fromLatin1(c.end), c.lots))
            got << p.start + QLatin1Char('-') + p.end;
        EXPECT_EQ(got, c.periods);
    }
}

TEST(EcdBlockJRules, DebitCreditAndResultGroupOfTheIncomeLines)
{
    const struct
    {
        bool expenses;
        const char *indicator, *dc, *group;
    } cases[] = {
        {true, "R", "D", "D"}, // an expense with a credit is still an expense
        {true, "P", "D", "D"}, {true, "N", "D", "D"}, {true, "D", "D", "D"},
        {false, "D", "D", "D"}, {false, "N", "D", "R"}, {false, "R", "C", "R"}, {false, "P", "C", "R"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.indicator);
        const EcdResultSides s = ecdResultSides(c.expenses, QString::fromLatin1(c.indicator));
        EXPECT_EQ(s.debitCredit, QLatin1String(c.dc));
        EXPECT_EQ(s.group, QLatin1String(c.group));
    }
    EXPECT_EQ(ecdPaddedAmount(1234.5), QStringLiteral("001234,50"));
    EXPECT_EQ(ecdPaddedAmount(0), QStringLiteral("000000,00"));
    EXPECT_EQ(ecdPaddedAmount(12345678.9), QStringLiteral("12345678,90"));
    EXPECT_EQ(ecdAmount(1234.5), QStringLiteral("1234,50"));
}

TEST(EcdBlockJRules, WalkParentGroupsAndTheResultCode)
{
    const EcdStatementChart chart = chartOf({{"1", 1, "ATIVO"},
                                             {"1.1", 2, "CIRCULANTE"},
                                             {"1.1.01", 3, "CAIXA"},
                                             {"1.2", 2, "NAO CIRCULANTE"},
                                             {"3", 1, "CUSTOS E DESPESAS"},
                                             {"3.1", 2, "DESPESAS"},
                                             {"4", 1, "RECEITAS"},
                                             {"4.1", 2, "VENDAS"}});
    EXPECT_EQ(ecdWalkEnd(chart, 0), 4u);
    EXPECT_EQ(ecdWalkEnd(chart, 1), 3u);
    EXPECT_EQ(ecdWalkEnd(chart, 2), 3u);
    EXPECT_EQ(ecdParent(chart, 0), -1);
    EXPECT_EQ(ecdParent(chart, 2), 1);
    EXPECT_EQ(ecdParent(chart, 3), 0);

    // 4 by its title, 3 by its code.
    EcdIncomeGroups g = ecdIncomeGroups(chart, true);
    EXPECT_EQ(g.revenue, 6);
    EXPECT_EQ(g.expense, 4);
    EXPECT_EQ(ecdIncomeGroups(chart, false).expense, -1) << "2014 looks at titles alone";
    // The result line never takes an account's code.
    EXPECT_EQ(ecdResultCode(chart), QStringLiteral("5"));
    EXPECT_EQ(ecdResultCode(chartOf({{"1", 1, "ATIVO"}, {"3", 1, "DESPESAS"}})), QStringLiteral("4"));

    // Revenues in 3 and expenses in 4 without a title that says so: 3 is
    // never both.
    g = ecdIncomeGroups(chartOf({{"3", 1, "RECEITAS"}, {"4", 1, "CUSTOS E DESPESAS"}}), true);
    EXPECT_EQ(g.revenue, 0);
    EXPECT_EQ(g.expense, 1);
    g = ecdIncomeGroups(chartOf({{"3", 1, "RESULTADO"}, {"4", 1, "DESPESAS"}}), true);
    EXPECT_EQ(g.expense, 1);
    EXPECT_EQ(g.revenue, 0);
    g = ecdIncomeGroups(chartOf({{"1", 1, "ATIVO"}}), true);
    EXPECT_EQ(g.revenue, -1);
    EXPECT_EQ(g.expense, -1);
}

// A three-grade chart: expenses in 3, revenues in 4; closings posted as the
// bookkeeping posts them (the result accounts zeroed against retained
// earnings).
class EcdBlockJTest : public EcdTest
{
protected:
    void SetUp() override
    {
        EcdTest::SetUp();
        for (const char *table : {"C_LANCAMENTOS", "C_PLANOAUX", "C_PLANO"})
            exec(QStringLiteral("delete from %1 where COD_EMP = 7").arg(QLatin1String(table)));
        const struct { const char *code; int grade; const char *title; } chart[] = {
            {"1", 1, "ATIVO"},
            {"1.1", 2, "ATIVO CIRCULANTE"},
            {"1.1.01", 3, "CAIXA"},
            {"1.2", 2, "ATIVO NAO CIRCULANTE"},
            {"1.2.01", 3, "IMOVEIS"},
            {"1.2.02", 3, "(-) DEPRECIACAO"},
            {"2", 1, "PASSIVO"},
            {"2.1", 2, "PASSIVO CIRCULANTE"},
            {"2.3", 2, "PATRIMONIO LIQUIDO"},
            {"2.3.01", 3, "CAPITAL SOCIAL"},
            {"2.3.02", 3, "LUCROS ACUMULADOS"},
            {"3", 1, "DESPESAS"},
            {"3.1", 2, "DESPESAS OPERACIONAIS"},
            {"3.1.01", 3, "ALUGUEIS"},
            {"4", 1, "RECEITAS"},
            {"4.1", 2, "RECEITA BRUTA"},
            {"4.1.01", 3, "VENDAS"},
        };
        for (const auto &c : chart) {
            account(QString::fromLatin1(c.code), c.grade, QString::fromLatin1(c.title));
            codes << QString::fromLatin1(c.code);
        }
    }

    // A balance of the end year.
    void set(const char *code, const char *column, double value) { rows[QString::fromLatin1(code)] << qMakePair(QString::fromLatin1(column), value); }

    // The closing of a month: revenue and expense zeroed, the difference
    // to retained earnings.
    void close(const char *date, const char *lot, double revenue, double expense, int number)
    {
        entry(number, date, number, lot, "4.1.01", revenue, 0, QStringLiteral("ENCERRAMENTO"));
        entry(number + 1, date, number, lot, "3.1.01", 0, expense, QStringLiteral("ENCERRAMENTO"));
        if (revenue >= expense)
            entry(number + 2, date, number, lot, "2.3.02", 0, revenue - expense, QStringLiteral("ENCERRAMENTO"));
        else
            entry(number + 2, date, number, lot, "2.3.02", expense - revenue, 0, QStringLiteral("ENCERRAMENTO"));
    }

    QStringList run(EcdGeneration g, const QString &year, EcdInputs in = {}, QStringList *errors = nullptr)
    {
        for (const QString &code : std::as_const(codes))
            balanceRow(code, rows.value(code), year.toInt());
        rows.clear();
        if (in.periodStart.isEmpty()) {
            const EcdInputs base = inputs(year);
            in.periodStart = base.periodStart;
            in.periodEnd = base.periodEnd;
            in.orderNumber = base.orderNumber;
            in.eCnpj = base.eCnpj;
        }
        EcdBookkeeping b = book(year);
        b.highestGrade = QStringLiteral("3");
        b.highestGradeHeld = 3;
        EcdSections sections;
        sections.blockJ = writeEcdBlockJ;
        return write(g, in, b, errors, nullptr, sections);
    }

    static QStringList block(const QStringList &lines, const QStringList &codes)
    {
        QStringList out;
        for (const QString &l : lines)
            for (const QString &c : codes)
                if (l.startsWith(QLatin1Char('|') + c + QLatin1Char('|')))
                    out << l;
        return out;
    }

    QStringList codes;
    QMap<QString, QList<QPair<QString, double>>> rows;
};

// Closed in December only: one period over the year, the balance sheet from
// the balances at the start of January and the end of December.
TEST_F(EcdBlockJTest, ClosedInDecemberOnly)
{
    set("1.1.01", "S_ANT_01", 1000);
    set("1.1.01", "S_ATU_12", 1234.5);
    set("1.2.01", "S_ATU_12", 500); // cancels out with the depreciation
    set("1.2.02", "S_ATU_12", -500);
    set("2.3.01", "S_ANT_01", -1000);
    set("2.3.01", "S_ATU_12", -1000);
    set("2.3.02", "S_ATU_12", -234.5);
    close("31/12/2019", "F12", 400, 165.5, 1);

    const QStringList lines = run(EcdGeneration::Ecd2018, QStringLiteral("2019"));
    EXPECT_EQ(block(lines, {"J001", "J005", "J100", "J150"}),
              QStringList({
                  "|J001|0|",
                  "|J005|01012019|31122019|1||",
                  "|J100|1|T|1||A|ATIVO|001000,00|D|001234,50|D||",
                  "|J100|1.1|D|2|1|A|ATIVO CIRCULANTE|001000,00|D|001234,50|D||",
                  "|J100|1.2|D|2|1|A|ATIVO NAO CIRCULANTE|000000,00|D|000000,00|D||",
                  "|J100|2|T|1||P|PASSIVO|001000,00|C|001234,50|C||",
                  "|J100|2.3|D|2|2|P|PATRIMONIO LIQUIDO|001000,00|C|001234,50|C||",
                  // The result carried to equity, under a code no account has.
                  "|J150|1|5|T|1||Resultado do Periodo|||234,50|C|R||",
                  "|J150|2|4|T|2|5|RECEITAS|||400,00|C|R||",
                  "|J150|3|4.1|D|3|4|RECEITA BRUTA|||400,00|C|R||",
                  "|J150|4|3|T|2|5|DESPESAS|||165,50|D|D||",
                  "|J150|5|3.1|D|3|3|DESPESAS OPERACIONAIS|||165,50|D|D||",
              }));
    EXPECT_EQ(verificaEfd(completed(), QStringLiteral("0IJ9")), QStringList());
}

// Every quarter closed, and the year before closed every month of its last
// quarter: the first quarter compares with the three closings before it,
// each later quarter with the one before; the order numbers run on.
TEST_F(EcdBlockJTest, QuarterlyWithThePreviousYearsClosings)
{
    close("31/10/2018", "F10", 100, 50, 1);
    close("30/11/2018", "F11", 100, 60, 4);
    close("31/12/2018", "F12", 100, 70, 7);
    close("31/03/2019", "F03", 300, 100, 10);
    close("30/06/2019", "F06", 200, 250, 13); // a loss
    close("30/09/2019", "F09", 10, 0, 16);
    close("31/12/2019", "F12", 20, 0, 19);
    const struct { const char *column; double value; } cash[] = {{"S_ATU_03", 10}, {"S_ANT_04", 10}, {"S_ATU_06", 20},
                                                                 {"S_ANT_07", 20}, {"S_ATU_09", 30}, {"S_ANT_10", 30},
                                                                 {"S_ATU_12", 40}};
    for (const auto &c : cash)
        set("1.1.01", c.column, c.value);

    const QStringList lines = run(EcdGeneration::Ecd2018, QStringLiteral("2019"));
    EXPECT_EQ(block(lines, {"J005"}), QStringList({"|J005|01012019|31032019|1||", "|J005|01042019|30062019|1||",
                                                   "|J005|01072019|30092019|1||", "|J005|01102019|31122019|1||"}));
    const QStringList j150 = block(lines, {"J150"});
    // No expense after June: no line for the group.
    ASSERT_EQ(j150.size(), 5 + 5 + 3 + 3);
    // The previous year's three closings: 300 of revenue, 180 of expenses.
    EXPECT_EQ(j150.mid(0, 5), QStringList({
                                  "|J150|1|5|T|1||Resultado do Periodo|120,00|C|200,00|C|R||",
                                  "|J150|2|4|T|2|5|RECEITAS|300,00|C|300,00|C|R||",
                                  "|J150|3|4.1|D|3|4|RECEITA BRUTA|300,00|C|300,00|C|R||",
                                  "|J150|4|3|T|2|5|DESPESAS|180,00|D|100,00|D|D||",
                                  "|J150|5|3.1|D|3|3|DESPESAS OPERACIONAIS|180,00|D|100,00|D|D||",
                              }));
    EXPECT_EQ(j150.mid(5, 5), QStringList({
                                  "|J150|6|5|T|1||Resultado do Periodo|200,00|C|50,00|D|R||",
                                  "|J150|7|4|T|2|5|RECEITAS|300,00|C|200,00|C|R||",
                                  "|J150|8|4.1|D|3|4|RECEITA BRUTA|300,00|C|200,00|C|R||",
                                  "|J150|9|3|T|2|5|DESPESAS|100,00|D|250,00|D|D||",
                                  "|J150|10|3.1|D|3|3|DESPESAS OPERACIONAIS|100,00|D|250,00|D|D||",
                              }));
    EXPECT_EQ(j150.at(10), QStringLiteral("|J150|11|5|T|1||Resultado do Periodo|50,00|D|10,00|C|R||"));
    EXPECT_EQ(j150.at(13), QStringLiteral("|J150|14|5|T|1||Resultado do Periodo|10,00|C|20,00|C|R||"));
    const QStringList j100 = block(lines, {"J100"});
    ASSERT_EQ(j100.size(), 4 * 2) << "1 and 1.1 in each quarter";
    EXPECT_EQ(j100.at(1), QStringLiteral("|J100|1.1|D|2|1|A|ATIVO CIRCULANTE|000000,00|D|000010,00|D||"));
    EXPECT_EQ(j100.at(3), QStringLiteral("|J100|1.1|D|2|1|A|ATIVO CIRCULANTE|000010,00|D|000020,00|D||"));
    EXPECT_EQ(j100.at(7), QStringLiteral("|J100|1.1|D|2|1|A|ATIVO CIRCULANTE|000030,00|D|000040,00|D||"));
    EXPECT_EQ(verificaEfd(completed(), QStringLiteral("0IJ9")), QStringList());
}

// Without a closing in the weeks before the period the start fields are
// empty; a year up to 2018 has the ten-field layout.
TEST_F(EcdBlockJTest, NoPreviousClosingAndTheLayoutOf2018)
{
    close("31/12/2017", "F12", 999, 0, 30); // outside the 2019 probe
    close("31/12/2019", "F12", 100, 40, 1);
    QStringList lines = run(EcdGeneration::Ecd2018, QStringLiteral("2019"));
    EXPECT_EQ(record(lines, QStringLiteral("J150")), QStringList({"J150", "1", "5", "T", "1", "", "Resultado do Periodo",
                                                                  "", "", "60,00", "C", "R", ""}));

    exec(QStringLiteral("delete from C_LANCAMENTOS where COD_EMP = 7"));
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    close("31/12/2018", "F12", 100, 40, 1);
    lines = run(EcdGeneration::Ecd2018, QStringLiteral("2018"));
    EXPECT_EQ(block(lines, {"J150"}).first(), QStringLiteral("|J150|5|T|1||Resultado do Periodo|60,00|C|R||"));
    EXPECT_EQ(block(lines, {"J150"}).at(1), QStringLiteral("|J150|4|T|2|5|RECEITAS|100,00|C|R||"));
}

// A closing lot posted on two dates makes one period.
TEST_F(EcdBlockJTest, ALotOnTwoDatesIsOnePeriod)
{
    close("29/06/2018", "F06", 100, 0, 1);
    close("30/06/2018", "F06", 50, 0, 4);
    close("31/12/2018", "F12", 10, 0, 7);
    const QStringList lines = run(EcdGeneration::Ecd2018, QStringLiteral("2018"));
    EXPECT_EQ(block(lines, {"J005"}), QStringList({"|J005|01012018|30062018|1||", "|J005|01072018|31122018|1||"}));
    EXPECT_EQ(block(lines, {"J150"}).first(), QStringLiteral("|J150|5|T|1||Resultado do Periodo|150,00|C|R||"));
}

// The auxiliary books carry no statements.
TEST_F(EcdBlockJTest, AuxiliaryBooksHaveNoStatements)
{
    for (const char *form : {"A", "Z"}) {
        SCOPED_TRACE(form);
        exec(QStringLiteral("delete from C_LANCAMENTOS where COD_EMP = 7"));
        exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
        close("31/12/2019", "F12", 100, 40, 1);
        EcdInputs in = inputs(QStringLiteral("2019"));
        in.bookForm = QString::fromLatin1(form);
        const QStringList lines = run(EcdGeneration::Ecd2018, QStringLiteral("2019"), in);
        EXPECT_EQ(record(lines, QStringLiteral("J001")), QStringList({"J001", "0"}));
        EXPECT_EQ(count(lines, QStringLiteral("J005")), 0);
        EXPECT_EQ(count(lines, QStringLiteral("J150")), 0);
    }
}

// A chart whose first account has a blank code stops the run with the
// message; nothing else is shown.
TEST_F(EcdBlockJTest, ABlankAccountStopsTheRun)
{
    account(QStringLiteral(" "), 1, QStringLiteral("SEM CODIGO"));
    codes << QStringLiteral(" ");
    close("31/12/2019", "F12", 100, 40, 1);
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    EXPECT_THROW(run(EcdGeneration::Ecd2018, QStringLiteral("2019")), EcdRunStopped);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().at(0).text,
              QStringLiteral("Conta em branco \r\n\r\nVá no plano de contas e exclua e gere novamente"));
    EXPECT_TRUE(editorTxt().contains("|J005|")) << "the lines so far stay in Editor.txt";
}

// The older layouts: the balance sheet from the start of January whatever
// the period, the indicator itself in the income lines, and a result line
// worded by the tax regime.
TEST_F(EcdBlockJTest, OlderGenerations)
{
    const struct
    {
        const char *what;
        EcdGeneration g;
        const char *year, *regime;
        double revenue, expense;
        QStringList j150;
    } cases[] = {
        {"2015 to 2017, profit", EcdGeneration::Ecd2015, "2016", "P", 100, 40,
         {"|J150|4|1|RECEITAS|100,00|P|||", "|J150|4.1|2|RECEITA BRUTA|100,00|R|||", "|J150|3|1|DESPESAS|40,00|N|||",
          "|J150|3.1|2|DESPESAS OPERACIONAIS|40,00|D|||", "|J150|3.1|1|LUCRO LIQUIDO OPERACIONAL|60,00|P|||"}},
        {"2015, a loss of the Simples", EcdGeneration::Ecd2015, "2015", "S", 40, 100,
         {"|J150|4|1|RECEITAS|40,00|P|", "|J150|4.1|2|RECEITA BRUTA|40,00|R|", "|J150|3|1|DESPESAS|100,00|N|",
          "|J150|3.1|2|DESPESAS OPERACIONAIS|100,00|D|", "|J150|3.1|1|PREJUIZO LIQUIDO OPERACIONAL|60,00|N|"}},
        {"a non-profit's surplus", EcdGeneration::Ecd2015, "2016", "C", 100, 40,
         {"|J150|4|1|RECEITAS|100,00|P|||", "|J150|4.1|2|RECEITA BRUTA|100,00|R|||", "|J150|3|1|DESPESAS|40,00|N|||",
          "|J150|3.1|2|DESPESAS OPERACIONAIS|40,00|D|||", "|J150|3.1|1|SUPERAVIT OPERACIONAL|60,00|P|||"}},
        {"a deficit", EcdGeneration::Ecd2015, "2016", "N", 40, 100,
         {"|J150|4|1|RECEITAS|40,00|P|||", "|J150|4.1|2|RECEITA BRUTA|40,00|R|||", "|J150|3|1|DESPESAS|100,00|N|||",
          "|J150|3.1|2|DESPESAS OPERACIONAIS|100,00|D|||", "|J150|3.1|1|DEFICT OPERACIONAL|60,00|N|||"}},
        // A result of billions keeps its every digit.
        {"2015, billions", EcdGeneration::Ecd2015, "2016", "P", 2000000000, 0,
         {"|J150|4|1|RECEITAS|2000000000,00|P|||", "|J150|4.1|2|RECEITA BRUTA|2000000000,00|R|||",
          "|J150|3.1|1|LUCRO LIQUIDO OPERACIONAL|2000000000,00|P|||"}},
        // 2014 reads the balances before the closing, not the closing lot.
        {"2014", EcdGeneration::Ecd2014, "2014", "R", 0, 0,
         {"|J150|4|1|RECEITAS|90,00|P|", "|J150|4.1|2|RECEITA BRUTA|90,00|R|", "|J150|3|1|DESPESAS|70,00|N|",
          "|J150|3.1|2|DESPESAS OPERACIONAIS|70,00|D|", "|J150|3.1|1|LUCRO LIQUIDO OPERACIONAL|20,00|P|"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("delete from C_LANCAMENTOS where COD_EMP = 7"));
        exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
        setCompany(QStringLiteral("COD_TRIB"), QString::fromLatin1(c.regime));
        const QString year = QString::fromLatin1(c.year);
        set("1.1.01", "S_ANT_01", 5);
        set("1.1.01", "S_ANT_07", 7);
        set("1.1.01", "S_ATU_12", 9);
        set("4.1.01", "X_ATU_12", -90);
        set("3.1.01", "X_ATU_12", 70);
        close(qPrintable(QStringLiteral("31/12/") + year), "F12", c.revenue, c.expense, 1);
        EcdInputs in = inputs(year);
        in.periodStart = QStringLiteral("01/07/") + year;
        const QStringList lines = run(c.g, year, in);
        EXPECT_EQ(block(lines, {"J005"}), QStringList({"|J005|0107" + year + "|3112" + year + "|1||"}));
        EXPECT_EQ(block(lines, {"J100"}).first(), QStringLiteral("|J100|1|1|1|ATIVO|000009,00|D|000005,00|D|"));
        EXPECT_EQ(block(lines, {"J150"}), c.j150);
    }
}

TEST(EcdBlockJRules, EquityColumnsOfAPeriod)
{
    const struct { int first, last, opening, firstEnd, closing; } cases[] = {
        {1, 3, 1, 1, 3},    {4, 6, 4, 4, 6},    {7, 9, 7, 7, 9},  {1, 12, 1, 1, 12},
        {5, 12, 10, 10, 12}, // a period from May reads its last quarter
        {1, 1, 1, 1, 1},    // a monthly closing reads its own month
        {2, 5, 2, 2, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.last);
        const EcdEquityMonths m = ecdEquityMonths(c.first, c.last);
        EXPECT_EQ(m.opening, c.opening);
        EXPECT_EQ(m.firstEnd, c.firstEnd);
        EXPECT_EQ(m.closing, c.closing);
    }
}

// A five-grade chart with its equity columns at grade 4; a legal reserve
// under none of them, and no capital reserves account.
class EcdEquityTest : public EcdBlockJTest
{
protected:
    void SetUp() override
    {
        EcdBlockJTest::SetUp();
        exec(QStringLiteral("delete from C_PLANO where COD_EMP = 7"));
        codes.clear();
        const struct { const char *code; int grade; const char *title; } chart[] = {
            {"1", 1, "ATIVO"},
            {"1.1", 2, "ATIVO CIRCULANTE"},
            {"1.1.1", 3, "DISPONIVEL"},
            {"1.1.1.01", 4, "CAIXA"},
            {"1.1.1.01.001", 5, "CAIXA GERAL"},
            {"2", 1, "PASSIVO"},
            {"2.3", 2, "PATRIMONIO LIQUIDO"},
            {"2.3.1", 3, "CAPITAL"},
            {"2.3.1.01", 4, "CAPITAL SOCIAL"},
            {"2.3.1.01.001", 5, "CAPITAL SUBSCRITO"},
            {"2.3.2", 3, "RESERVAS"},
            {"2.3.2.01", 4, "RESERVAS DE LUCROS"},
            {"2.3.2.01.001", 5, "RESERVA DE EXPANSAO"},
            {"2.3.3", 3, "OUTRAS"},
            {"2.3.3.01", 4, "OUTRAS RESERVAS"},
            {"2.3.3.01.001", 5, "RESERVA LEGAL"},
            {"2.3.4", 3, "RESULTADOS"},
            {"2.3.4.01", 4, "LUCROS E PREJUIZOS ACUMULADOS"},
            {"2.3.4.01.001", 5, "LUCROS ACUMULADOS"},
            {"3", 1, "DESPESAS"},
            {"3.1.1.01.001", 5, "ALUGUEIS"},
            {"4", 1, "RECEITAS"},
            {"4.1.1.01.001", 5, "VENDAS"},
        };
        for (const auto &c : chart) {
            account(QString::fromLatin1(c.code), c.grade, QString::fromLatin1(c.title));
            codes << QString::fromLatin1(c.code);
        }
    }

    QStringList dmpl(EcdGeneration g, const QString &start = QStringLiteral("01/01/2019"), bool ticked = true)
    {
        EcdInputs in = inputs(QStringLiteral("2019"));
        in.periodStart = start;
        in.dmpl = ticked;
        return run(g, QStringLiteral("2019"), in);
    }

    static QStringList j210(const QStringList &lines) { return block(lines, {"J210"}); }
};

TEST_F(EcdEquityTest, TheYearClosedInDecember)
{
    set("2.3.1.01.001", "S_ANT_01", -1000);
    set("2.3.1.01.001", "S_ATU_12", -1500);
    set("2.3.2.01.001", "S_ATU_12", -200);
    set("2.3.4.01.001", "S_ANT_01", -300);
    set("2.3.4.01.001", "S_ATU_12", 100); // accumulated losses
    set("2.3.3.01.001", "S_ANT_01", -50);
    set("2.3.3.01.001", "S_ATU_12", -50);
    close("31/12/2019", "F12", 0, 0, 1);
    const QStringList lines = dmpl(EcdGeneration::Ecd2018);
    EXPECT_EQ(j210(lines), QStringList({"|J210|1|2.3.1.01|CAPITAL SOCIAL|1500,00|C|1000,00|C|",
                                        "|J210|1|2.3.2.01|RESERVAS DE LUCROS|200,00|C|0,00|C|",
                                        "|J210|1|2.3.4.01|LUCROS ACUMULADOS|100,00|D|300,00|C|"}));
    EXPECT_TRUE(lines.at(lines.indexOf(j210(lines).first()) - 1).startsWith(QStringLiteral("|J150|")))
        << "after the income statement";
    EXPECT_EQ(verificaEfd(completed(), QStringLiteral("0IJ9")), QStringList());

    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    set("2.3.1.01.001", "S_ATU_12", -1500);
    EXPECT_EQ(j210(dmpl(EcdGeneration::Ecd2015)), QStringList({"|J210|1|2.3.1.01|CAPITAL SOCIAL|1500,00|C|0,00|C|"}));
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    set("2.3.1.01.001", "S_ATU_12", -1500);
    EXPECT_TRUE(j210(dmpl(EcdGeneration::Ecd2018, QStringLiteral("01/01/2019"), false)).isEmpty()) << "not ticked";
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    set("2.3.1.01.001", "S_ATU_12", -1500);
    EXPECT_TRUE(j210(dmpl(EcdGeneration::Ecd2014)).isEmpty()) << "never in 2014";
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    set("2.3.3.01.001", "S_ATU_12", -50);
    EXPECT_TRUE(j210(dmpl(EcdGeneration::Ecd2018)).isEmpty()) << "all four columns zero";
}

// A period from May reads the last quarter; the quarters and a monthly
// closing read their own months.
TEST_F(EcdEquityTest, TheColumnsOfEachPeriod)
{
    for (int m = 1; m <= 12; ++m) {
        const QByteArray ant = QStringLiteral("S_ANT_%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1();
        const QByteArray atu = QStringLiteral("S_ATU_%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1();
        set("2.3.1.01.001", ant.constData(), -100.0 * m);
        set("2.3.1.01.001", atu.constData(), -100.0 * m - 1);
    }
    close("31/12/2019", "F12", 0, 0, 1);
    EXPECT_EQ(j210(dmpl(EcdGeneration::Ecd2018, QStringLiteral("01/05/2019"))),
              QStringList({"|J210|1|2.3.1.01|CAPITAL SOCIAL|1201,00|C|1000,00|C|"}));

    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    for (int m = 1; m <= 12; ++m) {
        const QByteArray ant = QStringLiteral("S_ANT_%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1();
        const QByteArray atu = QStringLiteral("S_ATU_%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1();
        set("2.3.1.01.001", ant.constData(), -100.0 * m);
        set("2.3.1.01.001", atu.constData(), -100.0 * m - 1);
    }
    close("31/01/2019", "F01", 0, 0, 10);
    close("30/06/2019", "F06", 0, 0, 20);
    const QStringList lines = dmpl(EcdGeneration::Ecd2018);
    EXPECT_EQ(j210(lines), QStringList({"|J210|1|2.3.1.01|CAPITAL SOCIAL|101,00|C|100,00|C|",
                                        "|J210|1|2.3.1.01|CAPITAL SOCIAL|601,00|C|400,00|C|",
                                        "|J210|1|2.3.1.01|CAPITAL SOCIAL|1201,00|C|1000,00|C|"}));
    EXPECT_EQ(count(lines, QStringLiteral("J005")), 3);
}

// The notes and the statement of the substitution's errors: the header, the
// RTF lines and the end mark, one line of the block; the tags replaced from
// 2018 on.
TEST_F(EcdBlockJTest, AttachedDocuments)
{
    const auto between = [](const QByteArray &file, const char *from, const char *to) {
        const qsizetype a = file.indexOf(from), b = file.indexOf(to);
        return a < 0 || b < a ? QByteArray() : file.mid(a, b - a);
    };
    EcdInputs in = inputs(QStringLiteral("2019"));
    in.notesKind = QStringLiteral("010");
    in.notesText = QStringLiteral(" Notas ");
    in.notesRtf = QStringLiteral("{\\rtf1\\ansi\r\nNotas de <#titulo> em <#data formato=dd/mm/yyyy>\\par\r\n}\r\n");
    in.substitutionText = QStringLiteral("Erros");
    in.substitutionRtf = QStringLiteral("{\\rtf1\\ansi\r\nErros <#TITULO>\\par\r\n}\r\n");
    in.substitutionReason = QStringLiteral("002");
    in.documentValues = {QStringLiteral("Balanço 2019"), QString(), QString(), QStringLiteral("05/03/2020 14:30")};

    close("31/12/2019", "F12", 100, 40, 1);
    QStringList lines = run(EcdGeneration::Ecd2018, QStringLiteral("2019"), in);
    EXPECT_EQ(between(completed(), "|J800|", "|J900|"),
              QByteArray("|J800|010|Notas Explicativas||{\\rtf1\\ansi\r\n"
                         "Notas de Balan\xe7o 2019 em 05/03/2020\\par\r\n}\r\n|J800FIM|\r\n"
                         "|J801|001||002||{\\rtf1\\ansi\r\nErros \\par\r\n}\r\n|J801FIM|\r\n"));
    // Counted once each: J001, J005, five J150, J800, J801, J900, two J930, J990.
    EXPECT_EQ(record(lines, QStringLiteral("J990")).at(1), QString::number(1 + 1 + 5 + 1 + 1 + 1 + 2 + 1));
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|J800|1|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|J801|1|")));
    EXPECT_TRUE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("richedit2.rtf"))));
    EXPECT_TRUE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("richedit.rtf"))));

    // Before 2018 the document goes as saved, and J801 has no reason.
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    in.notesKind.clear(); // no item chosen
    lines = run(EcdGeneration::Ecd2015, QStringLiteral("2019"), in);
    EXPECT_EQ(between(completed(), "|J800|", "|J900|"),
              QByteArray("|J800||Notas Explicativas||{\\rtf1\\ansi\r\n"
                         "Notas de <#titulo> em <#data formato=dd/mm/yyyy>\\par\r\n}\r\n|J800FIM|\r\n"
                         "|J801|001|||{\\rtf1\\ansi\r\nErros <#TITULO>\\par\r\n}\r\n|J801FIM|\r\n"));

    // 2014 has neither.
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    lines = run(EcdGeneration::Ecd2014, QStringLiteral("2019"), in);
    EXPECT_EQ(count(lines, QStringLiteral("J800")) + count(lines, QStringLiteral("J801")), 0);

    // The auxiliary books: the substitution's errors only.
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    in.bookForm = QStringLiteral("A");
    lines = run(EcdGeneration::Ecd2018, QStringLiteral("2019"), in);
    EXPECT_EQ(count(lines, QStringLiteral("J800")), 0);
    EXPECT_EQ(count(lines, QStringLiteral("J801")), 1);

    // Blank texts write nothing.
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    in.bookForm = QStringLiteral("G");
    in.notesText = QStringLiteral("  \n ");
    in.substitutionText.clear();
    lines = run(EcdGeneration::Ecd2018, QStringLiteral("2019"), in);
    EXPECT_EQ(count(lines, QStringLiteral("J800")) + count(lines, QStringLiteral("J801")), 0);
}

// A date the notes' tag can't read ends the run as the conversion error.
TEST_F(EcdBlockJTest, AnUnreadableDateInTheNotesEndsTheRun)
{
    EcdInputs in = inputs(QStringLiteral("2019"));
    in.notesText = QStringLiteral("x");
    in.notesRtf = QStringLiteral("<#data formato=yyyy>");
    in.documentValues.contactDate = QStringLiteral("ontem");
    EXPECT_THROW(run(EcdGeneration::Ecd2018, QStringLiteral("2019"), in), EConvertError);
}

// 2014 writes its result line once, after the last period, from that
// period's totals.
TEST_F(EcdBlockJTest, The2014ResultLineOnceAfterThePeriods)
{
    setCompany(QStringLiteral("COD_TRIB"), QStringLiteral("R"));
    set("4.1.01", "X_ATU_06", -50);
    set("3.1.01", "X_ATU_06", 20);
    set("4.1.01", "X_ATU_12", -90);
    set("3.1.01", "X_ATU_12", 70);
    close("30/06/2014", "F06", 0, 0, 1);
    close("31/12/2014", "F12", 0, 0, 4);
    const QStringList lines = run(EcdGeneration::Ecd2014, QStringLiteral("2014"));
    EXPECT_EQ(block(lines, {"J005", "J150"}),
              QStringList({"|J005|01012014|30062014|1||", "|J150|4|1|RECEITAS|50,00|P|",
                           "|J150|4.1|2|RECEITA BRUTA|50,00|R|", "|J150|3|1|DESPESAS|20,00|N|",
                           "|J150|3.1|2|DESPESAS OPERACIONAIS|20,00|D|", "|J005|01072014|31122014|1||",
                           "|J150|4|1|RECEITAS|90,00|P|", "|J150|4.1|2|RECEITA BRUTA|90,00|R|",
                           "|J150|3|1|DESPESAS|70,00|N|", "|J150|3.1|2|DESPESAS OPERACIONAIS|70,00|D|",
                           "|J150|3.1|1|LUCRO LIQUIDO OPERACIONAL|20,00|P|"}));
    EXPECT_TRUE(lines.at(lines.indexOf(QStringLiteral("|J150|3.1|1|LUCRO LIQUIDO OPERACIONAL|20,00|P|")) + 1)
                    .startsWith(QStringLiteral("|J900|")));
}
