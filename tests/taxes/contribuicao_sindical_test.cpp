#include "taxes/ContribuicaoSindical.h"

#include "common/DateRoutines.h"
#include "tests/data/dm_fixture.h"

using namespace kx::taxes;

namespace {

struct CasoVencimento
{
    const char *periodo;
    QDate fim;
    QDate vencimento;
};

TEST(ContribuicaoSindical, PeriodAndDueDate)
{
    const CasoVencimento casos[] = {
        {"12/2024", QDate(2024, 12, 31), QDate(2025, 1, 31)},
        {"07/2025", QDate(2025, 7, 31), QDate(2025, 8, 29)},  // 31/08 Sunday
        {"04/2025", QDate(2025, 4, 30), QDate(2025, 5, 30)},  // 31/05 Saturday
        {"01/2024", QDate(2024, 1, 31), QDate(2024, 2, 29)},  // leap February, a Thursday
        {"02/2024", QDate(2024, 2, 29), QDate(2024, 3, 29)},  // 31/03 Sunday
        {"05/2025", QDate(2025, 5, 31), QDate(2025, 6, 30)},
    };
    for (const CasoVencimento &c : casos) {
        const PeriodoGrcs p = periodoGrcs(QString::fromLatin1(c.periodo));
        EXPECT_EQ(p.inicio, QDate(c.fim.year(), c.fim.month(), 1)) << c.periodo;
        EXPECT_EQ(p.fim, c.fim) << c.periodo;
        EXPECT_EQ(p.vencimento, c.vencimento) << c.periodo;
    }
    EXPECT_THROW(periodoGrcs(QStringLiteral("13/2025")), EConvertError);
    EXPECT_THROW(periodoGrcs(QStringLiteral("  /    ")), EConvertError);
}

const std::vector<FaixaGrcs> Faixas{{1, 0.01, 10000, 0, 50},
                                    {2, 10000.01, 50000, 0.8, 0},
                                    {3, 50000.01, 100000, 0.2, 300}};

TEST(ContribuicaoSindical, EmployerBands)
{
    const struct
    {
        double capital;
        double esperado;
    } casos[] = {
        {5000, 50},           // rate 0: the fixed amount whatever the capital
        {10000, 50},          // equal to RS: that band
        {10000.01, 80},       // 10000.01 x 0.8%
        {50000, 400},
        {75000, 450},         // 150 + 300
        {1000000, 2300},      // above every band: the last
    };
    for (const auto &c : casos) {
        const auto v = contribuicaoPatronal(c.capital, Faixas);
        ASSERT_TRUE(v.has_value()) << c.capital;
        EXPECT_DOUBLE_EQ(*v, c.esperado) << c.capital;
    }
    EXPECT_FALSE(contribuicaoPatronal(0, Faixas).has_value());
    EXPECT_FALSE(contribuicaoPatronal(-10, Faixas).has_value());
    EXPECT_FALSE(contribuicaoPatronal(5000, {}).has_value());
}

struct CasoUmDia
{
    const char *nome;
    std::vector<LinhaContribuicao> linhas;
    double valor, remuneracao;
    int contribuintes, empregados;
};

TEST(ContribuicaoSindical, OneDaysWorkCountsEachEmployeeOnce)
{
    const CasoUmDia casos[] = {
        {"SA antes de SC", {{"00001", "SA", 30}, {"00001", "SC", 12.5}, {"00001", "SM", 1500}}, 42.5, 1500, 1, 1},
        {"SC antes de SA", {{"00001", "SC", 12.5}, {"00001", "SA", 30}}, 42.5, 0, 1, 1},
        {"dois SC", {{"00001", "SC", 10}, {"00001", "SC", 5}}, 15, 0, 1, 1},
        {"um sem contribuicao",
         {{"00001", "SA", 50}, {"00001", "SH", 800.105}, {"00002", "SM", 1200}, {"00003", "SC", 40}},
         90, 2000.11, 2, 3},
        {"nenhuma linha", {}, 0, 0, 0, 0},
    };
    for (const CasoUmDia &c : casos) {
        const TotaisEmpregados t = totaisUmDia(c.linhas);
        EXPECT_DOUBLE_EQ(t.valor, c.valor) << c.nome;
        EXPECT_DOUBLE_EQ(t.remuneracao, c.remuneracao) << c.nome;
        EXPECT_EQ(t.contribuintes, c.contribuintes) << c.nome;
        EXPECT_EQ(t.empregados, c.empregados) << c.nome;
    }
}

TEST(ContribuicaoSindical, MonthlyContributionTakesTheListTotal)
{
    const TotaisEmpregados t =
        totaisMensal({{"00001", "SD", 30}, {"00001", "SM", 1500}, {"00002", "SH", 700}, {"00003", "XX", 1}}, 77.7);
    EXPECT_DOUBLE_EQ(t.valor, 77.7);
    EXPECT_DOUBLE_EQ(t.remuneracao, 2200);
    EXPECT_EQ(t.contribuintes, 3);
    EXPECT_EQ(t.empregados, 3);
}

TEST(ContribuicaoSindical, ValueChargedInTenThousandths)
{
    // 1.234,56 - 10,00 - 0,01 + 2,50 + 0,99
    EXPECT_EQ(valorCobrado(12345600, 100000, 100, 25000, 9900), 12280400);
    EXPECT_EQ(valorCobrado(0, 100000, 0, 0, 0), -100000);
}

// Company 7 ("00012") and company 8 in March 2025, with the union items.
class CalculoGrcsTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'OUTRA LTDA')"));
        for (const char *item : {"SD:501", "SA:502", "SC:503", "SM:100", "SH:101", "IR:600"}) {
            const QStringList p = QString::fromLatin1(item).split(QLatin1Char(':'));
            exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV) values (:p0, :p1)"), {p[1], p[0]});
        }
        exec(QStringLiteral("update P_FOLHA set CDSIND = '01' where COD_EMP = :p0"), {Company});
        empregado(Company, QStringLiteral("00013"), QStringLiteral("02"));
        empregado(Company, QStringLiteral("00014"), QStringLiteral("01"));
        empregado(8, QStringLiteral("00001"), QStringLiteral("01"));
    }

    void empregado(int emp, const QString &mat, const QString &sind)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CDSIND) values "
                            "(:p0, :p1, 'FULANO', '2020-01-01', :p2)"),
             {emp, mat, sind});
    }

    void linha(int emp, const QString &mat, const char *codch, double valor, const QString &tomador = {},
               const char *data = "2025-03-31")
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, COD_TOMADOR) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {++m_id, emp, mat, QString::fromLatin1(codch), valor, QString::fromLatin1(data),
              tomador.isEmpty() ? QVariant() : QVariant(tomador)});
    }

    void faixa(const char *inicio, const QVariant &fim, int n, double ri, double rs, double al, double adic)
    {
        exec(QStringLiteral("insert into T_GRCS (PERIODOI, PERIODOF, FAIXA, RI, RS, AL, ADIC) values "
                            "(:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {QString::fromLatin1(inicio), fim, n, ri, rs, al, adic});
    }

    int m_id = 0;
};

TEST_F(CalculoGrcsTest, BandsOfThePeriodInCapitalOrder)
{
    // Numbered out of order: the highest band by capital is the last one.
    faixa("2024-01-01", {}, 1, 50000.01, 100000, 0.2, 300);
    faixa("2024-01-01", {}, 2, 0.01, 10000, 0, 50);
    faixa("2024-01-01", {}, 3, 10000.01, 50000, 0.8, 0);
    faixa("2020-01-01", QStringLiteral("2023-12-31"), 1, 0, 999999999, 0, 1);
    CalculoGrcs calc(dm->DB_Main, dm->Tran_Main);
    calc.setPeriodo(QStringLiteral("03/2025"));
    ASSERT_EQ(calc.faixas().size(), 3u);
    EXPECT_DOUBLE_EQ(calc.faixas().front().rs, 10000);
    const ValoresGrcs acima = calc.calcula(CategoriaGrcs::Patronal, Company, 1000000, std::nullopt);
    EXPECT_DOUBLE_EQ(acima.valor, 2300);
    EXPECT_DOUBLE_EQ(acima.capital, 1000000);
    EXPECT_FALSE(acima.semFaixas);
    const ValoresGrcs zero = calc.calcula(CategoriaGrcs::Patronal, Company, 0, std::nullopt);
    EXPECT_DOUBLE_EQ(zero.valor, 0);
    EXPECT_DOUBLE_EQ(zero.capital, 0);

    // The old table alone holds 2023; a month before any table has none.
    calc.setPeriodo(QStringLiteral("06/2023"));
    ASSERT_EQ(calc.faixas().size(), 1u);
    EXPECT_DOUBLE_EQ(calc.calcula(CategoriaGrcs::Patronal, Company, 5000, std::nullopt).valor, 1);
    calc.setPeriodo(QStringLiteral("06/2019"));
    const ValoresGrcs sem = calc.calcula(CategoriaGrcs::Patronal, Company, 5000, std::nullopt);
    EXPECT_TRUE(sem.semFaixas);
    EXPECT_DOUBLE_EQ(sem.valor, 0);

    // A month that is not one leaves the period as it was.
    EXPECT_THROW(calc.setPeriodo(QStringLiteral("00/2025")), EConvertError);
    EXPECT_EQ(calc.periodo().inicio, QDate(2019, 6, 1));
}

TEST_F(CalculoGrcsTest, MonthlyContributionListAndItsFilters)
{
    linha(Company, Employee, "501", 30);
    linha(Company, Employee, "100", 1500);
    linha(Company, QStringLiteral("00013"), "501", 20);
    linha(Company, QStringLiteral("00013"), "101", 900);
    linha(Company, QStringLiteral("00014"), "501", 25, QStringLiteral("T1"));
    linha(Company, QStringLiteral("00014"), "100", 1000, QStringLiteral("T1"));
    linha(Company, Employee, "501", 99, {}, "2025-04-01"); // another month
    linha(8, QStringLiteral("00001"), "501", 11);
    CalculoGrcs calc(dm->DB_Main, dm->Tran_Main);
    calc.setPeriodo(QStringLiteral("03/2025"));
    const auto lista = calc.lista(CategoriaGrcs::EmpregadosMensal);
    ASSERT_EQ(lista.size(), 4u);
    // Company 7 without taker, union 01 and 02; with taker T1; company 8.
    EXPECT_EQ(lista[0].codEmp, Company);
    const auto acha = [&](const QString &tomador, const QString &sind) {
        for (const auto &l : lista)
            if (l.codEmp == Company && l.codTomador == tomador && l.cdsind.trimmed() == sind)
                return l;
        ADD_FAILURE() << tomador.toStdString() << sind.toStdString();
        return LinhaListaGrcs{};
    };
    const LinhaListaGrcs sind01 = acha(QString(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(sind01.total, 30);

    // No taker on the row: every line of union 01 counts, the T1 one included.
    ValoresGrcs v = calc.calcula(CategoriaGrcs::EmpregadosMensal, Company, 0, sind01);
    EXPECT_DOUBLE_EQ(v.valor, 30);
    EXPECT_EQ(v.contribuintes, 2);
    EXPECT_EQ(v.empregados, 2);
    EXPECT_DOUBLE_EQ(v.remuneracao, 2500);

    v = calc.calcula(CategoriaGrcs::EmpregadosMensal, Company, 0, acha(QStringLiteral("T1"), QStringLiteral("01")));
    EXPECT_DOUBLE_EQ(v.valor, 25);
    EXPECT_EQ(v.contribuintes, 1);
    EXPECT_DOUBLE_EQ(v.remuneracao, 1000);

    v = calc.calcula(CategoriaGrcs::EmpregadosMensal, Company, 0, acha(QString(), QStringLiteral("02")));
    EXPECT_DOUBLE_EQ(v.valor, 20);
    EXPECT_EQ(v.contribuintes, 1);
    EXPECT_DOUBLE_EQ(v.remuneracao, 900);

    // Another company's row neither filters nor gives its total.
    v = calc.calcula(CategoriaGrcs::EmpregadosMensal, 8, 0, sind01);
    EXPECT_DOUBLE_EQ(v.valor, 0);
    EXPECT_EQ(v.contribuintes, 1);
}

TEST_F(CalculoGrcsTest, OneDaysWorkFromTheDatabaseAndTheOtherCategories)
{
    linha(Company, Employee, "502", 30);
    linha(Company, Employee, "503", 12.5);
    linha(Company, Employee, "100", 1500);
    linha(Company, QStringLiteral("00013"), "100", 800);
    linha(Company, QStringLiteral("00014"), "503", 40);
    CalculoGrcs calc(dm->DB_Main, dm->Tran_Main);
    calc.setPeriodo(QStringLiteral("03/2025"));
    const auto lista = calc.lista(CategoriaGrcs::EmpregadosUmDia);
    ASSERT_FALSE(lista.empty());
    double soma = 0;
    for (const auto &l : lista)
        soma += l.total;
    EXPECT_DOUBLE_EQ(soma, 82.5);
    const ValoresGrcs v = calc.calcula(CategoriaGrcs::EmpregadosUmDia, Company, 0, std::nullopt);
    EXPECT_DOUBLE_EQ(v.valor, 82.5);
    EXPECT_EQ(v.contribuintes, 2);
    EXPECT_EQ(v.empregados, 3);
    EXPECT_DOUBLE_EQ(v.remuneracao, 2300);
    for (CategoriaGrcs c : {CategoriaGrcs::ProfissionalLiberal, CategoriaGrcs::Autonomo}) {
        const ValoresGrcs nada = calc.calcula(c, Company, 100000, lista.front());
        EXPECT_DOUBLE_EQ(nada.valor, 0);
        EXPECT_DOUBLE_EQ(nada.capital, 0);
        EXPECT_EQ(nada.empregados, 0);
    }
}

} // namespace
