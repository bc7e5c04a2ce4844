#include "bookkeeping/closing/CU_DLPA.h"
#include "bookkeeping/closing/RetainedEarnings.h"
#include "bookkeeping/closing/RetainedEarningsReport.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/CurrencyEdit.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kx::bookkeeping;

namespace {

constexpr qint64 money(double value)
{
    return qint64(value * 10000);
}

} // namespace

// The equity of a company whose result account closes by quarter: lots in
// March, June and December, a legal reserve credited and an advance for a
// capital increase.
class RetainedEarningsTest : public BooksTest
{
protected:
    static inline const QString Resultado = QStringLiteral("2.3.3.01.001");
    static inline const QString Lucros = QStringLiteral("2.3.9.01.001");

    void SetUp() override
    {
        BooksTest::SetUp();
        const struct { const char *code; int grade; const char *title; } accounts[] = {
            {"2.3", 2, "PATRIMÔNIO LÍQUIDO"},
            {"2.3.1.01.001", 5, "CAPITAL SOCIAL"},
            {"2.3.2", 3, "Reservas de Lucros"},
            {"2.3.2.01.001", 5, "RESERVA LEGAL"},
            {"2.3.3.01.001", 5, "RESULTADO DO EXERCICIO"},
            {"2.3.5.01.001", 5, "ADIANTAMENTO P/ FUTURO AUMENTO CAPITAL"},
            {"2.3.9.01.001", 5, "LUCROS ACUMULADOS"},
            {"3", 1, "RECEITAS"}};
        for (const auto &a : accounts)
            addAccount(QString::fromLatin1(a.code), a.grade, QString::fromUtf8(a.title));
        row(Lucros, Year, -5000, 0, 0);
        row(Lucros, Year - 1, -4000, 0, 0);
        row(Resultado, Year, -700, 0, 0);
        row(QStringLiteral("2.3.2.01.001"), Year, -200, 0, 1000);
        row(QStringLiteral("2.3.5.01.001"), Year, 0, 0, 300);
        addEntry(QDate(Year, 3, 31), Lucros, {}, 1000.0, 1, 1, QStringLiteral("F03"));
        addEntry(QDate(Year, 6, 30), Lucros, {}, 2000.0, 2, 1, QStringLiteral("F06"));
        addEntry(QDate(Year, 12, 31), Lucros, {}, 700.0, 3, 1, QStringLiteral("F12"));
        addEntry(QDate(Year, 12, 31), Lucros, 200.0, {}, 4, 1, QStringLiteral("F12"));
        addEntry(QDate(Year, 7, 10), Lucros, {}, 999.0, 5, 1, QStringLiteral("VEN")); // no closing
        addEntry(QDate(Year - 1, 12, 31), Lucros, {}, 800.0, 1, 1, QStringLiteral("F12"));
        addEntry(QDate(Year, 12, 31), Resultado, {}, 200.0, 6, 1, QStringLiteral("F12"));
    }

    // A balance row with December's debits and credits.
    void row(const QString &account, int year, double opening, double debit, double credit)
    {
        exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01, V_DEB_12, "
                            "V_CRE_12) values (gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, :p3, :p4, :p5)"),
             {Company, account, year, opening, debit, credit});
    }

    void nativi(const QString &code)
    {
        exec(QStringLiteral("update O_EMPRESA set NATIVI = :p0 where COD_EMP = :p1"), {code, Company});
    }
};

TEST_F(RetainedEarningsTest, ABlankResultAccountTakesTheLastListedAndEveryClosingLotCounts)
{
    const RetainedEarnings statement(ledger);
    int current = -1;
    QString account;
    const QStringList list = statement.accountList(&current, &account);
    ASSERT_EQ(list.size(), 7); // the equity group up to the result accounts
    EXPECT_TRUE(list.first().startsWith(QStringLiteral("2.3")));
    EXPECT_TRUE(list.first().endsWith(QStringLiteral("   PATRIMÔNIO LÍQUIDO")));
    EXPECT_EQ(current, 6);
    EXPECT_EQ(account.trimmed(), Lucros);

    const DlpaFigures f = statement.compute(account);
    const DlpaColumn year{money(5000), 0, money(5000), money(3500), money(-1000), 0, money(-300), 0, money(7200)};
    const DlpaColumn previous{money(4000), 0, money(4000), money(800), 0, 0, 0, 0, money(4800)};
    EXPECT_EQ(f.year, year);
    EXPECT_EQ(f.previous, previous);
    EXPECT_EQ(dlpaText(f.year[DlpaReserves]), QStringLiteral("(1.000,00)"));
}

TEST_F(RetainedEarningsTest, TheCompanysResultAccountIsTakenWhenTheChartHasIt)
{
    const struct { const char *nativi; int current; const char *account; } cases[] = {
        {"2.3.3.01.001", 4, "2.3.3.01.001"}, {"9.9.9.99.999", 6, "2.3.9.01.001"}, {"  ", 6, "2.3.9.01.001"}};
    for (const auto &c : cases) {
        nativi(QString::fromLatin1(c.nativi));
        int current = -1;
        QString account;
        RetainedEarnings(ledger).accountList(&current, &account);
        EXPECT_EQ(current, c.current) << c.nativi;
        EXPECT_EQ(account.trimmed(), QString::fromLatin1(c.account)) << c.nativi;
    }
}

TEST_F(RetainedEarningsTest, ChoosingAnAccountComputesItsLinesAsTheOpeningDoes)
{
    const RetainedEarnings statement(ledger);
    const DlpaFigures opened = statement.compute(Lucros);
    // The same account again: the opening's figures.
    EXPECT_EQ(statement.choose(opened, Lucros).year, opened.year);
    EXPECT_EQ(statement.choose(opened, Lucros).previous, opened.previous);

    // Another account: its profit balance positive, its previous year its own.
    DlpaFigures typed = opened;
    typed.year[DlpaDividends] = money(-50);
    const DlpaFigures other = statement.choose(typed, Resultado);
    EXPECT_EQ(other.year[DlpaOpening], money(700));
    EXPECT_EQ(other.year[DlpaResult], money(200));
    EXPECT_EQ(other.previous[DlpaOpening], 0);
    EXPECT_EQ(other.previous[DlpaResult], 0);
    EXPECT_EQ(other.year[DlpaDividends], money(-50)); // what the user typed stays
    EXPECT_EQ(other.year[DlpaReserves], money(-1000));
    EXPECT_EQ(other.year[DlpaClosing], money(700 + 200 - 1000 - 300 - 50));
}

TEST(RetainedEarnings, SubtotalsAddTheLinesExactlyToTheFourthDecimal)
{
    DlpaFigures f;
    f.year = {dlpaAmount(1000.1234), dlpaAmount(0.0001), 0, dlpaAmount(0.1), dlpaAmount(-250.5), 0, 0,
              dlpaAmount(-0.3), 0};
    f.previous = {dlpaAmount(0.0002), 0, 0, 0, 0, 0, 0, 0, 0};
    addDlpa(f);
    EXPECT_EQ(f.year[DlpaAdjusted], 10001235);
    EXPECT_EQ(f.year[DlpaClosing], 10001235 + 1000 - 2505000 - 3000);
    EXPECT_EQ(f.previous[DlpaAdjusted], 2);
    EXPECT_EQ(f.previous[DlpaClosing], 2);
}

TEST_F(RetainedEarningsTest, TheReportShowsTheNineLinesAndTheSignaturesAndMakesAPdf)
{
    const DlpaFigures f = RetainedEarnings(ledger).compute(Lucros);
    kx::cashflow::CashFlowPage page;
    page.company = QStringLiteral("PADARIA LTDA");
    page.cnpj = QStringLiteral("11.222.333/0001-81");
    page.page = QStringLiteral("2");
    page.city = QStringLiteral("VITORIA");
    page.state = QStringLiteral("ES");
    page.issued = QDate(2024, 12, 31);
    page.partners = {{QStringLiteral("JOAO DA SILVA"), QStringLiteral("SOCIO"), QStringLiteral("111.111.111-11"), {},
                      true}};
    page.accountant = {QStringLiteral("ANA CONTADORA"), QStringLiteral("Contadora"), QStringLiteral("12345"),
                       QStringLiteral("ES"), QStringLiteral("444.444.444-44")};
    kx::report::ReportDocument doc;
    printRetainedEarnings(doc, f, Year, page);
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.pageTexts(1);
    for (const QString &caption : dlpaCaptions())
        EXPECT_TRUE(texts.contains(caption)) << caption.toStdString();
    for (const char *expected : {"DLPA - Demonstração de Lucros e/ou Prejuízos", "Empresa: PADARIA LTDA",
                                 "CNPJ: 11.222.333/0001-81", "Página: 2 ", "2024", "2023", "5.000,00", "3.500,00",
                                 "(1.000,00)", "(300,00)", "7.200,00", "4.800,00"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    const QString dump = doc.pageDump(1);
    EXPECT_TRUE(dump.contains(QStringLiteral("VITORIA - ES, 31 de Dezembro de 2024")));
    EXPECT_TRUE(dump.contains(QStringLiteral("JOAO DA SILVA")));
    EXPECT_TRUE(dump.contains(QStringLiteral("ANA CONTADORA")));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("dlpa.pdf"));
    doc.savePdf(pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// The form: the statement on opening, the subtotals re-added when an amount
// is left, the result account chosen again.
TEST_F(RetainedEarningsTest, LeavingAnAmountReAddsTheSubtotalsOfBothColumns)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_DLPA f(ledger);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.Label_ano_atu->text(), QStringLiteral("2024"));
    EXPECT_EQ(f.Label_ano_ant->text(), QStringLiteral("2023"));
    EXPECT_EQ(f.edtContaRes->currentIndex(), 6);
    EXPECT_EQ(f.vl[DlpaClosing]->value(), money(7200));
    EXPECT_FALSE(f.vl[DlpaAdjusted]->isEnabled());
    EXPECT_FALSE(f.vp[DlpaClosing]->isEnabled());

    for (auto [edit, typed] : {std::pair{f.vl[DlpaAdjustments], "100"}, std::pair{f.vp[DlpaDividends], "-30"}}) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    EXPECT_EQ(f.vl[DlpaAdjusted]->value(), money(5100));
    EXPECT_EQ(f.vl[DlpaClosing]->value(), money(7300));
    EXPECT_EQ(f.vp[DlpaAdjusted]->value(), money(4000));
    EXPECT_EQ(f.vp[DlpaClosing]->value(), money(4770));

    f.edtContaRes->setCurrentIndex(4);
    f.edtContaResClick();
    EXPECT_EQ(f.vl[DlpaOpening]->value(), money(700));
    EXPECT_EQ(f.vl[DlpaAdjusted]->value(), money(800));
    EXPECT_EQ(f.vp[DlpaOpening]->value(), 0);
    EXPECT_EQ(f.vp[DlpaClosing]->value(), money(-30));
    f.edtContaRes->setCurrentIndex(6);
    f.edtContaResClick();
    EXPECT_EQ(f.vl[DlpaClosing]->value(), money(7300));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}
