#include "tests/cash/cash_fixture.h"

#include "cash/Boletos.h"
#include "cash/CalculaBol.h"

using namespace kx::cash;

namespace {

const ContaBoleto Itau{"1234", "56789", "0", "109", ""};

} // namespace

// Receivables of company 7's customers in March 2024, and the codes the run
// stores in them.
class BoletoRunTest : public CashTest
{
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL) values (7, 1, 'MERCADO BOM PRECO')"));
    }

    void addCpr(qint64 id, const QDate &due, double value, const QString &type = QStringLiteral("R"),
                const QVariant &paid = QVariant())
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, VALOR, COD_CLIENTE, "
                            "NUM_DOCUMENTO, DATA_PAGAMENTO) values (:p0, 7, :p1, :p2, :p3, 1, :p4, :p5)"),
             {id, type, due.startOfDay(), value, QString::number(id).rightJustified(8, '0'), paid});
    }

    void select(const QDate &from = {2024, 3, 1}, const QDate &to = {2024, 3, 31})
    {
        kx::data::reabre(dm->XS_CPR, selecaoBoletos(PagadorBoleto::Cliente, Company, from, to));
    }

    CalculaBol::Resultado run(const QString &bank, const ContaBoleto &account = Itau)
    {
        select();
        CalculaBol calc(*dm);
        return calc.executa(*dm->XS_CPR, bank, account, Company);
    }

    QStringList stored(qint64 id)
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select NOSSO_NUM, LINHA_DIG, COD_BARRA from X_CPR where ID_CPR = :id"));
        q.setParam(QStringLiteral("id"), id);
        q.open();
        return {q.asString(QStringLiteral("NOSSO_NUM")), q.asString(QStringLiteral("LINHA_DIG")),
                q.asString(QStringLiteral("COD_BARRA"))};
    }

    void preset(qint64 id)
    {
        exec(QStringLiteral("update X_CPR set NOSSO_NUM = 'OLD-1', LINHA_DIG = 'OLD BAR', COD_BARRA = 'OLD LINE' "
                            "where ID_CPR = :p0"),
             {id});
    }
    const QStringList Old{QStringLiteral("OLD-1"), QStringLiteral("OLD BAR"), QStringLiteral("OLD LINE")};
};

// Every open receivable of the selection gets the bank's codes, committed;
// paid ones, payables and other months are left alone; a second run
// writes the same.
TEST_F(BoletoRunTest, StoresTheCodesOfTheSelectionAndASecondRunWritesTheSame)
{
    addCpr(11, {2024, 3, 10}, 150.4);
    addCpr(12, {2024, 3, 31}, 0.995);
    addCpr(13, {2024, 3, 15}, 80, QStringLiteral("R"), QDate(2024, 3, 1).startOfDay());
    addCpr(14, {2024, 3, 15}, 80, QStringLiteral("P"));
    addCpr(15, {2024, 4, 1}, 80);

    const auto res = run(QStringLiteral("341"));
    EXPECT_EQ(res.processados, 2);
    EXPECT_TRUE(res.semCodigo.isEmpty()) << res.semCodigo.join('\n').toStdString();
    onlyCommitted();
    const auto rule = regraDoBanco(QStringLiteral("341"), Itau);
    for (const auto &[id, due, value] : {std::tuple{11, QDate(2024, 3, 10), 150.4}, std::tuple{12, QDate(2024, 3, 31), 0.995}}) {
        const CodigosBoleto c = rule->codigos({id, due, value}, Itau, Company);
        EXPECT_EQ(stored(id), (QStringList{c.nossoNum, c.barras, c.linha})) << id;
        EXPECT_TRUE(codigoBarrasValido(stored(id).at(1)));
    }
    EXPECT_EQ(stored(12).at(1).mid(9, 10), QStringLiteral("0000000100"));
    for (qint64 id : {13, 14, 15})
        EXPECT_EQ(stored(id), (QStringList{QString(), QString(), QString()})) << id;

    const QStringList first11 = stored(11);
    const QStringList first12 = stored(12);
    EXPECT_EQ(run(QStringLiteral("341")).processados, 2);
    EXPECT_EQ(stored(11), first11);
    EXPECT_EQ(stored(12), first12);
}

// Nothing is written when an amount or the account cannot make a slip, not
// even the rows before the one that does not fit.
TEST_F(BoletoRunTest, AmountsAndAccountsThatDoNotFitAreRefusedBeforeAnyRow)
{
    addCpr(21, {2024, 3, 1}, 100);
    addCpr(22, {2024, 3, 2}, 100000000.0);
    preset(21);
    try {
        run(QStringLiteral("341"));
        ADD_FAILURE() << "no refusal";
    } catch (const BoletoRecusado &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("99.999.999,99"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Doc. 00000022"))) << e.message().toStdString();
    }
    EXPECT_EQ(stored(21), Old);

    exec(QStringLiteral("update X_CPR set VALOR = 99999999.99 where ID_CPR = 22"));
    EXPECT_THROW(run(QStringLiteral("341"), {"1234", "567890", "0", "109", ""}), BoletoRecusado);
    EXPECT_THROW(run(QStringLiteral("001"), {"1234", "12345", "", "18", "1A3456"}), BoletoRecusado);
    EXPECT_EQ(stored(21), Old);

    EXPECT_EQ(run(QStringLiteral("341")).processados, 2);
    EXPECT_EQ(stored(22).at(1).mid(9, 10), QStringLiteral("9999999999"));
}

// Banks without a rule leave the receivables as they were and list them.
TEST_F(BoletoRunTest, WithoutAValidCodeTheReceivablesKeepTheirValuesAndAreListed)
{
    addCpr(31, {2024, 3, 1}, 10);
    addCpr(32, {2024, 3, 2}, 20);
    preset(31);
    const struct
    {
        const char *bank;
        ContaBoleto account;
        const char *reason;
    } cases[] = {
        {"756", Itau, "banco 756 sem cálculo"},
        {"999", Itau, "banco 999 sem cálculo"},
        {"104", {"", "", "", "", " "}, "banco 104 sem cálculo"},
        {"389", {"1234", "56789", "0", "09", ""}, "banco 389 sem cálculo"},
    };
    for (const auto &c : cases) {
        const auto res = run(QLatin1String(c.bank), c.account);
        EXPECT_EQ(res.processados, 2);
        ASSERT_EQ(res.semCodigo.size(), 2) << c.bank;
        EXPECT_TRUE(res.semCodigo.at(0).startsWith(QStringLiteral("Doc. 00000031, vencimento 01/03/2024, valor 10,00: ")))
            << res.semCodigo.at(0).toStdString();
        EXPECT_TRUE(res.semCodigo.at(1).contains(QString::fromUtf8(c.reason))) << res.semCodigo.at(1).toStdString();
        EXPECT_EQ(stored(31), Old) << c.bank;
        EXPECT_EQ(stored(32), (QStringList{QString(), QString(), QString()})) << c.bank;
    }
    EXPECT_TRUE(CalculaBol::mensagemSemCodigo({QStringLiteral("a"), QStringLiteral("b")}).endsWith(QStringLiteral(":\na\nb")));
}

// Itaú's our-numbers repeat every 10,000 keys: the second open receivable
// of the same account does not get the first one's number; another account
// or a paid first one lets it through.
TEST_F(BoletoRunTest, ItauOurNumberHeldByAnotherOpenReceivableOfTheAccountIsRefused)
{
    addCpr(123456, {2024, 3, 1}, 10);
    addCpr(133456, {2024, 3, 2}, 20);
    for (int pass = 0; pass < 2; ++pass) {
        const auto res = run(QStringLiteral("341"));
        EXPECT_TRUE(stored(123456).at(0).startsWith(QStringLiteral("60073456-")));
        ASSERT_EQ(res.semCodigo.size(), 1);
        EXPECT_TRUE(res.semCodigo.at(0).contains(QStringLiteral("nosso número ") + stored(123456).at(0)))
            << res.semCodigo.at(0).toStdString();
        EXPECT_EQ(stored(133456), (QStringList{QString(), QString(), QString()}));
    }

    // Two payable slips never keep one number: when both hold it (as two
    // desks could have left it), one of them lets it go, for good.
    const QStringList held = stored(123456);
    const QStringList none{QString(), QString(), QString()};
    exec(QStringLiteral("update X_CPR set NOSSO_NUM = :p0, LINHA_DIG = :p1, COD_BARRA = :p2 where ID_CPR = 133456"),
         {held.at(0), held.at(1), held.at(2)});
    for (int pass = 0; pass < 2; ++pass) {
        const QStringList listed = run(QStringLiteral("341")).semCodigo;
        ASSERT_EQ(listed.size(), 1);
        EXPECT_EQ(listed.at(0).endsWith(QStringLiteral("(o código que este título tinha foi apagado)")), pass == 0);
        EXPECT_EQ((stored(123456).at(0) == held.at(0)) + (stored(133456).at(0) == held.at(0)), 1);
        EXPECT_EQ((stored(123456) == none) + (stored(133456) == none), 1);
    }
    exec(QStringLiteral("update X_CPR set NOSSO_NUM = null, LINHA_DIG = null, COD_BARRA = null"));
    run(QStringLiteral("341"));
    EXPECT_EQ(stored(123456), held);

    const ContaBoleto other{"4321", "56789", "0", "109", ""};
    select({2024, 3, 2}, {2024, 3, 2});
    EXPECT_TRUE(CalculaBol(*dm).executa(*dm->XS_CPR, QStringLiteral("341"), other, Company).semCodigo.isEmpty());
    EXPECT_EQ(stored(133456).at(0).left(8), QStringLiteral("60073456"));

    exec(QStringLiteral("update X_CPR set DATA_PAGAMENTO = '2024-03-01' where ID_CPR = 123456"));
    select({2024, 3, 2}, {2024, 3, 2});
    EXPECT_TRUE(CalculaBol(*dm).executa(*dm->XS_CPR, QStringLiteral("341"), Itau, Company).semCodigo.isEmpty());
    EXPECT_EQ(stored(133456).at(1).mid(31, 9), QStringLiteral("123456789"));
}

// The number another desk stored and committed is seen by this desk's run.
TEST_F(BoletoRunTest, AnotherDesksOurNumberIsSeen)
{
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    addCpr(123456, {2024, 3, 1}, 10);
    addCpr(133456, {2024, 3, 2}, 20);
    const CodigosBoleto c = regraDoBanco(QStringLiteral("341"), Itau)->codigos({123456, {2024, 3, 1}, 10}, Itau, Company);
    kx::test::Desk other(server->location(db.path()), server->password());
    Query q(other.database.get(), other.transaction.get());
    q.setSql(QStringLiteral("update X_CPR set NOSSO_NUM = :n, LINHA_DIG = :b, COD_BARRA = :l where ID_CPR = 123456"));
    q.setParams({{QStringLiteral("n"), c.nossoNum}, {QStringLiteral("b"), c.barras}, {QStringLiteral("l"), c.linha}});
    q.exec();
    other.transaction->commit();

    select({2024, 3, 2}, {2024, 3, 2});
    const auto res = CalculaBol(*dm).executa(*dm->XS_CPR, QStringLiteral("341"), Itau, Company);
    EXPECT_EQ(res.semCodigo.size(), 1);
    EXPECT_EQ(stored(133456), (QStringList{QString(), QString(), QString()}));
    other.letGo();
}

// Two desks computing the codes of the same receivables at once: the one that
// writes second finds the same codes stored and is not stopped; a receivable
// the other desk changed otherwise is listed, its codes left as stored.
TEST_F(BoletoRunTest, TwoDesksComputingTheSameCodesAtOnce)
{
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    addCpr(1, {2024, 3, 5}, 10);
    addCpr(2, {2024, 3, 6}, 20);
    addCpr(3, {2024, 3, 7}, 30);
    dm->Tran_Main->commitRetaining();
    select(); // this desk's list, read before the other desk's run
    const auto rule = regraDoBanco(QStringLiteral("341"), Itau);
    const CodigosBoleto c1 = rule->codigos({1, {2024, 3, 5}, 10}, Itau, Company);
    const CodigosBoleto c2 = rule->codigos({2, {2024, 3, 6}, 20}, Itau, Company);
    const CodigosBoleto c3 = rule->codigos({3, {2024, 3, 7}, 30}, Itau, Company);
    kx::test::Desk other(server->location(db.path()), server->password());
    Query q(other.database.get(), other.transaction.get());
    q.setSql(QStringLiteral("update X_CPR set NOSSO_NUM = :n, LINHA_DIG = :b, COD_BARRA = :l where ID_CPR = :id"));
    for (const auto &[id, c] : {std::pair{1, c1}, std::pair{2, c2}}) {
        q.setParams({{QStringLiteral("n"), c.nossoNum}, {QStringLiteral("b"), c.barras}, {QStringLiteral("l"), c.linha},
                     {QStringLiteral("id"), id}});
        q.exec();
    }
    q.setParams({{QStringLiteral("n"), QStringLiteral("OUTRO-1")}, {QStringLiteral("b"), QStringLiteral("OUTRO")},
                 {QStringLiteral("l"), QStringLiteral("OUTRA")}, {QStringLiteral("id"), 3}});
    q.exec();
    other.transaction->commit();

    CalculaBol::Resultado res;
    EXPECT_NO_THROW(res = CalculaBol(*dm).executa(*dm->XS_CPR, QStringLiteral("341"), Itau, Company));
    ASSERT_EQ(res.semCodigo.size(), 1) << res.semCodigo.join('\n').toStdString();
    EXPECT_TRUE(res.semCodigo.at(0).startsWith(QStringLiteral("Doc. 00000003")));
    EXPECT_TRUE(res.semCodigo.at(0).endsWith(QStringLiteral("alterado em outra estação; calcule os códigos novamente")));
    EXPECT_EQ(dm->XS_CPR->state(), Dataset::State::Browse);
    EXPECT_EQ(stored(1), (QStringList{c1.nossoNum, c1.barras, c1.linha}));
    EXPECT_EQ(stored(2), (QStringList{c2.nossoNum, c2.barras, c2.linha}));
    EXPECT_EQ(stored(3), (QStringList{QStringLiteral("OUTRO-1"), QStringLiteral("OUTRO"), QStringLiteral("OUTRA")}));
    // Run again on a fresh list, the third gets its codes.
    select();
    EXPECT_TRUE(CalculaBol(*dm).executa(*dm->XS_CPR, QStringLiteral("341"), Itau, Company).semCodigo.isEmpty());
    EXPECT_EQ(stored(3), (QStringList{c3.nossoNum, c3.barras, c3.linha}));
}
