#include "sales_invoice_fixture.h"

#include "bookkeeping/closing/PartnerAccounts.h"
#include "tests/bookkeeping/property_seed.h"
#include "tests/support/ScriptedDialogs.h"

#include <QSet>

#include <random>

using kx::integration::ChartRules;
using kx::integration::Customers;
using kx::integration::IntegrationRun;
using kx::integration::PartnerAccounts;
using kx::integration::ServiceCustomers;
using kx::ui::Button;
using Outcome = IntegrationRun::Outcome;

// A month of sales of the head office and its branch: a range invoice with a
// discount, a new customer's instalments, instalments short of and above the
// sale, an invoice of no value, one invoice matching two descriptions, a
// branch's sale to no customer.
TEST_F(SalesInvoiceTest, AMonthOfSalesGivesTheseEntriesAndPendingDuplicates)
{
    kx::test::ScriptedDialogs dialogs;
    description("001", "VENDA DE MERCADORIAS", Caixa, Vendas, Clientes, {"5.102", "6.102"}, "SAI");
    description("002", "VENDA DE SUCATA", Caixa, Sucata, Clientes, {"5.405"}, "SAI");
    sale(Company, march(5), "100", "120", 1, {{"000", "5.102", 100.0}, {"DESC", "5.102", 10.0}});
    sale(Company, march(6), "130", "130", 1, {{"000", "5.102", 100.0}},
         {{"130-1", QDate(2024, 4, 6), 60.0}, {"130-2", QDate(2024, 5, 6), 40.0}});
    sale(Company, march(7), "140", QVariant(), 3, {{"000", "5.102", 100.0}},
         {{"140-1", QDate(2024, 4, 7), 60.0}, {"140-2", QDate(2024, 5, 7), 30.0}});
    sale(Company, march(8), "150", QVariant(), 3, {{"000", "5.102", 100.0}},
         {{"150-1", QDate(2024, 4, 8), 60.0}, {"150-2", QDate(2024, 5, 8), 50.0}});
    sale(Company, march(9), "160", QVariant(), 3, {{"000", "5.949", 0.0}}, {}, 0.0); // no value: not read
    sale(Company, march(10), "170", QVariant(), 3, {{"000", "5.102", 70.10}, {"000", "5.405", 29.90}},
         {{"170-1", QDate(2024, 4, 10), 50.0}, {"170-2", QDate(2024, 5, 10), 50.0}});
    sale(Branch, march(12), "500", QVariant(), QVariant(), {{"000", "6.102", 40.0}});

    EXPECT_EQ(run(3, 3), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    const QStringList expected = {
        // The sale credit holds the discount, debited apart; the discount
        // takes two entry numbers, every description one.
        "1/1 C 110.00 3.1.1.01.0001 1.1.1.01.001 | VENDA DE MERCADORIAS NF DE 100 A 120",
        "2/1 D 100.00 1.1.1.01.001 3.1.1.01.0001 | VENDA DE MERCADORIAS NF DE 100 A 120",
        "3/1 D 10.00 1.1.1.01.001 3.1.1.01.0001 | VENDA DE MERCADORIAS NF DE 100 A 120",
        // A new customer's account; the instalments make the sale.
        "4/4 C 100.00 3.1.1.01.0001 1.1.2.01.0004 | VENDA DE MERCADORIAS NF 130",
        "5/4 D 60.00 1.1.2.01.0004 3.1.1.01.0001 | VENDA DE MERCADORIAS - FATU 130-1",
        "6/4 D 40.00 1.1.2.01.0004 3.1.1.01.0001 | VENDA DE MERCADORIAS - FATU 130-2",
        // Short of the sale: the rest is debited to CONTAD.
        "7/7 C 100.00 3.1.1.01.0001 1.1.2.01.0003 | VENDA DE MERCADORIAS NF 140",
        "8/7 D 60.00 1.1.2.01.0003 3.1.1.01.0001 | VENDA DE MERCADORIAS - FATU 140-1",
        "9/7 D 30.00 1.1.2.01.0003 3.1.1.01.0001 | VENDA DE MERCADORIAS - FATU 140-2",
        "10/7 D 10.00 1.1.1.01.001 3.1.1.01.0001 | VENDA DE MERCADORIAS NF 140",
        // Above it: the excess is credited back.
        "11/11 C 100.00 3.1.1.01.0001 1.1.2.01.0003 | VENDA DE MERCADORIAS NF 150",
        "12/11 D 60.00 1.1.2.01.0003 3.1.1.01.0001 | VENDA DE MERCADORIAS - FATU 150-1",
        "13/11 D 50.00 1.1.2.01.0003 3.1.1.01.0001 | VENDA DE MERCADORIAS - FATU 150-2",
        "14/11 C 10.00 1.1.1.01.001 3.1.1.01.0001 | VENDA DE MERCADORIAS NF 150",
        // Two descriptions: one set of instalments against the whole sale.
        "15/15 C 70.10 3.1.1.01.0001 1.1.2.01.0003 | VENDA DE MERCADORIAS NF 170",
        "16/15 D 50.00 1.1.2.01.0003 3.1.1.01.0001 | VENDA DE MERCADORIAS - FATU 170-1",
        "17/15 D 50.00 1.1.2.01.0003 3.1.1.01.0001 | VENDA DE MERCADORIAS - FATU 170-2",
        "19/15 C 29.90 3.1.1.01.0002 1.1.2.01.0003 | VENDA DE SUCATA NF 170",
        "20/20 C 40.00 3.1.1.01.0001 1.1.1.01.001 | VENDA DE MERCADORIAS NF 500 - filial 0002 [0002]",
        "21/20 D 40.00 1.1.1.01.001 3.1.1.01.0001 | VENDA DE MERCADORIAS NF 500 - filial 0002 [0002]",
    };
    EXPECT_EQ(journal(3, QStringLiteral("SAI")), expected);
    EXPECT_EQ(pending(), (QStringList{
                             "140-1 1.1.2.01.0003 60.00 07/04/2024", "140-2 1.1.2.01.0003 30.00 07/05/2024",
                             "150-1 1.1.2.01.0003 60.00 08/04/2024", "150-2 1.1.2.01.0003 50.00 08/05/2024",
                             "170-1 1.1.2.01.0003 50.00 10/04/2024", "170-2 1.1.2.01.0003 50.00 10/05/2024",
                             "130-1 1.1.2.01.0004 60.00 06/04/2024", "130-2 1.1.2.01.0004 40.00 06/05/2024",
                         }));
    EXPECT_EQ(scalar(QStringLiteral("select TITULO || '/' || GRAU || '/' || REDUZ || '/' || COD_USUARIO from C_PLANO "
                                    "where COD_EMP = 7 and N_CONTA = '1.1.2.01.0004'")).toString(),
              QStringLiteral("MERCADO AZUL/5/35/3"));
    const auto lots = lotSides(QStringLiteral("SAI"));
    ASSERT_EQ(lots.size(), 6);
    for (const auto &[lot, sides] : lots.asKeyValueRange())
        EXPECT_EQ(sides.first, sides.second) << "lot " << lot;
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS L join C_PLANO P on P.COD_EMP = L.COD_EMP "
                                    "and P.N_CONTA = L.N_CONTA where L.LOTE = 'SAI' and L.ID_PLANO = P.ID_PLANO"))
                  .toInt(),
              expected.size());
}

// Under an analytic instalment account the sale is received on CONTAD and
// the texts name each invoice's own customer. An instalment account the
// chart lacks leaves the rest of the invoice out; what was credited is
// balanced.
TEST_F(SalesInvoiceTest, AnAnalyticInstalmentAccountAndAMissingOne)
{
    kx::test::ScriptedDialogs dialogs;
    description("001", "VENDA", Caixa, Vendas, ContasReceber, {"5.102"}, "SAI");
    description("002", "SUCATA", Caixa, Sucata, QStringLiteral("1.9.9.99"), {"5.405"}, "SAI");
    sale(Company, march(5), "10", QVariant(), 1, {{"000", "5.102", 100.0}, {"000", "5.405", 20.0}},
         {{"10-1", QDate(2024, 4, 5), 120.0}});
    sale(Company, march(6), "11", QVariant(), 2, {{"000", "5.405", 15.0}});
    sale(Company, march(7), "12", QVariant(), 3, {{"000", "5.102", 50.0}});
    dialogs.answer(Button::Ok);
    EXPECT_EQ(run(3, 3), Outcome::Done);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Não Existe Conta: 1.9.9.99no Plano de Contas, inclua e retorne "));
    EXPECT_EQ(journal(3, QStringLiteral("SAI")),
              (QStringList{
                  "1/1 C 100.00 3.1.1.01.0001 1.1.1.01.001 | VENDA NF 10 - MERCADO AZUL",
                  "2/1 D 120.00 1.1.1.01.001 3.1.1.01.0001 | VENDA - FATU 10-1",
                  "3/1 C 20.00 1.1.1.01.001 3.1.1.01.0001 | VENDA NF 10",
                  "5/4 C 15.00 3.1.1.01.0002 1.1.1.01.001 | SUCATA NF 11",
                  "6/4 D 15.00 1.1.1.01.001 3.1.1.01.0002 | SUCATA NF 11",
                  "7/7 C 50.00 3.1.1.01.0001 1.1.1.01.001 | VENDA NF 12 - PADARIA CENTRAL",
                  "8/7 D 50.00 1.1.1.01.001 3.1.1.01.0001 | VENDA NF 12 - PADARIA CENTRAL",
              }));
    EXPECT_EQ(pending(), QStringList{"10-1 1.1.1.01.001 120.00 05/04/2024"});
}

// Every breakdown line is checked, a zero one too: the run stops with the
// guidance of lot SAI and keeps nothing of the month.
TEST_F(SalesInvoiceTest, AZeroLineWithAnUnmappedCfopStopsTheRun)
{
    kx::test::ScriptedDialogs dialogs;
    description("001", "VENDA", Caixa, Vendas, Clientes, {"5.102"}, "SAI");
    sale(Company, march(4), "20", QVariant(), 1, {{"000", "5.102", 30.0}}, {{"20-1", QDate(2024, 4, 4), 30.0}});
    sale(Company, march(5), "21", QVariant(), 1, {{"000", "5.102", 50.0}, {"000", "5.949", 0.0}});
    dialogs.answer(Button::Ok);
    EXPECT_EQ(run(3, 3), Outcome::Stopped);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("A importação foi interrompida, pois não existe CFOP: 5.949\r\n"
                             "cadastrado no Histórico correspondente ao\r\n"
                             "lançado no Fiscal na data de:05/03/2024 - Nota:21\r\n"
                             "Vá em Históricos, na aba SAI, inclua o CFOP\r\n"
                             "Verifique em qual histórico encaixa o CFOP\r\n"
                             "Depois que feito isso importe novamente"));
    EXPECT_TRUE(journal(3, QStringLiteral("SAI")).isEmpty());
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where N_CONTA = '1.1.2.01.0004'")).toInt(), 0);
}

// The customer's account follows the group's last one; under the group
// scheme its reduced code is "1" and the next number after the class's
// highest: four digits (characters 2 to 5) for the sales, three (2 to 4)
// for the services.
TEST_F(SalesInvoiceTest, ACustomersNewAccountAndItsReducedCode)
{
    parameters(QStringLiteral("NF"), QStringLiteral("N"));
    exec(QStringLiteral("update C_PLANO set REDUZ = null where N_CONTA starting with '1'"));
    exec(QStringLiteral("update C_PLANO set REDUZ = '1003' where N_CONTA = '1.1.2.01.0003'"));
    exec(QStringLiteral("update C_PLANO set REDUZ = '1012' where N_CONTA = :p0"), {Estoque});
    exec(QStringLiteral("update C_PLANO set REDUZ = '20999' where N_CONTA = :p0"), {Vendas}); // another class
    const struct { const kx::integration::PartnerKind *kind; const char *reduz; } cases[] = {
        {&Customers, "10013"},
        {&ServiceCustomers, "1013"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reduz);
        PartnerAccounts chart(ledger, ChartRules::read(ledger, 4), *c.kind, 3);
        const PartnerAccounts::Result r = chart.partnerAccount(Clientes, QStringLiteral("MERCADO AZUL"));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_TRUE(r.created);
        EXPECT_EQ(r.code, QStringLiteral("1.1.2.01.0004"));
        EXPECT_EQ(scalar(QStringLiteral("select TITULO || '/' || REDUZ from C_PLANO where N_CONTA = :p0"), {r.code})
                      .toString(),
                  QStringLiteral("MERCADO AZUL/") + QString::fromLatin1(c.reduz));
        // Found again by its title, not created twice.
        EXPECT_EQ(chart.partnerAccount(Clientes, QStringLiteral("MERCADO AZUL")).code, r.code);
        exec(QStringLiteral("delete from C_PLANO where N_CONTA = :p0"), {r.code});
    }
}

// Two desks creating customers' accounts at the same moment never hand out
// one code or reduced code twice.
TEST_F(SalesInvoiceTest, TwoDesksNeverCreateTheSameCustomerAccountTwice)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    parameters(QStringLiteral("NF"), QStringLiteral("N"));
    const QStringList codes =
        createOnTwoDesks(Customers, Clientes, QStringLiteral("MERCADO AZUL"), QStringLiteral("MERCADO VERDE"));
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()),
              QSet<QString>({QStringLiteral("1.1.2.01.0004"), QStringLiteral("1.1.2.01.0005")}));
    EXPECT_EQ(committed(QStringLiteral("select count(distinct REDUZ) from C_PLANO where N_CONTA in "
                                       "('1.1.2.01.0004', '1.1.2.01.0005') and REDUZ starting with '1'"))
                  .toInt(),
              2);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_PLANO where TITULO in ('MERCADO AZUL', "
                                       "'MERCADO VERDE')"))
                  .toInt(),
              2);
}

// Random sales (lines of several descriptions, discounts, cancelled lines,
// instalments that make, miss or pass the sale): every lot balances, its
// credits are the invoice's sale and discount lines to the cent, and the
// pending duplicates are the instalments.
TEST_F(SalesInvoiceTest, EveryLotBalancesAndCreditsItsInvoiceToTheCent)
{
    kx::test::ScriptedDialogs dialogs;
    std::mt19937 random(propertySeed());
    const char *cfops[] = {"5.102", "5.405", "6.102", "5.910"};
    const char *situations[] = {"000", "000", "DESC", "CANC"};
    description("001", "VENDA", Caixa, Vendas, Clientes, {"5.102", "6.102"}, "SAI");
    description("002", "SUCATA", Caixa, Sucata, ContasReceber, {"5.405"}, "SAI");
    description("003", "BONIFICACAO", Consumo, Vendas, Clientes, {"5.910"}, "SAI");
    QMap<int, qint64> credits; // cents, by the invoice's position in the month
    qint64 instalments = 0;
    for (int n = 0; n < 40; ++n) {
        QList<Line> lines;
        qint64 goods[3] = {0, 0, 0}, discount[3] = {0, 0, 0};
        for (int l = std::uniform_int_distribution<int>(1, 5)(random); l > 0; --l) {
            const int c = int(random() % 4), s = int(random() % 4);
            const qint64 cents = std::uniform_int_distribution<qint64>(1, 999999)(random);
            lines << Line{QString::fromLatin1(situations[s]), cfops[c], cents / 100.0};
            const int d = c == 1 ? 1 : c == 3 ? 2 : 0;
            if (s == 2)
                discount[d] += cents;
            else if (s != 3)
                goods[d] += cents;
        }
        qint64 total = 0, posted = 0;
        for (int d = 0; d < 3; ++d) {
            total += goods[d];
            if (goods[d] > 0) // a description without sale posts nothing, its discounts neither
                posted += goods[d] + discount[d];
        }
        QList<Dup> dups;
        QList<QByteArray> names;
        const int parts = std::uniform_int_distribution<int>(0, 4)(random);
        qint64 left = total + std::uniform_int_distribution<qint64>(-5000, 5000)(random);
        for (int p = 1; p <= parts; ++p) {
            const qint64 part = p == parts ? std::max<qint64>(left, 0)
                                           : std::uniform_int_distribution<qint64>(0, std::max<qint64>(left, 0))(random);
            left -= part;
            names << QStringLiteral("%1-%2").arg(n).arg(p).toLatin1();
            dups << Dup{names.last().constData(), march(1).addMonths(p), part / 100.0};
            if (total > 0)
                instalments += part;
        }
        const QByteArray number = QByteArray::number(100 + n);
        sale(n % 3 ? Company : Branch, march(1 + n % 28), number.constData(), QVariant(), 1 + n % 3, lines, dups);
        if (posted > 0)
            credits.insert(n, posted);
    }
    ASSERT_EQ(run(3, 3), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    const auto lots = lotSides(QStringLiteral("SAI"));
    ASSERT_FALSE(lots.isEmpty());
    for (const auto &[lot, sides] : lots.asKeyValueRange())
        EXPECT_EQ(sides.first, sides.second) << "lot " << lot;
    // The sale credits of each lot (the instalments above a sale credit
    // their excess elsewhere): in invoice order, though the branch's lots
    // come after the head office's, so compared as sorted lists.
    QList<qint64> expectedCredits = credits.values(), lotCredits;
    Query q(db.database(), db.transaction());
    q.setSql(QStringLiteral("select round(sum(VR_CREDITO) * 100, 0) as C from C_LANCAMENTOS where LOTE = 'SAI' "
                            "and N_CONTA in (:p0, :p1) group by LOTED"));
    q.setParam(QStringLiteral("p0"), Vendas);
    q.setParam(QStringLiteral("p1"), Sucata);
    for (q.open(); !q.eof(); q.next())
        lotCredits << qint64(q.asDouble(QStringLiteral("C")));
    std::sort(expectedCredits.begin(), expectedCredits.end());
    std::sort(lotCredits.begin(), lotCredits.end());
    EXPECT_EQ(lotCredits, expectedCredits);
    EXPECT_EQ(qint64(scalar(QStringLiteral("select coalesce(round(sum(VALOR) * 100, 0), 0) from C_CONC")).toDouble()),
              instalments);
}
