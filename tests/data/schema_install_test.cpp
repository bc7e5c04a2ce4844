// The test template: the empty template with the whole structure script
// installed. Its tables must be the script's, column by column.

#include <gtest/gtest.h>
#include "tests/support/TestPaths.h"

#include "tests/data/schema_script.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QFile>

using namespace schema_test;

namespace {

struct DbColumn
{
    QString name;
    int type = 0;
    int length = 0;
    int subType = 0;
    bool notNull = false;
    int charset = 0;
};

QList<DbColumn> dbColumns(Database *db, const QString &table)
{
    Query q(db);
    q.setSql(QStringLiteral(
        "select rf.rdb$field_name, f.rdb$field_type, coalesce(f.rdb$character_length, 0), "
        "coalesce(f.rdb$field_sub_type, 0), coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0), "
        "coalesce(f.rdb$character_set_id, 0) "
        "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where rf.rdb$relation_name = :t order by rf.rdb$field_position"));
    q.setParam(QStringLiteral("t"), table);
    QList<DbColumn> columns;
    for (q.open(); !q.eof(); q.next())
        columns.append({q.value(0).toString().trimmed(), q.value(1).toInt(), q.value(2).toInt(),
                        q.value(3).toInt(), q.value(4).toInt() == 1, q.value(5).toInt()});
    return columns;
}

QStringList dbPrimaryKey(Database *db, const QString &table, QString *constraint = nullptr)
{
    Query q(db);
    q.setSql(QStringLiteral(
        "select s.rdb$field_name, rc.rdb$constraint_name from rdb$relation_constraints rc "
        "join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
        "where rc.rdb$relation_name = :t and rc.rdb$constraint_type = 'PRIMARY KEY' "
        "order by s.rdb$field_position"));
    q.setParam(QStringLiteral("t"), table);
    QStringList key;
    for (q.open(); !q.eof(); q.next()) {
        key.append(q.value(0).toString().trimmed());
        if (constraint)
            *constraint = q.value(1).toString().trimmed();
    }
    return key;
}

// Firebird's codes in RDB$FIELDS.RDB$FIELD_TYPE.
int typeCode(const QString &type)
{
    static const QHash<QString, int> codes{
        {QStringLiteral("SMALLINT"), 7}, {QStringLiteral("INTEGER"), 8},
        {QStringLiteral("DOUBLE PRECISION"), 27}, {QStringLiteral("DATE"), 12},
        {QStringLiteral("TIME"), 13}, {QStringLiteral("TIMESTAMP"), 35},
        {QStringLiteral("CHAR"), 14}, {QStringLiteral("VARCHAR"), 37}, {QStringLiteral("BLOB"), 261}};
    return codes.value(type, -1);
}

const int Win1252 = 53;

} // namespace

TEST(SchemaInstall, EveryTableMatchesTheScriptColumnByColumn)
{
    const Script script = loadScript();
    ASSERT_FALSE(script.tables.isEmpty());
    TestDatabase db;
    for (const Table &table : script.tables) {
        SCOPED_TRACE(table.name.toStdString());
        const QList<DbColumn> columns = dbColumns(db.database(), table.name);
        ASSERT_EQ(columns.size(), table.columns.size());
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const Column &expected = table.columns.at(i);
            const DbColumn &actual = columns.at(i);
            SCOPED_TRACE(expected.name.toStdString());
            EXPECT_EQ(actual.name, expected.name);
            EXPECT_EQ(actual.type, typeCode(expected.type));
            EXPECT_EQ(actual.notNull, expected.notNull);
            if (expected.type == QLatin1String("CHAR") || expected.type == QLatin1String("VARCHAR")) {
                EXPECT_EQ(actual.length, expected.length);
                EXPECT_EQ(actual.charset, Win1252);
            }
            if (expected.type == QLatin1String("BLOB"))
                EXPECT_EQ(actual.subType, expected.blobSubType);
        }
        QString constraint;
        EXPECT_EQ(dbPrimaryKey(db.database(), table.name, &constraint), table.primaryKey);
        EXPECT_EQ(constraint, table.constraintName);
    }
}

namespace {

struct ColumnCase
{
    const char *table;
    const char *column;
    int type;
    int length;
    bool notNull;
};

void PrintTo(const ColumnCase &c, std::ostream *os) { *os << c.table << '.' << c.column; }

class SchemaColumn : public ::testing::TestWithParam<ColumnCase>
{
};

} // namespace

TEST_P(SchemaColumn, HasTheDeclaredTypeAndSize)
{
    const ColumnCase &c = GetParam();
    TestDatabase db;
    const QList<DbColumn> columns = dbColumns(db.database(), QLatin1String(c.table));
    auto it = std::find_if(columns.begin(), columns.end(),
                           [&](const DbColumn &d) { return d.name == QLatin1String(c.column); });
    ASSERT_NE(it, columns.end());
    EXPECT_EQ(it->type, c.type);
    if (c.length)
        EXPECT_EQ(it->length, c.length);
    EXPECT_EQ(it->notNull, c.notNull);
}

INSTANTIATE_TEST_SUITE_P(
    SpotChecks, SchemaColumn,
    ::testing::Values(
        ColumnCase{"O_EMPRESA", "CEP", 14, 9, false},
        ColumnCase{"O_EMPRESA", "COD_EMP", 8, 0, true},
        ColumnCase{"O_EMPRESA", "INSC_MUNICIPAL_VITORIA", 37, 20, false},
        ColumnCase{"P_HORARIO", "LETRA", 14, 2, true},
        ColumnCase{"C_LANCAMENTOS", "ID", 8, 0, true},
        ColumnCase{"C_LANCAMENTOS", "HISTORICO", 37, 200, false},
        ColumnCase{"X_CON", "NUM_CONTA", 14, 11, true},
        ColumnCase{"X_CON", "RS_ATU_12", 27, 0, false},
        ColumnCase{"O_ACM_MES", "NOTA_EXPLICATIVA", 37, 8000, false},
        ColumnCase{"P_FOLHA", "FOTO", 261, 0, false},
        ColumnCase{"P_TOMADOR_RET", "DATAT", 12, 0, true},
        ColumnCase{"P_2210_ACIDENTE", "HRACID", 13, 0, true},
        ColumnCase{"C_HISTORICO", "COD_LOTE", 37, 3, true},
        ColumnCase{"T_MOTIVOS_DESL", "COD_MOTDESL", 14, 2, true},
        ColumnCase{"T_AGENTE_CAUSADOR", "DESCRICAO", 37, 999, false},
        ColumnCase{"X_BOL", "TEXTO_BOLETO", 261, 0, false}));

TEST(SchemaInstall, PrimaryKeysAreTheColumnsRowsAreUpdatedBy)
{
    TestDatabase db;
    const struct {
        const char *table;
        QStringList key;
    } cases[] = {
        {"C_LANCAMENTOS", {"ID"}},
        {"P_HORARIO", {"LETRA"}},
        {"O_SOCIOS", {"COD_EMP", "COD_SOCIO"}},
        {"X_CON", {"COD_BANCO", "NUM_AGENCIA", "NUM_CONTA", "COD_EMP"}},
        {"P_EXPOSICAO", {"COD_EMP", "MAT", "PERIODOI", "TIPO", "FATORRISCO"}},
        {"P_EVENTO_ESOCIAL", {}},
        {"X_BOL", {}},
    };
    for (const auto &c : cases) {
        QString constraint;
        EXPECT_EQ(dbPrimaryKey(db.database(), QLatin1String(c.table), &constraint), c.key) << c.table;
        if (!c.key.isEmpty())
            EXPECT_EQ(constraint, QStringLiteral("PK_") + QLatin1String(c.table));
    }
}

TEST(SchemaInstall, KeysRefuseDuplicatesWhereRowsMustBeUnique)
{
    TestDatabase db;
    Query insert(db.database());
    insert.setSql(QStringLiteral("insert into P_HORARIO (LETRA, HENT) values (:l, :h)"));
    insert.setParam(QStringLiteral("l"), QStringLiteral("A"));
    insert.setParam(QStringLiteral("h"), QStringLiteral("08:00"));
    insert.exec();
    EXPECT_THROW(insert.exec(), DbError);

    // A refused batch leaves one row per occurrence with the same identifying columns.
    Query batch(db.database());
    batch.setSql(QStringLiteral(
        "insert into P_EVENTO_ESOCIAL (COD_EMP, TIPO_EVENTO, DATA_EVENTO, HORA_EVENTO, PROTOCOLO, OCORRENCIA) "
        "values (1, 'S-1200', :d, '10:15', '0', :o)"));
    for (const char *occurrence : {"101 - primeira", "102 - segunda"}) {
        batch.setParam(QStringLiteral("d"), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
        batch.setParam(QStringLiteral("o"), QLatin1String(occurrence));
        EXPECT_NO_THROW(batch.exec());
    }
    Query count(db.database());
    count.setSql(QStringLiteral("select count(*) from P_EVENTO_ESOCIAL"));
    count.open();
    EXPECT_EQ(count.value(0).toInt(), 2);
}

TEST(SchemaInstall, EveryIndexOfTheScriptIsInstalled)
{
    TestDatabase db;
    const Script script = loadScript();
    for (const Index &ix : script.indexes) {
        SCOPED_TRACE(ix.name.toStdString());
        Query q(db.database());
        q.setSql(QStringLiteral("select rdb$relation_name, coalesce(rdb$unique_flag, 0) from rdb$indices "
                                "where rdb$index_name = :n"));
        q.setParam(QStringLiteral("n"), ix.name);
        q.open();
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.value(0).toString().trimmed(), ix.table);
        EXPECT_EQ(q.value(1).toInt() == 1, ix.unique);
    }
}

// A reduced code belongs to one account of a company; accounts without one
// (four blanks or nothing) and other companies are free.
TEST(SchemaInstall, AReducedCodeIsUniqueWithinItsCompany)
{
    TestDatabase db;
    Query insert(db.database());
    insert.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, ID_PLANO, REDUZ) "
                                 "values (:e, :c, 5, gen_id(GEN_C_PLANO, 1), :r)"));
    const struct { int company; const char *account; QVariant reduz; bool stored; } cases[] = {
        {1, "1.1.1.01.001", QStringLiteral("7     "), true},
        {1, "1.1.1.01.002", QStringLiteral("7"), false},      // the same code, padded or not
        {1, "1.1.1.01.003", QStringLiteral(" 7"), true},      // a leading blank makes another code
        {2, "1.1.1.01.001", QStringLiteral("7     "), true},
        {1, "1.1.1.", QStringLiteral("    "), true},
        {1, "1.1.2.", QStringLiteral("    "), true},
        {1, "1.1.3.", QVariant(), true},
        {1, "1.1.4.", QVariant(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.account);
        insert.setParam(QStringLiteral("e"), c.company);
        insert.setParam(QStringLiteral("c"), QLatin1String(c.account));
        insert.setParam(QStringLiteral("r"), c.reduz);
        if (c.stored) {
            EXPECT_NO_THROW(insert.exec());
        } else {
            try {
                insert.exec();
                ADD_FAILURE() << "stored";
            } catch (const DbError &e) {
                EXPECT_TRUE(e.isDuplicateKey(QStringLiteral("UQ_C_PLANO_REDUZ"))) << e.message().toStdString();
                EXPECT_FALSE(e.isDuplicateKey(QStringLiteral("PK_C_PLANO")));
            }
        }
    }
}

TEST(SchemaInstall, AccentedTextRoundTripsThroughWin1252Columns)
{
    TestDatabase db;
    const QString name = QStringLiteral("Açúcar & Pão Ltda — ÀÉÎÕÜ ç");
    Query insert(db.database());
    insert.setSql(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CEP) values (7, :r, :c)"));
    insert.setParam(QStringLiteral("r"), name);
    insert.setParam(QStringLiteral("c"), QStringLiteral("29000-000"));
    insert.exec();
    db.transaction()->commitRetaining();

    Query read(db.database());
    read.setSql(QStringLiteral("select RAZAO_SOCIAL, CEP, char_length(RAZAO_SOCIAL) from O_EMPRESA where COD_EMP = 7"));
    read.open();
    ASSERT_FALSE(read.eof());
    EXPECT_EQ(read.value(0).toString(), name);
    EXPECT_EQ(read.value(1).toString(), QStringLiteral("29000-000"));
    EXPECT_EQ(read.value(2).toInt(), name.size());
}

TEST(SchemaInstall, ScriptIsStagedInTheProgramFolder)
{
    QFile source(scriptPath());
    QFile staged((kx::test::programDir() + QStringLiteral("/KORDEXV.SQL")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    ASSERT_TRUE(staged.open(QIODevice::ReadOnly));
    EXPECT_EQ(staged.readAll(), source.readAll());
    EXPECT_TRUE(QFile::exists((kx::test::programDir() + QStringLiteral("/KORDEXV.gdb"))));
}

namespace {
int forcedWrites(Database *db)
{
    Query q(db);
    q.setSql(QStringLiteral("select MON$FORCED_WRITES from MON$DATABASE"));
    q.open();
    return q.value(0).toInt();
}
} // namespace

// Test copies are thrown away, so they skip the synchronous page writes that
// made database tests slow; the database an office installs keeps them.
TEST(SchemaInstall, OnlyTheTestCopiesSkipForcedWrites)
{
    for (auto source : {TestDatabase::Template::Installed, TestDatabase::Template::Empty}) {
        TestDatabase db(source);
        EXPECT_EQ(forcedWrites(db.database()), 0);
    }

    TestDatabase shipped(TestDatabase::Template::Empty, false);
    QFile::remove(shipped.path());
    ASSERT_TRUE(QFile::copy((kx::test::programDir() + QStringLiteral("/KORDEXV.gdb")), shipped.path()));
    QFile::setPermissions(shipped.path(), QFile::ReadOwner | QFile::WriteOwner);
    shipped.open();
    EXPECT_EQ(forcedWrites(shipped.database()), 1);
    shipped.close();

    Database::setForcedWrites(shipped.path(), TestDatabase::User, TestDatabase::Password, false);
    shipped.open();
    EXPECT_EQ(forcedWrites(shipped.database()), 0);
}
