#include "cash/CashBalances.h"
#include "cash/CashEntries.h"
#include "data/DeletionLog.h"
#include "platform/db/DbError.h"
#include "tests/cash/cash_fixture.h"

using kx::cash::CashBalances;
using kx::cash::CashEntries;
using kx::cash::CashRowAmounts;
using kx::cash::CashState;
using kx::cash::CashView;

namespace {

const QString Sales = QStringLiteral("1.01.01");
const QString Expenses = QStringLiteral("2.01.07");
const QString Bank = QStringLiteral("4455-6");

QVariant at(int y, int m, int d)
{
    return QDate(y, m, d).startOfDay();
}

} // namespace

// The row's amount goes to one month total, by its kind and whether it is paid.
TEST(CashMonthTotal, EachRowCountsInOneColumn)
{
    const struct
    {
        const char *kind;
        QDate paid;
        double valuePaid;
        QDate due;
        double value;
        const char *column; // empty: counts nowhere
        int year;
        double amount;
    } cases[] = {
        {"R", {2024, 3, 9}, 100, {2024, 4, 1}, 120, "V_DEB_03", 2024, 100},
        {"P", {2024, 11, 30}, 55.5, {}, 0, "V_CRE_11", 2024, 55.5},
        {"P", {}, 0, {2024, 1, 31}, 70, "PV_CRE_01", 2024, 70},
        {"R", {}, 0, {2023, 12, 1}, 80, "RV_DEB_12", 2023, 80},
        {"r", {}, -5, {2024, 6, 1}, 10, "RV_DEB_06", 2024, 10},
        {"R", {}, 0, {2024, 6, 1}, -10, "", 0, 0},
        {"X", {2024, 6, 1}, 10, {2024, 6, 1}, 10, "", 0, 0},
        {"P", {}, 0, {}, 10, "", 0, 0},
    };
    for (const auto &c : cases) {
        CashRowAmounts row;
        row.kind = QString::fromLatin1(c.kind).toUpper();
        row.paid = c.paid;
        row.valuePaid = c.valuePaid;
        row.due = c.due;
        row.value = c.value;
        const auto total = kx::cash::monthTotalOf(row);
        if (!*c.column) {
            EXPECT_FALSE(total.has_value()) << c.kind;
            continue;
        }
        ASSERT_TRUE(total.has_value()) << c.column;
        EXPECT_EQ(total->column, QLatin1String(c.column));
        EXPECT_EQ(total->year, c.year);
        EXPECT_EQ(total->amount, c.amount);
    }
}

// A memo of 250 characters keeps 199; runs of blanks and line breaks become
// their first character; the caret goes to the first double blank.
TEST(CashHistory, TheMemoIsCompacted)
{
    const QString long250 = QStringLiteral("  ") + QString(250, QLatin1Char('A'));
    EXPECT_EQ(kx::cash::compactHistory(long250), QString(199, QLatin1Char('A')));
    EXPECT_EQ(kx::cash::compactHistory(QStringLiteral("PAGTO   LUZ\r\n\r\nMARCO ")), QStringLiteral("PAGTO LUZ\rMARCO"));
    EXPECT_EQ(kx::cash::compactHistory(QStringLiteral("\n\tALUGUEL\t\tLOJA  ")), QStringLiteral("ALUGUEL\tLOJA"));
    EXPECT_EQ(kx::cash::historyCaret(QStringLiteral("VR REC  DUPL")), 7);
    EXPECT_EQ(kx::cash::historyCaret(QStringLiteral("VR REC")), 7);
    EXPECT_EQ(kx::cash::historyCaret(QString(300, QLatin1Char('B'))), 199);
}

// Service "A" of a customer registered in 2004 or before costs 16 less.
TEST(CashServiceCustomer, TheOldServiceAIsCheaper)
{
    const struct
    {
        const char *service;
        QVariant registered;
        double expected;
    } cases[] = {
        {"A", QDate(2004, 6, 15), 84},     {"A ", QDateTime(QDate(2004, 12, 31), QTime(23, 0)), 84},
        {"A", QDate(2005, 1, 1), 100},     {"A", QVariant(), 100},
        {"B", QDate(2003, 1, 1), 100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::cash::serviceCustomerValue(100, QLatin1String(c.service), c.registered), c.expected)
            << c.service << " " << c.registered.toString().toStdString();
    EXPECT_EQ(kx::cash::newDocumentNumber(1520), QStringLiteral("1520-1"));
}

class CashEntriesTest : public CashTest
{
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        prepare();
    }

    void prepare()
    {
        entries = std::make_unique<CashEntries>(*dm);
        state.openYear(2024);
        kx::cash::CashYearOpening opening(*dm);
        opening.openYear(state, 0);
        exec(QStringLiteral("insert into X_CON (COD_BANCO, NUM_AGENCIA, NUM_CONTA, COD_EMP) values ('001', '1234', "
                            ":p0, 7)"),
             {Bank});
        exec(QStringLiteral("insert into X_CON (COD_BANCO, NUM_AGENCIA, NUM_CONTA, COD_EMP) values ('001', '1234', "
                            ":p0, 99999)"),
             {Bank});
        dm->Tran_Main->commitRetaining();
        openList();
    }

    void openList()
    {
        kx::data::reabre(dm->XS_CPR, {QStringLiteral("select * from X_CPR where COD_EMP in (7, 99999) order by ID_CPR"),
                                      {}});
    }

    // A row typed into the list and saved.
    QVariant save(const QString &kind, const QVariant &paid, double valuePaid, const QVariant &due, double value,
                  const QString &account = Sales, CashEntries *with = nullptr, Dataset *list = nullptr)
    {
        Dataset *ds = list ? list : dm->XS_CPR;
        ds->append();
        ds->setValue(QStringLiteral("COD_TIPO_LAN"), kind);
        ds->setValue(QStringLiteral("COD_CONTA"), account);
        ds->setValue(QStringLiteral("NUM_CONTA"), Bank);
        ds->setValue(QStringLiteral("DATA_PAGAMENTO"), paid);
        ds->setValue(QStringLiteral("VALOR_PAGO"), valuePaid);
        ds->setValue(QStringLiteral("VENCIMENTO"), due);
        ds->setValue(QStringLiteral("VALOR"), value);
        (with ? *with : *entries).save(state, Company, *ds);
        return ds->value(QStringLiteral("ID_CPR"));
    }

    double cax(const QString &column, const QString &account = Sales, int year = 2024, int company = 7)
    {
        return scalar(QStringLiteral("select %1 from X_CAX where COD_EMP = :p0 and ANO = :p1 and COD_CONTA = :p2")
                          .arg(column),
                      {company, year, account})
            .toDouble();
    }

    double con(const QString &column, const QString &number = Bank, int company = 7)
    {
        return scalar(QStringLiteral("select %1 from X_CON where COD_EMP = :p0 and NUM_CONTA = :p1").arg(column),
                      {company, number})
            .toDouble();
    }

    // The month debits and credits of the company's rows.
    QString snapshot(const QString &table)
    {
        QStringList out;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select * from %1 where COD_EMP = 7 order by 1, 2, 3").arg(table));
        for (q.open(); !q.eof(); q.next())
            for (int i = 0; i < q.fieldCount(); ++i)
                if (q.fieldName(i).contains(QLatin1String("V_DEB")) || q.fieldName(i).contains(QLatin1String("V_CRE")))
                    out << q.fieldName(i) + QLatin1Char('=') + QString::number(q.value(i).toDouble());
        return out.join(QLatin1Char(' '));
    }

    CashState state;
    std::unique_ptr<CashEntries> entries;
};

// A receipt edited from 100,00 in March to 80,00 in April: March loses 100,
// April gains 80, in the cash account and in its bank account; the
// recomputation finds the same figures.
TEST_F(CashEntriesTest, AnEditTakesTheOldAmountOut)
{
    const QVariant edited = save(QStringLiteral("R"), at(2024, 3, 10), 100, QVariant(), 0);
    save(QStringLiteral("R"), at(2024, 3, 20), 30, QVariant(), 0);
    EXPECT_EQ(cax(QStringLiteral("V_DEB_03")), 130);
    EXPECT_EQ(con(QStringLiteral("V_DEB_03")), 130);

    ASSERT_TRUE(dm->XS_CPR->locate(QStringLiteral("ID_CPR"), edited));
    dm->XS_CPR->edit();
    dm->XS_CPR->setValue(QStringLiteral("DATA_PAGAMENTO"), at(2024, 4, 2));
    dm->XS_CPR->setValue(QStringLiteral("VALOR_PAGO"), 80.0);
    entries->save(state, Company, *dm->XS_CPR);
    onlyCommitted();
    EXPECT_EQ(cax(QStringLiteral("V_DEB_03")), 30);
    EXPECT_EQ(cax(QStringLiteral("V_DEB_04")), 80);
    EXPECT_EQ(con(QStringLiteral("V_DEB_03")), 30);
    EXPECT_EQ(con(QStringLiteral("V_DEB_04")), 80);

    // Moving it to another account moves its amount too.
    openList();
    ASSERT_TRUE(dm->XS_CPR->locate(QStringLiteral("ID_CPR"), edited));
    dm->XS_CPR->edit();
    dm->XS_CPR->setValue(QStringLiteral("COD_CONTA"), Expenses);
    entries->save(state, Company, *dm->XS_CPR);
    EXPECT_EQ(cax(QStringLiteral("V_DEB_04")), 0);
    EXPECT_EQ(cax(QStringLiteral("V_DEB_04"), Expenses), 80);

    const QString before = snapshot(QStringLiteral("X_CAX")) + snapshot(QStringLiteral("X_CON"));
    CashBalances balances(*dm);
    for (const QString &account : {Sales, Expenses})
        balances.recomputeAccount(state, Company, account, kx::cash::WholeYear);
    balances.recomputeBankAccounts(state, Company);
    EXPECT_EQ(snapshot(QStringLiteral("X_CAX")) + snapshot(QStringLiteral("X_CON")), before);
}

// Without counterpart a payable names the generic supplier and customer, a
// receipt the generic customer; open items count by due date; a row of
// another year stays out of the open year's totals and the bank account's.
TEST_F(CashEntriesTest, CounterpartsAndTheMonthOfAnOpenItem)
{
    state.view = CashView::ContasPagar;
    const QVariant payable = save(QStringLiteral("P"), QVariant(), 0, at(2024, 5, 10), 250);
    EXPECT_EQ(dm->XS_CPR->value(QStringLiteral("COD_FORNECEDOR")).toInt(), 99999);
    EXPECT_EQ(dm->XS_CPR->value(QStringLiteral("COD_CLIENTE")).toInt(), 99999);
    EXPECT_EQ(cax(QStringLiteral("PV_CRE_05")), 250);
    EXPECT_EQ(con(QStringLiteral("PV_CRE_05")), 250);

    state.view = CashView::ContasReceber;
    dm->XS_CPR->append();
    dm->XS_CPR->setValue(QStringLiteral("COD_TIPO_LAN"), QStringLiteral("R"));
    dm->XS_CPR->setValue(QStringLiteral("COD_CLIENTE"), 15);
    dm->XS_CPR->setValue(QStringLiteral("COD_FORNECEDOR"), 0);
    entries->save(state, Company, *dm->XS_CPR);
    EXPECT_EQ(dm->XS_CPR->value(QStringLiteral("COD_CLIENTE")).toInt(), 15);
    EXPECT_EQ(dm->XS_CPR->value(QStringLiteral("COD_FORNECEDOR")).toInt(), 0);
    save(QStringLiteral("R"), QVariant(), 0, at(2024, 5, 11), 40);
    EXPECT_EQ(dm->XS_CPR->value(QStringLiteral("COD_CLIENTE")).toInt(), 99999);
    EXPECT_TRUE(dm->XS_CPR->value(QStringLiteral("COD_FORNECEDOR")).isNull());
    EXPECT_EQ(cax(QStringLiteral("RV_DEB_05")), 40);

    // Due on 10/03 of the next year: not in March of 2024.
    save(QStringLiteral("R"), QVariant(), 0, at(2025, 3, 10), 60);
    EXPECT_EQ(cax(QStringLiteral("RV_DEB_03")), 0);
    EXPECT_EQ(con(QStringLiteral("RV_DEB_03")), 0);
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where COD_EMP = 7")), 4);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where ID_CPR = :p0"), {payable}), 1);
}

// In office mode a row typed on the entry page is the office's.
TEST_F(CashEntriesTest, TheOfficesRowsCarryItsCode)
{
    state.officeMode = 1;
    save(QStringLiteral("P"), at(2024, 2, 1), 12.34, QVariant(), 0);
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where COD_EMP = 99999")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where COD_EMP = 7")), 0);
    EXPECT_EQ(con(QStringLiteral("V_CRE_02"), Bank, 99999), 12.34);
    EXPECT_EQ(con(QStringLiteral("V_CRE_02"), Bank, 7), 0);
}

// Deleting takes the row's amount out of its own bank account and rebuilds
// its own cash account, logs it byte for byte in the cash view only, and a
// log that can't be written leaves row and totals as they were.
TEST_F(CashEntriesTest, DeletionUsesTheRowsOwnAccounts)
{
    const QVariant receipt = save(QStringLiteral("R"), at(2024, 3, 10), 100, at(2024, 3, 8), 100, Expenses);
    dm->XS_CPR->edit();
    dm->XS_CPR->setValue(QStringLiteral("COD_CLIENTE"), 321);
    entries->save(state, Company, *dm->XS_CPR);
    const QVariant payment = save(QStringLiteral("P"), at(2024, 3, 11), 25, QVariant(), 0, Expenses);
    // Another desk's stale figure: the rebuild after the deletion drops it.
    exec(QStringLiteral("update X_CAX set V_CRE_07 = 999 where COD_EMP = 7 and ANO = 2024 and COD_CONTA = :p0"),
         {Expenses});
    exec(QStringLiteral("update X_CAX set V_CRE_07 = 999 where COD_EMP = 7 and ANO = 2024 and COD_CONTA = :p0"),
         {Sales});
    // The chart shows another account than the row's.
    dm->XS_CAP->open();
    ASSERT_TRUE(dm->XS_CAP->locate(QStringLiteral("COD_CONTA"), Sales));

    const QString logPath = QDir(program.path()).filePath(QStringLiteral("Kordex.log"));
    ASSERT_TRUE(QDir().mkpath(logPath)); // a folder where the log should be: it can't be written
    ASSERT_TRUE(dm->XS_CPR->locate(QStringLiteral("ID_CPR"), receipt));
    EXPECT_THROW(entries->remove(state, Company, *dm->XS_CPR), DbError);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where COD_EMP = 7")), 2);
    EXPECT_EQ(con(QStringLiteral("V_DEB_03")), 100);
    EXPECT_EQ(cax(QStringLiteral("V_DEB_03"), Expenses), 100);
    EXPECT_EQ(cax(QStringLiteral("V_CRE_07"), Expenses), 999);
    ASSERT_TRUE(QDir().rmdir(logPath));

    openList();
    ASSERT_TRUE(dm->XS_CPR->locate(QStringLiteral("ID_CPR"), receipt));
    entries->remove(state, Company, *dm->XS_CPR);
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where COD_EMP = 7")), 1);
    EXPECT_EQ(con(QStringLiteral("V_DEB_03")), 0);
    EXPECT_EQ(con(QStringLiteral("V_CRE_03")), 25);
    EXPECT_EQ(cax(QStringLiteral("V_DEB_03"), Expenses), 0);
    EXPECT_EQ(cax(QStringLiteral("V_CRE_03"), Expenses), 25);
    EXPECT_EQ(cax(QStringLiteral("V_CRE_07"), Expenses), 0);
    EXPECT_EQ(cax(QStringLiteral("V_CRE_07"), Sales), 999);
    EXPECT_EQ(logBytes(), QByteArrayLiteral("Deletado CPR: 321-08/03/2024 no dia 05/03/2024 14:30:00\r\n"));

    // The same deletion in the receivables view writes nothing.
    state.view = CashView::ContasReceber;
    openList();
    ASSERT_TRUE(dm->XS_CPR->locate(QStringLiteral("ID_CPR"), payment));
    entries->remove(state, Company, *dm->XS_CPR);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where COD_EMP = 7")), 0);
    EXPECT_EQ(logBytes(), QByteArrayLiteral("Deletado CPR: 321-08/03/2024 no dia 05/03/2024 14:30:00\r\n"));
}

// Taking out more than a total holds leaves that total alone.
TEST_F(CashEntriesTest, ATotalNeverGoesBelowWhatItHeld)
{
    const QVariant id = save(QStringLiteral("R"), at(2024, 6, 1), 50, QVariant(), 0);
    exec(QStringLiteral("update X_CON set V_DEB_06 = 20 where COD_EMP = 7 and NUM_CONTA = :p0"), {Bank});
    ASSERT_TRUE(dm->XS_CPR->locate(QStringLiteral("ID_CPR"), id));
    entries->remove(state, Company, *dm->XS_CPR);
    EXPECT_EQ(con(QStringLiteral("V_DEB_06")), 20);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR")), 0);
}

// Two desks on the loopback server save on the same account: both amounts
// count. While one holds the total unsaved, the other's save is refused
// with a message and keeps the typed row; saved again later it counts once.
TEST_F(CashEntriesTest, TwoDesksSaveOnTheSameAccount)
{
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    openCompany(Company);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    openList();
    dm->XS_CAP->open();
    auto other = deskModule(*server, db.path());
    other->XS_CAP->open();
    kx::data::reabre(other->XS_CPR, {QStringLiteral("select * from X_CPR where COD_EMP = 7"), {}});
    CashEntries otherEntries(*other);
    // What the other desk sees committed.
    const auto seen = [&](const QString &sql) {
        Query q(other->DB_Main, other->Tran_Main);
        q.setSql(sql);
        q.open();
        return q.value(0);
    };

    save(QStringLiteral("R"), at(2024, 8, 1), 10, QVariant(), 0);
    save(QStringLiteral("R"), at(2024, 8, 2), 20, QVariant(), 0, Sales, &otherEntries, other->XS_CPR);
    save(QStringLiteral("R"), at(2024, 8, 3), 30, QVariant(), 0);
    EXPECT_EQ(seen(QStringLiteral("select V_DEB_08 from X_CAX where COD_EMP = 7 and ANO = 2024 and "
                                       "COD_CONTA = '1.01.01'"))
                  .toDouble(),
              60);

    // The other desk holds the month's total, uncommitted.
    Query hold(other->DB_Main, other->Tran_Main);
    hold.setSql(QStringLiteral("update X_CAX set V_DEB_08 = V_DEB_08 where COD_EMP = 7 and ANO = 2024 and "
                               "COD_CONTA = '1.01.01'"));
    hold.exec();
    try {
        save(QStringLiteral("R"), at(2024, 8, 4), 40, QVariant(), 0);
        ADD_FAILURE() << "saved over a held total";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), CashEntries::SaveConflict);
    }
    EXPECT_EQ(dm->XS_CPR->state(), Dataset::State::Insert);
    EXPECT_EQ(dm->XS_CPR->value(QStringLiteral("VALOR_PAGO")).toDouble(), 40);
    other->Tran_Main->commitRetaining();
    entries->save(state, Company, *dm->XS_CPR);
    EXPECT_EQ(seen(QStringLiteral("select V_DEB_08 from X_CAX where COD_EMP = 7 and ANO = 2024 and "
                                       "COD_CONTA = '1.01.01'"))
                  .toDouble(),
              100);
    EXPECT_EQ(seen(QStringLiteral("select count(*) from X_CPR where COD_EMP = 7")).toInt(), 4);
    EXPECT_EQ(seen(QStringLiteral("select count(distinct ID_CPR) from X_CPR")).toInt(), 4);
}
