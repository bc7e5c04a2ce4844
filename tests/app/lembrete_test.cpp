#include "app/Lembretes.h"
#include "tests/support/TestPaths.h"
#include "tests/app/shell_fixture.h"

#include "common/Win1252.h"

#include <QPlainTextEdit>

namespace {

// An office with something to remind in every section on Monday 07/12/2026.
class LembreteTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        seed(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, DIAS_AVISO, DIAS_CTEXP, DIAS_FERIAS, "
                            "DIAS_PAGAR, DIAS_ANIV, DIAS_CAGED) values (1, 'ESCRITORIO MODELO', 10, 10, 30, 5, 7, 3)"));
        seed(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA, MQUINQUENIO, CPF_CNPJ) "
                            "values (1, 'PADARIA CENTRAL LTDA', 'S', 'S', '11.222.333/0001-81')"));
        seed(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA, CPF_CNPJ) "
                            "values (2, 'OFICINA DO ZÉ', 'S', '22.333.444/0001-00')"));
        seed(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA) values (9, 'EMPRESA FECHADA', 'N')"));

        auto employee = [this](int emp, const char *mat, const char *name, QDate admission, int cat,
                               const QVariantList &extra = {}) {
            seed(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, ATIVO, CAT, AVISO, DTAVISO, "
                                "EXP1, EXP2, DEMISSAO) values (:p0, :p1, :p2, :p3, 'S', :p4, :p5, :p6, :p7, :p8, :p9)"),
                 QVariantList{emp, QString::fromLatin1(mat), QString::fromUtf8(name), QDateTime(admission, QTime(0, 0)), cat}
                     + (extra.isEmpty() ? QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()} : extra));
        };
        const QVariant none;
        auto at = [](int y, int m, int d) { return QVariant(QDateTime(QDate(y, m, d), QTime(0, 0))); };
        // Notice period ending on 10/12; one of a company no longer active.
        employee(1, "00001", "ANA LIMA", QDate(2020, 1, 10), 101, {QStringLiteral("T"), at(2026, 11, 10), none, none, none});
        employee(9, "00001", "NAO SAI", QDate(2020, 1, 10), 101, {QStringLiteral("T"), at(2026, 11, 10), none, none, none});
        // Experience contracts.
        employee(2, "00002", "BRUNO ALVES", QDate(2026, 11, 20), 101, {none, none, 20, 25, none});
        employee(2, "00003", "CARLA DIAS", QDate(2026, 10, 1), 101, {none, none, 30, 40, none});
        employee(2, "00004", "DANIEL REIS", QDate(2026, 9, 29), 101, {none, none, 30, 40, none});
        // Second vacation period overdue.
        employee(1, "00005", "EDUARDO MELO", QDate(2023, 3, 1), 101);
        // Five-year service: 4 years and 200 days, and 5 years and 10 days.
        employee(1, "00006", "FÁBIO NUNES", QDate(2022, 5, 21), 1);
        employee(1, "00007", "GUSTAVO PIRES", QDate(2021, 11, 27), 1);
        // Dismissed last month.
        employee(1, "00008", "HELENA ROCHA", QDate(2024, 2, 1), 101, {none, none, none, none, at(2026, 11, 15)});
        // Recent acquisition periods keep these off the vacation list.
        for (const char *mat : {"00001", "00006", "00007"})
            seed(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, PFI, PFF, DFI) values (1, :p0, :p1, :p2, :p3)"),
                 {QString::fromLatin1(mat), at(2025, 1, 10), at(2026, 1, 9), at(2026, 3, 1)});
        seed(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, PFI, PFF, DFI) values (1, '00001', :p0, :p1, :p2)"),
             {at(2019, 1, 10), at(2020, 1, 9), at(2020, 3, 1)});

        // A five-year item paid by company 2 last month marks it.
        seed(QStringLiteral("update or insert into P_PTRD (CODCH, UN) values ('998', '7') matching (CODCH)"));
        seed(QStringLiteral("insert into P_MOVIMENTACAO (COD_EMP, CODCH, COD_ID, MAT, DATAM) values (2, '998', 1, '00002', :p0)"),
             {at(2026, 11, 20)});

        seed(QStringLiteral("insert into F_FORNECEDOR (COD_FORNECEDOR, RAZAO_SOCIAL, COD_EMP, COD_USUARIO, ESTADO) "
                            "values (1, 'ENERGIA SA', 1, 1, 'SP')"));
        for (auto [id, due] : {std::pair{1, QDate(2026, 12, 9)}, std::pair{2, QDate(2026, 12, 7)}, std::pair{3, QDate(2026, 12, 20)}})
            seed(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, VENCIMENTO, COD_TIPO_LAN, COD_FORNECEDOR) "
                                "values (:p0, 1, :p1, 'P', 1)"),
                 {id, QDateTime(due, QTime(0, 0))});

        int agenda = 0;
        for (auto [name, birth] : {std::pair{"JOÃO CONTADOR", QDate(1980, 12, 10)}, std::pair{"MARIA HOJE", QDate(1975, 12, 7)},
                                   std::pair{"PEDRO DEPOIS", QDate(1990, 12, 20)}, std::pair{"RITA ONTEM", QDate(1985, 12, 6)}})
            seed(QStringLiteral("insert into O_AGENDA (COD_AGENDA, NOME, DATA_NASC) values (:p0, :p1, :p2)"),
                 {++agenda, QString::fromUtf8(name), QDateTime(birth, QTime(0, 0))});

        seed(QStringLiteral("insert into O_CERT (COD_EMP, CERTIDAO, DATAV) values (1, 'FGTS', :p0)"), {at(2026, 12, 20)});
        seed(QStringLiteral("insert into O_CERT (COD_EMP, CERTIDAO, DATAV) values (9, 'INSS', :p0)"), {at(2026, 12, 1)});
        seed(QStringLiteral("insert into O_CERT (COD_EMP, CERTIDAO, DATAV) values (2, 'MUNICIPAL', :p0)"), {at(2027, 3, 1)});
        pointAtDatabase();
    }

    QByteArray golden() const
    {
        return readFile((kx::test::fixturesDir() + QStringLiteral("/app/lembrete_2026-12-07.txt")));
    }
};

TEST_F(LembreteTest, TheDailyFileMatchesTheGoldenFileAndIsShown)
{
    start();
    const QByteArray written = readFile(file(QStringLiteral("lembrete.txt")));
    if (qEnvironmentVariableIsSet("KORDEX_WRITE_GOLDEN"))
        writeFile((kx::test::fixturesDir() + QStringLiteral("/app/lembrete_2026-12-07.txt")), written);
    ASSERT_FALSE(golden().isEmpty());
    EXPECT_EQ(written, golden());
    EXPECT_EQ(win->Memo1->toPlainText().toUtf8(),
              kx::win1252::decode(golden()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).chopped(1).toUtf8());
    EXPECT_EQ(scalar(QStringLiteral("select DATA_LEMBRETE from O_VARIAVEL")).toDate(), QDate(2026, 12, 7));
    EXPECT_EQ(scalar(QStringLiteral("select MQUINQUENIO from O_EMPRESA where COD_EMP = 2")).toString(), QStringLiteral("S"));
}

TEST_F(LembreteTest, ALaterStartTheSameDayOnlyShowsTheFile)
{
    start();
    win.reset();
    dm.reset();
    writeFile(file(QStringLiteral("lembrete.txt")), "ja feito\r\n");
    start();
    EXPECT_EQ(win->Memo1->toPlainText(), QStringLiteral("ja feito"));
    win.reset();
    dm.reset();
    QFile::remove(file(QStringLiteral("lembrete.txt")));
    start();
    EXPECT_EQ(readFile(file(QStringLiteral("lembrete.txt"))), golden());
}

TEST_F(LembreteTest, TheCagedSectionShowsOnTheLastDaysBeforeTheSeventh)
{
    start();
    const QString header = QStringLiteral("---------------------CAGED----------------------");
    struct
    {
        int day;
        bool shown;
    } cases[] = {{4, false}, {5, true}, {6, true}, {7, true}, {8, false}, {1, false}};
    for (const auto &c : cases) {
        const QStringList lines = kx::app::Lembretes(*dm, QDateTime(QDate(2026, 12, c.day), QTime(9, 0))).gera();
        const int at = int(lines.indexOf(header));
        EXPECT_EQ(at >= 0, c.shown) << c.day;
        if (at >= 0) {
            // One line per company with an admission or dismissal in November.
            ASSERT_GE(lines.size(), at + 3);
            EXPECT_EQ(lines[at + 1], QStringLiteral("1   PADARIA CENTRAL LTDA"));
            EXPECT_EQ(lines[at + 2], QStringLiteral("2   OFICINA DO ZÉ"));
        }
    }
}

TEST_F(LembreteTest, OnlyAHeadOfficeWithActiveBranchesIsFlagged)
{
    struct
    {
        int code;
        const char *cnpj;
        const char *ativa;
        const char *flag;
    } companies[] = {
        {11, "66.777.888/0003-00", "S", ""}, {12, "66.777.888/0002-00", "S", ""}, {13, "66.777.888/0001-00", "S", "S"},
        {14, "99.888.777/0001-00", "S", ""}, {15, "77.111.222/0002-00", "N", ""}, {16, "77.111.222/0001-00", "S", ""},
    };
    for (const auto &c : companies)
        seedCompany(c.code, QStringLiteral("EMPRESA %1").arg(c.code), QString::fromLatin1(c.cnpj), QString::fromLatin1(c.ativa));
    start();
    for (const auto &c : companies) {
        EXPECT_EQ(scalar(QStringLiteral("select TEM_FILIAIS from O_EMPRESA where COD_EMP = :p0"), {c.code}).toString().trimmed(),
                  QString::fromLatin1(c.flag))
            << c.code;
        if (QLatin1String(c.ativa) == QLatin1String("S")) {
            EXPECT_EQ(scalar(QStringLiteral("select CNPJ1 from O_EMPRESA where COD_EMP = :p0"), {c.code}).toString(),
                      QString::fromLatin1(c.cnpj).left(10));
            EXPECT_EQ(scalar(QStringLiteral("select CNPJ2 from O_EMPRESA where COD_EMP = :p0"), {c.code}).toString(),
                      QString::fromLatin1(c.cnpj).mid(11, 4));
        }
    }
}

TEST(LembreteNumbers, DaysAndYearsAreWrittenAsTheFileExpects)
{
    const QDateTime now(QDate(2026, 12, 7), QTime(10, 0));
    EXPECT_EQ(kx::app::diasInteiros(now, QDateTime(QDate(2026, 12, 10), QTime(0, 0))), 2);
    EXPECT_EQ(kx::app::diasInteiros(now, QDateTime(QDate(2026, 12, 8), QTime(0, 0))), 0);
    EXPECT_EQ(kx::app::diasInteiros(QDateTime(QDate(2026, 12, 10), QTime(0, 0)), now), -2);
    EXPECT_EQ(kx::app::numeroTexto(4.7), QStringLiteral("4,7"));
    EXPECT_EQ(kx::app::numeroTexto(13), QStringLiteral("13"));
    EXPECT_EQ(kx::app::numeroTexto(-6), QStringLiteral("-6"));
    EXPECT_EQ(kx::app::numeroTexto(14.6), QStringLiteral("14,6"));
}

} // namespace
