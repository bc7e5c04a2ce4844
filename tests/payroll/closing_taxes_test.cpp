#include "payroll/PayrollPass.h"
#include "payroll/PayrollSteps.h"
#include "platform/db/Query.h"
#include "tests/payroll/tributos_fixture.h"

#include <cmath>

using namespace kx::payroll;

namespace {

// A whole monthly run of the employee on the shipped tables: the closing
// with the run's own INSS, income tax and net pay.
class ClosingTaxesTest : public TributosTest
{
protected:
    void SetUp() override
    {
        TributosTest::SetUp();
        rubrica("441", "FGTS DEP", "FGTSDEP", "R", "FD", "N", "N");
        rubrica("950", "ARREDONDAMENTO", "ARRED", "R", "WR", "N", "N");
        rubrica("951", "ARREDONDAMENTO ANTERIOR", "ARRANT", "D", "WD", "N", "N");
        exec(QStringLiteral("update P_PTRD set FGTS = 'S' where CODCH = '001'"));
        exec(QStringLiteral("update P_FOLHA set CAT = 101 where MAT = :p0"), {Employee});
        exec(QStringLiteral("update O_VARIAVEL set TCF = 'S'"));
        dm->OS_Variavel->close();
        dm->OS_Variavel->open();
        dm->PS_Ptrd->open();
        dm->TS_Caf->open();
    }

    void entrada(const char *data, double qtd, const QString &codch = QStringLiteral("001"))
    {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                            "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, :p0, :p1, :p2, :p3)"),
             {Employee, codch, qtd, QDate::fromString(QLatin1String(data), QStringLiteral("dd/MM/yyyy"))});
    }

    // A month of the salary and, when there are any, absences of that value.
    void salarioEFaltas(double salario, double faltas)
    {
        exec(QStringLiteral("delete from P_PROVENTOS"));
        exec(QStringLiteral("delete from P_MOVIMENTACAO"));
        entrada("10/03/2024", salario);
        if (faltas > 0)
            entrada("10/03/2024", faltas, QStringLiteral("020"));
        roda(QStringLiteral("03/2024"));
    }

    void roda(const QString &cp)
    {
        mes(cp);
        ParametrosExecucao p;
        p.tipo = 0;
        p.modo = 2;
        p.cp = cp;
        p.pgtoMensal = e.mes_fim.toString(QStringLiteral("dd/MM/yyyy"));
        PassosFolha passos;
        ExecucaoFolha run(*dm, e, passos, {});
        ASSERT_TRUE(run.executa(p, {}).isEmpty());
        ASSERT_FALSE(run.indisponivel());
    }

    double soma(const QString &gprov, const QDate &mesFim)
    {
        return scalar(QStringLiteral("select coalesce(sum(p.VALOR), 0) from P_PROVENTOS p join P_PTRD r on r.CODCH = "
                                     "p.CODCH where r.GPROV = :p0 and p.DATAP between :p1 and :p2"),
                      {gprov, QDateTime(mesFim.addDays(1 - mesFim.day()), QTime(0, 0)), QDateTime(mesFim, QTime(23, 59))})
            .toDouble();
    }

    double alfgts()
    {
        return scalar(QStringLiteral("select ALFGTS from O_IM where ANO = 2024 and MES = 3")).toDouble();
    }
};

} // namespace

TEST_F(ClosingTaxesTest, NetPayOfTheMonthRoundedBeforeTheIncomeTax)
{
    const struct
    {
        const char *arred;
        double arredondamento;
    } casos[] = {{"2", 0.82}, {"1", 0.02}, {"0", 0}};
    for (const auto &c : casos) {
        exec(QStringLiteral("delete from P_PROVENTOS"));
        exec(QStringLiteral("delete from P_MOVIMENTACAO"));
        empresa(QStringLiteral("ARRED = %1").arg(QLatin1String(c.arred)));
        entrada("10/03/2024", 3000);
        roda(QStringLiteral("03/2024"));
        const QDate marco(2024, 3, 31);
        // the official contribution of 3000,00 in 2024: 105,90 + 112,92 + 40,00
        const double inss = soma(QStringLiteral("IN"), marco);
        EXPECT_NEAR(inss, 258.82, 0.001) << c.arred;
        const double wr = soma(QStringLiteral("WR"), marco);
        EXPECT_NEAR(wr, c.arredondamento, 0.001) << c.arred;
        if (wr > 0) {
            const qint64 centavos = std::llround((3000 - inss + wr) * 100);
            EXPECT_EQ(centavos % (QLatin1String(c.arred) == QLatin1String("2") ? 100 : 10), 0) << c.arred;
        }
        // the closing's order: salary, INSS, rounding, income tax, FGTS deposit
        QStringList codigos;
        for (const QString &l : linhas())
            codigos << l.section(QLatin1Char(' '), 0, 0);
        codigos.removeDuplicates();
        QStringList esperado = {"001", "501"};
        if (wr > 0)
            esperado << "950";
        esperado << "550" << "441";
        EXPECT_EQ(codigos, esperado) << c.arred;
        EXPECT_TRUE(linhas(QStringLiteral("FD")).first().startsWith(
            QStringLiteral("441 M %1 %2|").arg(QString::number(3000 * alfgts() / 100, 'f', 4), textoPercentual(alfgts()))));
    }
}

// Absences are pay not received: they come off the INSS base and the income
// of both income-tax roads (3.000,00 less 564,80 at 7,5 % less 169,44).
TEST_F(ClosingTaxesTest, AbsencesComeOffTheIncomeOfBothIncomeTaxRoads)
{
    const struct
    {
        double salario, faltas, inss, ir;
    } casos[] = {{4000, 1000, 258.82, 13.20}, {4000, 0, 378.82, 133.84}, {3000, 0, 258.82, 13.20}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.faltas);
        salarioEFaltas(c.salario, c.faltas);
        const QDate marco(2024, 3, 31);
        EXPECT_NEAR(soma(QStringLiteral("FA"), marco), c.faltas, 0.001);
        EXPECT_NEAR(soma(QStringLiteral("IN"), marco), c.inss, 0.001);
        EXPECT_NEAR(soma(QStringLiteral("IR"), marco), c.ir, 0.001);
    }
}

// The family allowance's pay limit (1.819,26 in 2024) is met by the pay the
// employee received: the month's INSS base, absences off.
TEST_F(ClosingTaxesTest, TheFamilyAllowanceLimitLooksAtThePayLessAbsences)
{
    rubrica("420", "SALARIO FAMILIA", "SAL FAM", "R", "SF", "N", "N");
    dependente(QStringLiteral("ANA"), QDate(2015, 4, 2));
    const struct
    {
        double salario, faltas, abono;
    } casos[] = {{1900.00, 100.00, 62.04}, {1919.26, 100.00, 62.04}, {1919.27, 100.00, 0},
                 {1900.00, 0, 0},          {1819.26, 0, 62.04}};
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.salario).arg(c.faltas).toStdString());
        salarioEFaltas(c.salario, c.faltas);
        EXPECT_NEAR(soma(QStringLiteral("SF"), QDate(2024, 3, 31)), c.abono, 0.001);
    }
}

TEST_F(ClosingTaxesTest, NextMonthDiscountsTheRounding)
{
    empresa(QStringLiteral("ARRED = 2"));
    entrada("10/03/2024", 3000);
    roda(QStringLiteral("03/2024"));
    entrada("10/04/2024", 3000);
    roda(QStringLiteral("04/2024"));
    EXPECT_NEAR(soma(QStringLiteral("WD"), QDate(2024, 4, 30)), 0.82, 0.001);
    EXPECT_NEAR(soma(QStringLiteral("WD"), QDate(2024, 3, 31)), 0, 0.001);
    // April's net, with March's rounding discounted, is rounded again to a whole unit
    const double liquido = 3000 - soma(QStringLiteral("IN"), QDate(2024, 4, 30)) - 0.82
                         + soma(QStringLiteral("WR"), QDate(2024, 4, 30));
    EXPECT_EQ(std::llround(liquido * 100) % 100, 0);
}

TEST_F(ClosingTaxesTest, SalaryDifferenceWithItsInss)
{
    rubrica("070", "DIFERENCA SALARIAL", "DIFSAL", "R", "DS", "S", "S");
    entrada("10/03/2024", 3000);
    mes(QStringLiteral("03/2024"), QStringLiteral("B"));
    ParametrosExecucao p;
    p.tipo = 6;
    p.modo = 2;
    p.cp = QStringLiteral("03/2024");
    p.pgtoMensal = QStringLiteral("05/04/2024");
    PassosFolha passos;
    QStringList perguntas;
    ExecucaoFolha run(*dm, e, passos, [&perguntas](const QString &, const QString &prompt, QString &valor) {
        perguntas << prompt;
        valor = QStringLiteral("1000,00");
        return true;
    });
    ASSERT_TRUE(run.executa(p, {}).isEmpty());
    EXPECT_EQ(perguntas, QStringList{"JOSÉ DA SILVA  Entre com o Valor: "});
    const QStringList l = linhas();
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.first(), "070 B 1000.0000 |");
    // the difference alone bears INSS, and no income tax is taken
    EXPECT_NEAR(soma(QStringLiteral("IN"), QDate(2024, 3, 31)), 75, 0.001);
    EXPECT_EQ(linhas(QStringLiteral("IR")), QStringList{});
}
