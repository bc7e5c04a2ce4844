#include "platform/sys/ProgramEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace kx::sys;

// The started program sees the added variable and its arguments as given,
// and the secret is not among its arguments.
TEST(StartWithEnvironment, TheVariableReachesTheProgramBesideItsArguments)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString script = QDir(tmp.path()).filePath(QStringLiteral("mostra.sh"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s|%s|%s' \"$KX_SEGREDO\" \"$HOME\" \"$*\" > saida.tmp && mv saida.tmp saida.txt\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    ASSERT_TRUE(startWithEnvironment({script, {QStringLiteral("-a"), QStringLiteral("b c")}, {},
                                      {{QStringLiteral("KX_SEGREDO"), QStringLiteral("s3nh@ 'x'")}}}));
    QFile saida(QDir(tmp.path()).filePath(QStringLiteral("saida.txt")));
    QTRY_VERIFY_WITH_TIMEOUT(saida.exists(), 10000);
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    // The program's own environment stays (HOME) with the variable added.
    EXPECT_EQ(QString::fromUtf8(saida.readAll()),
              QStringLiteral("s3nh@ 'x'|") + qEnvironmentVariable("HOME") + QStringLiteral("|-a b c"));
    EXPECT_FALSE(startWithEnvironment({QDir(tmp.path()).filePath(QStringLiteral("nao-existe")), {}, {}, {}}));
}

TEST(StartWithEnvironment, TestsSeeTheCallInsteadOfAProgram)
{
    ProgramCall visto;
    const ProgramStarter antes = setProgramStarter([&](const ProgramCall &c) {
        visto = c;
        return true;
    });
    EXPECT_TRUE(startWithEnvironment({QStringLiteral("/x/isql-fb"), {QStringLiteral("-z")}, {}, {{QStringLiteral("A"), QStringLiteral("1")}}}));
    setProgramStarter(antes);
    EXPECT_EQ(visto.program, QStringLiteral("/x/isql-fb"));
    EXPECT_EQ(visto.environment.value(QStringLiteral("A")), QStringLiteral("1"));
}
