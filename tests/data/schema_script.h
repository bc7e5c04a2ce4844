#pragma once

// Reads the structure script into tables and generators, so that the tests can
// compare the database and the layout against the script itself.

#include "data/ScriptInstaller.h"
#include "tests/support/TestPaths.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace schema_test {

struct Column
{
    QString name;
    QString type;   // INTEGER, SMALLINT, CHAR, VARCHAR, DOUBLE PRECISION, DATE, TIME, TIMESTAMP, BLOB
    int length = 0; // characters of CHAR and VARCHAR
    int blobSubType = -1;
    bool notNull = false;
};

struct Table
{
    QString name;
    QList<Column> columns;
    QString constraintName;
    QStringList primaryKey;
};

struct Index
{
    QString name;
    QString table;
    bool unique = false;
    QStringList columns; // empty for an index on an expression
    QString expression;
};

struct Script
{
    QList<Table> tables;
    QStringList generators;
    QList<Index> indexes;
    QStringList otherBlocks; // anything that is neither: should stay empty
};

inline QString scriptPath()
{
    return (kx::test::sourceDir() + QStringLiteral("/data/schema/KORDEXV.SQL"));
}

inline Column parseColumn(const QString &element)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^(\w+)\s+(INTEGER|SMALLINT|DOUBLE PRECISION|DATE|TIMESTAMP|TIME|CHAR\(\s*(\d+)\)|VARCHAR\(\s*(\d+)\)|BLOB SUB_TYPE (\d))( NOT NULL)?$)"));
    Column c;
    const auto m = re.match(element);
    if (!m.hasMatch())
        return c; // empty name: the caller reports the line
    c.name = m.captured(1);
    const QString type = m.captured(2);
    if (!m.captured(3).isEmpty()) {
        c.type = QStringLiteral("CHAR");
        c.length = m.captured(3).toInt();
    } else if (!m.captured(4).isEmpty()) {
        c.type = QStringLiteral("VARCHAR");
        c.length = m.captured(4).toInt();
    } else if (!m.captured(5).isEmpty()) {
        c.type = QStringLiteral("BLOB");
        c.blobSubType = m.captured(5).toInt();
    } else {
        c.type = type;
    }
    c.notNull = !m.captured(6).isEmpty();
    return c;
}

inline Script parseScript(const QStringList &lines)
{
    static const QRegularExpression pk(QStringLiteral(R"(^CONSTRAINT (\w+) PRIMARY KEY \(([\w, ]+)\)$)"));
    static const QRegularExpression gen(QStringLiteral(R"(^CREATE GENERATOR (\w+);$)"));
    static const QRegularExpression index(
        QStringLiteral(R"(^CREATE (UNIQUE )?(?:DESCENDING )?INDEX (\w+) ON (\w+) (?:\(([\w, ]+)\)|COMPUTED BY \((.+)\));$)"));
    Script script;
    for (const QStringList &block : ScriptInstaller::splitBlocks(lines)) {
        QStringList body;
        for (const QString &line : block)
            if (!ScriptInstaller::isBlank(line))
                body.append(line);
        if (body.isEmpty()) {
            script.otherBlocks.append(QString());
            continue;
        }
        if (const auto g = gen.match(body.first()); g.hasMatch() && body.size() == 1) {
            script.generators.append(g.captured(1));
            continue;
        }
        if (const auto x = index.match(body.first()); x.hasMatch() && body.size() == 1) {
            Index ix{x.captured(2), x.captured(3), !x.captured(1).isEmpty(), {}, x.captured(5)};
            for (const QString &c : x.captured(4).split(QLatin1Char(','), Qt::SkipEmptyParts))
                ix.columns.append(c.trimmed());
            script.indexes.append(ix);
            continue;
        }
        if (!body.first().startsWith(QLatin1String("CREATE TABLE ")) || body.size() < 4) {
            script.otherBlocks.append(body.join(QLatin1Char('\n')));
            continue;
        }
        Table table;
        table.name = body.first().mid(13).trimmed();
        for (qsizetype i = 2; i < body.size() - 1; ++i) {
            QString element = body.at(i).trimmed();
            if (element.endsWith(QLatin1Char(',')))
                element.chop(1);
            if (const auto m = pk.match(element); m.hasMatch()) {
                table.constraintName = m.captured(1);
                for (const QString &k : m.captured(2).split(QLatin1Char(',')))
                    table.primaryKey.append(k.trimmed());
            } else {
                table.columns.append(parseColumn(element));
            }
        }
        script.tables.append(table);
    }
    return script;
}

inline Script loadScript()
{
    return parseScript(ScriptInstaller::readScript(scriptPath()));
}

} // namespace schema_test
