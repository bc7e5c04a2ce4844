#include "bk_fixture.h"

#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/YearEndClosing.h"
#include "platform/db/DbError.h"

using namespace kx::bookkeeping;

// Company 7's books of 2024 with a revenue, two expenses and the equity
// account the result goes to.
class YearEndClosingTest : public BooksTest
{
protected:
    static inline const QString Despesa = QStringLiteral("4.1.1.01.001");
    static inline const QString Aluguel = QStringLiteral("4.1.1.01.002");
    static inline const QString Lucros = QStringLiteral("2.3.1.01.001");
    static inline const QString Historico = QStringLiteral("  ENCERRAMENTO  ");

    void SetUp() override
    {
        BooksTest::SetUp();
        addAccount(Lucros, 5, QStringLiteral("LUCROS ACUMULADOS"));
        addAccount(Despesa, 5, QStringLiteral("DESPESAS GERAIS"));
        addAccount(Aluguel, 5, QStringLiteral("ALUGUEL"));
    }

    // Sales of 100,00 and expenses of 40,00 in March, none of rent, up to entry 57.
    void typicalYear()
    {
        addEntry(QDate(Year, 3, 10), Caixa, 100.0, QVariant(), 50);
        addEntry(QDate(Year, 3, 10), Receita, QVariant(), 100.0, 51);
        addEntry(QDate(Year, 3, 12), Despesa, 40.0, QVariant(), 52);
        addEntry(QDate(Year, 3, 12), Caixa, QVariant(), 40.0, 53);
        addEntry(QDate(Year, 4, 2), Aluguel, 15.0, QVariant(), 56);
        addEntry(QDate(Year, 4, 2), Aluguel, QVariant(), 15.0, 57);
        rebuild();
    }

    void rebuild()
    {
        ASSERT_TRUE(MonthlyBalances(ledger).rebuild({}));
        db.transaction()->commitRetaining();
    }

    struct Row
    {
        int nLance;
        QString account, counterpart;
        double debit, credit;
    };
    QList<Row> lotRows(const QString &lot = QStringLiteral("F06"))
    {
        QList<Row> rows;
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select N_LANCE, N_CONTA, CPARTI, VR_DEBITO, VR_CREDITO, LOTED, DATAL, HISTORICO "
                                "from C_LANCAMENTOS where COD_EMP = :emp and LOTE = :lote order by N_LANCE"));
        q.setParam(QStringLiteral("emp"), Company);
        q.setParam(QStringLiteral("lote"), lot);
        for (q.open(); !q.eof(); q.next()) {
            EXPECT_EQ(q.asInteger(QStringLiteral("LOTED")), 1);
            EXPECT_EQ(q.asDate(QStringLiteral("DATAL")), QDate(Year, 6, 30));
            EXPECT_EQ(q.asString(QStringLiteral("HISTORICO")), QStringLiteral("ENCERRAMENTO"));
            rows << Row{q.asInteger(QStringLiteral("N_LANCE")), q.asString(QStringLiteral("N_CONTA")).trimmed(),
                        q.asString(QStringLiteral("CPARTI")).trimmed(), q.asDouble(QStringLiteral("VR_DEBITO")),
                        q.asDouble(QStringLiteral("VR_CREDITO"))};
        }
        return rows;
    }

    YearEndClosing::Posting closeJune(const QString &result = Lucros)
    {
        YearEndClosing closing(ledger, 3);
        return closing.post(QStringLiteral("6"), result.leftJustified(20) + QStringLiteral("   LUCROS ACUMULADOS"),
                            Historico);
    }
};

TEST(YearEndClosingDates, LotAndDateOfTheFinalMonth)
{
    const struct { const char *typed; int month; const char *lot; QDate date; } cases[] = {
        {"06", 6, "F06", QDate(2024, 6, 30)},   {"02", 2, "F02", QDate(2024, 2, 29)},
        {"3", 3, "F03", QDate(2024, 3, 31)},    {"12", 12, "F12", QDate(2024, 12, 31)},
        {" 2", 2, "F02", QDate(2024, 2, 29)},   {"02", 2, "F02", QDate(2024, 2, 29)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(closingLot(QString::fromLatin1(c.typed)), QString::fromLatin1(c.lot));
        EXPECT_EQ(closingDate(2024, c.month), c.date);
    }
    EXPECT_EQ(closingDate(2023, 2), QDate(2023, 2, 28));
    EXPECT_EQ(closingAmount(1234.5), QStringLiteral("          1.234,50"));
}

TEST_F(YearEndClosingTest, ResultAccountsMoveIntoTheResultAccountWithNumbersAfterTheYearsLast)
{
    typicalYear();
    const YearEndClosing::Posting posted = closeJune();
    EXPECT_EQ(posted.refusal, YearEndClosing::Refusal::None);
    EXPECT_FALSE(posted.noResultAccounts);
    EXPECT_EQ(posted.rows, 4);
    EXPECT_EQ(posted.firstEntry, 58);

    const QList<Row> rows = lotRows();
    ASSERT_EQ(rows.size(), 4) << "the rent, at zero, has no rows";
    // The revenue's credit balance of 100,00 (stored -100): debited, the result account credited.
    EXPECT_EQ(rows[0].nLance, 58);
    EXPECT_EQ(rows[0].account, Receita);
    EXPECT_EQ(rows[0].counterpart, Lucros);
    EXPECT_DOUBLE_EQ(rows[0].debit, 100.0);
    EXPECT_DOUBLE_EQ(rows[0].credit, 0.0);
    EXPECT_EQ(rows[1].nLance, 59);
    EXPECT_EQ(rows[1].account, Lucros);
    EXPECT_EQ(rows[1].counterpart, Receita);
    EXPECT_DOUBLE_EQ(rows[1].debit, 0.0);
    EXPECT_DOUBLE_EQ(rows[1].credit, 100.0);
    // The expense's debit balance: the mirror rows.
    EXPECT_EQ(rows[2].nLance, 60);
    EXPECT_EQ(rows[2].account, Despesa);
    EXPECT_DOUBLE_EQ(rows[2].credit, 40.0);
    EXPECT_EQ(rows[3].nLance, 61);
    EXPECT_EQ(rows[3].account, Lucros);
    EXPECT_DOUBLE_EQ(rows[3].debit, 40.0);

    // June's X_ columns keep the balances before the lot; the S_ ones are closed.
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("X_ATU_06")), -100.0);
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("X_ANT_06")), -100.0);
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("S_ATU_06")), 0.0);
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("X_DEB_06")), 100.0);
    EXPECT_DOUBLE_EQ(figure(Lucros, QStringLiteral("X_ATU_06")), 0.0);
    EXPECT_DOUBLE_EQ(figure(Lucros, QStringLiteral("S_ATU_06")), -60.0);
    EXPECT_DOUBLE_EQ(figure(Lucros, QStringLiteral("S_ATU_12")), -60.0);
    EXPECT_DOUBLE_EQ(figure(Despesa, QStringLiteral("S_ATU_12")), 0.0);
    // The books balance after the closing: caixa 60 against the result 60.
    EXPECT_TRUE(posted.after.equal());
    EXPECT_DOUBLE_EQ(posted.after.assets, 60.0);
    // Committed: another desk sees the lot.
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'F06'")).toInt(), 4);
}

// A zero balance writes nothing but is re-chained from the entries; an
// import that came after the last rebuild is closed at its real balance.
TEST_F(YearEndClosingTest, BalancesAreReChainedFromTheEntriesBeforeTheyAreRead)
{
    typicalYear();
    // The rent's stored balance says 15 though its entries net to zero.
    exec(QStringLiteral("update C_PLANOAUX set S_ATU_06 = 15, V_DEB_04 = 30 where COD_EMP = :p0 and N_CONTA = :p1"),
         {Company, Aluguel});
    // An import of 25,00 more sales, balances not rebuilt.
    addEntry(QDate(Year, 5, 20), Caixa, 25.0, QVariant(), 58);
    addEntry(QDate(Year, 5, 20), Receita, QVariant(), 25.0, 59);
    ASSERT_DOUBLE_EQ(figure(Receita, QStringLiteral("S_ATU_06")), -100.0);

    closeJune();
    const QList<Row> rows = lotRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].nLance, 60);
    EXPECT_EQ(rows[0].account, Receita);
    EXPECT_DOUBLE_EQ(rows[0].debit, 125.0);
    EXPECT_DOUBLE_EQ(rows[1].credit, 125.0);
    EXPECT_EQ(rows[2].account, Despesa);
    EXPECT_DOUBLE_EQ(figure(Aluguel, QStringLiteral("S_ATU_06")), 0.0);
    EXPECT_DOUBLE_EQ(figure(Aluguel, QStringLiteral("V_DEB_04")), 15.0);
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("X_ATU_06")), -125.0);
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("S_ATU_06")), 0.0);
}

// An account the year's entries reach without a balance row is closed too.
TEST_F(YearEndClosingTest, AnAccountWithEntriesButNoBalanceRowIsClosed)
{
    typicalYear();
    addAccount(QStringLiteral("3.1.1.01.002"), 5, QStringLiteral("OUTRAS RECEITAS"));
    addEntry(QDate(Year, 6, 1), QStringLiteral("3.1.1.01.002"), QVariant(), 7.5, 60);
    addEntry(QDate(Year, 6, 1), Caixa, 7.5, QVariant(), 61);
    closeJune();
    const QList<Row> rows = lotRows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[2].account, QStringLiteral("3.1.1.01.002"));
    EXPECT_DOUBLE_EQ(rows[2].debit, 7.5);
}

TEST_F(YearEndClosingTest, PreparationRefusesAnExistingLotAndJanuaryOpeningsApart)
{
    YearEndClosing closing(ledger, 3);
    // Totals are compared at the cent: 1,004 and 0,996 both read 1,00.
    setOpening(Caixa, 1.004);
    setOpening(Fornecedor, -0.996);
    YearEndClosing::Preparation p = closing.prepare(QStringLiteral("6"));
    EXPECT_EQ(p.refusal, YearEndClosing::Refusal::None);
    EXPECT_EQ(p.lot, QStringLiteral("F06"));
    EXPECT_DOUBLE_EQ(p.opening.assets, 1.0);
    EXPECT_DOUBLE_EQ(p.opening.liabilities, 1.0);

    exec(QStringLiteral("update C_PLANOAUX set S_ANT_01 = -1.02 where N_CONTA = :p0"), {Fornecedor});
    p = closing.prepare(QStringLiteral("06"));
    EXPECT_EQ(p.refusal, YearEndClosing::Refusal::OpeningMismatch);
    EXPECT_EQ(p.message, YearEndClosing::openingMismatchMessage({1.0, 1.02}));
    EXPECT_TRUE(p.message.startsWith(QStringLiteral("SALDO IMPLANTADO ERRADO NO MES DE JANEIRO\r\rO valor do SALDO "
                                                    "ANTERIOR DE JANEIRO do ativo               1,00 está divergindo "
                                                    "do passivo               1,02\r\r")));

    // Another year's lot does not count; this year's does, before the balances.
    addEntry(QDate(Year - 1, 6, 30), Receita, 1.0, QVariant(), 1, 1, QStringLiteral("F06"));
    EXPECT_EQ(closing.prepare(QStringLiteral("06")).refusal, YearEndClosing::Refusal::OpeningMismatch);
    addEntry(QDate(Year, 6, 30), Receita, 1.0, QVariant(), 1, 1, QStringLiteral("F06"));
    p = closing.prepare(QStringLiteral("06"));
    EXPECT_EQ(p.refusal, YearEndClosing::Refusal::LotExists);
    EXPECT_EQ(p.message, QStringLiteral("Existe encerramento nesta data, cancele o encerramento\rdo exercício e calcule "
                                        "a demonstração novamente"));
}

TEST_F(YearEndClosingTest, WithoutResultAccountsOnlyTheResultAccountIsReChained)
{
    addEntry(QDate(Year, 3, 10), Caixa, 10.0, QVariant(), 1);
    addEntry(QDate(Year, 3, 10), Lucros, QVariant(), 10.0, 2);
    const YearEndClosing::Posting posted = closeJune();
    EXPECT_TRUE(posted.noResultAccounts);
    EXPECT_EQ(posted.rows, 0);
    EXPECT_DOUBLE_EQ(figure(Lucros, QStringLiteral("S_ATU_06")), -10.0);
    EXPECT_DOUBLE_EQ(figure(Lucros, QStringLiteral("X_ATU_06")), -10.0);

    // A result account the chart does not have writes nothing at all.
    typicalYear();
    const YearEndClosing::Posting refused = closeJune(QStringLiteral("2.9.9.99.999"));
    EXPECT_EQ(refused.refusal, YearEndClosing::Refusal::NoResultAccount);
    EXPECT_TRUE(lotRows().isEmpty());
}

// What a new user may type in the closing: a final month that is no month,
// or a synthetic result account from the list. Refused with a message;
// nothing of the lot written.
TEST_F(YearEndClosingTest, ANonMonthOrASyntheticResultAccountIsRefusedWithNothingWritten)
{
    addAccount(QStringLiteral("2.3.1.01"), 4, QStringLiteral("LUCROS OU PREJUIZOS"));
    typicalYear();
    YearEndClosing closing(ledger, 3);
    for (const char *month : {"13", "0", "", "ab", "-1", "1a"}) {
        SCOPED_TRACE(month);
        const YearEndClosing::Preparation p = closing.prepare(QString::fromLatin1(month));
        EXPECT_EQ(p.refusal, YearEndClosing::Refusal::InvalidMonth);
        EXPECT_EQ(p.message, QStringLiteral("Informe o mês final (01 a 12)."));
        EXPECT_EQ(closing.post(QString::fromLatin1(month), Lucros, Historico).refusal,
                  YearEndClosing::Refusal::InvalidMonth);
    }
    const YearEndClosing::Posting synthetic = closeJune(QStringLiteral("2.3.1.01"));
    EXPECT_EQ(synthetic.refusal, YearEndClosing::Refusal::SyntheticResultAccount);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE starting with 'F'")).toInt(), 0);
    EXPECT_EQ(closeJune().refusal, YearEndClosing::Refusal::None);
    EXPECT_EQ(lotRows().size(), 4);
}

// The lot and its balances are one piece: a failure on the third account
// leaves neither rows of the lot nor balances changed.
TEST_F(YearEndClosingTest, AFailureHalfWayLeavesNothingOfTheLot)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    typicalYear();
    auto held = holdBalance(Aluguel); // the third result account in code order
    YearEndClosing closing(ledger, 3);
    closing.setRetry(1, 0);
    EXPECT_THROW(closing.post(QStringLiteral("06"), Lucros, Historico), DbError);
    db.transaction()->commitRetaining();
    EXPECT_TRUE(lotRows().isEmpty());
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'F06'")).toInt(), 0);
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("S_ATU_06")), -100.0);
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("X_ATU_06")), 0.0);

    held->letGo();
    EXPECT_EQ(closing.post(QStringLiteral("06"), Lucros, Historico).rows, 4);
}

// Two desks closing the same month: the second waits for the first's
// numbering, then finds the month closed and writes nothing.
TEST_F(YearEndClosingTest, TwoDesksNeverCloseTheSameMonthTwice)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    typicalYear();
    auto other = otherDesk();
    Ledger otherBooks{other->database.get(), other->transaction.get(), Company, Year};
    YearEndClosing mine(ledger, 3), theirs(otherBooks, 4);
    ASSERT_EQ(mine.prepare(QStringLiteral("06")).refusal, YearEndClosing::Refusal::None);
    ASSERT_EQ(theirs.prepare(QStringLiteral("06")).refusal, YearEndClosing::Refusal::None);

    // The other desk is in the middle of numbering a lot of the company.
    Query hold(other->database.get(), other->transaction.get());
    hold.setSql(QStringLiteral("update O_EMPRESA set MACON = MACON where COD_EMP = :c"));
    hold.setParam(QStringLiteral("c"), Company);
    hold.exec();
    mine.setRetry(2, 10);
    try {
        mine.post(QStringLiteral("06"), Lucros, Historico);
        FAIL() << "the closing should wait for the other desk's numbering";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'F06'")).toInt(), 0);
    other->transaction->commitRetaining();

    EXPECT_EQ(mine.post(QStringLiteral("06"), Lucros, Historico).rows, 4);
    other->transaction->commitRetaining();
    const YearEndClosing::Posting second = theirs.post(QStringLiteral("06"), Lucros, Historico);
    EXPECT_EQ(second.refusal, YearEndClosing::Refusal::LotExists);
    EXPECT_EQ(second.rows, 0);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'F06'")).toInt(), 4);
    EXPECT_EQ(committed(QStringLiteral("select count(distinct N_LANCE) from C_LANCAMENTOS")).toInt(),
              committed(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt());
}
