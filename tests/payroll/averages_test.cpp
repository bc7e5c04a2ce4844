#include "pass_bench.h"
#include "tests/support/TestPaths.h"
#include "payroll/VariableAverages.h"

#include <QFile>

using namespace kx::payroll;

namespace {

const QString Golden = (kx::test::sourceDir() + QStringLiteral("/tests/payroll/golden/"));

// A pass ready for the averages: salary 2200 on 220 hours (10,00 an hour),
// the past lines given month by month from a date.
struct Medias : Bancada
{
    QVector<ResultadoMedia> passadas;
    QStringList perguntas;
    QString resposta; // empty: the user cancels
    QVector<double> gravadasNaFicha;

    explicit Medias(const char *cp = "11/2024", const char *tipo = "D") : Bancada(cp, tipo)
    {
        e.salario_base = e.salario_mes = e.base_he = 2200;
        e.em_calculo = QStringLiteral("S");
        e.media_calculada = QStringLiteral("N");
        e.avos = 12;
        e.perc_adiant = 50;
        e.data_ats = e.mes_ini.addDays(15);
        p.emp.admissao = QDate(2018, 2, 1);
        p.opcoes.mediaDecimo = 1;
        p.resultadosParaMedia = [this](const QDate &ini, const QDate &fim) {
            QVector<ResultadoMedia> r;
            for (const auto &l : passadas)
                if (l.datap >= ini && l.datap <= fim)
                    r.append(l);
            return r;
        };
        p.confirma = [this](const QString &caption, const QString &prompt, QString &valor) {
            perguntas << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + valor;
            if (!resposta.isEmpty())
                valor = resposta;
        };
        p.gravaMedia = [this](double m) { gravadasNaFicha << m; };
    }
    void passada(const char *codch, const QDate &datap, const char *ref, double valor)
    {
        passadas.append({QLatin1String(codch), QLatin1String(ref), valor, datap});
    }
};

} // namespace

TEST(Medias, HoursAndMinutesAddUpAsTime)
{
    EXPECT_EQ(minutosDeHoras(10.30) + minutosDeHoras(9.50) + minutosDeHoras(11.40), 32 * 60);
    EXPECT_DOUBLE_EQ(horasDeMinutos(minutosDeHoras(10.30) + minutosDeHoras(9.50) + minutosDeHoras(11.40)), 32.0);
    EXPECT_DOUBLE_EQ(horasDeMinutos(1880.0 / 12), 2.37);

    // overtime at 50 %: 32:00 over twelve months is 2:40 a month
    Medias b;
    b.item("150", "4", "HE", "R", "inss", 50).fe13 = QStringLiteral("M");
    b.passada("150", QDate(2024, 2, 29), "10,30", 157.50);
    b.passada("150", QDate(2024, 5, 31), "9,50", 147.50);
    b.passada("150", QDate(2024, 8, 31), "11,40", 175.00);
    cal_media(b.e, b.p);
    // 2 h 40 min at 10,00 an hour, plus 50 %
    EXPECT_DOUBLE_EQ(b.e.media_total, 40.00);
    EXPECT_TRUE(b.p.memoMedias.join('\n').contains(QStringLiteral("Total (valor): 480 / 12 = 2,4")))
        << b.p.memoMedias.join('\n').toStdString();
}

TEST(Medias, ReferencesGiveQuantitiesUpToAPointAndNeverAsFractions)
{
    struct Caso
    {
        const char *ref;
        double qtd; // total days over 12 months
    } casos[] = {{"3/12", 0}, {"8,5 d", 8.5}, {"7.5", 7}, {"12", 12}};
    for (const Caso &c : casos) {
        Medias b;
        b.item("160", "D", "", "R").fe13 = QStringLiteral("M");
        b.passada("160", QDate(2024, 3, 31), c.ref, 0);
        cal_media(b.e, b.p);
        // days valued at the salary: 2200 / 30 × (total / 12)
        EXPECT_DOUBLE_EQ(b.e.media_total, 2200.0 / 30 * centavos(c.qtd / 12)) << c.ref;
    }
}

TEST(Medias, EachItemStandsOnItsOwnPercentage)
{
    Medias b;
    b.item("150", "4", "HE", "R", "", 50).fe13 = QStringLiteral("M");
    b.item("151", "4", "HE", "R", "", 0).fe13 = QStringLiteral("M");
    b.passada("150", QDate(2024, 3, 31), "12", 180);
    b.passada("151", QDate(2024, 3, 31), "12", 120);
    cal_media(b.e, b.p);
    // one hour a month at 10,00: 15,00 with 50 %, 10,00 without
    EXPECT_DOUBLE_EQ(b.e.media_total, 25.00);
}

TEST(Medias, ADetailedFirstInstalmentIsHalvedOnce)
{
    Medias b("11/2024", "D");
    b.p.opcoes.mediaDecimo = 0;
    b.item("170", "V", "", "R", "inss").fe13 = QStringLiteral("M");
    for (int m = 1; m <= 12; ++m)
        b.passada("170", QDate(2023, 11, 10).addMonths(m - 1), "", 300);
    cal_media(b.e, b.p);
    EXPECT_DOUBLE_EQ(b.e.media_total, 300.00);
    EXPECT_EQ(b.linhas(), QStringList{"170=150.00 |12/12|D"});
    // the first instalment bears no INSS
    EXPECT_EQ(b.e.base_inss, 0);
}

TEST(Medias, DivisorFollowsTheMonthsWorkedWhenTheSettingAsks)
{
    struct Caso
    {
        QDate admissao;
        const char *prop;
        int divisor;
    } casos[] = {{QDate(2023, 4, 10), "S", 12}, {QDate(2024, 4, 10), "S", 8}, {QDate(2024, 4, 10), "N", 12}};
    for (const Caso &c : casos) {
        Medias b("11/2024", "M");
        b.p.emp.admissao = c.admissao;
        b.p.cfg.mediaProp = QLatin1String(c.prop);
        b.item("170", "V", "", "R").fe13 = QStringLiteral("M");
        b.passada("170", QDate(2024, 6, 30), "", 960);
        cal_media(b.e, b.p);
        EXPECT_DOUBLE_EQ(b.e.media_total, centavos(960.0 / c.divisor)) << c.admissao.toString().toStdString();
    }
}

TEST(Medias, ATerminationConfirmsTheSumOnceAndKeepsIt)
{
    for (const char *resposta : {"", "123,45"}) {
        Medias b("07/2024", "R");
        b.resposta = QLatin1String(resposta);
        b.item("170", "V", "", "R").fe13 = QStringLiteral("M");
        b.item("171", "V", "", "D").fe13 = QStringLiteral("M"); // deductions never average
        b.passada("170", QDate(2024, 3, 31), "", 1200);
        b.passada("171", QDate(2024, 3, 31), "", 5000);
        cal_media(b.e, b.p);
        cal_media(b.e, b.p);
        const double esperado = *resposta ? 123.45 : 100.00;
        EXPECT_EQ(b.perguntas, QStringList{"JOSE DA SILVA |Confirme o valor da média acrescida no Salário Base (É "
                                           "sugerido a soma das médias dos últimos 12 meses) |100"});
        EXPECT_DOUBLE_EQ(b.e.media_total, esperado);
        EXPECT_EQ(b.gravadasNaFicha, QVector<double>{esperado});
        EXPECT_EQ(b.e.media_calculada, QStringLiteral("S"));
    }
}

TEST(Medias, ReportMatchesTheGoldenFile)
{
    Medias b("11/2024", "");
    b.e.em_calculo = QStringLiteral("N");
    b.p.cfg.razaoSocial = QStringLiteral("COMERCIO EXEMPLO LTDA ");
    b.p.emp.demissao = QDate(2024, 11, 20);
    b.item("150", "4", "HE", "R", "", 50).fe13 = QStringLiteral("M");
    b.item("170", "V", "", "R").fe13 = QStringLiteral("M");
    b.item("180", "V", "", "R").fe13 = QStringLiteral("V");
    b.p.itens.itens();
    b.entrada("180", 250);
    b.passada("150", QDate(2024, 2, 29), "10,30", 157.50);
    b.passada("150", QDate(2024, 5, 31), "9,50", 147.50);
    b.passada("170", QDate(2024, 1, 31), "", 1234.56);
    b.passada("170", QDate(2024, 9, 30), "", 765.44);
    cal_media(b.e, b.p);
    EXPECT_TRUE(b.perguntas.isEmpty());
    QFile golden(Golden + QStringLiteral("medias.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.p.relatorioMedias.join(QLatin1Char('\n')).toStdString() + "\n",
              QString::fromUtf8(golden.readAll()).toStdString());
}
