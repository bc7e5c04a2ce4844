#include "taxes/CalculoDas.h"
#include "tests/support/TestPaths.h"
#include "taxes/DarfBases.h"
#include "taxes/ProtocoloDas.h"

#include "platform/print/TextPrintJob.h"
#include "updater/lookup/LookupFiles.h"

#include <gtest/gtest.h>

using namespace kx::taxes;

namespace {

// The bands as shipped to the offices.
QList<FaixaSimples> faixasEnviadas()
{
    const auto dados = kx::lookup::LookupDataFile::read((kx::test::sourceDir() + QStringLiteral("/updater/files/TabTxtD.txt")));
    QList<FaixaSimples> r;
    for (const auto &secao : dados.sectionsOf(QStringLiteral("T_AL_SN")))
        for (const auto &linha : secao.rows) {
            QVariantMap v;
            for (int i = 0; i < linha.columns.size(); ++i)
                v.insert(linha.columns[i], linha.values[i]);
            r.append({v[QStringLiteral("COD_SN")].toString().trimmed(), v[QStringLiteral("PERIODOI")].toDate(),
                      v[QStringLiteral("PERIODOF")].toDate(), v[QStringLiteral("RI")].toDouble(),
                      v[QStringLiteral("RS")].toDouble(), v[QStringLiteral("AL")].toDouble(),
                      v[QStringLiteral("PD")].toDouble()});
        }
    return r;
}

const QDate Inicio(2024, 3, 1);
const QDate Fim(2024, 3, 31);

qint64 centavos(double v)
{
    return emCentavos(v);
}

EntradaServico servico(const QString &anexo, double faturamentoMes, double folhaMes, double receitaMes)
{
    EntradaServico e;
    e.cp = QStringLiteral("03/2024");
    e.Anexo = anexo;
    e.inicio = Inicio;
    e.fim = Fim;
    for (int i = 0; i < 12; ++i) {
        MesDas m;
        m.mes = QDate(2023, 3, 1).addMonths(i);
        m.faturamento = faturamentoMes;
        m.folha = folhaMes;
        e.meses.append(m);
    }
    e.receitaMes = receitaMes;
    e.rbt12 = calculaRbt12(QList<double>(12, faturamentoMes), receitaMes, 12);
    e.faixas = faixasEnviadas();
    return e;
}

// An RBT12 of twelve months of activity.
Rbt12 dozeMesesDe(double rbt12)
{
    Rbt12 r;
    r.valor = rbt12;
    return r;
}

EntradaComercio comercio(const QString &anexo, double base, const Rbt12 &rbt12)
{
    EntradaComercio e;
    e.cp = QStringLiteral("03/2024");
    e.Anexo = anexo;
    e.vendas = true;
    e.base = base;
    e.rbt12 = rbt12;
    e.inicio = Inicio;
    e.fim = Fim;
    e.faixas = faixasEnviadas();
    return e;
}

} // namespace

// Every annex's six bands from 2018, from 0 to 4.800.000,00, no gap between
// them, still in force.
TEST(DasFaixas, TheShippedAnnexesCoverTheWholeRevenueWithoutGaps)
{
    const QList<FaixaSimples> todas = faixasEnviadas();
    for (const char *a : {"AX I", "AX II", "AX III", "AX IV", "AX V"}) {
        const QList<FaixaSimples> f = faixasDoAnexo(todas, QLatin1String(a), Inicio, Fim);
        ASSERT_EQ(f.size(), 6) << a;
        EXPECT_EQ(f.first().RI, 0) << a;
        EXPECT_EQ(f.first().PD, 0) << a;
        EXPECT_EQ(f.last().RS, 4800000) << a;
        for (int i = 1; i < f.size(); ++i)
            EXPECT_EQ(centavos(f[i].RI), centavos(f[i - 1].RS) + 1) << a << " faixa " << i + 1;
        EXPECT_TRUE(faixasDoAnexo(todas, QLatin1String(a), QDate(2017, 12, 1), QDate(2017, 12, 31)).isEmpty()) << a;
    }
}

// Band and effective rate against figures worked by hand from the annexes of
// LC 123/2006 as amended by LC 155/2016.
TEST(DasFaixas, TheBandAndTheEffectiveRateOfATwelveMonthRevenue)
{
    struct Caso
    {
        const char *anexo;
        double rbt12;
        double al, pd;
        double efetiva; // percent
    };
    const Caso casos[] = {
        {"AX I", 180000, 4, 0, 4},
        {"AX I", 180000.01, 7.3, 5940, (180000.01 * 0.073 - 5940) / 180000.01 * 100},
        {"AX I", 600000, 9.5, 13860, 7.19},
        {"AX II", 4000000, 30, 720000, 12},
        {"AX III", 500000, 13.5, 17640, 9.972},
        {"AX IV", 1000000, 14, 39780, 10.022},
        {"AX V", 200000, 18, 4500, 15.75},
        {"AX I", 5000000, 19, 378000, 11.44}, // above the table: its last band
    };
    const QList<FaixaSimples> todas = faixasEnviadas();
    for (const Caso &c : casos) {
        const QList<FaixaSimples> f = faixasDoAnexo(todas, QLatin1String(c.anexo), Inicio, Fim);
        const FaixaSimples *faixa = faixaDaReceita(f, c.rbt12);
        ASSERT_NE(faixa, nullptr) << c.anexo << " " << c.rbt12;
        EXPECT_DOUBLE_EQ(faixa->AL, c.al) << c.anexo << " " << c.rbt12;
        EXPECT_DOUBLE_EQ(faixa->PD, c.pd) << c.anexo << " " << c.rbt12;
        EXPECT_NEAR(aliquotaEfetiva(c.rbt12, *faixa), c.efetiva, 1e-9) << c.anexo << " " << c.rbt12;
    }
    EXPECT_EQ(faixaDaReceita({}, 1000), nullptr);
}

TEST(DasFaixas, ABandAppliesFromItsStartUntilItsEndOrWithoutEnd)
{
    const FaixaSimples aberta{QStringLiteral("AX I"), QDate(2018, 1, 1), QDate(), 0, 1, 1, 0};
    const FaixaSimples encerrada{QStringLiteral("AX I"), QDate(2018, 1, 1), QDate(2024, 2, 29), 0, 1, 1, 0};
    const FaixaSimples ateOFim{QStringLiteral("AX I"), QDate(2018, 1, 1), QDate(2024, 3, 31), 0, 1, 1, 0};
    const FaixaSimples futura{QStringLiteral("AX I"), QDate(2024, 3, 2), QDate(), 0, 1, 1, 0};
    EXPECT_TRUE(faixaVigente(aberta, Inicio, Fim));
    EXPECT_FALSE(faixaVigente(encerrada, Inicio, Fim));
    EXPECT_TRUE(faixaVigente(ateOFim, Inicio, Fim));
    EXPECT_FALSE(faixaVigente(futura, Inicio, Fim));
}

// Only annexes III and V move by the factor r; annex IV keeps its own bands.
TEST(DasFatorR, TheFactorRChoosesBetweenAnnexesThreeAndFiveOnly)
{
    struct Caso
    {
        const char *anexo;
        double r;
        const char *resultado;
    };
    const Caso casos[] = {
        {"AX V", 0.28, "AX III"},  {"AX V", 0.2799, "AX V"},   {"AX III", 0.2799, "AX V"},
        {"AX III", 0.5, "AX III"}, {"AX IV", 0.1, "AX IV"},    {"AX IV", 0.9, "AX IV"},
        {"AX I", 0.9, "AX I"},     {" AX V ", 0.3, "AX III"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(anexoPeloFatorR(QLatin1String(c.anexo), c.r), QLatin1String(c.resultado)) << c.anexo << " " << c.r;
}

// The services calculation: r over the twelve months, the band of RBT12,
// the effective rate on the month's revenue, the ISS of annexes IV and V.
TEST(DasServico, TheAmountFollowsTheFactorRAndTheBandOfTheTwelveMonths)
{
    struct Caso
    {
        const char *anexo;
        double faturamento, folha, receitaMes;
        const char *anexoFinal;
        double valor;
    };
    const Caso casos[] = {
        // RBT12 120.000,00, FS12 33.600,00: r 0,28, annex III band 1 at 6 %.
        {"AX V", 10000, 2800, 20000, "AX III", 1200.00},
        // FS12 33.588,00: r 0,2799, annex V band 1 at 15,5 %.
        {"AX V", 10000, 2799, 20000, "AX V", 3100.00},
        // RBT12 600.000,00 in annex IV: (600.000 x 10,2 % - 12.420) / 600.000 = 8,13 %.
        {"AX IV", 50000, 0, 40000, "AX IV", 3252.00},
        // RBT12 240.000,00, r 0,5, annex III band 2: (240.000 x 11,2 % - 9.360) / 240.000 = 7,3 %.
        {"AX III", 20000, 10000, 30000, "AX III", 2190.00},
    };
    for (const Caso &c : casos) {
        const ApuracaoDas a = apuraServico(servico(QLatin1String(c.anexo), c.faturamento, c.folha, c.receitaMes));
        EXPECT_EQ(a.Anexo, QLatin1String(c.anexoFinal)) << c.anexo << " " << c.folha;
        EXPECT_EQ(centavos(a.ValorDAS), centavos(c.valor)) << c.anexo << " " << c.folha;
    }
}

// The ISS inside the DAS is a share of the band's distribution table, not
// 2 % of the revenue: no such line, and the whole amount is paid.
TEST(DasServico, AnnexesFourAndFiveShowNoFlatIssLine)
{
    for (const char *anexo : {"AX V", "AX IV", "AX III"}) {
        const ApuracaoDas a = apuraServico(servico(QLatin1String(anexo), 10000, 0, 20000));
        for (const QString &l : a.linhas)
            EXPECT_FALSE(l.contains(QStringLiteral("ISS"))) << anexo << ": " << l.toStdString();
    }
    EXPECT_EQ(centavos(apuraServico(servico(QStringLiteral("AX V"), 10000, 0, 20000)).ValorDAS), 3100'00);
}

// A first month of activity: the month's revenue times twelve and r over the
// month's own payroll; with no revenue at all nothing is due, and the working
// says why.
TEST(DasServico, AFirstMonthOfActivityDividesByNothing)
{
    EntradaServico e = servico(QStringLiteral("AX V"), 0, 0, 10000);
    e.rbt12 = calculaRbt12(QList<double>(12, 0.0), 10000, 0);
    e.periodo.faturamento = 10000;
    e.periodo.folha = 2000;
    e.periodo.cpp = 600;
    e.periodo.fgts = 400;
    ApuracaoDas a = apuraServico(e);
    EXPECT_EQ(a.Anexo, QStringLiteral("AX III")); // r = 3.000 / 10.000
    EXPECT_EQ(centavos(a.ValorDAS), 600'00);        // RBT12 120.000,00, 6 %
    EXPECT_TRUE(a.linhas.join('\n').contains(QStringLiteral("Início de atividade: RBT12 = 10.000,00(Fat.Mês) * 12 = 120.000,00")));
    EXPECT_TRUE(a.linhas.contains(QStringLiteral("r : 36.000,00(Fol.Ult.12)/120.000,00(Fat.Ult.12) = 0,3")));

    e.receitaMes = 0;
    e.periodo = {};
    e.rbt12 = calculaRbt12(QList<double>(12, 0.0), 0, 0);
    a = apuraServico(e);
    EXPECT_EQ(a.ValorDAS, 0);
    EXPECT_EQ(a.Anexo, QStringLiteral("AX V"));
    EXPECT_EQ(a.linhas.last(), QStringLiteral("Sem faturamento nos 12 meses anteriores nem no mês: nada a recolher."));
    for (const QString &l : a.linhas)
        EXPECT_FALSE(l.contains(QStringLiteral("nan")) || l.contains(QStringLiteral("inf"))) << l.toStdString();
}

TEST(DasServico, APeriodWithoutBandsGivesNothingAndSaysSo)
{
    EntradaServico e = servico(QStringLiteral("AX V"), 10000, 0, 20000);
    e.cp = QStringLiteral("12/2017");
    e.inicio = QDate(2017, 12, 1);
    e.fim = QDate(2017, 12, 31);
    const ApuracaoDas a = apuraServico(e);
    EXPECT_EQ(a.ValorDAS, 0);
    EXPECT_EQ(a.linhas.last(),
              QStringLiteral("Não há faixa do AX V em vigor em 12/2017 na tabela do Simples Nacional: nada a recolher."));

    EntradaComercio c = comercio(QStringLiteral("AX I"), 50000, dozeMesesDe(600000));
    c.cp = e.cp;
    c.inicio = e.inicio;
    c.fim = e.fim;
    const ApuracaoDas b = apuraComercio(c);
    EXPECT_EQ(b.ValorDAS, 0);
    EXPECT_TRUE(b.linhas.contains(
        QStringLiteral("Não há faixa do AX I em vigor em 12/2017 na tabela do Simples Nacional: nada a recolher.")));
}

// The month's base at the effective rate of the twelve months before: annex
// I, base 50.000,00, RBT12 600.000,00 gives 7,19 % and 3.595,00 (not the 4 %
// of the first band on the month's base).
TEST(DasComercio, TheMonthsBaseGoesAtTheEffectiveRateOfTheTwelveMonths)
{
    struct Caso
    {
        const char *anexo;
        double base;
        Rbt12 rbt12;
        double valor;
        const char *aliquota;
    };
    const Caso casos[] = {
        {"AX I", 50000, dozeMesesDe(600000), 3595.00, "          7,19"},
        {"AX I", 50000, dozeMesesDe(150000), 2000.00, "          4,00"},
        {"AX II", 100000, dozeMesesDe(4000000), 12000.00, "         12,00"},
        // A first month: the month's revenue times twelve, 600.000,00.
        {"AX I", 50000, calculaRbt12(QList<double>(12, 0.0), 50000, 0), 3595.00, "          7,19"},
        {"AX I", 0, dozeMesesDe(600000), 0, "          0,00"},
    };
    for (const Caso &c : casos) {
        const ApuracaoDas a = apuraComercio(comercio(QLatin1String(c.anexo), c.base, c.rbt12));
        EXPECT_EQ(centavos(a.ValorDAS), centavos(c.valor)) << c.anexo << " " << c.base << " " << c.rbt12.valor;
        ASSERT_GE(a.linhas.size(), 3);
        EXPECT_EQ(a.linhas[a.linhas.size() - 2], QStringLiteral("       Alíquota: ") + QLatin1String(c.aliquota));
        EXPECT_EQ(a.linhas.last(), QStringLiteral("Simples a pagar: ") + valorComercio(c.valor));
    }
}

TEST(DasComercio, TheYearsTableAndTheThreeLines)
{
    EntradaComercio e = comercio(QStringLiteral("AX I"), 50000, dozeMesesDe(600000));
    e.meses[0] = 20000;
    e.meses[1] = 40000;
    e.meses[2] = 45000;
    const QStringList l = apuraComercio(e).linhas;
    const QStringList esperado{
        QStringLiteral("  MÊS/ANO           FATURAMENTO VENDAS"),
        QString(33, '-'),
        QStringLiteral("| 01/2024 |           20.000,00 |"),
        QStringLiteral("| 02/2024 |           40.000,00 |"),
        QStringLiteral("| 03/2024 |           45.000,00 |"),
        QStringLiteral("| 04/2024 |                0,00 |"),
    };
    EXPECT_EQ(l.mid(0, 6), esperado);
    EXPECT_EQ(l[14], QString(33, '-'));
    EXPECT_EQ(l[15], QString());
    EXPECT_EQ(l[16], QStringLiteral("Apuração do Simples Nacional do MÊS/ANO:03/2024 Anexo:AX I"));
    EXPECT_EQ(l[17], QString(59, '-'));
    EXPECT_EQ(l.mid(18), (QStringList{QStringLiteral("Base de Cálculo:      50.000,00"),
                                      QStringLiteral("       Alíquota:           7,19"),
                                      QStringLiteral("Simples a pagar:       3.595,00")}));

    // Neither branch: only the three lines, with zeros.
    e.vendas = false;
    e.base = 0;
    EXPECT_EQ(apuraComercio(e).linhas, (QStringList{QStringLiteral("Base de Cálculo:           0,00"),
                                                    QStringLiteral("       Alíquota:           0,00"),
                                                    QStringLiteral("Simples a pagar:           0,00")}));
}

// The months of activity before a month: the month of the start counts
// whole, whatever its day.
TEST(DasRbt12, MonthsOfActivityCountTheStartMonthWhole)
{
    const struct
    {
        QDate inicio, mes;
        int meses;
    } casos[] = {
        {QDate(2024, 3, 20), QDate(2024, 3, 1), 0},  {QDate(2024, 5, 1), QDate(2024, 3, 1), 0},
        {QDate(2024, 2, 29), QDate(2024, 3, 1), 1},  {QDate(2024, 1, 15), QDate(2024, 3, 1), 2},
        {QDate(2023, 4, 1), QDate(2024, 3, 1), 11},  {QDate(2023, 3, 31), QDate(2024, 3, 1), 12},
        {QDate(2015, 1, 5), QDate(2024, 3, 1), 12},
    };
    for (const auto &c : casos)
        EXPECT_EQ(mesesDeAtividade(c.inicio, c.mes), c.meses) << c.inicio.toString().toStdString();
}

// The DAS of a month by LC 123/2006 as amended by LC 155/2016, case by case:
// RBT12 from the months of activity (art. 18, §§ 1 and 2), the band of the
// published annex, the effective rate (RBT12 x AL - PD) / RBT12 on the
// activity's revenue of the month, the factor r between annexes III and V
// (§§ 5-J, 5-M, 24) and the limits (arts. 3º, II, and 13-A).
TEST(DasLei, TheMonthsAmountByTheLaw)
{
    enum Aviso { Nenhum = 0, Sublimite = 1, Limite = 2 };
    struct Caso
    {
        const char *nome;
        const char *anexo;
        int meses;          // months of activity before the month (12: a year or more)
        double porMes;      // the company's whole revenue in each of them
        double ultimo;      // when not 0, the revenue of the month just before instead
        double receitaMes;  // the company's whole revenue of the month
        double base;        // the activity's revenue of the month
        double folhaMes;    // gross pay + CPP + FGTS of each month of activity and of the month
        // By the law, worked by hand:
        double rbt12;
        const char *anexoFinal;
        double al, pd; // the band of the published annex
        double das;
        int avisos;
    };
    const Caso casos[] = {
        // 30.000 x 12 = 360.000; (360.000 x 7,3 % - 5.940) / 360.000 = 5,65 %.
        {"1º mês, anexo I", "AX I", 0, 0, 0, 30000, 30000, 0, 360000, "AX I", 7.3, 5940, 1695.00, Nenhum},
        // (3 x 30.000) / 3 x 12 = 360.000, not 90.000 at 4 % (1.200,00).
        {"4º mês, anexo I", "AX I", 3, 30000, 0, 30000, 30000, 0, 360000, "AX I", 7.3, 5940, 1695.00, Nenhum},
        // 40.000 x 12 = 480.000; r = 144.000 / 480.000 = 0,30; 9,825 %.
        {"7º mês, anexo III", "AX III", 6, 40000, 0, 40000, 40000, 12000, 480000, "AX III", 13.5, 17640, 3930.00, Nenhum},
        // 70.000 x 12 = 840.000; (840.000 x 11,2 % - 22.500) / 840.000 = 8,5214 %.
        {"1º mês, anexo II", "AX II", 0, 0, 0, 70000, 70000, 0, 840000, "AX II", 11.2, 22500, 5965.00, Nenhum},
        {"2º mês, anexo II", "AX II", 1, 70000, 0, 70000, 70000, 0, 840000, "AX II", 11.2, 22500, 5965.00, Nenhum},
        // 11 x 20.000 / 11 x 12 = 240.000; 4,825 %.
        {"12º mês, anexo I", "AX I", 11, 20000, 0, 25000, 25000, 0, 240000, "AX I", 7.3, 5940, 1206.25, Nenhum},
        {"13º mês, anexo I", "AX I", 12, 10000, 0, 10000, 10000, 0, 120000, "AX I", 4, 0, 400.00, Nenhum},
        {"180.000,00", "AX I", 12, 15000, 0, 10000, 10000, 0, 180000, "AX I", 4, 0, 400.00, Nenhum},
        {"180.000,01", "AX I", 12, 15000, 15000.01, 10000, 10000, 0, 180000.01, "AX I", 7.3, 5940, 400.00, Nenhum},
        {"360.000,00", "AX I", 12, 30000, 0, 10000, 10000, 0, 360000, "AX I", 7.3, 5940, 565.00, Nenhum},
        {"360.000,01", "AX I", 12, 30000, 30000.01, 10000, 10000, 0, 360000.01, "AX I", 9.5, 13860, 565.00, Nenhum},
        // (4.000.000 x 19 % - 378.000) / 4.000.000 = 9,55 %.
        {"acima de 3,6 M", "AX I", 12, 333333.33, 333333.37, 300000, 300000, 0, 4000000, "AX I", 19, 378000, 28650.00,
         Sublimite},
        // Still the last band: (6.000.000 x 19 % - 378.000) / 6.000.000 = 12,7 %.
        {"acima de 4,8 M", "AX I", 12, 500000, 0, 500000, 500000, 0, 6000000, "AX I", 19, 378000, 63500.00,
         Sublimite | Limite},
        {"4,8 M exatos", "AX V", 12, 400000, 0, 400000, 400000, 0, 4800000, "AX V", 30.5, 540000, 77000.00, Sublimite},
        {"4.800.000,01", "AX V", 12, 400000, 400000.01, 400000, 400000, 0, 4800000.01, "AX V", 30.5, 540000, 77000.00,
         Sublimite | Limite},
        {"3.600.000,01, anexo III", "AX III", 12, 300000, 300000.01, 300000, 300000, 100000, 3600000.01, "AX III", 33,
         648000, 45000.00, Sublimite},
        // r = 33.600 / 120.000 = 0,28: annex III.
        {"r 0,28", "AX V", 12, 10000, 0, 20000, 20000, 2800, 120000, "AX III", 6, 0, 1200.00, Nenhum},
        // r = 33.588 / 120.000 = 0,2799: annex V.
        {"r 0,2799", "AX V", 12, 10000, 0, 20000, 20000, 2799, 120000, "AX V", 15.5, 0, 3100.00, Nenhum},
        // Gross 25.000 + FGTS 2.000 (the slip's employees' share is in the
        // gross) over an RBT12 of 100.000: r 0,27, annex V.
        {"r 0,27", "AX III", 12, 8333.33, 8333.37, 10000, 10000, 2250, 100000, "AX V", 15.5, 0, 1550.00, Nenhum},
        // Sales 50.000 and services 5.000 a month: one RBT12 of 660.000 for both.
        {"duas atividades, vendas", "AX I", 12, 55000, 0, 58000, 50000, 0, 660000, "AX I", 9.5, 13860, 3700.00, Nenhum},
        {"duas atividades, serviços r 0,28", "AX III", 12, 55000, 0, 58000, 8000, 15400, 660000, "AX III", 13.5, 17640,
         866.18, Nenhum},
        {"duas atividades, serviços sem folha", "AX III", 12, 55000, 0, 58000, 8000, 0, 660000, "AX V", 19.5, 9900,
         1440.00, Nenhum},
        {"anexo IV sem fator r", "AX IV", 12, 50000, 0, 40000, 40000, 0, 600000, "AX IV", 10.2, 12420, 3252.00, Nenhum},
        {"anexo V, 2ª faixa", "AX V", 12, 20000, 0, 20000, 20000, 0, 240000, "AX V", 18, 4500, 3225.00, Nenhum},
        {"anexo III, 4ª faixa", "AX III", 12, 100000, 0, 100000, 100000, 30000, 1200000, "AX III", 16, 35640, 13030.00,
         Nenhum},
        {"anexo II, 5ª faixa", "AX II", 12, 200000, 0, 200000, 200000, 0, 2400000, "AX II", 14.7, 85500, 22275.00,
         Nenhum},
        // r of the first month = 3.000 / 10.000.
        {"1º mês, serviços r 0,30", "AX V", 0, 0, 0, 10000, 10000, 3000, 120000, "AX III", 6, 0, 600.00, Nenhum},
        {"1º mês, serviços sem folha", "AX V", 0, 0, 0, 10000, 10000, 0, 120000, "AX V", 15.5, 0, 1550.00, Nenhum},
    };
    const QList<FaixaSimples> faixas = faixasEnviadas();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The table itself: the amount is the effective rate of the band on the base.
        EXPECT_EQ(centavos(c.das), centavos(c.base * (c.rbt12 * c.al / 100 - c.pd) / c.rbt12));

        QList<double> anteriores(12, 0.0);
        for (int i = 12 - c.meses; i < 12; ++i)
            anteriores[i] = c.porMes;
        if (c.ultimo != 0)
            anteriores[11] = c.ultimo;
        const Rbt12 rbt12 = calculaRbt12(anteriores, c.receitaMes, c.meses);
        EXPECT_EQ(centavos(rbt12.valor), centavos(c.rbt12));

        ApuracaoDas a;
        const QString anexo = QLatin1String(c.anexo);
        if (anexo == QLatin1String("AX III") || anexo == QLatin1String("AX IV") || anexo == QLatin1String("AX V")) {
            EntradaServico e = servico(anexo, 0, 0, c.base);
            for (int i = 0; i < 12; ++i) {
                e.meses[i].faturamento = anteriores[i];
                e.meses[i].folha = i >= 12 - c.meses ? c.folhaMes : 0;
            }
            e.periodo.folha = c.folhaMes;
            e.rbt12 = rbt12;
            e.faixas = faixas;
            a = apuraServico(e);
        } else {
            a = apuraComercio(comercio(anexo, c.base, rbt12));
        }
        EXPECT_EQ(a.Anexo, QLatin1String(c.anexoFinal));
        EXPECT_EQ(centavos(a.ValorDAS), centavos(c.das));
        const QString linhas = a.linhas.join(QLatin1Char('\n'));
        EXPECT_EQ(linhas.contains(QStringLiteral("excede o limite do Simples Nacional")), (c.avisos & Limite) != 0);
        EXPECT_EQ(linhas.contains(QStringLiteral("o ICMS e o ISS são recolhidos fora do DAS")), (c.avisos & Sublimite) != 0);
        EXPECT_EQ(linhas.contains(QStringLiteral("Início de atividade: RBT12")), c.meses < 12);
    }
}

// The working printed from the page's second line, after ten blanks; a
// working longer than a page goes on to the next.
TEST(DasImpressao, EachLineOfTheWorkingAfterTenBlanks)
{
    kx::print::TextPrintJob job;
    configuraDas(job);
    EXPECT_EQ(job.linesPerPage(), 88);
    EXPECT_EQ(job.columns(), 96);
    EXPECT_EQ(job.charsPerInch(), 12);
    EXPECT_EQ(job.linesPerInch(), 8);
    EXPECT_TRUE(job.foldAccents());
    job.open();
    QStringList linhas;
    for (int i = 0; i < 90; ++i)
        linhas << QStringLiteral("linha %1").arg(i);
    imprimeDas(job, linhas);
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.lineText(1, 1), QString());
    EXPECT_EQ(job.lineText(1, 2), QStringLiteral("          linha 0"));
    EXPECT_EQ(job.lineText(1, 87), QStringLiteral("          linha 85"));
    EXPECT_EQ(job.lineText(2, 2), QStringLiteral("          linha 86"));
    EXPECT_EQ(job.lineText(2, 5), QStringLiteral("          linha 89"));
}
