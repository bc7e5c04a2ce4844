#include "tests/bookkeeping/sped_fixture.h"

using namespace kx::bookkeeping;

namespace {

QStringList all(std::initializer_list<const char *> codes)
{
    QStringList out;
    for (const char *c : codes)
        out << QString::fromLatin1(c);
    return out;
}

} // namespace

TEST(ReferentialLetters, ByRegimeAndScreen)
{
    const struct
    {
        const char *regime, *sped, *alocacao, *standard;
    } cases[] = {{"R", "R", "R", "R"}, {"P", "P", "P", "P"}, {"C", "I", "I", "I"},
                 {"Y", "P", "I", "I"}, {"N", "P", "I", "I"}, {"M", "P", "I", "I"}, {"", "P", "I", "I"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.regime);
        const QString regime = QString::fromLatin1(c.regime);
        EXPECT_EQ(referentialListLetter(regime, AllocationScreen::Sped), QString::fromLatin1(c.sped));
        EXPECT_EQ(referentialListLetter(regime, AllocationScreen::Alocacao), QString::fromLatin1(c.alocacao));
        EXPECT_EQ(standardMappingLetter(regime), QString::fromLatin1(c.standard));
    }
}

TEST_F(SpedTest, ListsByModeAndScreen)
{
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);
    ReferentialAllocation sped(AllocationScreen::Sped, dm.get());
    sped.setContext(context());
    sped.setMode(ReferentialAllocation::TodoPlano);
    sped.open();
    EXPECT_EQ(codes(sped.accounts()),
              all({"1", "1.1.1.01", "1.1.1.01.001", "1.1.1.01.002", "2.1.1.01.001", "3.1.1.01.001"}))
        << "the whole chart with a balance row; 1.1.1.01.003 has none";
    EXPECT_EQ(current(sped.accounts()), QStringLiteral("3.1.1.01.001")) << "fewer than nine rows follow: the last";

    sped.setMode(ReferentialAllocation::ContasComMovimento);
    sped.open();
    EXPECT_EQ(codes(sped.accounts()), all({"1", "1.1.1.01", "1.1.1.01.001", "2.1.1.01.001", "3.1.1.01.001"}))
        << "synthetic accounts, and analytic ones with a balance or movement";
    EXPECT_TRUE(sped.accounts()->findField(QStringLiteral("V_DEB_07")));
    EXPECT_TRUE(sped.accounts()->findField(QStringLiteral("X_ANT_03")));

    // Blue rows: the analytic accounts that moved.
    const QList<bool> blue{false, false, true, true, true};
    for (int row = 0; row < blue.size(); ++row)
        EXPECT_EQ(sped.hasMovement(row), blue[row]) << row;

    // The stand-alone list weighs every month's balances too.
    exec(QStringLiteral("update C_PLANOAUX set S_ATU_03 = 10 where COD_EMP = 7 and N_CONTA = '1.1.1.01.002'"));
    ReferentialAllocation alone(AllocationScreen::Alocacao, dm.get());
    alone.setContext(context());
    alone.open();
    EXPECT_EQ(codes(alone.accounts()),
              all({"1", "1.1.1.01", "1.1.1.01.001", "1.1.1.01.002", "2.1.1.01.001", "3.1.1.01.001"}));
    sped.open();
    EXPECT_FALSE(codes(sped.accounts()).contains(QStringLiteral("1.1.1.01.002")))
        << "the ECD's list weighs the year's end and its movement only";
}

TEST_F(SpedTest, ListStandsNineRowsAfterTheRememberedAccount)
{
    for (int i = 1; i <= 12; ++i) {
        const QString code = QStringLiteral("1.1.2.01.%1").arg(i, 3, 10, QLatin1Char('0'));
        account(code, 5, QStringLiteral("CLIENTE %1").arg(i));
        balanceRow(code, {{QStringLiteral("V_DEB_01"), 1.0}});
    }
    ReferentialAllocation sped(AllocationScreen::Sped, dm.get());
    sped.setContext(context());
    sped.open();
    const QStringList list = codes(sped.accounts());
    ASSERT_EQ(list.size(), 18);
    EXPECT_EQ(current(sped.accounts()), list[9]) << "\"1\" is the first row; nine rows on";
    sped.setRememberedAccount(QStringLiteral("1.1.2.01.003"));
    sped.open();
    EXPECT_EQ(current(sped.accounts()), list[list.indexOf(QStringLiteral("1.1.2.01.003")) + 9]);
    sped.setRememberedAccount(QStringLiteral("9.9.9"));
    sped.open();
    EXPECT_EQ(current(sped.accounts()), list[9]) << "an account not listed counts from the first row";
}

TEST_F(SpedTest, OtherRegimesListPresumedOnTheEcdAndImportTheImmuneLines)
{
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);
    ReferentialAllocation sped(AllocationScreen::Sped, dm.get());
    sped.setContext(context(QStringLiteral("Y")));
    sped.open();
    EXPECT_EQ(sped.referential()->recordCount(), 6);
    EXPECT_EQ(current(sped.referential(), QStringLiteral("TRIB")), QStringLiteral("P"));

    writeFile(QStringLiteral("TABTXTI.TXT"),
              {QStringLiteral("C_PLANOREF_PADRAO"), QStringLiteral("P 1.1.1.01.001         1.01.01.01"),
               QStringLiteral("I 1.1.1.01.001         1.01.05"), QStringLiteral("I 9.9.9.99.999         1.01.05"),
               QStringLiteral("I 2.1.1.01.001         2.01.05"), QStringLiteral("*")});
    EXPECT_EQ(sped.importStandard(kx::tabtxt::readLines(kx::tabtxt::shippedFile(QStringLiteral("TABTXTI.TXT")))), 1);
    onlyCommitted();
    EXPECT_EQ(allocated(QStringLiteral("1.1.1.01.001")), QStringLiteral("1.01.05")) << "the I line, not the P line";
    EXPECT_EQ(allocated(QStringLiteral("2.1.1.01.001")), QStringLiteral("2.01.05"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 7 and COD_CTA_REF is not null")).toInt(), 2)
        << "the unknown account is skipped";

    ReferentialAllocation alone(AllocationScreen::Alocacao, dm.get());
    alone.setContext(context(QStringLiteral("Y")));
    alone.openFromStart();
    EXPECT_EQ(alone.referential()->recordCount(), 4);
    EXPECT_EQ(current(alone.referential(), QStringLiteral("TRIB")), QStringLiteral("I"));
    EXPECT_EQ(alone.accounts()->field(QStringLiteral("tituloref"))->asString(), QString());
    alone.accounts()->locate(QStringLiteral("N_CONTA"), QStringLiteral("1.1.1.01.001").leftJustified(20));
    EXPECT_EQ(alone.accounts()->field(QStringLiteral("tituloref"))->asString(), QStringLiteral("CAIXA IMUNE"));
}

TEST_F(SpedTest, ImportCleanUpComparesWithTheWholeChartOfItsLetter)
{
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);
    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '3.01.01' where COD_EMP = 7 and N_CONTA = '3.1.1.01.001'"));
    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '7.77' where COD_EMP = 7 and N_CONTA = '2.1.1.01.001'"));
    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '3.01' where COD_EMP = 7 and N_CONTA = '1'"));
    writeFile(QStringLiteral("TABTXTI.TXT"),
              {QStringLiteral("C_PLANOREF_PADRAO"), QStringLiteral("P 1.1.1.01.001         1.01.01.01"),
               QStringLiteral("R 1.1.1.01.002         1.01.01"), QStringLiteral("*")});
    ReferentialAllocation sped(AllocationScreen::Sped, dm.get());
    sped.setContext(context(QStringLiteral("P")));
    sped.open();
    sped.search(QStringLiteral("CAIXA")); // the list narrowed to one account
    ASSERT_EQ(sped.referential()->recordCount(), 1);
    sped.importStandard(kx::tabtxt::readLines(kx::tabtxt::shippedFile(QStringLiteral("TABTXTI.TXT"))));
    onlyCommitted();
    EXPECT_EQ(allocated(QStringLiteral("1.1.1.01.001")), QStringLiteral("1.01.01.01"));
    EXPECT_EQ(allocated(QStringLiteral("3.1.1.01.001")), QStringLiteral("3.01.01")) << "valid though not in the search";
    EXPECT_EQ(allocated(QStringLiteral("1.1.1.01.002")), QString()) << "an R line for a P company";
    EXPECT_EQ(allocated(QStringLiteral("2.1.1.01.001")), QString()) << "no such referential account";
    EXPECT_EQ(allocated(QStringLiteral("1")), QString()) << "a code of another letter's chart";
}

TEST_F(SpedTest, ImportWithoutTheChartLoadedClearsNothing)
{
    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '3.01.01' where COD_EMP = 7 and N_CONTA = '3.1.1.01.001'"));
    writeFile(QStringLiteral("TABTXTI.TXT"), {QStringLiteral("C_PLANOREF_PADRAO"), QStringLiteral("*")});
    ReferentialAllocation sped(AllocationScreen::Sped, dm.get());
    sped.setContext(context(QStringLiteral("P")));
    sped.importStandard(kx::tabtxt::readLines(kx::tabtxt::shippedFile(QStringLiteral("TABTXTI.TXT"))));
    EXPECT_EQ(allocated(QStringLiteral("3.1.1.01.001")), QStringLiteral("3.01.01"));
}

TEST_F(SpedTest, AllocateCommitsAndPositionsByScreen)
{
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);
    for (int i = 1; i <= 12; ++i) {
        const QString code = QStringLiteral("1.1.2.01.%1").arg(i, 3, 10, QLatin1Char('0'));
        account(code, 5, QStringLiteral("CLIENTE %1").arg(i));
        balanceRow(code, {{QStringLiteral("V_DEB_01"), 1.0}});
    }
    for (AllocationScreen screen : {AllocationScreen::Sped, AllocationScreen::Alocacao}) {
        SCOPED_TRACE(screen == AllocationScreen::Sped ? "TCF_SPED" : "TCF_Alocacao");
        ReferentialAllocation a(screen, dm.get());
        a.setContext(context(QStringLiteral("P")));
        a.open();
        const QStringList list = codes(a.accounts());
        ASSERT_TRUE(a.accounts()->locate(QStringLiteral("N_CONTA"), QStringLiteral("1.1.1.01.001").leftJustified(20)));
        ASSERT_TRUE(a.referential()->locate(QStringLiteral("COD_CTA_REF"), QStringLiteral("1.01.01.01")));
        a.allocate();
        EXPECT_EQ(committed(QStringLiteral("select COD_CTA_REF from C_PLANO where COD_EMP = 7 and N_CONTA = '1.1.1.01.001'"))
                      .toString(),
                  QStringLiteral("1.01.01.01"))
            << "committed";
        EXPECT_EQ(current(a.referential(), QStringLiteral("COD_CTA_REF")), QStringLiteral("1.01.01.01"));
        const int at = list.indexOf(QStringLiteral("1.1.1.01.001"));
        EXPECT_EQ(current(a.accounts()), screen == AllocationScreen::Sped ? list[at] : list[at + 9]);

        // A search that finds nothing: Alocar clears the account.
        a.accounts()->locate(QStringLiteral("N_CONTA"), QStringLiteral("1.1.1.01.001").leftJustified(20));
        a.search(QStringLiteral("NADA DISSO"));
        ASSERT_TRUE(a.referential()->isEmpty());
        a.allocate();
        EXPECT_TRUE(committed(QStringLiteral("select COD_CTA_REF from C_PLANO where COD_EMP = 7 and N_CONTA = '1.1.1.01.001'"))
                        .isNull());
    }
}

TEST_F(SpedTest, RemoveClearsTheMarkedAccounts)
{
    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '1.01' where COD_EMP = 7"));
    ReferentialAllocation sped(AllocationScreen::Sped, dm.get());
    sped.setContext(context());
    sped.open();
    sped.removeAllocation({QStringLiteral("1.1.1.01.001").leftJustified(20), QStringLiteral("3.1.1.01.001").leftJustified(20),
                           QStringLiteral("8.8.8")});
    onlyCommitted();
    EXPECT_EQ(allocated(QStringLiteral("1.1.1.01.001")), QString());
    EXPECT_EQ(allocated(QStringLiteral("3.1.1.01.001")), QString());
    EXPECT_EQ(allocated(QStringLiteral("2.1.1.01.001")), QStringLiteral("1.01"));
}

TEST_F(SpedTest, SearchesTakeTheTextLiterally)
{
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);
    ReferentialAllocation sped(AllocationScreen::Sped, dm.get());
    sped.setContext(context(QStringLiteral("P")));
    sped.open();
    const struct
    {
        const char *text;
        int rows;
        const char *first;
    } cases[] = {{"D'AGUA", 1, "1.01.01.02"}, {"100%", 1, "1.01.01.03"}, {"0%", 1, "1.01.01.03"},
                 {"C_IXA", 0, ""},         {"caixa", 1, "1.01.01.01"}, {"   ", 6, "1.01"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        sped.search(QString::fromUtf8(c.text));
        EXPECT_EQ(sped.referential()->recordCount(), c.rows);
        if (c.rows)
            EXPECT_EQ(current(sped.referential(), QStringLiteral("COD_CTA_REF")), QString::fromLatin1(c.first));
    }
}

TEST_F(SpedTest, StandAloneSearchKeepsTheAccountsSide)
{
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);
    ReferentialAllocation alone(AllocationScreen::Alocacao, dm.get());
    alone.setContext(context(QStringLiteral("P")));
    alone.open();
    alone.accounts()->locate(QStringLiteral("N_CONTA"), QStringLiteral("3.1.1.01.001").leftJustified(20));
    alone.search(QStringLiteral("R"));
    QStringList refs;
    for (alone.referential()->first(); !alone.referential()->eof(); alone.referential()->next())
        refs << current(alone.referential(), QStringLiteral("COD_CTA_REF"));
    EXPECT_EQ(refs, QStringList{QStringLiteral("3.01.01")}) << "a result account sees result accounts";
    alone.accounts()->locate(QStringLiteral("N_CONTA"), QStringLiteral("2.1.1.01.001").leftJustified(20));
    alone.search(QStringLiteral("RE"));
    EXPECT_EQ(alone.referential()->recordCount(), 2) << "FORNECEDORES and RESERVA: balance-sheet accounts";

    // With an empty account list the side filter is dropped.
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = 7"));
    alone.open();
    ASSERT_TRUE(alone.accounts()->isEmpty());
    EXPECT_NO_THROW(alone.search(QStringLiteral("RE")));
    EXPECT_EQ(alone.referential()->recordCount(), 3);
}

TEST_F(SpedTest, TitleSearchTriesFourLetterWindows)
{
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);
    account(QStringLiteral("1.1.1.01.004"), 5, QStringLiteral("CAIXA GERAL"));
    balanceRow(QStringLiteral("1.1.1.01.004"), {{QStringLiteral("S_ATU_12"), 1.0}});
    account(QStringLiteral("1.1.1.01.005"), 5, QStringLiteral("X  RESERVAS"));
    balanceRow(QStringLiteral("1.1.1.01.005"), {{QStringLiteral("S_ATU_12"), 1.0}});
    account(QStringLiteral("1.1.1.01.006"), 5, QStringLiteral("ABC"));
    balanceRow(QStringLiteral("1.1.1.01.006"), {{QStringLiteral("S_ATU_12"), 1.0}});
    ReferentialAllocation alone(AllocationScreen::Alocacao, dm.get());
    alone.setContext(context(QStringLiteral("P")));
    alone.open();
    auto on = [&](const char *code) {
        ASSERT_TRUE(alone.accounts()->locate(QStringLiteral("N_CONTA"), QString::fromLatin1(code).leftJustified(20)));
    };

    on("1.1.1.01.004");
    alone.titleSearch();
    EXPECT_EQ(alone.referential()->recordCount(), 1);
    EXPECT_EQ(current(alone.referential(), QStringLiteral("COD_CTA_REF")), QStringLiteral("1.01.01.01")) << "\"CAIX\"";

    // "X  R" keeps its inner blanks and finds nothing; "  RE" and " RES" trim
    // short and are skipped; "RESE" finds RESERVA.
    on("1.1.1.01.005");
    alone.titleSearch();
    EXPECT_EQ(current(alone.referential(), QStringLiteral("COD_CTA_REF")), QStringLiteral("1.01.01.03"));

    // A title shorter than four letters searches nothing.
    alone.search(QStringLiteral("FORNEC"));
    on("1.1.1.01.006");
    alone.titleSearch();
    EXPECT_EQ(current(alone.referential(), QStringLiteral("COD_CTA_REF")), QStringLiteral("2.01.01"));

    // An account whose code is in the list is not searched.
    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '2.01.01' where COD_EMP = 7 and N_CONTA = '1.1.1.01.004'"));
    alone.open();
    on("1.1.1.01.004");
    alone.titleSearch();
    EXPECT_EQ(alone.referential()->recordCount(), 6);
    EXPECT_EQ(current(alone.referential(), QStringLiteral("COD_CTA_REF")), QStringLiteral("1.01"));
}

TEST_F(SpedTest, NeighbourSearchFindsTheNearestAllocatedAccount)
{
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);
    ReferentialAllocation sped(AllocationScreen::Sped, dm.get());
    sped.setContext(context(QStringLiteral("P")));
    sped.open();
    auto on = [&](const char *code) {
        ASSERT_TRUE(sped.accounts()->locate(QStringLiteral("N_CONTA"), QString::fromLatin1(code).leftJustified(20)));
    };
    on("1.1.1.01.002");
    sped.neighbourSearch();
    EXPECT_EQ(current(sped.referential(), QStringLiteral("COD_CTA_REF")), QStringLiteral("1.01")) << "none allocated: the first row";
    EXPECT_EQ(current(sped.accounts()), QStringLiteral("1.1.1.01.002"));

    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '2.01.01' where COD_EMP = 7 and N_CONTA = '2.1.1.01.001'"));
    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '3.01.01' where COD_EMP = 7 and N_CONTA = '3.1.1.01.001'"));
    sped.open();
    on("1.1.1.01.002");
    sped.neighbourSearch();
    EXPECT_EQ(current(sped.referential(), QStringLiteral("COD_CTA_REF")), QStringLiteral("2.01.01")) << "none above: the first below";
    EXPECT_EQ(current(sped.accounts()), QStringLiteral("1.1.1.01.002"));

    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '1.01.01.01' where COD_EMP = 7 and N_CONTA = '1.1.1.01'"));
    sped.open();
    on("1.1.1.01.002");
    sped.neighbourSearch();
    EXPECT_EQ(current(sped.referential(), QStringLiteral("COD_CTA_REF")), QStringLiteral("1.01.01.01")) << "the nearest above";
}

TEST_F(SpedTest, AllocationOfTwoDesks)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);
    ReferentialAllocation here(AllocationScreen::Sped, dm.get());
    here.setContext(context(QStringLiteral("P")));
    here.open();
    auto other = deskModule(*server, db.path());
    ReferentialAllocation there(AllocationScreen::Sped, other.get());
    there.setContext(context(QStringLiteral("P")));
    there.open();
    ASSERT_TRUE(there.accounts()->locate(QStringLiteral("N_CONTA"), QStringLiteral("2.1.1.01.001").leftJustified(20)));
    // Both desks have read the chart.
    kx::data::reabre(other->CS_Plano, {QStringLiteral("select * from C_PLANO where COD_EMP = :emp order by N_CONTA"),
                                       {{QStringLiteral("emp"), Company}}});
    other->CS_Plano->recordCount(); // every row read, not fetched later

    ASSERT_TRUE(here.accounts()->locate(QStringLiteral("N_CONTA"), QStringLiteral("2.1.1.01.001").leftJustified(20)));
    ASSERT_TRUE(here.referential()->locate(QStringLiteral("COD_CTA_REF"), QStringLiteral("2.01.01")));
    here.allocate();
    EXPECT_EQ(committed(QStringLiteral("select COD_CTA_REF from C_PLANO where COD_EMP = 7 and N_CONTA = '2.1.1.01.001'")).toString(),
              QStringLiteral("2.01.01"))
        << "committed at once: the row is not left locked";

    // The other desk read the row before: its allocation is refused, not lost over ours.
    ASSERT_TRUE(there.referential()->locate(QStringLiteral("COD_CTA_REF"), QStringLiteral("1.01")));
    EXPECT_THROW(there.allocate(), RecordConflict);
    EXPECT_EQ(committed(QStringLiteral("select COD_CTA_REF from C_PLANO where COD_EMP = 7 and N_CONTA = '2.1.1.01.001'")).toString(),
              QStringLiteral("2.01.01"));
    // Having seen the change, it allocates.
    ASSERT_TRUE(there.accounts()->locate(QStringLiteral("N_CONTA"), QStringLiteral("2.1.1.01.001").leftJustified(20)));
    ASSERT_TRUE(there.referential()->locate(QStringLiteral("COD_CTA_REF"), QStringLiteral("1.01")));
    there.allocate();
    EXPECT_EQ(committed(QStringLiteral("select COD_CTA_REF from C_PLANO where COD_EMP = 7 and N_CONTA = '2.1.1.01.001'")).toString(),
              QStringLiteral("1.01"));
}
