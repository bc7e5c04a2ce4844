#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/support/FirebirdServer.h"

#include <QElapsedTimer>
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
        location = server.location(server.dataDir() + "/kordex.fdb");
        Database::createDatabase(location, server.userName(), server.password());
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
