#include "cash_fixture.h"

#include "bookkeeping/closing/CashSource.h"
#include "tests/bookkeeping/property_seed.h"
#include "tests/support/ScriptedDialogs.h"

#include <random>
#include <thread>

using kx::integration::CashSource;
using kx::integration::IntegrationRun;
using kx::ui::Button;
using Outcome = IntegrationRun::Outcome;

class CashSourceTest : public CashIntegrationTest
{
protected:
    void SetUp() override
    {
        CashIntegrationTest::SetUp();
        for (const int company : {Company, Branch}) {
            cashAccount(company, "1.01", "Receitas de vendas", Vendas, ContasReceber);
            cashAccount(company, "2.01", "COMPRA DE MERCADORIAS", Estoque, ContasPagar);
            cashAccount(company, "2.02", "DESPESAS GERAIS", Consumo, ContasPagar);
            cashAccount(company, "2.03", "COMPRAS E RECEITAS", Consumo, ContasPagar); // "COMPRA" comes first
            bank(company, "123", Banco);
        }
    }
};

// A month of items: the open ones due in it on their two links, then the
// ones paid in it between the cash account and the bank, each item its
// two rows in one lot of the month, texts as the item's.
TEST_F(CashSourceTest, AMonthPostsTheOpenItemsThenThePaidOnes)
{
    kx::test::ScriptedDialogs dialogs;
    item(Company, "1.01", "123", march(10), 500.0, "RECEBER MERCADO AZUL");
    item(Company, "1.01", "123", QDate(Year, 2, 28), 500.0, "RECEBIDO PADARIA CENTRAL", march(20), 500.0);
    item(Company, "2.01", "123", march(5), 1234.56, "PAGO MOINHO SUL", march(5), 1234.56);
    item(Company, "2.02", "123", march(25), 80.0, "ALUGUEL A PAGAR");
    item(Company, "2.02", "123", QDate(Year, 1, 31), 99.9, "LUZ PAGA COM JUROS", march(5), 101.37);
    item(Company, "2.03", "123", march(15), 42.0, "PAGO E RECEBIDO", march(18), 42.0); // found by the paid pass only
    item(Company, "1.01", "123", QDate(Year, 4, 10), 300.0, "RECEBER EM ABRIL");       // another month
    item(Company, "1.01", "123", march(12), 70.0, "PAGO EM ABRIL", QDate(Year, 4, 2), 70.0);

    ASSERT_EQ(run(3, 3), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    const QStringList expected = {
        "10/03 1/1 D 500.00 1.1.2.02.0001 3.1.1.01.0001 | RECEBER MERCADO AZUL",
        "10/03 2/1 C 500.00 3.1.1.01.0001 1.1.2.02.0001 | RECEBER MERCADO AZUL",
        "25/03 3/1 D 80.00 3.2.1.01.0001 2.1.1.02.0001 | ALUGUEL A PAGAR",
        "25/03 4/1 C 80.00 2.1.1.02.0001 3.2.1.01.0001 | ALUGUEL A PAGAR",
        "05/03 5/1 D 1234.56 1.1.3.01.0001 1.1.1.01.002 | PAGO MOINHO SUL",
        "05/03 6/1 C 1234.56 1.1.1.01.002 1.1.3.01.0001 | PAGO MOINHO SUL",
        "05/03 7/1 D 101.37 3.2.1.01.0001 1.1.1.01.002 | LUZ PAGA COM JUROS",
        "05/03 8/1 C 101.37 1.1.1.01.002 3.2.1.01.0001 | LUZ PAGA COM JUROS",
        "18/03 9/1 D 42.00 3.2.1.01.0001 1.1.1.01.002 | PAGO E RECEBIDO",
        "18/03 10/1 C 42.00 1.1.1.01.002 3.2.1.01.0001 | PAGO E RECEBIDO",
        "20/03 11/1 D 500.00 1.1.1.01.002 3.1.1.01.0001 | RECEBIDO PADARIA CENTRAL",
        "20/03 12/1 C 500.00 3.1.1.01.0001 1.1.1.01.002 | RECEBIDO PADARIA CENTRAL",
    };
    EXPECT_EQ(journal(3, QStringLiteral("FIN"), true), expected);

    // April: its own lot after March's numbers.
    ASSERT_EQ(run(4, 4), Outcome::Done);
    EXPECT_EQ(journal(4, QStringLiteral("FIN"), true),
              (QStringList{"10/04 13/13 D 300.00 1.1.2.02.0001 3.1.1.01.0001 | RECEBER EM ABRIL",
                           "10/04 14/13 C 300.00 3.1.1.01.0001 1.1.2.02.0001 | RECEBER EM ABRIL",
                           "02/04 15/13 D 70.00 1.1.1.01.002 3.1.1.01.0001 | PAGO EM ABRIL",
                           "02/04 16/13 C 70.00 3.1.1.01.0001 1.1.1.01.002 | PAGO EM ABRIL"}));
}

TEST(CashSides, TheDescriptionOfTheCashAccountChoosesTheDirection)
{
    const struct
    {
        const char *descricao;
        const char *openDebit, *openCredit, *paidDebit, *paidCredit;
    } cases[] = {
        {"Receitas de vendas", "P", "V", "B", "V"}, {"COMPRA", "V", "P", "V", "B"},
        {"compras e receitas", "V", "P", "V", "B"}, {"ALUGUEL", "V", "P", "V", "B"},
        {"", "V", "P", "V", "B"},                   {"RECEITUARIO", "P", "V", "B", "V"},
    };
    for (const auto &c : cases) {
        const CashSource::CashAccount account{QString::fromLatin1(c.descricao), QStringLiteral("V"), QStringLiteral("P")};
        const CashSource::Sides open = CashSource::openSides(account);
        const CashSource::Sides paid = CashSource::paidSides(account, QStringLiteral("B"));
        EXPECT_EQ(QStringList({open.debit, open.credit, paid.debit, paid.credit}),
                  QStringList({c.openDebit, c.openCredit, c.paidDebit, c.paidCredit}))
            << c.descricao;
    }
}

// An open item without both links stops the open items of its month with
// guidance; the month's paid items still post. An item whose cash account
// is gone is such an item, never posted on the accounts of the one before.
TEST_F(CashSourceTest, AnOpenItemWithoutLinksStopsTheOpenItemsOfItsMonth)
{
    cashAccount(Company, "3.01", "RECEITAS DIVERSAS", Vendas, QStringLiteral("  "));
    const struct
    {
        const char *account;
        const char *message;
    } cases[] = {
        {"3.01", "vcontadx vcontacx 3.1.1.01.0001\r\n Data 12/03/2024 Valor 1234,5Conta Banc. 123\r\n"
                 "  Não tem contas definida, acerte e retorne"},
        {"9.99", "vcontadx vcontacx \r\n Data 12/03/2024 Valor 1234,5Conta Banc. 123\r\n"
                 "  Não tem contas definida, acerte e retorne"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.account);
        exec(QStringLiteral("delete from X_CPR"));
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
        item(Company, "1.01", "123", march(10), 500.0, "RECEBER ANTES");
        item(Company, c.account, "123", march(12), 1234.5, "SEM CONTAS");
        item(Company, "1.01", "123", march(14), 60.0, "RECEBER DEPOIS");
        item(Company, "2.01", "123", march(1), 10.0, "PAGO NO MES", march(20), 10.0);
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Ok);
        ASSERT_EQ(run(3, 3), Outcome::Done);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Error);
        EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(journal(3, QStringLiteral("FIN")),
                  (QStringList{"1/1 D 500.00 1.1.2.02.0001 3.1.1.01.0001 | RECEBER ANTES",
                               "2/1 C 500.00 3.1.1.01.0001 1.1.2.02.0001 | RECEBER ANTES",
                               "3/1 D 10.00 1.1.3.01.0001 1.1.1.01.002 | PAGO NO MES",
                               "4/1 C 10.00 1.1.1.01.002 1.1.3.01.0001 | PAGO NO MES"}));
    }
}

// A paid item whose cash account or bank has no link gives up the rest of
// the month: the rows before it stay, the next month is offered.
TEST_F(CashSourceTest, APaidItemWithoutLinksGivesUpTheRestOfTheMonth)
{
    cashAccount(Company, "3.01", "RECEITAS DIVERSAS", QString(), ContasReceber);
    bank(Company, "456", QStringLiteral(" "));
    const struct
    {
        const char *account, *bank;
        const char *message;
    } cases[] = {
        {"3.01", "123", "Falta definir conta contabil no Plano de Contas do Financeiro \r\n Conta no financeiro 3.01 "
                        "Data 12/03/2024 Valor 75,25\r\n  Acerte e retorne"},
        {"9.99", "123", "Falta definir conta contabil no Plano de Contas do Financeiro \r\n Conta no financeiro 9.99 "
                        "Data 12/03/2024 Valor 75,25\r\n  Acerte e retorne"},
        {"1.01", "456", "Falta definir conta contabil no Caixa/Banco do Financeiro \r\nConta Bancaria 456 "
                        "Data 12/03/2024 Valor 75,25\r\n  Acerte e retorne"},
        {"1.01", "789", "Falta definir conta contabil no Caixa/Banco do Financeiro \r\nConta Bancaria 789 "
                        "Data 12/03/2024 Valor 75,25\r\n  Acerte e retorne"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        exec(QStringLiteral("delete from X_CPR"));
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
        item(Company, "1.01", "123", march(10), 500.0, "RECEBER NO MES");
        item(Company, "2.01", "123", march(1), 10.0, "PAGO ANTES", march(5), 10.0);
        item(Company, c.account, c.bank, march(1), 75.0, "PAGO SEM CONTAS", march(12), 75.25);
        item(Company, "2.01", "123", march(1), 20.0, "PAGO DEPOIS", march(25), 20.0);
        item(Company, "2.01", "123", QDate(Year, 4, 1), 30.0, "PAGO EM ABRIL", QDate(Year, 4, 2), 30.0);
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Ok);
        ASSERT_EQ(run(3, 4), Outcome::Done);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Error);
        EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(journal(0, QStringLiteral("FIN")),
                  (QStringList{"1/1 D 500.00 1.1.2.02.0001 3.1.1.01.0001 | RECEBER NO MES",
                               "2/1 C 500.00 3.1.1.01.0001 1.1.2.02.0001 | RECEBER NO MES",
                               "3/1 D 10.00 1.1.3.01.0001 1.1.1.01.002 | PAGO ANTES",
                               "4/1 C 10.00 1.1.1.01.002 1.1.3.01.0001 | PAGO ANTES",
                               "5/5 D 30.00 1.1.3.01.0001 1.1.1.01.002 | PAGO EM ABRIL",
                               "6/5 C 30.00 1.1.1.01.002 1.1.3.01.0001 | PAGO EM ABRIL"}));
    }
}

// A run over the group: each company's pass posts that company's items,
// once, marked with the branch but with the item's own text; a link the
// cash form changed since the last run is the one posted.
TEST_F(CashSourceTest, EachCompanyPassPostsItsOwnItemsOnce)
{
    kx::test::ScriptedDialogs dialogs;
    item(Company, "1.01", "123", march(10), 500.0, "RECEBER MATRIZ");
    item(Branch, "2.02", "123", march(1), 40.0, "PAGO FILIAL", march(8), 40.0);
    exec(QStringLiteral("update X_CON set CONTAV_IMP = :p0 where COD_EMP = :p1"), {Caixa, Branch});
    ASSERT_EQ(run(3, 3), Outcome::Done);
    const QStringList group = {
        "1/1 D 500.00 1.1.2.02.0001 3.1.1.01.0001 | RECEBER MATRIZ",
        "2/1 C 500.00 3.1.1.01.0001 1.1.2.02.0001 | RECEBER MATRIZ",
        "3/3 D 40.00 3.2.1.01.0001 1.1.1.01.001 | PAGO FILIAL [0002]",
        "4/3 C 40.00 1.1.1.01.001 3.2.1.01.0001 | PAGO FILIAL [0002]",
    };
    EXPECT_EQ(journal(3, QStringLiteral("FIN")), group);

    exec(QStringLiteral("update X_CAP set CONTAV_IMP = :p0 where COD_EMP = :p1 and COD_CONTA = '2.02'"), {Estoque, Branch});
    dialogs.answer(Button::Yes);
    ASSERT_EQ(run(3, 3), Outcome::Done);
    EXPECT_EQ(journal(3, QStringLiteral("FIN")),
              (QStringList{group[0], group[1], "3/3 D 40.00 1.1.3.01.0001 1.1.1.01.001 | PAGO FILIAL [0002]",
                           "4/3 C 40.00 1.1.1.01.001 1.1.3.01.0001 | PAGO FILIAL [0002]"}));
}

// Whatever the items, every lot of the month balances to the cent and its
// rows carry its number and the ones after it.
TEST_F(CashSourceTest, EveryLotBalancesToTheCent)
{
    std::mt19937 random(propertySeed());
    const char *accounts[] = {"1.01", "2.01", "2.02", "2.03"};
    std::uniform_int_distribution<int> account(0, 3), day(1, 28), month(1, 12), cents(1, 99999999), kind(0, 2);
    qint64 expected = 0;
    int items = 0;
    for (int i = 0; i < 150; ++i) {
        const QDate due(Year, month(random), day(random));
        const double value = cents(random) / 100.0;
        const int k = kind(random);
        if (k == 2 && due.month() == 12)
            continue;
        const QDate paid = k == 0 ? QDate() : k == 1 ? due : due.addMonths(1);
        item(Company, accounts[account(random)], "123", due, value, "ITEM", paid, value);
        expected += qRound64(value * 100);
        ++items;
    }
    ASSERT_EQ(run(1, 12), Outcome::Done);
    const auto sides = lotSides(QStringLiteral("FIN"));
    qint64 total = 0;
    for (const auto &[lot, s] : sides.asKeyValueRange()) {
        EXPECT_EQ(s.first, s.second) << "lot " << lot;
        total += s.first;
    }
    EXPECT_EQ(total, expected);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'FIN'")).toInt(), 2 * items);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from (select LOTED, count(*) as N, max(N_LANCE) as M "
                                    "from C_LANCAMENTOS where LOTE = 'FIN' group by LOTED) where M <> LOTED + N - 1"))
                  .toInt(),
              0);
}

// Two desks posting the cash items of one company at once never hand out
// an entry number twice, and each month's lot keeps its numbers together.
TEST_F(CashSourceTest, TwoDesksPostingTheCashItemsNeverShareAnEntryNumber)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    for (const int company : {Company, Branch})
        for (int month = 1; month <= 12; ++month) {
            item(company, "1.01", "123", QDate(Year, month, 10), 100.0 + month, "A RECEBER");
            item(company, "2.01", "123", QDate(Year, month, 3), 50.0, "PAGO", QDate(Year, month, 5), 50.0);
        }
    auto desk = [this](int first, int last) {
        auto other = otherDesk();
        kx::integration::IntegrationRequest r = request(first, last);
        r.ledger.database = other->database.get();
        r.ledger.transaction = other->transaction.get();
        IntegrationRun run(r);
        run.setRetry(400, 10);
        EXPECT_EQ(run.run(), Outcome::Done);
        other->transaction->commit();
    };
    std::thread a(desk, 1, 6), b(desk, 7, 12);
    a.join();
    b.join();
    db.transaction()->commitRetaining();
    // 2 companies x 12 months x 2 items x 2 rows.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'FIN'")).toInt(), 96);
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct N_LANCE) from C_LANCAMENTOS")).toInt(), 96);
    EXPECT_EQ(scalar(QStringLiteral("select max(N_LANCE) from C_LANCAMENTOS")).toInt(), 96);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from (select LOTED, count(*) as N, max(N_LANCE) as M "
                                    "from C_LANCAMENTOS group by LOTED) where M <> LOTED + N - 1")).toInt(),
              0);
}
