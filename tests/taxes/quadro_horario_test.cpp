#include "taxes/QuadroHorario.h"
#include "tests/support/TestPaths.h"

#include "platform/print/TextPrintJob.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kx::taxes;

namespace {

const QString Golden = (kx::test::sourceDir() + QStringLiteral("/tests/taxes/golden/"));

// A: weekdays, B: Saturdays, F: a day off (no times), N: night shift.
TabelaHorarios tabela()
{
    return {{QStringLiteral("A"), {QStringLiteral("08:00"), QStringLiteral("17:00"), QStringLiteral("12:00"),
                                   QStringLiteral("13:00")}},
            {QStringLiteral("B"), {QStringLiteral("08:00"), QStringLiteral("12:00"), QString(), QString()}},
            {QStringLiteral("F"), {QStringLiteral("  :  "), QStringLiteral("  :  "), QString(), QString()}},
            {QStringLiteral("N"), {QStringLiteral("22:00"), QStringLiteral("05:00"), QStringLiteral("01:00"),
                                   QStringLiteral("02:00")}}};
}

std::array<QString, 7> semana(const char *letras)
{
    std::array<QString, 7> s;
    for (int i = 0; i < 7; ++i)
        s[size_t(i)] = letras[i] == '_' ? QString() : QString(QLatin1Char(letras[i]));
    return s;
}

struct Trecho
{
    int inicio, fim;
    const char *hent;
};

struct CasoTrecho
{
    const char *nome;
    const char *letras; // Monday to Sunday, '_' blank
    std::vector<Trecho> esperado;
};

class Trechos : public ::testing::TestWithParam<CasoTrecho>
{
};

TEST_P(Trechos, RunsOfTheWeek)
{
    const CasoTrecho &c = GetParam();
    const auto trechos = trechosHorario(semana(c.letras), tabela());
    ASSERT_EQ(trechos.size(), c.esperado.size());
    for (size_t i = 0; i < trechos.size(); ++i) {
        EXPECT_EQ(trechos[i].inicio, c.esperado[i].inicio) << i;
        EXPECT_EQ(trechos[i].fim, c.esperado[i].fim) << i;
        EXPECT_EQ(trechos[i].horario.hent, QLatin1String(c.esperado[i].hent)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    QuadroHorario, Trechos,
    ::testing::Values(CasoTrecho{"SemanaESabado", "AAAAABB", {{0, 4, "08:00"}, {5, -1, "08:00"}}},
                      CasoTrecho{"FimDeSemanaSemHorario", "AAAAAFF", {{0, 4, "08:00"}}},
                      CasoTrecho{"SegundaEmBranco", "_AAAAAA", {}},
                      CasoTrecho{"SegundaForaDaTabela", "XAAAAAA", {}},
                      CasoTrecho{"FolgaEntreDoisTurnos", "AAAAAFN", {{0, 4, "08:00"}, {6, -1, "22:00"}}},
                      CasoTrecho{"SemanaInteira", "AAAAAAA", {{0, -1, "08:00"}}},
                      CasoTrecho{"SegundaDeFolga", "FAAAAAA", {{1, -1, "08:00"}}},
                      CasoTrecho{"LetraDesconhecidaContinua", "AAXXAAA", {{0, 3, "08:00"}, {4, -1, "08:00"}}},
                      CasoTrecho{"TresTurnos", "AANNBBB", {{0, 1, "08:00"}, {2, 3, "22:00"}, {4, -1, "08:00"}}}),
    [](const auto &info) { return std::string(info.param.nome); });

EmpresaQuadro empresa()
{
    return {QStringLiteral("PADARIA SÃO JOÃO LTDA"), QStringLiteral("12.345.678/0001-90"), QStringLiteral("RUA DAS FLORES"),
            QStringLiteral("10"),  QStringLiteral("SALA 2"), QStringLiteral("CENTRO"), QStringLiteral("VITÓRIA"),
            QStringLiteral("ES"),  QStringLiteral("1091-1/01")};
}

EmpregadoQuadro empregado(const QString &nome, const QString &mat, const char *letras)
{
    EmpregadoQuadro e;
    e.empregado = nome;
    e.mat = mat;
    e.cargo = QStringLiteral("PADEIRO CONFEITEIRO DE MASSAS");
    e.nctps = QStringLiteral("12345");
    e.sctps = QStringLiteral("00123");
    e.ectps = QStringLiteral("ES");
    e.letras = semana(letras);
    return e;
}

RodapeQuadro rodape()
{
    return {{QStringLiteral("Descanso semanal aos domingos"), QString(), QStringLiteral("Intervalo de 1 hora")},
            QStringLiteral("05/03/2025"),
            QStringLiteral("Março")};
}

QString linha(const kx::print::TextPrintJob &job, int page, int line)
{
    return job.lineText(page, line);
}

kx::print::TextPrintJob quadro(const std::vector<QuadroEmpresa> &empresas)
{
    kx::print::TextPrintJob job;
    configuraQuadro(job);
    EXPECT_TRUE(escreveQuadroHorario(job, empresas, tabela(), rodape()));
    return job;
}

TEST(QuadroHorario, GoldenPageOfTwoEmployees)
{
    QuadroEmpresa q{empresa(),
                    {empregado(QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("00012"), "AAAAABB"),
                     empregado(QStringLiteral("MARIA DAS GRAÇAS"), QStringLiteral("00013"), "AAAAAFF"),
                     empregado(QStringLiteral("PEDRO SEM HORÁRIO"), QStringLiteral("00014"), "_AAAAAA")}};
    const auto job = quadro({q});
    ASSERT_EQ(job.pageCount(), 1);
    QFile golden(Golden + QStringLiteral("quadro_horario.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(job.plainTextBytes().toStdString(), golden.readAll().toStdString());
}

TEST(QuadroHorario, ScheduleRunsShareTheEmployeeLine)
{
    QuadroEmpresa q{empresa(), {empregado(QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("00012"), "AAAAABB")}};
    const auto job = quadro({q});
    // Ten heading lines without a service taker; the employee on the eleventh.
    const QString primeira = linha(job, 1, 11);
    EXPECT_TRUE(primeira.startsWith(QStringLiteral("            JOSE DA SILVA")));
    EXPECT_EQ(primeira.mid(91, 30), QStringLiteral("08:00 17:00  12:00 13:00 SEG a"));
    EXPECT_EQ(primeira.mid(121), QStringLiteral(" SEX       |"));
    const QString segunda = linha(job, 1, 12);
    EXPECT_EQ(segunda, QString(91, QLatin1Char(' ')) + QStringLiteral("08:00 12:00              SAB a"));
    EXPECT_TRUE(linha(job, 1, 13).isEmpty());
    // The start and end days fall under the heading's day columns.
    const QString titulos = linha(job, 1, 9);
    EXPECT_EQ(titulos.mid(91, 5), QStringLiteral("ENTRA"));
    EXPECT_EQ(titulos.mid(116, 3), QStringLiteral("INI"));
    EXPECT_EQ(primeira.mid(116, 3), QStringLiteral("SEG"));
    EXPECT_EQ(titulos.mid(122, 3), QStringLiteral("FIM"));
    EXPECT_EQ(primeira.mid(122, 3), QStringLiteral("SEX"));
}

TEST(QuadroHorario, FooterStartsAtLine58)
{
    QuadroEmpresa q{empresa(), {empregado(QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("00012"), "AAAAAAA")}};
    const auto job = quadro({q});
    const QString traco = QString(12, QLatin1Char(' ')) + QString(133, QLatin1Char('-'));
    EXPECT_TRUE(linha(job, 1, 57).isEmpty());
    EXPECT_EQ(linha(job, 1, 58), traco);
    EXPECT_EQ(linha(job, 1, 59), QStringLiteral("            OBSERVACOES:"));
    EXPECT_EQ(linha(job, 1, 60), QStringLiteral("            Descanso semanal aos domingos"));
    EXPECT_TRUE(linha(job, 1, 61).isEmpty());
    EXPECT_EQ(linha(job, 1, 62), QStringLiteral("            Intervalo de 1 hora"));
    EXPECT_EQ(linha(job, 1, 63), QStringLiteral("            VITORIA - ES, 05 de Marco de 2025"));
    EXPECT_EQ(linha(job, 1, 66), traco);
}

TEST(QuadroHorario, ServiceTakerLineJoinsTheHeading)
{
    QuadroEmpresa q{empresa(), {empregado(QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("00012"), "AAAAAAA")},
                    TomadorQuadro{QStringLiteral(" 000000000123 "), QStringLiteral(" OBRA CENTRO "),
                                  QStringLiteral("12.345.678/0002-71")}};
    QuadroEmpresa outra{empresa(), {empregado(QStringLiteral("OUTRO"), QStringLiteral("00001"), "AAAAAAA")}};
    const auto job = quadro({q, outra});
    // Only the company the taker belongs to names it.
    EXPECT_TRUE(linha(job, 2, 11).startsWith(QStringLiteral("            OUTRO")));
    EXPECT_EQ(linha(job, 1, 7), QStringLiteral("            Tomador..: 000000000123 - OBRA CENTRO    CNPJ/CEI do "
                                               "Tomador: 12.345.678/0002-71"));
    EXPECT_TRUE(linha(job, 1, 12).startsWith(QStringLiteral("            JOSE DA SILVA")));
}

TEST(QuadroHorario, FullPageBreaksBelowLine56AndEachCompanyStartsAPage)
{
    QuadroEmpresa cheia{empresa(), {}};
    for (int i = 0; i < 50; ++i)
        cheia.empregados.push_back(
            empregado(QStringLiteral("EMPREGADO %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("%1").arg(i), "AAAAAAA"));
    QuadroEmpresa outra{empresa(), {empregado(QStringLiteral("OUTRO"), QStringLiteral("00001"), "AAAAAAA")}};
    outra.empresa.razaoSocial = QStringLiteral("SEGUNDA EMPRESA");
    QuadroEmpresa vazia{empresa(), {}};
    const auto job = quadro({cheia, vazia, outra});
    ASSERT_EQ(job.pageCount(), 3);
    // Lines 11 to 56 hold 46 employees; the rest go under the heading of page 2.
    EXPECT_TRUE(linha(job, 1, 56).startsWith(QStringLiteral("            EMPREGADO 45")));
    EXPECT_TRUE(linha(job, 1, 57).isEmpty());
    EXPECT_EQ(linha(job, 1, 59), QStringLiteral("            OBSERVACOES:"));
    EXPECT_TRUE(linha(job, 2, 4).contains(QStringLiteral("PADARIA SAO JOAO LTDA")));
    EXPECT_TRUE(linha(job, 2, 11).startsWith(QStringLiteral("            EMPREGADO 46")));
    EXPECT_TRUE(linha(job, 2, 14).startsWith(QStringLiteral("            EMPREGADO 49")));
    EXPECT_EQ(linha(job, 2, 59), QStringLiteral("            OBSERVACOES:"));
    EXPECT_TRUE(linha(job, 3, 4).contains(QStringLiteral("SEGUNDA EMPRESA")));
    EXPECT_TRUE(linha(job, 3, 11).startsWith(QStringLiteral("            OUTRO")));
}

TEST(QuadroHorario, AnEmployeeWhoseRunsWouldReachTheFooterGoesToTheNextPage)
{
    QuadroEmpresa q{empresa(), {}};
    for (int i = 0; i < 45; ++i)
        q.empregados.push_back(empregado(QStringLiteral("EMPREGADO %1").arg(i, 2, 10, QLatin1Char('0')),
                                         QStringLiteral("%1").arg(i), "AAAAAAA"));
    // Line 56 is free, but three lines would run into the footer.
    q.empregados.push_back(empregado(QStringLiteral("TURNOS"), QStringLiteral("00099"), "AANNBBB"));
    const auto job = quadro({q});
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_TRUE(linha(job, 1, 56).isEmpty());
    EXPECT_EQ(linha(job, 1, 59), QStringLiteral("            OBSERVACOES:"));
    EXPECT_TRUE(linha(job, 2, 11).startsWith(QStringLiteral("            TURNOS")));
    EXPECT_TRUE(linha(job, 2, 13).contains(QStringLiteral("SEX a")));
    EXPECT_EQ(linha(job, 2, 59), QStringLiteral("            OBSERVACOES:"));
}

TEST(QuadroHorario, NoEmployeesLeaveTheJobUnopened)
{
    kx::print::TextPrintJob job;
    configuraQuadro(job);
    EXPECT_FALSE(escreveQuadroHorario(job, {QuadroEmpresa{empresa(), {}}}, tabela(), rodape()));
    EXPECT_FALSE(job.isOpen());
}

} // namespace
