#include "payroll/ProvisaoCalculo.h"

#include <gtest/gtest.h>

using namespace kx::payroll::provisao;

namespace {

QDate d(const char *texto)
{
    return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TEST(ProvisionPeriodRule, TableOfStartsAgainstTheMonthEnd)
{
    struct Caso
    {
        QDate inicio;
        QDate fimMes;
        int vencidos;
        QList<bool> dobrados;
        QDate inicioAtual;
        int dias;
        int meses;
    };
    const QDate fim = d("31/03/2024");
    const Caso casos[] = {
        // admitted 10/03/2023, no record: 387 days
        {d("10/03/2023"), fim, 1, {false}, d("09/03/2024"), 22, 1},
        // exactly 366 days: no due period, the year shows as 12 months
        {fim.addDays(-366), fim, 0, {}, fim.addDays(-366), 366, 12},
        // 800 days: two due periods, the first doubled, 70 days left
        {fim.addDays(-800), fim, 2, {true, false}, fim.addDays(-70), 70, 2},
        // 367 days: one single period, one day left
        {fim.addDays(-367), fim, 1, {false}, fim.addDays(-2), 2, 0},
        // started in the month itself
        {d("20/03/2024"), fim, 0, {}, d("20/03/2024"), 11, 0},
        // started after the month end
        {d("10/04/2024"), fim, 0, {}, d("10/04/2024"), -10, 0},
    };
    for (const Caso &c : casos) {
        const PeriodoAtual p = regraPeriodo(c.inicio, c.fimMes);
        SCOPED_TRACE(c.inicio.toString().toStdString());
        EXPECT_EQ(p.vencidos, c.vencidos);
        EXPECT_EQ(p.dobrados, c.dobrados);
        EXPECT_EQ(p.inicio, c.inicioAtual);
        EXPECT_EQ(p.dias, c.dias);
        EXPECT_EQ(p.meses, c.meses);
    }
}

TEST(ProvisionPeriodRule, FifteenDayRuleOnlyWithAFractionAboveHalf)
{
    // 16 days to 31/01: 17/30 leaves 0,57 and 16 + 31 days count a month.
    EXPECT_EQ(regraPeriodo(d("16/01/2024"), d("31/01/2024")).meses, 1);
    // 45 days: 46/30 leaves 0,53; 15 + 29 is 15 or more.
    EXPECT_EQ(regraPeriodo(d("15/01/2024"), d("29/02/2024")).meses, 2);
    // 40 days: fraction 0,37, no extra month.
    EXPECT_EQ(regraPeriodo(d("21/01/2024"), d("29/02/2024")).meses, 1);
}

TEST(ProvisionWindow, FifteenthOfTheNextMonthBack385Days)
{
    const JanelaMedias j = janelaMedias(d("01/03/2024"));
    EXPECT_EQ(j.inicio, d("27/03/2023"));
    EXPECT_EQ(j.fim, d("15/04/2024"));
}

TEST(ProvisionAverages, UnitsOfTheItems)
{
    QList<LinhaMedia> linhas;
    for (int m = 1; m <= 12; ++m) {
        const QDate data(2023 + (m > 9 ? 1 : 0), (m + 3 - 1) % 12 + 1, 15);
        linhas.append({data, QStringLiteral("M"), QStringLiteral("150"), QString(), 100.0 * m, QStringLiteral("M"),
                       QStringLiteral("V"), 0});
        // 90 hours over twelve lines: 7,5 hours a month
        linhas.append({data, QStringLiteral("M"), QStringLiteral("160"), m % 2 ? QStringLiteral("7,00")
                                                                             : QStringLiteral("8,00"),
                       0, QStringLiteral("M"), QStringLiteral("H"), 0});
        // a termination line of the same item takes no part
        linhas.append({data, QStringLiteral("R"), QStringLiteral("150"), QString(), 9999, QStringLiteral("M"),
                       QStringLiteral("V"), 0});
    }
    ContextoMedias c;
    c.salario = 2200;
    Medias m = calculaMedias(linhas, c);
    ASSERT_EQ(m.itens.size(), 2);
    EXPECT_DOUBLE_EQ(m.itens[0].montante, 650.00);
    EXPECT_DOUBLE_EQ(m.itens[1].quantidade, 7.30);
    EXPECT_DOUBLE_EQ(m.itens[1].montante, 0); // hours count only on an hourly floor
    EXPECT_DOUBLE_EQ(m.total, 650.00);

    c.pisoHorario = true;
    m = calculaMedias(linhas, c);
    EXPECT_DOUBLE_EQ(m.itens[1].montante, 2200.0 / 220.0 * 7.30);
    EXPECT_TRUE(m.referenciasInvalidas.isEmpty());
}

TEST(ProvisionAverages, NoResultsLeavesTheSalary)
{
    const Medias m = calculaMedias({}, {});
    EXPECT_TRUE(m.itens.isEmpty());
    EXPECT_DOUBLE_EQ(m.total, 0);
}

TEST(ProvisionAverages, OvertimeUnitsFourAndFive)
{
    // 10 h 30 min at 10,00 an hour (2.200,00 / 220) with 50 %: 157,50; night premium 20 %: 21,00
    const QList<LinhaMedia> linhas = {
        {d("15/03/2024"), QStringLiteral("M"), QStringLiteral("170"), QStringLiteral("10,5"), 0,
         QStringLiteral("M"), QStringLiteral("4"), 50},
        {d("15/03/2024"), QStringLiteral("M"), QStringLiteral("180"), QStringLiteral("10,5"), 0,
         QStringLiteral("M"), QStringLiteral("5"), 20},
    };
    ContextoMedias c;
    c.salario = 2200;
    const Medias m = calculaMedias(linhas, c);
    ASSERT_EQ(m.itens.size(), 2);
    EXPECT_DOUBLE_EQ(m.itens[0].quantidade, 10.30);
    EXPECT_DOUBLE_EQ(m.itens[0].montante, 157.50);
    EXPECT_DOUBLE_EQ(m.itens[1].montante, 21.00);
}

TEST(ProvisionAverages, FixedValueTakesTheLastMonthThatHasOne)
{
    const QList<LinhaMedia> linhas = {
        {d("15/01/2024"), QStringLiteral("M"), QStringLiteral("120"), QString(), 300, QStringLiteral("V"),
         QStringLiteral("V"), 0},
        {d("15/02/2024"), QStringLiteral("M"), QStringLiteral("120"), QString(), 350, QStringLiteral("V"),
         QStringLiteral("V"), 0},
        {d("15/02/2024"), QStringLiteral("M"), QStringLiteral("120"), QString(), 50, QStringLiteral("V"),
         QStringLiteral("V"), 0},
        {d("15/03/2024"), QStringLiteral("F"), QStringLiteral("120"), QString(), 999, QStringLiteral("V"),
         QStringLiteral("V"), 0},
    };
    const Medias m = calculaMedias(linhas, {});
    ASSERT_EQ(m.itens.size(), 1);
    EXPECT_DOUBLE_EQ(m.total, 400.00);
}

TEST(ProvisionAverages, ReferenceThatIsNoNumberIsNamedAndSkipped)
{
    const QList<LinhaMedia> linhas = {
        {d("15/01/2024"), QStringLiteral("M"), QStringLiteral("200"), QStringLiteral("10,00"), 0,
         QStringLiteral("M"), QStringLiteral("2"), 0},
        {d("15/02/2024"), QStringLiteral("M"), QStringLiteral("200"), QStringLiteral("3/12"), 0,
         QStringLiteral("M"), QStringLiteral("2"), 0},
    };
    ContextoMedias c;
    c.salarioMinimo = 1412;
    const Medias m = calculaMedias(linhas, c);
    EXPECT_DOUBLE_EQ(m.total, 141.20); // one line, 10 % of the minimum wage
    EXPECT_EQ(m.referenciasInvalidas, QStringList{QStringLiteral("200 15/02/2024 '3/12'")});
}

TEST(ProvisionAbsences, DaysOfTheLines)
{
    const QString h = QStringLiteral("H"), dd = QStringLiteral("D");
    EXPECT_EQ(diasFalta({{QStringLiteral("FALTAS"), QStringLiteral("2,5"), h}}), 0);
    EXPECT_EQ(diasFalta({{QStringLiteral("FALTAS"), QStringLiteral("16"), h},
                         {QStringLiteral("FALTAS"), QStringLiteral("3,9"), dd}}),
              5);
    EXPECT_EQ(diasFalta({{QStringLiteral(" descanso semanal"), QStringLiteral("4"), dd},
                         {QStringLiteral("FALTAS"), QStringLiteral(""), dd},
                         {QStringLiteral("FALTAS"), QStringLiteral("abc"), dd},
                         {QStringLiteral("FALTAS"), QStringLiteral("2d"), dd}}),
              2);
}

TEST(ProvisionVacation, DuePeriodsCarryTheirThird)
{
    PeriodoAtual p;
    p.vencidos = 1;
    p.dobrados = {false};
    p.meses = 0;
    EXPECT_DOUBLE_EQ(provisaoFerias(3000, p, 0, {}).total, 4000.00);
    p.vencidos = 2;
    p.dobrados = {true, false};
    p.meses = 3;
    // 6.000 + 2.000 + 3.000 + 1.000 + 750 + 250
    EXPECT_DOUBLE_EQ(provisaoFerias(3000, p, 0, {}).total, 13000.00);
}

TEST(ProvisionVacation, AbsencesTakeDaysOffTheProportionalPart)
{
    FaixaFaltas f1, f2;
    f1.fai = 6;
    f1.fas = 14;
    f2.fai = 15;
    f2.fas = 23;
    for (int i = 0; i < 12; ++i) {
        f1.di[i] = i + 1;
        f2.di[i] = 2 * (i + 1);
    }
    PeriodoAtual p;
    p.meses = 6;
    // 1.500 + 500; band 6-14 at 6 months: 6 days = 600 + 200
    EXPECT_DOUBLE_EQ(provisaoFerias(3000, p, 8, {f1, f2}).total, 1200.00);
    // no band matches: the last one, 12 days = 1.200 + 400
    EXPECT_DOUBLE_EQ(provisaoFerias(3000, p, 40, {f1, f2}).total, 400.00);
    EXPECT_DOUBLE_EQ(provisaoFerias(3000, p, 3, {}).total, 2000.00);
}

TEST(Provision13th, MonthsAndTotal)
{
    EXPECT_EQ(meses13(d("20/03/2024"), d("01/03/2024")), 0);
    EXPECT_DOUBLE_EQ(total13(0, 3000), 0);
    EXPECT_EQ(meses13(d("17/03/2024"), d("01/03/2024")), 1);
    EXPECT_EQ(meses13(d("10/01/2024"), d("01/03/2024")), 3);
    EXPECT_EQ(meses13(d("10/05/2019"), d("01/03/2024")), 3);
    EXPECT_DOUBLE_EQ(total13(3, 1000), 250.00);
    EXPECT_DOUBLE_EQ(total13(7, 1000), 583.33);
}

TEST(ProvisionCharges, EmployerRateAndFgts)
{
    const LinhaFpas fpas{20, 5.8};
    const QDate mar24 = d("01/03/2024"), jan09 = d("01/01/2009"), dez08 = d("01/12/2008");
    EXPECT_DOUBLE_EQ(aliquotaInssEmpresa({QStringLiteral("C"), {}, {}, 2}, mar24, fpas), 0);
    EXPECT_DOUBLE_EQ(aliquotaInssEmpresa({QStringLiteral("R"), {}, {}, 2}, mar24, fpas), 27.8);
    EXPECT_DOUBLE_EQ(aliquotaInssEmpresa({QStringLiteral("R"), {}, {}, 2}, mar24, std::nullopt), 0);
    const EmpresaProvisao simples41{QStringLiteral("Y"), QStringLiteral("AX III"), QStringLiteral("4120-4/00"), 0};
    EXPECT_DOUBLE_EQ(aliquotaInssEmpresa(simples41, jan09, fpas), 25.8);
    EXPECT_DOUBLE_EQ(aliquotaInssEmpresa(simples41, dez08, fpas), 0);
    const EmpresaProvisao simplesIV{QStringLiteral("Y"), QStringLiteral(" AX IV "), QStringLiteral("6201"), 0};
    EXPECT_DOUBLE_EQ(aliquotaInssEmpresa(simplesIV, dez08, fpas), 25.8);
    EXPECT_DOUBLE_EQ(aliquotaInssEmpresa(simplesIV, jan09, fpas), 0);

    EXPECT_DOUBLE_EQ(inssSobre(4000, 27.8), 1112.00);
    EXPECT_DOUBLE_EQ(fgtsSobre(4000, QStringLiteral("103"), 8), 80.00);
    EXPECT_DOUBLE_EQ(fgtsSobre(4000, QStringLiteral("101"), 8), 320.00);
}
