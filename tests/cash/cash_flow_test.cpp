#include "tests/cash/cash_form_fixture.h"

#include "cash/CashFlowLists.h"
#include "platform/report/ReportDocument.h"

#include <QPushButton>

using kx::cash::CashReportContext;
using kx::cash::CashTitle;

class CashFlowTest : public CashFormTest
{
protected:
    void open(int id, int company, const QString &kind, const QDate &due, double value, const QVariant &paid = {},
              const QVariant &centre = {}, const QString &document = QString())
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, VALOR, "
                            "NUM_DOCUMENTO, HISTORICO, COD_CLIENTE, COD_FORNECEDOR, COD_CONTA, COD_CCUSTO) values "
                            "(:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, 10, 20, '1.01.01', :p8)"),
             {id, company, kind, due.startOfDay(), paid, value, document.isEmpty() ? QStringLiteral("D%1").arg(id) : document,
              QStringLiteral("TITULO %1").arg(id), centre});
    }

    CashReportContext bakery() const
    {
        CashReportContext c;
        c.company = Company;
        c.year = 2024;
        c.costCentre = QStringLiteral(" TODOS CENTRO DE CUSTOS");
        return c;
    }

    void SetUp() override
    {
        CashFormTest::SetUp();
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL) values (7, 10, 'ANA')"));
        exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, COD_USUARIO, ESTADO) "
                            "values (7, 20, 'MOINHO', 3, 'MG')"));
    }
};

// Open titles only, by due date; payables name the supplier, receivables
// the customer; the cash form's cost centre narrows.
TEST_F(CashFlowTest, OpenTitlesByDueDate)
{
    open(1, 7, QStringLiteral("R"), {2024, 3, 12}, 40, {}, QStringLiteral("1.01.01"));
    open(2, 7, QStringLiteral("R"), {2024, 3, 10}, 250, {}, {}, QStringLiteral("B"));
    open(3, 7, QStringLiteral("P"), {2024, 3, 10}, 100, {}, {}, QStringLiteral("A"));
    open(4, 7, QStringLiteral("R"), {2024, 3, 9}, 99, QDateTime(QDate(2024, 3, 9), QTime()));
    open(5, 9, QStringLiteral("R"), {2024, 3, 9}, 99);
    const QList<CashTitle> flow = kx::cash::loadCashFlow(dm->DB_Main, dm->Tran_Main, bakery());
    QList<int> ids;
    QStringList names;
    for (const CashTitle &t : flow) {
        ids << t.id;
        names << t.counterpartName;
    }
    EXPECT_EQ(ids, (QList<int>{3, 2, 1}));
    EXPECT_EQ(names, (QStringList{QStringLiteral("MOINHO"), QStringLiteral("ANA"), QStringLiteral("ANA")}));
    CashReportContext centre = bakery();
    centre.costCentre = QStringLiteral("1.01.01");
    const QList<CashTitle> narrowed = kx::cash::loadCashFlow(dm->DB_Main, dm->Tran_Main, centre);
    ASSERT_EQ(narrowed.size(), 1);
    EXPECT_EQ(narrowed.first().id, 1);
}

namespace {

CashTitle due(int id, const QString &kind, const QDate &day, double value)
{
    CashTitle t;
    t.id = id;
    t.kind = kind;
    t.due = day;
    t.value = value;
    t.document = QStringLiteral("D%1").arg(id);
    t.counterpartName = kind == QLatin1String("P") ? QStringLiteral("MOINHO") : QStringLiteral("ANA");
    return t;
}

} // namespace

// A payable lowers the available balance and a receivable raises it; two
// titles of one day share one header and one day total; the page footer
// runs from the first title.
TEST(CashFlowReport, DaysBalancesAndTotals)
{
    kx::report::ReportDocument doc;
    kx::cash::CashCompany company;
    company.razaoSocial = QStringLiteral("PADARIA");
    kx::cash::buildCashFlow(doc, company, {2024, 3, 5},
                            {due(3, QStringLiteral("P"), {2024, 3, 10}, 100), due(2, QStringLiteral("R"), {2024, 3, 10}, 250),
                             due(1, QStringLiteral("R"), {2024, 3, 12}, 40.05)});
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.pageTexts(1);
    EXPECT_TRUE(texts.contains(QStringLiteral("FLUXO DE CAIXA")));
    EXPECT_EQ(texts.count(QStringLiteral("Data de Vencimento: 10/03/2024")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("Data de Vencimento: 12/03/2024")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("Total do Dia --->")), 2);
    // Detail balances: -100,00 after the payable, 150,00, then 190,05.
    const qsizetype first = texts.indexOf(QStringLiteral("D3"));
    ASSERT_GE(first, 0);
    EXPECT_TRUE(texts.mid(first, 6).contains(QStringLiteral("-100,00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("150,00")));
    // Footer: to pay 100,00, to receive 290,05, available 190,05.
    const qsizetype footer = texts.lastIndexOf(QStringLiteral("Total Geral --->"));
    ASSERT_GE(footer, 0);
    EXPECT_EQ(texts.mid(footer + 1, 3),
              (QStringList{QStringLiteral("100,00"), QStringLiteral("290,05"), QStringLiteral("190,05")}));
}

// Over several pages the first footer totals what its page printed, the
// last one the whole flow; an empty flow prints nothing.
TEST(CashFlowReport, PageFootersRunToTheLastTitlePrinted)
{
    QList<CashTitle> titles;
    for (int i = 0; i < 60; ++i)
        titles << due(i + 1, QStringLiteral("R"), QDate(2024, 4, 1).addDays(i), 1);
    kx::report::ReportDocument doc;
    kx::cash::buildCashFlow(doc, {}, {2024, 3, 5}, titles);
    ASSERT_GT(doc.pageCount(), 1);
    const auto footerReceived = [&doc](int page) {
        const QStringList texts = doc.pageTexts(page);
        const qsizetype at = texts.lastIndexOf(QStringLiteral("Total Geral --->"));
        return at < 0 ? QString() : texts.value(at + 2);
    };
    const int onFirst = int(doc.pageTexts(1).filter(QStringLiteral("Data de Vencimento:")).size());
    EXPECT_GT(onFirst, 0);
    EXPECT_EQ(footerReceived(1), QStringLiteral("%1,00").arg(onFirst));
    EXPECT_EQ(footerReceived(doc.pageCount()), QStringLiteral("60,00"));

    kx::report::ReportDocument empty;
    kx::cash::buildCashFlow(empty, {}, {2024, 3, 5}, {});
    EXPECT_EQ(empty.pageCount(), 0);
}

// The chart and the histories as the office keeps them; nothing to list,
// no page.
TEST_F(CashFlowTest, ChartAndHistoryLists)
{
    exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, DESCRICAO, REDUZ, COD_IMP_NOTA) "
                        "values (7, '1.01.01', 1, 'CAIXA GERAL', '11', 'TOTALIZA')"));
    exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_HIST, HISTORICO, RP, COD_LOTE, COD_CONTA) "
                        "values (7, '001', 'VENDA A VISTA', 'R', 'NNN', '1.01.01')"));
    exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_HIST, HISTORICO, RP, COD_LOTE, COD_CONTA) "
                        "values (7, '002', 'DE OUTRO LOTE', 'R', '001', '1.01.01')"));
    kx::report::ReportDocument chart;
    kx::cash::buildCashChartList(chart, {}, {2024, 3, 5}, kx::cash::loadCashChart(dm->DB_Main, dm->Tran_Main, 7));
    ASSERT_EQ(chart.pageCount(), 1);
    for (const char *text : {"LISTAGEM  DO PLANO DE CONTAS DO FINANCEIRO", "Cd.Reduz.", "11", "1.01.01", "CAIXA GERAL",
                             "TOTALIZA"})
        EXPECT_TRUE(chart.pageTexts(1).contains(QLatin1String(text))) << text;
    kx::report::ReportDocument histories;
    kx::cash::buildCashHistoryList(histories, {}, {2024, 3, 5},
                                   kx::cash::loadCashHistories(dm->DB_Main, dm->Tran_Main, 7));
    ASSERT_EQ(histories.pageCount(), 1);
    EXPECT_TRUE(histories.pageTexts(1).contains(QStringLiteral("VENDA A VISTA")));
    EXPECT_FALSE(histories.pageTexts(1).contains(QStringLiteral("DE OUTRO LOTE")));
    kx::report::ReportDocument none;
    kx::cash::buildCashChartList(none, {}, {2024, 3, 5}, kx::cash::loadCashChart(dm->DB_Main, dm->Tran_Main, 8));
    EXPECT_EQ(none.pageCount(), 0);
}

// The cash form's buttons show the flow and the chart list in a preview.
TEST_F(CashFlowTest, ButtonsShowThePreviews)
{
    open(1, 7, QStringLiteral("R"), {2024, 3, 12}, 40);
    exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, DESCRICAO) values (7, '1.01.01', 1, 'CAIXA')"));
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        for (const auto &[button, caption] : {std::pair{"SpeedButton12", "Fluxo de Caixa"},
                                              std::pair{"SpeedButton5", "Lista do Plano de Contas"}}) {
            dialogs.preview();
            QTest::mouseClick(f->btnRel, Qt::LeftButton);
            auto *b = f->PNRel->findChild<QPushButton *>(QLatin1String(button));
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
            ASSERT_FALSE(dialogs.shown().isEmpty());
            EXPECT_EQ(dialogs.shown().last().caption, QLatin1String(caption));
        }
    });
}
