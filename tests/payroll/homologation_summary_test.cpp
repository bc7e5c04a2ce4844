#include "payroll/HomologationSummary.h"
#include "tests/support/TestPaths.h"
#include "platform/print/TextPrintJob.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kx::payroll::rescisao;

namespace {

const QString Golden = (kx::test::sourceDir() + QStringLiteral("/tests/payroll/golden/"));

QStringList semBrancosAoFim(QStringList linhas)
{
    for (QString &l : linhas)
        l.remove(QRegularExpression(QStringLiteral(" +$")));
    return linhas;
}

// Admitted 10/03/2021, dismissed 20/05/2022, no vacation taken.
DadosResumo curto()
{
    DadosResumo d;
    d.mat = "00012";
    d.empregado = "JOSE";
    d.admissao = QDate(2021, 3, 10);
    d.demissao = QDate(2022, 5, 20);
    d.salarios = {{QDate(2022, 3, 1), "REAJUSTE", 1500}};
    d.contribuicoes = {{QDate(2021, 3, 31), "SINDICATO ANUAL", 41.25}};
    d.afastamentos = {{QDate(2021, 6, 1), QDate(2021, 6, 15), "P1", "Z9", "DOENCA", ""}};
    d.faltas = {{QDate(2021, 5, 31), "720", "FALTAS", "", "1    ", 80},
                {QDate(2022, 3, 31), "720", "FALTAS", "", "2    ", 160},
                {QDate(2022, 6, 30), "720", "FALTAS", "", "3    ", 240}};
    d.hoje = QDate(2024, 3, 20);
    return d;
}

} // namespace

TEST(HomologationSummaryTest, ShortSummaryGolden)
{
    QFile golden(Golden + QStringLiteral("resumo_homologacao.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QStringList esperado = QString::fromUtf8(golden.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(semBrancosAoFim(linhasResumo(curto())).join('\n').toStdString(), esperado.join('\n').toStdString());
}

TEST(HomologationSummaryTest, OpenPeriodsAfterTheLastVacation)
{
    // Without vacation rows: two open periods, each with its own absences.
    const QStringList sem = linhasResumo(curto());
    const int p1 = sem.indexOf("    | PERIODO: 10/03/2021 a 10/03/2022               GOZO:                                    |");
    const int p2 = sem.indexOf("    | PERIODO: 10/03/2022 a 20/05/2022               GOZO:                                    |");
    ASSERT_GE(p1, 0);
    ASSERT_GT(p2, p1);
    EXPECT_TRUE(sem[p1 + 1].contains("05/2021  720")) << sem[p1 + 1].toStdString();
    EXPECT_TRUE(sem[p1 + 2].contains("03/2022  720"));
    EXPECT_TRUE(sem[p2 + 1].contains("03/2022  720")) << "the period runs to the end of its last month";
    EXPECT_FALSE(sem.join('\n').contains("06/2022  720")) << "after the dismissal";

    // One vacation row: its absences under it, the open period from the day after it.
    DadosResumo d = curto();
    d.ferias = {{QDate(2021, 3, 10), QDate(2022, 3, 9), QDate(2022, 4, 1), QDate(2022, 4, 30)}};
    const QStringList com = linhasResumo(d);
    const int f = com.indexOf("    | PERIODO: 10/03/2021 a 09/03/2022               GOZO: 01/04/2022 a 30/04/2022            |");
    ASSERT_GE(f, 0);
    EXPECT_TRUE(com[f + 1].contains("05/2021  720"));
    EXPECT_TRUE(com[f + 2].startsWith("    |     ")) << "an empty line before the open period";
    EXPECT_EQ(com[f + 3], "    | PERIODO: 10/03/2022 a 20/05/2022               GOZO:                                    |");

    // No dismissal date: the open periods run to today, and the dotted line.
    d = curto();
    d.demissao = QDate();
    const QStringList ativo = linhasResumo(d);
    EXPECT_TRUE(ativo.contains("    | PERIODO: 10/03/2023 a 09/03/2024               GOZO:                                    |"));
    EXPECT_TRUE(ativo.contains("    | PERIODO: 09/03/2024 a 20/03/2024               GOZO:                                    |"));
    EXPECT_TRUE(ativo.contains("    |                                 Data da Demissao: ..................................... |"));
    for (const QString &l : ativo)
        EXPECT_LE(l.size(), 96) << l.toStdString();
}

TEST(HomologationSummaryTest, PrintedOnTheTextJob)
{
    kx::print::TextPrintJob job;
    QStringList linhas;
    for (int i = 0; i < 100; ++i)
        linhas << QStringLiteral("    | LINHA %1").arg(i);
    imprimeResumo(job, linhas);
    EXPECT_EQ(job.columns(), 96);
    EXPECT_EQ(job.linesPerPage(), 88);
    EXPECT_EQ(job.pageCount(), 2) << "past the last line the platform starts a page";
    EXPECT_EQ(job.lineText(1, 1), "    | LINHA 0");
    EXPECT_EQ(job.lineText(2, 1), "    | LINHA 88");
    EXPECT_TRUE(job.foldAccents());
}
