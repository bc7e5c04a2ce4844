#include "updater/ScriptTables.h"

#include "tests/updater/UpdaterTestSupport.h"

#include <gtest/gtest.h>

using namespace kx::schema;

namespace {

QString col(const QString &name, const QString &type)
{
    return QString(27, QLatin1Char(' ')) + name.leftJustified(22) + type;
}

} // namespace

TEST(ScriptTables, BlocksElementsAndHeaders)
{
    const QStringList script = {
        QStringLiteral("CREATE TABLE O_X"),
        QStringLiteral("("),
        col(QStringLiteral("COD"), QStringLiteral("INTEGER NOT NULL,")),
        col(QStringLiteral("NOME"), QStringLiteral("VARCHAR(    40),")),
        QStringLiteral("                           CONSTRAINT PK_O_X PRIMARY KEY (COD)"),
        QStringLiteral(");"),
        QString(),
        QStringLiteral("CREATE GENERATOR GEN_O_X;"),
        QString(),
        QStringLiteral("RECREATE TABLE P_Y"),
        QStringLiteral("("),
        col(QStringLiteral("LETRA"), QStringLiteral("CHAR(     1) CHARACTER SET NONE NOT NULL COLLATE NONE")),
        QStringLiteral(");"),
    };
    const QList<TableBlock> tables = parseTableBlocks(script);
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].name, QStringLiteral("O_X"));
    ASSERT_EQ(tables[0].elements.size(), 3);
    EXPECT_EQ(tables[0].columns().size(), 2);
    ASSERT_EQ(tables[0].constraints().size(), 1);
    EXPECT_EQ(tables[0].constraints()[0].name, QStringLiteral("PK_O_X"));
    EXPECT_EQ(tables[0].elements[1].text, QStringLiteral("NOME                  VARCHAR(    40)"));
    EXPECT_EQ(tables[0].elements[1].normalized, QStringLiteral("NOME VARCHAR(40)"));
    EXPECT_EQ(tables[1].name, QStringLiteral("P_Y"));
    ASSERT_NE(findTable(tables, QStringLiteral("p_y")), nullptr);
    EXPECT_EQ(findTable(tables, QStringLiteral("P_Z")), nullptr);
    EXPECT_EQ(tables[0].createStatement(), script.mid(0, 6).join(QStringLiteral("\r\n")));
}

TEST(ScriptTables, CreateStatementKeepsOnlyTheFirst52CharactersOfTheHeader)
{
    const QString header = QStringLiteral("CREATE TABLE O_X") + QString(36, QLatin1Char(' ')) + QStringLiteral("/* extra */");
    const QList<TableBlock> tables = parseTableBlocks({header, QStringLiteral("("), col(QStringLiteral("A"), QStringLiteral("INTEGER")), QStringLiteral(");")});
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0].name, QStringLiteral("O_X"));
    EXPECT_EQ(tables[0].createStatement().section(QStringLiteral("\r\n"), 0, 0), header.left(52));
}

TEST(ScriptTables, ColumnTypesAsTheDatabaseDescribesThem)
{
    struct Case { const char *line; const char *type; bool notNull; };
    const Case cases[] = {
        {"LETRA CHAR(     1) CHARACTER SET NONE NOT NULL COLLATE NONE,", "CHAR(1)", true},
        {"NOME VARCHAR(    60),", "VARCHAR(60)", false},
        {"VALOR NUMERIC(  10,  2) DEFAULT 0 NOT NULL", "NUMERIC(10,2)", true},
        {"QTD NUMERIC(9)", "NUMERIC(9,0)", false},
        {"COD INT NOT NULL,", "INTEGER", true},
        {"PERC DOUBLE PRECISION,", "DOUBLE PRECISION", false},
        {"DATA DATE DEFAULT CURRENT_DATE", "DATE", false},
        {"TEXTO BLOB SUB_TYPE TEXT SEGMENT SIZE 80,", "BLOB SUB_TYPE 1", false},
        {"FLAG CHARACTER,", "CHAR(1)", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const TableElement e = parseElement(QStringLiteral("        ") + QString::fromUtf8(c.line));
        EXPECT_EQ(e.kind, TableElement::Kind::Column);
        const ColumnType t = columnTypeOf(e);
        EXPECT_EQ(t.type, QString::fromUtf8(c.type));
        EXPECT_EQ(t.notNull, c.notNull);
    }
}

TEST(ScriptTables, ElementsDifferingOnlyInBlanksOrTheEndingCommaAreEqual)
{
    EXPECT_EQ(parseElement(col(QStringLiteral("VALOR"), QStringLiteral("NUMERIC(  10, 2),"))).normalized,
              parseElement(QStringLiteral(" VALOR NUMERIC(10,2) ")).normalized);
    EXPECT_NE(parseElement(QStringLiteral("VALOR NUMERIC(10,2)")).normalized,
              parseElement(QStringLiteral("VALOR NUMERIC(12,2)")).normalized);
    EXPECT_EQ(firstWord(QStringLiteral("  VALOR_IPI DOUBLE PRECISION")), QStringLiteral("VALOR_IPI"));
}
