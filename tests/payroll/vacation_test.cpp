#include "pass_bench.h"
#include "payroll/VacationStep.h"

using namespace kx::payroll;

namespace {

// A vacation pass: the items of the vacation groups, salary 3000, the
// absences table of the law, the panel's dates and the rows recorded.
struct Ferias : Bancada
{
    QVector<QPair<LinhaFerias, QDate>> gravadasFerias;
    QStringList perguntas;
    QString resposta; // empty: the user cancels
    QVector<kx::payroll::LinhaFalta> faltas;
    QVector<int> faltasNaFicha;

    explicit Ferias(const char *cp = "06/2024", const char *tipo = "F") : Bancada(cp, tipo)
    {
        item("501", "V", "FV", "R", "ir");
        item("502", "V", "AP", "R", "ir");
        item("503", "V", "A1", "R", "ir");
        item("504", "V", "FE", "R", "inss ir fgts");
        item("505", "V", "FI", "R", "inss ir");
        item("506", "V", "F1", "R", "inss ir fgts");
        item("507", "V", "FP", "R", "inss ir fgts");
        item("508", "V", "F2", "R", "ir");
        item("509", "V", "FF", "D");
        e.salario_base = e.salario_mes = 3000;
        e.em_calculo = QStringLiteral("S");
        e.media_calculada = QStringLiteral("S");
        p.emp.admissao = QDate(2020, 2, 1);
        const int faixas[][3] = {{0, 5, 0}, {6, 14, 6}, {15, 23, 12}, {24, 32, 18}, {33, 999, 30}};
        for (const auto &f : faixas) {
            FaixaFaltas x;
            x.fai = f[0];
            x.fas = f[1];
            for (double &d : x.di)
                d = f[2];
            p.tabelaFaltas.append(x);
        }
        p.confirma = [this](const QString &caption, const QString &prompt, QString &valor) {
            perguntas << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + valor;
            if (!resposta.isEmpty())
                valor = resposta;
        };
        p.gravaFerias = [this](const LinhaFerias &l, const QDate &anterior) { gravadasFerias.append({l, anterior}); };
        p.gravaFaltasFicha = [this](int n) { faltasNaFicha << n; };
        p.faltas = [this](const QDate &ini, const QDate &fim, bool soDias) {
            QVector<kx::payroll::LinhaFalta> r;
            for (const auto &f : faltas)
                if (f.datap >= ini && f.datap <= fim && (!soDias || f.un == QLatin1String("D")))
                    r.append(f);
            return r;
        };
    }
    void gozo(const char *dfi, const char *dff, const char *pfi = "", const char *pff = "")
    {
        p.opcoes.inicioFerias = QLatin1String(dfi);
        p.opcoes.fimFerias = QLatin1String(dff);
        p.opcoes.inicioPeriodo = QLatin1String(pfi);
        p.opcoes.fimPeriodo = QLatin1String(pff);
    }
    void linhaFerias(const QDate &pfi, const QDate &pff, const QDate &dfi, const QDate &dff, int vendidos = 0)
    {
        LinhaFerias l;
        l.pfi = pfi;
        l.pff = pff;
        l.dfi = dfi;
        l.dff = dff;
        l.diasVendidos = vendidos;
        p.ferias.append(l);
    }
    void calcula()
    {
        calculaFerias(e, p, impostos, [] {});
    }
    QStringList de(const char *codch) const
    {
        QStringList r;
        for (const QString &l : linhas())
            if (l.startsWith(QLatin1String(codch) + QLatin1Char('=')))
                r << l;
        return r;
    }
};

} // namespace

TEST(Ferias, TwelfthsOfATerminationByCalendarMonth)
{
    EXPECT_EQ(avosPorCalendario(QDate(2023, 3, 10), QDate(2023, 11, 20)), 9);
    EXPECT_EQ(avosPorCalendario(QDate(2024, 1, 1), QDate(2024, 12, 31)), 12);
    // fourteen days in each month give none
    EXPECT_EQ(avosPorCalendario(QDate(2024, 2, 16), QDate(2024, 3, 14)), 0);
    EXPECT_EQ(avosPorCalendario(QDate(2024, 2, 16), QDate(2024, 3, 15)), 1);
}

TEST(Ferias, ARowOfMoreThanFortyFiveDaysIsKeptAndLeftOut)
{
    for (int dias : {45, 46}) {
        Ferias b("07/2024");
        b.gozo("01/07/2024", "30/07/2024", "01/07/2023", "30/06/2024");
        b.linhaFerias(QDate(2023, 7, 1), QDate(2024, 6, 30), QDate(2024, 7, 1), QDate(2024, 7, 1).addDays(dias));
        b.calcula();
        if (dias == 46) {
            EXPECT_EQ(b.avisos, QStringList{"As férias de 01/07/2024 a 16/08/2024 têm mais de 45 dias de gozo e não "
                                            "entraram no cálculo; corrija-as no cadastro de férias do empregado."});
            // the enjoyment of the panel: 30 days of July
            EXPECT_EQ(b.de("504"), QStringList{"504=2903.23 12/12|30 d|F"});
        } else {
            EXPECT_TRUE(b.avisos.isEmpty());
            // the row's own enjoyment: 46 days, none of it removed
            EXPECT_EQ(b.de("504"), QStringList{"504=4451.61 12/12|46 d|F"});
        }
        for (const auto &g : b.gravadasFerias)
            EXPECT_EQ(g.first.dfi, QDate(2024, 7, 1));
    }
}

TEST(Ferias, ALateEnjoymentProposesTheExpiredPeriodDoubled)
{
    for (const char *resposta : {"", "0"}) {
        Ferias b("07/2024");
        b.resposta = QLatin1String(resposta);
        b.gozo("01/07/2024", "30/07/2024", "01/02/2022", "31/01/2023");
        b.linhaFerias(QDate(2022, 2, 1), QDate(2023, 1, 31), QDate(2024, 7, 1), QDate(2024, 7, 30));
        b.calcula();
        EXPECT_EQ(b.perguntas, QStringList{"Ferias Vencidas| Período Inicial: 01/02/2022\r\n Período Final..: "
                                           "01/02/2023\r\n\r\n Confirme o valor: |3000"});
        if (*resposta) {
            // answering 0 records nothing
            EXPECT_TRUE(b.de("501").isEmpty());
            continue;
        }
        EXPECT_EQ(b.de("501"), QStringList{"501=3000.00 dobro|22-23|F"});
        ASSERT_FALSE(b.gravadasFerias.isEmpty());
        EXPECT_EQ(b.gravadasFerias.first().second, QDate(2024, 7, 1));
        EXPECT_EQ(b.gravadasFerias.first().first.pfi, QDate(2022, 2, 1));
    }
}

TEST(Ferias, MoreThanHalfAYearOfLeaveInAnExpiredPeriodGivesNoPrompt)
{
    for (int fim : {180, 181}) {
        Ferias b("07/2024");
        // the month's own leave is another; each row counts by its own cause
        b.e.letra_fgts_afast = QStringLiteral("Q");
        b.gozo("01/07/2024", "30/07/2024", "01/02/2022", "31/01/2023");
        b.linhaFerias(QDate(2022, 2, 1), QDate(2023, 1, 31), QDate(2024, 7, 1), QDate(2024, 7, 30));
        // counted from the 16th day
        b.p.afastamentos = {{QDate(2022, 3, 1), QDate(2022, 3, 15).addDays(fim), "01", "", 0, "P1"}};
        b.calcula();
        EXPECT_EQ(b.perguntas.filter(QStringLiteral("Ferias Vencidas|")).size(), fim == 180 ? 1 : 0) << fim;
        // the months of a vacation with leave are confirmed
        EXPECT_EQ(b.perguntas.filter(QStringLiteral("Quantidade de meses de férias|Confirme o valor: |12")).size(), 1);
    }
}

TEST(Ferias, ThirtyThreeAbsencesInAnExpiredPeriodCostItsValueAndAThird)
{
    Ferias b("07/2024");
    b.gozo("01/07/2024", "30/07/2024", "01/02/2022", "31/01/2023");
    b.linhaFerias(QDate(2022, 2, 1), QDate(2023, 1, 31), QDate(2024, 7, 1), QDate(2024, 7, 30));
    b.faltas = {{QStringLiteral("33"), QStringLiteral("V"), QStringLiteral("FALTAS"), QDate(2022, 6, 30)}};
    b.calcula();
    EXPECT_EQ(b.de("509"), QStringList{"509=4000.00 33 f|VENCID|F"});
    EXPECT_EQ(b.faltasNaFicha, QVector<int>{33});
}

TEST(Ferias, DaysSoldAndTheirThird)
{
    for (int vendidos : {0, 10}) {
        Ferias b("06/2024");
        b.gozo("03/06/2024", "22/06/2024");
        b.linhaFerias(QDate(2023, 6, 1), QDate(2024, 5, 31), QDate(2024, 6, 3), QDate(2024, 6, 22), vendidos);
        b.calcula();
        if (vendidos == 0) {
            EXPECT_TRUE(b.de("502").isEmpty());
            EXPECT_TRUE(b.de("503").isEmpty());
        } else {
            EXPECT_EQ(b.de("502"), QStringList{"502=1000.00 12/12|10 d|F"});
            EXPECT_EQ(b.de("503"), QStringList{"503=333.33 1/3||F"});
        }
    }
}

TEST(Ferias, AVacationAcrossTwoMonthsIsPaidAndTaxedByMonth)
{
    for (const char *msind : {"N", "S"}) {
        Ferias b("01/2024");
        b.e.salario_base = b.e.salario_mes = 3100;
        b.p.emp.msind = QLatin1String(msind);
        b.gozo("20/01/2024", "08/02/2024");
        b.linhaFerias(QDate(2023, 1, 20), QDate(2024, 1, 19), QDate(2024, 1, 20), QDate(2024, 2, 8));
        b.calcula();
        const double primeira = *msind == 'S' ? 1240.00 : 1200.00;
        const double segunda = 855.17; // 3100 / 29 × 8
        EXPECT_EQ(b.de("504"), (QStringList{QStringLiteral("504=%1 12/12|12 d|F").arg(primeira, 0, 'f', 2),
                                            QStringLiteral("504=%1 12/12|8 d|F").arg(segunda, 0, 'f', 2)}));
        ASSERT_GE(b.gravadas.size(), 4);
        EXPECT_EQ(b.gravadas.at(0).datap, QDate(2024, 1, 20));
        EXPECT_EQ(b.gravadas.at(1).datap, QDate(2024, 2, 8));
        EXPECT_EQ(b.gravadas.at(2).datap, QDate(2024, 1, 20));
        EXPECT_EQ(b.gravadas.at(3).datap, QDate(2024, 2, 8));
        EXPECT_EQ(b.impostos.chamadas, (QStringList{"cal_sal_fam[]", "cal_inss[FERIAS ]", "cal_inss[FERIAS ]",
                                                    "cal_ir[FERIAS ]", "liquido[FERIAS ]"}));
        EXPECT_EQ(b.e.parte_ferias, QStringLiteral("M"));
    }
}

TEST(Ferias, TheThirdsOfASplitVacationAddUpToTheThirdOfTheWhole)
{
    for (double salario : {1412.00, 2345.67, 3100.00, 4999.99, 10001.01}) {
        for (int dia = 2; dia <= 28; dia += 3) {
            Ferias b("03/2024");
            b.e.salario_base = b.e.salario_mes = salario;
            const QDate dfi(2024, 3, dia), dff = dfi.addDays(29);
            b.gozo(qPrintable(dfi.toString("dd/MM/yyyy")), qPrintable(dff.toString("dd/MM/yyyy")));
            b.linhaFerias(dfi.addYears(-1), dfi.addDays(-1), dfi, dff);
            b.calcula();
            double partes = 0, terco = 0;
            for (const auto &l : b.gravadas) {
                if (l.codch == QLatin1String("504"))
                    partes += l.valor;
                if (l.codch == QLatin1String("506"))
                    terco += l.valor;
            }
            ASSERT_GT(partes, 0);
            EXPECT_EQ(std::llround(terco * 100), std::llround(centavos(partes / 3) * 100)) << salario << " " << dia;
        }
    }
}

TEST(Ferias, TheHealthPlanIsDeductedAlsoInAMonthOfThirtyOneDays)
{
    Ferias b("07/2024");
    b.item("600", "V", "PS", "D");
    b.entrada("600", 150);
    b.gozo("01/07/2024", "30/07/2024");
    b.linhaFerias(QDate(2023, 7, 1), QDate(2024, 6, 30), QDate(2024, 7, 1), QDate(2024, 7, 30));
    b.calcula();
    EXPECT_EQ(b.de("600"), QStringList{"600=150.00 ||F"});
}

TEST(Ferias, TerminationPaysTheVacationOnTheIndemnifiedNoticeAndItsThird)
{
    Ferias b("07/2024", "R");
    b.p.emp.demissao = QDate(2024, 7, 10);
    b.p.emp.aviso = QStringLiteral("I");
    b.p.emp.diasAviso = 33;
    b.e.cd_fgts_causa = QStringLiteral("I1");
    b.linhaFerias(QDate(2023, 2, 1), QDate(2024, 1, 31), QDate(2023, 7, 1), QDate(2023, 7, 30));
    b.calcula();
    // from 01/02/2024: five months to 30/06 and 10 days of July; the notice
    // runs to 12/08, July whole and 12 days of August, one month more
    EXPECT_EQ(b.de("505"), QStringList{"505=1250.00 5/12|30 d|R"});
    EXPECT_EQ(b.de("507"), QStringList{"507=250.00 1/12||R"});
    // (1.250 + 250) / 3
    EXPECT_EQ(b.de("508"), QStringList{"508=500.00 1/3||R"});
    EXPECT_TRUE(b.perguntas.isEmpty());
}

TEST(Ferias, FortyAbsencesInATerminationCostTheWholeVacationAndItsThird)
{
    Ferias b("07/2024", "R");
    b.p.emp.demissao = QDate(2024, 7, 10);
    b.linhaFerias(QDate(2023, 2, 1), QDate(2024, 1, 31), QDate(2023, 7, 1), QDate(2023, 7, 30));
    b.faltas = {{QStringLiteral("40"), QStringLiteral("D"), QStringLiteral("FALTAS"), QDate(2024, 4, 30)}};
    b.calcula();
    EXPECT_EQ(b.de("509"), QStringList{"509=4000.00 40 f||R"});
    EXPECT_EQ(b.faltasNaFicha, QVector<int>{40});
    ASSERT_EQ(b.avisos.size(), 1);
    EXPECT_TRUE(b.avisos.first().endsWith(QStringLiteral("Total de Faltas: 40\r\nTotal de dias abatidos pela Tabela "
                                                         "de Faltas nas Férias: 30 dias")));
}

TEST(Ferias, AComplementaryTerminationKeepsItsTypeAcrossTwoMonths)
{
    Ferias b("07/2024", "T");
    b.p.emp.demissao = QDate(2024, 7, 10);
    b.e.salario_resc_compl = 600;
    b.gozo("20/07/2024", "08/08/2024");
    b.linhaFerias(QDate(2023, 2, 1), QDate(2024, 1, 31), QDate(2023, 7, 1), QDate(2023, 7, 30));
    b.calcula();
    ASSERT_FALSE(b.gravadas.isEmpty());
    for (const auto &l : b.gravadas)
        EXPECT_EQ(l.tipo, QStringLiteral("T")) << l.codch.toStdString();
    EXPECT_EQ(b.e.tipo_calc, QStringLiteral("T"));
    EXPECT_TRUE(b.impostos.chamadas.contains(QStringLiteral("cal_ir[FERIAS ]")));
}

TEST(Ferias, DepositReferenceIsTheLawsRate)
{
    for (int cat : {101, 103}) {
        Ferias b("06/2024");
        b.p.cfg.tcf = QStringLiteral("S");
        b.p.im.alfgts = 7.5;
        b.p.emp.cat = cat;
        b.gozo("01/06/2024", "30/06/2024");
        b.linhaFerias(QDate(2023, 6, 1), QDate(2024, 5, 31), QDate(2024, 6, 1), QDate(2024, 6, 30));
        b.calcula();
        ASSERT_FALSE(b.gravadas.isEmpty());
        EXPECT_EQ(b.gravadas.last().codch, QStringLiteral("441"));
        EXPECT_EQ(b.gravadas.last().referencia, cat == 103 ? QStringLiteral("2%") : QStringLiteral("8%"));
    }
}

TEST(Ferias, WithoutAVacationItemNoLineGoesUnderAnotherItem)
{
    Ferias b("06/2024");
    kx::payroll::TabelaItens semFerias;
    for (const ItemCalculo &i : b.p.itens.itens())
        if (i.gprov != QLatin1String("FE"))
            semFerias.adiciona(i);
    b.p.itens = semFerias;
    b.gozo("01/06/2024", "30/06/2024");
    b.linhaFerias(QDate(2023, 6, 1), QDate(2024, 5, 31), QDate(2024, 6, 1), QDate(2024, 6, 30));
    b.calcula();
    EXPECT_EQ(b.avisos, QStringList{"Não há no cadastro de proventos código do grupo (FE): o valor de 3.000,00 não "
                                    "foi gravado."});
    EXPECT_TRUE(b.de("504").isEmpty());
}

TEST(Ferias, ACollectiveVacationOfANewcomerPaysTheTwelfthsDaysAndKeepsTheRestAsPaidLeave)
{
    Ferias b("12/2024");
    b.p.opcoes.coletivas = true;
    b.p.emp.admissao = QDate(2024, 6, 1);
    // twenty days of collective vacation give 2.5 days a twelfth
    b.p.tabelaFaltas.first().dias = 20;
    for (int k = 0; k < 12; ++k)
        b.p.tabelaFaltas.first().fp[k] = 2.5 * (k + 1);
    b.gozo("10/12/2024", "29/12/2024");
    b.calcula();
    ASSERT_FALSE(b.gravadasFerias.isEmpty());
    const LinhaFerias &coletiva = b.gravadasFerias.last().first;
    EXPECT_EQ(coletiva.dfi, QDate(2024, 12, 10));
    EXPECT_EQ(coletiva.dff, QDate(2024, 12, 29));
    EXPECT_EQ(coletiva.pfi, QDate(2024, 6, 1));
    EXPECT_EQ(coletiva.pff, QDate(2024, 12, 9));
    // six twelfths: 15 days paid as vacation, the other 5 as paid leave
    EXPECT_EQ(b.e.avos, 6);
    EXPECT_EQ(coletiva.diasRemu, 5);
    EXPECT_EQ(b.de("504"), QStringList{"504=1451.61 |15 d|F"});
    EXPECT_EQ(b.de("506"), QStringList{"506=483.87 1/3||F"});
    EXPECT_TRUE(b.perguntas.isEmpty());
}
