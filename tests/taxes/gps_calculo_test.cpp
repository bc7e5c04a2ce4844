#include "taxes/AcrescimosLegais.h"
#include "taxes/GpsCalculo.h"

#include <gtest/gtest.h>

using namespace kx::taxes;

namespace {

const Feriados &nacionais()
{
    static const Feriados f({{1, 1, QDate(2000, 1, 1), {}},
                             {21, 4, QDate(2000, 1, 1), {}},
                             {1, 5, QDate(2000, 1, 1), {}},
                             {7, 9, QDate(2000, 1, 1), {}},
                             {12, 10, QDate(2000, 1, 1), {}},
                             {2, 11, QDate(2000, 1, 1), {}},
                             {15, 11, QDate(2000, 1, 1), {}},
                             {20, 11, QDate(2024, 1, 1), {}},
                             {25, 12, QDate(2000, 1, 1), {}}});
    return f;
}

EmpresaGps empresa(const char *trib = "R", const char *fpas = "515", double pat = 2, double fap = 1,
                   const char *codGps = "2100", double desfol = 0)
{
    EmpresaGps e;
    e.codEmp = 20;
    e.codTrib = QLatin1String(trib);
    e.fpas = QLatin1String(fpas);
    e.pat = pat;
    e.fap = fap;
    e.codGps = QLatin1String(codGps);
    e.perDesfol = desfol;
    return e;
}

const TaxasFpas fpas515{true, 20, 5.8};

} // namespace

TEST(GpsBases, CategoriesFallInTheirBaseByTheirDigits)
{
    const ItemGps salario{QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("SA")};
    struct Caso
    {
        int cat;
        double empregados, autonomos, fgts;
    } casos[] = {
        {101, 1000, 0, 1000}, {700, 0, 0, 0}, {701, 0, 1000, 0}, {779, 0, 1000, 0},
        {780, 0, 0, 0},       {8, 0, 0, 0},    {901, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cat);
        BasesGps b;
        acumulaLinha(b, salario, c.cat, QString(), 1000, 0);
        EXPECT_DOUBLE_EQ(b.BaseBrutaEmpregados, c.empregados);
        EXPECT_DOUBLE_EQ(b.BaseAutonomos, c.autonomos);
        EXPECT_DOUBLE_EQ(b.BaseFgts, c.fgts);
    }
    // A self-employed person's 13th salary line is no base.
    BasesGps b;
    acumulaLinha(b, salario, 701, QStringLiteral("D"), 1000, 0);
    EXPECT_DOUBLE_EQ(b.BaseAutonomos, 0);
}

TEST(GpsBases, GroupsFeedTheirSumsAndExposureAddsItsRate)
{
    BasesGps b;
    acumulaLinha(b, {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("IN")}, 101, {}, 258.82, 0);
    acumulaLinha(b, {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("IA")}, 101, {}, 11.18, 0);
    acumulaLinha(b, {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("SF")}, 101, {}, 62.04, 0);
    acumulaLinha(b, {QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("AM")}, 101, {}, 1500, 0);
    acumulaLinha(b, {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("FA")}, 101, {}, 100, 0);
    acumulaLinha(b, {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("3D")}, 101, {}, 700, 0);
    acumulaLinha(b, {QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("SA")}, 101, {}, 2000, 6);
    EXPECT_DOUBLE_EQ(b.ValorSegurado, 270);
    EXPECT_DOUBLE_EQ(b.ValorSalFamilia, 62.04);
    EXPECT_DOUBLE_EQ(b.ValorSalMaternidade, 1500);
    EXPECT_DOUBLE_EQ(b.ValorFaltas, 100);
    EXPECT_DOUBLE_EQ(b.Desconto13, 700);
    EXPECT_DOUBLE_EQ(b.BaseBrutaEmpregados, 3500);
    EXPECT_DOUBLE_EQ(b.baseEmpregados(), 3400);
    EXPECT_DOUBLE_EQ(b.AdicionalEspecial, 120);
}

TEST(GpsBases, AbsencesOfSeveralMonthsAreTakenOffOnce)
{
    const ItemGps salario{QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("SA")};
    const ItemGps faltas{QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("FA")};
    BasesGps b;
    FigurasGps f;
    acumulaLinha(b, salario, 101, {}, 2000, 0);
    acumulaLinha(b, faltas, 101, {}, 100, 0);
    calculaPartes(b, empresa(), fpas515, true, Normal, f);
    acumulaLinha(b, salario, 101, {}, 2000, 0);
    acumulaLinha(b, faltas, 101, {}, 50, 0);
    calculaPartes(b, empresa(), fpas515, true, Normal, f);
    EXPECT_DOUBLE_EQ(b.baseEmpregados(), 3850);
    EXPECT_DOUBLE_EQ(f.ParteEmpresa, 847); // 3850 x 22 %
}

TEST(GpsPartes, EmployerPartOtherEntitiesAndZeroingRules)
{
    struct Caso
    {
        const char *nome;
        EmpresaGps empresa;
        bool calcula;
        int tipo;
        double parte, outras, autonomos;
    } casos[] = {
        // 3000 x (20 % + 2 % x 1,5) + 1000 x 20 %; others 3000 x 5,8 %
        {"pat e fap", empresa("R", "515", 2, 1.5), true, Normal, 890, 174, 1000},
        {"fap 0 vale 1", empresa("R", "515", 2, 0), true, Normal, 860, 174, 1000},
        {"pat 0", empresa("R", "515", 0, 1.5), true, Normal, 800, 174, 1000},
        {"sem calcular", empresa(), false, Normal, 0, 0, 1000},
        {"fpas ausente", empresa("R", "999"), true, Normal, 0, 0, 1000},
        {"desoneração 100", empresa("R", "515", 2, 1, "2100", 100), true, Normal, 0, 174, 1000},
        {"fpas 604", empresa("R", "604"), true, Normal, 0, 174, 1000},
        {"fpas 604 entidade", empresa("C", "604"), true, Normal, 860, 174, 1000},
        {"2127 normal", empresa("R", "515", 2, 1, "2127"), true, Normal, 0, 0, 1000},
        {"2127 empregados", empresa("R", "515", 2, 1, "2127"), true, SomenteEmpregados, 860, 174, 0},
        {"mei", empresa("M", "515", 0, 1), true, Normal, 800, 0, 1000},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        BasesGps b;
        b.BaseBrutaEmpregados = 3000;
        b.BaseAutonomos = 1000;
        b.ValorSegurado = 300;
        b.ValorSalFamilia = 50;
        FigurasGps f;
        const TaxasFpas taxas = c.empresa.fpas == QLatin1String("999") ? TaxasFpas{} : fpas515;
        calculaPartes(b, c.empresa, taxas, c.calcula, c.tipo, f);
        EXPECT_DOUBLE_EQ(f.ParteEmpresa, c.parte);
        EXPECT_DOUBLE_EQ(f.OutrasEntidades, c.outras);
        EXPECT_DOUBLE_EQ(b.BaseAutonomos, c.autonomos);
        EXPECT_DOUBLE_EQ(f.TotalDeducoes, 50);
        EXPECT_DOUBLE_EQ(f.InssMes, 300 + c.parte - 50);
    }
}

TEST(GpsPartes, PartsAreRoundedToCentsHalfToEven)
{
    BasesGps b;
    b.BaseBrutaEmpregados = 1234.57;
    b.BaseAutonomos = 100.125; // 20,025 -> 20,02
    FigurasGps f;
    calculaPartes(b, empresa("R", "515", 3, 0.5), fpas515, true, Normal, f);
    // 1234,57 x 21,5 % = 265,43255; others 1234,57 x 5,8 % = 71,60506
    EXPECT_DOUBLE_EQ(f.ParteEmpresa, 265.43 + 20.02);
    EXPECT_DOUBLE_EQ(f.OutrasEntidades, 71.61);
}

TEST(GpsCompensacao, RetentionCarriedBalanceAndMicroEntrepreneur)
{
    // Retention above the month's INSS: the excess is compensation to carry.
    {
        BasesGps b;
        b.RetencaoServicos = 1500;
        FigurasGps f;
        f.InssMes = 1000;
        compensa(b, empresa(), 0, 0, f);
        EXPECT_DOUBLE_EQ(f.InssLiquido, 0);
        EXPECT_DOUBLE_EQ(f.SaldoCompensar, 500);
    }
    // A balance from the month before absorbs a smaller positive net INSS.
    {
        BasesGps b;
        FigurasGps f;
        f.InssMes = 200;
        f.OutrasEntidades = 50;
        compensa(b, empresa(), 300, 0, f);
        EXPECT_DOUBLE_EQ(f.InssLiquido, 0);
        EXPECT_DOUBLE_EQ(f.SaldoCompensar, 100);
        EXPECT_DOUBLE_EQ(f.TotalGuia, -50);
    }
    // A smaller balance is deducted from the total.
    {
        BasesGps b;
        FigurasGps f;
        f.InssMes = 900;
        f.OutrasEntidades = 100;
        compensa(b, empresa(), 300, 0, f);
        EXPECT_DOUBLE_EQ(f.InssLiquido, 900);
        EXPECT_DOUBLE_EQ(f.TotalGuia, 700);
    }
    // Payroll exoneration: the compensation is the part less the exoneration value.
    {
        BasesGps b;
        FigurasGps f;
        f.InssMes = 900;
        f.ParteEmpresa = 600;
        compensa(b, empresa("R", "515", 2, 1, "2100", 50), 0, 250, f);
        EXPECT_DOUBLE_EQ(f.SaldoCompensar, 350);
        EXPECT_DOUBLE_EQ(f.TotalGuia, 550);
    }
    // Micro-entrepreneur: employer's share 3 % of the bases, through the compensation.
    {
        BasesGps b;
        b.BaseBrutaEmpregados = 1000;
        b.ValorSegurado = 80;
        FigurasGps f;
        calculaPartes(b, empresa("M", "515", 0, 1), fpas515, true, Normal, f);
        compensa(b, empresa("M", "515", 0, 1), 0, 0, f);
        EXPECT_DOUBLE_EQ(f.SaldoCompensar, 170);
        EXPECT_DOUBLE_EQ(f.InssLiquido, 110);
        EXPECT_DOUBLE_EQ(f.TotalGuia, 110); // 80 + 3 % of 1000
    }
}

TEST(GpsCompensacao, BalanceCarriedToTheNextMonth)
{
    EXPECT_DOUBLE_EQ(novoSaldoCompensacao(0, 500), 0);
    EXPECT_DOUBLE_EQ(novoSaldoCompensacao(300, 500), 0);
    EXPECT_DOUBLE_EQ(novoSaldoCompensacao(500, 500), 0);
    EXPECT_DOUBLE_EQ(novoSaldoCompensacao(500.10, 200.05), 300.05);
    EXPECT_DOUBLE_EQ(novoSaldoCompensacao(-20, 100), 0);
}

TEST(GpsTotal, RuleAAndThePaymentCode)
{
    struct Caso
    {
        const char *nome;
        CamposGuia c;
        bool liquidoPositivo;
        EmpresaGps empresa;
        int tipo;
        double total;
        const char *codigo;
    } casos[] = {
        {"líquido", {paraMoeda(1000), paraMoeda(800), 0, 0, paraMoeda(174), 0, 0, paraMoeda(100)}, true, empresa(),
         Normal, 874, "2100"},
        {"sem líquido", {paraMoeda(1000), 0, 0, 0, paraMoeda(174), 0, 0, paraMoeda(100)}, false, empresa(), Normal,
         1174, "2100"},
        {"negativo com terceiros",
         {paraMoeda(-200), 0, paraMoeda(5), 0, paraMoeda(100), 0, 0, 0}, false, empresa(), Normal, 105, "2119"},
        {"negativo sem terceiros", {paraMoeda(-200), 0, 0, 0, 0, 0, 0, 0}, false, empresa(), Normal, -200, "2100"},
        {"sem código simples", {paraMoeda(10), paraMoeda(10), 0, 0, 0, 0, 0, 0}, true, empresa("Y", "515", 0, 1, ""),
         Normal, 10, "2003"},
        {"sem código", {paraMoeda(10), paraMoeda(10), 0, 0, 0, 0, 0, 0}, true, empresa("R", "515", 0, 1, ""), Normal,
         10, "2100"},
        {"2127 empregados", {paraMoeda(10), paraMoeda(10), 0, 0, 0, 0, 0, 0}, true,
         empresa("R", "515", 0, 1, "2127"), SomenteEmpregados, 10, "2100"},
        {"2127", {paraMoeda(10), paraMoeda(10), 0, 0, 0, 0, 0, 0}, true, empresa("R", "515", 0, 1, "2127"), Normal, 10,
         "2127"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const TotalCodigo t = totalRegraA(c.c, c.liquidoPositivo, c.empresa, c.tipo);
        EXPECT_EQ(t.total, paraMoeda(c.total));
        EXPECT_EQ(t.codigo, QLatin1String(c.codigo));
    }
}

TEST(GpsTotal, LeavingTheFineCountsTheNetInssOnce)
{
    // INSS 1000, retained 300: the net 700 plus the fine, not 1000 + 700.
    const CamposGuia c{paraMoeda(1000), paraMoeda(700), 0, 0, paraMoeda(50), paraMoeda(23.1), 0, 0};
    const TotalCodigo t = totalRegraB(c, empresa(), Normal);
    EXPECT_EQ(t.total, paraMoeda(773.1));
    EXPECT_EQ(t.codigo, QStringLiteral("2100"));
}

TEST(GpsFgts, RatesByRegimeAndFpas)
{
    BasesGps b;
    b.BaseFgts = 2000;
    b.ValorFaltas = 100;
    b.Desconto13 = 50.5;
    EXPECT_DOUBLE_EQ(valorFgts(b, empresa(), 8, 0.5), 157.21);         // 1849,50 x 8,5 % = 157,2075
    EXPECT_DOUBLE_EQ(valorFgts(b, empresa("Y"), 8, 0.5), 147.96);      // without the additional
    EXPECT_DOUBLE_EQ(valorFgts(b, empresa("R", "868"), 8, 0.5), 147.96);
    EXPECT_DOUBLE_EQ(valorFgts(b, empresa(), 0, 0.5), 0);
}

TEST(GpsVencimento, TwentiethOfTheNextMonthBackOverWeekendsAndHolidays)
{
    struct Caso
    {
        int mes, ano;
        const char *codigo;
        bool decimo;
        QDate venc;
    } casos[] = {
        {1, 2024, "2100", false, QDate(2024, 2, 20)},
        {6, 2024, "2100", false, QDate(2024, 7, 19)},   // Saturday 20th
        {10, 2024, "2100", false, QDate(2024, 11, 19)}, // 20 November, a holiday since 2024
        {10, 2023, "2100", false, QDate(2023, 11, 20)}, // not yet a holiday
        {12, 2024, "2100", true, QDate(2024, 12, 20)},
        {12, 2024, "2100", false, QDate(2025, 1, 20)},
        {12, 2024, "2127", false, QDate(2025, 1, 20)},
        {3, 2024, "2127", false, QDate(2024, 4, 15)},
        {3, 2025, "2127", false, QDate(2025, 4, 15)},
        {8, 2024, "2100", false, QDate(2024, 9, 20)},
        {3, 2024, "2100", false, QDate(2024, 4, 19)},   // Saturday 20th
        {8, 2025, "2100", false, QDate(2025, 9, 19)},   // Saturday 20th
        {3, 2026, "2100", false, QDate(2026, 4, 20)},
        {9, 2024, "2127", false, QDate(2024, 10, 15)},
        {10, 2029, "2127", false, QDate(2029, 11, 14)}, // 15 November
        {12, 2029, "2100", true, QDate(2029, 12, 20)},
        {11, 2025, "2100", false, QDate(2025, 12, 19)}, // Saturday 20th
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.mes).arg(c.ano).toStdString());
        EXPECT_EQ(vencimentoGps(c.mes, c.ano, QLatin1String(c.codigo), c.decimo, nacionais()), c.venc);
    }
    // A holiday on a Monday after a weekend goes back to Friday.
    EXPECT_EQ(diaUtilAnterior(QDate(2025, 4, 21), nacionais()), QDate(2025, 4, 18));
}

TEST(GpsAtraso, FineByDayUpToTwentyPercent)
{
    const QDate venc(2024, 2, 20);
    EXPECT_DOUBLE_EQ(percentualMulta(venc, QDate(2024, 3, 1)), 3.3);
    EXPECT_DOUBLE_EQ(percentualMulta(venc, QDate(2024, 2, 21)), 0.33);
    EXPECT_DOUBLE_EQ(percentualMulta(venc, QDate(2024, 5, 20)), 20);
    EXPECT_DOUBLE_EQ(percentualMulta(venc, QDate(2024, 4, 18)), 19.14); // 58 days
    EXPECT_DOUBLE_EQ(percentualMulta(venc, QDate(2024, 4, 20)), 19.8);  // 60 days
    EXPECT_DOUBLE_EQ(percentualMulta(venc, QDate(2024, 4, 21)), 20);    // 61 days
    EXPECT_DOUBLE_EQ(percentualMulta(venc, venc), 0);
    EXPECT_DOUBLE_EQ(percentualMulta(venc, QDate(2024, 2, 10)), 0);
}

TEST(GpsAtraso, InterestIsSelicOfTheMonthsBetweenPlusOne)
{
    const SelicMensal selic{{202402, 0.80}, {202403, 0.83}, {202404, 0.89}};
    EXPECT_DOUBLE_EQ(percentualJuros(QDate(2024, 1, 19), QDate(2024, 4, 10), selic), 2.63);
    EXPECT_DOUBLE_EQ(percentualJuros(QDate(2024, 2, 20), QDate(2024, 3, 1), selic), 1);
    EXPECT_DOUBLE_EQ(percentualJuros(QDate(2024, 2, 20), QDate(2024, 2, 28), selic), 0);
    EXPECT_DOUBLE_EQ(percentualJuros(QDate(2024, 2, 20), QDate(2024, 5, 20), selic), 2.72);
    // A month in between without its rate is refused, not skipped.
    try {
        percentualJuros(QDate(2024, 3, 20), QDate(2024, 6, 3), selic);
        ADD_FAILURE() << "juros calculados sem a SELIC de 05/2024";
    } catch (const SelicFaltante &e) {
        EXPECT_EQ(e.mes(), QDate(2024, 5, 1));
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("05/2024")));
    }
}

TEST(GpsEmpresa, EmployerPartIsComputedByRegimeAndClassification)
{
    struct Caso
    {
        const char *trib, *cnf1, *mcondo;
        bool calcula;
    } casos[] = {
        {"P", "", "", true},     {"R", "", "", true},     {"C", "", "", true},    {"Y", "02", "", true},
        {"Y", "031", "", true},  {"Y", "04", "", false},  {"Y", "", "", false},   {"M", "", "", false},
        {"M", "", "S", true},    {"Y", "21", "", true},   {"X", "99", "", true},  {"X", "07", "", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.trib) + "/" + c.cnf1 + "/" + c.mcondo);
        EmpresaGps e;
        e.codTrib = QLatin1String(c.trib);
        e.cnf1 = QLatin1String(c.cnf1);
        e.mcondo = QLatin1String(c.mcondo);
        EXPECT_EQ(e.calculaParteEmpresa(), c.calcula);
    }
    // Simples Nacional of classification 02 or 03 pays the employer's part, no other entities.
    EmpresaGps simples = empresa("Y");
    simples.cnf1 = QStringLiteral("03");
    BasesGps b;
    b.BaseBrutaEmpregados = 1000;
    FigurasGps f;
    calculaPartes(b, simples, fpas515, simples.calculaParteEmpresa(), Normal, f);
    EXPECT_DOUBLE_EQ(f.ParteEmpresa, 220);
    EXPECT_DOUBLE_EQ(f.OutrasEntidades, 0);
}
