#include "tests/app/companies_day_fixture.h"
#include "tests/app/shell_fixture.h"

#include <QPlainTextEdit>

namespace {

using namespace companies_day;

// More companies than one statement of the start writes, so that the rows
// of one change go out in several.
constexpr int Blocks = 15;

TEST_F(ShellTest, TheFirstStartOfTheDayBringsEveryCompanyUpToDate)
{
    seedOffice();
    companies_day::seed(db.database(), db.transaction(), Blocks);
    // A five-year item paid last month by the head offices of the first two
    // blocks marks them; only their employees in the half year before five
    // years of service are listed, block 1's after block 0's.
    seed(QStringLiteral("update or insert into P_PTRD (CODCH, UN) values ('998', '7') matching (CODCH)"));
    for (int b : {1, 0})
        seed(QStringLiteral("insert into P_MOVIMENTACAO (COD_EMP, CODCH, COD_ID, MAT, DATAM) values (:p0, '998', :p1, '00001', :p2)"),
             {code(b, 2), b + 1, QDateTime(QDate(2026, 11, 20), QTime(0, 0))});
    auto employee = [this](int company, const char *mat, const char *name, QDate admission) {
        seed(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, ATIVO, CAT) values (:p0, :p1, :p2, :p3, 'S', 1)"),
             {company, QString::fromLatin1(mat), QString::fromLatin1(name), QDateTime(admission, QTime(0, 0))});
    };
    // 4 years and 200 days on 07/12/2026, and 5 years and 10 days.
    employee(code(1, 2), "00001", "ANA", QDate(2022, 5, 21));
    employee(code(0, 2), "00002", "BETO", QDate(2022, 5, 21));
    employee(code(0, 2), "00001", "CELIA", QDate(2021, 11, 27));
    // Not marked: never listed.
    employee(code(2, 2), "00001", "DORA", QDate(2022, 5, 21));
    pointAtDatabase();

    start();
    EXPECT_EQ(shownTexts(), QStringList());
    check(dm->DB_Main, dm->Tran_Main, Blocks, expected);
    for (int b = 0; b < Blocks; ++b)
        EXPECT_EQ(scalar(QStringLiteral("select MQUINQUENIO from O_EMPRESA where COD_EMP = :p0"), {code(b, 2)}),
                  b < 2 ? QVariant(QStringLiteral("S")) : QVariant())
            << b;
    const QString memo = win->Memo1->toPlainText();
    const qsizetype header = memo.indexOf(QStringLiteral("--Empregados competando Quinquenio--"));
    ASSERT_GE(header, 0);
    const QStringList listed = memo.mid(header).split(QLatin1Char('\n')).mid(1, 2);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed[0].startsWith(QStringLiteral(" 1002-EMPRESA 1002"))) << listed[0].toStdString();
    EXPECT_TRUE(listed[0].contains(QStringLiteral("00002 BETO"))) << listed[0].toStdString();
    EXPECT_TRUE(listed[1].startsWith(QStringLiteral(" 1012-EMPRESA 1012"))) << listed[1].toStdString();
    EXPECT_FALSE(memo.contains(QStringLiteral("CELIA")));
    EXPECT_FALSE(memo.contains(QStringLiteral("DORA")));
    // The window stands on the first active company, with the values stored.
    EXPECT_EQ(dm->OS_Empresas->recordCount(), Blocks * (PerBlock - 1));
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), code(0, 0));
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_SN")).toString().trimmed(), QStringLiteral("AX IV"));
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("CNF1")).toString(), QStringLiteral("01"));

    // The annex mended by the first start lets the next one judge the
    // contribution flag of the first branch.
    win.reset();
    dm.reset();
    start();
    check(dm->DB_Main, dm->Tran_Main, Blocks, [](int b, int j) {
        QStringList e = expected(b, j);
        if (j == 0)
            e[3] = QStringLiteral("S");
        return e;
    });
}

} // namespace
