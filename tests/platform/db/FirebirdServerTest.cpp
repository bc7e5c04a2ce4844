#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/TestDatabase.h"

#include <QElapsedTimer>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Two desktops sharing the office database through a server on loopback.
class FirebirdServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!FirebirdServer::available())
            GTEST_SKIP() << "Firebird server (firebird3.0-server) not installed";
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        const QString path = server.dataDir() + "/kordex.fdb";
        TestDatabase::createBlank(path);
        location = server.location(path);
    }

    void connect(Database &db, Transaction &tr, const QString &password)
    {
        db.setDatabaseName(location);
        db.setParams({"user_name=SYSDBA", "password=" + password});
        db.setDefaultTransaction(&tr);
        tr.setDatabase(&db);
        db.open();
        tr.start();
    }

    FirebirdServer server;
    QString location;
};

TEST_F(FirebirdServerTest, TwoConnectionsShareCommittedRowsAndConflictWithoutWaiting)
{
    EXPECT_TRUE(location.startsWith(QStringLiteral("127.0.0.1/%1:").arg(server.port())));
    Database a, b;
    Transaction ta, tb;
    connect(a, ta, server.password());
    connect(b, tb, server.password());

    Query ddl(&a, &ta);
    ddl.setSql("create table o_empresa (cod_emp integer not null primary key, razao varchar(40))");
    ddl.exec();
    ta.commitRetaining();

    Dataset empresasA(&a, &ta, "OS_Empresas");
    empresasA.setSelectSql("select * from o_empresa order by cod_emp");
    empresasA.setTableName("O_EMPRESA");
    empresasA.open();
    empresasA.append();
    empresasA.field("COD_EMP")->setValue(1);
    empresasA.field("RAZAO")->setValue(QString::fromUtf8("Padaria São João"));
    empresasA.post();

    Query countB(&b, &tb);
    countB.setSql("select count(*) from o_empresa");
    countB.open();
    EXPECT_EQ(countB.value(0).toInt(), 0); // not committed yet
    ta.commitRetaining();
    countB.open();
    EXPECT_EQ(countB.value(0).toInt(), 1);

    Dataset empresasB(&b, &tb, "OS_Empresas");
    empresasB.setSelectSql("select * from o_empresa order by cod_emp");
    empresasB.setTableName("O_EMPRESA");
    empresasB.open();
    EXPECT_EQ(empresasB.field("RAZAO")->asString(), QString::fromUtf8("Padaria São João"));

    empresasA.edit();
    empresasA.field("RAZAO")->setValue("Alterada em A");
    empresasA.post(); // holds the row until A commits
    empresasB.edit();
    empresasB.field("RAZAO")->setValue("Alterada em B");
    QElapsedTimer timer;
    timer.start();
    try {
        empresasB.post();
        ADD_FAILURE() << "conflicting update posted";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 2000);
    empresasB.cancel();
    ta.commitRetaining();
    empresasB.refresh();
    EXPECT_EQ(empresasB.field("RAZAO")->asString(), "Alterada em A");
    a.close();
    b.close();
}

// Each desk reserves generator values in blocks of its own; the blocks of
// two desks and a direct draw never overlap.
TEST_F(FirebirdServerTest, DatasetsOnTwoDesksNeverShareAGeneratorValue)
{
    Database a, b;
    Transaction ta, tb;
    connect(a, ta, server.password());
    connect(b, tb, server.password());
    for (const char *sql : {"create table c_lancamentos (id integer not null primary key, desk char(1))",
                            "create generator gen_c_lanca"}) {
        Query ddl(&a, &ta);
        ddl.setSql(sql);
        ddl.exec();
        ta.commitRetaining();
    }
    auto journal = [](Database &db, Transaction &tr) {
        auto ds = std::make_unique<Dataset>(&db, &tr, "CS_LANCA");
        ds->setSelectSql("select * from c_lancamentos where desk = :desk");
        ds->setTableName("C_LANCAMENTOS");
        ds->setGeneratorField("ID", "GEN_C_LANCA");
        return ds;
    };
    auto dsA = journal(a, ta), dsB = journal(b, tb);
    dsA->setParam("desk", "A");
    dsB->setParam("desk", "B");
    dsA->open();
    dsB->open();
    QSet<qint64> seen;
    int duplicates = 0;
    auto appendOne = [&](Dataset &ds, const QString &desk) {
        ds.append();
        if (seen.contains(ds.field("ID")->asLargeInt()))
            ++duplicates;
        seen.insert(ds.field("ID")->asLargeInt());
        ds.field("DESK")->setValue(desk);
        ds.post();
    };
    Query direct(&b, &tb);
    direct.setSql("insert into c_lancamentos (id, desk) values (gen_id(gen_c_lanca, 1), 'D')");
    for (int i = 0; i < 200; ++i) {
        appendOne(*dsA, "A");
        appendOne(*dsB, "B");
        appendOne(*dsB, "B");
        if (i % 25 == 0) {
            direct.exec();
            ta.commitRetaining();
            tb.commitRetaining();
        }
    }
    ta.commitRetaining();
    tb.commitRetaining();
    EXPECT_EQ(duplicates, 0);
    Query check(&a, &ta);
    check.setSql("select count(*), count(distinct id) from c_lancamentos");
    check.open();
    EXPECT_EQ(check.value(0).toInt(), 600 + 8);
    EXPECT_EQ(check.value(1).toInt(), 600 + 8);
    dsA->close();
    dsB->close();
    a.close();
    b.close();
}

TEST_F(FirebirdServerTest, WrongPasswordIsAClearErrorAtOpen)
{
    Database db;
    Transaction tr;
    try {
        connect(db, tr, server.password() + "x");
        ADD_FAILURE() << "opened with a wrong password";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains("password", Qt::CaseInsensitive)) << e.message().toStdString();
    }
    EXPECT_FALSE(db.isOpen());
}

} // namespace
