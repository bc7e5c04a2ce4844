#include "taxes/QuadroHorario.h"

#include "tests/data/dm_fixture.h"

using namespace kx::taxes;

namespace {

// Company 7 has "00012" JOSÉ DA SILVA, admitted in 2020; the board is of March 2025.
class QuadroEmpregados : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext();
        exec(QStringLiteral("update P_FOLHA set CAT = 101, LETRA = 'A' where COD_EMP = :p0"), {Company});
    }

    void empregado(const QString &mat, const QString &nome, const char *admissao, const QVariant &demissao = {},
                   int cat = 101, const QVariant &ativo = {})
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, CAT, ATIVO) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {Company, mat, nome, QString::fromLatin1(admissao), demissao, cat, ativo});
    }

    QStringList matriculas(bool soComMovimento)
    {
        QStringList mats;
        for (const EmpregadoQuadro &e : empregadosQuadro(dm->DB_Main, dm->Tran_Main, Company, QDate(2025, 3, 1),
                                                         QDate(2025, 3, 31), soComMovimento))
            mats << e.mat.trimmed();
        return mats;
    }
};

TEST_F(QuadroEmpregados, ACompanyWithOnlyADismissalListsEverybodyEmployedInTheMonth)
{
    empregado(QStringLiteral("00020"), QStringLiteral("ANA"), "2019-05-02", QStringLiteral("2025-03-10"));
    empregado(QStringLiteral("00021"), QStringLiteral("BRUNO"), "2018-01-01", QStringLiteral("2025-02-28"));
    empregado(QStringLiteral("00022"), QStringLiteral("CARLA"), "2025-04-01");
    empregado(QStringLiteral("00023"), QStringLiteral("DIRETOR"), "2015-01-01", {}, 701);
    empregado(QStringLiteral("00024"), QStringLiteral("EDSON"), "2016-01-01", {}, 101, QStringLiteral("N"));
    empregado(QStringLiteral("00025"), QStringLiteral("FABIO"), "2016-01-01", {}, 101, QStringLiteral("S"));
    // By name; the one dismissed in the month stays on the board.
    const QStringList esperado{QStringLiteral("00020"), QStringLiteral("00025"), QStringLiteral("00012")};
    EXPECT_EQ(matriculas(true), esperado);
    EXPECT_EQ(matriculas(false), esperado);
}

TEST_F(QuadroEmpregados, AdmissionsCountAsChangesAndAQuietCompanyGetsNoBoard)
{
    EXPECT_TRUE(matriculas(true).isEmpty());
    EXPECT_EQ(matriculas(false), QStringList{QStringLiteral("00012")});
    empregado(QStringLiteral("00030"), QStringLiteral("ZULMIRA"), "2025-03-31");
    EXPECT_EQ(matriculas(true), (QStringList{QStringLiteral("00012"), QStringLiteral("00030")}));
}

TEST_F(QuadroEmpregados, ChangesOfExecutivesDoNotMakeABoard)
{
    empregado(QStringLiteral("00023"), QStringLiteral("DIRETOR"), "2025-03-05", {}, 701);
    EXPECT_TRUE(matriculas(true).isEmpty());
}

TEST_F(QuadroEmpregados, WorkingHoursAreReadByTheirLetter)
{
    exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI, IENT, ISAI) values ('A', '08:00', '17:00', "
                        "'12:00', '13:00')"));
    const TabelaHorarios tabela = carregaHorarios(dm->DB_Main, dm->Tran_Main);
    ASSERT_TRUE(tabela.contains(QStringLiteral("A")));
    EXPECT_EQ(tabela.value(QStringLiteral("A")).isai, QStringLiteral("13:00"));
    const auto empregados = empregadosQuadro(dm->DB_Main, dm->Tran_Main, Company, QDate(2025, 3, 1),
                                             QDate(2025, 3, 31), false);
    ASSERT_EQ(empregados.size(), 1u);
    const auto trechos = trechosHorario(empregados[0].letras, tabela);
    ASSERT_EQ(trechos.size(), 1u);
    EXPECT_EQ(trechos[0].horario.hent, QStringLiteral("08:00"));
}

} // namespace
