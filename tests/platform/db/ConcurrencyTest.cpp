#include "TempDatabase.h"

#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"

#include <QElapsedTimer>

namespace {

class ConcurrencyTest : public TempDatabaseTest
{
protected:
    void SetUp() override
    {
        TempDatabaseTest::SetUp();
        ddl("create table o_empresa (cod_emp integer not null primary key, razao varchar(40))");
        exec("insert into o_empresa values (1, 'Primeira')");
        tr.commitRetaining();
        other.setDatabaseName(path);
        other.setParams({"user_name=SYSDBA", "password=masterkey"});
        other.setDefaultTransaction(&otherTr);
        otherTr.setDatabase(&other);
        other.open();
        otherTr.start();
    }
    void TearDown() override
    {
        other.close();
        TempDatabaseTest::TearDown();
    }

    Database other;
    Transaction otherTr;
};

// Second desktop: no waiting for the first one's lock.
TEST_F(ConcurrencyTest, ConflictingUpdateFailsAtOnceWithALockConflict)
{
    Dataset mine(&db, &tr, "OS_Empresas");
    mine.setSelectSql("select * from o_empresa");
    mine.setTableName("O_EMPRESA");
    mine.open();
    mine.edit();
    mine.field("RAZAO")->setValue("Minha");
    mine.post(); // not committed yet

    Dataset theirs(&other, &otherTr, "OS_Empresas");
    theirs.setSelectSql("select * from o_empresa");
    theirs.setTableName("O_EMPRESA");
    theirs.open();
    EXPECT_EQ(theirs.field("RAZAO")->asString(), "Primeira"); // record version: the committed one
    theirs.edit();
    theirs.field("RAZAO")->setValue("Deles");
    QElapsedTimer timer;
    timer.start();
    try {
        theirs.post();
        ADD_FAILURE() << "conflicting update posted";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("concurrent update", Qt::CaseInsensitive)) << e.message().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(theirs.state(), Dataset::State::Edit);
    theirs.cancel();

    tr.commitRetaining();
    Query q(&other, &otherTr);
    q.setSql("select razao from o_empresa where cod_emp = :c");
    q.setParam("c", 1);
    q.open();
    EXPECT_EQ(q.asString("RAZAO"), "Minha"); // read committed sees the other's commit
}

TEST_F(ConcurrencyTest, CommittedRowsOfOneAttachmentAreSeenByTheOther)
{
    exec("insert into o_empresa values (2, 'Segunda')");
    Query q(&other, &otherTr);
    q.setSql("select count(*) from o_empresa");
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 1);
    tr.commitRetaining();
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 2);
}

// A transaction told to wait for a held row waits, but only as long as its
// lock timeout, and then reports the conflict; a timeout that is not a number
// of seconds is refused before anything starts.
TEST_F(ConcurrencyTest, AWaitingTransactionGivesUpAfterItsLockTimeout)
{
    exec("update o_empresa set razao = 'Minha' where cod_emp = 1"); // held, not committed

    Transaction waiting(&other);
    waiting.setDefaultAction(Transaction::Action::Rollback);
    // The server counts whole seconds: a timeout of 2 ends between 1 and 2 seconds later.
    waiting.setParams({"read_committed", "rec_version", "wait", "lock_timeout=2"});
    waiting.start();
    Query q(&other, &waiting);
    q.setSql("update o_empresa set razao = 'Deles' where cod_emp = 1");
    QElapsedTimer timer;
    timer.start();
    try {
        q.exec();
        ADD_FAILURE() << "updated a row another transaction holds";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    EXPECT_GE(timer.elapsed(), 900) << "gave up before its timeout: it did not wait";
    EXPECT_LT(timer.elapsed(), 5000);
    waiting.rollback();

    for (const char *bad : {"lock_timeout=0", "lock_timeout=-3", "lock_timeout=x", "lock_timeout="}) {
        Transaction refused(&other);
        refused.setParams({"read_committed", "wait", bad});
        EXPECT_THROW(refused.start(), DbError) << bad;
        EXPECT_FALSE(refused.isActive()) << bad;
    }
}

} // namespace
