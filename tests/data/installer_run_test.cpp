// The install of a script on a fresh copy of the empty template: block by
// block, each committed on its own, with the work file Kordexx.SQL.

#include <gtest/gtest.h>
#include "tests/support/TestPaths.h"

#include "data/ScriptInstaller.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>

namespace {

QString fixture(const char *name)
{
    return (kx::test::fixturesDir() + QStringLiteral("/scripts/")) + QLatin1String(name);
}

QStringList userObjects(Database *db, const QString &sql)
{
    Query q(db);
    q.setSql(sql);
    QStringList names;
    for (q.open(); !q.eof(); q.next())
        names.append(q.value(0).toString().trimmed());
    names.sort();
    return names;
}

QStringList tables(Database *db)
{
    return userObjects(db, QStringLiteral("select rdb$relation_name from rdb$relations "
                                          "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null"));
}

QStringList generators(Database *db)
{
    return userObjects(db, QStringLiteral("select rdb$generator_name from rdb$generators "
                                          "where coalesce(rdb$system_flag, 0) = 0"));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ScriptInstall, EmptyTemplateHoldsNoneOfTheScriptsObjects)
{
    TestDatabase db(TestDatabase::Template::Empty);
    EXPECT_TRUE(tables(db.database()).isEmpty());
    EXPECT_TRUE(generators(db.database()).isEmpty());

    Query q(db.database());
    q.setSql(QStringLiteral("select d.rdb$character_set_name, m.mon$sql_dialect "
                            "from rdb$database d cross join mon$database m"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value(0).toString().trimmed(), QStringLiteral("WIN1252"));
    EXPECT_EQ(q.value(1).toInt(), 3);
}

TEST(ScriptInstall, WholeScriptCreatesEveryTableAndGenerator)
{
    TestDatabase db(TestDatabase::Template::Empty);
    const QString script = (kx::test::sourceDir() + QStringLiteral("/data/schema/KORDEXV.SQL"));
    ScriptInstaller installer(db.database(), db.transaction(), db.folder());
    installer.install(script);

    const QStringList lines = ScriptInstaller::readScript(script);
    QStringList scriptTables, scriptGenerators;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("CREATE TABLE ")))
            scriptTables.append(line.mid(13).trimmed());
        else if (line.startsWith(QLatin1String("CREATE GENERATOR ")))
            scriptGenerators.append(line.mid(17).chopped(1));
    }
    scriptTables.sort();
    scriptGenerators.sort();

    EXPECT_EQ(installer.executedBlocks(), ScriptInstaller::splitBlocks(lines).size());
    EXPECT_EQ(tables(db.database()).size(), 148);
    EXPECT_EQ(tables(db.database()), scriptTables);
    EXPECT_EQ(generators(db.database()).size(), 28);
    EXPECT_EQ(generators(db.database()), scriptGenerators);
    EXPECT_TRUE(generators(db.database()).contains(QStringLiteral("GEN_C_LANCA")));
    EXPECT_TRUE(generators(db.database()).contains(QStringLiteral("GEN_O_SERVICO_ITEM")));

    // The work file holds the last block executed: the script's last line.
    EXPECT_EQ(readFile(QDir(db.folder()).filePath(QStringLiteral("Kordexx.SQL"))), lines.last().toLatin1());
}

namespace {

struct RunCase
{
    const char *script;
    bool refused;
    int executed;
    QStringList tables;
    QStringList generators;
    QByteArray workFile; // the block executed last, or refused
};

void PrintTo(const RunCase &c, std::ostream *os) { *os << c.script; }

class ScriptRun : public ::testing::TestWithParam<RunCase>
{
};

const QByteArray ColumnLine = "                           ID                    INTEGER";

} // namespace

TEST_P(ScriptRun, ExecutesBlocksUntilOneIsRefused)
{
    const RunCase &c = GetParam();
    TestDatabase db(TestDatabase::Template::Empty);
    ScriptInstaller installer(db.database(), db.transaction(), db.folder());

    bool refused = false;
    try {
        installer.install(fixture(c.script));
    } catch (const DbError &e) {
        refused = true;
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(installer.executedBlocks(), c.executed);

    // What was executed before the refusal was committed on its own: a rollback
    // of the transaction does not take it back.
    db.transaction()->rollback();
    EXPECT_EQ(tables(db.database()), c.tables);
    EXPECT_EQ(generators(db.database()), c.generators);
    EXPECT_EQ(readFile(installer.workFilePath()), c.workFile);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ScriptRun,
    ::testing::Values(
        // The second CREATE of T_ONE is refused; T_TWO after it is never created.
        RunCase{"refused.sql", true, 2, {"T_ONE"}, {"GEN_T_ONE"},
                "CREATE TABLE T_ONE\r\n(\r\n" + ColumnLine + "\r\n);\r\n"},
        // Two blank lines between blocks, and a one-line last block.
        RunCase{"edges.sql", false, 3, {"T_ONE", "T_TWO"}, {"GEN_T_TWO"},
                "CREATE GENERATOR GEN_T_TWO;"},
        // Three blank lines in a row: a block without a statement stops the run.
        RunCase{"noblock.sql", true, 1, {"T_ONE"}, {}, "\r\n"},
        // A script ending in a blank line runs no empty block after it.
        RunCase{"trailing.sql", false, 2, {"T_ONE", "T_TWO"}, {},
                "CREATE TABLE T_TWO\r\n(\r\n" + ColumnLine + "\r\n);\r\n"}));

TEST(ScriptInstall, MissingScriptStopsBeforeAnyStatement)
{
    TestDatabase db(TestDatabase::Template::Empty);
    ScriptInstaller installer(db.database(), db.transaction(), db.folder());
    EXPECT_THROW(installer.install(QDir(db.folder()).filePath(QStringLiteral("KORDEXV.SQL"))), ScriptError);
    EXPECT_EQ(installer.executedBlocks(), 0);
    EXPECT_FALSE(QFile::exists(installer.workFilePath()));
}
