#include "tests/cash/cash_fixture.h"
#include "tests/cash/cash_print_fixture.h"

#include "cash/CashCostCentreMatrix.h"
#include "platform/print/TextPrintJob.h"

using kx::cash::CostCentreMatrixData;
using kx::cash::MatrixItem;

namespace {

// A cell of 10 and its bar, an empty cell, a row of fixed cells.
QString cell(const QString &amount)
{
    return amount.rightJustified(10, QLatin1Char(' ')) + QStringLiteral(" | ");
}

QString blank()
{
    return cell(QString());
}

QString times(const QString &cell, int n)
{
    return cell.repeated(n);
}

QString label(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}

CostCentreMatrixData bakery()
{
    CostCentreMatrixData d;
    d.companyName = QStringLiteral("PADARIA BOM PAO LTDA");
    d.cnpj = QStringLiteral("12.345.678/0001-95");
    d.from = {2024, 2, 1};
    d.to = {2024, 2, 29};
    d.today = {2024, 3, 5};
    d.costCentres = {{QStringLiteral("1.  .  "), QStringLiteral("ADMIN")},  {QStringLiteral("1.01.  "), QStringLiteral("ESCRIT")},
                     {QStringLiteral("1.01.01"), QStringLiteral("SALA 1")}, {QStringLiteral("1.01.02"), QStringLiteral("SALA 2")},
                     {QStringLiteral("1.02.  "), QStringLiteral("LOJA")},   {QStringLiteral("1.02.01"), QStringLiteral("LOJA 1")}};
    d.chart = {{QStringLiteral("1.  .  "), QStringLiteral("RECEITAS")}, {QStringLiteral("1.01.  "), QStringLiteral("VENDAS")},
               {QStringLiteral("1.01.01"), QStringLiteral("BALCAO")},   {QStringLiteral("1.01.02"), QStringLiteral("ENTREGA")},
               {QStringLiteral("2.  .  "), QStringLiteral("DESPESAS")}, {QStringLiteral("2.01.  "), QStringLiteral("GERAIS")},
               {QStringLiteral("2.01.01"), QStringLiteral("ALUGUEL")},  {QStringLiteral("2.09.99"), QStringLiteral("SALDO"), true}};
    return d;
}

QMap<int, QString> heading(const QStringList &headings)
{
    QString rule = QString(35, QLatin1Char('-')), names = QLatin1Char('|') + QString(33, QLatin1Char(' ')) + QLatin1Char('|'),
            under = QStringLiteral("|---------------------------------|");
    for (const QString &h : headings) {
        rule += QString(13, QLatin1Char('-'));
        names += label(h, 12) + QLatin1Char('|');
        under += QString(12, QLatin1Char('-')) + QLatin1Char('|');
    }
    return {{2, QStringLiteral("BALANCETE DE CONTAS A PAGAR/RECEBER") + QString(52, QLatin1Char(' ')) + QStringLiteral("DATA: 05/03/2024")},
            {4, QString(36, QLatin1Char(' ')) + QStringLiteral("Periodo de Vencimento: 01/02/2024 a 29/02/2024")},
            {5, QStringLiteral("       EMPRESA: PADARIA BOM PAO LTDA         CNPJ/CPF: 12.345.678/0001-95")},
            {7, rule},
            {8, names},
            {9, under}};
}

} // namespace

// Two rooms of the office under one subtotal column, the one shop of the
// store without one, a total column of both; the rows by account with the
// subtotal and total blocks, and the balance under the totalling account:
// receivables less payables, an item of another type counted in the
// amounts only.
TEST(CostCentreMatrix, ColumnsRowsAndTheBalance)
{
    CostCentreMatrixData d = bakery();
    d.items = {{QStringLiteral("1.01.01"), QStringLiteral("1.01.01"), QStringLiteral("R"), 100},
               {QStringLiteral("1.01.01"), QStringLiteral("1.02.01"), QStringLiteral("R"), 50},
               {QStringLiteral("1.01.02"), QStringLiteral("1.01.02"), QStringLiteral("R"), 30},
               {QStringLiteral("1.01.02"), QStringLiteral("1.01.02"), QStringLiteral("X"), 5},
               {QStringLiteral("2.01.01"), QStringLiteral("1.01.01"), QStringLiteral("P"), 70}};
    kx::print::TextPrintJob job;
    kx::cash::writeCostCentreMatrix(job, d);
    ASSERT_EQ(job.pageCount(), 1);
    EXPECT_EQ(job.columns(), 103);
    QMap<int, QString> page = heading({QStringLiteral("SALA 1"), QStringLiteral("SALA 2"), QStringLiteral("ST ESCRIT"),
                                       QStringLiteral("LOJA 1"), QStringLiteral("TOT ADMIN")});
    const QString titles = times(QString(12, QLatin1Char(' ')) + QLatin1Char('|'), 5);
    const QString open = QLatin1Char('|') + QString(33, QLatin1Char(' ')) + QStringLiteral("| ");
    const QString close = QLatin1Char('|') + QString(33, QLatin1Char(' ')) + QLatin1Char('|');
    const QString totalRule = QString(35, QLatin1Char('-')) + QString(65, QLatin1Char('-'));
    const QString totalOpen = QStringLiteral("|---------------------------------|") + times(QString(12, QLatin1Char('-')) + QLatin1Char('|'), 5);
    page.insert(10, QStringLiteral("| ") + label(QStringLiteral("RECEITAS"), 30) + QStringLiteral("  |") + titles);
    page.insert(11, QStringLiteral("|  ") + label(QStringLiteral("VENDAS"), 30) + QStringLiteral(" |") + titles);
    page.insert(12, QStringLiteral("|   ") + label(QStringLiteral("BALCAO"), 30) + QStringLiteral("| ") + cell(QStringLiteral("100,00"))
                        + blank() + cell(QStringLiteral("100,00")) + cell(QStringLiteral("50,00")) + cell(QStringLiteral("150,00")));
    page.insert(13, QStringLiteral("|   ") + label(QStringLiteral("ENTREGA"), 30) + QStringLiteral("| ") + blank()
                        + cell(QStringLiteral("35,00")) + cell(QStringLiteral("35,00")) + blank() + cell(QStringLiteral("35,00")));
    page.insert(14, open + times(QString(10, QLatin1Char('-')) + QStringLiteral(" | "), 5));
    const QString sales = cell(QStringLiteral("100,00")) + cell(QStringLiteral("35,00")) + cell(QStringLiteral("135,00"))
                          + cell(QStringLiteral("50,00")) + cell(QStringLiteral("185,00"));
    page.insert(15, QStringLiteral("|  ST ") + label(QStringLiteral("VENDAS"), 28) + QStringLiteral("| ") + sales);
    page.insert(16, close + titles);
    page.insert(17, totalOpen);
    page.insert(18, QStringLiteral("| TOT ") + label(QStringLiteral("RECEITAS"), 28) + QStringLiteral("| ") + sales);
    page.insert(19, totalRule);
    page.insert(20, QStringLiteral("| ") + label(QStringLiteral("DESPESAS"), 30) + QStringLiteral("  |") + titles);
    page.insert(21, QStringLiteral("|  ") + label(QStringLiteral("GERAIS"), 30) + QStringLiteral(" |") + titles);
    const QString rent = cell(QStringLiteral("70,00")) + blank() + cell(QStringLiteral("70,00")) + blank() + cell(QStringLiteral("70,00"));
    page.insert(22, QStringLiteral("|   ") + label(QStringLiteral("ALUGUEL"), 30) + QStringLiteral("| ") + rent);
    page.insert(23, open + times(QString(10, QLatin1Char('-')) + QStringLiteral(" | "), 5));
    page.insert(24, QStringLiteral("|  ST ") + label(QStringLiteral("GERAIS"), 28) + QStringLiteral("| ") + rent);
    page.insert(25, close + titles);
    page.insert(26, totalOpen);
    page.insert(27, QStringLiteral("| TOT ") + label(QStringLiteral("DESPESAS"), 28) + QStringLiteral("| ") + rent);
    page.insert(28, totalRule);
    page.insert(29, open + times(QString(10, QLatin1Char('=')) + QStringLiteral(" | "), 5));
    // 100 - 70; 30 of the rooms' 35 (the 5 of another type left out); the
    // office's 130 - 70; the shop's 50; 180 - 70.
    page.insert(30, QStringLiteral("|   ") + label(QStringLiteral("SALDO"), 30) + QStringLiteral("| ") + cell(QStringLiteral("30,00"))
                        + cell(QStringLiteral("30,00")) + cell(QStringLiteral("60,00")) + cell(QStringLiteral("50,00"))
                        + cell(QStringLiteral("110,00")));
    page.insert(31, totalRule);
    for (int line = 1; line <= 66; ++line)
        EXPECT_EQ(job.lineText(1, line), cashprint::trimmedRight(page.value(line))) << "line " << line;
}

// No open item: the heading alone; items without cost centre only: one
// cell per account with its own sum.
TEST(CostCentreMatrix, NothingOpenAndNoCostCentre)
{
    CostCentreMatrixData d = bakery();
    kx::print::TextPrintJob empty;
    kx::cash::writeCostCentreMatrix(empty, d);
    ASSERT_EQ(empty.pageCount(), 1);
    const QMap<int, QString> only = heading({});
    for (int line = 1; line <= 66; ++line)
        EXPECT_EQ(empty.lineText(1, line), only.value(line)) << "line " << line;

    d.items = {{QStringLiteral("1.01.01"), QVariant(), QStringLiteral("R"), 100},
               {QStringLiteral("1.01.01"), QVariant(), QStringLiteral("R"), 20},
               {QStringLiteral("1.01.02"), QVariant(), QStringLiteral("R"), 30}};
    kx::print::TextPrintJob job;
    kx::cash::writeCostCentreMatrix(job, d);
    EXPECT_EQ(job.lineText(1, 12), QStringLiteral("|   ") + label(QStringLiteral("BALCAO"), 30) + QStringLiteral("|     120,00 |"));
    EXPECT_EQ(job.lineText(1, 13), QStringLiteral("|   ") + label(QStringLiteral("ENTREGA"), 30) + QStringLiteral("|      30,00 |"));
}

// More than 30 cost centres: the 31st and later in a second block of pages
// under their own heading; rows past the page go on under the heading.
TEST(CostCentreMatrix, SecondBlockAndLongRuns)
{
    CostCentreMatrixData d = bakery();
    d.costCentres.clear();
    d.chart = {{QStringLiteral("1.01.01"), QStringLiteral("BALCAO")}};
    for (int c = 1; c <= 32; ++c)
        d.items.append({QStringLiteral("1.01.01"), QStringLiteral("3.%1.01").arg(c, 2, 10, QLatin1Char('0')), QStringLiteral("R"), 1.0 * c});
    kx::print::TextPrintJob job;
    kx::cash::writeCostCentreMatrix(job, d);
    ASSERT_EQ(job.pageCount(), 2);
    // 32 centres, each its own second-level group, and the total column.
    EXPECT_EQ(job.lineText(1, 7).size(), 35 + 30 * 13);
    EXPECT_EQ(job.lineText(2, 7).size(), 35 + 3 * 13);
    EXPECT_TRUE(job.lineText(2, 10).endsWith(QStringLiteral("31,00 |      32,00 |     528,00 |"))) << job.lineText(2, 10).toStdString();

    for (int a = 1; a <= 70; ++a)
        d.items.append({QStringLiteral("1.02.%1").arg(a, 2, 10, QLatin1Char('0')), QVariant(), QStringLiteral("R"), 1});
    d.items.erase(d.items.begin(), d.items.begin() + 32);
    kx::print::TextPrintJob runs;
    kx::cash::writeCostCentreMatrix(runs, d);
    ASSERT_EQ(runs.pageCount(), 2);
    EXPECT_EQ(runs.lineText(2, 2), heading({}).value(2));
}
