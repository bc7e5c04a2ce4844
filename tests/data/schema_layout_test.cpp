// The updater compares the script table by table and line by line, by fixed
// columns; these tests hold every line of the script to that layout.

#include <gtest/gtest.h>

#include "tests/data/schema_script.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace schema_test;

namespace {

QByteArray scriptBytes()
{
    QFile file(scriptPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << scriptPath().toStdString();
    return file.readAll();
}

bool isIdentifier(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Z][A-Z0-9_]{0,30}$"));
    return re.match(name).hasMatch();
}

} // namespace

TEST(SchemaLayout, EveryLineEndsInCrLfAndTheFileIsPlainText)
{
    const QByteArray bytes = scriptBytes();
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\n')
            ASSERT_TRUE(i > 0 && bytes.at(i - 1) == '\r') << "bare LF at byte " << i;
        else if (c == '\r')
            ASSERT_TRUE(i + 1 < bytes.size() && bytes.at(i + 1) == '\n') << "bare CR at byte " << i;
        else
            ASSERT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << int(uchar(c)) << " at " << i;
    }
    // A colon would be taken for a parameter marker when the block is executed.
    EXPECT_FALSE(bytes.contains(':'));
    // Blocks are separated by exactly one blank line.
    EXPECT_FALSE(bytes.contains("\r\n\r\n\r\n"));
    EXPECT_FALSE(bytes.startsWith("\r\n"));
}

TEST(SchemaLayout, TableBlocksFollowTheColumnLayout)
{
    const QStringList lines = ScriptInstaller::readScript(scriptPath());
    static const QRegularExpression columnLine(QStringLiteral(R"(^ {27}(\w+) *(\S.*)$)"));
    static const QRegularExpression charType(QStringLiteral(R"(^(CHAR|VARCHAR)\(( *)(\d+)\))"));
    static const QRegularExpression constraintLine(QStringLiteral(R"(^ {27}CONSTRAINT PK_(\w+) PRIMARY KEY \([\w, ]+\)$)"));

    int tables = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &header = lines.at(i);
        if (!header.startsWith(QLatin1String("CREATE TABLE")))
            continue;
        ++tables;
        SCOPED_TRACE(header.toStdString());
        const QString name = header.mid(13, 50).trimmed();
        EXPECT_EQ(header, QStringLiteral("CREATE TABLE ") + name);
        EXPECT_LE(header.size(), 52);
        EXPECT_TRUE(isIdentifier(name));
        ASSERT_TRUE(i == 0 || lines.at(i - 1).isEmpty());
        ASSERT_LT(i + 2, lines.size());
        EXPECT_EQ(lines.at(i + 1), QStringLiteral("("));

        qsizetype close = i + 2;
        while (close < lines.size() && !lines.at(close).startsWith(QLatin1String(");")))
            ++close;
        ASSERT_LT(close, lines.size()) << "no closing line";
        EXPECT_EQ(lines.at(close), QStringLiteral(");"));
        EXPECT_TRUE(close + 1 == lines.size() || lines.at(close + 1).isEmpty());
        ASSERT_GT(close, i + 2) << "no elements";

        for (qsizetype e = i + 2; e < close; ++e) {
            const QString &line = lines.at(e);
            SCOPED_TRACE(line.toStdString());
            const bool last = e == close - 1;
            EXPECT_EQ(line.endsWith(QLatin1Char(',')), !last);
            const QString element = last ? line : line.chopped(1);
            if (element.trimmed().startsWith(QLatin1String("CONSTRAINT"))) {
                const auto m = constraintLine.match(element);
                ASSERT_TRUE(m.hasMatch());
                EXPECT_EQ(m.captured(1), name);
                EXPECT_TRUE(last) << "the constraint closes the element list";
                continue;
            }
            const auto m = columnLine.match(element);
            ASSERT_TRUE(m.hasMatch());
            const QString column = m.captured(1);
            EXPECT_TRUE(isIdentifier(column));
            // Name in columns 28-49, type from column 50; a longer name keeps one blank.
            const qsizetype typeAt = column.size() <= 21 ? 49 : 27 + column.size() + 1;
            EXPECT_EQ(element.indexOf(m.captured(2)), typeAt);
            EXPECT_EQ(element.at(typeAt - 1), QLatin1Char(' '));
            const QString type = element.mid(typeAt);
            EXPECT_FALSE(parseColumn(element.trimmed()).name.isEmpty()) << "unknown type";
            if (const auto c = charType.match(type); c.hasMatch()) {
                // Length right-aligned in six characters inside the parentheses.
                EXPECT_EQ(c.captured(2).size() + c.captured(3).size(), 6);
                EXPECT_GT(c.captured(3).toInt(), 0);
            }
        }
        i = close;
    }
    EXPECT_EQ(tables, loadScript().tables.size());
    EXPECT_GT(tables, 0);
}

TEST(SchemaLayout, ScriptHoldsTheTablesAndGeneratorsOnlyOnce)
{
    const Script script = loadScript();
    EXPECT_TRUE(script.otherBlocks.isEmpty()) << script.otherBlocks.value(0).toStdString();
    EXPECT_EQ(script.tables.size(), 148);
    EXPECT_EQ(script.generators.size(), 28);

    QSet<QString> names;
    for (const Table &t : script.tables) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_FALSE(names.contains(t.name));
        names.insert(t.name);
        QSet<QString> columns;
        for (const Column &c : t.columns) {
            EXPECT_FALSE(c.name.isEmpty());
            EXPECT_FALSE(columns.contains(c.name)) << c.name.toStdString();
            columns.insert(c.name);
        }
        // A key column must be present and may not be null.
        for (const QString &k : t.primaryKey) {
            auto it = std::find_if(t.columns.begin(), t.columns.end(), [&](const Column &c) { return c.name == k; });
            ASSERT_NE(it, t.columns.end()) << k.toStdString();
            EXPECT_TRUE(it->notNull) << k.toStdString();
        }
        if (!t.primaryKey.isEmpty())
            EXPECT_EQ(t.constraintName, QStringLiteral("PK_") + t.name);
    }
    for (const QString &g : script.generators) {
        EXPECT_TRUE(g.startsWith(QLatin1String("GEN_"))) << g.toStdString();
        const QString table = g == QLatin1String("GEN_C_LANCA") ? QStringLiteral("C_LANCAMENTOS") : g.mid(4);
        EXPECT_TRUE(names.contains(table)) << g.toStdString();
        EXPECT_EQ(script.generators.count(g), 1);
    }
}

// Indexes come after every table they serve, one statement per block, and
// name only the script's own tables and columns.
TEST(SchemaLayout, IndexesNameTheScriptsTablesAndColumns)
{
    const Script script = loadScript();
    ASSERT_FALSE(script.indexes.isEmpty());
    QSet<QString> names;
    for (const Index &ix : script.indexes) {
        SCOPED_TRACE(ix.name.toStdString());
        EXPECT_TRUE(isIdentifier(ix.name));
        EXPECT_FALSE(names.contains(ix.name));
        names.insert(ix.name);
        EXPECT_TRUE(ix.name.startsWith((ix.unique ? QStringLiteral("UQ_") : QStringLiteral("IX_")) + ix.table + u'_'));
        const auto table = std::find_if(script.tables.begin(), script.tables.end(),
                                        [&](const Table &t) { return t.name == ix.table; });
        ASSERT_NE(table, script.tables.end());
        EXPECT_NE(ix.columns.isEmpty(), ix.expression.isEmpty());
        for (const QString &c : ix.columns)
            EXPECT_TRUE(std::any_of(table->columns.begin(), table->columns.end(),
                                    [&](const Column &col) { return col.name == c; }))
                << c.toStdString();
        // An index that only repeats the primary key's leading columns is dead weight.
        if (!ix.columns.isEmpty())
            EXPECT_NE(ix.columns, table->primaryKey.mid(0, ix.columns.size()));
    }
}
