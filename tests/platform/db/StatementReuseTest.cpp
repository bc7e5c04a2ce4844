#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/StatementReuse.h"

class StatementReuseTest : public TempDatabaseTest
{
protected:
    void SetUp() override
    {
        TempDatabaseTest::SetUp();
        ddl("create table t (id integer, nome varchar(10))");
        for (int i = 1; i <= 3; ++i)
            exec("insert into t values (:id, :nome)", {{"id", i}, {"nome", QStringLiteral("N%1").arg(i)}});
        tr.commitRetaining();
    }

    // The name of row id, through a query of its own.
    QString nome(int id)
    {
        Query q(&db, &tr);
        q.setSql(QStringLiteral("select nome from t where id = :id"));
        q.setParam(QStringLiteral("id"), id);
        q.open();
        return q.eof() ? QString() : q.asString(QStringLiteral("NOME"));
    }

    // Statements of this connection prepared on the server with the text,
    // as the server's monitoring sees them now.
    int noServidor(const char *texto)
    {
        Transaction olhar(&db);
        olhar.start();
        Query q(&db, &olhar);
        q.setSql(QStringLiteral("select count(*) from MON$STATEMENTS where MON$ATTACHMENT_ID = CURRENT_CONNECTION "
                                "and cast(MON$SQL_TEXT as varchar(200)) = :t"));
        q.setParam(QStringLiteral("t"), QLatin1String(texto));
        q.open();
        const int n = q.value(0).toInt();
        q.close();
        olhar.commit();
        return n;
    }

    static constexpr const char *Texto = "select nome from t where id = ?";
};

TEST_F(StatementReuseTest, OneTextIsPreparedOnceWhileTheScopeLasts)
{
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(nome(id), QStringLiteral("N%1").arg(id));
    EXPECT_EQ(noServidor(Texto), 0) << "outside a scope each query frees its statement";
    {
        StatementReuse reuso(&db);
        for (int id : {3, 1, 2, 4})
            EXPECT_EQ(nome(id), id <= 3 ? QStringLiteral("N%1").arg(id) : QString());
        EXPECT_EQ(noServidor(Texto), 1);

        // two of the same text open at once each have their own
        Query a(&db, &tr), b(&db, &tr);
        for (Query *q : {&a, &b})
            q->setSql(QStringLiteral("select nome from t where id = :id"));
        a.setParam(QStringLiteral("id"), 1);
        b.setParam(QStringLiteral("id"), 2);
        a.open();
        b.open();
        EXPECT_EQ(a.asString(QStringLiteral("NOME")), QStringLiteral("N1"));
        EXPECT_EQ(b.asString(QStringLiteral("NOME")), QStringLiteral("N2"));
        EXPECT_EQ(noServidor(Texto), 2);
        {
            StatementReuse dentro(&db);
        }
        EXPECT_EQ(noServidor(Texto), 2) << "an inner scope ending frees nothing";
    }
    EXPECT_EQ(noServidor(Texto), 0);
}

// What the table's change makes of a statement kept for it: gone, so the
// change goes through and the next select sees the new column.
TEST_F(StatementReuseTest, DdlFreesWhatWasKept)
{
    StatementReuse reuso(&db);
    EXPECT_EQ(nome(2), QStringLiteral("N2"));
    ASSERT_EQ(noServidor(Texto), 1);
    ddl("alter table t add extra integer");
    EXPECT_EQ(noServidor(Texto), 0);
    {
        Query q(&db, &tr);
        q.setSql(QStringLiteral("select * from t where id = :id"));
        q.setParam(QStringLiteral("id"), 2);
        q.open();
        EXPECT_GE(q.fieldIndex(QStringLiteral("EXTRA")), 0);
    }
    EXPECT_EQ(nome(2), QStringLiteral("N2"));
    ddl("drop table t");
    EXPECT_THROW(nome(2), DbError);
}

TEST_F(StatementReuseTest, TheConnectionClosesAndOpensWithinAScope)
{
    StatementReuse reuso(&db);
    EXPECT_EQ(nome(1), QStringLiteral("N1"));
    db.close();
    db.open();
    tr.start();
    EXPECT_EQ(nome(3), QStringLiteral("N3"));
    EXPECT_EQ(noServidor(Texto), 1);
}
