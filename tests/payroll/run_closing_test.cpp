#include "payroll/InputEvaluation.h"
#include "payroll/LeaveLines.h"
#include "payroll/MonthSalary.h"
#include "payroll/TerminationLines.h"
#include "tests/payroll/pass_bench.h"

using namespace kx::payroll;

TEST(NetPayRoundingTest, WholeCentsUpToTheBoundary)
{
    const struct
    {
        double liquido;
        const char *arred;
        double esperado;
    } casos[] = {
        {1234.56, "2", 0.44}, {1234.00, "2", 0},    {1234.01, "2", 0.99}, {1234.56, "1", 0.04},
        {1234.50, "1", 0},    {1234.51, "1", 0.09}, {0.10, "1", 0},       {1234.56, "0", 0},
        {1234.56, "", 0},     {-5.5, "2", 0},       {0.29 + 0.01, "1", 0}, // 0.3 not quite in binary
    };
    for (const auto &c : casos) {
        const double a = arredondamentoLiquido(c.liquido, QLatin1String(c.arred));
        EXPECT_DOUBLE_EQ(a, c.esperado) << c.liquido << " " << c.arred;
        if (a > 0) { // the rounded net lands on the boundary to the cent
            EXPECT_EQ(std::llround((c.liquido + a) * 100) % (QLatin1String(c.arred) == QLatin1String("2") ? 100 : 10), 0);
        }
    }
}

TEST(RunClosingTest, TaxRoutinesInTheirOrderAndTheRoundingLine)
{
    const struct
    {
        const char *arred;
        double liquido;
        const char *wr; // empty for no line
    } casos[] = {{"2", 1234.56, "950=0.44 ||M"}, {"1", 1234.56, "950=0.04 ||M"}, {"2", 1234.00, ""}, {"0", 1234.56, ""}};
    for (const auto &c : casos) {
        Bancada b;
        b.item("001", "V", "SM", "R", "inss ir fgts");
        b.item("620", "V", "PA", "D");
        b.item("950", "V", "WR", "R");
        b.entrada("001", 3000);
        b.entrada("620", 30);
        b.p.cfg.arred = QLatin1String(c.arred);
        b.impostos.aoLiquido = [&b, &c] { b.e.valor_liquido = c.liquido; };
        avaliaEntradas(b.e, b.p);
        fechaPassagem(b.e, b.p, b.impostos, {});
        EXPECT_EQ(b.impostos.chamadas, (QStringList{"cal_sal_fam[     ]", "cal_inss[]", "liquido[]", "cal_pensao[]",
                                                     "cal_ir[]"}));
        QStringList wr = b.linhas().filter(QStringLiteral("950="));
        EXPECT_EQ(wr, *c.wr ? QStringList{QLatin1String(c.wr)} : QStringList{}) << c.arred << " " << c.liquido;
    }
}

TEST(RunClosingTest, PreviousRoundingAdvancesAndFgtsDeposit)
{
    Bancada b;
    b.item("001", "V", "SM", "R", "inss ir fgts");
    b.item("020", "D", "FA", "D");
    b.item("441", "V", "", "R");
    b.item("590", "V", "DA", "D");
    b.item("951", "V", "WD", "D");
    b.entrada("001", 3000);
    b.entrada("020", 1);
    b.p.cfg.arred = QStringLiteral("2");
    b.p.cfg.tcf = QStringLiteral("S");
    b.p.arredondamentoAnterior = 0.44;
    b.p.im.alfgts = 8;
    b.e.adiant_pagos = 1200;
    avaliaEntradas(b.e, b.p);
    fechaPassagem(b.e, b.p, b.impostos, {});
    EXPECT_EQ(b.linhas(), (QStringList{"001=3000.00 30 d||M", "020=100.00 1||M", "590=1200.00 ||M", "951=0.44 ||M",
                                       "441=232.00 8%||M"}));
    // the absences come off the INSS base and off the FGTS base of the deposit
    EXPECT_DOUBLE_EQ(b.e.base_inss, 2900);
    EXPECT_DOUBLE_EQ(b.e.base_fgts_resc, 2900);

    // the deposit shows the rate it was taken at; an apprentice's is 2 %
    auto deposito = [](int cat, double alfgts) {
        Bancada d;
        d.item("001", "V", "SM", "R", "fgts");
        d.entrada("001", 1000);
        d.p.emp.cat = cat;
        d.p.cfg.tcf = QStringLiteral("S");
        d.p.im.alfgts = alfgts;
        avaliaEntradas(d.e, d.p);
        fechaPassagem(d.e, d.p, d.impostos, {});
        return d.linhas().last();
    };
    EXPECT_EQ(deposito(101, 7.5), QStringLiteral("441=75.00 7,5%||M"));
    EXPECT_EQ(deposito(103, 8), QStringLiteral("441=20.00 2%||M"));
    EXPECT_EQ(deposito(101, 0), QStringLiteral("441=80.00 8%||M"));

    // an advance paid with no item to discount it stops the employee
    Bancada semDa;
    semDa.e.adiant_pagos = 100;
    EXPECT_THROW(fechaPassagem(semDa.e, semDa.p, semDa.impostos, {}), ErroEntrada);
}

TEST(RunClosingTest, ContributorGetsNoAllowanceRoundingOrDeposit)
{
    Bancada b;
    b.item("001", "V", "SM", "R", "inss fgts");
    b.item("590", "V", "DA", "D");
    b.item("950", "V", "WR", "R");
    b.entrada("001", 3000);
    b.p.emp.cat = 722;
    b.p.cfg.arred = QStringLiteral("2");
    b.p.cfg.tcf = QStringLiteral("S");
    b.p.im.alfgts = 8;
    b.e.adiant_pagos = 500;
    b.impostos.aoLiquido = [&b] { b.e.valor_liquido = 2345.67; };
    avaliaEntradas(b.e, b.p);
    fechaPassagem(b.e, b.p, b.impostos, {});
    EXPECT_EQ(b.linhas(), (QStringList{"001=3000.00 30 d||P", "590=500.00 ||P"}));
    EXPECT_FALSE(b.impostos.chamadas.join(',').contains(QStringLiteral("cal_sal_fam")));
}

TEST(RunClosingTest, IntermittentThirteenthAndVacation)
{
    auto intermitente = [](const char *ferias, const char *tipo) {
        auto b = std::make_unique<Bancada>("03/2024", tipo);
        b->item("001", "V", "SM", "R", "inss ir fgts");
        b->item("275", "V", "", "R");
        b->item("276", "V", "", "R", "inss ir fgts");
        b->entrada("001", 1200);
        b->p.emp.tipoContr = QStringLiteral("4");
        b->p.cfg.calFeriasProp = QLatin1String(ferias);
        avaliaEntradas(b->e, b->p);
        fechaPassagem(b->e, b->p, b->impostos, {});
        return b;
    };
    auto b = intermitente("M", "M");
    EXPECT_EQ(b->linhas(), (QStringList{"001=1200.00 30 d||M", "275=100.00 ||M", "276=133.33 ||M"}));
    EXPECT_NEAR(b->e.base_inss, 1200 + 233.33, 1e-9);
    EXPECT_NEAR(b->e.base_ir, 1200 + 233.33, 1e-9);

    // a period setting writes no vacation line; a termination neither
    EXPECT_EQ(intermitente("P", "M")->linhas().size(), 2);
    EXPECT_EQ(intermitente("M", "R")->linhas().size(), 1);
}

TEST(LeaveLinesTest, SuspensionAndReduction)
{
    Bancada b;
    b.item("001", "V", "SM", "R", "inss ir fgts rsr");
    b.item("317", "V", "AO", "R");
    b.entrada("001", 3000);
    b.p.causasAfastamento = {QStringLiteral("81"), QStringLiteral("82")};
    b.e.dias_afast = 20;
    b.e.dias_suspensao = 10;
    b.e.dias_reducao = 10;
    b.e.perc_reducao = 25;
    b.e.salario_base = 3000;
    b.e.dias_trab = 10;
    avaliaEntradas(b.e, b.p);
    EXPECT_EQ(b.linhas(), (QStringList{"317=0.00 10 d|SUSP|M", "001=750.00 10 d|25%|M", "001=1000.00 10 d||M"}));
    EXPECT_DOUBLE_EQ(b.p.dias_reducao_aplic, 10);
    EXPECT_DOUBLE_EQ(b.e.base_inss, 1750);

    // no percentage: a message, a reduction line of nothing, and the run goes on
    Bancada semPerc;
    semPerc.item("001", "V", "SM", "R", "inss");
    semPerc.entrada("001", 3000);
    semPerc.p.causasAfastamento = {QStringLiteral("82")};
    semPerc.e.dias_afast = 10;
    semPerc.e.dias_reducao = 10;
    semPerc.e.dias_trab = 20;
    avaliaEntradas(semPerc.e, semPerc.p);
    EXPECT_EQ(semPerc.avisos, QStringList{QStringLiteral("Não foi preenchido o % de Redução, acerte e calcule novamente")});
    EXPECT_EQ(semPerc.linhas(), (QStringList{"001=0.00 10 d||M", "001=2000.00 20 d||M"}));
}

TEST(LeaveLinesTest, LeaveLinesByTheCausesLetter)
{
    const struct
    {
        const char *nome, *letra, *tipo, *causa;
        double dias;
        QStringList linhas;
        double baseInss;
        bool salarioFamilia;
    } casos[] = {
        {"maternidade", "Q", "M", "06", 10, {"330=1000.00 10 d||M"}, 1000, true},
        {"acidente", "O", "M", "03", 10, {"316=1000.00 10 d||S", "916=1000.00 10 d||S"}, 1000, true},
        {"doenca no mensal", "P", "M", "05", 10, {"317=0.00 10 d||S", "916=0.00 10 d||S"}, 0, true},
        {"doenca na rescisao", "P", "R", "05", 10, {}, 0, false},
        {"sem remuneracao", "N", "M", "07", 10, {"916=0.00 10 d||S"}, 0, false},
        {"acordo", "O", "M", "81", 10, {}, 0, true},
        {"sem dias", "O", "M", "03", 0, {}, 0, false},
    };
    for (const auto &c : casos) {
        Bancada b("03/2024", c.tipo);
        b.item("316", "V", "AA", "R", "inss");
        b.item("317", "V", "AO", "R");
        b.item("330", "V", "AM", "R", "inss");
        b.item("916", "V", "AB", "D");
        b.e.salario_mes = 3000;
        b.e.dias_afast = c.dias;
        b.e.letra_fgts_afast = QLatin1String(c.letra);
        b.e.causa_afast = QLatin1String(c.causa);
        b.e.dias_sal_fam_afast = 5;
        b.e.comp_linha = QStringLiteral("     ");
        b.p.causasAfastamento = {QLatin1String(c.causa)};
        linhasAfastamento(b.e, b.p, b.impostos, {});
        EXPECT_EQ(b.linhas(), c.linhas) << c.nome;
        EXPECT_DOUBLE_EQ(b.e.base_inss, c.baseInss) << c.nome;
        EXPECT_EQ(b.impostos.chamadas, c.salarioFamilia ? QStringList{"cal_sal_fam[Afast.]"} : QStringList{}) << c.nome;
        EXPECT_DOUBLE_EQ(b.e.dias_trab, 30) << c.nome;
    }
}

namespace {

Bancada rescisao(const QDate &admissao, const QDate &demissao, const char *aviso, const char *cdFgts)
{
    Bancada b("03/2024", "R");
    b.item("410", "V", "KR", "R", "inss ir fgts");
    b.item("411", "V", "AI", "R", "ir fgts");
    b.item("412", "V", "AT", "D");
    b.item("415", "V", "MF", "R");
    b.item("910", "V", "KD", "D");
    b.p.emp.admissao = admissao;
    b.p.emp.demissao = demissao;
    b.p.emp.aviso = QLatin1String(aviso);
    b.p.emp.exp1 = 45;
    b.p.emp.exp2 = 45;
    b.e.cd_fgts_causa = QLatin1String(cdFgts);
    b.e.salario_base = 3000;
    return b;
}

} // namespace

TEST(TerminationLinesTest, ExperienceIndemnityAndNotice)
{
    Bancada primeiro = rescisao(QDate(2024, 3, 1), QDate(2024, 3, 20), "I", "I1");
    linhasExperienciaAviso(primeiro.e, primeiro.p, {});
    EXPECT_EQ(primeiro.linhas(), QStringList{"410=1250.00 25 d|50 %|R"});
    EXPECT_DOUBLE_EQ(primeiro.e.base_inss, 1250);
    EXPECT_TRUE(primeiro.e.comp_linha.isEmpty());

    // in the second period the days run to its end: 90 - 50 = 40
    Bancada segundo = rescisao(QDate(2024, 2, 1), QDate(2024, 3, 21), "I", "J ");
    linhasExperienciaAviso(segundo.e, segundo.p, {});
    EXPECT_EQ(segundo.linhas(), QStringList{"910=2000.00 40 d|50 %|R"});

    Bancada semItem = rescisao(QDate(2024, 3, 1), QDate(2024, 3, 20), "I", "J ");
    semItem.p.itens = {};
    EXPECT_THROW(linhasExperienciaAviso(semItem.e, semItem.p, {}), ErroEntrada);

    Bancada aviso = rescisao(QDate(2017, 3, 1), QDate(2024, 3, 20), "I", "I1");
    aviso.p.emp.diasAviso = 51;
    linhasExperienciaAviso(aviso.e, aviso.p, {});
    EXPECT_EQ(aviso.linhas(), QStringList{"411=5100.00 51 d||R"});

    Bancada metade = rescisao(QDate(2017, 3, 1), QDate(2024, 3, 20), "I", "I1");
    metade.p.emp.diasAviso = 33;
    metade.p.emp.causa = QStringLiteral("13");
    linhasExperienciaAviso(metade.e, metade.p, {});
    EXPECT_EQ(metade.linhas(), QStringList{"411=1650.00 33 d|50%|R"});
    metade.gravadas.clear();
    metade.p.emp.codSalario = QStringLiteral("H");
    linhasExperienciaAviso(metade.e, metade.p, {});
    EXPECT_EQ(metade.linhas(), QStringList{"411=3300.00 33 d||R"});

    Bancada naoTrabalhado = rescisao(QDate(2017, 3, 1), QDate(2024, 3, 20), " ", "J ");
    linhasExperienciaAviso(naoTrabalhado.e, naoTrabalhado.p, {});
    EXPECT_EQ(naoTrabalhado.linhas(), QStringList{"412=3000.00 30 d||R"});
    Bancada nao = rescisao(QDate(2017, 3, 1), QDate(2024, 3, 20), " ", "J ");
    nao.p.opcoes.descontaAvisoSemAviso = false;
    nao.p.opcoes.descontaAviso = QStringLiteral("N");
    linhasExperienciaAviso(nao.e, nao.p, {});
    EXPECT_TRUE(nao.gravadas.isEmpty());

    Bancada pedido = rescisao(QDate(2017, 3, 1), QDate(2024, 3, 20), "I", "S ");
    pedido.p.emp.diasAviso = 30;
    linhasExperienciaAviso(pedido.e, pedido.p, {});
    EXPECT_TRUE(pedido.gravadas.isEmpty());
}

TEST(TerminationLinesTest, FgtsFineEstimateAndAgreementMonth)
{
    const struct
    {
        const char *nome, *fpas, *cd, *aviso;
        const char *linha;
    } casos[] = {
        // 366 days: 12 months of 1.000,00 with their 13th and vacation third,
        // 1.000 x 12 x (1 + 1/12 + 1/36) = 13.333,33; deposits at 8 % 1.066,67
        {"fpas 604 qualquer codigo", "604", "I2", "I", "415=426.67 40 %|| "},
        {"I1 pela multa do mes", "515", "I1", "I", "415=426.67 40%|| "},
        {"I2", "515", "I2", "I", "415=213.33 20 %|| "},
        // 396 days: 13 months, 1.000 x 13 x 10/9 x 8 % x 40 % = 462,22
        {"aviso trabalhado soma 30 dias", "515", "I4", "T", "415=462.22 40 %|| "},
        {"I3 sem multa", "515", "I3", "I", ""},
        {"pedido de demissao", "515", "J ", "I", ""},
    };
    for (const auto &c : casos) {
        Bancada b = rescisao(QDate(2023, 3, 20), QDate(2024, 3, 20), c.aviso, c.cd);
        b.p.cfg.fpas = QLatin1String(c.fpas);
        b.p.im.mufgts = 40;
        b.e.aliquota_fgts = 8;
        b.e.base_he = 1000;
        estimativaMultaFgts(b.e, b.p);
        // the estimate is of no payment type
        EXPECT_EQ(b.linhas(), *c.linha ? QStringList{QLatin1String(c.linha)} : QStringList{}) << c.nome;
    }

    // The stored bases of the contract stand for their months; the months
    // without them are estimated with their 13th and vacation third.
    const struct
    {
        const char *nome;
        int mesesGuardados;
        const char *linha;
    } guardadas[] = {
        // 11 months of 1.000,00 and a December of 2.000,00 (salary and 13th):
        // 13.000,00 at 8 % = 1.040,00, 40 % = 416,00
        {"todos os meses", 12, "415=416.00 40%|| "},
        // 5 stored months, October to February, 6.000,00 with the 13th, and
        // 7 estimated: 6.000 + 7.000 x 10/9 = 13.777,78; at 8 % and 40 %: 440,89
        {"cinco meses", 5, "415=440.89 40%|| "},
    };
    for (const auto &c : guardadas) {
        Bancada b = rescisao(QDate(2023, 3, 20), QDate(2024, 3, 20), "I", "I1");
        b.p.cfg.fpas = QStringLiteral("515");
        b.p.im.mufgts = 40;
        b.e.aliquota_fgts = 8;
        b.e.base_he = 1000;
        for (int i = 0; i < c.mesesGuardados; ++i) {
            const QDate mes = QDate(2024, 2, 1).addMonths(-i);
            b.p.basesFgts[mes] = mes.month() == 12 ? 2000 : 1000;
        }
        estimativaMultaFgts(b.e, b.p);
        EXPECT_EQ(b.linhas(), QStringList{QLatin1String(c.linha)}) << c.nome;
    }

    Bancada dissidio = rescisao(QDate(2020, 1, 1), QDate(2024, 4, 10), "I", "I1");
    dissidio.p.cfg.mesDissidio = QStringLiteral("5");
    indenizacaoDissidio(dissidio.e, dissidio.p);
    EXPECT_EQ(dissidio.linhas(), QStringList{"405=3000.00 ||R"});
    Bancada janeiro = rescisao(QDate(2020, 1, 1), QDate(2023, 12, 10), "T", "I1");
    janeiro.p.cfg.mesDissidio = QStringLiteral("1");
    indenizacaoDissidio(janeiro.e, janeiro.p);
    EXPECT_EQ(janeiro.linhas().size(), 1);
    Bancada fora = rescisao(QDate(2020, 1, 1), QDate(2024, 3, 10), "I", "I1");
    fora.p.cfg.mesDissidio = QStringLiteral("5");
    indenizacaoDissidio(fora.e, fora.p);
    EXPECT_TRUE(fora.gravadas.isEmpty());
}

TEST(RunClosingTest, AdmissionUnionFeeAndPaidLeave)
{
    const struct
    {
        const char *nome, *cp, *tipo;
        QDate admissao;
        double diasAfast;
        const char *isind;
        bool linha;
    } casos[] = {
        {"admitido no mes", "05/2024", "M", QDate(2024, 5, 6), 0, "N", true},
        {"admitido em marco", "03/2024", "M", QDate(2024, 3, 6), 0, "N", false},
        {"afastado no mes", "05/2024", "M", QDate(2024, 5, 6), 3, "N", false},
        {"ja descontado no ano", "05/2024", "M", QDate(2024, 5, 6), 0, "S", false},
        {"admitido antes", "05/2024", "M", QDate(2024, 4, 6), 0, "N", false},
        {"quinzena", "05/2024", "Q", QDate(2024, 5, 6), 0, "N", false},
    };
    for (const auto &c : casos) {
        Bancada b(c.cp, c.tipo);
        b.item("001", "V", "SM", "R", "inss");
        b.item("610", "V", "SC", "D");
        b.entrada("001", 3000);
        b.p.emp.admissao = c.admissao;
        b.p.emp.isind = QLatin1String(c.isind);
        b.p.cfg.calsia = QStringLiteral("S");
        b.e.dias_afast = c.diasAfast;
        salarioDaPassagem(b.e, b.p);
        avaliaEntradas(b.e, b.p);
        fechaPassagem(b.e, b.p, b.impostos, {});
        // a day of the salary and additions
        EXPECT_EQ(b.linhas().filter(QStringLiteral("610=")),
                  c.linha ? QStringList{QStringLiteral("610=100.00 1 d||%1").arg(QLatin1String(c.tipo))} : QStringList{})
            << c.nome;
    }

    Bancada licenca;
    licenca.item("001", "V", "SM", "R", "inss");
    licenca.item("314", "V", "LR", "R", "inss ir");
    licenca.entrada("001", 3000);
    salarioDaPassagem(licenca.e, licenca.p);
    licenca.p.diasRemunerados = 4;
    avaliaEntradas(licenca.e, licenca.p);
    fechaPassagem(licenca.e, licenca.p, licenca.impostos, {});
    EXPECT_EQ(licenca.linhas().filter(QStringLiteral("314=")), QStringList{"314=400.00 4 d||M"});
    EXPECT_DOUBLE_EQ(licenca.e.base_inss, 3400);
    EXPECT_DOUBLE_EQ(licenca.e.base_ir, 400);
}
