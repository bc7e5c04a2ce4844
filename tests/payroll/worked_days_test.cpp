#include "payroll/WorkedDays.h"

#include <gtest/gtest.h>

using namespace kx::payroll;

namespace {

QDate dia(const char *ddmmyyyy)
{
    return ddmmyyyy ? QDate::fromString(QLatin1String(ddmmyyyy), QStringLiteral("dd/MM/yyyy")) : QDate();
}

EstadoCalculo mes(const char *cp, const char *tipo = "M")
{
    EstadoCalculo e;
    abreCalendario(e, QLatin1String(cp), 0);
    e.tipo_calc = QLatin1String(tipo);
    e.mat_atual = QStringLiteral("00012");
    return e;
}

DadosDoMes empregadoDias(const char *admissao = "01/02/2020", const char *demissao = nullptr)
{
    DadosDoMes d;
    d.admissao = dia(admissao);
    d.demissao = dia(demissao);
    d.codchAdiantamento = QStringLiteral("080");
    d.hoje = dia("14/12/2026");
    return d;
}

kx::payroll::Afastamento afastamento(const char *afi, const char *aff, const char *cdFgts, const char *afica = "03",
                                     const char *affca = "")
{
    kx::payroll::Afastamento a;
    a.afi = dia(afi);
    a.aff = dia(aff);
    a.cdFgts = QLatin1String(cdFgts);
    a.afica = QLatin1String(afica);
    a.affca = QLatin1String(affca);
    return a;
}

} // namespace

TEST(WorkedDaysTest, AdmissionVacationAndDismissal)
{
    const struct
    {
        const char *nome, *cp, *tipo, *admissao, *demissao;
        QVector<FeriasRegistradas> ferias;
        double dias;
    } casos[] = {
        {"mes inteiro de 31", "03/2024", "M", "01/02/2020", nullptr, {}, 30},
        {"fevereiro inteiro", "02/2023", "M", "01/02/2020", nullptr, {}, 30},
        {"admitido dia 10", "03/2024", "M", "10/03/2024", nullptr, {}, 22},
        {"admitido 1 de fevereiro", "02/2024", "M", "01/02/2024", nullptr, {}, 30},
        {"admitido 2 de fevereiro", "02/2024", "M", "02/02/2024", nullptr, {}, 28},
        {"quinzena admitido dia 10", "03/2024", "Q", "10/03/2024", nullptr, {}, 6},
        {"quinzena admitido dia 20", "03/2024", "Q", "20/03/2024", nullptr, {}, 15},
        {"ferias em julho", "07/2024", "M", "01/02/2020", nullptr, {{dia("10/07/2024"), dia("29/07/2024"), {}, {}}}, 11},
        {"ferias em junho", "06/2024", "M", "01/02/2020", nullptr, {{dia("10/06/2024"), dia("29/06/2024"), {}, {}}}, 10},
        {"ferias na execucao de ferias", "07/2024", "F", "01/02/2020", nullptr,
         {{dia("10/07/2024"), dia("29/07/2024"), {}, {}}}, 30},
        {"demitido dia 31", "03/2024", "R", "01/02/2020", "31/03/2024", {}, 30},
        {"demitido 28 de fevereiro", "02/2023", "R", "01/02/2020", "28/02/2023", {}, 30},
        {"demitido dia 20", "03/2024", "R", "01/02/2020", "20/03/2024", {}, 20},
        {"admitido 3 demitido 20", "03/2024", "R", "03/03/2024", "20/03/2024", {}, 18},
    };
    for (const auto &c : casos) {
        EstadoCalculo e = mes(c.cp, c.tipo);
        DadosDoMes d = empregadoDias(c.admissao, c.demissao);
        d.ferias = c.ferias;
        calculaDiasTrabalhados(e, d);
        EXPECT_EQ(e.dias_trab, c.dias) << c.nome;
    }
}

TEST(WorkedDaysTest, VacationSplitsTheMonthOnlyInMonthsNotOf30Days)
{
    EstadoCalculo julho = mes("07/2024");
    DadosDoMes d = empregadoDias();
    d.ferias = {{dia("10/07/2024"), dia("29/07/2024"), {}, {}}};
    calculaDiasTrabalhados(julho, d);
    EXPECT_EQ(julho.parte_ferias, "1");

    EstadoCalculo junho = mes("06/2024");
    junho.parte_ferias = QStringLiteral("M");
    d.ferias = {{dia("10/06/2024"), dia("29/06/2024"), {}, {}}};
    calculaDiasTrabalhados(junho, d);
    EXPECT_EQ(junho.parte_ferias, "M");
}

TEST(WorkedDaysTest, FortnightLinesAndAdvancesAlreadyInTheMonth)
{
    EstadoCalculo e = mes("03/2024");
    e.adiant_pagos = 0;
    DadosDoMes d = empregadoDias();
    d.linhas = {{"00012", "001", "Q", 1000}, {"00012", "080", "A", 400}, {"00013", "001", "Q", 999},
                {"00012", "080", "1", 100}};
    calculaDiasTrabalhados(e, d);
    EXPECT_EQ(e.tem_quinzena, "S");
    EXPECT_EQ(e.dias_trab, 15);
    EXPECT_DOUBLE_EQ(e.base_sal_fam, 1000);
    EXPECT_DOUBLE_EQ(e.adiant_pagos, 500);

    EstadoCalculo admitido = mes("03/2024");
    DadosDoMes d2 = empregadoDias("20/03/2024");
    d2.linhas = {{"00012", "001", "Q", 800}};
    calculaDiasTrabalhados(admitido, d2);
    EXPECT_EQ(admitido.dias_trab, 11);

    // the fortnight run itself does not count its own lines
    EstadoCalculo q = mes("03/2024", "Q");
    calculaDiasTrabalhados(q, d);
    EXPECT_EQ(q.tem_quinzena, "N");
    EXPECT_EQ(q.dias_trab, 15);
}

TEST(WorkedDaysTest, LeavesOfTheMonth)
{
    const struct
    {
        const char *nome, *tipo;
        QVector<kx::payroll::Afastamento> afastamentos;
        double dias, afast;
        const char *letra;
    } casos[] = {
        {"doenca desde o dia 5 conta do dia 20", "M", {afastamento("05/03/2024", nullptr, "P1")}, 19, 11, "P"},
        {"licenca do dia 5 sem carencia", "M", {afastamento("05/03/2024", nullptr, "Y")}, 4, 26, "Y"},
        {"volta no dia 10", "M", {afastamento("10/01/2024", "10/03/2024", "P1")}, 20, 10, "P"},
        {"de 11 a 20 no mes", "M", {afastamento("11/03/2024", "20/03/2024", "Y")}, 20, 10, "Y"},
        {"adiantamento mensal nao perde dias", "A", {afastamento("11/03/2024", "20/03/2024", "Y")}, 30, 10, "Y"},
        {"adiantamento semanal perde", "2", {afastamento("11/03/2024", "20/03/2024", "Y")}, 20, 10, "Y"},
    };
    for (const auto &c : casos) {
        EstadoCalculo e = mes("03/2024", c.tipo);
        DadosDoMes d = empregadoDias();
        d.afastamentos = c.afastamentos;
        calculaDiasTrabalhados(e, d);
        EXPECT_EQ(e.dias_trab, c.dias) << c.nome;
        EXPECT_EQ(e.dias_afast, c.afast) << c.nome;
        EXPECT_EQ(e.letra_fgts_afast, QLatin1String(c.letra)) << c.nome;
    }
}

TEST(WorkedDaysTest, WholeMonthOnLeaveStopsAtThatRow)
{
    EstadoCalculo e = mes("03/2024");
    DadosDoMes d = empregadoDias();
    d.afastamentos = {afastamento("10/01/2024", nullptr, "P1", "03"), afastamento("05/03/2024", "09/03/2024", "Y", "15")};
    calculaDiasTrabalhados(e, d);
    EXPECT_EQ(e.dias_trab, 0);
    EXPECT_EQ(e.dias_afast, 30);
    EXPECT_EQ(e.causa_afast, "03"); // the later row was not read
    EXPECT_EQ(e.letra_fgts_afast, "P");
}

TEST(WorkedDaysTest, SuspensionAndReductionAgreements)
{
    EstadoCalculo susp = mes("06/2020");
    DadosDoMes d = empregadoDias();
    d.afastamentos = {afastamento("01/05/2020", "01/07/2020", "", "81", "91")};
    calculaDiasTrabalhados(susp, d);
    EXPECT_EQ(susp.dias_suspensao, 30);
    EXPECT_EQ(susp.dias_trab, 0);

    EstadoCalculo red = mes("06/2020");
    kx::payroll::Afastamento a = afastamento("01/05/2020", "30/06/2020", "", "82", "92");
    a.percReducao = 50;
    d.afastamentos = {a};
    calculaDiasTrabalhados(red, d);
    EXPECT_EQ(red.dias_reducao, 30);
    EXPECT_EQ(red.perc_reducao, 50);
    EXPECT_EQ(red.dias_trab, 0);
}

TEST(WorkedDaysTest, DismissalAfterTheReturnOfALeave)
{
    EstadoCalculo e = mes("03/2024", "R");
    DadosDoMes d = empregadoDias("01/02/2020", "20/03/2024");
    d.afastamentos = {afastamento("01/03/2024", "10/03/2024", "Y"), afastamento("15/03/2024", "16/03/2024", "Y")};
    // the last leave's return falls in the month: the dismissal rule is not applied
    calculaDiasTrabalhados(e, d);
    EXPECT_EQ(e.dias_trab, 30 - 12);

    EstadoCalculo f = mes("03/2024", "R");
    // the last leave returns in April: the days run from the first return in the month
    d.afastamentos = {afastamento("01/02/2024", "10/03/2024", "Y"), afastamento("21/03/2024", "30/04/2024", "Y")};
    calculaDiasTrabalhados(f, d);
    EXPECT_EQ(f.dias_trab, 11); // 20/03 - (10/03 - 1)
}

TEST(WorkedDaysTest, MonthsOfLeaveInThe13thYear)
{
    const struct
    {
        const char *nome, *afi, *aff;
        int meses;
    } casos[] = {
        {"em aberto desde marco dia 5", "05/03/2024", nullptr, 10},
        {"em aberto desde marco dia 20", "20/03/2024", nullptr, 9},
        {"aberto desde o ano anterior", "05/03/2023", nullptr, 12},
        {"de 10/02 a 20/05", "10/02/2024", "20/05/2024", 4},
        {"de 20/02 a 10/05", "20/02/2024", "10/05/2024", 2},
        {"antes do ano", "01/03/2023", "20/11/2023", 0},
    };
    for (const auto &c : casos) {
        EstadoCalculo e = mes("12/2024", "D");
        DadosDoMes d = empregadoDias();
        d.afastamentos = {afastamento(c.afi, c.aff, "U1")};
        calculaDiasTrabalhados(e, d);
        EXPECT_EQ(e.meses_afastado, c.meses) << c.nome;
    }
}

TEST(WorkedDaysTest, LeaveDaysInsideTheAcquisitionPeriod)
{
    EstadoCalculo e = mes("07/2024", "F");
    DadosDoMes d = empregadoDias();
    d.ferias = {{dia("01/07/2024"), dia("30/07/2024"), dia("01/02/2023"), dia("31/01/2024")}};
    // an illness leave counts from its 16th day; a leave of another kind not at all
    d.afastamentos = {afastamento("01/03/2023", "30/03/2023", "P1"), afastamento("01/05/2023", "10/05/2023", "Y"),
                      afastamento("25/01/2024", "10/02/2024", "U1")};
    calculaDiasTrabalhados(e, d);
    EXPECT_EQ(e.dias_afast_aquis, 15 + 7);
}
