#include "bookkeeping/LalurChart.h"
#include "tests/support/TestPaths.h"
#include "bookkeeping/LalurEntries.h"
#include "data/TabTxtI.h"
#include "tests/bookkeeping/bk_fixture.h"

#include <set>

using namespace kx::bookkeeping::lalur;
using LalurAccount = kx::bookkeeping::lalur::ChartAccount;

namespace {

// A file with another table before the chart, as TABTXTI.TXT holds many.
QStringList fileWith(const QStringList &chartRows)
{
    QStringList lines{QStringLiteral("C_Historico"), QStringLiteral("NNN 001 VENDA"), QStringLiteral("*"),
                      QStringLiteral("C_PLANOL")};
    lines << chartRows << QStringLiteral("*") << QStringLiteral("T_OUTRA") << QStringLiteral("x");
    return lines;
}

const QStringList Standard{QStringLiteral("1.  .   1 LUCRO LIQUIDO"), QStringLiteral("2.  .   1 ADICOES"),
                           QStringLiteral("2.01.   2 DESPESAS INDEDUTIVEIS"),
                           QStringLiteral("2.01.01 3 MULTAS FISCAIS")};

} // namespace

class LalurChartTest : public BooksTest
{
protected:
    int accounts() { return scalar(QStringLiteral("select count(*) from C_PLANOL where COD_EMP = :p0"), {Company}).toInt(); }
};

TEST(LalurCodes, KindComesFromTheBlankSegments)
{
    EXPECT_EQ(codeKind(QStringLiteral("2.  .  ")), CodeKind::Group);
    EXPECT_EQ(codeKind(QStringLiteral("2.  .")), CodeKind::Group);
    EXPECT_EQ(codeKind(QStringLiteral("2.01.  ")), CodeKind::Subgroup);
    EXPECT_EQ(codeKind(QStringLiteral("2.01.01")), CodeKind::Account);
    EXPECT_EQ(codeKind(QStringLiteral(" .01.01")), CodeKind::Account); // group digit left out
}

TEST(LalurStandardChart, ReadsTheColumnsOfEverySectionAndNamesABadLine)
{
    const auto rows = standardChart(fileWith(
        {QStringLiteral("3.01.01 3 ") + QString(60, QLatin1Char('T')) + QStringLiteral("IGNORADO"),
         QStringLiteral("3.01.02 3 CURTO")}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].conta, QStringLiteral("3.01.01"));
    EXPECT_EQ(rows[0].grau, 3);
    EXPECT_EQ(rows[0].titulo, QString(60, QLatin1Char('T'))); // past column 70 is ignored
    EXPECT_EQ(rows[1].titulo, QStringLiteral("CURTO"));

    for (const QString &bad : {QStringLiteral("2.01.01   MULTAS"), QStringLiteral("2.01.01 X MULTAS")}) {
        try {
            standardChart(fileWith({Standard[0], bad}));
            FAIL() << "a bad grade must stop the load: " << bad.toStdString();
        } catch (const LalurError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Linha 6 do arquivo TABTXTI.TXT"))) << e.message().toStdString();
        }
    }
    EXPECT_TRUE(standardChart({QStringLiteral("C_Historico"), QStringLiteral("x"), QStringLiteral("*")}).empty());
}

TEST(LalurStandardChart, TheShippedFileHoldsTheFourGroups)
{
    const auto rows = standardChart(kx::tabtxt::readLines((kx::test::sourceDir() + QStringLiteral("/bookkeeping/files/TABTXTI.TXT"))));
    std::set<QString> groups;
    for (const LalurAccount &a : rows)
        if (a.grau == 1) {
            EXPECT_EQ(codeKind(a.conta), CodeKind::Group) << a.conta.toStdString();
            groups.insert(a.conta.left(1));
        }
    EXPECT_EQ(groups, (std::set<QString>{"1", "2", "3", "4"}));
}

TEST_F(LalurChartTest, StandardChartOnlyForACompanyWithoutAccountsAllOrNothing)
{
    LalurChart chart(ledger);
    // A bad line leaves nothing, even after a later commit.
    EXPECT_THROW(chart.loadStandardWhenEmpty(fileWith({Standard[0], Standard[1], QStringLiteral("2.01.   ")}), 3),
                 LalurError);
    ledger.transaction->commitRetaining();
    EXPECT_EQ(accounts(), 0);
    // A missing section leaves the chart empty.
    EXPECT_EQ(chart.loadStandardWhenEmpty({QStringLiteral("C_Historico"), QStringLiteral("*")}, 3), 0);
    EXPECT_EQ(accounts(), 0);

    EXPECT_EQ(chart.loadStandardWhenEmpty(fileWith(Standard), 3), 4);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_PLANOL where COD_EMP = :p0 and COD_USUARIO = 3"),
                        {Company}).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("select CONTA from C_PLANOL where COD_EMP = :p0 and GRAU = 2"), {Company})
                  .toString(), QStringLiteral("2.01.  ")); // blank segments kept
    EXPECT_EQ(chart.loadStandardWhenEmpty(fileWith(Standard), 3), 0);
    EXPECT_EQ(accounts(), 4);

    // A company with a single account of its own never gets the standard chart.
    LalurChart other(kx::bookkeeping::Ledger{ledger.database, ledger.transaction, 8, Year});
    other.insert({QStringLiteral("2.01.09"), QStringLiteral("PROPRIA"), 3, QVariant()}, 0);
    EXPECT_EQ(other.loadStandardWhenEmpty(fileWith(Standard), 3), 0);
    EXPECT_EQ(other.accountCount(), 1);
}

TEST_F(LalurChartTest, SavesRefuseATakenCodeAndAChangeFromAnotherDesk)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    LalurChart chart(ledger);
    const LalurAccount read{QStringLiteral("2.01.01"), QStringLiteral("MULTAS"), 3, 10.0};
    chart.insert(read, 1);
    ledger.transaction->commitRetaining();
    try {
        chart.insert(read, 1);
        FAIL() << "the code is taken";
    } catch (const LalurError &e) {
        EXPECT_EQ(e.message(), LalurChart::CodeTaken);
    }

    // Another desk retitles the account and commits.
    auto desk = otherDesk();
    LalurChart(kx::bookkeeping::Ledger{desk->database.get(), desk->transaction.get(), Company, Year})
        .update({read.conta, QStringLiteral("MULTAS FISCAIS"), 3, 10.0}, read);

    LalurAccount mine = read;
    mine.sdAnt = 99.0;
    try {
        chart.update(mine, read);
        FAIL() << "the other desk's change must not be overwritten";
    } catch (const LalurError &e) {
        EXPECT_EQ(e.message(), LalurChart::ChangedElsewhere);
    }
    EXPECT_EQ(committed(QStringLiteral("select TITULO from C_PLANOL where COD_EMP = :p0"), {Company}).toString(),
              QStringLiteral("MULTAS FISCAIS"));
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select SD_ANT from C_PLANOL where COD_EMP = :p0"), {Company}).toDouble(), 10.0);

    // Read again, the alteration goes through, code included.
    const LalurAccount again{read.conta, QStringLiteral("MULTAS FISCAIS"), 3, 10.0};
    chart.update({QStringLiteral("2.01.02"), QStringLiteral("MULTAS FISCAIS"), 3, 99.0}, again);
    EXPECT_EQ(committed(QStringLiteral("select CONTA from C_PLANOL where COD_EMP = :p0"), {Company}).toString(),
              QStringLiteral("2.01.02"));
}

TEST_F(LalurChartTest, TwoDesksLoadingTheStandardChartAtOnceStoreItOnce)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    auto desk = otherDesk();
    LalurChart theirs(kx::bookkeeping::Ledger{desk->database.get(), desk->transaction.get(), Company, Year});
    EXPECT_EQ(theirs.loadStandardWhenEmpty(fileWith(Standard), 2), 4);
    // This desk saw an empty chart before the other committed: its load stores nothing.
    LalurChart mine(ledger);
    EXPECT_EQ(mine.loadStandardWhenEmpty(fileWith(Standard), 3), 0);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_PLANOL where COD_EMP = :p0"), {Company}).toInt(), 4);
}
