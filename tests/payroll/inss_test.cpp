#include "common/NumberFormat.h"
#include "payroll/ContribuicaoInss.h"
#include "tests/payroll/tributos_fixture.h"

#include <random>

using namespace kx::payroll;

namespace {

class InssTest : public TributosTest
{
protected:
    // A monthly step whose only earnings line is the salary.
    QStringList salario(const QString &cp, double valor)
    {
        mes(cp);
        linha(QStringLiteral("001"), valor);
        e.base_inss = valor;
        cal_inss(*x);
        return linhas(QStringLiteral("IN"));
    }
};

} // namespace

TEST_F(InssTest, OfficialAmountsOfTheBasesOfEachTable)
{
    const struct
    {
        const char *cp;
        double base, inss;
    } casos[] = {
        {"01/2023", 1302.00, 97.65},  {"01/2023", 3000.00, 263.33}, {"01/2023", 5000.00, 526.19},
        {"06/2023", 1000.00, 75.00},  {"06/2023", 2500.00, 205.20}, {"06/2023", 3000.00, 263.06},
        {"06/2023", 7507.49, 876.97}, {"01/2024", 1412.00, 105.90}, {"01/2024", 3000.00, 258.82},
        {"01/2024", 4000.03, 378.82}, {"01/2024", 6543.21, 734.87}, {"01/2024", 10000.00, 908.86},
        {"01/2025", 2500.00, 202.23}, {"01/2025", 3000.00, 253.41}, {"01/2025", 5000.00, 509.60},
        {"01/2025", 8157.41, 951.63}, {"02/2026", 1621.00, 121.58},
        // each bracket's portion at its rate, summed, rounded once: the month's own table
        {"04/2023", 1320.00, 99.27},  {"05/2023", 1320.00, 99.00},  {"04/2023", 2500.00, 205.47},
        {"05/2023", 2500.00, 205.20}, {"12/2023", 3000.00, 263.06}, {"01/2024", 2500.00, 203.82},
        {"12/2024", 4000.00, 378.82}, {"01/2025", 4000.00, 373.41}, {"12/2025", 3000.00, 253.41},
        {"01/2026", 3000.00, 248.60}, {"03/2020", 3000.00, 281.64}, {"12/2025", 6000.00, 649.60},
        {"01/2026", 6000.00, 641.51},
        // exactly at a bracket's bound, and one cent above it
        {"06/2021", 2203.48, 181.81}, {"06/2022", 1212.00, 90.90},  {"06/2022", 1212.01, 90.90},
        {"01/2026", 2902.84, 236.94}, {"01/2026", 4354.27, 411.11}, {"01/2026", 5000.00, 501.51},
        {"01/2026", 5000.01, 501.52}, {"01/2026", 7350.00, 830.51}, {"01/2026", 7350.01, 830.52},
        // the ceiling of each table, and above it
        {"03/2020", 6101.06, 713.10}, {"12/2020", 9000.00, 713.10}, {"01/2021", 6433.57, 751.99},
        {"01/2022", 7087.22, 828.39}, {"12/2023", 7507.50, 876.97}, {"12/2024", 7786.02, 908.86},
        {"12/2025", 8157.41, 951.63}, {"01/2026", 8475.55, 988.09}, {"12/2026", 20000.00, 988.09},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.cp)).arg(c.base).toStdString());
        exec(QStringLiteral("delete from P_PROVENTOS"));
        const QStringList l = salario(QLatin1String(c.cp), c.base);
        EXPECT_DOUBLE_EQ(RoundHalfEven(e.total_inss), c.inss);
        double soma = 0;
        for (const QString &s : l)
            soma += s.section(QLatin1Char(' '), 2, 2).toDouble();
        EXPECT_NEAR(soma, c.inss, 1e-9);
    }
}

// A contribution that falls on half a cent goes to the even cent, whatever
// the binary fractions of the bracket portions say.
TEST_F(InssTest, AHalfCentGoesToTheEvenCent)
{
    // 2024: 1.412,00 at 7,5 % is 105,90; 1.254,68 at 9 % is 112,9212;
    // 1.333,35 at 12 % is 160,002; the rest at 14 %.
    const struct
    {
        double base, exato, inss;
    } casos[] = {
        {2412.50, 105.90 + 0.09 * 1000.50, 195.94},                   // 195,945
        {2412.51, 105.90 + 0.09 * 1000.51, 195.95},                   // 195,9459
        {4000.40, 105.90 + 112.9212 + 160.002 + 0.14 * 0.37, 378.88}, // 378,875
        {4000.33, 105.90 + 112.9212 + 160.002 + 0.14 * 0.30, 378.87}, // 378,8652
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.base);
        exec(QStringLiteral("delete from P_PROVENTOS"));
        const QStringList l = salario(QStringLiteral("01/2024"), c.base);
        EXPECT_NEAR(c.exato, c.inss, 0.005 + 1e-9);
        EXPECT_DOUBLE_EQ(e.total_inss, c.inss);
        double soma = 0;
        for (const QString &s : l)
            soma += s.section(QLatin1Char(' '), 2, 2).toDouble();
        EXPECT_NEAR(soma, c.inss, 1e-9);
    }
}

// The brackets the month opening hands the calculation, as the acts publish
// them: upper bound and rate, the last bound being the ceiling.
TEST_F(InssTest, EachMonthTakesTheTableInForceInIt)
{
    const QString de2020 = QStringLiteral("1830.29 8|3050.52 9|6101.06 11");
    const QString mar2020 = QStringLiteral("1045.00 7.5|2089.60 9|3134.40 12|6101.06 14");
    const QString de2021 = QStringLiteral("1100.00 7.5|2203.48 9|3305.22 12|6433.57 14");
    const QString de2022 = QStringLiteral("1212.00 7.5|2427.35 9|3641.03 12|7087.22 14");
    const QString jan2023 = QStringLiteral("1302.00 7.5|2571.29 9|3856.94 12|7507.49 14");
    const QString mai2023 = QStringLiteral("1320.00 7.5|2571.29 9|3856.94 12|7507.49 14");
    const QString de2024 = QStringLiteral("1412.00 7.5|2666.68 9|4000.03 12|7786.02 14");
    const QString de2025 = QStringLiteral("1518.00 7.5|2793.88 9|4190.83 12|8157.41 14");
    const QString de2026 = QStringLiteral("1621.00 7.5|2902.84 9|4354.27 12|8475.55 14");
    const struct
    {
        const char *cp;
        const QString &tabela;
    } casos[] = {
        {"01/2020", de2020},  {"02/2020", de2020},  {"03/2020", mar2020}, {"12/2020", mar2020},
        {"01/2021", de2021},  {"12/2021", de2021},  {"01/2022", de2022},  {"12/2022", de2022},
        {"01/2023", jan2023}, {"04/2023", jan2023}, {"05/2023", mai2023}, {"12/2023", mai2023},
        {"01/2024", de2024},  {"12/2024", de2024},  {"01/2025", de2025},  {"12/2025", de2025},
        {"01/2026", de2026},  {"12/2026", de2026},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cp);
        mes(QLatin1String(c.cp));
        QStringList faixas;
        double ri = 0;
        for (const FaixaTabela &f : faixasDoMes(dm->TS_Inss)) {
            EXPECT_DOUBLE_EQ(f.ri, ri); // each bracket starts where the one before ends
            ri = f.rs;
            faixas << QString::number(f.rs, 'f', 2) + QLatin1Char(' ') + QString::number(f.al);
        }
        EXPECT_EQ(faixas.join(QLatin1Char('|')), c.tabela);
    }
}

TEST_F(InssTest, OneLinePerBracketWithTheLastCarryingTheDifference)
{
    EXPECT_EQ(salario(QStringLiteral("01/2024"), 3000.00),
              (QStringList{"501 M 105.9000 7,5%|", "501 M 112.9200 9%|", "501 M 40.0000 12%|"}));
    EXPECT_DOUBLE_EQ(e.aliquota, 12);
    exec(QStringLiteral("delete from P_PROVENTOS"));
    EXPECT_EQ(salario(QStringLiteral("06/2023"), 3000.00),
              (QStringList{"501 M 99.0000 7,5%|", "501 M 112.6100 9%|", "501 M 51.4500 12%|"}));
}

TEST_F(InssTest, ABaseEqualToABracketsUpperBoundEndsTheWalkThere)
{
    EXPECT_EQ(salario(QStringLiteral("03/2024"), 1412.00), QStringList{"501 M 105.9000 7,5%|"});
    exec(QStringLiteral("delete from P_PROVENTOS"));
    EXPECT_EQ(salario(QStringLiteral("03/2024"), 2666.68), (QStringList{"501 M 105.9000 7,5%|", "501 M 112.9200 9%|"}));
    exec(QStringLiteral("delete from P_PROVENTOS"));
    // one cent more gives 0,0012 in the third bracket: nothing to write there
    EXPECT_EQ(salario(QStringLiteral("03/2024"), 2666.69), (QStringList{"501 M 105.9000 7,5%|", "501 M 112.9200 9%|"}));
}

TEST_F(InssTest, SingleRateUntilFebruary2020AndBracketsFromMarch)
{
    EXPECT_EQ(salario(QStringLiteral("02/2020"), 2000.00), QStringList{"501 M 180.0000 9%|"});
    exec(QStringLiteral("delete from P_PROVENTOS"));
    // the upper bound is inclusive; the single rate is not rounded
    EXPECT_EQ(salario(QStringLiteral("02/2020"), 1830.29), QStringList{"501 M 146.4232 8%|"});
    exec(QStringLiteral("delete from P_PROVENTOS"));
    // above the ceiling: the ceiling at the last rate
    EXPECT_EQ(salario(QStringLiteral("02/2020"), 7000.00), QStringList{"501 M 671.1166 11%|"});
    exec(QStringLiteral("delete from P_PROVENTOS"));
    EXPECT_EQ(salario(QStringLiteral("01/2020"), 3050.52), QStringList{"501 M 274.5468 9%|"});
    exec(QStringLiteral("delete from P_PROVENTOS"));
    EXPECT_EQ(salario(QStringLiteral("01/2020"), 3050.53), QStringList{"501 M 335.5583 11%|"});
    exec(QStringLiteral("delete from P_PROVENTOS"));
    // 164,325 is a half: to the even cent
    EXPECT_EQ(salario(QStringLiteral("03/2020"), 2000.00), (QStringList{"501 M 78.3700 7,5%|", "501 M 85.9500 9%|"}));
}

TEST_F(InssTest, AVacationLineThatBoreInssLeavesOneLineOfTheRest)
{
    rubrica("140", "FERIAS", "FERIAS", "R", "FE", "S", "S");
    mes(QStringLiteral("01/2024"));
    linha(QStringLiteral("001"), 2000.00);
    linha(QStringLiteral("140"), 1000.00, QStringLiteral("F"));
    linha(QStringLiteral("501"), 75.00, QStringLiteral("F"));
    e.base_inss = 2000.00;
    cal_inss(*x);
    EXPECT_DOUBLE_EQ(e.inss_ferias_afast, 75.00);
    EXPECT_DOUBLE_EQ(e.base_inss, 3000.00);
    EXPECT_DOUBLE_EQ(e.soma_inss_faixas, 258.82);
    EXPECT_EQ(linhas(QStringLiteral("IN")), (QStringList{"501 F 75.0000 |", "501 M 183.8200 12%|"}));
    EXPECT_DOUBLE_EQ(e.total_inss, 183.82);
}

TEST_F(InssTest, TheBaseComesFromTheStoredLinesLessAbsences)
{
    rubrica("150", "GRATIFICACAO", "GRATIF", "R", "OR", "S", "S");
    rubrica("160", "AJUDA DE CUSTO", "AJUDA", "R", "OR", "N", "N");
    mes(QStringLiteral("01/2024"));
    linha(QStringLiteral("001"), 2500.00);
    linha(QStringLiteral("150"), 600.00);
    linha(QStringLiteral("160"), 900.00);
    linha(QStringLiteral("150"), 300.00, QStringLiteral("D")); // another type's line
    e.base_inss = 1.00; // what the lines hold counts, not this
    e.total_faltas = 100.00;
    cal_inss(*x);
    EXPECT_DOUBLE_EQ(RoundHalfEven(e.total_inss), 258.82); // on 2.500 + 600 - 100
}

TEST_F(InssTest, TheThirteenthSalaryStepTakesItsBaseAndItsOwnItem)
{
    mes(QStringLiteral("12/2024"), QStringLiteral("D"));
    e.base_inss = 3000.00;
    e.comp_linha = QStringLiteral("13SAL  ");
    cal_inss(*x);
    EXPECT_EQ(linhas(QStringLiteral("IN")),
              (QStringList{"503 D 105.9000 7,5%|", "503 D 112.9200 9%|", "503 D 40.0000 12%|"}));
}

TEST_F(InssTest, Category901GetsNothing)
{
    folha(QStringLiteral("CAT = 901"), {});
    EXPECT_TRUE(salario(QStringLiteral("01/2024"), 3000.00).isEmpty());
    EXPECT_EQ(e.total_inss, 0);
}

TEST_F(InssTest, IndividualContributorsPayTwentyOrElevenPercent)
{
    rubrica("510", "INSS CONTRIBUINTE", "INSS IA", "D", "IA", "N", "N");
    folha(QStringLiteral("CAT = 701"), {});
    const struct
    {
        const char *fpas;
        double base;
        const char *linha;
    } casos[] = {{"639", 5000.00, "510 P 1000.0000 20%|"},
                 {"515", 5000.00, "510 P 550.0000 11%|"},
                 {"515", 1234.57, "510 P 135.8027 11%|"}, // not rounded here
                 {"515", 10000.00, "510 P 856.4622 11%|"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        exec(QStringLiteral("delete from P_PROVENTOS"));
        empresa(QStringLiteral("FPAS = '%1'").arg(QLatin1String(c.fpas)));
        mes(QStringLiteral("01/2024"));
        e.base_inss = c.base;
        cal_inss(*x);
        EXPECT_EQ(linhas(QStringLiteral("IA")), QStringList{QLatin1String(c.linha)});
    }
}

TEST_F(InssTest, ACarrierMonthPaysTwoAndAHalfPercentOnAFifthOfTheBase)
{
    rubrica("180", "SAL. TRANSP. AUTONOMO", "TRANSP", "R", "TA", "S", "S");
    mes(QStringLiteral("01/2024"));
    linha(QStringLiteral("180"), 3000.00);
    e.base_inss = 3000.00;
    cal_inss(*x);
    EXPECT_EQ(linhas(QStringLiteral("IN")), QStringList{"501 M 15.0000 2,5%|"});
    EXPECT_DOUBLE_EQ(e.base_inss, 600.00);
    EXPECT_EQ(e.comp_linha, QStringLiteral("Terc."));
    EXPECT_DOUBLE_EQ(e.total_inss, 15.00);
}

TEST_F(InssTest, TheLeavePartOfTheMonthIsWrittenAsLeaveUnlessTheLeaveKeepsTheType)
{
    mes(QStringLiteral("01/2024"));
    e.base_inss = 1000.00;
    e.comp_linha = QStringLiteral("Afast.");
    e.tipo_calc = QStringLiteral("Q"); // the base is the step's own
    cal_inss(*x);
    e.letra_fgts_afast = QStringLiteral("Q");
    e.comp_linha = QStringLiteral("Afast.");
    cal_inss(*x);
    EXPECT_EQ(linhas(QStringLiteral("IN")), (QStringList{"501 S 75.0000 7,5%|", "501 Q 75.0000 7,5%|"}));
}

TEST_F(InssTest, TheVacationStepDatesItsLinesByTheVacation)
{
    mes(QStringLiteral("01/2024"), QStringLiteral("F"));
    const DatasFerias ferias{QDate(2024, 1, 10), QDate(2024, 2, 8)};
    e.base_inss = 1000.00;
    e.linha_ferias = QStringLiteral("S");
    cal_inss(*x, ferias);
    e.linha_ferias = QStringLiteral("N");
    e.parte_ferias = QStringLiteral("S");
    cal_inss(*x, ferias);
    EXPECT_EQ(datas(), QStringLiteral("2024-02-05/2024-02-05 2024-02-08/2024-02-08"));
}

// Whatever the base, the bracket lines sum to the amount computed in whole
// units: each portion in cents at the rate in tenths of a percent, summed,
// and rounded once, a half to the even cent.
TEST_F(InssTest, TheBracketLinesAlwaysSumToTheOfficialAmount)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(seed);
    std::mt19937 gen(seed);
    for (const char *cp : {"06/2023", "01/2024", "01/2025", "01/2026"}) {
        mes(QLatin1String(cp));
        const QVector<FaixaTabela> faixas = faixasDoMes(dm->TS_Inss);
        ASSERT_EQ(faixas.size(), 4);
        const qint64 teto = qRound64(faixas.last().rs * 100);
        std::uniform_int_distribution<qint64> centavos(1, teto + 100000);
        for (int i = 0; i < 2000; ++i) {
            const qint64 base = std::min(centavos(gen), teto);
            qint64 milesimos = 0, ri = 0; // cents x rate in tenths of a percent
            for (const FaixaTabela &f : faixas) {
                const qint64 rs = qRound64(f.rs * 100);
                milesimos += (std::min(base, rs) - ri) * qRound64(f.al * 10);
                if (base <= rs)
                    break;
                ri = rs;
            }
            qint64 oficial = milesimos / 1000;
            const qint64 resto = milesimos % 1000;
            if (resto > 500 || (resto == 500 && oficial % 2 == 1))
                ++oficial;
            const QVector<ParcelaInss> partes = inssProgressivo(faixas, base / 100.0);
            qint64 soma = 0;
            for (const ParcelaInss &p : partes) {
                const qint64 c = qRound64(p.valor * 100);
                EXPECT_NEAR(p.valor * 100, double(c), 1e-6) << base; // whole cents
                EXPECT_GE(c, 0) << base;
                soma += c;
            }
            ASSERT_EQ(soma, oficial) << cp << " " << base;
        }
    }
}
