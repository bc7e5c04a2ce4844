#include "taxes/GrrfCalculo.h"
#include "tests/data/dm_fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace kx::taxes::grrf;

TEST(GrrfAmounts, TerminationPeriodIsTheMonthOfTheTermination)
{
    EXPECT_EQ(periodoRescisao(QDate(2024, 2, 10)).ini, QDate(2024, 2, 1));
    EXPECT_EQ(periodoRescisao(QDate(2024, 2, 10)).fim, QDate(2024, 2, 29));
    EXPECT_EQ(periodoRescisao(QDate(2023, 12, 31)).fim, QDate(2023, 12, 31));
    EXPECT_EQ(periodoRescisao(QDate(2019, 4, 1)).fim, QDate(2019, 4, 30));
    EXPECT_FALSE(periodoRescisao(QDate()).ini.isValid());
}

TEST(GrrfAmounts, SumsOfTheLines)
{
    const QList<LinhaProvento> linhas = {
        {"SM", "S", 3000},  {"AI", "S", 2500}, {"AI", "N", 100}, {"FA", "N", 200},
        {"FA", "S", 50},    {"MF", "N", 1200}, {"HE", "N", 999}, {"HE", "S", 0.01},
    };
    const Somas indenizado = soma(linhas, true);
    EXPECT_DOUBLE_EQ(indenizado.baseMes, 3000 + 0.01 - 250) << "absences off even without FGTS incidence";
    EXPECT_DOUBLE_EQ(indenizado.baseAviso, 2500);
    EXPECT_DOUBLE_EQ(indenizado.faltas, 250);
    EXPECT_DOUBLE_EQ(indenizado.multa, 1200);
    const Somas trabalhado = soma(linhas, false);
    EXPECT_DOUBLE_EQ(trabalhado.baseMes, 3000 + 2500 + 0.01 - 250) << "a worked notice stays in the month";
    EXPECT_DOUBLE_EQ(trabalhado.baseAviso, 0);
}

TEST(GrrfAmounts, DepositRate)
{
    const Indices i{8, 0.5};
    const struct
    {
        const char *codTrib, *fpas;
        bool adicional;
    } casos[] = {{"R", "515", true}, {"Y", "515", false}, {"R", "604", false}, {"P", "868", false}, {"N", "", true}};
    for (const auto &c : casos) {
        EXPECT_EQ(comAdicional(QLatin1String(c.codTrib), QLatin1String(c.fpas)), c.adicional) << c.codTrib << c.fpas;
        EXPECT_DOUBLE_EQ(taxaDeposito(i, comAdicional(QLatin1String(c.codTrib), QLatin1String(c.fpas))),
                         c.adicional ? 8.5 : 8);
    }
    EXPECT_DOUBLE_EQ(deposito(1234.56, 8), 98.76);   // 98,7648
    EXPECT_DOUBLE_EQ(deposito(1000.0625, 8), 80.00); // 80,005: half to the even cent
    EXPECT_DOUBLE_EQ(deposito(1000.1875, 8), 80.02); // 80,015
    // The month before: the month's rate alone, 8 % without one, nothing for zero.
    EXPECT_DOUBLE_EQ(depositoMesAnterior(2000, 8).value_or(-1), 160);
    EXPECT_DOUBLE_EQ(depositoMesAnterior(2000, 0).value_or(-1), 160);
    EXPECT_DOUBLE_EQ(depositoMesAnterior(2000, 2).value_or(-1), 40);
    EXPECT_FALSE(depositoMesAnterior(0, 8));
    EXPECT_FALSE(depositoMesAnterior(-5, 8));
}

TEST(GrrfAmounts, OneFineRateBothWays)
{
    const QDate d2019(2019, 6, 10), d2024(2024, 2, 10);
    const struct
    {
        const char *codTrib, *fpas, *causa;
        QDate demissao;
        double taxa;
    } casos[] = {
        {"R", "515", "I1", d2019, 50}, {"R", "515", "I1", d2024, 40}, {"Y", "515", "I1", d2019, 40},
        {"R", "604", "I1", d2019, 40}, {"R", "868", "I4", d2019, 40}, {"R", "515", "I2", d2019, 30},
        {"R", "515", "I2", d2024, 20}, {"Y", "515", "I2", d2019, 20}, {"R", "515", "I3", d2019, 0},
        {"Y", "515", "I3", d2024, 0},  {"R", "515", "I4", d2019, 50}, {"Y", "515", "L ", d2019, 40},
        {"R", "515", "L ", d2024, 40}, {"R", "515", "I5", d2019, 30}, {"R", "515", "I5", d2024, 20},
        {"R", "515", "I5", QDate(2017, 11, 10), 50}, {"R", "515", "I1", QDate(2019, 12, 31), 50},
        {"R", "515", "I1", QDate(2020, 1, 1), 40},
    };
    std::mt19937 gerador(101);
    std::uniform_int_distribution<int> centavos(0, 5'000'000);
    for (const auto &c : casos) {
        const double taxa = taxaMulta(QLatin1String(c.codTrib), QLatin1String(c.fpas), QString::fromLatin1(c.causa),
                                      c.demissao);
        EXPECT_DOUBLE_EQ(taxa, c.taxa) << c.codTrib << " " << c.fpas << " " << c.causa << " "
                                       << c.demissao.toString().toStdString();
        // Balance from fine, then fine from that balance, gives the fine back to the cent.
        for (int n = 0; n < 2000; ++n) {
            const double multa = taxa > 0 ? centavos(gerador) / 100.0 : 0;
            const double saldo = saldoDaMulta(multa, taxa);
            EXPECT_DOUBLE_EQ(saldo, aoCentavo(saldo));
            ASSERT_DOUBLE_EQ(multaDoSaldo(saldo, taxa), multa) << c.causa << " " << multa;
        }
        if (taxa == 0) {
            EXPECT_DOUBLE_EQ(saldoDaMulta(1200, taxa), 0);
            EXPECT_DOUBLE_EQ(multaDoSaldo(3000, taxa), 0);
        }
    }
    // A cause without a row: the 40 (and the contribution before 2020).
    EXPECT_DOUBLE_EQ(taxaMulta("R", "515", std::nullopt, d2024), 40);
    EXPECT_DOUBLE_EQ(taxaMulta("R", "515", std::nullopt, d2019), 50);
}

TEST(GrrfAmounts, LoadedColumn)
{
    const Somas s{3000, 2500, 0, 1200};
    const Carga c = carrega(s, 8.5, 40);
    EXPECT_DOUBLE_EQ(c.depositoMes, 255);
    EXPECT_DOUBLE_EQ(c.depositoAviso, 212.5);
    EXPECT_DOUBLE_EQ(c.multa, 1200);
    EXPECT_DOUBLE_EQ(c.saldo, 3000);
    EXPECT_DOUBLE_EQ(carrega({}, 8, 40).saldo, 0) << "no lines: all zero";
}

TEST(GrrfAmounts, CalculateAdjustedColumn)
{
    const Deposito original{160, 255, 212.5, 1200};
    const struct
    {
        const char *nome;
        Indice i;
        Deposito esperado;
    } casos[] = {
        {"indices zero: a copy", {0, 0, 0, false}, {160, 255, 212.5, 1200}},
        {"Coj alone", {0.1, 0, 0, false}, {176, 280.5, 233.75, 1200}},
        {"Coj times the factor", {0.1, 0, 1.5, false}, {184, 293.25, 244.38, 1200}}, // 244,375: to the even cent
        {"Coj with the factor at zero", {0.1, 0, 0, false}, {176, 280.5, 233.75, 1200}},
        {"Coj with the factor blank: no increment", {0.1, 0, 0, true}, {160, 255, 212.5, 1200}},
        {"Com on the balance", {0, 0.45, 0, false}, {160, 255, 212.5, 1350}},
        {"negative indices: a copy", {-1, -1, 2, false}, {160, 255, 212.5, 1200}},
    };
    for (const auto &c : casos) {
        const Deposito a = ajusta(original, 3000, c.i);
        EXPECT_DOUBLE_EQ(a.anterior, c.esperado.anterior) << c.nome;
        EXPECT_DOUBLE_EQ(a.mes, c.esperado.mes) << c.nome;
        EXPECT_DOUBLE_EQ(a.aviso, c.esperado.aviso) << c.nome;
        EXPECT_DOUBLE_EQ(a.multa, c.esperado.multa) << c.nome;
    }
}

TEST(GrrfAmounts, TextsOfTheFields)
{
    EXPECT_EQ(texto(1234.5), "1234,50");
    EXPECT_EQ(texto(0), "0,00");
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("1.234,56")).value_or(-1), 1234.56);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral(" 000,000000000")).value_or(-1), 0);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("1,000000000")).value_or(-1), 1);
    EXPECT_FALSE(valor(QStringLiteral("12a")));
    EXPECT_FALSE(valor(QString()));
}

class GrrfLoadingTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        const struct
        {
            const char *codch, *gprov, *fgts;
        } itens[] = {{"001", "SM", "S"}, {"002", "AI", "S"}, {"003", "FA", "N"}, {"004", "MF", "N"},
                     {"005", "DT", "S"}, {"006", "VT", "N"}};
        for (const auto &i : itens)
            exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV, FGTS) values (:p0, :p1, :p2)"),
                 {QLatin1String(i.codch), QLatin1String(i.gprov), QLatin1String(i.fgts)});
        const struct
        {
            const char *mat, *codch, *tipo;
            QDateTime datap;
            double valor;
        } linhas[] = {
            {"00012", "001", "R", QDateTime(QDate(2024, 3, 10), QTime(0, 0)), 3000},
            {"00012", "002", "R", QDateTime(QDate(2024, 3, 10), QTime(0, 0)), 2500},
            {"00012", "003", "R", QDateTime(QDate(2024, 3, 10), QTime(0, 0)), 200},
            {"00012", "004", "R", QDateTime(QDate(2024, 3, 31), QTime(14, 30)), 1200},
            {"00012", "006", "R", QDateTime(QDate(2024, 3, 10), QTime(0, 0)), 300},
            {"00012", "001", " ", QDateTime(QDate(2024, 3, 1), QTime(0, 0)), 100},
            {"00012", "005", "D", QDateTime(QDate(2024, 3, 10), QTime(0, 0)), 1000},
            {"00012", "001", "T", QDateTime(QDate(2024, 3, 20), QTime(0, 0)), 400},
            {"00012", "004", "T", QDateTime(QDate(2024, 3, 20), QTime(0, 0)), 160},
            {"00012", "001", "M", QDateTime(QDate(2024, 3, 10), QTime(0, 0)), 7777},
            {"00012", "001", "R", QDateTime(QDate(2024, 2, 29), QTime(0, 0)), 8888},
            {"00012", "001", "R", QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 9999},
            {"00099", "001", "R", QDateTime(QDate(2024, 3, 10), QTime(0, 0)), 5555},
        };
        int id = 1;
        for (const auto &l : linhas)
            exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, TIPO, DATAP, VALOR) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
                 {id++, Company, QLatin1String(l.mat), QLatin1String(l.codch), QLatin1String(l.tipo), l.datap, l.valor});
    }

    Somas carrega(const Selecao &s, bool indenizado)
    {
        return soma(leProventos(dm->DB_Main, dm->Tran_Main, Company, Employee, s, periodoRescisao(QDate(2024, 3, 10))),
                    indenizado);
    }
};

TEST_F(GrrfLoadingTest, TerminationLinesOfTheMonth)
{
    const struct
    {
        const char *nome;
        Selecao selecao;
        bool indenizado;
        Somas esperado;
    } casos[] = {
        {"indemnified notice", {false, false}, true, {3000 + 100 - 200, 2500, 200, 1200}},
        {"worked notice", {false, false}, false, {3000 + 2500 + 100 - 200, 0, 200, 1200}},
        {"December adds the 13th", {false, true}, true, {3000 + 100 + 1000 - 200, 2500, 200, 1200}},
        {"complementary reads T only", {true, false}, true, {400, 0, 0, 160}},
        {"complementary in December", {true, true}, true, {400, 0, 0, 160}},
    };
    for (const auto &c : casos) {
        const Somas s = carrega(c.selecao, c.indenizado);
        EXPECT_DOUBLE_EQ(s.baseMes, c.esperado.baseMes) << c.nome;
        EXPECT_DOUBLE_EQ(s.baseAviso, c.esperado.baseAviso) << c.nome;
        EXPECT_DOUBLE_EQ(s.faltas, c.esperado.faltas) << c.nome;
        EXPECT_DOUBLE_EQ(s.multa, c.esperado.multa) << c.nome;
    }
    // No termination date: nothing read.
    EXPECT_TRUE(leProventos(dm->DB_Main, dm->Tran_Main, Company, Employee, {}, periodoRescisao(QDate())).isEmpty());
    // A registration with a quote is a value, not SQL.
    EXPECT_TRUE(leProventos(dm->DB_Main, dm->Tran_Main, Company, QStringLiteral("1'OR'"), {},
                            periodoRescisao(QDate(2024, 3, 10)))
                    .isEmpty());
}
