#include "common/NumberFormat.h"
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

// A dependant whose dependency ended before the month deducts nothing; one
// that ends within the month still does.
TEST_F(IrrfTest, OnlyDependantsOfTheMonthAreDeducted)
{
    dependente(QStringLiteral("ANA"), QDate(2015, 4, 2));
    dependente(QStringLiteral("BIA"), QDate(2001, 1, 5), QDate(2023, 3, 31));
    dependente(QStringLiteral("CAIO"), QDate(2002, 6, 7), QDate(2023, 4, 1));
    mes(QStringLiteral("04/2023"));
    e.base_ir = 5000.00;
    e.total_inss = 500.00;
    cal_ir(*x);
    EXPECT_EQ(e.num_dependentes, 2);
    // 5.000 - 500 - 2 x 189,59 = 4.120,82; at 22,5 % less 636,13: 291,0545
    EXPECT_EQ(linhas(QStringLiteral("IR")), QStringList{"550 M 291.0500 22,5%|"});
}

// A tax that falls on half a cent goes to the even cent, computed from the
// amounts as written and not from their binary fractions.
TEST_F(IrrfTest, AHalfCentOfTaxGoesToTheEvenCent)
{
    const struct
    {
        const char *cp;
        double baseIr, inss;
        int dependentes;
        const char *linha;
    } casos[] = {
        // 06/2025: 3.870,11 - 357,83 - 2 x 189,59 = 3.133,10; at 15 % less 394,16: 75,805
        {"06/2025", 3870.11, 357.83, 2, "550 M 75.8000 15%|"},
        // one cent more of income: 75,8065
        {"06/2025", 3870.12, 357.83, 2, "550 M 75.8100 15%|"},
        // 04/2023: 10.000,00 - 338,60 = 9.661,40; at 27,5 % less 869,36: 1.787,525
        {"04/2023", 10000.00, 338.60, 0, "550 M 1787.5200 27,5%|"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        exec(QStringLiteral("delete from P_PROVENTOS"));
        exec(QStringLiteral("delete from P_DEPENDENTE"));
        for (int i = 0; i < c.dependentes; ++i)
            dependente(QStringLiteral("FILHO %1").arg(i), QDate(2015, 4, 2 + i));
        EXPECT_EQ(imposto(QLatin1String(c.cp), c.baseIr, c.inss), QStringList{QLatin1String(c.linha)});
    }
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

// The brackets the month opening hands the calculation (upper bound, rate,
// amount to deduct), the simplified discount drawn from them and the monthly
// reduction in force, as the acts publish them.
TEST_F(IrrfTest, EachMonthTakesTheTableInForceInIt)
{
    const QString ate2023 = QStringLiteral("1903.98 0 0.00|2826.65 7.5 142.80|3751.05 15 354.80|4664.68 22.5 636.13|"
                                           "999999999.99 27.5 869.36");
    const QString mai2023 = QStringLiteral("2112.00 0 0.00|2826.65 7.5 158.40|3751.05 15 370.40|4664.68 22.5 651.73|"
                                           "999999999.99 27.5 884.96");
    const QString fev2024 = QStringLiteral("2259.20 0 0.00|2826.65 7.5 169.44|3751.05 15 381.44|4664.68 22.5 662.77|"
                                           "999999999.99 27.5 896.00");
    const QString mai2025 = QStringLiteral("2428.80 0 0.00|2826.65 7.5 182.16|3751.05 15 394.16|4664.68 22.5 675.49|"
                                           "999999999.99 27.5 908.73");
    const struct
    {
        const char *cp;
        const QString &tabela;
        double descontoSimplificado;
        bool reducao;
    } casos[] = {
        {"01/2020", ate2023, 0, false},      {"04/2023", ate2023, 0, false},      {"05/2023", mai2023, 528.00, false},
        {"01/2024", mai2023, 528.00, false}, {"02/2024", fev2024, 564.80, false}, {"04/2025", fev2024, 564.80, false},
        {"05/2025", mai2025, 607.20, false}, {"12/2025", mai2025, 607.20, false}, {"01/2026", mai2025, 607.20, true},
        {"12/2026", mai2025, 607.20, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cp);
        mes(QLatin1String(c.cp));
        const QVector<FaixaTabela> faixas = faixasDoMes(dm->TS_Irrf);
        QStringList linhasDaTabela;
        double ri = 0;
        for (const FaixaTabela &f : faixas) {
            EXPECT_DOUBLE_EQ(f.ri, ri);
            ri = f.rs;
            linhasDaTabela << QStringLiteral("%1 %2 %3").arg(QString::number(f.rs, 'f', 2), QString::number(f.al),
                                                            QString::number(f.pd, 'f', 2));
        }
        EXPECT_EQ(linhasDaTabela.join(QLatin1Char('|')), c.tabela);
        if (c.descontoSimplificado > 0)
            EXPECT_DOUBLE_EQ(RoundHalfEven(faixas.first().rs * 0.25), c.descontoSimplificado);
        const auto r = reducaoDoMes(*dm, e.mes_ini, e.mes_fim);
        ASSERT_EQ(r.has_value(), c.reducao);
        if (r) {
            EXPECT_DOUBLE_EQ(r->rendaIsenta, 5000.00);
            EXPECT_DOUBLE_EQ(r->reducaoMax, 312.89);
            EXPECT_DOUBLE_EQ(r->rendaLimite, 7350.00);
            EXPECT_DOUBLE_EQ(r->parcela, 978.62);
            EXPECT_DOUBLE_EQ(r->fator, 0.133145);
        }
        EXPECT_DOUBLE_EQ(dm->OS_Im->field(QStringLiteral("VDIR"))->asDouble(), 189.59);
    }
}

// Worked by hand on the acts' tables: the month's table, the legal road
// (INSS, absences, 189,59 a dependant) against the simplified one (the
// income less the discount), the smaller kept, then the 2026 reduction.
TEST_F(IrrfTest, HandWorkedTaxesOfEachTable)
{
    const struct
    {
        const char *cp;
        double baseIr, inss;
        int dependentes;
        double faltas, valor;
        const char *linha;
    } casos[] = {
        // before May 2023 only the legal road: 2.294,53 at 7,5 %
        {"04/2023", 2500.00, 205.47, 0, 0, 29.29, "550 M 29.2900 7,5%|"},
        // from May 2023 1.972,00 on the simplified road is exempt
        {"05/2023", 2500.00, 205.20, 0, 0, 0, nullptr},
        {"01/2024", 3000.00, 258.82, 0, 0, 27.00, "550 M 27.0000 7,5%|"},
        {"02/2024", 3000.00, 258.82, 0, 0, 13.20, "550 M 13.2000 7,5%|"},
        {"04/2025", 4000.00, 373.41, 0, 0, 133.84, "550 M 133.8400 15%|"},
        {"05/2025", 4000.00, 373.41, 0, 0, 114.76, "550 M 114.7600 15%|"},
        {"12/2025", 5000.00, 509.60, 0, 0, 312.89, "550 M 312.8900 22,5%|"},
        // a legal base exactly at a bound stays in the lower bracket
        {"04/2023", 4014.38, 263.33, 0, 0, 207.86, "550 M 207.8600 15%|"},
        {"04/2023", 2167.31, 263.33, 0, 0, 0, nullptr},
        // dependants: the simplified road wins with one, the legal one with two
        {"06/2025", 4000.00, 373.41, 1, 0, 114.76, "550 M 114.7600 15%|"},
        {"06/2025", 4000.00, 373.41, 2, 0, 92.95, "550 M 92.9500 15%|"},
        {"06/2025", 6000.00, 649.60, 3, 0, 406.22, "550 M 406.2200 27,5%|"},
        {"03/2024", 8000.00, 908.86, 2, 0, 949.79, "550 M 949.7900 27,5%|"},
        // the 2026 reduction on the month's income
        {"01/2026", 5000.00, 501.51, 0, 0, 0, nullptr},
        {"01/2026", 5000.01, 501.52, 0, 0, 0, nullptr}, // 312,89 less 312,89
        {"01/2026", 7350.00, 830.51, 0, 0, 884.13, "550 M 884.1300 27,5%|"}, // less 0,00425
        {"01/2026", 7350.01, 830.52, 0, 0, 884.13, "550 M 884.1300 27,5%|"},
        // 578,83 on the legal road less 978,62 - 0,133145 x 6.500 = 113,18
        {"06/2026", 6500.00, 711.51, 2, 0, 465.65, "550 M 465.6500 27,5%|"},
        // 247,40 less 286,27 is not a credit
        {"06/2026", 5200.00, 529.51, 3, 0, 0, nullptr},
        // absences lower the income on both roads: 3.000,00 less 564,80
        {"03/2024", 4000.00, 258.82, 0, 1000.00, 13.20, "550 M 13.2000 7,5%|"},
        // and the income the reduction looks at: 4.900,00, nothing left
        {"06/2026", 5500.00, 487.51, 0, 600.00, 0, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.cp)).arg(c.baseIr).toStdString());
        exec(QStringLiteral("delete from P_PROVENTOS"));
        exec(QStringLiteral("delete from P_DEPENDENTE"));
        for (int i = 0; i < c.dependentes; ++i)
            dependente(QStringLiteral("FILHO %1").arg(i + 1), QDate(2015, 4, 2 + i));
        mes(QLatin1String(c.cp));
        e.base_ir = c.baseIr;
        e.total_inss = c.inss;
        e.total_faltas = c.faltas;
        cal_ir(*x);
        EXPECT_DOUBLE_EQ(e.valor_linha, c.valor);
        EXPECT_EQ(linhas(QStringLiteral("IR")), c.linha ? QStringList{QLatin1String(c.linha)} : QStringList{});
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
