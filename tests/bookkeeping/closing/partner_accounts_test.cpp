#include "entry_invoice_fixture.h"

#include "bookkeeping/closing/PartnerAccounts.h"
#include "bookkeeping/closing/PendingDuplicates.h"
#include "tests/support/ScriptedDialogs.h"

#include <QSet>
#include <QThread>

#include <latch>
#include <thread>

using kx::integration::ChartRules;
using kx::integration::IntegrationRun;
using kx::integration::PartnerAccounts;
using kx::integration::PartnerNames;
using kx::integration::Suppliers;

namespace {

ChartRules maskRules(const char *mask, int width, bool checkDigit = false)
{
    ChartRules r;
    r.mask = QString::fromLatin1(mask);
    r.width = width;
    r.checkDigit = checkDigit;
    return r;
}

} // namespace

TEST(PartnerAccountCodes, TheNextCodeFollowsTheGroupsLastAccountUnderTheMask)
{
    const struct { const char *mask; int width; bool digit; const char *last, *next; } cases[] = {
        {"9.9.9.99.9999", 4, false, "2.1.1.01.0007", "2.1.1.01.0008"},
        {"9.9.9.99.9999", 4, true, "2.1.1.01.0007-3", "2.1.1.01.0008-1"},
        {"9.9.9.99.9999", 4, false, "2.1.1.01", "2.1.1.01.0001"},  // no descendant yet
        {"9.9.9.99.9999", 4, false, "2.1.1.01.", "2.1.1.01.0001"}, // as the chart tab stores a group
        {"9.9.9.99.9999", 4, false, "2.1.1.01.9", "2.1.1.01.0010"},
        {"9.9.9.99.999", 3, false, "1.1.2.01.099", "1.1.2.01.100"},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_EQ(PartnerAccounts::nextCode(QString::fromLatin1(c.last), maskRules(c.mask, c.width, c.digit), &error),
                  QString::fromLatin1(c.next))
            << c.last;
        EXPECT_TRUE(error.isEmpty()) << c.last;
    }
    QString error;
    EXPECT_TRUE(PartnerAccounts::nextCode(QStringLiteral("2.1.1.01.00A7"), maskRules("9.9.9.99.9999", 4), &error)
                    .isEmpty());
    EXPECT_EQ(error, QStringLiteral("A conta 2.1.1.01.00A7 do Plano de Contas não termina em número: a conta seguinte "
                                    "não pode ser criada"));
}

TEST(PartnerAccountCodes, ThePartnersNameIsTheTradeNameElseTheLegalNameInCapitals)
{
    const struct { const char *trade, *legal, *name; } cases[] = {
        {"Moinho Sul", "MOINHO SUL LTDA", "MOINHO SUL"},
        {"   ", "Laticínios da serra ltda", "LATICíNIOS DA SERRA LTDA"}, // only a to z are raised
        {"", "COMERCIO DE FARINHAS E FARELOS DO VALE DO PARAIBA LTDA", "COMERCIO DE FARINHAS E FARELOS DO V"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PartnerNames::asTitle(QString::fromUtf8(c.trade), QString::fromUtf8(c.legal)),
                  QString::fromUtf8(c.name));
}

class PartnerAccountsTest : public EntryInvoiceTest
{
protected:
    PartnerAccounts accounts() { return PartnerAccounts(ledger, ChartRules::read(ledger, 4), Suppliers, 3); }

    QString account(const QString &code)
    {
        return scalar(QStringLiteral("select TITULO || '/' || GRAU || '/' || coalesce(REDUZ, '') from C_PLANO "
                                     "where COD_EMP = 7 and N_CONTA = :p0"),
                      {code})
            .toString();
    }
};

TEST_F(PartnerAccountsTest, ASupplierIsFoundByTitleOrGetsTheGroupsNextAccount)
{
    PartnerAccounts chart = accounts();
    const PartnerAccounts::Result sun = chart.partnerAccount(Fornecedores, QStringLiteral("PADARIA SOL"));
    EXPECT_TRUE(sun.ok());
    EXPECT_TRUE(sun.created);
    EXPECT_EQ(sun.code, QStringLiteral("2.1.1.01.0008"));
    EXPECT_EQ(account(sun.code), QStringLiteral("PADARIA SOL/5/26"));
    // The title is compared in capitals: the supplier's own account.
    EXPECT_EQ(chart.partnerAccount(Fornecedores, QStringLiteral("MOINHO NORTE")).code, QStringLiteral("2.1.1.01.0007"));
    // Unknown suppliers share one account, created once.
    const QString anyone = chart.partnerAccount(Fornecedores, QStringLiteral("FORNECEDORES DIVERSOS")).code;
    EXPECT_EQ(anyone, QStringLiteral("2.1.1.01.0009"));
    PartnerAccounts again = accounts();
    const PartnerAccounts::Result reused = again.partnerAccount(Fornecedores, QStringLiteral("FORNECEDORES DIVERSOS"));
    EXPECT_EQ(reused.code, anyone);
    EXPECT_FALSE(reused.created);
    EXPECT_EQ(again.partnerAccount(Fornecedores, QStringLiteral("PADARIA SOL")).code, sun.code);
    // A group without accounts starts at 0001.
    addAccount(QStringLiteral("2.1.1.03"), 4, QStringLiteral("FORNECEDORES DO EXTERIOR"));
    EXPECT_EQ(accounts().partnerAccount(QStringLiteral("2.1.1.03"), QStringLiteral("MILLS INC")).code,
              QStringLiteral("2.1.1.03.0001"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where N_CONTA starting with '2.1.1.0'")).toInt(), 7);
}

TEST_F(PartnerAccountsTest, TheReducedCodeFollowsTheCompanysScheme)
{
    exec(QStringLiteral("update C_PLANO set REDUZ = '0030-5' where N_CONTA = :p0"), {Consumo}); // a check-digit code
    addAccount(QStringLiteral("1.1.3"), 3, QStringLiteral("ESTOQUES"), QStringLiteral("99"));    // not analytic
    const struct { const char *seqReduz, *mdvReduz, *reduz; } cases[] = {
        {"S", "N", "26"},     // the highest plain reduced code of an analytic account, plus one
        {"N", "N", "2013"},   // within class 2: "2" and digits 2 to 5 plus one
        {"S", "S", "2013-3"}, // the same, read before the check digit, with its own
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reduz);
        parameters(QStringLiteral("NF"), QString::fromLatin1(c.seqReduz));
        exec(QStringLiteral("update O_EMPRESA set MDVREDUZ = :p0 where COD_EMP = 7"), {QString::fromLatin1(c.mdvReduz)});
        if (QString::fromLatin1(c.reduz).size() > 2) { // the group scheme's chart
            exec(QStringLiteral("update C_PLANO set REDUZ = '2012' where N_CONTA = '2.1.1.01.0007'"));
            exec(QStringLiteral("update C_PLANO set REDUZ = '2007-0' where N_CONTA = :p0"), {ContasPagar});
            exec(QStringLiteral("update C_PLANO set REDUZ = '1999' where N_CONTA = :p0"), {Estoque}); // class 1
        }
        const PartnerAccounts::Result r = accounts().partnerAccount(Fornecedores, QStringLiteral("PADARIA SOL"));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(account(r.code), QStringLiteral("PADARIA SOL/5/") + QString::fromLatin1(c.reduz));
        exec(QStringLiteral("delete from C_PLANO where N_CONTA = :p0"), {r.code});
    }
}

// A reduced code or a last account that is no number: the invoice is left
// out with a message naming the account, and the run goes on.
TEST_F(PartnerAccountsTest, AnAccountThatCannotBeNumberedLeavesItsInvoiceOut)
{
    kx::test::ScriptedDialogs dialogs;
    description("001", "CONSUMO", Consumo, Caixa, ContasPagar, {"1.556"});
    description("002", "COMPRA", Estoque, Caixa, Fornecedores, {"1.102"});
    exec(QStringLiteral("update C_PLANO set REDUZ = '12A' where N_CONTA = :p0"), {Icms});
    invoice(Company, QDate(2024, 3, 4), "10", 1, {{"1700", "1.556", 5.0}, {"1700", "1.102", 7.0}},
            {{"10-1", QDate(2024, 4, 4), 12.0}});
    invoice(Company, QDate(2024, 3, 5), "11", 3, {{"1700", "1.102", 9.0}}, {{"11-1", QDate(2024, 4, 5), 9.0}});
    dialogs.answer(kx::ui::Button::Ok);
    EXPECT_EQ(run(3, 3), IntegrationRun::Outcome::Done);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("O código reduzido \"12A\" da conta 1.1.2.05.0001 não é um número: o código reduzido da "
                             "nova conta não pode ser calculado.\r\nA nota 10 de 04/03/2024 não foi importada."));
    EXPECT_EQ(journal(), (QStringList{"2/1 D 9.00 1.1.3.01.0001 2.1.1.01.0007 | COMPRA NF 11",
                                      "3/1 C 9.00 2.1.1.01.0007 1.1.3.01.0001 | COMPRA - DUPL 11-1"}));
    EXPECT_EQ(pending(), QStringList{"11-1 2.1.1.01.0007 9.00 05/04/2024"});
}

// Two desks creating supplier accounts under one group at the same moment
// never hand out one code or reduced code twice.
TEST_F(PartnerAccountsTest, TwoDesksNeverCreateTheSameCodeTwice)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    const QStringList codes =
        createOnTwoDesks(Suppliers, Fornecedores, QStringLiteral("PADARIA SOL"), QStringLiteral("PADARIA LUA"));
    const QString a = codes.value(0), b = codes.value(1);
    EXPECT_EQ(QSet<QString>({a, b}), QSet<QString>({QStringLiteral("2.1.1.01.0008"), QStringLiteral("2.1.1.01.0009")}));
    EXPECT_EQ(committed(QStringLiteral("select count(distinct REDUZ) from C_PLANO where N_CONTA in "
                                       "('2.1.1.01.0008', '2.1.1.01.0009')")).toInt(),
              2);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_PLANO where TITULO in ('PADARIA SOL', 'PADARIA LUA')"))
                  .toInt(),
              2);
}

// A re-import finds the rows its deleted entries left by the 8 characters
// DOC keeps, also for a longer instalment number; a row still linked to an
// entry belongs to another invoice and is left alone.
TEST_F(PartnerAccountsTest, PendingDuplicatesAreFoundAgainByTheCharactersStored)
{
    using kx::integration::Instalment;
    using kx::integration::PendingDuplicates;
    const QString account = QStringLiteral("2.1.1.01.0007");
    const QDate due(2024, 4, 4);
    const Instalment longNumber{QStringLiteral("1234567-10"), due, 10.004};
    auto entryId = [this](int n) {
        addEntry(QDate(2024, 3, 4), QStringLiteral("2.1.1.01.0007"), QVariant(), 10.0, n, n, QStringLiteral("ENT"));
        return scalar(QStringLiteral("select max(ID) from C_LANCAMENTOS")).toLongLong();
    };
    auto rows = [this] {
        return scalar(QStringLiteral("select list(DOC || '>' || N_LANCE || '=' || VALOR, ',') from (select C.DOC, "
                                     "L.N_LANCE, cast(C.VALOR as numeric(15, 2)) as VALOR from C_CONC C left join C_LANCAMENTOS L on L.ID = C.ID_LANCA "
                                     "order by C.ID)"))
            .toString();
    };
    {
        PendingDuplicates first(ledger);
        first.start(account, {longNumber});
        first.record(longNumber, entryId(1), QDate());
    }
    EXPECT_EQ(rows(), QStringLiteral("1234567->1=10.00"));
    // Another invoice with the same number while the first is booked: a row of its own.
    {
        PendingDuplicates other(ledger);
        other.start(account, {longNumber});
        other.record(longNumber, entryId(2), QDate());
    }
    EXPECT_EQ(rows(), QStringLiteral("1234567->1=10.00,1234567->2=10.00"));
    // The first invoice imported again after its entry was deleted.
    exec(QStringLiteral("delete from C_LANCAMENTOS where N_LANCE = 1"));
    {
        PendingDuplicates again(ledger);
        const Instalment undated{QStringLiteral("1234567-10"), QDate(), 10.0};
        again.start(account, {undated});
        again.record(undated, entryId(3), QDate(2024, 3, 4));
    }
    EXPECT_EQ(rows(), QStringLiteral("1234567->3=10.00,1234567->2=10.00"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_CONC where DATAV = '2024-03-04'")).toInt(), 1)
        << "an instalment without due date is due on the invoice's date";
}
