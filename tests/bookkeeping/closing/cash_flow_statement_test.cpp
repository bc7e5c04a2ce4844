#include "bookkeeping/closing/CashFlowLayout.h"
#include "bookkeeping/closing/CashFlowStatement.h"
#include "tests/bookkeeping/bk_fixture.h"

using namespace kx::cashflow;

// A small company: its year's result from the closing lot, clients growing,
// suppliers growing and cash that ties to the net change.
class CashFlowStatementTest : public BooksTest
{
protected:
    static inline const QString Clientes = QStringLiteral("1.1.2.01");
    static inline const QString ClienteA = QStringLiteral("1.1.2.01.001");
    static inline const QString Estoque = QStringLiteral("1.1.3.01.001");
    static inline const QString Fornecedores = QStringLiteral("2.1.1.01");
    static inline const QString Resultado = QStringLiteral("2.3.3.01.001");

    void SetUp() override
    {
        BooksTest::SetUp();
        const struct { const char *code; int grade; const char *title; } more[] = {
            {"1.1.2", 3, "CREDITOS"},     {"1.1.2.01", 4, "CLIENTES"}, {"1.1.2.01.001", 5, "CLIENTE A"},
            {"1.1.3", 3, "ESTOQUES"},     {"1.1.3.01", 4, "MERCADORIAS"}, {"1.1.3.01.001", 5, "MERCADORIAS"},
            {"2.1", 2, "CIRCULANTE"},     {"2.1.1", 3, "OBRIGACOES"}, {"2.1.1.01", 4, "FORNECEDORES NACIONAIS"},
            {"2.3", 2, "PATRIMÔNIO LÍQUIDO"}, {"2.3.3.01", 4, "LUCROS"}, {"2.3.3.01.001", 5, "RESULTADO DO EXERCICIO"}};
        for (const auto &a : more)
            addAccount(QString::fromLatin1(a.code), a.grade, QString::fromUtf8(a.title));
        CashFlowLayout l(db.database(), db.transaction(), Company);
        l.addGroup(QStringLiteral("ATIVIDADES OPERACIONAIS"));
        l.addGroup(QStringLiteral("ATIVIDADES DE FINANCIAMENTO"));
        l.addGroup(QStringLiteral("CAIXA"));
        l.saveItem(0, 1, QStringLiteral("10"), QStringLiteral("RESULTADO DO EXERCÍCIO"), Resultado, {});
        l.saveItem(0, 1, QStringLiteral("20"), QStringLiteral("CLIENTES"), Clientes, {});
        l.saveItem(0, 1, QStringLiteral("30"), QStringLiteral("FORNECEDORES"), Fornecedores, {});
        l.saveItem(0, 1, QStringLiteral("40"), QStringLiteral("SEM MOVIMENTO"), Estoque, {});
        l.saveItem(0, 2, QStringLiteral("1"), QStringLiteral("EMPRESTIMOS"), QStringLiteral("2.9.9"), {});
        l.saveItem(0, 3, QStringLiteral("1"), QStringLiteral("CAIXA"), Caixa, {});

        // The year: result 500,00 (a closing lot; another lot is no result),
        // clients 300 → 450, suppliers 200 → 280 (credit), cash 1.000 → 1.430.
        addEntry(QDate(Year, 12, 31), Resultado, {}, 500.0, 1, 1, QStringLiteral("F12"));
        addEntry(QDate(Year, 12, 31), Resultado, 20.0, {}, 2, 1, QStringLiteral("F12"));
        addEntry(QDate(Year, 12, 31), Resultado, {}, 20.0, 3, 1, QStringLiteral("F12"));
        addEntry(QDate(Year, 6, 30), Resultado, {}, 999.0, 4, 1, QStringLiteral("VEN"));
        balance(ClienteA, 300, 450);
        balance(QStringLiteral("2.1.1.01.001"), -200, -280);
        balance(Caixa, 600, 1030);
        balance(Banco, 400, 400);
        // The year before: result 50,00, clients 100 → 300, cash 1.150 → 1.000.
        addEntry(QDate(Year - 1, 12, 31), Resultado, {}, 50.0, 1, 1, QStringLiteral("F12"));
        balance(ClienteA, 100, 300, Year - 1);
        balance(Caixa, 1150, 1000, Year - 1);
    }

    void balance(const QString &account, double opening, double closing, int year = Year)
    {
        exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01, S_ATU_12) "
                             "values (gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, :p3, :p4)"),
             {Company, account, year, opening, closing});
    }

    CashFlowFigures figures(bool comparative = true)
    {
        return CashFlowStatement(db.database(), db.transaction(), Company, Year, 5, comparative).compute();
    }
};

TEST_F(CashFlowStatementTest, ItemsGroupsAndCashTie)
{
    const CashFlowFigures f = figures();
    ASSERT_EQ(f.groups.size(), 2u); // the cash group is set aside
    const auto &op = f.groups[0];
    ASSERT_EQ(op.items.size(), 3u); // the item without movement is left out
    const struct { int number; double value; double previous; } expected[] = {
        {10, 500.0, 50.0}, {20, -150.0, -200.0}, {30, 80.0, 0.0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(op.items[i].number, expected[i].number);
        EXPECT_DOUBLE_EQ(op.items[i].value, expected[i].value);
        EXPECT_DOUBLE_EQ(op.items[i].previous, expected[i].previous);
    }
    EXPECT_DOUBLE_EQ(op.total, 430.0);
    EXPECT_DOUBLE_EQ(op.previousTotal, -150.0);
    EXPECT_TRUE(f.groups[1].items.empty()); // an account not in the chart gives no amount
    EXPECT_DOUBLE_EQ(f.groups[1].total, 0.0);

    EXPECT_DOUBLE_EQ(f.net, 430.0);
    EXPECT_DOUBLE_EQ(f.cashStart, 1000.0);
    EXPECT_DOUBLE_EQ(f.cashEnd, 1430.0);
    EXPECT_DOUBLE_EQ(f.cashStart + f.net, f.cashEnd);
    EXPECT_DOUBLE_EQ(f.previousStart + f.previousNet, f.previousEnd);
    EXPECT_TRUE(f.missing.isEmpty());
    EXPECT_TRUE(CashFlowStatement::differenceMessages(f).isEmpty());
}

TEST_F(CashFlowStatementTest, WithoutThePreviousYearEveryPreviousAmountIsZero)
{
    const CashFlowFigures f = figures(false);
    EXPECT_DOUBLE_EQ(f.previousNet, 0.0);
    EXPECT_DOUBLE_EQ(f.previousStart, 0.0);
    EXPECT_DOUBLE_EQ(f.previousEnd, 0.0);
    for (const auto &g : f.groups)
        for (const auto &i : g.items)
            EXPECT_DOUBLE_EQ(i.previous, 0.0);
}

TEST_F(CashFlowStatementTest, GroupTotalsAddTheAmountsAsPrinted)
{
    // Three items of 0,005 each print 0,01: the total is 0,03, not 0,015.
    CashFlowLayout l(db.database(), db.transaction(), Company);
    for (int i = 0; i < 3; ++i) {
        const QString code = QStringLiteral("2.1.1.01.00%1").arg(i + 2);
        addAccount(code, 5, QStringLiteral("FORNECEDOR %1").arg(i));
        balance(code, 0.005, 0);
        l.saveItem(0, 2, QString::number(10 + i), QStringLiteral("FORNECEDOR %1").arg(i), code, {});
    }
    const CashFlowFigures f = figures();
    EXPECT_EQ(f.groups[1].items.size(), 3u);
    EXPECT_NEAR(f.groups[1].total, 0.03, 1e-9);
}

TEST_F(CashFlowStatementTest, AResultItemOnASyntheticAccountTakesTheClosingLotsOfItsAnalyticAccounts)
{
    CashFlowLayout l(db.database(), db.transaction(), Company);
    l.deleteItem(l.items(1).front().id);
    l.saveItem(0, 1, QStringLiteral("10"), QStringLiteral("RESULTADO DO EXERCÍCIO"), QStringLiteral("2.3.3.01"), {});
    balance(QStringLiteral("2.3.3.01"), 0, -777); // a synthetic balance is no result
    const CashFlowFigures f = figures();
    const auto &item = f.groups[0].items.front();
    EXPECT_EQ(item.number, 10);
    EXPECT_DOUBLE_EQ(item.value, 500.0);
    EXPECT_DOUBLE_EQ(item.previous, 50.0);
}

TEST_F(CashFlowStatementTest, ASingleGroupPrintsNoSection)
{
    CashFlowLayout l(db.database(), db.transaction(), Company);
    for (int i = 0; i < 2; ++i)
        l.deleteGroup(l.groups().front().id);
    const CashFlowFigures f = figures();
    EXPECT_TRUE(f.groups.empty());
    EXPECT_DOUBLE_EQ(f.net, 0.0);
    EXPECT_DOUBLE_EQ(f.cashEnd, 1430.0);
}

TEST_F(CashFlowStatementTest, AnAccountTheLayoutMissesIsListedOnceEachTime)
{
    balance(Estoque, 0, 100); // bought with cash; no item has its change
    exec(QStringLiteral("update C_PLANOAUX set S_ATU_12 = 930 where COD_EMP = :p0 and N_CONTA = :p1 and ANO = :p2"),
         {Company, Caixa, Year});
    CashFlowLayout l(db.database(), db.transaction(), Company);
    l.deleteItem(l.items(1).back().id); // the stock item
    figures();
    const CashFlowFigures f = figures();
    ASSERT_EQ(f.missing.size(), 1);
    EXPECT_EQ(f.missing.front(), QStringLiteral("1.1.3.01 - MERCADORIAS") + QString(15, u' '));
    const QStringList messages = CashFlowStatement::differenceMessages(f);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), QStringLiteral("Ano: 2024\n\nMensagens ao gerar o relatório: Existe um diferênça entre\n"
                                               "+- Líquido de Caixa e Equivalente de Caixa: 430,00\n\n"
                                               "Caixa e Equivalente de Caixa (Início-Fim): 330,00\n\n"
                                               "Contas que faltam:\n1.1.3.01 - MERCADORIAS               "));
}

TEST(CashFlowCheck, TheDifferenceCheckComparesWholeParts)
{
    const struct { double net, start, end, previousNet, previousStart, previousEnd; int messages; } cases[] = {
        {1000.40, 0, 1000.90, 0, 0, 0, 0},
        {1000.40, 0, 1001.10, 0, 0, 0, 1},
        {-1000.40, 1001.10, 0, 0, 0, 0, 1},
        {10, 0, 10, -5, 5, 0, 0},
        {10, 0, 10, -5, 0, 7, 1},
        {10, 0, 10, 0, 0, 7, 0}, // no previous net change: no previous check
    };
    for (const auto &c : cases) {
        CashFlowFigures f;
        f.year = 2024;
        f.net = c.net;
        f.cashStart = c.start;
        f.cashEnd = c.end;
        f.previousNet = c.previousNet;
        f.previousStart = c.previousStart;
        f.previousEnd = c.previousEnd;
        const QStringList m = CashFlowStatement::differenceMessages(f);
        EXPECT_EQ(m.size(), c.messages) << c.net << " " << c.end;
        if (c.previousEnd == 7 && c.previousNet != 0) {
            EXPECT_TRUE(m.back().startsWith(QStringLiteral("Ano: 2023\n\nMensagens ao gerar o relatório: Existe um "
                                                           "diferênça entre(Ant)\n")));
        }
    }
}

TEST(CashFlowCheck, AmountsAndTheNetCaption)
{
    EXPECT_EQ(CashFlowStatement::amount(-1234.56), QStringLiteral("(1.234,56)"));
    EXPECT_EQ(CashFlowStatement::amount(1234567.8), QStringLiteral("1.234.567,80"));
    EXPECT_EQ(CashFlowStatement::amount(0), QStringLiteral("0,00"));
    EXPECT_EQ(CashFlowStatement::netCaption(-1234.56), QStringLiteral("Redução Líquida de Caixa e Equivalente de Caixa"));
    EXPECT_EQ(CashFlowStatement::netCaption(0), QStringLiteral("Aumento Líquido de Caixa e Equivalente de Caixa"));
}
