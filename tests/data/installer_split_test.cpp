// How the install cuts the script into statements, without a database.

#include <gtest/gtest.h>

#include "data/ScriptInstaller.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

struct SplitCase
{
    const char *what;
    QStringList lines;
    QList<QStringList> blocks;
};

void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.what; }

class SplitBlocks : public ::testing::TestWithParam<SplitCase>
{
};

const QString E; // an empty line

} // namespace

TEST_P(SplitBlocks, CutsAtBlankLinesWithTheReadAheadLine)
{
    const SplitCase &c = GetParam();
    EXPECT_EQ(ScriptInstaller::splitBlocks(c.lines), c.blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SplitBlocks,
    ::testing::Values(
        SplitCase{"empty script", {}, {}},
        SplitCase{"last block without a trailing blank line",
                  {"A1", "A2", E, "B1", "B2"},
                  {{E, "A1", "A2", E}, {"B1", "B2"}}},
        SplitCase{"script ending in one blank line",
                  {"A1", E, "B1", "B2", E},
                  {{E, "A1", E}, {"B1", "B2", E}}},
        SplitCase{"two blank lines between blocks",
                  {"A1", E, E, "B1", "B2"},
                  {{E, "A1", E}, {E, "B1", "B2"}}},
        SplitCase{"one-line last block taken by the read-ahead",
                  {"A1", E, "G1"},
                  {{E, "A1", E}, {"G1"}}},
        SplitCase{"three blank lines make a block without a statement",
                  {"A1", E, E, E, "B1", "B2"},
                  {{E, "A1", E}, {E, E}, {"B1", "B2"}}},
        SplitCase{"blanks only count as a blank line",
                  {"A1", "   ", "B1", "\t"},
                  {{E, "A1", "   "}, {"B1", "\t"}}},
        SplitCase{"script ending in two blank lines",
                  {"A1", E, E},
                  {{E, "A1", E}}}));

TEST(ScriptInstallerRead, SplitsLinesOnAnyTerminator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"A\r\n\r\nB", {"A", "", "B"}},
        {"A\n\nB\n", {"A", "", "B"}},
        {"A\r\rB\r", {"A", "", "B"}},
        {"A\r\n\r\n", {"A", ""}},
        {"", {}},
        {"CAP\xcdTULO\r\n", {QStringLiteral("CAPÍTULO")}},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("s.sql"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        EXPECT_EQ(ScriptInstaller::readScript(path), c.lines) << c.bytes.toStdString();
    }
}

TEST(ScriptInstallerRead, MissingScriptIsAReadError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KORDEXV.SQL"));
    try {
        ScriptInstaller::readScript(path);
        FAIL() << "no error";
    } catch (const ScriptError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("KORDEXV.SQL"))) << e.message().toStdString();
    }
}
