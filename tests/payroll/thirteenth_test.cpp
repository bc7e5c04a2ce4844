#include "pass_bench.h"
#include "payroll/ThirteenthSalary.h"
#include "payroll/VariableAverages.h"

using namespace kx::payroll;

namespace {

// A 13th-salary pass: the items of the 13th groups, a monthly salary.
struct Decimo : Bancada
{
    explicit Decimo(const char *cp = "11/2024", const char *tipo = "D", const char *perc = "50,00") : Bancada(cp, tipo)
    {
        item("101", "V", "SM", "R", "inss ir fgts");
        item("301", "V", "3R", "R", "fgts");
        item("302", "V", "13", "R", "inss ir fgts");
        item("303", "V", "R3", "R", "inss ir fgts");
        item("304", "V", "3D", "D");
        item("305", "V", "DI", "R", "inss ir fgts");
        entrada("101", 3000);
        e.salario_base = e.salario_mes = 3000;
        e.em_calculo = QStringLiteral("S");
        e.media_calculada = QStringLiteral("N");
        p.opcoes.percDecimo = QLatin1String(perc);
        p.opcoes.mediaDecimo = 1;
        p.emp.admissao = QDate(2019, 5, 2);
    }
    void calcula()
    {
        calculaDecimoTerceiro(e, p, impostos, [this] { cal_media(e, p); });
    }
};

} // namespace

TEST(DecimoTerceiro, TwelfthsOfAnAdmissionInTheYearFollowTheFifteenDayRule)
{
    struct Caso
    {
        const char *cp, *perc;
        QDate admissao;
        int avos;
        const char *codch;
    } casos[] = {
        {"11/2024", "50,00", QDate(2024, 3, 15), 9, "301"}, // 17 days in March
        {"11/2024", "50,00", QDate(2024, 3, 17), 9, "301"}, // 15 days
        {"11/2024", "50,00", QDate(2024, 3, 18), 8, "301"}, // 14 days
        {"11/2024", "50,00", QDate(2024, 3, 20), 8, "301"},
        {"12/2024", "100", QDate(2024, 3, 10), 10, "302"},
        {"11/2024", "50,00", QDate(2023, 6, 1), 12, "301"},
    };
    for (const Caso &c : casos) {
        Decimo b(c.cp, "D", c.perc);
        b.p.emp.admissao = c.admissao;
        b.calcula();
        const double perc = QString::fromLatin1(c.perc).replace(',', '.').toDouble();
        const double esperado = std::round(3000.0 / 12 * c.avos * perc / 100 * 100) / 100;
        ASSERT_FALSE(b.gravadas.isEmpty()) << c.admissao.toString().toStdString();
        EXPECT_EQ(b.e.avos, c.avos) << c.admissao.toString().toStdString();
        EXPECT_EQ(b.linhas().first(), QStringLiteral("%1=%2 %3/12|%4%|D")
                                          .arg(QLatin1String(c.codch))
                                          .arg(esperado, 0, 'f', 2)
                                          .arg(c.avos)
                                          .arg(perc))
            << c.admissao.toString().toStdString();
    }
}

TEST(DecimoTerceiro, DecemberDeductsTheInstalmentPaidAndTaxesTheWholeThirteenth)
{
    Decimo b("12/2024", "D", "100");
    b.p.decimos13.append({1500, QDate(2024, 11, 30), QStringLiteral("R")});
    b.p.decimos13.append({80, QDate(2024, 12, 31), QStringLiteral("R")}); // a December line deducts nothing
    b.calcula();
    EXPECT_EQ(b.linhas(), (QStringList{"302=3000.00 12/12|100%|D", "304=1500.00 ||D"}));
    EXPECT_EQ(b.impostos.chamadas,
              (QStringList{"cal_inss[13SAL  ]", "liquido[]", "cal_ir[13SAL  ]"}));
}

TEST(DecimoTerceiro, AdvanceAndDecemberBalanceAddUpToTheWholeThirteenthToTheCent)
{
    for (double salario : {1412.00, 1999.99, 3333.33, 4567.89, 12345.67}) {
        for (int admMes = 1; admMes <= 12; ++admMes) {
            Decimo nov("11/2024", "D", "50,00"), dez("12/2024", "D", "100");
            for (Decimo *b : {&nov, &dez}) {
                b->e.salario_base = b->e.salario_mes = salario;
                b->p.emp.admissao = QDate(admMes == 1 ? 2020 : 2024, admMes == 1 ? 1 : admMes - 1, 10);
            }
            nov.calcula();
            double adiantamento = 0;
            for (const auto &l : nov.gravadas)
                if (l.codch == QLatin1String("301"))
                    adiantamento = l.valor;
            dez.p.decimos13.append({adiantamento, QDate(2024, 11, 30), QStringLiteral("R")});
            dez.calcula();
            double integral = 0, deducao = 0;
            for (const auto &l : dez.gravadas) {
                if (l.codch == QLatin1String("302"))
                    integral = l.valor;
                if (l.codch == QLatin1String("304"))
                    deducao = l.valor;
            }
            ASSERT_GT(integral, 0);
            EXPECT_EQ(std::llround(integral * 100), std::llround(centavos(salario / 12 * dez.e.avos) * 100));
            EXPECT_EQ(std::llround((integral - deducao) * 100) + std::llround(adiantamento * 100),
                      std::llround(integral * 100));
        }
    }
}

TEST(DecimoTerceiro, TerminationAfterTheTwentiethOfDecemberPaysOnlyTheNoticeThirteenth)
{
    Decimo b("12/2024", "R", "50,00");
    b.p.emp.demissao = QDate(2024, 12, 25);
    b.p.emp.aviso = QStringLiteral("I");
    b.p.emp.diasAviso = 33;
    b.e.cd_fgts_causa = QStringLiteral("I1");
    b.e.media_calculada = QStringLiteral("S");
    b.calcula();
    EXPECT_EQ(b.e.perc_adiant, 0);
    // the notice runs to 27/01/2025: January is a month of 15 days or more
    // beyond December's, 3000 / 12 × 1
    EXPECT_EQ(b.linhas(), QStringList{"305=250.00 1/12||R"});
}

TEST(DecimoTerceiro, TerminationCountsAbsencesMonthByMonth)
{
    for (int faltas : {16, 17}) {
        Decimo b("07/2024", "R", "50,00");
        b.p.emp.demissao = QDate(2024, 7, 10);
        b.e.media_calculada = QStringLiteral("S");
        b.p.faltas = [faltas](const QDate &ini, const QDate &, bool) {
            QVector<LinhaFalta> l;
            if (ini.month() == 5) {
                l.append({QString::number(faltas - 8), QStringLiteral("D"), QStringLiteral("FALTAS"), ini});
                l.append({QStringLiteral("64"), QStringLiteral("H"), QStringLiteral("FALTAS HORAS"), ini});
                l.append({QStringLiteral("4"), QStringLiteral("D"), QStringLiteral("DESCANSO SEMANAL"), ini});
            }
            return l;
        };
        b.calcula();
        const int avos = faltas == 16 ? 6 : 5;
        EXPECT_EQ(b.e.avos, avos);
        ASSERT_FALSE(b.gravadas.isEmpty());
        EXPECT_EQ(b.gravadas.first().codch, QStringLiteral("303"));
        EXPECT_EQ(b.gravadas.first().referencia, QStringLiteral("%1/12").arg(avos));
        EXPECT_EQ(b.gravadas.first().valor, centavos(3000.0 / 12 * avos));
        if (faltas == 17)
            EXPECT_EQ(b.avisos, QStringList{"Houve 17 dias de falta no período: 01/05/2024 até 31/05/2024. Portanto "
                                            "neste mês não será contado 1 avo de 13º"});
        else
            EXPECT_TRUE(b.avisos.isEmpty());
    }
}

TEST(DecimoTerceiro, LeavesCutTheTwelfthsByTheirCause)
{
    struct Caso
    {
        Afastamento a;
        int avos;
    } casos[] = {
        // the first fifteen days are the employer's: counted from 20/03, three twelfths
        {{QDate(2024, 3, 5), QDate(2024, 6, 20), "01", "", 0, "P1"}, 9},
        // an open sickness from an earlier year takes the whole year
        {{QDate(2022, 8, 1), QDate(), "01", "", 0, "O1"}, 0},
        // a cause whose FGTS code is no leave of the 13th
        {{QDate(2024, 3, 5), QDate(2024, 6, 20), "01", "", 0, "Q1"}, 12},
        // a working-time agreement never counts
        {{QDate(2024, 3, 5), QDate(2024, 6, 20), "82", "", 0, "P1"}, 12},
    };
    for (const Caso &c : casos) {
        Decimo b("12/2024", "D", "100");
        b.p.afastamentos = {c.a};
        b.calcula();
        EXPECT_EQ(b.e.avos, c.avos) << c.a.cdFgts.toStdString();
        if (c.avos == 0)
            EXPECT_TRUE(b.gravadas.isEmpty());
        else
            EXPECT_EQ(b.gravadas.first().referencia, QStringLiteral("%1/12").arg(c.avos));
    }
}

TEST(DecimoTerceiro, NoLineForContributorsNorForAComplementWithoutAverages)
{
    Decimo contribuinte("12/2024", "D", "100");
    contribuinte.p.emp.cat = 701;
    contribuinte.calcula();
    EXPECT_TRUE(contribuinte.gravadas.isEmpty());

    Decimo complementar("12/2024", "E", "100");
    complementar.calcula();
    EXPECT_TRUE(complementar.gravadas.isEmpty());
    EXPECT_EQ(complementar.e.media_total, 0);
}

TEST(DecimoTerceiro, DepositLineShowsTheApprenticeRate)
{
    for (int cat : {101, 103}) {
        Decimo b("12/2024", "D", "100");
        b.p.cfg.tcf = QStringLiteral("S");
        b.p.im.alfgts = 8;
        b.p.emp.cat = cat;
        b.calcula();
        const double aliquota = cat == 103 ? 2 : 8;
        EXPECT_EQ(b.linhas().last(), QStringLiteral("441=%1 %2%||D").arg(3000 * aliquota / 100, 0, 'f', 2).arg(aliquota));
    }
}

// A termination's month took its absences off the month's bases already; its
// 13th (1.500,00 for six twelfths) bears none of them again.
TEST(DecimoTerceiro, ATerminationsThirteenthBearsNoneOfTheMonthsAbsences)
{
    for (double faltasDoMes : {0.0, 100.0}) {
        Decimo b("07/2024", "R", "50,00");
        b.p.emp.demissao = QDate(2024, 7, 10);
        b.e.media_calculada = QStringLiteral("S");
        b.p.cfg.tcf = QStringLiteral("S");
        b.p.im.alfgts = 8;
        b.e.total_faltas = faltasDoMes;
        double faltasNoInss = -1;
        b.impostos.aoLiquido = [&b, &faltasNoInss] { faltasNoInss = b.e.total_faltas; };
        b.calcula();
        EXPECT_EQ(b.linhas().first(), QStringLiteral("303=1500.00 6/12|100%|R")) << faltasDoMes;
        EXPECT_EQ(b.linhas().last(), QStringLiteral("441=120.00 8%||R")) << faltasDoMes;
        // what the 13th's INSS and income tax would deduct as absences
        EXPECT_EQ(faltasNoInss, 0) << faltasDoMes;
    }
}

TEST(DecimoTerceiro, WithoutAnItemOfItsGroupTheLineIsNotWrittenAndTheUserIsTold)
{
    Decimo b("11/2024", "D", "50,00");
    TabelaItens semAdiantamento;
    for (const ItemCalculo &i : b.p.itens.itens())
        if (i.gprov != QLatin1String("3R"))
            semAdiantamento.adiciona(i);
    b.p.itens = semAdiantamento;
    b.calcula();
    EXPECT_TRUE(b.gravadas.isEmpty());
    EXPECT_EQ(b.avisos, QStringList{"Não há no cadastro de proventos código do grupo (3R): o valor de 1.500,00 não "
                                    "foi gravado."});
}
