#pragma once

#include "common/Win1252.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// Small helpers of the updater tests: program-folder files and plain queries.
namespace kx::updater::test {

// Writes the lines as the package does: Windows-1252, CR LF.
inline void writeLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(kx::win1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void execSql(Database *db, Transaction *tr, const QString &sql)
{
    Query q(db, tr);
    q.setSql(sql);
    q.exec();
    q.close();
    tr->commitRetaining();
}

// Every row of a select, its values joined by "|" (Null as "<null>").
inline QStringList rowsOf(Database *db, Transaction *tr, const QString &sql)
{
    Query q(db, tr);
    q.setSql(sql);
    QStringList rows;
    for (q.open(); !q.eof(); q.next()) {
        QStringList values;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QVariant v = q.value(i);
            values << (v.isNull() ? QStringLiteral("<null>") : v.toString().trimmed());
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// A name padded to the 20 columns of the lookup files.
inline QString padded(const QString &name, const QString &rest = QString())
{
    return name.leftJustified(20) + rest;
}

} // namespace kx::updater::test

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
