#include "payroll/InputEvaluation.h"
#include "payroll/ServiceTimeBonus.h"
#include "tests/payroll/pass_bench.h"

using namespace kx::payroll;

namespace {

// A salary of 3000,00 (2200,00 in the overtime tests) already valued.
Bancada comSalario(double salario = 3000)
{
    Bancada b;
    b.item("001", "V", "SM", "R", "inss ir fgts rsr");
    b.entrada("001", salario);
    b.p.im.sm = 1412;
    b.p.im.dum = 25;
    b.e.dias_repouso = 1;
    return b;
}

} // namespace

TEST(InputEvaluationTest, OneInputOfEachUnit)
{
    const struct
    {
        const char *un;
        double qtd, perc;
        const char *codchr;
        const char *linha; // the line of item 200; empty for none
    } casos[] = {
        {"V", 250, 0, "", "200=250.00 |"},
        {"H", 10, 0, "", "200=136.36 10|"},              // 3000 / 220 x 10
        {"1", 10, 0, "", "200=300.00 10%|"},
        {"1", 12.5, 0, "", "200=375.00 12,5%|"},
        {"B", 10, 0, "", "200=300.00 10%|"},
        {"2", 10, 0, "", "200=141.20 10%|"},
        {"3", 1, 50, "001", "200=1500.00 50%|"},         // half of the salary line
        {"3", 1, 50, "777", ""},                         // no line of the reference item
        {"4", 2.30, 50, "", "200=51.14 2,3|"},           // 3000/220 x 2h30 x 1,5
        {"5", 2.30, 20, "", "200=6.82 2,3h|"},
        {"6", 10, 0, "", "200=288.46 10%|"},             // 300 x 25 / 26
        {"Z", 10, 0, "", "200=135.77 10%|"},
        {"8", 2.5, 50, "", "200=51.14 2,5|"},
        {"9", 2, 20, "", "200=5.45 2|"},                  // no monthly hours: the overtime base
        {"D", 2, 0, "", "200=200.00 2|"},
        {"F", 1, 0, "", "200=200.00 1 d|"},
        {"S", 10, 0, "", "200=300.00 10%|"},
        {"J", 2, 50, "", "200=1.00 2h|50%"},
        {"E", 10, 0, "001", "200=600.00 10%|"},          // the salary line counts twice
        {"T", 10, 0, "", "200=300.00 10%|"},
        {"G", 10, 0, "", "200=141.20 10%|"},
        {"K", 3, 0, "", "200=13.64 3|"},
        {"L", 3, 0, "", ""},
    };
    for (const auto &c : casos) {
        Bancada b = comSalario();
        ItemCalculo &i = b.item("200", c.un, "", "R", "", c.perc);
        i.codchr = QLatin1String(c.codchr);
        b.entrada("200", c.qtd > 0 ? c.qtd : 1);
        avaliaEntradas(b.e, b.p);
        QStringList linhas;
        for (const QString &l : b.linhas())
            if (l.startsWith(QLatin1String("200=")))
                linhas << l.section(QLatin1Char('|'), 0, 1);
        EXPECT_EQ(linhas, *c.linha ? QStringList{QLatin1String(c.linha)} : QStringList{}) << c.un << " " << c.qtd;
    }
}

TEST(InputEvaluationTest, MonthlySalaryByWorkedDaysAndVacationMonth)
{
    const struct
    {
        const char *cp, *parteFerias;
        double dias;
        const char *linha;
    } casos[] = {
        {"03/2024", "", 30, "001=3000.00 30 d||M"},
        {"03/2024", "", 15, "001=1500.00 15 d||M"},
        {"03/2024", "1", 15, "001=1451.61 15 d||M"},
        {"04/2024", "1", 15, "001=1500.00 15 d||M"},
        {"02/2024", "1", 15, "001=1551.72 15 d||M"},
    };
    for (const auto &c : casos) {
        Bancada b(c.cp);
        b.item("001", "V", "SM", "R", "inss ir fgts");
        b.entrada("001", 3000);
        b.e.dias_trab = c.dias;
        b.e.parte_ferias = QLatin1String(c.parteFerias);
        avaliaEntradas(b.e, b.p);
        EXPECT_EQ(b.linhas(), QStringList{QLatin1String(c.linha)}) << c.cp << " " << c.parteFerias;
        EXPECT_DOUBLE_EQ(b.e.salario_mes, 3000);
        EXPECT_DOUBLE_EQ(b.e.base_inss, b.gravadas.at(0).valor);
    }
}

TEST(InputEvaluationTest, OvertimeInHoursAndMinutesOnTheOvertimeBase)
{
    Bancada b;
    b.item("001", "V", "SM", "R", "inss");
    b.item("110", "4", "HE", "R", "inss", 50);
    b.entrada("001", 2200);
    b.entrada("110", 2.30);
    avaliaEntradas(b.e, b.p);
    EXPECT_EQ(b.linhas(), (QStringList{QStringLiteral("001=2200.00 30 d||M"), QStringLiteral("110=37.50 2,3||M")}));
    EXPECT_DOUBLE_EQ(b.e.base_he, 2200);
    EXPECT_DOUBLE_EQ(b.e.base_inss, 2237.5);

    // an item of the overtime base comes first and raises the hour
    Bancada c;
    c.item("001", "V", "SM");
    c.item("050", "V", "", "R", "acmhe");
    c.item("110", "4", "HE", "R", "", 100);
    c.entrada("110", 1);
    c.entrada("050", 440);
    c.entrada("001", 2200);
    avaliaEntradas(c.e, c.p);
    EXPECT_EQ(c.linhas().last(), QStringLiteral("110=24.00 1||M"));
}

TEST(InputEvaluationTest, ContributorsLinesAreOfTypeP)
{
    const struct
    {
        int cat;
        const char *tipo;
    } casos[] = {{700, "M"}, {701, "P"}, {750, "P"}, {779, "P"}, {780, "M"}};
    for (const auto &c : casos) {
        Bancada b = comSalario();
        b.p.emp.cat = c.cat;
        avaliaEntradas(b.e, b.p);
        ASSERT_EQ(b.gravadas.size(), 1);
        EXPECT_EQ(b.gravadas.at(0).tipo, QLatin1String(c.tipo)) << c.cat;
    }
}

TEST(InputEvaluationTest, DeductionsLowerTheBasesAndAbsencesAddUp)
{
    Bancada b = comSalario();
    b.item("020", "D", "FA", "D", "inss ir fgts");
    b.entrada("020", 2); // two days: 200,00
    avaliaEntradas(b.e, b.p);
    EXPECT_DOUBLE_EQ(b.e.total_faltas, 200);
    EXPECT_DOUBLE_EQ(b.e.base_inss, 2800);
    EXPECT_DOUBLE_EQ(b.e.base_fgts_resc, 2800);
    EXPECT_DOUBLE_EQ(b.e.base_ir, 3200);
}

TEST(InputEvaluationTest, UnionFeesByTheirUnit)
{
    const struct
    {
        const char *un;
        double qtd;
        bool comPiso;
        const char *linha;
    } casos[] = {
        {"V", 35, false, "600=35.00 |"},
        {"B", 2, false, "600=60.00 2%|"},     // not prorated
        {"0", 10, true, "600=100.00 10%|"},   // of the union's floor, 15 days
        {"0", 10, false, ""},                 // no floor of the employee
        {"1", 2, false, "600=30.00 2%|"},
        {"2", 2, false, "600=14.12 2%|"},
        {"H", 2, false, ""},
    };
    for (const auto &c : casos) {
        Bancada b = comSalario();
        b.item("600", c.un, "SD", "D");
        b.entrada("600", c.qtd);
        b.e.dias_trab = 15;
        b.p.sindicato = SindicatoCalculo{};
        b.p.sindicato->piso = 2000;
        if (c.comPiso)
            b.p.pisoEmpregado = PisoCalculo{1800, QStringLiteral("M")};
        avaliaEntradas(b.e, b.p);
        QStringList linhas;
        for (const QString &l : b.linhas().filter(QStringLiteral("600=")))
            linhas << l.section(QLatin1Char('|'), 0, 1);
        EXPECT_EQ(linhas, *c.linha ? QStringList{QLatin1String(c.linha)} : QStringList{}) << c.un;
    }
}

TEST(InputEvaluationTest, UnionFeesComeLastOnTheFullSalary)
{
    Bancada b = comSalario();
    b.item("600", "1", "SD", "D");
    b.item("050", "V", "", "R", "inss");
    b.entrada("600", 2);
    b.entrada("050", 100);
    b.e.dias_trab = 15;
    avaliaEntradas(b.e, b.p);
    EXPECT_EQ(b.linhas().last(), QStringLiteral("600=30.00 2%||M"));
}

TEST(InputEvaluationTest, WeeklyPaidRestByBothRules)
{
    // the month's rest days over its working days
    Bancada mensal = comSalario();
    mensal.item("138", "V", "RM", "R", "inss");
    mensal.item("050", "V", "", "R", "rsr");
    mensal.entrada("050", 500);
    mensal.e.dias_repouso = 5;
    avaliaEntradas(mensal.e, mensal.p);
    // 3000 + 500 accumulate; 3500 / 25 x 5
    EXPECT_EQ(mensal.linhas().last(), QStringLiteral("138=700.00 ||M"));

    // an hourly salary that accumulates for the rest: a sixth
    Bancada horista;
    horista.item("002", "H", "SH", "R", "rsr");
    horista.item("138", "V", "RM", "R");
    horista.entrada("002", 100);
    horista.p.emp.qtdSal = 220;
    horista.p.emp.msind = QStringLiteral("S");
    horista.p.emp.codSalario = QStringLiteral("H");
    horista.p.piso = PisoCalculo{12, QStringLiteral("H")};
    avaliaEntradas(horista.e, horista.p);
    EXPECT_EQ(horista.linhas(), (QStringList{QStringLiteral("002=1200.00 100|(12)|M"), QStringLiteral("138=200.00 ||M")}));

    // a month whose indices have no working days pays no rest
    Bancada semDias = comSalario();
    semDias.item("138", "V", "RM", "R");
    semDias.p.im.dum = 0;
    avaliaEntradas(semDias.e, semDias.p);
    EXPECT_EQ(semDias.gravadas.size(), 1);
}

TEST(InputEvaluationTest, ZeroDivisorsWriteNoLine)
{
    // no salary found: unit "J" has nothing to divide by
    Bancada semSalario;
    semSalario.item("200", "J", "", "R", "inss", 50);
    semSalario.entrada("200", 2);
    avaliaEntradas(semSalario.e, semSalario.p);
    EXPECT_TRUE(semSalario.gravadas.isEmpty());
    EXPECT_DOUBLE_EQ(semSalario.e.base_inss, 0);

    // an hourly floor and no salary item to give its hours: overtime and absences
    Bancada piso;
    piso.item("050", "H", "", "R", "inss");
    piso.item("110", "4", "HE", "R", "inss", 50);
    piso.item("120", "F", "FA", "D", "inss");
    piso.entrada("050", 5);
    piso.entrada("110", 2);
    piso.entrada("120", 1);
    piso.p.emp.msind = QStringLiteral("S");
    piso.p.emp.codSalario = QStringLiteral("H");
    piso.p.piso = PisoCalculo{10, QStringLiteral("H")};
    avaliaEntradas(piso.e, piso.p);
    EXPECT_EQ(piso.linhas(), QStringList{QStringLiteral("050=50.00 5|(10)|M")});
    EXPECT_DOUBLE_EQ(piso.e.base_inss, 50);

    // no worked days: a value prorated to nothing writes nothing
    Bancada semDias = comSalario();
    semDias.e.dias_trab = 0;
    avaliaEntradas(semDias.e, semDias.p);
    EXPECT_TRUE(semDias.gravadas.isEmpty());
    EXPECT_DOUBLE_EQ(semDias.e.base_inss, 0);
}

TEST(ServiceTimeBonusTest, GrowingBonusLimitDateAndBrackets)
{
    auto sindicato = [](const char *tipo) {
        SindicatoCalculo s;
        s.tipoAdic = QLatin1String(tipo);
        s.dataLimite = QDate(2020, 12, 31);
        s.fi[2] = 3, s.p[2] = 1;   // rule 3
        s.fi[5] = 2, s.p[5] = 2;   // rule 6
        s.fi[0] = 1, s.fs[0] = 5, s.p[0] = 5;
        s.fi[1] = 5, s.fs[1] = 10, s.p[1] = 10;
        s.fi[3] = 1, s.fs[3] = 5, s.p[3] = 3;
        s.fi[4] = 5, s.fs[4] = 10, s.p[4] = 6;
        return s;
    };
    const struct
    {
        const char *nome, *tipo;
        QDate admissao;
        double perc;
        const char *linha;
    } casos[] = {
        {"crescente antes do limite", "P", QDate(2015, 3, 10), 1, "300=210.00 7%|9a"},
        {"crescente depois do limite", "P", QDate(2021, 3, 10), 1, "300=120.00 4%|3a"},
        {"faixa 2", "F", QDate(2015, 3, 10), 1, "300=300.00 10%|Fx2/9a"},
        {"faixa 1 depois do limite", "F", QDate(2021, 3, 10), 1, "300=90.00 3%|Fx1/3a"},
        {"faixa 3 aberta", "F", QDate(2010, 3, 10), 1, "300=450.00 15%|Fx3/14"},
        {"faixa sem anos por periodo", "F", QDate(2015, 3, 10), 0, "300=300.00 10%|Fx2/9a"},
    };
    for (const auto &c : casos) {
        Bancada b("04/2024");
        b.item("001", "V", "SM");
        b.item("300", "A", "", "R", "", c.perc);
        b.entrada("001", 3000);
        b.entrada("300", 0); // unit "A" needs no quantity
        b.p.emp.admissao = c.admissao;
        SindicatoCalculo s = sindicato(c.tipo);
        s.fi[2] = 3, s.p[2] = 1;
        if (QLatin1String(c.tipo) == QLatin1String("F"))
            s.fi[2] = 10, s.p[2] = 15;
        b.p.sindicato = s;
        b.e.dias_trab = 20; // not prorated
        avaliaEntradas(b.e, b.p);
        EXPECT_EQ(b.linhas().last(), QLatin1String(c.linha) + QStringLiteral("|M")) << c.nome;
    }
}

TEST(ServiceTimeBonusTest, PercentagePerPeriodIsProrated)
{
    Bancada b("04/2024");
    b.item("001", "V", "SM");
    b.item("300", "7", "", "R", "", 5);
    b.entrada("001", 3000);
    b.entrada("300", 2); // 2 % per five years
    b.p.emp.admissao = QDate(2008, 1, 2);
    b.e.dias_trab = 15;
    avaliaEntradas(b.e, b.p);
    // three periods: 3000 x 6 % = 180, half a month
    EXPECT_EQ(b.linhas().last(), QStringLiteral("300=90.00 2%|3x(5a)|M"));

    Bancada novo("04/2024");
    novo.item("001", "V", "SM");
    novo.item("300", "7", "", "R", "", 5);
    novo.entrada("001", 3000);
    novo.entrada("300", 2);
    novo.p.emp.admissao = QDate(2020, 1, 2);
    avaliaEntradas(novo.e, novo.p);
    EXPECT_EQ(novo.gravadas.size(), 1);
}
