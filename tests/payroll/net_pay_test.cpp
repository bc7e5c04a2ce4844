#include "payroll/ImpostoRenda.h"
#include "payroll/LiquidoFolha.h"
#include "payroll/SalarioFamilia.h"
#include "tests/payroll/tributos_fixture.h"

using namespace kx::payroll;

namespace {

class SalarioFamiliaTest : public TributosTest
{
protected:
    void SetUp() override
    {
        TributosTest::SetUp();
        rubrica("420", "SALARIO FAMILIA", "SAL FAM", "R", "SF", "N", "N");
    }

    QStringList abono(double base, double diasTrab = 30, double diasSalFam = 0)
    {
        exec(QStringLiteral("delete from P_PROVENTOS"));
        x->escritor().abreLinhasDoMes(e.mes_fim);
        e.base_inss = base;
        e.dias_trab = diasTrab;
        e.dias_sal_fam = diasSalFam;
        cal_sal_fam(*x);
        return linhas(QStringLiteral("SF"));
    }
};

class LiquidoTest : public TributosTest
{
protected:
    void SetUp() override
    {
        TributosTest::SetUp();
        rubrica("420", "SALARIO FAMILIA", "SAL FAM", "R", "SF", "N", "N");
        rubrica("560", "ADIANTAMENTO", "ADIANT", "D", "DA", "N", "N");
        rubrica("600", "PENSAO ALIMENTICIA", "PENSAO", "D", "PA", "N", "N", "L");
        rubrica("700", "SINDICATO ANUAL", "SIND AN", "D", "SA", "N", "N");
        rubrica("701", "SINDICATO ADMISSIONAL", "SIND AD", "D", "SC", "N", "N");
    }

    void entrada(const QString &codch, double qtd)
    {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                            "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, :p0, :p1, :p2, :p3)"),
             {Employee, codch, qtd, e.mes_fim});
        kx::data::reabre(dm->PS_Mov, {QStringLiteral("select * from P_MOVIMENTACAO where cod_emp = 7 order by codch"), {}});
    }
};

} // namespace

TEST_F(SalarioFamiliaTest, LimitAndQuotaOfTheMonth)
{
    dependente(QStringLiteral("ANA"), QDate(2015, 4, 2));
    dependente(QStringLiteral("BIA"), QDate(2018, 9, 30));
    dependente(QStringLiteral("MAE"), QDate(1950, 1, 1));
    mes(QStringLiteral("03/2024"));
    EXPECT_EQ(abono(1819.26), QStringList{"420 M 124.0800 2 f|30 d"});
    EXPECT_EQ(e.num_dependentes, 3);
    EXPECT_DOUBLE_EQ(e.valor_sal_fam, 124.08);
    EXPECT_DOUBLE_EQ(e.base_sal_fam, 1819.26);
    EXPECT_TRUE(abono(1819.27).isEmpty());
    EXPECT_EQ(e.valor_sal_fam, 0);
    // worked days prorate the quotas
    EXPECT_EQ(abono(1500.00, 15), QStringList{"420 M 62.0400 2 f|15 d"});

    mes(QStringLiteral("03/2025"));
    EXPECT_EQ(abono(1906.04), QStringList{"420 M 130.0000 2 f|30 d"});
    mes(QStringLiteral("12/2020"));
    EXPECT_EQ(abono(1425.56), QStringList{"420 M 97.2400 2 f|30 d"});
}

// The month's minimum wage, and the quota per child paid up to the month's
// pay limit and not a cent above it, as the acts publish them.
TEST_F(SalarioFamiliaTest, MinimumWageQuotaAndLimitOfEachMonth)
{
    dependente(QStringLiteral("ANA"), QDate(2015, 4, 2));
    dependente(QStringLiteral("BIA"), QDate(2018, 9, 30));
    const struct
    {
        const char *cp;
        double salarioMinimo, cota, limite;
    } casos[] = {
        {"01/2020", 1039.00, 48.62, 1425.56}, {"02/2020", 1045.00, 48.62, 1425.56}, {"12/2020", 1045.00, 48.62, 1425.56},
        {"01/2021", 1100.00, 51.27, 1503.25}, {"12/2021", 1100.00, 51.27, 1503.25}, {"01/2022", 1212.00, 56.47, 1655.98},
        {"12/2022", 1212.00, 56.47, 1655.98}, {"01/2023", 1302.00, 59.82, 1754.18}, {"04/2023", 1302.00, 59.82, 1754.18},
        {"05/2023", 1320.00, 59.82, 1754.18}, {"12/2023", 1320.00, 59.82, 1754.18}, {"01/2024", 1412.00, 62.04, 1819.26},
        {"12/2024", 1412.00, 62.04, 1819.26}, {"01/2025", 1518.00, 65.00, 1906.04}, {"12/2025", 1518.00, 65.00, 1906.04},
        {"01/2026", 1621.00, 67.54, 1980.38}, {"12/2026", 1621.00, 67.54, 1980.38},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cp);
        mes(QLatin1String(c.cp));
        EXPECT_DOUBLE_EQ(dm->OS_Im->field(QStringLiteral("SM"))->asDouble(), c.salarioMinimo);
        EXPECT_EQ(abono(c.limite), QStringList{QStringLiteral("420 M %1 2 f|30 d").arg(2 * c.cota, 0, 'f', 4)});
        EXPECT_TRUE(abono(c.limite + 0.01).isEmpty());
    }
}

// A child whose dependency ended before the month draws no quota; one whose
// dependency ends in the month still does.
TEST_F(SalarioFamiliaTest, OnlyChildrenDependingInTheMonthDrawAQuota)
{
    dependente(QStringLiteral("ANA"), QDate(2015, 4, 2));
    dependente(QStringLiteral("BIA"), QDate(2018, 9, 30), QDate(2024, 2, 29));
    dependente(QStringLiteral("CAIO"), QDate(2019, 1, 8), QDate(2024, 3, 1));
    mes(QStringLiteral("03/2024"));
    // two quotas of 62,04
    EXPECT_EQ(abono(1500.00), QStringList{"420 M 124.0800 2 f|30 d"});
    EXPECT_EQ(e.num_dependentes, 2);
}

TEST_F(SalarioFamiliaTest, TwoBracketsWhenTheMonthHasThem)
{
    dependente(QStringLiteral("ANA"), QDate(2015, 4, 2));
    mes(QStringLiteral("03/2024"));
    indices(QStringLiteral("FSF1 = 1000, SF = 50, FSF2 = 2000, SF1 = 30"), {});
    EXPECT_EQ(abono(1000.00), QStringList{"420 M 50.0000 1 f|30 d"});
    EXPECT_EQ(abono(2000.00), QStringList{"420 M 30.0000 1 f|30 d"});
    EXPECT_TRUE(abono(2000.01).isEmpty());
}

TEST_F(SalarioFamiliaTest, ChildrenUnderFourteenByTheCalendar)
{
    // on 01/03/2024: 13 by the calendar, and 14 since 25/02
    dependente(QStringLiteral("ANA"), QDate(2010, 3, 10));
    dependente(QStringLiteral("BIA"), QDate(2010, 2, 25));
    mes(QStringLiteral("03/2024"));
    EXPECT_EQ(abono(1500.00), QStringList{"420 M 62.0400 1 f|30 d"});
    // 13 by the calendar on 01/03/2024, though 5.110 days make 14 years of 365
    dependente(QStringLiteral("CAIO"), QDate(2010, 3, 5));
    // 14 on the first day of the month: no longer
    dependente(QStringLiteral("DORA"), QDate(2010, 3, 1));
    EXPECT_EQ(abono(1500.00), QStringList{"420 M 124.0800 2 f|30 d"});
}

TEST_F(SalarioFamiliaTest, AChildBornInTheMonthCountsFromItsBirthAlone)
{
    dependente(QStringLiteral("ANA"), QDate(2015, 4, 2));
    dependente(QStringLiteral("BEBE"), QDate(2024, 3, 10));
    mes(QStringLiteral("03/2024"));
    e.desconta_dia_nasc = QStringLiteral("S");
    // 62,04 for the older child and 20/30 of it for the newborn
    EXPECT_EQ(abono(1500.00, 30, 30), QStringList{"420 M 103.4000 2 f|30 d"});
    e.desconta_dia_nasc = QStringLiteral("N");
    EXPECT_EQ(abono(1500.00, 30, 30), QStringList{"420 M 124.0800 2 f|30 d"});
}

TEST_F(SalarioFamiliaTest, TheLeavePartIsALeaveLineUnlessTheLeaveKeepsTheType)
{
    dependente(QStringLiteral("ANA"), QDate(2015, 4, 2));
    mes(QStringLiteral("03/2024"));
    e.comp_linha = QStringLiteral("Afast.");
    EXPECT_EQ(abono(1500.00, 10), QStringList{"420 S 20.6800 1 f|10 d"});
    e.letra_fgts_afast = QStringLiteral("P");
    EXPECT_EQ(abono(1500.00, 10), QStringList{"420 M 20.6800 1 f|10 d"});
    folha(QStringLiteral("CAT = 701"), {});
    EXPECT_EQ(abono(1500.00, 10).value(0).left(6), QStringLiteral("420 P "));
}

TEST_F(LiquidoTest, TotalsOfTheRunsType)
{
    rubrica("100", "AJUDA", "AJUDA", "R", "OR", "N", "N");
    mes(QStringLiteral("03/2024"));
    linha(QStringLiteral("001"), 3000.00);
    linha(QStringLiteral("501"), 258.82);
    linha(QStringLiteral("550"), 100.00);
    linha(QStringLiteral("560"), 1000.00);
    linha(QStringLiteral("001"), 999.00, QStringLiteral("F")); // another type
    linha(QStringLiteral("999"), 50.00);                         // an item no longer there
    linha(QStringLiteral("100"), 0.25);
    e.tipo_calc = QStringLiteral(" ");
    liquido(*x);
    EXPECT_EQ(e.tipo_calc, QStringLiteral("M"));
    EXPECT_DOUBLE_EQ(e.total_proventos, 3000.25);
    EXPECT_DOUBLE_EQ(e.total_descontos, 1358.82);
    EXPECT_DOUBLE_EQ(e.total_adiant, 1000.00);
    EXPECT_DOUBLE_EQ(e.total_tributos, 358.82);
    EXPECT_DOUBLE_EQ(e.valor_liquido, 3000.25 - 1358.82);
    EXPECT_DOUBLE_EQ(e.liquido_legal, 3000.25 - 358.82);

    // an advance run never totals earnings
    mes(QStringLiteral("03/2024"), QStringLiteral("A"));
    linha(QStringLiteral("001"), 1200.00, QStringLiteral("A"));
    linha(QStringLiteral("560"), 1200.00, QStringLiteral("A"));
    liquido(*x);
    EXPECT_EQ(e.total_proventos, 0);
    EXPECT_DOUBLE_EQ(e.total_descontos, 1200.00);
}

TEST_F(LiquidoTest, AlimonyByUnitAndThenDeductedFromTheIncomeTax)
{
    mes(QStringLiteral("03/2024"));
    linha(QStringLiteral("001"), 3000.00);
    linha(QStringLiteral("501"), 258.82);
    e.base_ir = 3000.00;
    e.total_inss = 258.82;
    e.salario_base = e.salario_mes = 3000.00;
    e.valor_sal_fam = 62.04;
    entrada(QStringLiteral("600"), 30);
    liquido(*x);
    e.codch_linha = QStringLiteral("600");
    cal_pensao(*x);
    // 30 % of 3.000 - 258,82 less the family allowance: 803,742
    EXPECT_EQ(linhas(QStringLiteral("PA")), QStringList{"600 M 803.7400 30%|"});
    EXPECT_DOUBLE_EQ(e.valor_pensao, 803.74);
    cal_ir(*x);
    // 3.000 - 258,82 - 803,74 = 1.937,44 is exempt, less than the simplified road's 13,20
    EXPECT_TRUE(linhas(QStringLiteral("IR")).isEmpty());
    e.valor_pensao = 0;
    cal_ir(*x);
    EXPECT_EQ(linhas(QStringLiteral("IR")), QStringList{"550 M 13.2000 7,5%|"});

    const struct
    {
        const char *un;
        double qtd;
        const char *linha;
    } casos[] = {{"0", 20, "600 M 600.0000 20%|"},
                 {"1", 20, "600 M 580.0000 20%|"},  // (3.000 - 100 of averages) x 20 %
                 {"2", 50, "600 M 706.0000 50%|"},  // half the minimum wage of 2024
                 {"S", 10, "600 M 330.0000 10%|"},  // (3.000 + 400 - 100) x 10 %
                 {"V", 350, "600 M 350.0000 |"},
                 {"L", 12.5, "600 M 334.8900 12,5%|"}};
    e.media_total = 100.00;
    e.salario_adic = 400.00;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        exec(QStringLiteral("delete from P_PROVENTOS where CODCH = '600'"));
        exec(QStringLiteral("delete from P_MOVIMENTACAO"));
        exec(QStringLiteral("update P_PTRD set UN = :p0 where CODCH = '600'"), {QLatin1String(c.un)});
        entrada(QStringLiteral("600"), c.qtd);
        e.codch_linha = QStringLiteral("600");
        cal_pensao(*x);
        EXPECT_EQ(linhas(QStringLiteral("PA")), QStringList{QLatin1String(c.linha)});
    }
}

TEST_F(LiquidoTest, NoAlimonyLineLeavesTheEarlierAmount)
{
    mes(QStringLiteral("03/2024"));
    entrada(QStringLiteral("600"), 30);
    e.valor_pensao = 12.34;
    e.codch_linha = QStringLiteral("600");
    liquido(*x); // no earnings
    cal_pensao(*x);
    EXPECT_TRUE(linhas(QStringLiteral("PA")).isEmpty());
    EXPECT_DOUBLE_EQ(e.valor_pensao, 12.34);
}

TEST_F(LiquidoTest, AnnualUnionFeeIsOneDaysWage)
{
    mes(QStringLiteral("03/2024"));
    e.salario_base = 2900.00;
    e.media_total = 100.00;
    e.dias_trab = 15;
    cal_sind_anual(*x);
    EXPECT_EQ(linhas(QStringLiteral("SA")), QStringList{"700 M 50.0000 1 d|"});

    exec(QStringLiteral("delete from P_PROVENTOS"));
    e.dias_trab = 0;
    cal_sind_anual(*x);
    EXPECT_TRUE(linhas(QStringLiteral("SA")).isEmpty());
    e.letra_fgts_afast = QStringLiteral("Q"); // a leave that keeps the fee writes it as a leave line
    e.dias_trab = 15;
    cal_sind_anual(*x);
    EXPECT_EQ(linhas(QStringLiteral("SA")), QStringList{"700 S 50.0000 1 d|"});
    exec(QStringLiteral("delete from P_PROVENTOS"));

    // an admission union fee in February: none in the year
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 7, :p0, '701', 90, '2024-02-29 10:00', 'M')"),
         {Employee});
    e.letra_fgts_afast.clear();
    e.dias_trab = 30;
    cal_sind_anual(*x);
    EXPECT_TRUE(linhas(QStringLiteral("SA")).isEmpty());
}

namespace {

// Notes what each employee's closing finds of the alimony and family
// allowance, then leaves amounts of its own.
class FechamentoQueAnota : public PassosCalculo
{
public:
    QStringList vistos;
    bool disponivel(const QString &) const override { return true; }
    void fechamento(ExecucaoFolha &x) override
    {
        EstadoCalculo &e = x.estado();
        vistos << QStringLiteral("%1 %2 %3").arg(e.mat_atual).arg(e.valor_pensao).arg(e.valor_sal_fam);
        e.valor_pensao = 350.00;
        e.valor_sal_fam = 62.04;
    }
};

} // namespace

TEST_F(PayrollTest, AlimonyAndFamilyAllowanceOfOneEmployeeNeverReachTheNext)
{
    employee(QStringLiteral("00012"), QStringLiteral("JOSÉ DA SILVA"), QDate(2020, 2, 1));
    employee(QStringLiteral("00013"), QStringLiteral("MARIA SOUZA"), QDate(2021, 3, 10));
    dm->PS_Ptrd->open();
    dm->TS_Caf->open();
    kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where cod_emp = 7 order by MAT"), {}});
    EstadoCalculo e;
    e.valor_pensao = 99.00; // left by an earlier run
    FechamentoQueAnota passos;
    ParametrosExecucao p;
    p.tipo = 0;
    p.modo = 0;
    p.cp = QStringLiteral("03/2024");
    p.pgtoMensal = QStringLiteral("05/04/2024");
    ExecucaoFolha x(*dm, e, passos, {});
    EXPECT_TRUE(x.executa(p, {}).isEmpty());
    EXPECT_EQ(passos.vistos, (QStringList{"00012 0 0", "00013 0 0"}));
}
