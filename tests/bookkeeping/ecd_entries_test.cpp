#include "tests/bookkeeping/ecd_fixture.h"

#include "bookkeeping/EcdEntries.h"

using namespace kx::bookkeeping;

namespace {

JournalRow row(int number, int lot, double debit, double credit)
{
    JournalRow r;
    r.account = QStringLiteral("1.1.1.01.001");
    r.number = number;
    r.lot = lot;
    r.debit = debit;
    r.credit = credit;
    return r;
}

// The entries as "first number:rows:balanced".
QStringList split(bool keepToLot, const std::vector<JournalRow> &rows)
{
    JournalEntrySplitter splitter(keepToLot);
    QStringList out;
    const auto show = [&out](const JournalEntry &e) {
        out << QStringLiteral("%1:%2:%3").arg(e.rows.front().number).arg(e.rows.size()).arg(e.balanced ? "ok" : "no");
    };
    for (const JournalRow &r : rows)
        for (const JournalEntry &e : splitter.add(r))
            show(e);
    if (const auto last = splitter.finish())
        show(*last);
    return out;
}

} // namespace

TEST(JournalEntrySplitter, EntriesCloseWhereDebitsAndCreditsAgree)
{
    const struct {
        const char *name;
        bool keepToLot;
        std::vector<JournalRow> rows;
        QStringList entries;
    } cases[] = {
        {"two pairs in one lot", true,
         {row(1, 1, 100, 0), row(2, 1, 0, 100), row(3, 1, 50, 0), row(4, 1, 0, 50)},
         {"1:2:ok", "3:2:ok"}},
        {"one debit, three credits", true,
         {row(1, 1, 300, 0), row(2, 1, 0, 100), row(3, 1, 0, 100), row(4, 1, 0, 100)},
         {"1:4:ok"}},
        {"agree to the cent", true, {row(1, 1, 0.1, 0), row(2, 1, 0, 0.05), row(3, 1, 0, 0.05)}, {"1:3:ok"}},
        {"a lot that never agrees ends with its lot", true,
         {row(1, 1, 100, 0), row(2, 1, 0, 90), row(3, 3, 10, 0), row(4, 3, 0, 10)},
         {"1:2:no", "3:2:ok"}},
        {"not kept to the lot it runs on", false,
         {row(1, 1, 100, 0), row(2, 1, 0, 90), row(3, 3, 10, 0), row(4, 3, 0, 20)},
         {"1:4:ok"}},
        {"the rows end first", true, {row(1, 1, 100, 0), row(2, 1, 0, 90)}, {"1:2:no"}},
        {"a zero row first closes at once", true, {row(1, 1, 0, 0), row(2, 1, 5, 0), row(3, 1, 0, 5)},
         {"1:1:ok", "2:2:ok"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(split(c.keepToLot, c.rows), c.entries) << c.name;
}

TEST(JournalEntrySplitter, EveryRowInExactlyOneEntryInOrder)
{
    // Property: whatever the amounts, the entries hold the rows once each, in order.
    for (int seed = 1; seed <= 50; ++seed) {
        std::vector<JournalRow> rows;
        unsigned x = unsigned(seed) * 2654435761u;
        for (int n = 1; n <= 40; ++n) {
            x = x * 1103515245u + 12345u;
            const double amount = double((x >> 8) % 5000) / 100.0;
            rows.push_back(row(n, 1 + n / 7, (x & 1) ? amount : 0, (x & 1) ? 0 : amount));
        }
        for (const bool keep : {true, false}) {
            JournalEntrySplitter splitter(keep);
            std::vector<JournalEntry> entries;
            for (const JournalRow &r : rows)
                for (JournalEntry &e : splitter.add(r))
                    entries.push_back(std::move(e));
            if (auto last = splitter.finish())
                entries.push_back(std::move(*last));
            int next = 1;
            for (const JournalEntry &e : entries) {
                double d = 0, c = 0;
                for (const JournalRow &r : e.rows) {
                    EXPECT_EQ(r.number, next++);
                    d += r.isDebit() ? r.debit : 0;
                    c += r.isDebit() ? 0 : r.credit;
                    if (keep)
                        EXPECT_EQ(r.lot, e.rows.front().lot);
                }
                EXPECT_DOUBLE_EQ(e.debits, d);
                EXPECT_DOUBLE_EQ(e.credits, c);
                EXPECT_EQ(e.balanced, std::llround(d * 100) == std::llround(c * 100));
            }
            EXPECT_EQ(next, 41) << seed;
        }
    }
}

TEST(EcdHistory, EveryLineBreakOneBlank)
{
    EXPECT_EQ(ecdHistory(QStringLiteral("LINHA 1\r\nLINHA 2")), QStringLiteral("LINHA 1 LINHA 2"));
    EXPECT_EQ(ecdHistory(QStringLiteral(" A\nB\rC \r\n")), QStringLiteral("A B C"));
    EXPECT_EQ(ecdHistory(QStringLiteral("\r\n")), QString());
}

class EcdEntriesTest : public EcdTest
{
protected:
    QStringList entries(EcdGeneration g, QStringList *errors = nullptr, const QString &year = QStringLiteral("2024"))
    {
        EcdSections sections;
        sections.blockI = writeEcdEntries;
        QStringList out;
        for (const QString &l : write(g, inputs(year), book(year), errors, nullptr, sections))
            if (l.startsWith(QLatin1String("|I200|")) || l.startsWith(QLatin1String("|I250|")))
                out << l;
        return out;
    }
};

TEST_F(EcdEntriesTest, EntriesRebuiltFromTheLots)
{
    const char *cash = "1.1.1.01.001", *suppliers = "2.1.1.01.001", *sales = "3.1.1.01.001";
    // Lot 10: two entries; lot 20 (an earlier origin code "A"): one debit against two credits.
    entry(10, "05/01/2024", 10, "M", cash, 1500, 0, QStringLiteral("LINHA 1\r\nLINHA 2"));
    entry(11, "05/01/2024", 10, "M", sales, 0, 1500);
    entry(12, "05/01/2024", 10, "M", cash, 1234.5, 0, QStringLiteral("  "));
    entry(13, "05/01/2024", 10, "M", sales, 0, 1234.5);
    entry(20, "03/01/2024", 20, "A", suppliers, 300, 0);
    entry(21, "03/01/2024", 20, "A", cash, 0, 100);
    entry(22, "03/01/2024", 20, "A", "9.9.9", 0, 100); // not in the chart
    entry(23, "03/01/2024", 20, "A", cash, 0, 100);
    // The closing lot, and a zero row.
    entry(90, "31/12/2024", 90, "F12", sales, 2734.5, 0);
    entry(91, "31/12/2024", 90, "F12", suppliers, 0, 2734.5);
    entry(95, "31/12/2024", 95, "F12", cash, 0, 0);
    entry(99, "01/01/2025", 99, "M", cash, 5, 0); // after the period

    QStringList errors;
    EXPECT_EQ(entries(EcdGeneration::Ecd2018, &errors),
              QStringList({
                  QStringLiteral("|I200|20|03012024|300,00|N||"),
                  QStringLiteral("|I250|2.1.1.01.001||300|D|||VENDA A VISTA||"),
                  QStringLiteral("|I250|1.1.1.01.001||100|C|||VENDA A VISTA||"),
                  QStringLiteral("|I250|1.1.1.01.001||100|C|||VENDA A VISTA||"),
                  QStringLiteral("|I200|90|31122024|2734,50|E||"),
                  QStringLiteral("|I250|3.1.1.01.001||2734,5|D|||VENDA A VISTA||"),
                  QStringLiteral("|I250|2.1.1.01.001||2734,5|C|||VENDA A VISTA||"),
                  QStringLiteral("|I200|95|31122024|0,00|E||"),
                  QStringLiteral("|I250|1.1.1.01.001||0|C|||VENDA A VISTA||"),
                  QStringLiteral("|I200|10|05012024|1500,00|N||"),
                  QStringLiteral("|I250|1.1.1.01.001||1500|D|||LINHA 1 LINHA 2||"),
                  QStringLiteral("|I250|3.1.1.01.001||1500|C|||VENDA A VISTA||"),
                  QStringLiteral("|I200|12|05012024|1234,50|N||"),
                  QStringLiteral("|I250|1.1.1.01.001||1234,5|D|||||"),
                  QStringLiteral("|I250|3.1.1.01.001||1234,5|C|||VENDA A VISTA||"),
              }));
    EXPECT_EQ(errors, QStringList({
                          QStringLiteral("9.9.9 - Conta do lançamento não existe no plano de contas: 03/01/2024 100 C"),
                          QStringLiteral("Lançamento 20 com débitos 300,00 diferentes dos créditos 200,00"),
                          QStringLiteral("1.1.1.01.001 - 1234,5 - Lançamento com histórico em branco"),
                      }));

    // 2015-2017: five fields in I200.
    EXPECT_EQ(entries(EcdGeneration::Ecd2015).first(), QStringLiteral("|I200|20|03012024|300,00|N|"));
}

TEST_F(EcdEntriesTest, ALotThatNeverAgreesRunsOnIn2014)
{
    const char *cash = "1.1.1.01.001", *sales = "3.1.1.01.001";
    entry(1, "02/02/2024", 1, "M", cash, 100, 0);
    entry(2, "02/02/2024", 1, "M", sales, 0, 90);
    entry(3, "02/02/2024", 3, "M", cash, 0, 10);
    entry(4, "02/02/2024", 3, "M", cash, 7, 0);
    entry(5, "02/02/2024", 3, "M", sales, 0, 7);
    QStringList errors;
    const QStringList kept = entries(EcdGeneration::Ecd2018, &errors);
    EXPECT_EQ(count(kept, QStringLiteral("I200")), 2) << kept.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(errors, QStringList({QStringLiteral("Lançamento 1 com débitos 100,00 diferentes dos créditos 90,00"),
                                   QStringLiteral("Lançamento 3 com débitos 7,00 diferentes dos créditos 17,00")}));
    const QStringList runOn = entries(EcdGeneration::Ecd2014, &errors);
    EXPECT_EQ(count(runOn, QStringLiteral("I200")), 2) << runOn.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(runOn.first(), QStringLiteral("|I200|1|02022024|100,00|N||"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(EcdEntriesTest, TheGaugeIsToldEachPercentOnce)
{
    // 250 rows: the walk passes each percent two or three times.
    const char *cash = "1.1.1.01.001", *sales = "3.1.1.01.001";
    for (int n = 1; n <= 125; ++n) {
        entry(2 * n - 1, "10/03/2024", n, "M", cash, n, 0);
        entry(2 * n, "10/03/2024", n, "M", sales, 0, n);
    }
    EcdRun run(dm.get(), EcdGeneration::Ecd2018, inputs(QStringLiteral("2024")), book(QStringLiteral("2024")), nullptr);
    QList<int> told;
    run.onProgress = [&told](int percent) { told << percent; };
    EcdSections sections;
    sections.blockI = writeEcdEntries;
    run.write(sections);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.contains(100));
    EXPECT_EQ(told.last(), 0) << "the gauge is emptied at the end";
    for (int i = 1; i < told.size(); ++i)
        EXPECT_NE(told[i], told[i - 1]) << "the same percent told twice in a row, at call " << i;
    // Opening at 0, each percent of the walk, back to 0 at the end.
    EXPECT_LE(told.size(), 103);
}
