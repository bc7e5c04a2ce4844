#pragma once

#include <QByteArray>
#include "tests/support/TestPaths.h"
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Text reports are compared byte for byte with their golden file under
// tests/fixtures/bookkeeping/closing; a differing output is left beside the
// test run as NAME.actual for inspection.
inline void expectMatchesGolden(const QByteArray &actual, const QString &name)
{
    QFile file((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/closing/")) + name);
    const bool found = file.open(QIODevice::ReadOnly);
    const QByteArray golden = found ? file.readAll() : QByteArray();
    if (actual != golden) {
        QFile out(QDir::current().filePath(name + QStringLiteral(".actual")));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    EXPECT_TRUE(found) << name.toStdString();
    EXPECT_EQ(actual, golden) << name.toStdString();
}
