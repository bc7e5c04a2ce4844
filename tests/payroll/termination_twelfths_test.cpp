#include "pass_bench.h"
#include "payroll/TerminationLines.h"
#include "payroll/ThirteenthSalary.h"
#include "payroll/Twelfths.h"
#include "payroll/VacationStep.h"

using namespace kx::payroll;

namespace {

// The 13th salary counts calendar months of 15 days or more; vacation counts
// months from the acquisition period's first day, the last fraction when it
// passes 14 days.
TEST(TwelfthsTest, ThirteenthByCalendarMonthVacationByPeriodMonth)
{
    const struct
    {
        QDate ini, fim;
        int decimo, ferias;
    } casos[] = {
        {QDate(2024, 1, 1), QDate(2024, 3, 20), 3, 3},    // 20 days of March; 1/3 to 20/3 is 20 days
        {QDate(2024, 1, 1), QDate(2024, 3, 14), 2, 2},    // 14 days of March are no month; 14 days no fraction
        {QDate(2024, 1, 1), QDate(2024, 3, 15), 3, 3},    // 15 days are
        {QDate(2023, 6, 10), QDate(2024, 3, 20), 10, 9},  // June 2023 has 21 days; 10/3 to 20/3 is 11 days
        {QDate(2023, 6, 10), QDate(2024, 5, 1), 11, 11},  // 10/4 to 1/5 is 22 days
        {QDate(2024, 1, 31), QDate(2024, 2, 29), 1, 1},   // the month from 31/01 ends on 29/02
        {QDate(2024, 1, 31), QDate(2024, 3, 30), 2, 2},   // from 31/01 two months end on 30/03
        {QDate(2023, 2, 1), QDate(2024, 1, 31), 12, 12},
        {QDate(2024, 3, 20), QDate(2024, 3, 10), 0, 0},   // backwards
    };
    for (const auto &c : casos) {
        EXPECT_EQ(avosDecimo(c.ini, c.fim), c.decimo) << c.ini.toString().toStdString() << c.fim.toString().toStdString();
        EXPECT_EQ(avosFerias(c.ini, c.fim), c.ferias) << c.ini.toString().toStdString() << c.fim.toString().toStdString();
    }
    EXPECT_EQ(fimProjetado(QDate(2024, 3, 20), 42), QDate(2024, 5, 1));
}

// Admitted 10/06/2019 at 3.000,00, dismissed without cause on 20/03/2024
// with 42 days of indemnified notice: the contract runs to 01/05/2024.
Bancada bancadaDaRescisao()
{
    Bancada b("03/2024", "R");
    b.item("101", "V", "SM", "R", "inss ir fgts");
    b.item("303", "V", "R3", "R", "inss ir fgts");
    b.item("305", "V", "DI", "R", "inss ir fgts");
    b.item("411", "V", "AI", "R", "ir fgts");
    b.item("505", "V", "FI", "R", "ir");
    b.item("507", "V", "FP", "R", "ir");
    b.item("508", "V", "F2", "R", "ir");
    b.entrada("101", 3000);
    b.e.salario_base = b.e.salario_mes = 3000;
    b.e.em_calculo = QStringLiteral("S");
    b.e.media_calculada = QStringLiteral("S");
    b.e.cd_fgts_causa = QStringLiteral("I1");
    b.p.opcoes.mediaDecimo = 1;
    b.p.emp.admissao = QDate(2019, 6, 10);
    b.p.emp.demissao = QDate(2024, 3, 20);
    b.p.emp.aviso = QStringLiteral("I");
    b.p.emp.causa = QStringLiteral("11");
    b.p.emp.diasAviso = 42;
    b.p.emp.exp1 = 45;
    b.p.emp.exp2 = 45;
    LinhaFerias gozadas;
    gozadas.pfi = QDate(2022, 6, 10);
    gozadas.pff = QDate(2023, 6, 9);
    gozadas.dfi = QDate(2023, 7, 1);
    gozadas.dff = QDate(2023, 7, 30);
    b.p.ferias.append(gozadas);
    return b;
}

} // namespace

TEST(TerminationTwelfthsTest, TwelfthsOverTheProjectedNoticeFieldByField)
{
    const double salario = 3000.00;
    // Worked out from the law: 20 days of March; the notice, 30 days and 3
    // for each of the 4 full years; the 13th of January to March (March has
    // 20 days) and April on the notice; vacation from 10/06/2023, nine whole
    // months to 09/03 and 11 days, and two more to 01/05 (22 days of the last).
    const double saldo = salario / 30 * 20;
    const double aviso = salario / 30 * 42;
    const double decimo = salario / 12 * 3, decimoAviso = salario / 12 * 1;
    const double ferias = salario / 12 * 9, feriasAviso = salario / 12 * 2;
    const double terco = std::round((ferias + feriasAviso) / 3 * 100) / 100;
    EXPECT_DOUBLE_EQ(terco, 916.67);

    Bancada d = bancadaDaRescisao();
    calculaDecimoTerceiro(d.e, d.p, d.impostos, [] {});
    Bancada f = bancadaDaRescisao();
    calculaFerias(f.e, f.p, f.impostos, [] {});
    Bancada a = bancadaDaRescisao();
    linhasExperienciaAviso(a.e, a.p, {});

    QStringList esperadas = {QStringLiteral("303=%1 3/12|100%|R").arg(decimo, 0, 'f', 2),
                             QStringLiteral("305=%1 1/12||R").arg(decimoAviso, 0, 'f', 2),
                             QStringLiteral("411=%1 42 d||R").arg(aviso, 0, 'f', 2),
                             QStringLiteral("505=%1 9/12|30 d|R").arg(ferias, 0, 'f', 2),
                             QStringLiteral("507=%1 2/12||R").arg(feriasAviso, 0, 'f', 2),
                             QStringLiteral("508=%1 1/3||R").arg(terco, 0, 'f', 2)};
    QStringList obtidas;
    double bruto = saldo;
    for (const Bancada *b : {&d, &a, &f})
        for (const auto &l : b->gravadas) {
            if (l.codch == QLatin1String("101"))
                continue;
            obtidas << QStringLiteral("%1=%2 %3|%4|%5")
                           .arg(l.codch, QString::number(l.valor, 'f', 2), l.referencia.trimmed(), l.comp.trimmed(),
                                l.tipo);
            bruto += l.valor;
        }
    obtidas.sort();
    EXPECT_EQ(obtidas, esperadas);
    EXPECT_EQ(std::llround(bruto * 100), 1086667);
}
