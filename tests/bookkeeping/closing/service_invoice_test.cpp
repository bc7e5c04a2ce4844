#include "sales_invoice_fixture.h"
#include "tests/support/TestPaths.h"

#include "bookkeeping/closing/ServiceInvoiceSource.h"
#include "tests/bookkeeping/property_seed.h"
#include "platform/xml/EsquemaXml.h"
#include "services/LoteAbrasf.h"
#include "tests/services/empresa_teste.h"
#include "tests/support/ScriptedDialogs.h"

#include <random>

using kx::integration::IntegrationRun;
using kx::integration::ServiceInvoiceSource;
using kx::ui::Button;
using Outcome = IntegrationRun::Outcome;

class ServiceInvoiceTest : public SalesInvoiceTest
{
protected:
    static inline const QString IssCompensar = QStringLiteral("1.1.2.06.0001");
    static inline const QString IssRetido = QStringLiteral("1.1.2.06.0002");
    static inline const QString PisRetido = QStringLiteral("1.1.2.06.0003");

    void SetUp() override
    {
        SalesInvoiceTest::SetUp();
        departmentItem = Services;
        addAccount(IssCompensar, 5, QStringLiteral("ISS A COMPENSAR"), QStringLiteral("41"));
        addAccount(IssRetido, 5, QStringLiteral("ISS RETIDO"), QStringLiteral("42"));
        addAccount(PisRetido, 5, QStringLiteral("PIS RETIDO"), QStringLiteral("43"));
    }

    // The main description, and those the retentions look for.
    void descriptions(const QString &instalment)
    {
        description("001", "PRESTACAO DE SERVICOS", Caixa, Vendas, instalment, {}, "SER", "Receita de serviços");
        description("002", "ISS A COMPENSAR", IssCompensar, Caixa, QString(), {}, "SER", "iss retido pelo tomador");
        description("003", "ISS RETIDO NA FONTE", IssRetido, Caixa, QString(), {}, "SER", "Retenção ISS");
        description("004", "PIS RETIDO", PisRetido, Caixa, QString(), {}, "SER", "PIS");
    }

    QStringList services(int month = 3) { return journal(month, QStringLiteral("SER")); }
};

// A month of service invoices: the revenue, the receipt or the
// instalments on the customer's new account, and one row per retention on
// the account of the last description naming it (the main CONTAD when
// none does). Taken services, and an invoice whose retentions pass its
// value, are not posted.
TEST_F(ServiceInvoiceTest, AMonthOfServicesGivesTheseEntries)
{
    kx::test::ScriptedDialogs dialogs;
    descriptions(Clientes);
    service(Company, march(5), 123, 130, 1, 1000.0);
    service(Company, march(6), 124, QVariant(), 1, 1000.0, {50.0});
    service(Company, march(7), 125, QVariant(), 2, 1000.0, {QVariant(), 15.0, 46.50});
    service(Company, march(8), 126, QVariant(), 3, 1000.0, {0.0, QVariant(), 40.0, 11.0});
    service(Company, march(9), 127, QVariant(), 1, 900.0, {100.0}, {{"127-1", QDate(2024, 4, 9), 500.0},
                                                                      {"127-2", QDate(2024, 5, 9), 300.0}});
    service(Company, march(10), 128, QVariant(), 1, 100.0, {100.0});
    service(Company, march(11), 129, QVariant(), 1, 500.0, {}, {}, "T");
    service(Company, march(12), 131, QVariant(), 1, 100.0, {80.0, 30.0});
    service(Branch, march(13), 900, QVariant(), 3, 200.0);
    dialogs.answer(Button::Ok);

    EXPECT_EQ(run(3, 3), Outcome::Done);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("As retenções passam do valor da nota; não foram importadas:\r\nNFS 131 de 12/03/2024"));
    const QStringList expected = {
        "1/1 C 1000.00 3.1.1.01.0001 1.1.1.01.001 | PRESTACAO DE SERVICOS - NFS 123 a 130",
        "2/1 D 1000.00 1.1.1.01.001 3.1.1.01.0001 | PRESTACAO DE SERVICOS - NFS 123 a 130",
        "3/3 C 1000.00 3.1.1.01.0001 1.1.1.01.001 | PRESTACAO DE SERVICOS - NFS 124",
        "4/3 D 950.00 1.1.1.01.001 3.1.1.01.0001 | PRESTACAO DE SERVICOS - NFS 124",
        "5/3 D 50.00 1.1.2.06.0002 3.1.1.01.0001 | ISS RETIDO NA FONTE - NFS 124",
        "6/6 C 1000.00 3.1.1.01.0001 1.1.1.01.001 | PRESTACAO DE SERVICOS - NFS 125",
        "7/6 D 938.50 1.1.1.01.001 3.1.1.01.0001 | PRESTACAO DE SERVICOS - NFS 125",
        "8/6 D 15.00 1.1.1.01.001 3.1.1.01.0001 | VR REF REC. RET. IRRF - NFS 125",
        "9/6 D 6.50 1.1.2.06.0003 3.1.1.01.0001 | PIS RETIDO - NFS 125",
        "10/6 D 30.00 1.1.1.01.001 3.1.1.01.0001 | VR REF REC. ANT. COFINS - NFS 125",
        "11/6 D 10.00 1.1.1.01.001 3.1.1.01.0001 | VR REF REC. ANT. CSLL - NFS 125",
        // The stored retention split by the shares: 5,59 + 25,81 + 8,60.
        "12/12 C 1000.00 3.1.1.01.0001 1.1.1.01.001 | PRESTACAO DE SERVICOS - NFS 126",
        "13/12 D 949.00 1.1.1.01.001 3.1.1.01.0001 | PRESTACAO DE SERVICOS - NFS 126",
        "14/12 D 5.59 1.1.2.06.0003 3.1.1.01.0001 | PIS RETIDO - NFS 126",
        "15/12 D 25.81 1.1.1.01.001 3.1.1.01.0001 | VR REF REC. ANT. COFINS - NFS 126",
        "16/12 D 8.60 1.1.1.01.001 3.1.1.01.0001 | VR REF REC. ANT. CSLL - NFS 126",
        "17/12 D 11.00 1.1.1.01.001 3.1.1.01.0001 | VR REF INSS RETIDO NFS - NFS 126",
        "18/18 C 900.00 3.1.1.01.0001 1.1.2.01.0004 | PRESTACAO DE SERVICOS - NFS 127",
        "19/18 D 500.00 1.1.2.01.0004 3.1.1.01.0001 | PRESTACAO DE SERVICOS - FATU 127-1",
        "20/18 D 300.00 1.1.2.01.0004 3.1.1.01.0001 | PRESTACAO DE SERVICOS - FATU 127-2",
        "21/18 D 100.00 1.1.2.06.0002 3.1.1.01.0001 | ISS RETIDO NA FONTE - NFS 127",
        // Nothing left to receive: still a receipt, of 0,00.
        "22/22 C 100.00 3.1.1.01.0001 1.1.1.01.001 | PRESTACAO DE SERVICOS - NFS 128",
        "23/22 D 0.00 1.1.1.01.001 3.1.1.01.0001 | PRESTACAO DE SERVICOS - NFS 128",
        "24/22 D 100.00 1.1.2.06.0002 3.1.1.01.0001 | ISS RETIDO NA FONTE - NFS 128",
        "25/25 C 200.00 3.1.1.01.0001 1.1.1.01.001 | PRESTACAO DE SERVICOS - NFS 900 - filial 0002 [0002]",
        "26/25 D 200.00 1.1.1.01.001 3.1.1.01.0001 | PRESTACAO DE SERVICOS - NFS 900 - filial 0002 [0002]",
    };
    EXPECT_EQ(services(), expected);
    EXPECT_EQ(scalar(QStringLiteral("select TITULO || '/' || GRAU || '/' || REDUZ from C_PLANO "
                                    "where N_CONTA starting with '1.1.2.01.000' and N_CONTA <> '1.1.2.01.0003'"))
                  .toString(),
              QStringLiteral("MERCADO AZUL/5/44"));
    EXPECT_EQ(pending(), (QStringList{"127-1 1.1.2.01.0004 500.00 09/04/2024", "127-2 1.1.2.01.0004 300.00 09/05/2024"}));
    const auto lots = lotSides(QStringLiteral("SER"));
    ASSERT_EQ(lots.size(), 7);
    for (const auto &[lot, sides] : lots.asKeyValueRange())
        EXPECT_EQ(sides.first, sides.second) << "lot " << lot;

    // Again after "Yes": the same rows, the duplicates updated and linked
    // to the new rows, not added.
    const QString ids = scalar(QStringLiteral("select list(ID, ',') from (select ID from C_CONC order by DOC)")).toString();
    dialogs.answer(Button::Yes).answer(Button::Ok);
    ASSERT_EQ(run(3, 3), Outcome::Done);
    EXPECT_EQ(services(), expected);
    EXPECT_EQ(pending(), (QStringList{"127-1 1.1.2.01.0004 500.00 09/04/2024", "127-2 1.1.2.01.0004 300.00 09/05/2024"}));
    EXPECT_EQ(scalar(QStringLiteral("select list(ID, ',') from (select ID from C_CONC order by DOC)")).toString(), ids);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where N_CONTA starting with '1.1.2.01.'")).toInt(), 2);
}

// Under an analytic instalment account the invoice text names its own
// customer and the instalments are received on CONTAD.
TEST_F(ServiceInvoiceTest, AnAnalyticInstalmentAccountNamesTheCustomer)
{
    kx::test::ScriptedDialogs dialogs;
    descriptions(ContasReceber);
    service(Company, march(5), 10, QVariant(), 3, 300.0, {}, {{"10-1", QDate(2024, 4, 5), 300.0}});
    service(Company, march(6), 11, QVariant(), QVariant(), 80.0);
    EXPECT_EQ(run(3, 3), Outcome::Done);
    EXPECT_EQ(services(), (QStringList{
                              "1/1 C 300.00 3.1.1.01.0001 1.1.1.01.001 | PRESTACAO DE SERVICOS - NFS 10 - PADARIA CENTRAL",
                              "2/1 D 300.00 1.1.1.01.001 3.1.1.01.0001 | PRESTACAO DE SERVICOS - FATU 10-1",
                              "3/3 C 80.00 3.1.1.01.0001 1.1.1.01.001 | PRESTACAO DE SERVICOS - NFS 11 - CLIENTES DIVERSOS",
                              "4/3 D 80.00 1.1.1.01.001 3.1.1.01.0001 | PRESTACAO DE SERVICOS - NFS 11 - CLIENTES DIVERSOS",
                          }));
    EXPECT_EQ(pending(), QStringList{"10-1 1.1.1.01.001 300.00 05/04/2024"});
}

// An instalment account the chart lacks gives up the rest of the month;
// the earlier invoices stay and the next month is integrated.
TEST_F(ServiceInvoiceTest, AMissingInstalmentAccountGivesUpTheRestOfTheMonth)
{
    kx::test::ScriptedDialogs dialogs;
    descriptions(QStringLiteral("1.9.9.99"));
    service(Company, march(5), 10, QVariant(), 1, 70.0);
    service(Company, march(6), 11, QVariant(), 1, 80.0, {}, {{"11-1", QDate(2024, 4, 6), 80.0}});
    service(Company, march(7), 12, QVariant(), 1, 90.0);
    service(Company, QDate(2024, 4, 2), 13, QVariant(), 1, 60.0);
    dialogs.answer(Button::Ok);
    EXPECT_EQ(run(3, 4), Outcome::Done);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Não Existe Conta: 1.9.9.99no Plano de Contas, inclua e retorne "));
    EXPECT_EQ(services(3), (QStringList{"1/1 C 70.00 3.1.1.01.0001 1.1.1.01.001 | PRESTACAO DE SERVICOS - NFS 10",
                                        "2/1 D 70.00 1.1.1.01.001 3.1.1.01.0001 | PRESTACAO DE SERVICOS - NFS 10"}));
    EXPECT_EQ(services(4).size(), 2);
    EXPECT_TRUE(pending().isEmpty());
}

// Without a description of lot SER there is nothing to post with: the run
// says so before its first month, asking nothing and writing nothing.
TEST_F(ServiceInvoiceTest, WithoutADescriptionTheRunStopsBeforeItsFirstMonth)
{
    kx::test::ScriptedDialogs dialogs;
    description("001", "VENDA", Caixa, Vendas, Clientes, {"5.102"}, "SAI");
    service(Company, march(5), 10, QVariant(), 1, 70.0);
    dialogs.answer(Button::Ok);
    EXPECT_EQ(run(3, 3), Outcome::Stopped);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Não há histórico padrão do lote SER: a nota de serviço não tem contas nem histórico.\r\n"
                             "Vá em Históricos, na aba SER, inclua o histórico e importe novamente"));
    EXPECT_TRUE(services().isEmpty());
}

// The withholding under Law 10.833 as the invoice entry stores it: its RPS
// batch and its journal lot carry the same PIS, COFINS and CSLL, worked out
// here from the law (0,65 %, 3 % and 1 % of the value, each to the cent).
TEST_F(ServiceInvoiceTest, TheInvoiceItsBatchAndItsLotCarryTheSameShares)
{
    kx::test::ScriptedDialogs dialogs;
    descriptions(Clientes);
    const struct
    {
        int nota;
        double valor, retido;
        const char *pis, *cofins, *csll;
    } cases[] = {{201, 2345.67, 109.08, "15.25", "70.37", "23.46"},
                 {202, 1000.00, 46.50, "6.50", "30.00", "10.00"},
                 {203, 333.33, 15.50, "2.17", "10.00", "3.33"}};
    std::vector<kx::services::NotaArquivo> notas;
    for (const auto &c : cases) {
        const int id = service(Company, march(5), c.nota, QVariant(), 1, c.valor, {QVariant(), QVariant(), c.retido});
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select NOTA, DATA, VALOR, VALOR_IRA from O_SERVICO where ID_SERVICO = :id"));
        q.setParam(QStringLiteral("id"), id);
        q.open();
        kx::services::NotaArquivo n;
        n.nota = q.asString(QStringLiteral("NOTA")).trimmed();
        n.data = q.asDate(QStringLiteral("DATA"));
        n.valor = q.asDouble(QStringLiteral("VALOR"));
        n.valorIra = q.asDouble(QStringLiteral("VALOR_IRA"));
        n.codCliente = 1;
        n.cliente.existe = true;
        n.cliente.cpfCnpj = QStringLiteral("11.222.333/0001-44");
        n.cliente.razaoSocial = QStringLiteral("MERCADO AZUL LTDA");
        notas.push_back(n);
    }
    ASSERT_EQ(run(3, 3), Outcome::Done);

    kx::services::EmpresaArquivo empresa = empresaArquivoTeste();
    empresa.codServ = QStringLiteral("17.01");
    empresa.codMunir = QStringLiteral("3205309");
    const QByteArray xml = kx::services::loteAbrasf(empresa, notas, QDate(2024, 3, 31)).xml;
    const QStringList erros =
        kx::xml::validaEsquema((kx::test::fixturesDir() + QStringLiteral("/abrasf/2.01/nfse_v2-01.xsd")), xml);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    const QString batch = QString::fromUtf8(xml);
    auto inBatch = [&](const char *element) {
        QStringList v;
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(element)));
        for (auto it = re.globalMatch(batch); it.hasNext();)
            v << it.next().captured(1);
        return v;
    };
    const QStringList pis = inBatch("ValorPis"), cofins = inBatch("ValorCofins"), csll = inBatch("ValorCsll");
    ASSERT_EQ(pis.size(), 3);
    auto inLot = [&](const QString &label, int nota) {
        return QString::number(scalar(QStringLiteral("select VR_DEBITO from C_LANCAMENTOS where LOTE = 'SER' "
                                                     "and HISTORICO = :p0"),
                                      {label + QStringLiteral(" - NFS ") + QString::number(nota)})
                                   .toDouble(),
                               'f', 2);
    };
    for (int i = 0; i < 3; ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(pis[i], QLatin1String(c.pis));
        EXPECT_EQ(cofins[i], QLatin1String(c.cofins));
        EXPECT_EQ(csll[i], QLatin1String(c.csll));
        EXPECT_EQ(inLot(QStringLiteral("PIS RETIDO"), c.nota), QLatin1String(c.pis));
        EXPECT_EQ(inLot(QStringLiteral("VR REF REC. ANT. COFINS"), c.nota), QLatin1String(c.cofins));
        EXPECT_EQ(inLot(QStringLiteral("VR REF REC. ANT. CSLL"), c.nota), QLatin1String(c.csll));
    }
}

TEST(ServiceWithholding, TheRetentionIsSplitIntoPisCofinsAndCsllToTheCent)
{
    const struct { qint64 whole, pis, cofins, csll; } cases[] = {
        {4650, 650, 3000, 1000}, {4000, 559, 2581, 860}, {1, 0, 1, 0}, {0, 0, 0, 0}, {100000, 13978, 64517, 21505},
    };
    for (const auto &c : cases) {
        const ServiceInvoiceSource::Withheld w = ServiceInvoiceSource::splitWithheld(c.whole);
        EXPECT_EQ(w.pis, c.pis) << c.whole;
        EXPECT_EQ(w.cofins, c.cofins) << c.whole;
        EXPECT_EQ(w.csll, c.csll) << c.whole;
    }
    std::mt19937 random(propertySeed());
    for (int n = 0; n < 2000; ++n) {
        const qint64 whole = std::uniform_int_distribution<qint64>(0, 100000000)(random);
        const ServiceInvoiceSource::Withheld w = ServiceInvoiceSource::splitWithheld(whole);
        EXPECT_EQ(w.pis + w.cofins + w.csll, whole);
        EXPECT_GE(w.csll, 0) << whole;
        // Each share within a cent of its proportion.
        EXPECT_LE(std::abs(w.pis * 465 - whole * 65), 465) << whole;
        EXPECT_LE(std::abs(w.cofins * 465 - whole * 300), 465) << whole;
    }
}

// Random service invoices, retentions below the value, instalments making
// the net amount: every lot balances and credits the invoice's value.
TEST_F(ServiceInvoiceTest, EveryLotBalancesAndCreditsItsValueToTheCent)
{
    kx::test::ScriptedDialogs dialogs;
    std::mt19937 random(propertySeed());
    descriptions(Clientes);
    QList<qint64> values;
    for (int n = 0; n < 40; ++n) {
        const qint64 value = std::uniform_int_distribution<qint64>(1, 9999999)(random);
        qint64 left = value;
        QVariant taxes[4];
        for (QVariant &tax : taxes)
            if (random() % 2) {
                const qint64 t = std::uniform_int_distribution<qint64>(0, left / 3)(random);
                left -= t;
                tax = t / 100.0;
            }
        QList<Dup> dups;
        QList<QByteArray> names;
        const int parts = std::uniform_int_distribution<int>(0, 4)(random);
        for (int p = 1; p <= parts; ++p) {
            const qint64 part = p == parts ? left : std::uniform_int_distribution<qint64>(0, left)(random);
            left -= part;
            names << QStringLiteral("%1-%2").arg(n).arg(p).toLatin1();
            dups << Dup{names.last().constData(), march(1).addMonths(p), part / 100.0};
        }
        service(n % 3 ? Company : Branch, march(1 + n % 28), 100 + n, QVariant(), 1 + n % 3, value / 100.0,
                {taxes[0], taxes[1], taxes[2], taxes[3]}, dups);
        values << value;
    }
    ASSERT_EQ(run(3, 3), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    QList<qint64> credited;
    const auto lots = lotSides(QStringLiteral("SER"));
    for (const auto &[lot, sides] : lots.asKeyValueRange()) {
        EXPECT_EQ(sides.first, sides.second) << "lot " << lot;
        credited << sides.second;
    }
    std::sort(values.begin(), values.end());
    std::sort(credited.begin(), credited.end());
    EXPECT_EQ(credited, values);
}
