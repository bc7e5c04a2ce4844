#include "golden_text.h"
#include "payroll/ProgramacaoFerias.h"
#include "platform/report/ReportDocument.h"

#include <gtest/gtest.h>

using namespace kx::payroll::provisao;

namespace {

QDate d(const char *texto)
{
    return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy"));
}

EmpregadoLista empregadoEscala(const char *mat, const char *nome, const char *admissao)
{
    EmpregadoLista e;
    e.mat = QString::fromLatin1(mat);
    e.empregado = QString::fromLatin1(nome);
    e.admissao = d(admissao);
    return e;
}

} // namespace

TEST(VacationScheduleA4, AdmittedOnTheFirstOfMarchHasItsMarkOn28February)
{
    EXPECT_EQ(dataDoPeriodo(d("01/03/2020"), 2023), d("28/02/2023"));
    EXPECT_EQ(dataDoPeriodo(d("10/03/2023"), 2024), d("09/03/2024"));
    const ProgramacaoEmpregado p =
        programacao(empregadoEscala("00001", "ANA", "01/03/2020"), {{d("01/03/2022"), d("28/02/2023"), {}, {}}}, {},
                    d("01/03/2024"), {});
    EXPECT_EQ(p.vencimento, d("28/02/2024"));
    ASSERT_EQ(p.linhas.size(), 2);
    EXPECT_EQ(p.linhas[0].inicio, d("28/02/2023"));
    EXPECT_EQ(p.linhas[0].fim, d("28/02/2024"));
    EXPECT_EQ(p.linhas[1].inicio, d("28/02/2024"));
    EXPECT_EQ(p.linhas[1].fim, d("28/02/2025"));
    EXPECT_EQ(p.linhas[0].limite, d("28/02/2024").addDays(336));
}

TEST(VacationScheduleA4, ThreeDuePeriodsFillRowsOneToFourAndTheBandGrows)
{
    // 01/02/2021 to 31/03/2024: three years taken off, 59 days left.
    const ProgramacaoEmpregado p = programacao(empregadoEscala("00002", "BIA", "01/02/2021"), {}, {}, d("01/03/2024"), {});
    EXPECT_EQ(p.vencidos, 3);
    EXPECT_EQ(p.linhas.size(), 4);
    EXPECT_EQ(p.alturaDetalhe(), 51);
    EXPECT_EQ(p.meses, 2);

    const ProgramacaoEmpregado ana =
        programacao(empregadoEscala("00001", "ANA", "10/03/2023"), {}, {}, d("01/03/2024"), {});
    kx::report::ReportDocument doc;
    desenhaProgramacao(doc, QStringLiteral("PADARIA"), QStringLiteral("11.222.333/0001-81"), {p, ana});
    const QStringList t = doc.pageTexts(1);
    EXPECT_TRUE(t.contains(QStringLiteral("PROGRAMAÇÃO DE FÉRIAS")));
    EXPECT_TRUE(t.contains(QStringLiteral("BIA(00002)")));
    EXPECT_EQ(t.count(QStringLiteral("___/___/_____   ____  ____  ____")), 6);
    EXPECT_TRUE(t.contains(QStringLiteral("3")));
    EXPECT_TRUE(t.contains(QStringLiteral("02/12")));
    // Rows 12 pixels apart; the next employee's group starts 51 pixels below
    // the detail's top (185), its name 26 further down.
    const QString dump = doc.pageDump(1);
    EXPECT_TRUE(dump.contains(QStringLiteral("text 38,262 left bold \"ANA(00001)\""))) << dump.toStdString();
    goldenTexto(dump, QStringLiteral("programacao_ferias.txt"));
}

TEST(VacationScheduleA4, SixthDuePeriodOverwritesRowSix)
{
    const ProgramacaoEmpregado p = programacao(empregadoEscala("00003", "CAIO", "01/02/2016"), {}, {}, d("01/03/2024"), {});
    EXPECT_EQ(p.vencidos, 8);
    ASSERT_EQ(p.linhas.size(), 6);
    EXPECT_EQ(p.linhas[5].fim, d("31/01/2025"));
    EXPECT_EQ(p.alturaDetalhe(), 75);
}

TEST(VacationScheduleA4, DaysAcquiredCountToTheMonthEndNotToday)
{
    // Period 10/03/2023 to 09/03/2024: past its end at 31/03/2024.
    const ProgramacaoEmpregado marco = programacao(empregadoEscala("00001", "ANA", "10/03/2023"), {}, {}, d("01/03/2024"), {});
    EXPECT_EQ(marco.linhas[0].diasDireito, 30);
    EXPECT_EQ(marco.linhas[1].diasDireito, 1); // 22 days of the next one
    // At 29/02/2024 the first period ends ten days later: 355 days / 12.
    const ProgramacaoEmpregado fev = programacao(empregadoEscala("00001", "ANA", "10/03/2023"), {}, {}, d("01/02/2024"), {});
    EXPECT_EQ(fev.linhas[0].diasDireito, 29);
    // Ending on the month's last day itself gives 30.
    const ProgramacaoEmpregado fim = programacao(empregadoEscala("00001", "ANA", "01/04/2023"), {}, {}, d("01/03/2024"), {});
    EXPECT_EQ(fim.linhas[0].fim, d("31/03/2024"));
    EXPECT_EQ(fim.linhas[0].diasDireito, 30);
}

TEST(VacationScheduleA4, LeavesThatCountAndThoseThatDoNot)
{
    const QDate de = d("01/01/2024"), ate = d("31/12/2024");
    struct Caso
    {
        LicencaA4 licenca;
        int dias;
    };
    const Caso casos[] = {
        // illness: from the 16th day, ten days counted
        {{d("01/03/2024"), d("25/03/2024"), QStringLiteral("10"), {}, QStringLiteral("P1")}, 10},
        // the same leave under the hour-reduction agreement, never
        {{d("01/03/2024"), d("25/03/2024"), QStringLiteral("82"), {}, QStringLiteral("P1")}, 0},
        {{d("01/03/2024"), d("25/03/2024"), QStringLiteral("10"), QStringLiteral("92"), QStringLiteral("P1")}, 0},
        // maternity ("Y") from its first day
        {{d("01/12/2024"), d("10/12/2024"), QStringLiteral("50"), {}, QStringLiteral("Y")}, 10},
        // an open leave counts to the end of the range
        {{d("02/12/2024"), {}, QStringLiteral("50"), {}, QStringLiteral("Y")}, 30},
        // a cause without a T_CAF row, or of another kind, does not count
        {{d("01/03/2024"), d("25/03/2024"), QStringLiteral("77"), {}, QString()}, 0},
        {{d("01/03/2024"), d("25/03/2024"), QStringLiteral("60"), {}, QStringLiteral("U1")}, 0},
        // started before the range
        {{d("01/12/2023"), d("05/01/2024"), QStringLiteral("50"), {}, QStringLiteral("Y")}, 5},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(diasAfastamento({c.licenca}, de, ate), c.dias) << c.licenca.afica.toStdString() << " "
                                                                   << c.licenca.afi.toString().toStdString();
}

TEST(VacationScheduleA4, AbsencesBelowADayShowDashes)
{
    const auto faltas = [](const QDate &, const QDate &) {
        return diasFalta({{QStringLiteral("FALTAS"), QStringLiteral("2,5"), QStringLiteral("H")}});
    };
    const ProgramacaoEmpregado p =
        programacao(empregadoEscala("00001", "ANA", "10/03/2023"), {}, {}, d("01/03/2024"), faltas);
    EXPECT_EQ(p.linhas[0].faltas, 0);
    kx::report::ReportDocument doc;
    desenhaProgramacao(doc, QStringLiteral("PADARIA"), QString(), {p});
    // Leaves and absences of both rows.
    EXPECT_EQ(doc.pageTexts(1).count(QStringLiteral("---")), 4);
}
