#include "common/NumberFormat.h"
#include "payroll/PayrollPass.h"
#include "payroll/PayrollSteps.h"
#include "platform/db/Query.h"
#include "tests/payroll/tributos_fixture.h"

#include <QRandomGenerator>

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

    // The month's run, by a run object of its own unless one is given.
    void roda(const QString &cp, ExecucaoFolha *dada = nullptr)
    {
        mes(cp);
        ParametrosExecucao p;
        p.tipo = 0;
        p.modo = 2;
        p.cp = cp;
        p.pgtoMensal = e.mes_fim.toString(QStringLiteral("dd/MM/yyyy"));
        PassosFolha passos;
        ExecucaoFolha propria(*dm, e, passos, {});
        ExecucaoFolha &run = dada ? *dada : propria;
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

    // The month's pay split between service takers: one salary input each
    // ("" for an input without one).
    void partes(const QString &cp, const QList<QPair<QString, double>> &porTomador)
    {
        exec(QStringLiteral("delete from P_PROVENTOS"));
        exec(QStringLiteral("delete from P_MOVIMENTACAO"));
        const QDate dia = QDate::fromString(QStringLiteral("10/") + cp, QStringLiteral("dd/MM/yyyy"));
        for (const auto &t : porTomador) {
            if (!t.first.isEmpty()
                && scalar(QStringLiteral("select count(*) from P_TOMADOR where COD_EMP = 7 and COD_TOMADOR = :p0"),
                          {t.first})
                           .toInt()
                       == 0)
                exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) "
                                    "values (7, :p0, :p0, 'S')"),
                     {t.first});
            exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM, COD_TOMADOR) "
                                "values (gen_id(GEN_P_MOVIMENTACAO, 1), 7, :p0, '001', :p1, :p2, :p3)"),
                 {Employee, t.second, dia, t.first.isEmpty() ? QVariant() : QVariant(t.first)});
        }
        roda(cp);
    }

    // The month's lines of a group, by service taker ("" for none).
    QMap<QString, double> porTomador(const QString &gprov)
    {
        QMap<QString, double> r;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select coalesce(p.COD_TOMADOR, ''), sum(p.VALOR) from P_PROVENTOS p join P_PTRD r "
                                "on r.CODCH = p.CODCH where r.GPROV = :g group by 1"));
        q.setParam(QStringLiteral("g"), gprov);
        for (q.open(); !q.eof(); q.next())
            r.insert(q.value(0).toString().trimmed(), RoundHalfEven(q.value(1).toDouble()));
        return r;
    }

    static double total(const QMap<QString, double> &m)
    {
        double t = 0;
        for (double v : m)
            t += v;
        return RoundHalfEven(t);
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

// A run reads the items, the indices and the tax tables once for all its
// employees; the same run started again, for another month and after an item
// changed, works on that month's law and on the items as they are now.
TEST_F(ClosingTaxesTest, EachRunReadsItsMonthsTablesAndItemsAgain)
{
    PassosFolha passos;
    ExecucaoFolha run(*dm, e, passos, {});
    auto mensal = [&](const QString &cp) {
        exec(QStringLiteral("delete from P_MOVIMENTACAO"));
        entrada(qPrintable(QStringLiteral("10/") + cp), 4000);
        roda(cp, &run);
    };
    auto codigos = [&](const QString &gprov) {
        QStringList c;
        for (const QString &l : linhas(gprov))
            c << l.section(QLatin1Char(' '), 0, 0);
        c.removeDuplicates();
        return c;
    };

    mensal(QStringLiteral("03/2024"));
    const QDate marco24(2024, 3, 31), marco26(2026, 3, 31);
    // 1.412,00 x 7,5 % + 1.254,68 x 9 % + 1.333,32 x 12 % = 378,8196
    EXPECT_NEAR(soma(QStringLiteral("IN"), marco24), 378.82, 0.001);
    // 4.000,00 less the simplified 564,80 = 3.435,20 x 15 % - 381,44
    EXPECT_NEAR(soma(QStringLiteral("IR"), marco24), 133.84, 0.001);
    EXPECT_EQ(codigos(QStringLiteral("IN")), QStringList{"501"});

    // a monthly INSS item coded before the one in use
    rubrica("500", "INSS MENSAL", "INSS", "D", "IN", "N", "N");
    mensal(QStringLiteral("03/2026"));
    // 1.621,00 x 7,5 % + 1.281,84 x 9 % + 1.097,16 x 12 % = 368,5998
    EXPECT_NEAR(soma(QStringLiteral("IN"), marco26), 368.60, 0.001);
    // the tax of 4.000,00 (under 312,89 on either deduction) is taken off whole
    // by the reduction for incomes up to 5.000,00 from 2026
    EXPECT_NEAR(soma(QStringLiteral("IR"), marco26), 0, 0.001);
    EXPECT_EQ(codigos(QStringLiteral("IN")), (QStringList{"501", "500"}));
    EXPECT_NEAR(soma(QStringLiteral("IN"), marco24), 378.82, 0.001);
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

// An employee whose month is split between service takers pays the INSS and
// income tax of his whole month; each taker's lines carry the share of his
// part of the pay, the last one what the others left.
TEST_F(ClosingTaxesTest, AMonthSplitBetweenServiceTakersIsTaxedWhole)
{
    using Partes = QMap<QString, double>;
    const struct
    {
        const char *caso;
        double t01, t02;
        Partes inss, ir;
        int faixas;
    } casos[] = {
        // 258,82 on 3.000,00 (not 2 x 113,82); 27,00 simplified (each half alone is exempt)
        {"metades", 1500, 1500, {{"T01", 129.41}, {"T02", 129.41}}, {{"T01", 13.50}, {"T02", 13.50}}, 3},
        // each bracket line split a third and two thirds: 35,30 + 37,64 + 13,33 and the rest;
        // the first taker's 9,00 of tax is withheld, the month's tax being above 10,00
        {"um terço", 1000, 2000, {{"T01", 86.27}, {"T02", 172.55}}, {{"T01", 9.00}, {"T02", 18.00}}, 3},
        // 10.000,00 is above the ceiling: 908,86 once (not 2 x 518,82); income tax on
        // 10.000,00 less 908,86 at 27,5 % less 884,96 = 1.615,10
        {"teto", 5000, 5000, {{"T01", 454.43}, {"T02", 454.43}}, {{"T01", 807.55}, {"T02", 807.55}}, 4},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        partes(QStringLiteral("01/2024"), {{QStringLiteral("T01"), c.t01}, {QStringLiteral("T02"), c.t02}});
        EXPECT_EQ(porTomador(QStringLiteral("IN")), c.inss);
        EXPECT_EQ(porTomador(QStringLiteral("IR")), c.ir);
        // each taker keeps his own pay and a line per bracket, nothing written twice
        EXPECT_EQ(porTomador(QStringLiteral("SM")), (Partes{{"T01", c.t01}, {"T02", c.t02}}));
        for (const char *t : {"T01", "T02"})
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_PROVENTOS where COD_TOMADOR = :p0 and CODCH = '501'"),
                             {QLatin1String(t)})
                          .toInt(),
                      c.faixas)
                << t;
    }
}

// Whatever the split, the takers' lines sum to the contribution and the tax
// of the same pay earned from one taker alone, to the cent.
TEST_F(ClosingTaxesTest, SplitLinesAddUpToTheWholeMonthsTaxes)
{
    QRandomGenerator gerador(20240131);
    for (int i = 0; i < 8; ++i) {
        const int n = 2 + int(gerador.bounded(3));
        QList<QPair<QString, double>> partes_;
        double soma = 0;
        for (int t = 0; t < n; ++t) {
            const double v = double(10000 + gerador.bounded(450000)) / 100;
            partes_.append({QStringLiteral("T%1").arg(t + 1, 2, 10, QLatin1Char('0')), v});
            soma += v;
        }
        soma = RoundHalfEven(soma);
        SCOPED_TRACE(QStringLiteral("%1 tomadores, %2").arg(n).arg(soma, 0, 'f', 2).toStdString());
        partes(QStringLiteral("01/2024"), {{QString(), soma}});
        const double inss = total(porTomador(QStringLiteral("IN"))), ir = total(porTomador(QStringLiteral("IR")));
        ASSERT_GT(inss, 0);
        partes(QStringLiteral("01/2024"), partes_);
        const QMap<QString, double> inssPartes = porTomador(QStringLiteral("IN")), irPartes = porTomador(QStringLiteral("IR"));
        EXPECT_EQ(inssPartes.size(), n);
        EXPECT_DOUBLE_EQ(total(inssPartes), inss);
        EXPECT_DOUBLE_EQ(total(irPartes), ir);
        EXPECT_DOUBLE_EQ(total(porTomador(QStringLiteral("SM"))), soma);
    }
}
