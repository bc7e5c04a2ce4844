#include "tests/cash/cash_fixture.h"

using kx::cash::CashYearOpening;

namespace {

// What one opening leaves for a company code, table by table.
struct Seeded
{
    int cashAccounts, descriptions, nnn, cfop, customers, suppliers, chart, balances;
    bool operator==(const Seeded &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Seeded &s)
{
    return os << s.cashAccounts << '/' << s.descriptions << '/' << s.nnn << '/' << s.cfop << '/' << s.customers
              << '/' << s.suppliers << '/' << s.chart << '/' << s.balances;
}

} // namespace

class CashOpeningTest : public CashTest
{
protected:
    Seeded seeded(int company, int year = 2024)
    {
        const QVariantList c{company};
        return {count(QStringLiteral("select count(*) from X_CON where COD_EMP = :p0"), c),
                count(QStringLiteral("select count(*) from X_CHI where COD_EMP = :p0"), c),
                count(QStringLiteral("select count(*) from X_CHI where COD_EMP = :p0 and COD_LOTE = 'NNN'"), c),
                count(QStringLiteral("select count(*) from X_CHI_CFOP where COD_EMP = :p0"), c),
                count(QStringLiteral("select count(*) from F_CLIENTE where COD_EMP = :p0"), c),
                count(QStringLiteral("select count(*) from F_FORNECEDOR where COD_EMP = :p0"), c),
                count(QStringLiteral("select count(*) from X_CAP where COD_EMP = :p0"), c),
                count(QStringLiteral("select count(*) from X_CAX where COD_EMP = :p0 and ANO = :p1"), {company, year})};
    }

    QString supplierState(int company)
    {
        return scalar(QStringLiteral("select ESTADO from F_FORNECEDOR where COD_EMP = :p0 and COD_FORNECEDOR = 99999"),
                      {company})
            .toString();
    }
};

// The first opening of a company prepares everything, committed table by
// table; a second opening adds nothing; a second company gets its own rows.
TEST_F(CashOpeningTest, FirstOpeningPreparesTheCompanyAndASecondAddsNothing)
{
    CashYearOpening opening(*dm);
    openYear(opening, 2024);
    EXPECT_TRUE(opening.takeProblems().isEmpty());
    // The chart stands on its first posting account.
    EXPECT_EQ(dm->XS_CAP->field(QStringLiteral("COD_CONTA"))->asString(), QStringLiteral("1.01.01"));
    onlyCommitted();
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    openCompany(Company);

    const Seeded first{1, 14, 10, 6, 1, 1, 14, 14};
    EXPECT_EQ(seeded(Company), first);
    EXPECT_EQ(scalar(QStringLiteral("select COD_BANCO || '/' || NUM_AGENCIA || '/' || trim(NUM_CONTA) from X_CON "
                                    "where COD_EMP = 7"))
                  .toString(),
              QStringLiteral("CAI/CAIX/CAIXA"));
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from F_CLIENTE where COD_EMP = 7 and COD_CLIENTE = 99999"))
                  .toString(),
              QStringLiteral("CLIENTES DIVERSOS"));
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from F_FORNECEDOR where COD_EMP = 7 and COD_FORNECEDOR = 99999"))
                  .toString(),
              QStringLiteral("FORNECEDORES DIVERSOS"));
    EXPECT_EQ(supplierState(Company), QStringLiteral("MG"));
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from X_CHI where COD_EMP = 7 and COD_LOTE = 'NNN' and "
                                    "COD_HIST = '005'"))
                  .toString(),
              QStringLiteral("PAGAMENTO A FORNECEDOR"));
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from X_CHI where COD_EMP = 7 and COD_HIST = '005'")).toInt(), User);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from X_CAP where COD_EMP = 7 and COD_CONTA = '2.01.07'")).toString(),
              QStringLiteral("OUTRAS DESPESAS"));
    // Every balance row belongs to an account of the chart, starting at zero.
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CAX x join X_CAP p on p.COD_EMP = x.COD_EMP and "
                                   "p.COD_CONTA = x.COD_CONTA and p.ID_CAP = x.ID_CAP where x.COD_EMP = 7 and "
                                   "x.ANO = 2024 and x.S_ANT_01 = 0 and x.RS_ATU_12 = 0")),
              14);

    openYear(opening, 2024);
    EXPECT_EQ(seeded(Company), first);

    openCompany(Condo);
    openYear(opening, 2024);
    EXPECT_EQ(seeded(Condo), first);
    EXPECT_EQ(seeded(Company), first);
    EXPECT_EQ(supplierState(Condo), QStringLiteral("SP"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_BANCO")), 0); // shared tables are the show's

    // Another year gets only its balance rows.
    openCompany(Company);
    openYear(opening, 2025);
    EXPECT_EQ(seeded(Company, 2025), first);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CAX where COD_EMP = 7")), 28);
}

// The generic supplier's required state: the company's, else the
// parameters', else "ES".
TEST_F(CashOpeningTest, TheGenericSuppliersStateFallsBackToTheParametersThenES)
{
    CashYearOpening opening(*dm);
    openCompany(Condo);
    exec(QStringLiteral("update O_VARIAVEL set ESTADO = null"));
    dm->OS_Variavel->close();
    openYear(opening, 2024);
    EXPECT_EQ(supplierState(Condo), QStringLiteral("ES"));

    exec(QStringLiteral("delete from F_FORNECEDOR"));
    exec(QStringLiteral("update O_VARIAVEL set ESTADO = 'RJ'"));
    dm->OS_Variavel->close();
    openYear(opening, 2024);
    EXPECT_EQ(supplierState(Condo), QStringLiteral("RJ"));
}

// Office mode: the office's own descriptions, chart, cash account and
// counterparts under 99999; no CFOP map; the working company gets nothing.
TEST_F(CashOpeningTest, OfficeModeSeedsTheOfficesOwnBooks)
{
    CashYearOpening opening(*dm);
    openYear(opening, 2024, 1);
    EXPECT_EQ(seeded(Office), (Seeded{1, 7, 7, 0, 1, 1, 9, 9}));
    EXPECT_EQ(seeded(Company), (Seeded{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI_CFOP")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from X_CAP where COD_EMP = 99999 and COD_CONTA = '1.01.01'"))
                  .toString(),
              QStringLiteral("HONORARIOS CONTABEIS"));
    EXPECT_EQ(supplierState(Office), QStringLiteral("MG"));
}

// The condominium chart only for a condominium opened from the condominium
// form (Tag 2); otherwise the ordinary chart.
TEST_F(CashOpeningTest, TheCondominiumChartNeedsTagTwoAndACondominium)
{
    const struct
    {
        int company;
        int tag;
        const char *firstTitle;
    } cases[] = {{Condo, 2, "RECEITAS DO CONDOMINIO"}, {Condo, 0, "RECEITAS"}, {Company, 2, "RECEITAS"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.company << " tag " << c.tag);
        exec(QStringLiteral("delete from X_CAX"));
        exec(QStringLiteral("delete from X_CAP"));
        openCompany(c.company);
        CashYearOpening opening(*dm);
        openYear(opening, 2024, 0, c.tag);
        EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from X_CAP where COD_EMP = :p0 and COD_CONTA = '1.01.'"),
                         {c.company})
                      .toString(),
                  QString::fromLatin1(c.firstTitle));
    }
}

// Old descriptions of batch "   " become "NNN" (one whose code already has
// its "NNN" row stays as it was); with "NNN" rows the file is not read.
TEST_F(CashOpeningTest, OldDescriptionsBecomeNNN)
{
    exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_HIST, COD_LOTE, HISTORICO) values (7, '050', '   ', 'ANTIGO')"));
    exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_HIST, COD_LOTE, HISTORICO) values (7, '001', '   ', 'VELHO')"));
    exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_HIST, COD_LOTE, HISTORICO) values (7, '001', 'NNN', 'NOVO')"));
    exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_HIST, COD_LOTE, HISTORICO) values (8, '060', '   ', 'OUTRA')"));
    CashYearOpening opening(*dm);
    openYear(opening, 2024);
    EXPECT_EQ(dm->XS_CHI->recordCount(), 2); // the company's "NNN" descriptions
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from X_CHI where COD_EMP = 7 and COD_HIST = '050' and "
                                    "COD_LOTE = 'NNN'"))
                  .toString(),
              QStringLiteral("ANTIGO"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = 7")), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = 8 and COD_LOTE = '   '")), 1);
}

// Seeding the map again when the company has no "NNN" description adds only
// the keys it doesn't hold.
TEST_F(CashOpeningTest, TheCfopMapGetsOnlyItsMissingKeys)
{
    exec(QStringLiteral("insert into X_CHI_CFOP (COD_EMP, CFOP, COD_HIST, COD_LOTE, COD_USUARIO) values "
                        "(7, '1.102', '001', 'ENT', 1)"));
    exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_HIST, COD_LOTE, HISTORICO) values (7, '001', 'ENT', 'MINHA')"));
    CashYearOpening opening(*dm);
    openYear(opening, 2024);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI_CFOP where COD_EMP = 7")), 6);
    EXPECT_EQ(count(QStringLiteral("select COD_USUARIO from X_CHI_CFOP where COD_EMP = 7 and CFOP = '1.102'")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from X_CHI where COD_EMP = 7 and COD_HIST = '001' and "
                                    "COD_LOTE = 'ENT'"))
                  .toString(),
              QStringLiteral("MINHA"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = 7")), 14);
}

// Without the file: said once, nothing read from it is written, what needs
// no file is still prepared; the next opening with the file completes it.
TEST_F(CashOpeningTest, AnOpeningWithoutTheFileCompletesLater)
{
    unship(QStringLiteral("TABTXTI.TXT"));
    CashYearOpening opening(*dm);
    openYear(opening, 2024);
    ASSERT_EQ(opening.takeProblems().size(), 1);
    EXPECT_EQ(seeded(Company), (Seeded{1, 0, 0, 0, 1, 1, 0, 0}));

    ship(QStringLiteral("TABTXTI.TXT"), QStringLiteral("bookkeeping/files/TABTXTI.TXT"));
    openYear(opening, 2024);
    EXPECT_TRUE(opening.takeProblems().isEmpty());
    EXPECT_EQ(seeded(Company), (Seeded{1, 14, 10, 6, 1, 1, 14, 14}));
}

// The balances module is asked to recompute each new row for the whole
// year, then the bank accounts; rows that exist are not asked again.
TEST_F(CashOpeningTest, NewBalanceRowsAreHandedToTheRecomputation)
{
    CashYearOpening opening(*dm);
    QStringList asked;
    int banks = 0;
    opening.recomputeAccount = [&](const QString &account, const QDate &period) {
        EXPECT_EQ(period, QDate(1961, 12, 12));
        asked << account;
    };
    opening.recomputeBankAccounts = [&] { ++banks; };
    openYear(opening, 2024);
    EXPECT_EQ(asked.size(), 14);
    EXPECT_EQ(asked.first(), QStringLiteral("1.01."));
    EXPECT_EQ(banks, 1);
    openYear(opening, 2024);
    EXPECT_EQ(asked.size(), 14);
    EXPECT_EQ(banks, 1);
}

TEST(CashYear, OnlyFourDigitsAreAYear)
{
    const struct
    {
        const char *text;
        int year;
    } cases[] = {{"2024", 2024}, {" 2025 ", 2025}, {"1999", 1999}, {"24", 0},  {"20a4", 0},
                 {"", 0},        {"0000", 0},      {"12345", 0},    {"-202", 0}, {"２０２４", 0}};
    for (const auto &c : cases) {
        const auto year = CashYearOpening::parseYear(QString::fromUtf8(c.text));
        EXPECT_EQ(year.value_or(0), c.year) << c.text;
    }
}

// Closing keeps the year and the view in the company's row; a refused year
// keeps the one stored before.
TEST_F(CashOpeningTest, ClosingStoresTheYearAndTheView)
{
    CashYearOpening opening(*dm);
    opening.storeOnClose(QStringLiteral("2024"), kx::cash::CashView::ContasReceber);
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select MACAI || MFINANCEIRO from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("2024R"));
    openCompany(Company);
    opening.storeOnClose(QStringLiteral("20x"), kx::cash::CashView::Caixa);
    EXPECT_EQ(scalar(QStringLiteral("select MACAI || MFINANCEIRO from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("2024C"));
}

// Two desks open the same company through the office server: a desk that
// is still writing the company's cash account makes the other's opening
// fail without leaving anything of that table; once it commits, the other
// completes the opening and nothing exists twice.
TEST_F(CashOpeningTest, TwoDesksNeverCreateTheSameRowsTwice)
{
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    openCompany(Company);

    kx::test::Desk other(server->location(db.path()), server->password());
    Query hold(other.database.get(), other.transaction.get());
    hold.setSql(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA) values "
                               "(7, 'CAI', 'CAIX', 'CAIXA')"));
    hold.exec();

    CashYearOpening opening(*dm);
    EXPECT_THROW(openYear(opening, 2024), DbError);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CON where COD_EMP = 7")), 0);

    other.transaction->commit();
    openYear(opening, 2024);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CON where COD_EMP = 7")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CAX where COD_EMP = 7 and ANO = 2024")), 14);
    other.letGo();
}
