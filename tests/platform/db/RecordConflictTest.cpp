#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "tests/support/Desk.h"
#include "tests/support/FirebirdServer.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using kx::test::Desk;

const QByteArray Logo("\x89PNG\r\n\x1a\n\0\x01", 10);
const QDateTime Opened(QDate(2024, 1, 2), QTime(10, 0, 0, 123)); // the table holds 10:00:00.1234

// Two desks saving the same company row through a server on loopback. Each
// test gets a database of its own; the server is shared by the suite.
class RecordConflictTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!FirebirdServer::available())
            return;
        server = new FirebirdServer;
        if (!server->start()) {
            startError = server->errorString();
            delete server;
            server = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        if (!FirebirdServer::available())
            GTEST_SKIP() << "Firebird server (firebird3.0-server) not installed";
        ASSERT_TRUE(server) << startError.toStdString();
        static int serial = 0;
        const QString path = server->dataDir() + QStringLiteral("/conflito%1.fdb").arg(++serial);
        TestDatabase::createBlank(path);
        const QString location = server->location(path);
        a = std::make_unique<Desk>(location, server->password());
        b = std::make_unique<Desk>(location, server->password());
        exec(*a, "create table o_empresa (cod_emp integer not null primary key, razao_social varchar(40), "
                 "cidade varchar(30), uf char(2), capital double precision, abertura timestamp, "
                 "logotipo blob sub_type 0, obs blob sub_type 1)");
        exec(*a, "insert into o_empresa values (1, 'PADARIA', 'SANTOS', 'SP', :capital, "
                 "'2024-01-02 10:00:00.1234', :logo, 'nota')",
             {{"capital", 0.1 + 0.2}, {"logo", Logo}});
        exec(*a, "insert into o_empresa (cod_emp, razao_social) values (2, 'OFICINA')");
        empresasA = companies(*a);
        empresasB = companies(*b);
    }

    void TearDown() override
    {
        empresasA.reset();
        empresasB.reset();
        a.reset();
        b.reset();
    }

    // Runs and commits.
    static void exec(Desk &desk, const QString &sql, const QVariantMap &params = {})
    {
        Query q(desk.database.get(), desk.transaction.get());
        q.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            q.setParam(it.key(), it.value());
        q.exec();
        desk.transaction->commitRetaining();
    }

    static std::unique_ptr<Dataset> companies(Desk &desk)
    {
        auto ds = std::make_unique<Dataset>(desk.database.get(), desk.transaction.get(), "OS_Empresas");
        ds->setSelectSql("select * from o_empresa order by cod_emp");
        ds->setTableName("O_EMPRESA");
        ds->open();
        return ds;
    }

    // Company 1 as a third look at the table sees it, committed.
    QVariant stored(const QString &column)
    {
        Desk reader(a->database->databaseName(), server->password());
        Query q(reader.database.get(), reader.transaction.get());
        q.setSql(QStringLiteral("select %1 from o_empresa where cod_emp = 1").arg(column));
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    }

    // Saves one change on a desk's dataset and commits it.
    static void save(Dataset &ds, Desk &desk, const QString &column, const QVariant &value)
    {
        ds.edit();
        ds.field(column)->setValue(value);
        ds.post();
        desk.transaction->commitRetaining();
    }

    static inline FirebirdServer *server = nullptr;
    static inline QString startError;
    std::unique_ptr<Desk> a, b;
    std::unique_ptr<Dataset> empresasA, empresasB;
};

struct ColumnCase
{
    const char *column;
    QVariant byA;
    QVariant byB;
};

const ColumnCase Columns[] = {
    {"RAZAO_SOCIAL", QStringLiteral("PADARIA SAO JOAO"), QStringLiteral("PADARIA E CONFEITARIA")},
    {"UF", QStringLiteral("RJ"), QStringLiteral("MG")},
    {"CAPITAL", 1.0 / 3, 2.0 / 3},
    {"ABERTURA", QDateTime(QDate(2024, 1, 2), QTime(11, 0)), QDateTime(QDate(2024, 1, 3), QTime(9, 0))},
    {"LOGOTIPO", QByteArray("GIF89a"), QByteArray("\xff\xd8\xff", 3)},
    {"OBS", QStringLiteral("nota alterada"), QStringLiteral("outra nota")},
};

// B saved from its older copy: A's change of another column stays. Every kind
// of column is read back and compared as it was read (a double of many
// digits, a time finer than a millisecond, a blob), so none is mistaken for a
// change.
TEST_F(RecordConflictTest, SavesOfDifferentColumnsKeepBothChanges)
{
    for (const ColumnCase &c : Columns) {
        SCOPED_TRACE(c.column);
        save(*empresasA, *a, "CIDADE", QStringLiteral("CIDADE ") + QLatin1String(c.column));
        ASSERT_NO_THROW(save(*empresasB, *b, c.column, c.byB));
        EXPECT_EQ(stored("CIDADE").toString(), QStringLiteral("CIDADE ") + QLatin1String(c.column));
        EXPECT_EQ(stored(c.column), c.byB);
        // B's row now holds the table's row, A's change included.
        EXPECT_EQ(empresasB->field("CIDADE")->asString(), QStringLiteral("CIDADE ") + QLatin1String(c.column));
    }
    EXPECT_EQ(stored("RAZAO_SOCIAL").toString(), "PADARIA E CONFEITARIA");
    EXPECT_DOUBLE_EQ(stored("CAPITAL").toDouble(), 2.0 / 3);
}

// The same column: B's save is refused with the other desk named, B keeps
// its edit on screen, A's value stays.
TEST_F(RecordConflictTest, SaveOfAColumnAnotherDeskChangedIsRefusedAndTheEditKept)
{
    for (const ColumnCase &c : Columns) {
        SCOPED_TRACE(c.column);
        save(*empresasA, *a, c.column, c.byA);
        empresasB->edit();
        empresasB->field("CIDADE")->setValue("SAO VICENTE");
        empresasB->field(c.column)->setValue(c.byB);
        try {
            empresasB->post();
            ADD_FAILURE() << "the other desk's change was overwritten";
        } catch (const RecordConflict &e) {
            EXPECT_EQ(e.kind(), RecordConflict::Kind::Changed);
            EXPECT_EQ(e.message(), QString::fromUtf8("O registro foi alterado por outro usuário"));
        }
        EXPECT_EQ(empresasB->state(), Dataset::State::Edit);
        EXPECT_EQ(empresasB->field(c.column)->value(), c.byB);
        EXPECT_EQ(empresasB->field("CIDADE")->asString(), "SAO VICENTE");
        b->transaction->commitRetaining();
        EXPECT_EQ(stored(c.column), c.byA);
        EXPECT_EQ(stored("CIDADE").toString(), "SANTOS");

        // Cancelling and reading again lets B save over A's value knowingly.
        empresasB->cancel();
        empresasB->refresh();
        EXPECT_EQ(empresasB->field(c.column)->value(), c.byA);
        ASSERT_NO_THROW(save(*empresasB, *b, c.column, c.byB));
        EXPECT_EQ(stored(c.column), c.byB);
        empresasA->refresh();
    }
}

// A null read is compared as a null: a value set meanwhile is a change.
TEST_F(RecordConflictTest, AValueGivenToAnEmptyColumnIsAChange)
{
    ASSERT_TRUE(empresasA->locate("COD_EMP", 2));
    ASSERT_TRUE(empresasB->locate("COD_EMP", 2));
    save(*empresasA, *a, "ABERTURA", Opened);
    empresasB->edit();
    empresasB->field("ABERTURA")->setValue(QDateTime(QDate(2023, 5, 1), QTime(8, 0)));
    EXPECT_THROW(empresasB->post(), RecordConflict);
    empresasB->cancel();

    save(*empresasA, *a, "CIDADE", "SANTOS");
    empresasB->edit();
    empresasB->field("CIDADE")->setValue("GUARUJA");
    EXPECT_THROW(empresasB->post(), RecordConflict);
}

TEST_F(RecordConflictTest, SaveOfARowAnotherDeskDeletedSaysSo)
{
    empresasA->remove();
    a->transaction->commitRetaining();
    empresasB->edit();
    empresasB->field("CIDADE")->setValue("SAO VICENTE");
    try {
        empresasB->post();
        ADD_FAILURE() << "saved a deleted row";
    } catch (const RecordConflict &e) {
        EXPECT_EQ(e.kind(), RecordConflict::Kind::Deleted);
        EXPECT_EQ(e.message(), QString::fromUtf8("O registro foi excluído por outro usuário"));
    }
    EXPECT_EQ(empresasB->state(), Dataset::State::Edit);
    EXPECT_EQ(empresasB->field("CIDADE")->asString(), "SAO VICENTE");
    EXPECT_FALSE(stored("COD_EMP").isValid());
}

// Deleting what the user no longer sees as it is: refused and reported.
TEST_F(RecordConflictTest, DeleteOfARowAnotherDeskChangedOrDeletedIsReported)
{
    for (const ColumnCase &c : Columns) {
        SCOPED_TRACE(c.column);
        save(*empresasA, *a, c.column, c.byA);
        try {
            empresasB->remove();
            ADD_FAILURE() << "deleted a row changed meanwhile";
        } catch (const RecordConflict &e) {
            EXPECT_EQ(e.kind(), RecordConflict::Kind::Changed);
        }
        EXPECT_EQ(empresasB->field("COD_EMP")->asInteger(), 1);
        EXPECT_EQ(empresasB->recordCount(), 2);
        b->transaction->commitRetaining();
        EXPECT_EQ(stored(c.column), c.byA);
        empresasB->refresh();
    }

    empresasA->remove();
    a->transaction->commitRetaining();
    try {
        empresasB->remove();
        ADD_FAILURE() << "deleting a deleted row went unnoticed";
    } catch (const RecordConflict &e) {
        EXPECT_EQ(e.kind(), RecordConflict::Kind::Deleted);
    }

    // The other row, untouched by A, is deleted as usual.
    ASSERT_TRUE(empresasB->locate("COD_EMP", 2));
    empresasB->remove();
    b->transaction->commitRetaining();
    Query left(a->database.get(), a->transaction.get());
    left.setSql("select count(*) from o_empresa");
    left.open();
    EXPECT_EQ(left.value(0).toInt(), 0);
}

// After its save a desk holds the table's row, so its next save compares
// against that and does not mistake its own or A's earlier change for a new one.
TEST_F(RecordConflictTest, ARowSavedTwiceInARowComparesAgainstWhatWasStored)
{
    save(*empresasA, *a, "RAZAO_SOCIAL", "PADARIA NOVA");
    save(*empresasB, *b, "CIDADE", "SAO VICENTE");
    EXPECT_EQ(empresasB->field("RAZAO_SOCIAL")->asString(), "PADARIA NOVA");
    EXPECT_EQ(empresasB->field("ABERTURA")->asDateTime(), Opened);
    ASSERT_NO_THROW(save(*empresasB, *b, "RAZAO_SOCIAL", "PADARIA NOVA LTDA"));
    ASSERT_NO_THROW(save(*empresasB, *b, "CIDADE", "SANTOS"));
    ASSERT_NO_THROW(save(*empresasB, *b, "CAPITAL", 0.1 + 0.2 + 0.3));
    ASSERT_NO_THROW(save(*empresasB, *b, "CAPITAL", 0.7));
    EXPECT_EQ(stored("RAZAO_SOCIAL").toString(), "PADARIA NOVA LTDA");
    EXPECT_EQ(stored("CIDADE").toString(), "SANTOS");
    EXPECT_DOUBLE_EQ(stored("CAPITAL").toDouble(), 0.7);
}

// A field given the value it already had changes nothing, so another desk's
// change of that column stays.
TEST_F(RecordConflictTest, AFieldGivenItsOwnValueIsNotWritten)
{
    save(*empresasA, *a, "CIDADE", "SAO VICENTE");
    empresasB->edit();
    empresasB->field("CIDADE")->setValue("SANTOS");
    empresasB->field("UF")->setValue("SP   "); // a CHAR's padding is no change
    empresasB->field("RAZAO_SOCIAL")->setValue("PADARIA DO PORTO");
    ASSERT_NO_THROW(empresasB->post());
    b->transaction->commitRetaining();
    EXPECT_EQ(stored("CIDADE").toString(), "SAO VICENTE");
    EXPECT_EQ(stored("RAZAO_SOCIAL").toString(), "PADARIA DO PORTO");
}

} // namespace
