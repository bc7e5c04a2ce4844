#include "payroll/ImpostoRenda.h"
#include "tests/payroll/tributos_fixture.h"

using namespace kx::payroll;

namespace {

class IrrfTest : public TributosTest
{
protected:
    QStringList imposto(const QString &cp, double baseIr, double inss = 0)
    {
        mes(cp);
        e.base_ir = baseIr;
        e.total_inss = inss;
        cal_ir(*x);
        return linhas(QStringLiteral("IR"));
    }
};

} // namespace

TEST_F(IrrfTest, TaxOfTenReaisOrLessIsNotWithheld)
{
    // 2.037,33 x 7,5 % - 142,80 = 9,99975
    EXPECT_TRUE(imposto(QStringLiteral("04/2023"), 2037.33).isEmpty());
    EXPECT_DOUBLE_EQ(e.valor_linha, 10.00);
    EXPECT_EQ(imposto(QStringLiteral("04/2023"), 2037.47), QStringList{"550 M 10.0100 7,5%|"});
}

TEST_F(IrrfTest, TheSimplifiedDiscountFromMay2023KeepsTheSmallerTax)
{
    const struct
    {
        const char *cp;
        double baseIr, inss;
        const char *linha;
    } casos[] = {
        // before May 2023 only the legal deductions: 3.000 - 263,33 at 7,5 %
        {"04/2023", 3000.00, 263.33, "550 M 62.4500 7,5%|"},
        // from May 2023: 3.000 - 528,00 gives 27,00, less than 46,87 on 3.000 - 263,06
        {"06/2023", 3000.00, 263.06, "550 M 27.0000 7,5%|"},
        // large deductions: the legal road is smaller (5.000 - 1.000 at 22,5 %)
        {"06/2023", 5000.00, 1000.00, "550 M 248.2700 22,5%|"},
        // 2.826,65 at 7,5 % and 2.826,66 at 15 % both give 53,60: the simplified one on a tie
        {"06/2023", 3354.66, 528.01, "550 M 53.6000 15%|"},
        {"03/2024", 3000.00, 258.82, "550 M 13.2000 7,5%|"},
        {"06/2025", 4000.00, 378.82, "550 M 114.7600 15%|"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        exec(QStringLiteral("delete from P_PROVENTOS"));
        EXPECT_EQ(imposto(QLatin1String(c.cp), c.baseIr, c.inss), QStringList{QLatin1String(c.linha)});
    }
}

TEST_F(IrrfTest, DependantsAlimonyAndAbsencesAreDeducted)
{
    dependente(QStringLiteral("ANA"), QDate(2015, 4, 2));
    dependente(QStringLiteral("JOAO"), QDate(1990, 1, 5));
    mes(QStringLiteral("04/2023"));
    e.base_ir = 5000.00;
    e.total_inss = 500.00;
    e.total_faltas = 100.00;
    e.valor_pensao = 400.00;
    cal_ir(*x);
    EXPECT_EQ(e.num_dependentes, 2);
    // 5.000 - 500 - 100 - 400 - 2 x 189,59 = 3.620,82 at 15 %
    EXPECT_EQ(linhas(QStringLiteral("IR")), QStringList{"550 M 188.3200 15%|"});

    exec(QStringLiteral("delete from P_PROVENTOS"));
    indices(QStringLiteral("VDIR = 0"), {});
    x->escritor().abreLinhasDoMes(e.mes_fim);
    cal_ir(*x);
    // no deduction per dependant: 4.000 at 22,5 %
    EXPECT_EQ(linhas(QStringLiteral("IR")), QStringList{"550 M 263.8700 22,5%|"});
}

TEST_F(IrrfTest, ACarrierMonthTaxesFortyPercentOfTheBase)
{
    rubrica("180", "SAL. TRANSP. AUTONOMO", "TRANSP", "R", "TA", "S", "S");
    mes(QStringLiteral("04/2023"));
    linha(QStringLiteral("180"), 10000.00);
    e.base_ir = 10000.00;
    cal_ir(*x);
    EXPECT_DOUBLE_EQ(e.base_ir, 4000.00);
    EXPECT_EQ(linhas(QStringLiteral("IR")), QStringList{"550 M 263.8700 22,5%|"});
}

TEST_F(IrrfTest, TheThirteenthSalaryTakesItsItemWhenDescribedSo)
{
    mes(QStringLiteral("12/2023"), QStringLiteral("D"));
    e.base_ir = 4000.00;
    e.comp_linha = QStringLiteral("13SAL  ");
    cal_ir(*x);
    EXPECT_EQ(e.comp_linha, QStringLiteral("     "));
    EXPECT_EQ(e.ref_linha, QStringLiteral("    "));
    exec(QStringLiteral("update P_PTRD set DESCR = 'IR 13' where CODCH = '552'"));
    e.comp_linha = QStringLiteral("13SAL  ");
    cal_ir(*x);
    exec(QStringLiteral("delete from P_PTRD where GPROV = 'IR'"));
    cal_ir(*x);
    const QStringList l = linhas();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].left(6), QStringLiteral("552 D "));
    EXPECT_EQ(l[1].left(6), QStringLiteral("550 D "));
    EXPECT_EQ(l[2].left(6), QStringLiteral("550 D ")); // no item of the group: the usual code
}

TEST_F(IrrfTest, ContributorsLinesAreProLaboreAndVacationLinesFollowTheVacation)
{
    folha(QStringLiteral("CAT = 722"), {});
    EXPECT_EQ(imposto(QStringLiteral("03/2024"), 5000.00, 550.00).value(0).left(6), QStringLiteral("550 P "));

    exec(QStringLiteral("delete from P_PROVENTOS"));
    folha(QStringLiteral("CAT = 101"), {});
    mes(QStringLiteral("01/2024"), QStringLiteral("F"));
    const DatasFerias ferias{QDate(2024, 1, 20), QDate(2024, 2, 18)};
    e.base_ir = 5000.00;
    e.linha_ferias = QStringLiteral("S");
    cal_ir(*x, ferias);
    e.linha_ferias = QStringLiteral("N");
    e.parte_ferias = QStringLiteral("M");
    cal_ir(*x, ferias);
    EXPECT_EQ(datas(), QStringLiteral("2024-02-05/2024-03-05 2024-02-18/2024-02-18"));
}

TEST_F(IrrfTest, From2026TheTaxIsReducedByTheMonthsIncome)
{
    const struct
    {
        const char *cp;
        double baseIr, inss;
        const char *linha;
    } casos[] = {
        // up to 5.000,00 nothing is left: 312,89 on the simplified road
        {"01/2026", 5000.00, 501.51, nullptr},
        // 564,85 less 978,62 - 0,133145 x 6.000 = 179,75
        {"01/2026", 6000.00, 641.51, "550 M 385.1000 27,5%|"},
        {"12/2026", 7000.00, 781.51, "550 M 754.7500 27,5%|"},
        // the reduction ends at 7.350,00
        {"03/2026", 7350.01, 830.52, "550 M 884.1300 27,5%|"},
        // the same table before the law reduces nothing
        {"12/2025", 6000.00, 641.51, "550 M 564.8500 27,5%|"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cp);
        SCOPED_TRACE(c.baseIr);
        exec(QStringLiteral("delete from P_PROVENTOS"));
        EXPECT_EQ(imposto(QLatin1String(c.cp), c.baseIr, c.inss),
                  c.linha ? QStringList{QLatin1String(c.linha)} : QStringList{});
    }
}

TEST(ReducaoImpostoTest, NeverBelowZero)
{
    const ReducaoImposto r{5000.00, 312.89, 7350.00, 978.62, 0.133145};
    EXPECT_DOUBLE_EQ(impostoReduzido(r, 4000.00, 150.00), 0);
    EXPECT_DOUBLE_EQ(impostoReduzido(r, 5000.00, 320.00), 7.11);
    EXPECT_DOUBLE_EQ(impostoReduzido(r, 5000.01, 100.00), 0); // a reduction of 312,89 on a smaller tax
    EXPECT_DOUBLE_EQ(impostoReduzido(r, 7350.00, 884.13), 884.13);
}
