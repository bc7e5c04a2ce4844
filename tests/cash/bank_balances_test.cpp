#include "cash/CashBalances.h"
#include "tests/cash/cash_form_fixture.h"

#include "platform/ui/DataGrid.h"

#include <QLabel>

#include <random>

using kx::cash::allBankAccountsYear;
using kx::cash::bankAccountYear;
using kx::cash::balanceText;
using kx::cash::CashView;
using kx::cash::ColumnValue;
using kx::cash::TwelveMonths;

namespace {

// A row of X_CON as its columns' values; absent columns are 0.
ColumnValue rowOf(const QHash<QString, double> &values)
{
    return [values](const QString &column) { return values.value(column); };
}

QString mm(int m)
{
    return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
}

} // namespace

// Two accounts opening 100,00 and 50,00 without movement: 150,00 opens and
// closes every month of the total. A stored February opening that differs
// from January's closing shows as stored for the account alone, chained in
// the total; each view reads its own set.
TEST(BankBalancePanel, SingleAccountAsStoredTotalChained)
{
    const ColumnValue first = rowOf({{QStringLiteral("S_ANT_01"), 100}, {QStringLiteral("S_ATU_01"), 100},
                                     {QStringLiteral("S_ANT_02"), 70}, {QStringLiteral("S_ATU_02"), 70},
                                     {QStringLiteral("PS_ANT_01"), 9}});
    const ColumnValue second = rowOf({{QStringLiteral("S_ANT_01"), 50}, {QStringLiteral("S_ATU_01"), 50}});

    const TwelveMonths total = allBankAccountsYear(CashView::Caixa, {first, second});
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(total.opening[m], 150) << m + 1;
        EXPECT_EQ(total.closing[m], 150) << m + 1;
        EXPECT_EQ(balanceText(total.opening[m]), QStringLiteral("        150,00"));
    }
    const TwelveMonths alone = bankAccountYear(CashView::Caixa, first);
    EXPECT_EQ(alone.opening[0], 100);
    EXPECT_EQ(alone.closing[0], 100);
    EXPECT_EQ(alone.opening[1], 70);
    EXPECT_EQ(alone.closing[1], 70);
    EXPECT_EQ(alone.opening[2], 0);
    EXPECT_EQ(allBankAccountsYear(CashView::ContasPagar, {first, second}).closing[11], 9);
    EXPECT_EQ(allBankAccountsYear(CashView::Caixa, {}).closing[11], 0);
}

// Property: whatever the accounts' openings and movements, the total of a
// month is the sum of the accounts' own chains to the cent.
TEST(BankBalancePanel, TotalIsTheSumOfTheAccountsToTheCent)
{
    std::mt19937 random(39);
    std::uniform_int_distribution<int> cents(0, 2'000'000);
    std::uniform_int_distribution<int> accounts(1, 6);
    for (int round = 0; round < 200; ++round) {
        QList<ColumnValue> rows;
        std::array<qint64, 12> expected{}; // closings in cents
        const int n = accounts(random);
        for (int a = 0; a < n; ++a) {
            QHash<QString, double> values;
            qint64 running = cents(random) - 500'000;
            values.insert(QStringLiteral("S_ANT_01"), running / 100.0);
            for (int m = 1; m <= 12; ++m) {
                const qint64 debit = cents(random), credit = cents(random);
                values.insert(QStringLiteral("V_DEB_") + mm(m), debit / 100.0);
                values.insert(QStringLiteral("V_CRE_") + mm(m), credit / 100.0);
                running += debit - credit;
                expected[m - 1] += running;
            }
            rows.append(rowOf(values));
        }
        const TwelveMonths total = allBankAccountsYear(CashView::Caixa, rows);
        for (int m = 0; m < 12; ++m) {
            ASSERT_EQ(qRound64(total.closing[m] * 100), expected[m]) << "round " << round << " month " << m + 1;
            ASSERT_EQ(qRound64(total.closing[m] * 100) / 100.0, total.closing[m]) << "not to the cent";
            if (m < 11)
                ASSERT_EQ(total.opening[m + 1], total.closing[m]);
        }
    }
}

class BankBalancesFormTest : public CashFormTest
{
protected:
    void SetUp() override
    {
        CashFormTest::SetUp();
        grant({QStringLiteral("7"), QStringLiteral("8")});
        exec(QStringLiteral("update O_EMPRESA set MFINANCEIRO = 'C' where COD_EMP = 7"));
        openCompany(Company);
    }

    void bankAccount(const QString &number, double opening, double februaryOpening = 0)
    {
        exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, S_ANT_01, S_ATU_01, "
                            "S_ANT_02) values (7, '341', '0001', :p0, :p1, :p1, :p2)"),
             {number, opening, februaryOpening});
    }

    void paid(int id, const QString &kind, const QDate &day, double value, const QString &bank)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, "
                            "VALOR, VALOR_PAGO, COD_CLIENTE, NUM_CONTA) values (:p0, 7, '1.01.01', :p1, :p2, :p2, :p3, "
                            ":p3, 99999, :p4)"),
             {id, kind, day.startOfDay(), value, bank});
    }

    static QString label(TXF_CAIXA *f, const QString &name)
    {
        auto *l = f->findChild<QLabel *>(name);
        return l ? l->text().trimmed() : QStringLiteral("?");
    }

    static void clickAccount(TXF_CAIXA *f, const QString &number)
    {
        QAbstractItemModel *model = f->DBGrid6->model();
        const int column = f->DBGrid6->datasetModel()->columnOfField(QStringLiteral("NUM_CONTA"));
        int row = 0;
        while (row < model->rowCount() && model->index(row, column).data().toString().trimmed() != number)
            ++row;
        ASSERT_LT(row, model->rowCount()) << number.toStdString();
        QTest::mouseClick(f->DBGrid6->viewport(), Qt::LeftButton, {}, f->DBGrid6->visualRect(model->index(row, column)).center());
        QApplication::processEvents();
    }
};

// One bank account: a click shows its year and the list keeps every row.
TEST_F(BankBalancesFormTest, OneAccountIsNotNarrowed)
{
    bankAccount(QStringLiteral("111"), 100);
    paid(1, QStringLiteral("R"), {2024, 3, 5}, 10, QStringLiteral("111"));
    paid(2, QStringLiteral("R"), {2024, 3, 6}, 20, QStringLiteral("OUTRA"));
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        ASSERT_EQ(DM->XS_CON->recordCount(), 1);
        clickAccount(f, QStringLiteral("111"));
        EXPECT_EQ(DM->XS_CPR->recordCount(), 2);
        EXPECT_EQ(label(f, QStringLiteral("edtS_ANT_01")), QStringLiteral("100,00"));
        EXPECT_EQ(f->state.bankAccountCount, 0);
    });
}

// Two bank accounts: a click narrows the list to the account's rows and shows
// its stored figures; "Saldo Geral" sums both, chaining from the January
// openings; AtuaSaldoBanco rebuilds only the current account from its own
// movements; the next refresh lists everything again.
TEST_F(BankBalancesFormTest, TwoAccountsNarrowAndSumUp)
{
    bankAccount(QStringLiteral("111"), 100);
    bankAccount(QStringLiteral("222"), 50);
    paid(1, QStringLiteral("R"), {2024, 3, 5}, 10, QStringLiteral("111"));
    paid(2, QStringLiteral("R"), {2024, 3, 6}, 20, QStringLiteral("222"));
    paid(3, QStringLiteral("P"), {2024, 4, 6}, 5, QStringLiteral("222"));
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        // After the year's recomputation: a February opening typed apart from
        // January's closing, and a movement not yet counted.
        exec(QStringLiteral("update X_CON set S_ANT_02 = 70 where COD_EMP = 7 and NUM_CONTA = '111'"));
        paid(4, QStringLiteral("R"), {2024, 5, 2}, 7, QStringLiteral("222"));
        DM->XS_CON->refresh();
        ASSERT_EQ(DM->XS_CON->recordCount(), 2);

        clickAccount(f, QStringLiteral("111"));
        EXPECT_EQ(DM->XS_CPR->recordCount(), 1);
        EXPECT_EQ(DM->XS_CPR->value(QStringLiteral("NUM_CONTA")).toString().trimmed(), QStringLiteral("111"));
        EXPECT_EQ(label(f, QStringLiteral("edtS_ANT_02")), QStringLiteral("70,00"));
        EXPECT_EQ(label(f, QStringLiteral("edtV_DEB_03")), QStringLiteral("10,00"));
        clickAccount(f, QStringLiteral("222"));
        EXPECT_EQ(DM->XS_CPR->recordCount(), 3);

        QTest::mouseClick(f->Button1, Qt::LeftButton);
        EXPECT_EQ(label(f, QStringLiteral("edtS_ANT_01")), QStringLiteral("150,00"));
        EXPECT_EQ(label(f, QStringLiteral("edtS_ANT_02")), QStringLiteral("150,00"));
        EXPECT_EQ(label(f, QStringLiteral("edtV_DEB_03")), QStringLiteral("30,00"));
        EXPECT_EQ(label(f, QStringLiteral("edtS_ATU_04")), QStringLiteral("175,00"));
        EXPECT_EQ(label(f, QStringLiteral("edtS_ATU_12")), QStringLiteral("175,00"));

        ASSERT_TRUE(DM->XS_CON->locate(QStringLiteral("NUM_CONTA"), QStringLiteral("222")));
        f->AtuaSaldoBanco();
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        EXPECT_EQ(label(f, QStringLiteral("edtV_DEB_05")), QStringLiteral("7,00"));
        EXPECT_EQ(label(f, QStringLiteral("edtS_ATU_12")), QStringLiteral("182,00"));
        f->rdExibirClick();
        EXPECT_EQ(DM->XS_CPR->recordCount(), 4);
    });
    onlyCommitted();
    const auto column = [this](const char *c, const char *number) {
        return scalar(QStringLiteral("select %1 from X_CON where COD_EMP = 7 and NUM_CONTA = :p0").arg(QLatin1String(c)),
                      {QString::fromLatin1(number)})
            .toDouble();
    };
    EXPECT_EQ(column("V_DEB_05", "222"), 7);
    EXPECT_EQ(column("S_ANT_05", "222"), 65);
    EXPECT_EQ(column("S_ATU_05", "222"), 72);
    EXPECT_EQ(column("S_ATU_12", "222"), 72);
    EXPECT_EQ(column("V_DEB_03", "111"), 10);
    // The other account was left alone.
    EXPECT_EQ(column("S_ANT_02", "111"), 70);
}
