#include "payroll/FgtsRescisao.h"
#include "tests/payroll/tributos_fixture.h"

using namespace kx::payroll;

namespace {

class FgtsRescisaoTest : public TributosTest
{
protected:
    void SetUp() override
    {
        TributosTest::SetUp();
        rubrica("445", "FGTS RESCISAO", "FGTS R", "R", "FR", "N", "N");
        folha(QStringLiteral("DEMISSAO = '2024-03-15', CAT = 101, TIPO_CONTR = '1'"), {});
    }

    QStringList deposito(const QString &causa, const QString &tipo = QStringLiteral("R"),
                         const QString &cp = QStringLiteral("03/2024"))
    {
        exec(QStringLiteral("delete from P_PROVENTOS"));
        mes(cp, tipo);
        e.cd_fgts_causa = causa;
        e.base_fgts_resc = 2500.00;
        e.comp_linha = QStringLiteral("DO MES");
        cal_fgts_resc(*x);
        return linhas(QStringLiteral("FR"));
    }
};

} // namespace

TEST_F(FgtsRescisaoTest, CausesThatGiveTheDeposit)
{
    const struct
    {
        const char *causa;
        bool deposito;
    } casos[] = {{"I1", true}, {"I2", true}, {"I4", true}, {"J ", true}, {"J", false},
                 {"U1", true}, {"L ", true}, {"H ", false}, {"  ", false}, {"N2", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.causa);
        EXPECT_EQ(causaComFgtsRescisao(QLatin1String(c.causa)), c.deposito);
        EXPECT_EQ(deposito(QLatin1String(c.causa)),
                  c.deposito ? QStringList{QStringLiteral("445   200.0000 8%|DO MES")} : QStringList{});
    }
}

TEST_F(FgtsRescisaoTest, OnlyInTheMonthOfTheDismissal)
{
    EXPECT_TRUE(deposito(QStringLiteral("I1"), QStringLiteral("R"), QStringLiteral("04/2024")).isEmpty());
}

TEST_F(FgtsRescisaoTest, ApprenticesAndTheAdditionalRate)
{
    folha(QStringLiteral("CAT = 103"), {});
    mes(QStringLiteral("03/2024"));
    indices(QStringLiteral("ADFGTS = 0.5"), {});
    EXPECT_EQ(deposito(QStringLiteral("I1")), QStringList{"445   62.5000 2,5%|DO MES"});
    EXPECT_DOUBLE_EQ(e.aliquota_fgts, 2);
    for (const QString &c : {QStringLiteral("COD_TRIB = 'Y'"), QStringLiteral("FPAS = '604'"),
                                   QStringLiteral("FPAS = '868'")}) {
        SCOPED_TRACE(c.toStdString());
        empresa(QStringLiteral("FPAS = '515', COD_TRIB = null"));
        empresa(c);
        EXPECT_EQ(deposito(QStringLiteral("I1")), QStringList{"445   50.0000 2%|DO MES"});
    }
}

TEST_F(FgtsRescisaoTest, TypeOfTheLine)
{
    EXPECT_EQ(deposito(QStringLiteral("I1"), QStringLiteral("T")), QStringList{"445 T 200.0000 8%|DO MES"});
    folha(QStringLiteral("TIPO_CONTR = '4'"), {});
    EXPECT_EQ(deposito(QStringLiteral("I1")), QStringList{"445 R 200.0000 8%|DO MES"});
}
