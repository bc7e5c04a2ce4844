#include "cash/Cheque.h"
#include "tests/support/TestPaths.h"
#include "tests/cash/cash_form_fixture.h"

#include "common/NumberWords.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DataGrid.h"

#include <QAction>

using kx::cash::Cheque;

namespace {

kx::print::TextPrintJob chequeJob(const QList<Cheque> &cheques, const QString &city)
{
    kx::print::TextPrintJob job;
    kx::cash::preparaCheque(job);
    job.open();
    kx::cash::imprimeCheques(job, cheques, city);
    return job;
}

} // namespace

// The form of 1.234,56 byte for byte: the figures at line 1, column 52, the
// words going on at the second line, a long city name ending before the date.
TEST(ChequeLayout, GoldenPage)
{
    const auto job = chequeJob({{1234.56, QStringLiteral("ZÉ DA PADARIA LTDA"), QDate(2024, 3, 9)}},
                               QStringLiteral("Belo Horizonte"));
    EXPECT_EQ(job.linesPerPage(), 18);
    EXPECT_EQ(job.columns(), 69);
    EXPECT_EQ(job.linesPerInch(), 8);
    EXPECT_EQ(job.charsPerInch(), 10);
    EXPECT_EQ(job.title(), QStringLiteral("CHQUE"));
    EXPECT_EQ(job.lineText(1, 1), QString(51, QLatin1Char(' ')) + QStringLiteral("*******1.234,56"));
    QFile golden((kx::test::sourceDir() + QStringLiteral("/tests/cash/golden/cheque_1234_56.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(job.plainTextBytes(), golden.readAll());
    // A short city stays at column 30; each cheque takes its own form.
    const auto two = chequeJob({{10, QStringLiteral("A"), QDate(2024, 1, 2)}, {20, QStringLiteral("B"), QDate(2024, 1, 3)}},
                               QStringLiteral("Uberaba"));
    ASSERT_EQ(two.pageCount(), 2);
    EXPECT_EQ(two.lineText(2, 9), QString(29, QLatin1Char(' ')) + QStringLiteral("Uberaba,      03     Janeiro       2024"));
    EXPECT_EQ(two.lineText(2, 7), QStringLiteral("   B"));
}

// Figures filled with "*" to 15; words that begin with " e " lose those
// three characters and are filled to 55, the others to 54; words that don't
// fit go on at a blank on the second line (64), never cut.
TEST(ChequeLayout, FiguresAndWords)
{
    const struct
    {
        double value;
        const char *figures;
    } cases[] = {{1234.56, "*******1.234,56"}, {999999.99, "*****999.999,99"}, {0.5, "***********0,50"},
                 {500, "*********500,00"},   {777777.77, "*****777.777,77"}, {12, "**********12,00"}};
    const QString stars64(64, QLatin1Char('*'));
    for (const auto &c : cases) {
        EXPECT_EQ(kx::cash::chequeValor(c.value), QLatin1String(c.figures)) << c.value;
        const QString words = extenso(c.value);
        ASSERT_FALSE(words.isEmpty()) << c.value;
        const QStringList printed = kx::cash::chequeExtenso(c.value);
        ASSERT_EQ(printed.size(), 2);
        const bool leadingE = words.startsWith(QLatin1String(" e "));
        const QString kept = leadingE ? words.mid(3) : words;
        const int width = leadingE ? 55 : 54;
        EXPECT_EQ(printed.at(0).size(), width) << c.value;
        EXPECT_EQ(printed.at(1).size(), 64) << c.value;
        EXPECT_FALSE(printed.at(0).startsWith(QLatin1String(" e "))) << c.value;
        if (kept.size() <= width) {
            EXPECT_EQ(printed.at(0), (kept + QString(width, QLatin1Char('*'))).left(width)) << c.value;
            EXPECT_EQ(printed.at(1), stars64) << c.value;
        } else {
            QString first = printed.at(0), second = printed.at(1);
            first.remove(QLatin1Char('*'));
            second.remove(QLatin1Char('*'));
            EXPECT_EQ(first.trimmed() + QLatin1Char(' ') + second.trimmed(), kept.trimmed()) << c.value;
            EXPECT_FALSE(first.trimmed().isEmpty());
        }
    }
    EXPECT_TRUE(extenso(500).startsWith(QLatin1String(" e ")));
    EXPECT_FALSE(extenso(1234.56).startsWith(QLatin1String(" e ")));
    EXPECT_GT(extenso(777777.77).size(), 54);
}

class ChequeFormTest : public CashFormTest
{
protected:
    void SetUp() override
    {
        CashFormTest::SetUp();
        grant({QStringLiteral("7"), QStringLiteral("8")});
        exec(QStringLiteral("update O_EMPRESA set CIDADE = 'Uberaba' where COD_EMP = 7"));
        openCompany(Company);
        previous = kx::print::setTextPreviewHandler([this](const kx::print::TextPrintJob &job) {
            pages = job.pageCount();
            for (int p = 1; p <= job.pageCount(); ++p)
                payees << job.lineText(p, 7).trimmed();
            port = job.port();
        });
        QFile imp(QDir(program.path()).filePath(QStringLiteral("kordex_imp.txt")));
        ASSERT_TRUE(imp.open(QIODevice::WriteOnly));
        imp.write("/tmp/cheque.prn\r\n");
    }
    void TearDown() override
    {
        kx::print::setTextPreviewHandler(previous);
        CashFormTest::TearDown();
    }

    void payable(int id, double value, const QDate &due)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, EMISSAO, VALOR, "
                            "COD_FORNECEDOR) values (:p0, 7, '2.01.07', 'P', :p1, :p1, :p2, 99999)"),
             {id, due.startOfDay(), value});
    }

    // Marks the rows (0-based), leaves the list on `current`, answers the
    // question and prints.
    void print(TXF_CAIXA *f, kx::test::ScriptedDialogs &dialogs, const QList<int> &marked, int current,
               const QString &answer, bool refused = false)
    {
        f->DBGrid5->clearMarks();
        for (int row : marked)
            f->DBGrid5->setMarked(row, true);
        DM->XS_CPR->setRecNo(current + 1);
        pages = -1;
        payees.clear();
        dialogs.input(answer);
        if (refused)
            dialogs.answer(kx::ui::Button::Ok);
        f->ImprimirCheque1->trigger();
    }

    kx::print::TextPreviewHandler previous;
    int pages = -1;
    QStringList payees;
    QString port;
};

// "M" prints the marked payables, one form each; "I" (or anything else) the
// marked ones and the current one; the port is kordex_imp.txt's.
TEST_F(ChequeFormTest, MarkedOrMarkedAndCurrent)
{
    payable(1, 100, {2024, 5, 1});
    payable(2, 200, {2024, 5, 2});
    payable(3, 300, {2024, 5, 3});
    payable(4, 400, {2024, 5, 4});
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        ASSERT_EQ(f->view(), kx::cash::CashView::ContasPagar);
        ASSERT_EQ(DM->XS_CPR->recordCount(), 4);
        print(f, dialogs, {0, 1, 2}, 3, QStringLiteral("m"));
        EXPECT_EQ(pages, 3);
        EXPECT_EQ(payees, QStringList(3, QStringLiteral("FORNECEDORES DIVERSOS")));
        EXPECT_EQ(port, QStringLiteral("/tmp/cheque.prn"));
        print(f, dialogs, {0, 1}, 3, QStringLiteral("I"));
        EXPECT_EQ(pages, 3);
        print(f, dialogs, {}, 2, QStringLiteral("I"));
        EXPECT_EQ(pages, 1);
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("Marcados(M)/Individual(I) ?: "));
        EXPECT_EQ(dialogs.shown().last().value, QStringLiteral("I"));
    });
}

// A cheque above 999.999,99 is refused with a message and nothing is printed.
TEST_F(ChequeFormTest, AboveTheFormsLimitIsRefused)
{
    payable(1, 100, {2024, 5, 1});
    payable(2, 1000000, {2024, 5, 2});
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        print(f, dialogs, {0}, 1, QStringLiteral("I"), true);
        EXPECT_EQ(pages, -1);
        EXPECT_EQ(dialogs.shown().last().text, kx::cash::chequeRecusado(1000000));
    });
}
