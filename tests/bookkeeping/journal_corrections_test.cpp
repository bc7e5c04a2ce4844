#include "bk_fixture.h"

#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/JournalCorrections.h"
#include "bookkeeping/MonthlyBalances.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kx::bookkeeping;

class JournalCorrectionsTest : public BooksTest
{
protected:
    QVariant column(const QString &col, int nLance)
    {
        // Column names come from the tests themselves.
        return scalar(QStringLiteral("select %1 from C_LANCAMENTOS where COD_EMP = :p0 and N_LANCE = :p1").arg(col),
                      {Company, nLance});
    }

    void setCounterpart(int nLance, const QString &account)
    {
        exec(QStringLiteral("update C_LANCAMENTOS set CPARTI = :p0 where N_LANCE = :p1"), {account, nLance});
    }
};

TEST(LotDeletion, ClosedYearKeepsAllButItsClosingLots)
{
    const struct { bool closed; const char *lote; bool closingMode; bool allowed; } cases[] = {
        {false, "", false, true},   {false, "FOL", false, true}, {true, "", false, false},
        {true, "ABC", false, false}, {true, "F12", false, true}, {true, "F03", false, true},
        {true, "FOL", false, false}, // a payroll lot is not a closing lot
        {true, "", true, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lotDeletionAllowed(c.closed, QString::fromLatin1(c.lote), c.closingMode), c.allowed)
            << c.closed << " '" << c.lote << "' " << c.closingMode;
}

TEST_F(JournalCorrectionsTest, DeletingALotDayTakesOnlyThatLotAndDay)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("Kordex.log"));
    const QDate day(Year, 5, 6);
    addEntry(day, Caixa, 40.0, QVariant(), 10, 10);                      // no lot code
    addEntry(day, Receita, QVariant(), 40.0, 11, 10);
    addEntry(day, Caixa, 7.0, QVariant(), 12, 12, QStringLiteral("FOL")); // another lot, same day
    addEntry(day.addDays(1), Caixa, 3.0, QVariant(), 13, 13);             // same lot code, next day
    exec(QStringLiteral("insert into C_CONC (ID, COD_EMP, DOC, DATAV, VALOR, N_CONTA, ID_LANCA) select 1, 7, 'D1', "
                        "DATAL, 40, N_CONTA, ID from C_LANCAMENTOS where N_LANCE = 10"));
    MonthlyBalances(ledger).recompute(Caixa, MonthlyBalances::wholeYear());
    ASSERT_DOUBLE_EQ(figure(Caixa, QStringLiteral("V_DEB_05")), 50.0);

    EntryMaintenance(ledger, log).deleteRows(loadLotDay(ledger, day, QString()), QString());

    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt(), 2);
    EXPECT_TRUE(column(QStringLiteral("ID"), 12).isValid());
    EXPECT_TRUE(column(QStringLiteral("ID"), 13).isValid());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_CONC")).toInt(), 0);
    EXPECT_DOUBLE_EQ(figure(Caixa, QStringLiteral("V_DEB_05")), 10.0);
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("S_ATU_12")), 0.0);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_EQ(text.count("\r\n"), 2);
}

TEST_F(JournalCorrectionsTest, TransferCarriesCounterpartsAndBalances)
{
    addEntry(QDate(Year, 2, 1), Caixa, 100.0, QVariant(), 1, 1);
    addEntry(QDate(Year, 2, 1), Receita, QVariant(), 100.0, 2, 1);
    setCounterpart(1, Receita);
    setCounterpart(2, Caixa);
    addEntry(QDate(Year - 1, 2, 1), Caixa, 9.0, QVariant(), 1, 1); // another year stays
    MonthlyBalances(ledger).recompute(Caixa, MonthlyBalances::wholeYear());

    {
        SCOPED_TRACE("a synthetic destination is refused and nothing moves");
        EXPECT_THROW(JournalCorrections(ledger).transfer(Caixa, Disponivel), DbError);
        EXPECT_THROW(JournalCorrections(ledger).transfer(Caixa, QStringLiteral("9.9")), DbError);
        EXPECT_EQ(column(QStringLiteral("N_CONTA"), 1).toString().trimmed(), Caixa);
    }
    EXPECT_EQ(JournalCorrections(ledger).transfer(Caixa, Banco), 1);
    EXPECT_EQ(column(QStringLiteral("N_CONTA"), 1).toString().trimmed(), Banco);
    EXPECT_EQ(column(QStringLiteral("CPARTI"), 2).toString().trimmed(), Banco);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where N_CONTA = :p0"), {Caixa}).toInt(), 1)
        << "last year's row";
    EXPECT_DOUBLE_EQ(figure(Caixa, QStringLiteral("S_ATU_12")), 0.0);
    EXPECT_DOUBLE_EQ(figure(Banco, QStringLiteral("S_ATU_12")), 100.0);
    EXPECT_EQ(JournalCorrections(ledger).transfer(Fornecedor, Banco), 0) << "an origin without rows";
}

TEST_F(JournalCorrectionsTest, RoundingHalvesToEvenKeepsSignAndBalances)
{
    const struct { QVariant before; QVariant after; } cases[] = {
        {0.125, 0.12}, {0.375, 0.38}, {-0.125, -0.12}, {-2.675, -2.68}, {10.0, 10.0}, {0.0, 0.0}, {QVariant(), QVariant()},
    };
    int n = 0;
    for (const auto &c : cases)
        addEntry(QDate(Year, 3, 1), Caixa, c.before, QVariant(), ++n, 1);
    const int changed = JournalCorrections(ledger).roundAmounts();
    EXPECT_EQ(changed, 4);
    n = 0;
    double total = 0;
    for (const auto &c : cases) {
        const QVariant got = column(QStringLiteral("VR_DEBITO"), ++n);
        EXPECT_EQ(got.isNull(), c.after.isNull()) << n;
        EXPECT_DOUBLE_EQ(got.toDouble(), c.after.toDouble()) << n;
        total += c.after.toDouble();
    }
    EXPECT_NEAR(figure(Caixa, QStringLiteral("S_ATU_03")), total, 1e-9);
    EXPECT_EQ(JournalCorrections(ledger).roundAmounts(), 0) << "a second run has nothing to do";
}

TEST_F(JournalCorrectionsTest, CashSidesSwapOnceAndNeverZeroAValue)
{
    const QDate day(Year, 6, 3);
    addEntry(day, Caixa, 80.0, QVariant(), 1, 1);
    addEntry(day, Receita, QVariant(), 80.0, 2, 1);
    addEntry(day, Caixa, QVariant(), 5.0, 3, 3);      // already a credit
    addEntry(day, Fornecedor, 5.0, QVariant(), 4, 3);
    addEntry(day, Caixa, 9.0, QVariant(), 5, 5);      // no true pair after it
    addEntry(day, Banco, QVariant(), 8.0, 6, 5);

    EXPECT_EQ(JournalCorrections(ledger).swapCashSides({day, day}), 1) << "a day listed twice is worked once";
    const struct { int n; double debit, credit; } expected[] = {
        {1, 0, 80}, {2, 80, 0}, {3, 0, 5}, {4, 5, 0}, {5, 9, 0}, {6, 0, 8}};
    auto check = [&] {
        for (const auto &e : expected) {
            EXPECT_DOUBLE_EQ(amount(column(QStringLiteral("VR_DEBITO"), e.n)), e.debit) << e.n;
            EXPECT_DOUBLE_EQ(amount(column(QStringLiteral("VR_CREDITO"), e.n)), e.credit) << e.n;
        }
    };
    check();
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("S_ATU_06")), 80.0);
    EXPECT_EQ(JournalCorrections(ledger).swapCashSides({day}), 0);
    check();
}

TEST_F(JournalCorrectionsTest, DecemberCloseOpensTheNextYear)
{
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ATU_12) "
                         "values (gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, 70.5)"),
         {Company, Caixa, Year - 1});
    setOpening(Caixa, 1);
    setOpening(Banco, 2); // no row last year
    MonthlyBalances balances(ledger);
    EXPECT_EQ(balances.carryDecember(), 1);
    EXPECT_DOUBLE_EQ(figure(Caixa, QStringLiteral("S_ANT_01")), 70.5);
    EXPECT_DOUBLE_EQ(figure(Banco, QStringLiteral("S_ANT_01")), 2.0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANOAUX where ANO = :p0"), {Year}).toInt(), 2);
}
