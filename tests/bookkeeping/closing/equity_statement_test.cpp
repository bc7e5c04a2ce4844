#include "bookkeeping/closing/CU_DMPL.h"
#include "bookkeeping/closing/EquityStatement.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/bookkeeping/report_golden.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kx::bookkeeping;

// The equity of a small company: capital raised, a capital reserve that did
// not move, a legal reserve, the year's profit, a distribution booked outside
// the accumulated profits' code and an account that fits no column.
class EquityStatementTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        chart(true);
        balance("2.3.1.01.001", -10000, -15000);
        balance("2.3.2.01.001", -1000, -1000);
        balance("2.3.2.02.001", -500, -700);
        balance("2.3.3.01.001", -2000, -3500);
        balance("2.3.4.01.001", 0, 800);
        balance("2.3.9.01.001", -100, -100);
        balance("1.1.1.01.001", 5000, 9000); // assets are no equity
    }

    void chart(bool capitalReserve)
    {
        const struct { const char *code; int grade; const char *title; } accounts[] = {
            {"2.3", 2, "PATRIMONIO LIQUIDO"},
            {"2.3.1", 3, "CAPITAL"},
            {"2.3.1.01", 4, "CAPITAL SOCIAL"},
            {"2.3.1.01.001", 5, "CAPITAL SUBSCRITO"},
            {"2.3.2", 3, "RESERVAS"},
            {"2.3.2.01", 4, capitalReserve ? "RESERVAS DE CAPITAL" : "OUTRAS RESERVAS"},
            {"2.3.2.01.001", 5, "AGIO NA EMISSAO DE QUOTAS"},
            {"2.3.2.02", 4, "Reservas de Lucros"},
            {"2.3.2.02.001", 5, "RESERVA LEGAL"},
            {"2.3.3", 3, "LUCROS"},
            {"2.3.3.01", 4, "LUCROS E PREJUIZOS ACUMULADOS"},
            {"2.3.3.01.001", 5, "LUCROS ACUMULADOS"},
            {"2.3.4.01.001", 5, "(-) LUCROS DISTRIBUIDOS"},
            {"2.3.9.01.001", 5, "AJUSTES DIVERSOS"},
            {"3", 1, "RECEITAS"}};
        for (const auto &a : accounts)
            addAccount(QString::fromLatin1(a.code), a.grade, QString::fromLatin1(a.title));
    }

    void balance(const char *account, double opening, double closing)
    {
        exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01, S_ATU_12) "
                            "values (gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, :p3, :p4)"),
             {Company, QString::fromLatin1(account), Year, opening, closing});
    }

    static EquityPage page()
    {
        EquityPage p;
        p.company = QStringLiteral("PADARIA PÃO QUENTE LTDA");
        p.cnpj = QStringLiteral("11.222.333/0001-81");
        p.from = QStringLiteral("01/01/2024");
        p.to = QStringLiteral("31/12/2024");
        p.page = 7;
        p.issued = QDate(2025, 3, 31);
        p.signature.city = QStringLiteral("VITORIA");
        p.signature.state = QStringLiteral("ES");
        p.signature.partners = {{QStringLiteral("JOAO DA SILVA"), QStringLiteral("SOCIO ADMINISTRADOR"),
                                 QStringLiteral("111.111.111-11"), QString(), true}};
        p.signature.accountant = {QStringLiteral("ANA CONTADORA"), QStringLiteral("Contadora"), QStringLiteral("12345"),
                                  QStringLiteral("ES"), QStringLiteral("444.444.444-44")};
        return p;
    }

    static kx::print::TextPrintJob printed(const EquityFigures &f)
    {
        kx::print::TextPrintJob job;
        job.setLinesPerPage(66);
        job.setColumns(160);
        job.open();
        printEquityStatement(job, f, page());
        return job;
    }

    const EquityRow *row(const EquityFigures &f, const char *title)
    {
        for (const EquityRow &r : f.rows)
            if (r.title == QLatin1String(title))
                return &r;
        return nullptr;
    }
};

TEST_F(EquityStatementTest, OpeningRowsAndClosingAddUpAcrossAndDown)
{
    const EquityFigures f = equityFigures(ledger);
    EXPECT_EQ(f.columnCodes[0].trimmed(), QStringLiteral("2.3.1.01"));
    EXPECT_EQ(f.columnCodes[1].trimmed(), QStringLiteral("2.3.2.01"));
    EXPECT_EQ(f.columnCodes[2].trimmed(), QStringLiteral("2.3.2.02"));
    EXPECT_EQ(f.columnCodes[3].trimmed(), QStringLiteral("2.3.3.01"));
    const EquityAmounts opening{10000, 1000, 500, 2000, 13500};
    EXPECT_EQ(f.opening, opening);
    ASSERT_EQ(f.rows.size(), 6u); // the accounts with balances, synthetic ones have none
    const struct { const char *title; EquityAmounts amounts; } rows[] = {
        {"CAPITAL SUBSCRITO", {5000, 0, 0, 0, 5000}},
        {"AGIO NA EMISSAO DE QUOTAS", {0, 0, 0, 0, 0}}, // the same balance at both ends
        {"RESERVA LEGAL", {0, 0, 200, 0, 200}},
        {"LUCROS ACUMULADOS", {0, 0, 0, 1500, 1500}},
        {"(-) LUCROS DISTRIBUIDOS", {0, 0, 0, -800, -800}}, // by its title, a debit
        {"AJUSTES DIVERSOS", {0, 0, 0, 0, 0}}};             // fits no column
    for (const auto &r : rows) {
        const EquityRow *found = row(f, r.title);
        ASSERT_NE(found, nullptr) << r.title;
        EXPECT_EQ(found->amounts, r.amounts) << r.title;
    }
    // Down: the closing row is the opening plus the rows; across: the total
    // is the sum of the four columns.
    EquityAmounts down = f.opening;
    for (const EquityRow &r : f.rows) {
        EXPECT_DOUBLE_EQ(r.amounts[4], r.amounts[0] + r.amounts[1] + r.amounts[2] + r.amounts[3]) << r.title.toStdString();
        for (size_t c = 0; c < 5; ++c)
            down[c] += r.amounts[c];
    }
    EXPECT_EQ(f.closing, down);
    const EquityAmounts closing{15000, 1000, 700, 2700, 19400};
    EXPECT_EQ(f.closing, closing);
}

TEST_F(EquityStatementTest, AColumnTheChartLacksStaysEmpty)
{
    exec(QStringLiteral("update C_PLANO set TITULO = 'OUTRAS RESERVAS' where COD_EMP = :p0 and N_CONTA = '2.3.2.01'"),
         {Company});
    const EquityFigures f = equityFigures(ledger);
    EXPECT_TRUE(f.columnCodes[1].isEmpty());
    // An empty code begins every code: no account may count in it for that.
    EXPECT_EQ(f.opening[1], 0.0);
    EXPECT_EQ(f.closing[1], 0.0);
    for (const EquityRow &r : f.rows)
        EXPECT_EQ(r.amounts[1], 0.0) << r.title.toStdString();
    EXPECT_EQ(f.opening[4], 12500.0); // the reserve's 1.000,00 now fits no column
    EXPECT_EQ(f.closing, (EquityAmounts{15000, 0, 700, 2700, 18400}));
}

TEST_F(EquityStatementTest, PageMatchesItsGoldenTextWithBarsUnderTheHeading)
{
    const kx::print::TextPrintJob job = printed(equityFigures(ledger));
    ASSERT_EQ(job.pageCount(), 1);
    expectMatchesGolden(job.plainTextBytes(), QStringLiteral("dmpl.txt"));

    EXPECT_TRUE(job.lineText(1, 2).endsWith(QStringLiteral("Pagina: 0007")));
    // Every line of the table has its bars where the heading has them.
    const QString heading = job.lineText(1, 8);
    QList<int> bars;
    for (int i = 0; i < heading.size(); ++i)
        if (heading.at(i) == QLatin1Char('|'))
            bars << i;
    ASSERT_EQ(bars, (QList<int>{9, 47, 64, 81, 98, 115, 132}));
    int line = 10;
    for (; job.lineText(1, line).startsWith(QStringLiteral("         |")); ++line)
        for (int b : bars)
            EXPECT_EQ(job.lineText(1, line).at(b), QLatin1Char('|')) << line << ":" << b;
    EXPECT_EQ(line, 10 + 2 * 8); // opening, six accounts and closing, each with its empty row
    EXPECT_EQ(job.lineText(1, line), QStringLiteral("         ") + QString(124, QLatin1Char('-')));

    // A negative amount: its closing parenthesis where a positive amount
    // has its blank, one column right of a positive amount's last digit.
    const QString distributed = job.lineText(1, 10 + 2 * 5);
    ASSERT_TRUE(distributed.contains(QStringLiteral("(-) LUCROS DISTRIBUIDOS")));
    EXPECT_EQ(distributed.mid(100, 17), QStringLiteral("       (800,00)| "));
    const QString profits = job.lineText(1, 10 + 2 * 4);
    EXPECT_EQ(profits.mid(100, 17), QStringLiteral("      1.500,00 | "));
    EXPECT_EQ(distributed.mid(117), QStringLiteral("       (800,00)|"));
    const QString closing = job.lineText(1, 10 + 2 * 7);
    EXPECT_TRUE(closing.startsWith(QStringLiteral("         | SALDO FINAL EM 31/12/2024")));
    EXPECT_EQ(closing.mid(117), QStringLiteral("     19.400,00 |"));
}

TEST(EquityAmountField, PositiveAndNegativeFieldsShareTheirBar)
{
    const struct { double value; bool last; const char *text; } cases[] = {
        {0, false, "          0,00 | "},
        {1234567.8, false, "  1.234.567,80 | "},
        {-1234567.8, false, " (1.234.567,80)| "},
        {-5, true, "         (5,00)|"},
        {5, true, "          5,00 |"}};
    for (const auto &c : cases)
        EXPECT_EQ(equityAmountField(c.value, c.last), QString::fromLatin1(c.text)) << c.value;
}

// The form: the year's dates on showing, a page number that is no number
// stopping the print, and the statement to Editor.txt and the preview.
TEST_F(EquityStatementTest, TheFormPrintsTheYearToTheEditorFile)
{
    QTemporaryDir program;
    kx::sys::setProgramFolder(program.path());
    int previews = 0;
    const auto previous = kx::print::setTextPreviewHandler([&](const kx::print::TextPrintJob &) { ++previews; });
    exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '11.222.333/0001-81', CIDADE = 'VITORIA', ESTADO = 'ES' "
                        "where COD_EMP = :p0"),
         {Company});
    {
        kx::test::ScriptedDialogs dialogs;
        TCF_DMPL f(ledger);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(f.edtDatai->value(), QStringLiteral("01/01/2024"));
        EXPECT_EQ(f.edtDataf->value(), QStringLiteral("31/12/2024"));
        EXPECT_EQ(f.edtDatae->value(), QStringLiteral("31/12/2024"));
        EXPECT_EQ(f.edtNPP->text(), QStringLiteral("2"));

        f.edtNPP->setText(QStringLiteral("dois"));
        dialogs.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        EXPECT_EQ(previews, 0);
        EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("Editor.txt"))));

        f.edtNPP->setText(QStringLiteral("4"));
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        EXPECT_EQ(previews, 1);
    }
    kx::print::setTextPreviewHandler(previous);
    QFile editor(program.filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(editor.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("PADARIA LTDA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina: 0004")));
    EXPECT_TRUE(text.contains(QStringLiteral("CNPJ: 11.222.333/0001-81")));
    EXPECT_TRUE(text.contains(QStringLiteral("| SALDO FINAL EM 31/12/2024")));
    EXPECT_TRUE(text.contains(QStringLiteral("VITORIA - ES, 31 de Dezembro de 2024")));
}
