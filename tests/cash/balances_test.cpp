#include "cash/CashBalances.h"
#include "platform/db/DbError.h"
#include "tests/cash/cash_fixture.h"

#include <random>

using kx::cash::balanceSet;
using kx::cash::balanceText;
using kx::cash::CashBalances;
using kx::cash::CashState;
using kx::cash::CashView;
using kx::cash::CashYearOpening;
using kx::cash::RecomputeRefused;
using kx::cash::TwelveMonths;

namespace {

const QString Sales = QStringLiteral("1.01.01");
const QString Expenses = QStringLiteral("2.01.07");

struct Movement
{
    QString account;
    QString kind;
    QDate due, paid; // paid invalid: open
    double value, valuePaid;
    QVariant bankAccount = QVariant();
};

} // namespace

class CashBalancesTest : public CashTest
{
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        balances = std::make_unique<CashBalances>(*dm);
        state.openYear(2024);
        CashYearOpening opening(*dm);
        opening.openYear(state, 0);
        dm->Tran_Main->commitRetaining();
    }

    void add(const Movement &m)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, "
                            "VALOR, VALOR_PAGO, NUM_CONTA) values (:p0, 7, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {++m_id, m.account, m.kind, m.due.startOfDay(),
              m.paid.isValid() ? QVariant(m.paid.startOfDay()) : QVariant(QMetaType(QMetaType::QDateTime)), m.value,
              m.valuePaid, m.bankAccount.isValid() ? m.bankAccount : QVariant(QMetaType(QMetaType::QString))});
    }

    TwelveMonths stored(const QString &account, CashView view, int year = 2024)
    {
        CashState s = state;
        s.view = view;
        s.openYear(year);
        return balances->stored(s, Company, account);
    }

    // A bank account's set as stored.
    TwelveMonths bank(const QString &number, CashView view)
    {
        const auto set = balanceSet(view);
        TwelveMonths t;
        for (int m = 1; m <= 12; ++m) {
            const QString sql = QStringLiteral("select %1 from X_CON where COD_EMP = 7 and NUM_CONTA = :p0");
            t.opening[m - 1] = scalar(sql.arg(set.column(set.opening, m)), {number}).toDouble();
            t.debit[m - 1] = scalar(sql.arg(set.column(set.debit, m)), {number}).toDouble();
            t.credit[m - 1] = scalar(sql.arg(set.column(set.credit, m)), {number}).toDouble();
            t.closing[m - 1] = scalar(sql.arg(set.column(set.closing, m)), {number}).toDouble();
        }
        return t;
    }

    // Every balance column of the company's rows, for comparing before and after.
    QString snapshot(const QStringList &prefixes, bool bankAccounts = false)
    {
        QStringList out;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(bankAccounts ? QStringLiteral("select * from X_CON where COD_EMP = 7 order by NUM_CONTA")
                              : QStringLiteral("select * from X_CAX where COD_EMP = 7 order by ANO, COD_CONTA"));
        for (q.open(); !q.eof(); q.next()) {
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QString name = q.fieldName(i);
                for (const QString &p : prefixes)
                    if (name.startsWith(p))
                        out << name + QLatin1Char('=') + q.value(i).toString();
            }
        }
        return out.join(QLatin1Char(' '));
    }

    static void expectChained(const TwelveMonths &t, const std::string &what)
    {
        for (int m = 0; m < 12; ++m) {
            EXPECT_NEAR(t.closing[m], t.opening[m] + t.debit[m] - t.credit[m], 0.005) << what << " month " << m + 1;
            if (m < 11)
                EXPECT_EQ(t.opening[m + 1], t.closing[m]) << what << " month " << m + 1;
        }
    }

    CashState state;
    std::unique_ptr<CashBalances> balances;
    int m_id = 0;
};

// A year without movements: every opening and closing is the January opening.
TEST_F(CashBalancesTest, AYearWithoutMovementsKeepsTheJanuaryOpening)
{
    exec(QStringLiteral("update X_CAX set S_ANT_01 = 250.4, S_ATU_03 = 99 where COD_EMP = 7 and COD_CONTA = :p0"),
         {Sales});
    balances->recomputeAccount(state, Company, Sales, kx::cash::WholeYear);
    const TwelveMonths t = stored(Sales, CashView::Caixa);
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(t.opening[m], 250.4) << m;
        EXPECT_EQ(t.closing[m], 250.4) << m;
        EXPECT_EQ(t.debit[m] + t.credit[m], 0.0) << m;
    }
}

// Random movements of two accounts, in all three views: the stored months
// are the sums the rules give, chained; a second recomputation, or one month
// then the year, changes nothing.
TEST_F(CashBalancesTest, RandomMovementsChainInEverySet)
{
    std::mt19937 rng(20240613);
    std::uniform_int_distribution<int> day(-20, 385), cents(-5000, 900000), pick(0, 9);
    QList<Movement> all;
    for (int i = 0; i < 120; ++i) {
        Movement m;
        m.account = pick(rng) < 5 ? Sales : Expenses;
        const int k = pick(rng);
        m.kind = k < 4 ? QStringLiteral("R") : k < 8 ? QStringLiteral("P") : QStringLiteral("X");
        m.due = QDate(2024, 1, 1).addDays(day(rng));
        if (pick(rng) < 7)
            m.paid = QDate(2024, 1, 1).addDays(day(rng));
        m.value = cents(rng) / 100.0;
        m.valuePaid = cents(rng) / 100.0;
        all << m;
        add(m);
    }
    exec(QStringLiteral("update X_CAX set S_ANT_01 = 10, PS_ANT_01 = -20.5, RS_ANT_01 = 30.25 where COD_EMP = 7"));
    for (CashView view : {CashView::Caixa, CashView::ContasPagar, CashView::ContasReceber}) {
        state.view = view;
        balances->recomputeYear(state, Company);
        for (const QString &account : {Sales, Expenses}) {
            std::array<double, 12> debit{}, credit{};
            for (const Movement &m : all) {
                const QDate date = view == CashView::Caixa ? m.paid : m.due;
                const double amount = view == CashView::Caixa ? m.valuePaid : m.value;
                if (m.account != account || !date.isValid() || date.year() != 2024 || amount <= 0)
                    continue;
                if (m.kind == QLatin1String("R"))
                    debit[date.month() - 1] += amount;
                else if (m.kind == QLatin1String("P"))
                    credit[date.month() - 1] += amount;
            }
            const TwelveMonths t = stored(account, view);
            const std::string what = account.toStdString() + " view " + std::to_string(int(view));
            EXPECT_EQ(t.opening[0], view == CashView::Caixa ? 10 : view == CashView::ContasPagar ? -20.5 : 30.25);
            for (int m = 0; m < 12; ++m) {
                EXPECT_NEAR(t.debit[m], debit[m], 0.005) << what << " month " << m + 1;
                EXPECT_NEAR(t.credit[m], credit[m], 0.005) << what << " month " << m + 1;
            }
            expectChained(t, what);
        }
        const QString once = snapshot({QStringLiteral("S_"), QStringLiteral("V_"), QStringLiteral("P"),
                                           QStringLiteral("R")});
        balances->recomputeYear(state, Company);
        EXPECT_EQ(snapshot({QStringLiteral("S_"), QStringLiteral("V_"), QStringLiteral("P"), QStringLiteral("R")}),
                  once);
        const auto set = balanceSet(view);
        exec(QStringLiteral("update X_CAX set %1 = 0, %2 = 0 where COD_EMP = 7")
                 .arg(set.column(set.debit, 5), set.column(set.credit, 5)));
        for (const QString &account : {Sales, Expenses})
            balances->recomputeAccount(state, Company, account, QDate(2024, 5, 17));
        balances->recomputeAccount(state, Company, Sales, kx::cash::WholeYear);
        balances->recomputeAccount(state, Company, Expenses, kx::cash::WholeYear);
        EXPECT_EQ(snapshot({QStringLiteral("S_"), QStringLiteral("V_"), QStringLiteral("P"), QStringLiteral("R")}),
                  once);
    }
}

// Paid 31/03, due 01/04: March of the cash set, April of the due-date sets;
// negative amounts and other kinds count nowhere; a recomputation in
// "Contas a Pagar" leaves the cash and receivables sets as they were.
TEST_F(CashBalancesTest, EachSetTakesItsOwnMonthAndOnlyTheViewsSetChanges)
{
    add({Sales, QStringLiteral("R"), {2024, 4, 1}, {2024, 3, 31}, 100, 98.5});
    add({Sales, QStringLiteral("R"), {2024, 4, 10}, {2024, 3, 10}, -40, -40});
    add({Sales, QStringLiteral("T"), {2024, 4, 10}, {2024, 3, 10}, 70, 70});
    add({Sales, QStringLiteral("P"), {2024, 4, 30}, {}, 30, 0});
    // The last day counts whole, hour and all.
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, "
                        "VALOR, VALOR_PAGO) values (99, 7, :p0, 'P', :p1, :p1, 5, 5)"),
         {Sales, QDateTime(QDate(2024, 3, 31), QTime(17, 30))});

    state.view = CashView::Caixa;
    balances->recomputeYear(state, Company);
    TwelveMonths cash = stored(Sales, CashView::Caixa);
    EXPECT_EQ(cash.debit[2], 98.5);
    EXPECT_EQ(cash.credit[2], 5);
    EXPECT_EQ(cash.debit[3], 0);
    EXPECT_EQ(cash.closing[11], 93.5);

    const QString others = snapshot({QStringLiteral("S_"), QStringLiteral("V_"), QStringLiteral("R")});
    const QString payablesBefore = snapshot({QStringLiteral("P")});
    // The paid rows went to "CAIXA" above: its payables set has something to change too.
    const QString bankOthers = snapshot({QStringLiteral("S_"), QStringLiteral("V_"), QStringLiteral("R")}, true);
    const QString bankPayablesBefore = snapshot({QStringLiteral("P")}, true);
    state.view = CashView::ContasPagar;
    balances->recomputeYear(state, Company);
    EXPECT_EQ(snapshot({QStringLiteral("S_"), QStringLiteral("V_"), QStringLiteral("R")}), others);
    EXPECT_NE(snapshot({QStringLiteral("P")}), payablesBefore);
    EXPECT_EQ(snapshot({QStringLiteral("S_"), QStringLiteral("V_"), QStringLiteral("R")}, true), bankOthers);
    EXPECT_NE(snapshot({QStringLiteral("P")}, true), bankPayablesBefore);
    EXPECT_EQ(scalar(QStringLiteral("select PV_DEB_04 from X_CON where COD_EMP = 7 and NUM_CONTA = 'CAIXA'")).toDouble(),
              100);
    const TwelveMonths payables = stored(Sales, CashView::ContasPagar);
    EXPECT_EQ(payables.debit[2], 0);
    EXPECT_EQ(payables.credit[2], 5);
    EXPECT_EQ(payables.debit[3], 100);
    EXPECT_EQ(payables.credit[3], 30);
    EXPECT_EQ(payables.closing[11], 65);
    EXPECT_EQ(stored(Sales, CashView::ContasReceber).debit[3], 0); // not rebuilt yet

    state.view = CashView::ContasReceber;
    balances->recomputeAccount(state, Company, Sales, QDate(2024, 4, 5));
    EXPECT_EQ(stored(Sales, CashView::ContasReceber).debit[3], 100);
    EXPECT_EQ(stored(Sales, CashView::ContasReceber).debit[2], 0); // only April asked for
}

// December's closing of one year is January's opening of the next, both for
// a row created by the year opening and at "Atualiz.Saldo"; the cash set of
// a year already open follows a change of the previous year.
TEST_F(CashBalancesTest, DecemberClosingCarriesIntoTheNextJanuary)
{
    add({Sales, QStringLiteral("R"), {2024, 12, 5}, {2024, 12, 5}, 1500, 1500});
    add({Sales, QStringLiteral("P"), {2024, 6, 5}, {}, 200, 0});
    for (CashView v : {CashView::Caixa, CashView::ContasPagar}) {
        state.view = v;
        balances->recomputeYear(state, Company);
    }
    EXPECT_EQ(stored(Sales, CashView::Caixa).closing[11], 1500);

    CashState next = state;
    next.openYear(2025);
    CashYearOpening opening(*dm);
    opening.recomputeAccount = [&](const QString &account, const QDate &period) {
        balances->recomputeAccount(next, Company, account, period, kx::cash::Carry::AllSets);
    };
    opening.openYear(next, 0);
    EXPECT_EQ(stored(Sales, CashView::Caixa, 2025).opening[0], 1500);
    EXPECT_EQ(stored(Sales, CashView::Caixa, 2025).closing[11], 1500);
    EXPECT_EQ(stored(Sales, CashView::ContasPagar, 2025).opening[0], 1300);
    EXPECT_EQ(stored(Expenses, CashView::Caixa, 2025).opening[0], 0);

    add({Sales, QStringLiteral("P"), {2024, 12, 20}, {2024, 12, 20}, 250, 250});
    state.view = CashView::Caixa;
    balances->recomputeYear(state, Company);
    next.view = CashView::Caixa;
    balances->recomputeYear(next, Company);
    EXPECT_EQ(stored(Sales, CashView::Caixa, 2025).opening[0], 1250);
    EXPECT_EQ(stored(Sales, CashView::Caixa, 2025).closing[11], 1250);
    // A recomputation of one month keeps the stored opening.
    exec(QStringLiteral("update X_CAX set S_ANT_01 = 7 where COD_EMP = 7 and ANO = 2025 and COD_CONTA = :p0"), {Sales});
    balances->recomputeAccount(next, Company, Sales, QDate(2025, 2, 1));
    EXPECT_EQ(stored(Sales, CashView::Caixa, 2025).closing[11], 7);
}

// An account without a row for the year gets one, its January opening
// carried from the year before.
TEST_F(CashBalancesTest, AMissingRowIsCreatedWithTheCarriedOpening)
{
    exec(QStringLiteral("delete from X_CAX where COD_EMP = 7 and COD_CONTA = :p0"), {Expenses});
    exec(QStringLiteral("insert into X_CAX (ID, ID_CAP, COD_EMP, ANO, COD_CONTA, S_ATU_12, PS_ATU_12, RS_ATU_12) "
                        "values (gen_id(GEN_X_CAX, 1), 1, 7, 2023, :p0, 80, 81, 82)"),
         {Expenses});
    add({Expenses, QStringLiteral("P"), {2024, 2, 2}, {2024, 2, 2}, 30, 30});
    balances->recomputeAccount(state, Company, Expenses, QDate(2024, 2, 9));
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CAX where COD_EMP = 7 and ANO = 2024 and COD_CONTA = :p0"),
                    {Expenses}),
              1);
    EXPECT_EQ(scalar(QStringLiteral("select a.ID_CAP - c.ID_CAP from X_CAX a join X_CAP c on c.COD_EMP = a.COD_EMP "
                                    "and c.COD_CONTA = a.COD_CONTA where a.ANO = 2024 and a.COD_CONTA = :p0"),
                     {Expenses})
                  .toInt(),
              0);
    EXPECT_EQ(stored(Expenses, CashView::Caixa).closing[11], 50);
    EXPECT_EQ(stored(Expenses, CashView::ContasPagar).closing[11], 81);
    EXPECT_EQ(stored(Expenses, CashView::ContasReceber).opening[5], 82);
}

// A blank account, a date outside the open year, no open year, an account
// outside the chart: refused, nothing written.
TEST_F(CashBalancesTest, WhatCantBeRecomputedIsRefused)
{
    add({Sales, QStringLiteral("R"), {2023, 3, 3}, {2023, 3, 3}, 10, 10});
    const QString before = snapshot({QStringLiteral("S_"), QStringLiteral("V_")});
    CashState noYear;
    const struct
    {
        CashState state;
        QString account;
        QDate period;
        QString message;
    } cases[] = {
        {state, QStringLiteral("   "), kx::cash::WholeYear, CashBalances::BlankAccountRefused},
        {state, QString(), QDate(2024, 3, 1), CashBalances::BlankAccountRefused},
        {state, Sales, QDate(2023, 3, 1), CashBalances::PeriodRefused},
        {state, Sales, QDate(), CashBalances::PeriodRefused},
        {noYear, Sales, kx::cash::WholeYear, CashBalances::NoYearRefused},
        {state, QStringLiteral("9.99.99"), kx::cash::WholeYear,
         QStringLiteral("A conta 9.99.99 não existe no plano de contas do Caixa.")},
    };
    for (const auto &c : cases) {
        try {
            balances->recomputeAccount(c.state, Company, c.account, c.period);
            ADD_FAILURE() << c.account.toStdString();
        } catch (const RecomputeRefused &e) {
            EXPECT_EQ(e.message(), c.message) << c.account.toStdString();
        }
    }
    EXPECT_EQ(snapshot({QStringLiteral("S_"), QStringLiteral("V_")}), before);
}

// Bank accounts start from the opening typed in their register; a paid
// movement without bank account counts in "CAIXA" only after the year's
// recomputation gives it that account.
TEST_F(CashBalancesTest, BankAccountsTakeTheirNumbersMovements)
{
    exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, S_ANT_01) "
                        "values (7, '341', '0001', '12345-6', 1000)"));
    exec(QStringLiteral("update X_CON set S_ANT_01 = 5 where COD_EMP = 7 and NUM_CONTA = 'CAIXA'"));
    add({Sales, QStringLiteral("R"), {2024, 2, 1}, {2024, 2, 3}, 300, 300, QStringLiteral("12345-6")});
    add({Expenses, QStringLiteral("P"), {2024, 2, 1}, {2024, 2, 4}, 120, 120, QStringLiteral("12345-6")});
    add({Expenses, QStringLiteral("P"), {2024, 7, 1}, {2024, 7, 1}, 40, 40});
    add({Expenses, QStringLiteral("P"), {2025, 1, 2}, {2025, 1, 2}, 60, 60});

    balances->recomputeBankAccounts(state, Company);
    TwelveMonths itau = bank(QStringLiteral("12345-6"), CashView::Caixa);
    EXPECT_EQ(itau.debit[1], 300);
    EXPECT_EQ(itau.credit[1], 120);
    EXPECT_EQ(itau.closing[11], 1180);
    expectChained(itau, "bank");
    EXPECT_EQ(bank(QStringLiteral("CAIXA"), CashView::Caixa).closing[11], 5);

    balances->recomputeYear(state, Company);
    const TwelveMonths caixa = bank(QStringLiteral("CAIXA"), CashView::Caixa);
    EXPECT_EQ(caixa.credit[6], 40);
    EXPECT_EQ(caixa.closing[11], -35);
    EXPECT_EQ(bank(QStringLiteral("12345-6"), CashView::Caixa).closing[11], 1180);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where NUM_CONTA is null")), 1); // next year's
}

// Another desk holding a balance row makes the year's recomputation fail
// whole, nothing of it left; once that desk commits, the recomputation keeps
// what the other desk wrote in the other sets.
TEST_F(CashBalancesTest, TwoDesksNeverMixTheirRecomputations)
{
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    add({Sales, QStringLiteral("R"), {2024, 3, 1}, {2024, 3, 1}, 70, 70});
    add({Expenses, QStringLiteral("P"), {2024, 3, 1}, {2024, 3, 1}, 20, 20});

    kx::test::Desk other(server->location(db.path()), server->password());
    Query hold(other.database.get(), other.transaction.get());
    hold.setSql(QStringLiteral("update X_CAX set RS_ANT_01 = 44 where COD_EMP = 7 and ANO = 2024 and COD_CONTA = :c"));
    hold.setParam(QStringLiteral("c"), Expenses);
    hold.exec();

    EXPECT_THROW(balances->recomputeYear(state, Company), DbError);
    EXPECT_EQ(stored(Sales, CashView::Caixa).debit[2], 0);
    EXPECT_THROW(balances->recomputeAccount(state, Company, Expenses, kx::cash::WholeYear), DbError);
    balances->recomputeAccount(state, Company, Sales, kx::cash::WholeYear);
    EXPECT_EQ(stored(Sales, CashView::Caixa).closing[11], 70);

    other.transaction->commit();
    balances->recomputeYear(state, Company);
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(stored(Expenses, CashView::Caixa).closing[11], -20);
    EXPECT_EQ(stored(Expenses, CashView::ContasReceber).opening[0], 44);
    other.letGo();
}

TEST(CashBalanceText, NumberFormatRightAlignedInFourteen)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {{1234.56, "      1.234,56"}, {0, "          0,00"}, {-1500, "     -1.500,00"},
                 {1234567.891, "  1.234.567,89"}, {0.005, "          0,01"}};
    for (const auto &c : cases)
        EXPECT_EQ(balanceText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(CashBalanceChain, ClosingsFollowFromTheJanuaryOpening)
{
    TwelveMonths t;
    t.opening = {0.1, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
    t.debit[0] = 0.2;
    t.credit[11] = 0.3;
    t.chain();
    EXPECT_EQ(t.closing[0], 0.3);
    EXPECT_EQ(t.opening[1], 0.3);
    EXPECT_EQ(t.closing[11], 0.0);
}
