#include "bk_fixture.h"

#include "bookkeeping/LotPosting.h"
#include "bookkeeping/Savepoint.h"
#include "platform/db/DbError.h"
#include "tests/support/LockMeetings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <vector>

using kx::bookkeeping::LotEntry;
using kx::bookkeeping::LotPosting;
using kx::bookkeeping::LotRow;
using Outcome = kx::bookkeeping::LotPosting::Outcome;

class LotPostingTest : public BooksTest
{
protected:
    static LotEntry entry(const QString &debit, const QString &credit, double value,
                          const QString &historico = QStringLiteral("VENDA A VISTA"))
    {
        LotEntry e;
        e.date = QDate(Year, 3, 15);
        e.debit = debit;
        e.credit = credit;
        e.value = value;
        e.historico = historico;
        return e;
    }

    int stored(Database *database = nullptr, Transaction *transaction = nullptr)
    {
        return scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = :p0 and DATAL >= '2024-01-01'"),
                      {Company}, database, transaction)
            .toInt();
    }

    // Another desk in the middle of its own save: it holds the company.
    std::unique_ptr<Desk> holdTheCompany()
    {
        auto other = otherDesk();
        Query hold(other->database.get(), other->transaction.get());
        hold.setSql(QStringLiteral("update O_EMPRESA set MACON = MACON where COD_EMP = :c"));
        hold.setParam(QStringLiteral("c"), Company);
        hold.exec();
        return other;
    }

    QStringList numbers()
    {
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select N_LANCE, LOTED, N_CONTA, CPARTI from C_LANCAMENTOS where COD_EMP = :c "
                                "and DATAL >= '2024-01-01' order by N_LANCE"));
        q.setParam(QStringLiteral("c"), Company);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << QStringLiteral("%1/%2 %3>%4").arg(q.asInteger(QStringLiteral("N_LANCE")))
                       .arg(q.asInteger(QStringLiteral("LOTED")))
                       .arg(q.asString(QStringLiteral("N_CONTA")).trimmed(), q.asString(QStringLiteral("CPARTI")).trimmed());
        return out;
    }
};

TEST_F(LotPostingTest, LotContinuesFromTheYearsLargestNumber)
{
    // The largest by value, not by its digits: 99 is below 1.000.000.000.
    const struct { QList<int> existing; int lot; } cases[] = {
        {{}, 1}, {{9, 1000000000, 99}, 1000000001}, {{3, 120, 57}, 121}};
    for (const auto &c : cases) {
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
        for (int n : c.existing)
            addEntry(QDate(Year, 1, 2), Caixa, 1.0, QVariant(), n, n);
        addEntry(QDate(Year - 1, 12, 31), Caixa, 1.0, QVariant(), 900, 900);              // another year
        addEntry(QDate(Year + 1, 1, 1), Caixa, 1.0, QVariant(), 2000000000, 2000000000);  // the next year
        addEntry(QDate(Year, 1, 2), Caixa, 1.0, QVariant(), 800, 800, QVariant(), 99);    // another company
        addEntry(QDate(Year, 1, 2), Caixa, 1.0, QVariant(), 2100000000, 1, QVariant(), 70); // a company sharing digits

        LotPosting lot(ledger, 3);
        lot.start();
        EXPECT_EQ(lot.lotNumber(), c.lot);
        ASSERT_EQ(lot.post(entry(Caixa, Receita, 100)), Outcome::Posted);
        ASSERT_EQ(lot.rows().size(), 2);
        EXPECT_EQ(lot.rows()[0].nLance, c.lot);
        EXPECT_EQ(lot.rows()[1].nLance, c.lot + 1);
        EXPECT_EQ(lot.difference(), 0.0);

        const QList<LotRow> saved = lot.save();
        ASSERT_EQ(saved.size(), 2);
        EXPECT_GT(saved[0].id, 0);
        const QStringList rows = numbers();
        EXPECT_TRUE(rows.contains(QStringLiteral("%1/%1 %2>%3").arg(c.lot).arg(Caixa, Receita))) << rows.join(' ').toStdString();
        EXPECT_TRUE(rows.contains(QStringLiteral("%1/%2 %3>%4").arg(c.lot + 1).arg(c.lot).arg(Receita, Caixa)));
    }
    EXPECT_EQ(scalar(QStringLiteral("select VR_CREDITO from C_LANCAMENTOS where N_CONTA = :p0 and N_LANCE = 122"), {Caixa}),
              QVariant()) << "the other side stays empty";
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from C_LANCAMENTOS where N_LANCE = 122")).toInt(), 3);
}

// The next number comes from the index on company, year and number: a few
// rows read however many entries the year holds, where a scan of the year
// reads every one of them.
TEST_F(LotPostingTest, NextNumberReadsAFewRowsHoweverManyEntriesTheYearHolds)
{
    constexpr int Entries = 3000;
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, N_LANCE, LOTED, ID_PLANO) "
                        "select gen_id(GEN_C_LANCA, 1), :p0, dateadd(mod(N, 365) day to cast(:p1 as timestamp)), :p2, "
                        "1, N, N, 0 from (select first %1 row_number() over () as N from RDB$TYPES a cross join "
                        "RDB$TYPES b)")
             .arg(Entries),
         {Company, QDateTime(QDate(Year, 1, 1), QTime(0, 0)), Caixa});
    // Rows this connection has read so far; each look is a snapshot of its own.
    auto reads = [&] {
        Transaction look(db.database());
        look.setDefaultAction(Transaction::Action::Rollback);
        look.start();
        const qint64 n = scalar(QStringLiteral("select s.MON$RECORD_SEQ_READS + s.MON$RECORD_IDX_READS from "
                                               "MON$ATTACHMENTS a join MON$RECORD_STATS s on s.MON$STAT_ID = "
                                               "a.MON$STAT_ID where a.MON$ATTACHMENT_ID = current_connection"),
                                {}, db.database(), &look)
                             .toLongLong();
        look.rollback();
        return n;
    };
    const qint64 first = reads(), looking = reads() - first; // what a look itself reads
    const qint64 before = reads();
    EXPECT_EQ(kx::bookkeeping::takeEntryNumbering(ledger), Entries);
    const qint64 read = reads() - before - looking;
    EXPECT_LT(read, 20) << "rows read to find the next number among " << Entries;
}

TEST_F(LotPostingTest, OneDebitAgainstSeveralCredits)
{
    LotPosting lot(ledger, 3);
    lot.start();
    ASSERT_EQ(lot.post(entry(Caixa, QString(), 300)), Outcome::Posted);
    EXPECT_DOUBLE_EQ(lot.difference(), 300.0);
    ASSERT_EQ(lot.post(entry(QString(), Receita, 100)), Outcome::Posted);
    EXPECT_DOUBLE_EQ(lot.difference(), 200.0) << "the value field proposes what is missing";
    EXPECT_GT(lot.debitTotal(), lot.creditTotal()) << "the focus stays on the credit side";
    EXPECT_FALSE(lot.balanced());
    ASSERT_EQ(lot.post(entry(QString(), Fornecedor, 200)), Outcome::Posted);
    EXPECT_TRUE(lot.balanced());
    ASSERT_EQ(lot.rows().size(), 3);
    EXPECT_EQ(lot.rows()[0].counterpart, Receita);
    EXPECT_EQ(lot.rows()[1].counterpart, Caixa);
    EXPECT_EQ(lot.rows()[2].counterpart, Caixa);
    EXPECT_DOUBLE_EQ(lot.rows()[0].debit, 300.0);
    EXPECT_DOUBLE_EQ(lot.rows()[2].credit, 200.0);
    lot.save();
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1/1 %1>%2").arg(Caixa, Receita),
                                      QStringLiteral("2/1 %1>%2").arg(Receita, Caixa),
                                      QStringLiteral("3/1 %1>%2").arg(Fornecedor, Caixa)}));
}

TEST_F(LotPostingTest, RefusesWhatCannotBePosted)
{
    const struct { QString debit, credit; double value; Outcome outcome; } cases[] = {
        {Disponivel, Receita, 10, Outcome::InvalidDebit},
        {Caixa, Disponivel, 10, Outcome::InvalidCredit},
        {QStringLiteral("1"), QString(), 10, Outcome::InvalidDebit},
        {QStringLiteral("9.9.9.99.999"), Receita, 10, Outcome::InvalidDebit}, // not in the chart
        {Caixa, Receita, 0, Outcome::Nothing},
        {QString(), QString(), 10, Outcome::Nothing},
    };
    LotPosting lot(ledger, 3);
    lot.start();
    for (const auto &c : cases)
        EXPECT_EQ(lot.post(entry(c.debit, c.credit, c.value)), c.outcome) << c.debit.toStdString();
    EXPECT_TRUE(lot.rows().isEmpty());
    LotEntry outside = entry(Caixa, Receita, 5);
    outside.date = QDate(Year + 1, 1, 1);
    EXPECT_THROW(lot.post(outside), DbError);
    EXPECT_TRUE(lot.rows().isEmpty());
    EXPECT_TRUE(lot.save().isEmpty());
    EXPECT_EQ(stored(), 0);
}

// Rows being typed reach the database only with the save, whatever other
// commits the desk makes meanwhile.
TEST_F(LotPostingTest, LotIsInvisibleUntilSavedAndCancelLeavesOnlyTheLog)
{
    Desk other(db.path());
    LotPosting lot(ledger, 3);
    lot.start();
    lot.post(entry(Caixa, Receita, 80, QStringLiteral("RECEBIDO")));
    lot.post(entry(Banco, Receita, 20));
    db.transaction()->commitRetaining(); // another handler's commit
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(stored(other.database.get(), other.transaction.get()), 0);

    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("Kordex.log"));
    lot.cancel(log);
    EXPECT_TRUE(lot.rows().isEmpty());
    EXPECT_EQ(stored(), 0);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    for (const QString &line : lines)
        EXPECT_TRUE(line.contains(QStringLiteral("(confirmado pelo usu"))) << line.toStdString();
    EXPECT_TRUE(lines[0].contains(Caixa));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("RECEBIDO")));

    lot.start();
    lot.post(entry(Caixa, Receita, 10));
    lot.save();
    other.transaction->commitRetaining();
    EXPECT_EQ(stored(other.database.get(), other.transaction.get()), 2);
}

TEST_F(LotPostingTest, TwoDesksPostingAtOnceKeepNumbersUnique)
{
    addEntry(QDate(Year, 1, 2), Caixa, 1.0, QVariant(), 120, 120);
    Desk other(db.path());
    kx::bookkeeping::Ledger otherLedger{other.database.get(), other.transaction.get(), Company, Year};

    LotPosting a(ledger, 3), b(otherLedger, 4);
    a.start();
    b.start();
    EXPECT_EQ(a.lotNumber(), 121);
    EXPECT_EQ(b.lotNumber(), 121);
    a.post(entry(Caixa, Receita, 10));
    b.post(entry(Banco, Fornecedor, 20));
    b.post(entry(Banco, Fornecedor, 30));
    a.save();

    const QList<LotRow> saved = b.save();
    ASSERT_EQ(saved.size(), 4);
    EXPECT_EQ(saved[0].nLance, 123);
    EXPECT_EQ(saved[3].nLance, 126);
    for (const LotRow &r : saved)
        EXPECT_EQ(r.loted, 123);
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct N_LANCE) from C_LANCAMENTOS")).toInt(),
              scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt());
    EXPECT_EQ(scalar(QStringLiteral("select max(N_LANCE) from C_LANCAMENTOS")).toInt(), 126);
}

TEST_F(LotPostingTest, SaveWaitsForAnotherDeskNumberingTheSameCompany)
{
    Desk other(db.path());
    kx::bookkeeping::Ledger otherLedger{other.database.get(), other.transaction.get(), Company, Year};
    // The other desk is in the middle of its own save.
    Query hold(other.database.get(), other.transaction.get());
    hold.setSql(QStringLiteral("update O_EMPRESA set MACON = MACON where COD_EMP = :c"));
    hold.setParam(QStringLiteral("c"), Company);
    hold.exec();

    LotPosting lot(ledger, 3);
    lot.setRetry(3, 10);
    lot.start();
    lot.post(entry(Caixa, Receita, 10));
    try {
        lot.save();
        FAIL() << "the save should not get through while the other desk holds the company";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    EXPECT_EQ(lot.rows().size(), 2) << "the lot stays as typed";
    db.transaction()->commitRetaining();
    EXPECT_EQ(stored(), 0) << "nothing of the failed save was left behind";

    other.transaction->commitRetaining();
    EXPECT_EQ(lot.save().size(), 2);
    EXPECT_EQ(stored(), 2);
}

// A desk waiting for the company takes it within moments of its release,
// not a whole pause later, however long the caller lets it wait in all.
TEST_F(LotPostingTest, SaveGoesThroughSoonAfterTheOtherDeskCommits)
{
    Desk other(db.path());
    Query hold(other.database.get(), other.transaction.get());
    hold.setSql(QStringLiteral("update O_EMPRESA set MACON = MACON where COD_EMP = :c"));
    hold.setParam(QStringLiteral("c"), Company);
    hold.exec();

    LotPosting lot(ledger, 3);
    lot.setRetry(10, 1000); // nine seconds in all, in pauses of up to a second before
    lot.start();
    lot.post(entry(Caixa, Receita, 10));
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> releasedAt{-1};
    // The other desk lets go once this one has met its lock.
    kx::test::LockMeetings meetings;
    bool waited = false;
    std::thread release([&] {
        waited = meetings.waitFor();
        other.transaction->commitRetaining();
        releasedAt = clock.elapsed();
    });
    QList<LotRow> saved;
    try {
        saved = lot.save();
    } catch (...) {
        release.join();
        throw;
    }
    const qint64 savedAt = clock.elapsed();
    release.join();
    EXPECT_TRUE(waited) << "the save never met the other desk's lock";
    EXPECT_EQ(saved.size(), 2);
    ASSERT_GE(releasedAt.load(), 0);
    EXPECT_LT(savedAt - releasedAt.load(), 500) << "saved " << savedAt << " ms after the start, the company freed at "
                                               << releasedAt.load() << " ms";
}

// Waiting for a company another desk keeps, a desk gives up once the wait it
// was given has passed, reports the conflict and keeps the lot as typed.
TEST_F(LotPostingTest, AWaitingDeskGivesUpWhenItsWaitRunsOut)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    auto holder = holdTheCompany();

    LotPosting lot(ledger, 3);
    lot.setRetry(2, 1000); // one second in all
    lot.start();
    lot.post(entry(Caixa, Receita, 10));
    QElapsedTimer clock;
    clock.start();
    try {
        lot.save();
        FAIL() << "saved while the other desk held the company";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(lot.rows().size(), 2) << "the lot stays as typed";
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = :p0"), {Company}).toInt(), 0);

    holder->transaction->commit();
    EXPECT_EQ(lot.save().size(), 2);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = :p0"), {Company}).toInt(), 2);
}

// Three desks saving lots into one company at the same moment, through the
// office's server: each waits its turn, none fails, the year's numbers run
// from 1 without a repeat or a gap, every lot balances and so do the stored
// balances.
TEST_F(LotPostingTest, ThreeDesksSavingIntoOneCompanyAtOnceLoseNothing)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    constexpr int Desks = 3, Lots = 12;
    std::atomic<int> ready{0}, failures{0}, outdated{0};
    std::vector<std::thread> desks;
    for (int d = 0; d < Desks; ++d)
        desks.emplace_back([&, d] {
            Desk desk(server->location(db.path()), server->password());
            const kx::bookkeeping::Ledger deskLedger{desk.database.get(), desk.transaction.get(), Company, Year};
            for (++ready; ready < Desks;)
                std::this_thread::yield();
            for (int i = 0; i < Lots; ++i) {
                LotPosting lot(deskLedger, d + 1);
                lot.keepBalances();
                lot.start();
                lot.post(entry(Caixa, Receita, 10 + d));
                lot.post(entry(Fornecedor, Banco, 1 + i));
                try {
                    lot.save();
                    outdated += lot.balancesOutdated() ? 1 : 0;
                } catch (const DbError &) {
                    ++failures;
                }
            }
        });
    for (std::thread &t : desks)
        t.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(outdated.load(), 0);
    const int rows = Desks * Lots * 4;
    const QVariantList company{Company};
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = :p0"), company).toInt(), rows);
    EXPECT_EQ(committed(QStringLiteral("select count(distinct N_LANCE) from C_LANCAMENTOS where COD_EMP = :p0"), company)
                  .toInt(),
              rows);
    EXPECT_EQ(committed(QStringLiteral("select min(N_LANCE) from C_LANCAMENTOS where COD_EMP = :p0"), company).toInt(), 1);
    EXPECT_EQ(committed(QStringLiteral("select max(N_LANCE) from C_LANCAMENTOS where COD_EMP = :p0"), company).toInt(),
              rows);
    // Each lot is numbered by its first row and holds four consecutive numbers.
    EXPECT_EQ(committed(QStringLiteral("select count(*) from (select LOTED from C_LANCAMENTOS where COD_EMP = :p0 "
                                       "group by LOTED having count(*) = 4 and min(N_LANCE) = LOTED and "
                                       "max(N_LANCE) = LOTED + 3 and sum(coalesce(VR_DEBITO, 0)) = "
                                       "sum(coalesce(VR_CREDITO, 0)))"),
                        company)
                  .toInt(),
              Desks * Lots);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_PLANOAUX where COD_EMP = :p0"), company).toInt(), 4)
        << "one balance row per account";
    // Caixa takes 10 + 11 + 12 from every round of the three desks, Banco
    // gives 1 + 2 + ... + 12 to each desk.
    EXPECT_DOUBLE_EQ(committedFigure(Caixa, "V_DEB_03").toDouble(), Lots * (10 + 11 + 12));
    EXPECT_DOUBLE_EQ(committedFigure(Receita, "V_CRE_03").toDouble(), Lots * (10 + 11 + 12));
    EXPECT_DOUBLE_EQ(committedFigure(Banco, "V_CRE_03").toDouble(), Desks * (Lots * (Lots + 1) / 2));
    EXPECT_DOUBLE_EQ(committedFigure(Fornecedor, "V_DEB_03").toDouble(), Desks * (Lots * (Lots + 1) / 2));
}

// The lot commits first, its balances after: a balance row another desk
// holds leaves the saved lot in the books and says the balances are
// outdated; once the row is free the next lot moves both accounts again.
TEST_F(LotPostingTest, ABalanceAnotherDeskHoldsLeavesTheLotSavedAndTheBalancesOutdated)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    setOpening(Receita, -10);
    auto balance = [this](const QString &account, const char *column) { return committedFigure(account, column); };
    auto other = holdBalance(Receita);

    LotPosting lot(ledger, 3);
    lot.keepBalances();
    lot.setRetry(2, 10);
    lot.start();
    lot.post(entry(Caixa, Receita, 80));
    const QList<LotRow> saved = lot.save();
    EXPECT_EQ(saved.size(), 2);
    EXPECT_TRUE(lot.balancesOutdated());
    EXPECT_TRUE(lot.rows().isEmpty()) << "the saved lot is no longer typed";
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = :p0"), {Company}).toInt(), 2);
    EXPECT_FALSE(balance(Caixa, "ID").isValid()) << "no balance written beside the held one";
    EXPECT_DOUBLE_EQ(balance(Receita, "V_CRE_03").toDouble(), 0.0);
    other->letGo();

    lot.start();
    lot.post(entry(Caixa, Receita, 5));
    EXPECT_EQ(lot.save().size(), 2);
    EXPECT_FALSE(lot.balancesOutdated());
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = :p0"), {Company}).toInt(), 4);
    EXPECT_DOUBLE_EQ(balance(Caixa, "V_DEB_03").toDouble(), 85.0);
    EXPECT_DOUBLE_EQ(balance(Caixa, "S_ATU_12").toDouble(), 85.0);
    EXPECT_DOUBLE_EQ(balance(Receita, "V_CRE_03").toDouble(), 85.0);
    EXPECT_DOUBLE_EQ(balance(Receita, "S_ATU_12").toDouble(), -95.0);
}
