#include "cash/BaixaTitulos.h"
#include "cash/CashBalances.h"
#include "platform/db/DbError.h"
#include "tests/cash/cash_fixture.h"

#include <QDir>
#include <QRandomGenerator>

using kx::cash::BaixaTitulos;
using kx::cash::CashState;
using kx::cash::CashView;
using kx::cash::SettlementRequest;
using kx::cash::SettlementShare;

namespace {

const QString Sales = QStringLiteral("1.01.01");
const QString Expenses = QStringLiteral("2.01.07");
const QString Bank = QStringLiteral("4455-6");

qint64 inCents(double v)
{
    return std::llround(v * 100);
}

} // namespace

// The done-when cases and the edges of the spread: each row its own amount
// plus its share of the difference, the last taking the odd cent; a
// shortfall no discount explains stays open.
TEST(CashSettlementSpread, EachRowItsAmountAndItsShare)
{
    const struct
    {
        QList<double> amounts;
        double paid, additions, discounts;
        QList<double> paidShares, remainders;
    } cases[] = {
        {{100, 50, 50}, 200, 0, 0, {100, 50, 50}, {0, 0, 0}},
        {{100, 50, 50}, 210, 0, 0, {105, 52.5, 52.5}, {0, 0, 0}},
        {{100}, 60, 0, 0, {60}, {40}},
        {{200}, 205, 10, 5, {205}, {0}},
        {{200}, 195, 0, 5, {195}, {0}},
        {{200}, 190, 0, 5, {190}, {5}},
        {{100, 50, 50}, 150, 0, 0, {75, 37.5, 37.5}, {25, 12.5, 12.5}},
        {{33.33, 33.33, 33.33}, 100, 0, 0, {33.33, 33.33, 33.34}, {0, 0, 0}},
        {{10, 10, 10}, 20, 0, 0, {6.67, 6.67, 6.66}, {3.33, 3.33, 3.34}},
        {{0, 0}, 10, 0, 0, {5, 5}, {0, 0}},
        // Unpaid additions stay out: at most the row's amount stays open.
        {{100}, 5, 10, 0, {5}, {100}},
    };
    for (const auto &c : cases) {
        const QList<SettlementShare> shares = kx::cash::spreadSettlement(c.amounts, c.paid, c.additions, c.discounts);
        ASSERT_EQ(shares.size(), c.amounts.size());
        for (int i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(inCents(shares.at(i).paid), inCents(c.paidShares.at(i))) << c.paid << " row " << i;
            EXPECT_EQ(inCents(shares.at(i).remainder), inCents(c.remainders.at(i))) << c.paid << " row " << i;
            EXPECT_EQ(inCents(shares.at(i).settled + shares.at(i).remainder), inCents(c.amounts.at(i)));
        }
    }
}

// Whatever the amounts and the values typed, the shares add up to the paid
// value to the cent, every row splits into its settled part and what stays
// open, and a payment that covers the amounts leaves nothing open; an item
// paid in parts until nothing is left was paid exactly its amount.
TEST(CashSettlementSpread, PartsAlwaysAddUpToTheCent)
{
    QRandomGenerator random(20240305);
    for (int round = 0; round < 2000; ++round) {
        const int n = random.bounded(1, 13);
        QList<double> amounts;
        qint64 total = 0;
        for (int i = 0; i < n; ++i) {
            const qint64 c = random.bounded(1, 10000000);
            amounts << double(c) / 100;
            total += c;
        }
        const qint64 additions = random.bounded(0, 3) == 0 ? random.bounded(0, 50000) : 0;
        const qint64 discounts = random.bounded(0, 3) == 0 ? random.bounded(0, int(std::min<qint64>(total, 50000))) : 0;
        const qint64 paid = random.bounded(1, int(2 * total + 1));
        const auto shares =
            kx::cash::spreadSettlement(amounts, double(paid) / 100, double(additions) / 100, double(discounts) / 100);
        qint64 paidSum = 0, openSum = 0;
        for (int i = 0; i < n; ++i) {
            paidSum += inCents(shares.at(i).paid);
            openSum += inCents(shares.at(i).remainder);
            EXPECT_EQ(inCents(shares.at(i).settled) + inCents(shares.at(i).remainder), inCents(amounts.at(i)));
            EXPECT_GE(inCents(shares.at(i).remainder), 0);
            EXPECT_GE(inCents(shares.at(i).settled), 0);
        }
        ASSERT_EQ(paidSum, paid) << "round " << round;
        if (paid >= total + additions - discounts)
            EXPECT_EQ(openSum, 0) << "round " << round;
    }

    for (int round = 0; round < 300; ++round) {
        const qint64 amount = random.bounded(1, 10000000);
        qint64 open = amount, paidSum = 0;
        int parts = 0;
        while (open > 0) {
            const qint64 part = parts == 20 ? open : random.bounded(1, int(open + 1));
            const auto share = kx::cash::spreadSettlement({double(open) / 100}, double(part) / 100, 0, 0).at(0);
            ASSERT_EQ(inCents(share.paid), part);
            ASSERT_EQ(inCents(share.settled) + inCents(share.remainder), open);
            paidSum += part;
            open = inCents(share.remainder);
            ++parts;
        }
        EXPECT_EQ(paidSum, amount);
    }
}

// Additions 10,00 and discounts 5,00 on 200,00 give 205,00; once "Valor
// Pago :" is left, they apply to it: 210,00.
TEST(CashSettlementAmount, AdjustmentsApplyToTheLastPaidValue)
{
    kx::cash::SettlementAmount amount;
    amount.start(200);
    EXPECT_EQ(amount.adjusted(10, 0), 210);
    EXPECT_EQ(amount.adjusted(10, 5), 205);
    amount.typed(205);
    EXPECT_EQ(amount.adjusted(10, 5), 210);
    EXPECT_EQ(amount.running(), 205);
    amount.start(0.1 + 0.2);
    EXPECT_EQ(amount.adjusted(0, 0), 0.3);
}

class CashSettlementTest : public CashTest
{
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        state.openYear(2024);
        state.view = CashView::ContasReceber;
        kx::cash::CashYearOpening opening(*dm);
        opening.openYear(state, 0);
        exec(QStringLiteral("insert into X_CON (COD_BANCO, NUM_AGENCIA, NUM_CONTA, COD_EMP) values ('001', '1234', "
                            ":p0, 7)"),
             {Bank});
        grant({QStringLiteral("8")});
        baixa = std::make_unique<BaixaTitulos>(*dm);
    }

    // An open item as the entry page stores it.
    QVariant item(const QString &kind, double value, const QDate &due, int company = Company,
                  const QString &account = Expenses, const QString &bank = Bank)
    {
        const QVariant id = scalar(QStringLiteral("select gen_id(GEN_X_CPR, 1) from RDB$DATABASE"));
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, EMISSAO, VENCIMENTO, NUM_DOCUMENTO, VALOR, "
                            "COD_TIPO_LAN, COD_CONTA, COD_CLIENTE, COD_FORNECEDOR, HISTORICO, NUM_CONTA, NOSSO_NUM, "
                            "COD_CCUSTO) values (:p0, :p1, '2024-02-01', :p2, :p3, :p4, :p5, :p6, :p7, :p8, 'VENDA', "
                            ":p9, '123', 'LOJA')"),
             {id, company, due.startOfDay(), QStringLiteral("D%1").arg(id.toInt()), value, kind, account,
              kind == QLatin1String("R") ? 15 : 99999, kind == QLatin1String("P") ? 40 : QVariant(), bank});
        return id;
    }

    SettlementRequest request(const QVariantList &ids, double paid, double additions = 0, double discounts = 0)
    {
        SettlementRequest r;
        r.ids = ids;
        r.date = QDate(2024, 3, 10);
        r.paid = paid;
        r.additions = additions;
        r.discounts = discounts;
        r.account = Sales;
        r.especie = 1;
        return r;
    }

    double column(const QString &sql, const QVariantList &values = {}) { return scalar(sql, values).toDouble(); }

    double cax(const QString &column, const QString &account = Sales)
    {
        return this->column(
            QStringLiteral("select %1 from X_CAX where COD_EMP = 7 and ANO = 2024 and COD_CONTA = :p0").arg(column),
            {account});
    }

    // Every stored set of the company's accounts and bank accounts.
    QString sets()
    {
        QStringList out;
        for (const QString &table : {QStringLiteral("X_CAX"), QStringLiteral("X_CON")}) {
            Query q(dm->DB_Main, dm->Tran_Main);
            q.setSql(QStringLiteral("select * from %1 where COD_EMP = 7 order by 1, 2, 3").arg(table));
            for (q.open(); !q.eof(); q.next())
                for (int i = 0; i < q.fieldCount(); ++i)
                    if (kx::cash::balanceSetColumns().contains(q.fieldName(i)))
                        out << q.fieldName(i) + QLatin1Char('=') + QString::number(q.value(i).toDouble(), 'f', 2);
        }
        return out.join(QLatin1Char(' '));
    }

    // Every set of every account and bank account from the rows.
    void recomputeAll()
    {
        kx::cash::CashBalances balances(*dm);
        for (CashView v : {CashView::Caixa, CashView::ContasPagar, CashView::ContasReceber}) {
            CashState s = state;
            s.view = v;
            balances.recomputeYear(s, Company);
        }
        dm->Tran_Main->commitRetaining();
    }

    CashState state;
    std::unique_ptr<BaixaTitulos> baixa;
};

// Three receivables of 100,00, 50,00 and 50,00 settled with 210,00: each
// its amount plus its share, the account and kind written, the company kept,
// one log line each, and the sets as the whole year's recomputation finds them.
TEST_F(CashSettlementTest, MarkedRowsArePaidTheirShare)
{
    const QVariantList ids{item(QStringLiteral("R"), 100, {2024, 3, 15}), item(QStringLiteral("R"), 50, {2024, 4, 15}),
                           item(QStringLiteral("R"), 50, {2024, 4, 20})};
    recomputeAll();
    const auto settled = baixa->settle(state, Company, request(ids, 210));
    ASSERT_EQ(settled.size(), 3);
    onlyCommitted();
    const double expected[] = {105, 52.5, 52.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(column(QStringLiteral("select VALOR_PAGO from X_CPR where ID_CPR = :p0"), {ids.at(i)}), expected[i]);
        EXPECT_EQ(scalar(QStringLiteral("select DATA_PAGAMENTO from X_CPR where ID_CPR = :p0"), {ids.at(i)}).toDate(),
                  QDate(2024, 3, 10));
        EXPECT_EQ(scalar(QStringLiteral("select COD_CONTA from X_CPR where ID_CPR = :p0"), {ids.at(i)}).toString(), Sales);
        EXPECT_EQ(scalar(QStringLiteral("select COD_ESPECIE from X_CPR where ID_CPR = :p0"), {ids.at(i)}).toInt(), 1);
        EXPECT_TRUE(settled.at(i).remainderId.isNull());
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where COD_EMP = 7")), 3);
    EXPECT_EQ(logBytes(), QByteArrayLiteral("Baixa CPR: 15-15/03/2024 no dia 05/03/2024 14:30:00\r\n"
                                            "Baixa CPR: 15-15/04/2024 no dia 05/03/2024 14:30:00\r\n"
                                            "Baixa CPR: 15-20/04/2024 no dia 05/03/2024 14:30:00\r\n"));
    EXPECT_EQ(cax(QStringLiteral("V_DEB_03")), 210);
    EXPECT_EQ(cax(QStringLiteral("RV_DEB_04")), 100);
    EXPECT_EQ(cax(QStringLiteral("RV_DEB_03"), Expenses), 0);
    EXPECT_EQ(column(QStringLiteral("select V_DEB_03 from X_CON where COD_EMP = 7 and NUM_CONTA = :p0"), {Bank}), 210);

    const QString kept = sets();
    recomputeAll();
    const QStringList before = kept.split(QLatin1Char(' ')), after = sets().split(QLatin1Char(' '));
    ASSERT_EQ(before.size(), after.size());
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(after.at(i).toStdString(), before.at(i).toStdString());
}

// A payable of 100,00 settled with 60,00 is paid 60,00 and a new open row
// keeps 40,00 with its counterpart, document, due date and account; paid
// again with 40,00 nothing is left and the payables set still holds 100,00.
TEST_F(CashSettlementTest, AShortfallStaysOpen)
{
    state.view = CashView::ContasPagar;
    const QVariant id = item(QStringLiteral("P"), 100, {2024, 5, 10});
    SettlementRequest r = request({id}, 60);
    r.account = QStringLiteral("2.01.  "); // a summary account is not written
    const auto settled = baixa->settle(state, Company, r);
    onlyCommitted();
    ASSERT_FALSE(settled.at(0).remainderId.isNull());
    const QVariant rest = settled.at(0).remainderId;
    EXPECT_EQ(column(QStringLiteral("select VALOR_PAGO from X_CPR where ID_CPR = :p0"), {id}), 60);
    EXPECT_EQ(column(QStringLiteral("select VALOR from X_CPR where ID_CPR = :p0"), {id}), 60);
    EXPECT_EQ(scalar(QStringLiteral("select COD_CONTA from X_CPR where ID_CPR = :p0"), {id}).toString(), Expenses);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_CPR where ID_CPR = :p0 and VALOR = 40 and DATA_PAGAMENTO "
                                    "is null and VALOR_PAGO is null and COD_FORNECEDOR = 40 and COD_CLIENTE = 99999 "
                                    "and NUM_DOCUMENTO = :p1 and VENCIMENTO = '2024-05-10' and COD_CONTA = :p2 "
                                    "and COD_EMP = 7 and COD_TIPO_LAN = 'P' and COD_CCUSTO = 'LOJA' and "
                                    "NUM_CONTA = :p3 and NOSSO_NUM is null and COD_USUARIO = 3"),
                     {rest, QStringLiteral("D%1").arg(id.toInt()).leftJustified(8), Expenses, Bank})
                  .toInt(),
              1);
    EXPECT_EQ(cax(QStringLiteral("V_CRE_03"), Expenses), 60);
    EXPECT_EQ(cax(QStringLiteral("PV_CRE_05"), Expenses), 100);

    grant({QStringLiteral("8")});
    baixa->settle(state, Company, request({rest}, 40));
    onlyCommitted();
    EXPECT_EQ(column(QStringLiteral("select sum(VALOR_PAGO) from X_CPR where COD_EMP = 7")), 100);
    EXPECT_EQ(column(QStringLiteral("select sum(VALOR) from X_CPR where COD_EMP = 7")), 100);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where DATA_PAGAMENTO is null")), 0);
    EXPECT_EQ(cax(QStringLiteral("V_CRE_03"), Sales), 40);
    EXPECT_EQ(cax(QStringLiteral("PV_CRE_05"), Expenses), 60);
    EXPECT_EQ(cax(QStringLiteral("PV_CRE_05"), Sales), 40);
}

// In office mode the office's row stays the office's, whatever company is
// the working one.
TEST_F(CashSettlementTest, TheOfficesRowKeepsItsCode)
{
    state.officeMode = 1;
    const QVariant id = item(QStringLiteral("R"), 80, {2024, 3, 1}, Office);
    baixa->settle(state, Company, request({id}, 80));
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select COD_EMP from X_CPR where ID_CPR = :p0"), {id}), Office);
    EXPECT_FALSE(scalar(QStringLiteral("select DATA_PAGAMENTO from X_CPR where ID_CPR = :p0"), {id}).isNull());
}

// Refusals write nothing: no right "8", the cash view, nothing marked, no
// date, nothing paid, a row of another company, a log that can't be written.
TEST_F(CashSettlementTest, RefusedSettlementsWriteNothing)
{
    const QVariant id = item(QStringLiteral("R"), 100, {2024, 3, 15});
    const QVariant other = item(QStringLiteral("R"), 100, {2024, 3, 15}, Condo);
    const auto refused = [&](const SettlementRequest &r, const QString &message) {
        try {
            baixa->settle(state, Company, r);
            ADD_FAILURE() << "settled: " << message.toStdString();
        } catch (const kx::cash::SettlementRefused &e) {
            EXPECT_EQ(e.message(), message);
        } catch (const DbError &e) {
            EXPECT_TRUE(e.message().startsWith(message)) << e.message().toStdString();
        }
    };
    state.view = CashView::Caixa;
    refused(request({id}, 100), BaixaTitulos::InCashView);
    state.view = CashView::ContasReceber;
    refused(request({}, 100), BaixaTitulos::NothingMarked);
    SettlementRequest noDate = request({id}, 100);
    noDate.date = QDate();
    refused(noDate, BaixaTitulos::BadDate);
    refused(request({id}, 0.004), BaixaTitulos::NothingPaid);
    refused(request({id, other}, 200), BaixaTitulos::Conflict);
    // The log is a folder: the row stays open and nothing else is kept.
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("Kordex.log")));
    refused(request({id}, 50), QStringLiteral("Não foi possível abrir o arquivo de registro de exclusões"));
    ASSERT_TRUE(QDir(program.path()).rmdir(QStringLiteral("Kordex.log")));
    grant({QStringLiteral("7")});
    refused(request({id}, 100), BaixaTitulos::NoRight);
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where DATA_PAGAMENTO is not null")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR")), 2);
    EXPECT_EQ(cax(QStringLiteral("V_DEB_03")), 0);
    EXPECT_TRUE(logBytes().isEmpty());
}

// Two desks settle the same receivable: the first wins; the second, whether
// the first has committed or still holds the row, is told and writes
// nothing, and the item is paid once.
TEST_F(CashSettlementTest, TwoDesksSettleTheSameItem)
{
    const QVariant id = item(QStringLiteral("R"), 100, {2024, 3, 15});
    const QVariant second = item(QStringLiteral("R"), 30, {2024, 3, 20});
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    openCompany(Company);
    grant({QStringLiteral("8")});
    auto other = deskModule(*server, db.path());
    kx::data::reabre(other->OS_Permissao, {QStringLiteral("select * from O_PERMISSOES where COD_USUARIO = :u"),
                                           {{QStringLiteral("u"), User}}});
    BaixaTitulos otherBaixa(*other);
    // What a desk that connects now sees.
    const auto seen = [&](const QString &sql) {
        kx::test::Desk desk(server->location(db.path()), server->password());
        Query q(desk.database.get(), desk.transaction.get());
        q.setSql(sql);
        q.open();
        return q.value(0);
    };

    // The other desk holds the second item, unsaved: this desk is told.
    Query hold(other->DB_Main, other->Tran_Main);
    hold.setSql(QStringLiteral("update X_CPR set VALOR = VALOR where ID_CPR = :id"));
    hold.setParam(QStringLiteral("id"), second);
    hold.exec();
    try {
        baixa->settle(state, Company, request({id, second}, 130));
        ADD_FAILURE() << "settled a held item";
    } catch (const kx::cash::SettlementConflict &e) {
        EXPECT_EQ(e.message(), BaixaTitulos::Conflict);
    }
    other->Tran_Main->commitRetaining();
    EXPECT_EQ(seen(QStringLiteral("select count(*) from X_CPR where DATA_PAGAMENTO is not null")).toInt(), 0);

    // This desk settles first; the other, which read the item open, is told.
    baixa->settle(state, Company, request({id}, 100));
    try {
        otherBaixa.settle(state, Company, request({id}, 100));
        ADD_FAILURE() << "settled twice";
    } catch (const kx::cash::SettlementConflict &e) {
        EXPECT_EQ(e.message(), BaixaTitulos::Conflict);
    }
    other->Tran_Main->commitRetaining();
    EXPECT_EQ(seen(QStringLiteral("select sum(VALOR_PAGO) from X_CPR")).toDouble(), 100);
    EXPECT_EQ(seen(QStringLiteral("select count(*) from X_CPR")).toInt(), 2);
    EXPECT_EQ(seen(QStringLiteral("select V_DEB_03 from X_CAX where COD_EMP = 7 and ANO = 2024 and "
                                  "COD_CONTA = '1.01.01'"))
                  .toDouble(),
              100);
    EXPECT_EQ(logBytes().count("Baixa CPR: "), 1);

    // The other desk settles the second item; this one then can't.
    otherBaixa.settle(state, Company, request({second}, 30));
    EXPECT_THROW(baixa->settle(state, Company, request({second}, 30)), kx::cash::SettlementConflict);
    EXPECT_EQ(seen(QStringLiteral("select sum(VALOR_PAGO) from X_CPR")).toDouble(), 130);
    EXPECT_EQ(seen(QStringLiteral("select V_DEB_03 from X_CAX where COD_EMP = 7 and ANO = 2024 and "
                                  "COD_CONTA = '1.01.01'"))
                  .toDouble(),
              130);
}
