#include "platform/sys/Process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest/QTest>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kx::sys;

namespace {
QString writeScript(const QDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return path;
}
} // namespace

TEST(RunAndWait, ArgumentsReachTheProgramVerbatimWithoutAShell)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Each of these would be split, expanded or redirected by a shell.
    const QStringList names = {QStringLiteral("a b.txt"), QStringLiteral("$(whoami).txt"),
                               QStringLiteral("x;touch y.txt"), QStringLiteral("*.txt"),
                               QStringLiteral("aspas \"duplas\" e 'simples'.txt"), QStringLiteral("ação.txt")};
    for (const QString &name : names) {
        const RunResult r = runAndWait(QStringLiteral("/usr/bin/touch"), {QDir(tmp.path()).filePath(name)});
        EXPECT_TRUE(r.started) << name.toStdString();
        EXPECT_EQ(r.exitCode, 0) << name.toStdString();
    }
    QStringList made = QDir(tmp.path()).entryList(QDir::Files);
    made.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(made, expected);
}

TEST(RunAndWait, WaitsForTheEndAndReportsTheExitCode)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    // The marker is written after a pause: it is there only if we waited.
    const QString script = writeScript(dir, QStringLiteral("late.sh"),
                                       "sleep 0.3\npwd > \"$1\"\nexit 7");
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    const RunResult r = runAndWait(script, {out});
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.exitCode, 7);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The program's own folder is its current folder.
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(f.readAll().trimmed())).canonicalFilePath(),
              QFileInfo(tmp.path()).canonicalFilePath());
}

TEST(RunAndWait, GivenWorkingFolderWins)
{
    QTemporaryDir tmp, other;
    const QDir dir(tmp.path());
    const QString script = writeScript(dir, QStringLiteral("where.sh"), "pwd > \"$1\"");
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(runAndWait(script, {out}, other.path()).started);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(f.readAll().trimmed())).canonicalFilePath(),
              QFileInfo(other.path()).canonicalFilePath());
}

TEST(RunAndWait, ProgramThatCannotStartIsNotStarted)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    QFile plain(dir.filePath(QStringLiteral("not-executable.exe")));
    plain.open(QIODevice::WriteOnly);
    plain.write("x");
    plain.close();
    const QStringList programs = {QString(), dir.filePath(QStringLiteral("sefip.exe")), plain.fileName(),
                                  tmp.path()};
    for (const QString &program : programs) {
        const RunResult r = runAndWait(program);
        EXPECT_FALSE(r.started) << program.toStdString();
    }
}

TEST(StartProgram, ReturnsAtOnceWhileTheProgramRuns)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QString done = dir.filePath(QStringLiteral("pronto.txt"));
    const QString go = dir.filePath(QStringLiteral("siga.txt"));
    // The program runs until the test lets it go (ten seconds at most).
    const QString script = writeScript(dir, QStringLiteral("slow.sh"),
                                       "i=0\nwhile [ ! -e \"$2\" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n"
                                       "pwd > \"$1\"");
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(startProgram(script, {done, go}));
    EXPECT_LT(clock.elapsed(), 900);
    EXPECT_FALSE(QFile::exists(done));
    QFile letGo(go);
    ASSERT_TRUE(letGo.open(QIODevice::WriteOnly));
    letGo.close();
    // It does run, in its own folder, and ends by itself.
    for (QElapsedTimer wait; !wait.isValid() || (QFile(done).size() == 0 && wait.elapsed() < 10000);) {
        if (!wait.isValid())
            wait.start();
        QTest::qWait(50);
    }
    ASSERT_GT(QFile(done).size(), 0);
    QFile f(done);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(f.readAll().trimmed())).canonicalFilePath(),
              QFileInfo(tmp.path()).canonicalFilePath());

    EXPECT_FALSE(startProgram(dir.filePath(QStringLiteral("dief.exe"))));
    EXPECT_FALSE(startProgram(QString()));
}

class OpenDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = setDocumentOpener([this](const QUrl &url) {
            opened << url;
            return answer;
        });
    }
    void TearDown() override { setDocumentOpener(previous); }

    QList<QUrl> opened;
    bool answer = true;
    DocumentOpener previous;
};

TEST_F(OpenDocument, PathsBecomeFileAddressesAndWebAddressesStay)
{
    struct Case { QString target; QUrl expected; };
    const Case cases[] = {
        {QStringLiteral("/tmp/Relatório Mensal.pdf"), QUrl::fromLocalFile(QStringLiteral("/tmp/Relatório Mensal.pdf"))},
        {QStringLiteral("/tmp/pasta"), QUrl::fromLocalFile(QStringLiteral("/tmp/pasta"))},
        {QStringLiteral("https://www8.receita.fazenda.gov.br/SimplesNacional/controleacesso/autentica.aspx?id=20"),
         QUrl(QStringLiteral("https://www8.receita.fazenda.gov.br/SimplesNacional/controleacesso/autentica.aspx?id=20"))},
        {QStringLiteral("http://127.0.0.1:8080/x"), QUrl(QStringLiteral("http://127.0.0.1:8080/x"))},
        {QStringLiteral("mailto:contato@example.com"), QUrl(QStringLiteral("mailto:contato@example.com"))},
    };
    for (const Case &c : cases) {
        opened.clear();
        EXPECT_TRUE(openDocument(c.target));
        ASSERT_EQ(opened.size(), 1) << c.target.toStdString();
        EXPECT_EQ(opened.first(), c.expected) << c.target.toStdString();
    }
}

TEST_F(OpenDocument, FailureIsReportedAndBlankOpensNothing)
{
    answer = false;
    EXPECT_FALSE(openDocument(QStringLiteral("/tmp/x.txt")));
    EXPECT_EQ(opened.size(), 1);
    opened.clear();
    answer = true;
    EXPECT_FALSE(openDocument(QStringLiteral("   ")));
    EXPECT_FALSE(openDocument(QString()));
    EXPECT_TRUE(opened.isEmpty());
}

// A test's runner stands in for the programs waited for, and an empty one
// gives the real ones back.
TEST(RunAndWait, TestRunnerStandsInForThePrograms)
{
    QStringList seen;
    kx::sys::setProgramRunner([&](const QString &program, const QStringList &args, const QString &) {
        seen << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        return kx::sys::RunResult{true, 3, false};
    });
    const kx::sys::RunResult r = runAndWait(QStringLiteral("/nao/existe/validador.exe"), {QStringLiteral("-a")});
    kx::sys::setProgramRunner({});
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(seen, QStringList{QStringLiteral("/nao/existe/validador.exe -a")});
    EXPECT_FALSE(runAndWait(QStringLiteral("/nao/existe/validador.exe")).started);
}
