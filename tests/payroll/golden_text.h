#pragma once

#include "platform/print/TextPrintJob.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Bytes against a fixture of tests/fixtures/payroll, byte for byte.
// KORDEX_WRITE_GOLDEN writes the fixture instead (to be read over before it
// is committed).
inline void goldenBytes(const QByteArray &bytes, const QString &nome)
{
    const QString path = (kx::test::fixturesDir() + QStringLiteral("/payroll/")) + nome;
    if (qEnvironmentVariableIsSet("KORDEX_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(bytes, f.readAll()) << nome.toStdString();
}

// The job's text against a fixture, as above.
inline void golden(const kx::print::TextPrintJob &job, const QString &nome)
{
    goldenBytes(job.plainTextBytes(), nome);
}

// A text (a report's page dump) against a fixture of tests/fixtures/payroll,
// written instead under KORDEX_WRITE_GOLDEN like the jobs above.
inline void goldenTexto(const QString &texto, const QString &nome)
{
    const QString path = (kx::test::fixturesDir() + QStringLiteral("/payroll/")) + nome;
    if (qEnvironmentVariableIsSet("KORDEX_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(texto, QString::fromUtf8(f.readAll())) << nome.toStdString();
}
