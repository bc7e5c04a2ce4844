#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <cmath>

namespace {

class QueryTest : public TempDatabaseTest
{
};

TEST_F(QueryTest, NamedParametersBecomePlaceholdersOnlyOutsideQuotesAndComments)
{
    struct Case
    {
        QString sql;
        QString expected;
        QStringList names;
    };
    const Case cases[] = {
        {"select * from t where a = :cod and b = :COD", "select * from t where a = ? and b = ?", {"COD", "COD"}},
        {"select ':x' from t where c = :y", "select ':x' from t where c = ?", {"Y"}},
        {"select 1 from t -- :no\nwhere d = :d_1", "select 1 from t -- :no\nwhere d = ?", {"D_1"}},
        {"select /* :no */ \"A:B\" from t where e=:e", "select /* :no */ \"A:B\" from t where e=?", {"E"}},
        {"create trigger x for t before insert as begin new.a = :v; end",
         "create trigger x for t before insert as begin new.a = :v; end", {}},
        {"execute block as declare x int; begin x = :x; end", "execute block as declare x int; begin x = :x; end", {}},
    };
    for (const Case &c : cases) {
        QStringList names;
        EXPECT_EQ(kxdb::translateParams(c.sql, names), c.expected) << c.sql.toStdString();
        EXPECT_EQ(names, c.names) << c.sql.toStdString();
    }
}

TEST_F(QueryTest, Smoke)
{
    ddl("create table t (id integer not null primary key, nome varchar(20), c char(5), v numeric(15,2))");
    exec("insert into t values (:id, :n, :c, :v)", {{"id", 1}, {"n", QString::fromUtf8("João")}, {"c", "ab"}, {"v", 12.34}});
    Query q(&db, &tr);
    q.setSql("select * from t");
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asString("nome"), QString::fromUtf8("João"));
    EXPECT_EQ(q.asString("c"), "ab   ");
    EXPECT_DOUBLE_EQ(q.asDouble("v"), 12.34);
}

} // namespace
