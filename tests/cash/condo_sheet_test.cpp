#include "tests/cash/condo_month_fixture.h"
#include "tests/support/TestPaths.h"

#include "cash/PlanilhaOrcamentaria.h"
#include "platform/print/TextPrintJob.h"

#include <QFile>

using kx::print::TextPrintJob;

class CondoSheetTest : public CondoMonthTest
{
protected:
    // The list as the form shows it.
    QList<PlanilhaOrcamentaria::Apartamento> listed(const QStringList &numbers)
    {
        QList<PlanilhaOrcamentaria::Apartamento> out;
        for (const QString &n : numbers)
            out.append({n, QStringLiteral("CONDOMINO ") + n});
        return out;
    }

    void sheet(TextPrintJob &job, const QStringList &numbers, int width = 12)
    {
        PlanilhaOrcamentaria::configura(job);
        PlanilhaOrcamentaria(dm->DB_Main, dm->Tran_Main, Condo, Feb, width).escreve(job, listed(numbers));
    }
};

// Item 01 shared and item 02 of gas by reading, W = 12: a unit with both
// lines, one without a gas line (five blank cells), one without a previous
// reading (blank consumption); the totals also count unit 104, which the
// list leaves out.
TEST_F(CondoSheetTest, GoldenSheetOfAMonth)
{
    exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '12.345.678/0001-95', COEF_COND = 2.5 where COD_EMP = 8"));
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 1800, true, true);
    item(Feb, QStringLiteral("02"), QStringLiteral("GAS"), QStringLiteral("L"), 0, false, false);
    line(Feb, QStringLiteral("101"), QStringLiteral("01"), QStringLiteral("CONDOMINIO"), 1500);
    line(Feb, QStringLiteral("101"), QStringLiteral("02"), QStringLiteral("GAS"), 87.5);
    line(Feb, QStringLiteral("102"), QStringLiteral("01"), QStringLiteral("CONDOMINIO"), 100);
    line(Feb, QStringLiteral("103"), QStringLiteral("01"), QStringLiteral("CONDOMINIO"), 100);
    line(Feb, QStringLiteral("103"), QStringLiteral("02"), QStringLiteral("GAS"), 50);
    line(Feb, QStringLiteral("104"), QStringLiteral("01"), QStringLiteral("CONDOMINIO"), 100);
    reading(Jan, QStringLiteral("101"), 10.5);
    reading(Feb, QStringLiteral("101"), 14);
    reading(Feb, QStringLiteral("103"), 2);

    TextPrintJob job;
    sheet(job, {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")});
    EXPECT_EQ(job.linesPerPage(), 88);
    EXPECT_EQ(job.columns(), 160);
    EXPECT_EQ(job.charsPerInch(), 20);
    EXPECT_EQ(job.title(), QStringLiteral("Planilha Orçamentária"));
    for (int line = 7; line <= 9; ++line)
        EXPECT_EQ(job.lineText(1, line).size(), 135) << line;
    QFile golden((kx::test::sourceDir() + QStringLiteral("/tests/cash/golden/planilha_orcamentaria.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(job.plainTextBytes(), golden.readAll());
}

// Rows stop at line 85; the 80th unit starts the second page at line 4,
// without a heading.
TEST_F(CondoSheetTest, MoreThanSeventyNineUnitsGoOnAtLineFourOfPageTwo)
{
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 8100, true, true);
    QStringList numbers;
    for (int i = 1; i <= 81; ++i)
        numbers << QString::number(1000 + i);
    TextPrintJob job;
    sheet(job, numbers);
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_TRUE(job.lineText(1, 85).contains(QStringLiteral("1079   CONDOMINO 1079")));
    EXPECT_TRUE(job.lineText(1, 86).isEmpty());
    for (int line = 1; line <= 3; ++line)
        EXPECT_TRUE(job.lineText(2, line).isEmpty()) << line;
    EXPECT_TRUE(job.lineText(2, 4).contains(QStringLiteral("1080   CONDOMINO 1080")));
    EXPECT_TRUE(job.lineText(2, 5).contains(QStringLiteral("1081   CONDOMINO 1081")));
    EXPECT_TRUE(job.lineText(2, 7).startsWith(QStringLiteral("       | TOTAL")));
}

// "Impr.Lanç." prints the list as shown into Editor.txt and the preview, and
// leaves the list on its last unit; a column width that is no whole number
// stops it before anything is printed.
TEST_F(CondoSheetTest, ButtonPrintsTheListShown)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 1000, true, true);
    line(Feb, QStringLiteral("101"), QStringLiteral("01"), QStringLiteral("CONDOMINIO"), 600);
    line(Feb, QStringLiteral("102"), QStringLiteral("01"), QStringLiteral("CONDOMINIO"), 400);
    const QString editor = program.filePath(QStringLiteral("Editor.txt"));
    QFile::remove(editor);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        f->edtColunas->setText(QStringLiteral("doze"));
        dialogs.answer(kx::ui::Button::Ok);
        click(f->btnImprLanc);
        EXPECT_EQ(texts(dialogs).last(), QStringLiteral("'doze' não é um valor inteiro válido."));
        EXPECT_FALSE(QFile::exists(editor));

        f->edtColunas->setText(QStringLiteral("10"));
        dialogs.preview();
        click(f->btnImprLanc);
        EXPECT_EQ(DM->MS_Apartamento->value(QStringLiteral("NUMAPT")).toString(), QStringLiteral("102"));
    });
    QFile saved(editor);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(saved.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.at(6), QStringLiteral("       | 101    CONDOMINO 101              |    600,00|    600,00|"));
    EXPECT_EQ(lines.at(7), QStringLiteral("       | 102    CONDOMINO 102              |    400,00|    400,00|"));
}
