#include "updater/lookup/LookupImport.h"
#include "tests/support/TestPaths.h"

#include "tests/support/TestDatabase.h"
#include "tests/updater/UpdaterTestSupport.h"

#include <gtest/gtest.h>

using namespace kx::lookup;
using namespace kx::updater::test;

namespace {

const QString kShippedData = (kx::test::sourceDir() + QStringLiteral("/updater/files/TabTxtD.txt"));
const QString kShippedStandard = (kx::test::sourceDir() + QStringLiteral("/bookkeeping/files/TABTXTI.TXT"));

// A database holding the shipped rows of the code tables an employee names.
class ShippedEmployeeTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const LookupDataFile data = LookupDataFile::read(kShippedData);
        const QList<TableStamp> stamps = readStamps((kx::test::sourceDir() + QStringLiteral("/updater/files/TabTxtV.txt")));
        for (const char *t : {"T_VINC", "T_CAT", "T_CBO", "T_GRI", "T_OCOR", "T_CODA", "T_NAC", "T_RACA"}) {
            const QString table = QLatin1String(t);
            ASSERT_FALSE(stampOf(stamps, table).isEmpty()) << t << " is reloaded only when its stamp is listed";
            replaceTable(db.database(), table, data.sectionsOf(table));
        }
    }

    QStringList rows(const QString &sql) { return rowsOf(db.database(), db.transaction(), sql); }

    TestDatabase db;
};

} // namespace

TEST_F(ShippedEmployeeTables, HoldTheOfficialCodesTheFilesUse)
{
    // RAIS bond types
    EXPECT_EQ(rows(QStringLiteral("select list(COD_VINC, ' ') from (select COD_VINC from T_VINC order by 1)")),
              QStringList{QStringLiteral("10 15 20 25 30 31 35 40 50 55 60 65 70 75 80 90 95 96 97")});
    // RAIS schooling, 1 to 11
    EXPECT_EQ(rows(QStringLiteral("select count(*), min(COD_GRI), max(COD_GRI) from T_GRI")), QStringList{QStringLiteral("11|1|11")});

    // eSocial categories with the SEFIP category beside them; the extra rate of
    // special retirement after 15, 20 and 25 years of exposure
    const struct
    {
        const char *sql, *expected;
    } cases[] = {
        {"select COD_CAT_ANT from T_CAT where COD_CAT = 101", "1"},
        {"select COD_CAT_ANT from T_CAT where COD_CAT = 103", "7"},
        {"select COD_CAT_ANT from T_CAT where COD_CAT = 104", "6"},
        {"select COD_CAT_ANT from T_CAT where COD_CAT = 701", "13"},
        {"select COD_CAT_ANT from T_CAT where COD_CAT = 722", "11"},
        {"select coalesce(COD_CAT_ANT, -1) from T_CAT where COD_CAT = 901", "-1"},
        {"select list(cast(PERC as integer), ' ') from (select PERC from T_OCOR order by COD_OCOR)", "0 0 12 9 6 0 12 9 6"},
        {"select DESCRICAO from T_GRI where COD_GRI = 5", "Fundamental completo"},
        {"select DESCRICAO from T_CBO where COD_CBO = '8483-05'", "Padeiro"},
        {"select DESCRICAO from T_CBO where COD_CBO = '2522-10'", "Contador"},
        {"select count(*) from T_CBO", "2557"},
        {"select count(*) from T_CBO where char_length(trim(COD_CBO)) <> 7 or substring(COD_CBO from 5 for 1) <> '-'",
         "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rows(QLatin1String(c.sql)), QStringList{QLatin1String(c.expected)}) << c.sql;
}

TEST_F(ShippedEmployeeTables, EveryCodeANewEmployeeStartsWithIsShipped)
{
    // the codes the employee register proposes for a new employee
    const struct
    {
        const char *table, *column, *code;
    } defaults[] = {{"T_CODA", "COD_CODA", "02"}, {"T_VINC", "COD_VINC", "10"}, {"T_CAT", "COD_CAT", "101"},
                    {"T_NAC", "COD_NAC", "10"},   {"T_GRI", "COD_GRI", "5"},    {"T_RACA", "COD_RACA", "8"},
                    {"T_OCOR", "COD_OCOR", "0"}};
    for (const auto &d : defaults)
        EXPECT_EQ(rows(QStringLiteral("select count(*) from %1 where %2 = %3").arg(QLatin1String(d.table), QLatin1String(d.column),
                                                                                  QStringLiteral("'%1'").arg(QLatin1String(d.code)))),
                  QStringList{QStringLiteral("1")})
            << d.table << " " << d.code;
}

TEST(ShippedPayrollItems, TheReloadAppendsTheMissingItemsAndKeepsTheOfficesOwn)
{
    TestDatabase db;
    auto rows = [&](const QString &sql) { return rowsOf(db.database(), db.transaction(), sql); };
    execSql(db.database(), db.transaction(),
            QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV, INSS) values ('100', 'SALARIO DA CASA', 'R', 'SM', 'N')"));
    db.transaction()->commitRetaining();

    const QStringList added = addMissingPayrollItems(db.database(), kShippedStandard);
    EXPECT_FALSE(added.contains(QStringLiteral("100")));
    EXPECT_TRUE(added.contains(QStringLiteral("500")));
    EXPECT_EQ(rows(QStringLiteral("select DESCRICAO, INSS from P_PTRD where CODCH = '100'")),
              QStringList{QStringLiteral("SALARIO DA CASA|N")});

    // the items the calculation looks up by code or falls back on, with the
    // kind and incidences the law gives them
    const struct
    {
        const char *codch, *expected; // RD GPROV INSS IR FGTS
    } items[] = {
        {"102", "R|SH|S|S|S"}, {"108", "R|SM|S|S|N"}, {"110", "R|SM|S|S|S"}, {"113", "R|TA|S|S|N"},
        {"138", "R|RM|S|S|S"}, {"150", "R|HE|S|S|S"}, {"180", "R|FI|N|N|N"}, {"200", "R|AP|N|N|N"},
        {"252", "R|3R|N|N|S"}, {"253", "R|13|S|S|S"}, {"316", "R|AA|N|N|S"}, {"317", "R|AO|N|N|N"},
        {"400", "R|AI|N|N|S"}, {"405", "R|AC|N|N|N"}, {"500", "D|IN|||"},    {"501", "D|IA|||"},
        {"550", "D|IR|||"},    {"916", "D|AB|||"},
    };
    for (const auto &i : items)
        EXPECT_EQ(rows(QStringLiteral("select RD, GPROV, INSS, IR, FGTS from P_PTRD where CODCH = '%1'").arg(QLatin1String(i.codch))),
                  QStringList{QLatin1String(i.expected)})
            << i.codch;
    // every earning lies in 100-499 and every deduction in 500-999
    EXPECT_EQ(rows(QStringLiteral("select count(*) from P_PTRD where (RD = 'R' and CODCH > '499') or (RD = 'D' and CODCH < '500')")),
              QStringList{QStringLiteral("0")});

    // a second reload finds nothing to add
    EXPECT_TRUE(addMissingPayrollItems(db.database(), kShippedStandard).isEmpty());
}

// The document series catalogue gets the shipped species and series it
// lacks, numbered after the office's own rows, which stay as they are.
TEST(ShippedSeries, TheReloadAppendsTheMissingSeriesAndKeepsTheOfficesOwn)
{
    TestDatabase db;
    auto rows = [&](const QString &sql) { return rowsOf(db.database(), db.transaction(), sql); };
    execSql(db.database(), db.transaction(),
            QStringLiteral("insert into T_AIDF (COD_AIDF, DESCRICAO, ESPECIE, SERIE) values (1, 'MINHA NOTA', 'NF', '1')"));
    execSql(db.database(), db.transaction(),
            QStringLiteral("insert into T_AIDF (COD_AIDF, DESCRICAO, ESPECIE, SERIE) values (7, 'RECIBO', 'RC', 'U')"));
    db.transaction()->commitRetaining();
    const QList<LookupSection> sections = LookupDataFile::read(kShippedData).sectionsOf(QStringLiteral("T_AIDF"));
    ASSERT_FALSE(sections.isEmpty());
    for (int vez = 0; vez < 2; ++vez)
        replaceTable(db.database(), QStringLiteral("T_AIDF"), sections);
    EXPECT_EQ(rows(QStringLiteral("select list(COD_AIDF || ':' || trim(ESPECIE) || '/' || trim(SERIE) || ':' || "
                                  "trim(coalesce(COD_MODELO, '-')), ' ') from (select * from T_AIDF order by COD_AIDF)")),
              QStringList{QStringLiteral("1:NF/1:- 7:RC/U:- 8:NF/D:02 9:NF/2:01 10:NFE/1:55 11:DACT/01:57")});
    EXPECT_EQ(rows(QStringLiteral("select DESCRICAO from T_AIDF where COD_AIDF = 1")), QStringList{QStringLiteral("MINHA NOTA")});
}
