#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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

// Each Firebird type written through a parameter and read back as the
// program sees it.
TEST_F(QueryTest, EveryColumnTypeRoundTripsThroughParameters)
{
    struct Case
    {
        const char *type;
        QVariant in;
        QVariant out;
    };
    const QByteArray binary("\x00\x01\xff\x7f zero", 10);
    const Case cases[] = {
        {"integer", 123456, 123456},
        {"smallint", -32000, -32000},
        {"bigint", qlonglong(9007199254740993LL), qlonglong(9007199254740993LL)},
        {"double precision", 1234.5678, 1234.5678},
        {"float", 0.5, 0.5},
        {"numeric(15,2)", 1234567.89, 1234567.89},
        {"numeric(15,2)", -0.01, -0.01},
        {"decimal(18,4)", 12.3456, 12.3456},
        {"numeric(4,1)", 123.4, 123.4},
        {"char(6)", QString::fromUtf8("ação"), QString::fromUtf8("ação  ")},
        {"char(3)", QString("ABC"), QString("ABC")},
        {"varchar(30)", QString::fromUtf8("Razão Social Ltda. – Ç"), QString::fromUtf8("Razão Social Ltda. – Ç")},
        {"varchar(10) character set utf8", QString::fromUtf8("€ñü"), QString::fromUtf8("€ñü")},
        {"date", QDate(2024, 2, 29), QDate(2024, 2, 29)},
        {"date", QDate(1858, 11, 16), QDate(1858, 11, 16)},
        {"time", QTime(23, 59, 58, 123), QTime(23, 59, 58, 123)},
        {"timestamp", QDateTime(QDate(2024, 3, 5), QTime(14, 30)), QDateTime(QDate(2024, 3, 5), QTime(14, 30))},
        {"blob sub_type 1", QString::fromUtf8("Histórico longo\r\nsegunda linha"),
         QString::fromUtf8("Histórico longo\r\nsegunda linha")},
        {"blob sub_type 0", binary, binary},
        {"integer", "42", 42},
        {"integer", QVariant(), QVariant()},
        {"varchar(5)", QVariant(), QVariant()},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString table = QStringLiteral("T%1").arg(++n);
        ddl(QStringLiteral("create table %1 (v %2)").arg(table, QLatin1String(c.type)));
        exec(QStringLiteral("insert into %1 (v) values (:v)").arg(table), {{"v", c.in}});
        const QVariant got = scalar(QStringLiteral("select v from %1").arg(table));
        EXPECT_EQ(got.isNull(), c.out.isNull()) << c.type;
        if (c.out.typeId() == QMetaType::Double)
            EXPECT_NEAR(got.toDouble(), c.out.toDouble(), 1e-9) << c.type;
        else
            EXPECT_EQ(got, c.out) << c.type << " got " << got.toString().toStdString();
    }
}

// The text of a long blob spans many segments.
TEST_F(QueryTest, LongTextBlobIsReadWhole)
{
    ddl("create table memo (v blob sub_type 1)");
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("linha %1 ção\n").arg(i);
    exec("insert into memo values (:v)", {{"v", text}});
    EXPECT_EQ(scalar("select v from memo").toString(), text);
}

// Each test's database is a copy of one blank made once a process: it must be
// what a creation with the defaults gives, but without forced writes.
TEST_F(QueryTest, TheTestsBlankDatabaseIsACreationWithoutForcedWrites)
{
    EXPECT_EQ(scalar("select mon$forced_writes from mon$database").toInt(), 0);
    EXPECT_EQ(scalar("select mon$page_size from mon$database").toInt(), 8192);
    EXPECT_EQ(scalar("select trim(rdb$character_set_name) from rdb$database").toString(), QStringLiteral("WIN1252"));
    EXPECT_EQ(scalar("select count(*) from rdb$relations where coalesce(rdb$system_flag, 0) = 0").toInt(), 0);
    // The next copy does not hold what this one was given.
    ddl("create table mine (a integer)");
    const QString next = dir.filePath(QStringLiteral("next.fdb"));
    TestDatabase::createBlank(next);
    Database other;
    Transaction otherTr(&other);
    other.setDatabaseName(next);
    other.setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=masterkey")});
    other.setDefaultTransaction(&otherTr);
    other.open();
    otherTr.start();
    Query q(&other, &otherTr);
    q.setSql("select count(*) from rdb$relations where rdb$relation_name = 'MINE'");
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(QueryTest, ExecReportsRowsAffectedAndRunsDdl)
{
    ddl("create table t (id integer, nome varchar(10))");
    for (int i = 1; i <= 5; ++i)
        exec("insert into t values (:id, :nome)", {{"id", i}, {"nome", "x"}});
    Query q(&db, &tr);
    q.setSql("update t set nome = :nome where id > :min");
    q.setParam("nome", "y");
    q.setParam("MIN", 2);
    q.exec();
    EXPECT_EQ(q.rowsAffected(), 3);
    EXPECT_EQ(scalar("select count(*) from t where nome = 'y'").toInt(), 3);
}

TEST_F(QueryTest, RepeatedParameterTakesOneValue)
{
    ddl("create table t (a integer, b integer)");
    exec("insert into t values (:x, :x)", {{"x", 7}});
    EXPECT_EQ(scalar("select a + b from t").toInt(), 14);
}

TEST_F(QueryTest, ReadsForwardUntilEof)
{
    ddl("create table t (id integer)");
    exec("execute block as declare i int = 0; begin while (i < 2500) do begin insert into t values (:i); i = i + 1; end end");
    Query q(&db, &tr);
    q.setSql("select id from t order by id");
    int count = 0;
    qint64 sum = 0;
    for (q.open(); !q.eof(); q.next()) {
        sum += q.asInteger("ID");
        ++count;
    }
    EXPECT_EQ(count, 2500);
    EXPECT_EQ(sum, 2499LL * 2500 / 2);
    EXPECT_FALSE(q.next());
}

TEST_F(QueryTest, ClientErrorsBecomeDbErrorWithTheClientsMessage)
{
    ddl("create table t (id integer not null primary key, nome varchar(5))");
    exec("insert into t values (1, 'a')");
    struct Case
    {
        QString sql;
        QVariantMap params;
        QString fragment;
    };
    const Case cases[] = {
        {"selec * from t", {}, "Token unknown"},
        {"select * from missing_table", {}, "MISSING_TABLE"},
        {"insert into t values (:id, :nome)", {{"id", 1}, {"nome", "b"}}, "PRIMARY"},
        {"insert into t values (:id, :nome)", {{"id", 2}, {"nome", "abcdefghij"}}, "truncation"},
        {"insert into t values (:id, :nome)", {{"id", QVariant()}, {"nome", "b"}}, "ID"},
        {"insert into t values (:id, :nome)", {{"id", "abc"}, {"nome", "b"}}, "conversion"},
    };
    for (const Case &c : cases) {
        try {
            exec(c.sql, c.params);
            ADD_FAILURE() << "no error for " << c.sql.toStdString();
        } catch (const DbError &e) {
            EXPECT_TRUE(e.message().contains(c.fragment, Qt::CaseInsensitive))
                << c.sql.toStdString() << ": " << e.message().toStdString();
            EXPECT_NE(e.gdsCode(), 0);
            EXPECT_FALSE(e.isLockConflict());
        }
    }
    // Nothing of the failed statements stays behind.
    EXPECT_EQ(scalar("select count(*) from t").toInt(), 1);
    EXPECT_EQ(scalar("select nome from t").toString(), "a");
}

TEST_F(QueryTest, UnknownParameterOrMissingConnectionIsAnError)
{
    Query q(&db, &tr);
    q.setSql("select 1 from rdb$database where 1 = :one");
    EXPECT_THROW(q.setParam("two", 2), DbError);
    Query orphan;
    orphan.setSql("select 1 from rdb$database");
    EXPECT_THROW(orphan.open(), DbError);
}

TEST(DatabaseOpenTest, MissingOrUnreadableDatabaseIsAClearError)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("nao_existe.fdb");
    const QString garbage = dir.filePath("lixo.fdb");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(16384, 'x'));
    }
    const QString unreadableDir = dir.filePath("fechado");
    QDir().mkdir(unreadableDir);
    for (const QString &location : {missing, garbage, QString()}) {
        Database db;
        db.setDatabaseName(location);
        db.setParams({"user_name=SYSDBA", "password=masterkey"});
        try {
            db.open();
            ADD_FAILURE() << "opened " << location.toStdString();
        } catch (const DbError &e) {
            EXPECT_FALSE(e.message().isEmpty());
            if (location == missing)
                EXPECT_TRUE(e.message().contains("nao_existe.fdb")) << e.message().toStdString();
        }
        EXPECT_FALSE(db.isOpen());
    }
}

TEST_F(QueryTest, CursorOpenedBeforeCommitRetainingKeepsFetching)
{
    ddl("create table t (id integer)");
    exec("execute block as declare i int = 0; begin while (i < 3000) do begin insert into t values (:i); i = i + 1; end end");
    tr.commitRetaining();
    Query q(&db, &tr);
    q.setSql("select id from t order by id");
    q.open();
    ASSERT_FALSE(q.eof());
    exec("insert into t values (-1)");
    tr.commitRetaining();
    int count = 0;
    for (; !q.eof(); q.next())
        ++count;
    EXPECT_EQ(count, 3000);
    // A hard commit ends the cursor.
    q.open();
    tr.commit();
    EXPECT_FALSE(q.isOpen());
}

TEST_F(QueryTest, ClosingTheConnectionClosesQueriesAndCommits)
{
    ddl("create table t (id integer)");
    exec("insert into t values (1)");
    Query q(&db, &tr);
    q.setSql("select id from t");
    q.open();
    db.close();
    EXPECT_FALSE(q.isOpen());
    EXPECT_FALSE(tr.isActive());
    db.open();
    EXPECT_EQ(scalar("select count(*) from t").toInt(), 1); // committed on close
    q.open();
    EXPECT_EQ(q.asInteger("id"), 1);
}

// A name becomes an identifier in capitals, its quotes doubled, enclosed in quotes.
TEST_F(QueryTest, NamesAreQuotedInCapitals)
{
    const struct
    {
        QString nome, citado;
    } casos[] = {
        {"COD_EMP", "\"COD_EMP\""},
        {"cod_emp", "\"COD_EMP\""},
        {"Valor$1", "\"VALOR$1\""},
        {"A\"B", "\"A\"\"B\""},
        {QString::fromUtf8("ação"), QString::fromUtf8("\"AÇÃO\"")},
        {QString::fromUtf8("STRAßE"), QString::fromUtf8("\"STRASSE\"")},
        {"", "\"\""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(kxdb::quotedName(c.nome), c.citado) << c.nome.toStdString();
}

// One prepared insert run again and again, each parameter now null, now a
// value of another type or length: every row holds what it was given.
TEST_F(QueryTest, ParametersGoingNullAndBackKeepTheirValues)
{
    ddl("create table alterna (n integer, t varchar(80), c char(5), d timestamp, v double precision)");
    const QString longo(70, QLatin1Char('x'));
    const QDateTime quando(QDate(2026, 3, 31), QTime(0, 0));
    const QVariantList linhas[] = {
        {1, QVariant(), QVariant(), QVariant(), QVariant()},
        {2, "abc", "A", quando, 1.5},
        {3, QVariant(), "BC", QVariant(), 2.25},
        {4, longo, QVariant(), quando.addDays(1), QVariant()},
        {5, QVariant(), QVariant(), QVariant(), QVariant()},
        {6, "", "DEFGH", quando, 0.0},
        {7, 42, QVariant(), QDate(2026, 4, 1), QVariant()},
    };
    Query q(&db, &tr);
    q.setSql("insert into alterna (n, t, c, d, v) values (:n, :t, :c, :d, :v)");
    for (const QVariantList &l : linhas) {
        q.setParam("n", l.at(0));
        q.setParam("t", l.at(1));
        q.setParam("c", l.at(2));
        q.setParam("d", l.at(3));
        q.setParam("v", l.at(4));
        q.exec();
    }
    Query r(&db, &tr);
    r.setSql("select t, c, d, v from alterna order by n");
    r.open();
    for (const QVariantList &l : linhas) {
        ASSERT_FALSE(r.eof());
        const int n = l.at(0).toInt();
        EXPECT_EQ(r.value(0).isNull(), l.at(1).isNull()) << n;
        EXPECT_EQ(r.value(0).toString(), l.at(1).toString()) << n;
        EXPECT_EQ(r.value(1).isNull(), l.at(2).isNull()) << n;
        EXPECT_EQ(r.value(1).toString().trimmed(), l.at(2).toString()) << n;
        EXPECT_EQ(r.value(2).isNull(), l.at(3).isNull()) << n;
        if (!l.at(3).isNull())
            EXPECT_EQ(r.value(2).toDateTime(), l.at(3).toDateTime()) << n;
        EXPECT_EQ(r.value(3).isNull(), l.at(4).isNull()) << n;
        EXPECT_EQ(r.value(3).toDouble(), l.at(4).toDouble()) << n;
        r.next();
    }
    EXPECT_TRUE(r.eof());
}

// Timestamps read back as the local date and time stored, however many
// different ones come and in whatever order, the same one over and over too.
TEST_F(QueryTest, TimestampsReadAsTheLocalDateAndTimeStored)
{
    ddl("create table instantes (n integer, d timestamp)");
    QVector<QDateTime> gravados;
    for (int i = 0; i < 60; ++i)
        gravados << QDateTime(QDate(2026, 1, 1).addDays(i * 7 % 45), QTime(i % 24, i % 60, 0, i * 10 % 1000));
    for (int i = 0; i < 8; ++i)
        gravados << gravados.first(); // repeated, and after many others
    Query q(&db, &tr);
    q.setSql("insert into instantes (n, d) values (:n, :d)");
    for (int i = 0; i < gravados.size(); ++i) {
        q.setParam("n", i);
        q.setParam("d", gravados.at(i));
        q.exec();
    }
    for (int volta = 0; volta < 2; ++volta) {
        Query r(&db, &tr);
        r.setSql("select d from instantes order by n");
        int i = 0;
        for (r.open(); !r.eof(); r.next(), ++i) {
            const QDateTime lido = r.value(0).toDateTime();
            EXPECT_EQ(lido, gravados.at(i)) << i;
            EXPECT_EQ(lido.timeSpec(), Qt::LocalTime) << i;
            EXPECT_EQ(lido.date(), gravados.at(i).date()) << i;
            EXPECT_EQ(lido.time(), gravados.at(i).time()) << i;
        }
        EXPECT_EQ(i, gravados.size());
    }
}

} // namespace
