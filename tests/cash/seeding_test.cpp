#include "tests/cash/cash_fixture.h"

using kx::cash::CashYearOpening;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The first show on an empty database fills the banks, with their slip
// positions and logos, and the kinds of receipt, and keeps them committed.
TEST_F(CashTest, FirstShowFillsBanksAndKindsOfReceipt)
{
    CashYearOpening opening(*dm);
    opening.seedOfficeTables();
    EXPECT_TRUE(opening.takeProblems().isEmpty());
    onlyCommitted();

    EXPECT_EQ(count(QStringLiteral("select count(*) from O_BANCO")), 9);
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_ESPECIE")), 8);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from O_ESPECIE where COD_ESPECIE = 1")).toString(),
              QStringLiteral("DINHEIRO"));
    EXPECT_EQ(scalar(QStringLiteral("select NOMEBANCO from O_BANCO where COD_BANCO = '341'")).toString(),
              QStringLiteral("ITAU UNIBANCO"));
    EXPECT_EQ(scalar(QStringLiteral("select DV_BANCO from O_BANCO where COD_BANCO = '748'")).toString(),
              QStringLiteral("X"));
    EXPECT_EQ(count(QStringLiteral("select BA02_VENCIMENTO from O_BANCO where COD_BANCO = '001'")), 58);
    EXPECT_EQ(count(QStringLiteral("select BC05_ACEITE from O_BANCO where COD_BANCO = '001'")), 46);
    EXPECT_EQ(count(QStringLiteral("select COD_USUARIO from O_BANCO where COD_BANCO = '001'")), User);
    EXPECT_TRUE(scalar(QStringLiteral("select NUM_BANCO from O_BANCO where COD_BANCO = '001'")).isNull());

    const struct
    {
        const char *bank;
        const char *logo;
    } logos[] = {{"341", "Itau.bmp"}, {"021", "Banestes.bmp"}, {"237", "Bradesco.bmp"}, {"104", "Cef.bmp"}};
    for (const auto &l : logos) {
        SCOPED_TRACE(l.bank);
        const QByteArray expected = fileBytes(QDir(program.path()).filePath(QLatin1String(l.logo)));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(scalar(QStringLiteral("select LOGOTIPO from O_BANCO where COD_BANCO = :p0"),
                         {QString::fromLatin1(l.bank)})
                      .toByteArray(),
                  expected);
    }
    EXPECT_TRUE(scalar(QStringLiteral("select LOGOTIPO from O_BANCO where COD_BANCO = '001'")).isNull());
}

// Banks the office keeps are never replaced, whatever their names; the
// kinds of receipt, still empty, are filled all the same.
TEST_F(CashTest, ABankListWithTheOfficesRowsStaysUntouched)
{
    exec(QStringLiteral("insert into O_BANCO (COD_BANCO, NOMEBANCO, LOCAL_PAG1, BA) values ('999', 'BANCO DA VILA', "
                        "'PAGAVEL NA AGENCIA', 7)"));
    exec(QStringLiteral("insert into O_BANCO (COD_BANCO, NOMEBANCO) values ('341', 'MEU ITAU')"));
    CashYearOpening opening(*dm);
    opening.seedOfficeTables();
    opening.seedOfficeTables();

    EXPECT_EQ(count(QStringLiteral("select count(*) from O_BANCO")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select LOCAL_PAG1 || '/' || BA from O_BANCO where COD_BANCO = '999'")).toString(),
              QStringLiteral("PAGAVEL NA AGENCIA/7"));
    EXPECT_EQ(scalar(QStringLiteral("select NOMEBANCO from O_BANCO where COD_BANCO = '341'")).toString(),
              QStringLiteral("MEU ITAU"));
    EXPECT_TRUE(scalar(QStringLiteral("select LOGOTIPO from O_BANCO where COD_BANCO = '341'")).isNull());
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_ESPECIE")), 8);
}

// Without the standard-tables file the show says so once and writes
// nothing; with the file back, the next show fills both tables.
TEST_F(CashTest, AMissingStandardTablesFileIsReportedOnce)
{
    unship(QStringLiteral("TABTXTI.TXT"));
    CashYearOpening opening(*dm);
    opening.seedOfficeTables();
    const QStringList problems = opening.takeProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("TABTXTI.TXT"))) << problems[0].toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_BANCO")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_ESPECIE")), 0);

    ship(QStringLiteral("TABTXTI.TXT"), QStringLiteral("bookkeeping/files/TABTXTI.TXT"));
    opening.seedOfficeTables();
    EXPECT_TRUE(opening.takeProblems().isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_BANCO")), 9);
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_ESPECIE")), 8);
}

// A missing logo leaves its bank without one, said once; the other banks
// and their logos are kept.
TEST_F(CashTest, AMissingLogoIsReportedOnceAndTheBanksStay)
{
    unship(QStringLiteral("Itau.bmp"));
    CashYearOpening opening(*dm);
    opening.seedOfficeTables();
    const QStringList problems = opening.takeProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("Itau.bmp"))) << problems[0].toStdString();
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_BANCO")), 9);
    EXPECT_TRUE(scalar(QStringLiteral("select LOGOTIPO from O_BANCO where COD_BANCO = '341'")).isNull());
    EXPECT_FALSE(scalar(QStringLiteral("select LOGOTIPO from O_BANCO where COD_BANCO = '237'")).isNull());
}

// A line that can't be read keeps its whole table empty (no half table),
// while the other table is filled.
TEST_F(CashTest, ABadLineLeavesItsTableEmpty)
{
    QFile f(QDir(program.path()).filePath(QStringLiteral("TABTXTI.TXT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("*\r\nO_BANCO\r\n001 9 BANCO DO BRASIL\r\n*\r\nO_ESPECIE\r\n001 DINHEIRO\r\nX02 CHEQUE\r\n*\r\n");
    f.close();
    CashYearOpening opening(*dm);
    opening.seedOfficeTables();
    const QStringList problems = opening.takeProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("O_Especie"))) << problems[0].toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_BANCO")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_ESPECIE")), 0);
}
