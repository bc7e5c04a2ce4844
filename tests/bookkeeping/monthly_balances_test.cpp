#include "bk_fixture.h"

#include "bookkeeping/MonthlyBalances.h"
#include "tests/bookkeeping/property_seed.h"

#include <cmath>
#include <random>

using kx::bookkeeping::BalanceRow;
using kx::bookkeeping::MonthlyBalances;

namespace {

QString col(const char *prefix, int month)
{
    return QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(month, 2, 10, QLatin1Char('0'));
}

} // namespace

class MonthlyBalancesTest : public BooksTest
{
protected:
    BalanceRow stored(const QString &account)
    {
        BalanceRow row;
        EXPECT_TRUE(MonthlyBalances(ledger).read(account, row)) << account.toStdString();
        return row;
    }
};

TEST_F(MonthlyBalancesTest, OpeningBalanceWithoutEntriesRunsThroughTheYear)
{
    setOpening(Caixa, 250.5);
    MonthlyBalances(ledger).recompute(Caixa, MonthlyBalances::wholeYear());
    const BalanceRow row = stored(Caixa);
    for (int m = 0; m < 12; ++m) {
        EXPECT_DOUBLE_EQ(row.sAnt[m], 250.5) << m;
        EXPECT_DOUBLE_EQ(row.sAtu[m], 250.5) << m;
    }
}

TEST_F(MonthlyBalancesTest, MonthCloseRoundsHalfToEven)
{
    const struct { double opening; QVariant debit; QVariant credit; double close; } cases[] = {
        {0, 0.125, QVariant(), 0.12},
        {0, 0.375, QVariant(), 0.38},
        {0, QVariant(), 0.125, -0.12},
        {0.1, 0.025, QVariant(), 0.12}, // 0.125 only in decimal: ties to even as written
        {1, 1.005, QVariant(), 2.0},
    };
    int i = 0;
    for (const auto &c : cases) {
        const QString account = QStringLiteral("9.9.9.99.%1").arg(++i, 3, 10, QLatin1Char('0'));
        addAccount(account, 5, QStringLiteral("CASO"));
        setOpening(account, c.opening);
        addEntry(QDate(Year, 2, 10), account, c.debit, c.credit);
        MonthlyBalances(ledger).recompute(account, QDate(Year, 2, 10));
        const BalanceRow row = stored(account);
        EXPECT_DOUBLE_EQ(row.sAtu[1], c.close) << "caso " << i;
        EXPECT_DOUBLE_EQ(row.sAnt[2], c.close) << "caso " << i;
    }
}

// For random entries every month closes at its opening plus debits minus
// credits, and opens at the previous month's close.
TEST_F(MonthlyBalancesTest, BalancesChainMonthToMonthForRandomEntries)
{
    const unsigned seed = propertySeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> cents(1, 500000), day(0, 365), side(0, 1);
    const QString accounts[] = {Caixa, Banco, Fornecedor};
    std::map<QString, std::array<double, 12>> deb, cre;
    const double opening = std::uniform_int_distribution<int>(-100000, 100000)(rng) / 100.0;
    setOpening(Caixa, opening);
    for (int i = 0; i < 150; ++i) {
        const QString &account = accounts[i % 3];
        const QDate date = QDate(Year, 1, 1).addDays(day(rng));
        const double value = cents(rng) / 100.0;
        if (side(rng)) {
            addEntry(date, account, value, QVariant());
            deb[account][date.month() - 1] += value;
        } else {
            addEntry(date, account, QVariant(), value);
            cre[account][date.month() - 1] += value;
        }
    }
    for (const QString &account : accounts)
        MonthlyBalances(ledger).recompute(account, MonthlyBalances::wholeYear());

    for (const QString &account : accounts) {
        const BalanceRow row = stored(account);
        double expectedClose = account == Caixa ? opening : 0;
        EXPECT_DOUBLE_EQ(row.sAnt[0], account == Caixa ? opening : 0.0);
        for (int m = 0; m < 12; ++m) {
            EXPECT_NEAR(row.vDeb[m], deb[account][m], 1e-6) << m;
            EXPECT_NEAR(row.vCre[m], cre[account][m], 1e-6) << m;
            EXPECT_DOUBLE_EQ(row.sAtu[m], kx::bookkeeping::roundCents(row.sAnt[m] + row.vDeb[m] - row.vCre[m])) << m;
            if (m < 11)
                EXPECT_DOUBLE_EQ(row.sAnt[m + 1], row.sAtu[m]) << m;
            expectedClose += deb[account][m] - cre[account][m];
        }
        EXPECT_NEAR(row.sAtu[11], expectedClose, 0.005);
    }
}

TEST_F(MonthlyBalancesTest, ChangeInMarchRechainsAprilToDecemberOnly)
{
    setOpening(Caixa, 1000);
    addEntry(QDate(Year, 1, 5), Caixa, 100.0, QVariant());
    addEntry(QDate(Year, 3, 5), Caixa, QVariant(), 40.0);
    MonthlyBalances(ledger).recompute(Caixa, MonthlyBalances::wholeYear());
    const BalanceRow before = stored(Caixa);
    EXPECT_DOUBLE_EQ(before.sAtu[11], 1060.0);

    addEntry(QDate(Year, 3, 20), Caixa, 15.5, QVariant());
    addEntry(QDate(Year, 5, 20), Caixa, 999.0, QVariant()); // outside the month asked for
    MonthlyBalances(ledger).recompute(Caixa, QDate(Year, 3, 20));
    const BalanceRow after = stored(Caixa);

    EXPECT_DOUBLE_EQ(after.vDeb[2], 15.5);
    EXPECT_DOUBLE_EQ(after.vCre[2], 40.0);
    EXPECT_DOUBLE_EQ(after.vDeb[4], 0.0) << "May keeps its sums until recomputed";
    for (int m = 0; m < 2; ++m) {
        EXPECT_DOUBLE_EQ(after.sAnt[m], before.sAnt[m]);
        EXPECT_DOUBLE_EQ(after.sAtu[m], before.sAtu[m]);
    }
    for (int m = 3; m < 12; ++m) {
        EXPECT_DOUBLE_EQ(after.sAnt[m], before.sAnt[m] + 15.5) << m;
        EXPECT_DOUBLE_EQ(after.sAtu[m], before.sAtu[m] + 15.5) << m;
    }
}

TEST_F(MonthlyBalancesTest, MonthRecomputeCreatesMissingRowWithThatMonthOnly)
{
    addEntry(QDate(Year, 1, 5), Banco, 70.0, QVariant());
    addEntry(QDate(Year, 3, 5), Banco, 30.0, QVariant());
    BalanceRow none;
    ASSERT_FALSE(MonthlyBalances(ledger).read(Banco, none));
    MonthlyBalances(ledger).recompute(Banco, QDate(Year, 3, 31));
    const BalanceRow row = stored(Banco);
    EXPECT_DOUBLE_EQ(row.vDeb[0], 0.0);
    EXPECT_DOUBLE_EQ(row.vDeb[2], 30.0);
    EXPECT_DOUBLE_EQ(row.sAtu[11], 30.0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANOAUX where N_CONTA = :p0"), {Banco}).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select ID_PLANO from C_PLANOAUX where N_CONTA = :p0"), {Banco}),
              scalar(QStringLiteral("select ID_PLANO from C_PLANO where N_CONTA = :p0"), {Banco}));
}

TEST_F(MonthlyBalancesTest, ClosingFlagsCaptureTheSnapshotColumns)
{
    setOpening(Receita, -500);
    addEntry(QDate(Year, 6, 30), Receita, QVariant(), 200.0);
    MonthlyBalances(ledger).recompute(Receita, MonthlyBalances::wholeYear());
    ASSERT_DOUBLE_EQ(figure(Receita, col("S_ATU_", 6)), -700.0);

    // Posting the June closing: June's figures before the computation are kept.
    addEntry(QDate(Year, 6, 30), Receita, 700.0, QVariant(), 3, 3, QStringLiteral("F06"));
    MonthlyBalances(ledger).recompute(Receita, QDate(Year, 6, 30), MonthlyBalances::Closing::Posting, 6);
    EXPECT_DOUBLE_EQ(figure(Receita, col("X_ATU_", 6)), -700.0);
    EXPECT_DOUBLE_EQ(figure(Receita, col("X_ANT_", 6)), -500.0);
    EXPECT_DOUBLE_EQ(figure(Receita, col("X_DEB_", 6)), 700.0);
    EXPECT_DOUBLE_EQ(figure(Receita, col("S_ATU_", 6)), 0.0);
    EXPECT_DOUBLE_EQ(figure(Receita, col("X_ATU_", 7)), 0.0) << "other months untouched";

    // Deleting it: every month's snapshot follows the new chain.
    exec(QStringLiteral("delete from C_LANCAMENTOS where LOTE = 'F06'"));
    MonthlyBalances(ledger).recompute(Receita, QDate(Year, 6, 30), MonthlyBalances::Closing::Deleting);
    for (int m = 6; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(figure(Receita, col("X_ATU_", m)), -700.0) << m;
    EXPECT_DOUBLE_EQ(figure(Receita, col("X_ATU_", 1)), -500.0);
}

TEST_F(MonthlyBalancesTest, RebuildSumsChainsAndTidiesTheYear)
{
    setOpening(Caixa, 100);
    setOpening(Caixa, 55);                   // a second row of the same account
    setOpening(Disponivel, 999);             // synthetic: rebuilt to zero
    setOpening(QStringLiteral("7.7.7.77.777"), 12); // no longer in the chart
    setOpening(Caixa, 321, Year - 1);        // another year stays
    addEntry(QDate(Year, 2, 1), Caixa, 10.0, QVariant());
    addEntry(QDate(Year, 2, 9), Caixa, QVariant(), 4.0);
    addEntry(QDate(Year, 4, 3), Disponivel, 8.0, QVariant());
    addEntry(QDate(Year - 1, 2, 1), Caixa, 500.0, QVariant()); // another year

    QStringList reported;
    MonthlyBalances::RebuildCallbacks cb;
    cb.entryOnSyntheticAccount = [&](const QDate &d, const QString &a) {
        reported << d.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + a;
    };
    cb.createMissingAccount = [](const QString &) { ADD_FAILURE() << "no missing account here"; return false; };
    EXPECT_TRUE(MonthlyBalances(ledger).rebuild(cb));

    EXPECT_EQ(reported, QStringList{QStringLiteral("03/04/2024 1.1.1.01")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANOAUX where ANO = :p0 and N_CONTA = :p1"), {Year, Caixa})
                  .toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANOAUX where N_CONTA = '7.7.7.77.777'")).toInt(), 0);
    EXPECT_DOUBLE_EQ(figure(Caixa, col("S_ATU_", 12)), 106.0);
    EXPECT_DOUBLE_EQ(figure(Caixa, col("V_DEB_", 2)), 10.0);
    EXPECT_DOUBLE_EQ(figure(Caixa, col("S_ANT_", 1), Year - 1), 321.0) << "other years are not touched";
    for (const char *p : {"S_ANT_", "V_DEB_", "S_ATU_"})
        for (int m = 1; m <= 12; ++m)
            EXPECT_DOUBLE_EQ(figure(Disponivel, col(p, m)), 0.0) << p << m;
    // Every chart account has its row.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANOAUX where ANO = :p0"), {Year}).toInt(),
              scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = :p0"), {Company}).toInt());
}

TEST_F(MonthlyBalancesTest, RebuildWithEntriesOnAMissingAccount)
{
    const QString ghost = QStringLiteral("1.1.1.01.099");
    addEntry(QDate(Year, 5, 2), ghost, 30.0, QVariant());
    setOpening(ghost, 5);
    setOpening(ghost, 8, Year - 1);

    {
        SCOPED_TRACE("No keeps the other years' rows and the entries");
        MonthlyBalances::RebuildCallbacks cb;
        QStringList asked;
        cb.createMissingAccount = [&](const QString &a) { asked << a; return false; };
        EXPECT_TRUE(MonthlyBalances(ledger).rebuild(cb));
        EXPECT_EQ(asked, QStringList{ghost});
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANOAUX where N_CONTA = :p0 and ANO = :p1"),
                         {ghost, Year}).toInt(), 0);
        EXPECT_DOUBLE_EQ(figure(ghost, col("S_ANT_", 1), Year - 1), 8.0);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where N_CONTA = :p0"), {ghost}).toInt(), 1);
    }
    {
        SCOPED_TRACE("Yes creates the account and leaves the chain for the next run");
        MonthlyBalances::RebuildCallbacks cb;
        cb.createMissingAccount = [](const QString &) { return true; };
        EXPECT_FALSE(MonthlyBalances(ledger).rebuild(cb));
        EXPECT_EQ(scalar(QStringLiteral("select GRAU from C_PLANO where N_CONTA = :p0"), {ghost}).toInt(), 5);
        EXPECT_DOUBLE_EQ(figure(ghost, col("V_DEB_", 5)), 30.0);
        EXPECT_DOUBLE_EQ(figure(ghost, col("S_ATU_", 12)), 0.0) << "not chained yet";
        EXPECT_TRUE(MonthlyBalances(ledger).rebuild(cb));
        EXPECT_DOUBLE_EQ(figure(ghost, col("S_ATU_", 12)), 30.0);
    }
}

TEST_F(MonthlyBalancesTest, RenumberFollowsDateLotAndOldNumberKeepingLoted)
{
    addEntry(QDate(Year, 2, 1), Caixa, 10.004, QVariant(), 7, 7, QStringLiteral("B"));
    addEntry(QDate(Year, 2, 1), Banco, QVariant(), 10.0, 9, 7, QStringLiteral("A"));
    addEntry(QDate(Year, 1, 3), Caixa, 1.0, QVariant(), 50, 50);
    addEntry(QDate(Year, 2, 1), Caixa, 3.0, QVariant(), 8, 7, QStringLiteral("B"));
    addEntry(QDate(Year + 1, 1, 1), Caixa, 3.0, QVariant(), 1, 1);
    MonthlyBalances(ledger).renumber();
    db.transaction()->commitRetaining();

    Query q(db.database(), db.transaction());
    q.setSql(QStringLiteral("select N_LANCE, LOTED, VR_DEBITO, VR_CREDITO, N_CONTA from C_LANCAMENTOS "
                            "where extract(year from DATAL) = 2024 order by N_LANCE"));
    QStringList got;
    for (q.open(); !q.eof(); q.next())
        got << QStringLiteral("%1/%2 %3 %4 %5").arg(q.asInteger(QStringLiteral("N_LANCE")))
                   .arg(q.asInteger(QStringLiteral("LOTED")))
                   .arg(q.value(QStringLiteral("VR_DEBITO")).toString(), q.value(QStringLiteral("VR_CREDITO")).toString(),
                        q.asString(QStringLiteral("N_CONTA")).trimmed());
    EXPECT_EQ(got, (QStringList{QStringLiteral("1/50 1 0 1.1.1.01.001"), QStringLiteral("2/7 0 10 1.1.1.01.002"),
                                QStringLiteral("3/7 10 0 1.1.1.01.001"), QStringLiteral("4/7 3 0 1.1.1.01.001")}));
    EXPECT_EQ(scalar(QStringLiteral("select N_LANCE from C_LANCAMENTOS where extract(year from DATAL) = 2025")).toInt(), 1);
}
