#include "bookkeeping/EcdResultBalances.h"
#include "tests/bookkeeping/ecd_fixture.h"

namespace {

TEST(EcdClosingPass, DecemberTheEndOfActivityAnd2014TakeTheBalances)
{
    const QDate august(2024, 8, 15);
    const struct {
        EcdGeneration g;
        int month;
        QDate end;
        int startYear;
        EcdClosingPass pass;
    } cases[] = {
        {EcdGeneration::Ecd2018, 12, {}, 2024, EcdClosingPass::Final},
        {EcdGeneration::Ecd2018, 3, {}, 2024, EcdClosingPass::Monthly},
        {EcdGeneration::Ecd2018, 8, august, 2024, EcdClosingPass::Final},
        {EcdGeneration::Ecd2018, 8, august, 2025, EcdClosingPass::Monthly}, // ended in another year
        {EcdGeneration::Ecd2018, 7, august, 2024, EcdClosingPass::Monthly},
        {EcdGeneration::Ecd2015, 8, august, 2024, EcdClosingPass::Monthly},
        {EcdGeneration::Ecd2015, 12, august, 2024, EcdClosingPass::Final},
        {EcdGeneration::Ecd2014, 3, {}, 2024, EcdClosingPass::Final},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ecdClosingPass(c.g, c.month, c.end, c.startYear), c.pass) << int(c.g) << " month " << c.month;
}

TEST(EcdResultGroups, HeadingsByTheirTitles)
{
    const auto rows = [](std::initializer_list<std::pair<const char *, const char *>> list) {
        std::vector<EcdResultRow> out;
        for (const auto &[code, title] : list)
            out.push_back({QString::fromLatin1(code), QString::fromLatin1(title), 1, 0});
        return out;
    };
    const auto chart = rows({{"1", "ATIVO"}, {"3.1", "RECEITA BRUTA"}, {"3", "Receitas"}, {"4", "CUSTOS E DESPESAS"}});
    EXPECT_EQ(ecdRevenueGroup(chart), 2); // "3.1" is no heading
    EXPECT_EQ(ecdExpenseGroup(chart), 3);
    EXPECT_EQ(ecdExpenseGroup(rows({{"4", "DESPESAS OPERACIONAIS"}})), 0);
    EXPECT_EQ(ecdRevenueGroup(rows({{"3", "RESULTADO"}, {"4", "CUSTOS E DESPESAS"}})), -1);
    EXPECT_EQ(ecdExpenseGroup(rows({{"3", "RESULTADO"}, {"4", "CUSTOS E OUTRAS"}})), -1);
    EXPECT_EQ(ecdRevenueGroup({}), -1);
}

// The fixture's chart with a revenue and an expense group: headings "3" and
// "4", one synthetic and two analytic expense accounts.
class EcdResultBalancesTest : public EcdTest
{
protected:
    void SetUp() override
    {
        EcdTest::SetUp();
        account(QStringLiteral("3"), 1, QStringLiteral("RECEITAS"));
        balanceRow(QStringLiteral("3"), {{QStringLiteral("X_ATU_12"), -300.0}});
        account(QStringLiteral("4"), 1, QStringLiteral("CUSTOS E DESPESAS"));
        account(QStringLiteral("4.1.1.01"), 4, QStringLiteral("DESPESAS GERAIS"));
        balanceRow(QStringLiteral("4.1.1.01"), {{QStringLiteral("X_ATU_12"), 250.0}, {QStringLiteral("X_ATU_08"), 90.0}});
        account(QStringLiteral("4.1.1.01.001"), 5, QStringLiteral("ALUGUEL"));
        balanceRow(QStringLiteral("4.1.1.01.001"),
                   {{QStringLiteral("X_ATU_12"), 250.0}, {QStringLiteral("X_ATU_08"), 90.0},
                    {QStringLiteral("X_ATU_03"), 1234.5}});
        account(QStringLiteral("4.1.1.01.002"), 5, QStringLiteral("ENERGIA SEM SALDO"));
        balanceRow(QStringLiteral("4.1.1.01.002"), {{QStringLiteral("X_ATU_12"), 0.0}});
    }

    // I350 and I355 of the year's file, and the I990 check.
    QStringList results(EcdGeneration g, const QString &form = QStringLiteral("G"))
    {
        EcdInputs in = inputs(QStringLiteral("2024"));
        in.bookForm = form;
        EcdSections sections;
        sections.blockI = writeEcdResultBalances;
        const QStringList lines = write(g, in, book(QStringLiteral("2024")), nullptr, nullptr, sections);
        QStringList out;
        int blockI = 0;
        for (const QString &l : lines) {
            blockI += l.startsWith(QLatin1String("|I"));
            if (l.startsWith(QLatin1String("|I350|")) || l.startsWith(QLatin1String("|I355|")))
                out << l;
        }
        EXPECT_EQ(record(lines, QStringLiteral("I990")).value(1), QString::number(blockI));
        return out;
    }

    // A closing lot: the revenue debited, the expense credited twice, the
    // equity counterpart below "3".
    void closing(int month, const char *date, double revenue, double expense)
    {
        const QByteArray lot = QStringLiteral("F%1").arg(month, 2, 10, QLatin1Char('0')).toLatin1();
        const int n = month * 10;
        entry(n, date, n, lot.constData(), "3.1.1.01.001", revenue, 0);
        entry(n + 1, date, n, lot.constData(), "4.1.1.01.001", 0, expense - 100);
        entry(n + 2, date, n, lot.constData(), "4.1.1.01.001", 0, 100);
        entry(n + 3, date, n, lot.constData(), "2.1.1.01.001", 0, revenue - expense);
    }
};

TEST_F(EcdResultBalancesTest, NoClosingLotNoRecord)
{
    entry(1, "10/03/2024", 1, "M", "3.1.1.01.001", 50, 0);
    EXPECT_TRUE(results(EcdGeneration::Ecd2018).isEmpty());
}

// Closed every quarter: the lots' lines for March to September, the
// balances before the closing for December; the date is the month's last day.
TEST_F(EcdResultBalancesTest, AQuarterlyClosedYear)
{
    closing(3, "15/03/2024", 1000, 400);
    closing(6, "30/06/2024", 700, 300);
    closing(9, "30/09/2024", 1500, 600);
    closing(12, "31/12/2024", 300, 250);
    const QStringList expected{
        QStringLiteral("|I350|31032024|"),          QStringLiteral("|I355|3.1.1.01.001||1000|C|"),
        QStringLiteral("|I355|4.1.1.01.001||300|D|"), QStringLiteral("|I355|4.1.1.01.001||100|D|"),
        QStringLiteral("|I350|30062024|"),          QStringLiteral("|I355|3.1.1.01.001||700|C|"),
        QStringLiteral("|I355|4.1.1.01.001||200|D|"), QStringLiteral("|I355|4.1.1.01.001||100|D|"),
        QStringLiteral("|I350|30092024|"),          QStringLiteral("|I355|3.1.1.01.001||1500|C|"),
        QStringLiteral("|I355|4.1.1.01.001||500|D|"), QStringLiteral("|I355|4.1.1.01.001||100|D|"),
        QStringLiteral("|I350|31122024|"),          QStringLiteral("|I355|3.1.1.01.001||300|C|"),
        QStringLiteral("|I355|4.1.1.01.001||250|D|"),
    };
    EXPECT_EQ(results(EcdGeneration::Ecd2018), expected);
    EXPECT_EQ(results(EcdGeneration::Ecd2015), expected);
    // 2014: the balances before every closing; only March and December hold any.
    EXPECT_EQ(results(EcdGeneration::Ecd2014),
              QStringList({QStringLiteral("|I350|31032024|"), QStringLiteral("|I355|4.1.1.01.001||1234,5|D|"),
                           QStringLiteral("|I350|30062024|"), QStringLiteral("|I350|30092024|"),
                           QStringLiteral("|I350|31122024|"), QStringLiteral("|I355|3.1.1.01.001||300|C|"),
                           QStringLiteral("|I355|4.1.1.01.001||250|D|")}));
}

// A closing lot's rows dated on other days than its month's, among the
// year's other rows: every one inside the period is written, in date order.
TEST_F(EcdResultBalancesTest, AClosingLotOverSeveralDays)
{
    entry(1, "05/01/2024", 1, "M", "3.1.1.01.001", 0, 10);
    entry(2, "10/04/2024", 60, "F06", "4.1.1.01.001", 0, 40);
    entry(3, "11/04/2024", 2, "M", "4.1.1.01.001", 7, 0);
    entry(4, "30/06/2024", 60, "F06", "3.1.1.01.001", 80, 0);
    entry(5, "30/06/2024", 3, "M", "4.1.1.01.001", 0, 7);
    entry(6, "15/01/2025", 60, "F06", "3.1.1.01.001", 5, 0); // next year: outside the period
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, ID_PLANO, COD_EMP, N_LANCE, DATAL, N_CONTA, LOTED, LOTE, "
                        "HISTORICO, VR_DEBITO, VR_CREDITO) values (gen_id(GEN_C_LANCA, 1), 0, 7, 7, :p0, "
                        "'4.1.1.01.002', 60, 'F06', 'ENCERRAMENTO', 0, 3)"),
         {QDateTime(QDate(2024, 6, 30), QTime(18, 45))});
    EXPECT_EQ(results(EcdGeneration::Ecd2018),
              QStringList({QStringLiteral("|I350|30062024|"), QStringLiteral("|I355|4.1.1.01.001||40|D|"),
                           QStringLiteral("|I355|3.1.1.01.001||80|C|"), QStringLiteral("|I355|4.1.1.01.002||3|D|")}));
}

// A company that ended in August: its closing takes the balances from 2018
// on, the lot's lines in 2015-2017.
TEST_F(EcdResultBalancesTest, TheMonthTheCompanyEnded)
{
    setCompany(QStringLiteral("DEATI"), QDateTime(QDate(2024, 8, 20), QTime(0, 0)));
    closing(8, "20/08/2024", 500, 120);
    EXPECT_EQ(results(EcdGeneration::Ecd2018),
              QStringList({QStringLiteral("|I350|31082024|"), QStringLiteral("|I355|4.1.1.01.001||90|D|")}));
    EXPECT_EQ(results(EcdGeneration::Ecd2015),
              QStringList({QStringLiteral("|I350|31082024|"), QStringLiteral("|I355|3.1.1.01.001||500|C|"),
                           QStringLiteral("|I355|4.1.1.01.001||20|D|"), QStringLiteral("|I355|4.1.1.01.001||100|D|")}));
}

// Forms A and Z carry no result balances from 2015 on; 2014 writes them for any form.
TEST_F(EcdResultBalancesTest, BookFormsWithoutResultBalances)
{
    closing(12, "31/12/2024", 300, 250);
    for (const char *form : {"A", "Z"}) {
        EXPECT_TRUE(results(EcdGeneration::Ecd2018, QString::fromLatin1(form)).isEmpty()) << form;
        EXPECT_TRUE(results(EcdGeneration::Ecd2015, QString::fromLatin1(form)).isEmpty()) << form;
        EXPECT_EQ(results(EcdGeneration::Ecd2014, QString::fromLatin1(form)).size(), 3) << form;
    }
    for (const char *form : {"R", "B"})
        EXPECT_EQ(results(EcdGeneration::Ecd2018, QString::fromLatin1(form)).size(), 3) << form;
}

} // namespace
