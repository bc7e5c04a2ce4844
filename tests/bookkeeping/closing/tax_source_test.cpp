#include "tax_fixture.h"

#include "tests/bookkeeping/property_seed.h"

#include <cmath>
#include <random>

using kx::integration::IntegrationRun;
using kx::integration::TaxServices;
using kx::integration::TaxSource;
using kx::ui::Button;
using Outcome = IntegrationRun::Outcome;

namespace {

TaxServices::Gps slip(double total, double withheld = 0, double fgts = 0, double fine = 0, double interest = 0)
{
    TaxServices::Gps g;
    g.total = total;
    g.fine = fine;
    g.interest = interest;
    g.withheld = withheld;
    g.fgts = fgts;
    return g;
}

} // namespace

// A month of every tax of a presumed-profit company and its branch: each a
// pair of rows on the month's last day, numbered one after the other in the
// month's lot, the text followed by the month; the branch pass posts its own
// slip only, marked with its number.
TEST_F(TaxSourceTest, AMonthOfTaxesGivesTheseEntries)
{
    kx::test::ScriptedDialogs dialogs;
    descriptions();
    taxes->slips.insert(Company, slip(1200.0, 45.0, 320.5));
    taxes->slips.insert(Branch, slip(300.0, 0, 80.0));
    taxes->codes = {{"2089", "IRPJ - LUCRO PRESUMIDO", 150.0},
                    {"2172", "COFINS - FATURAMENTO", 60.0},
                    {"2372", "CSLL - LUCRO PRESUMIDO", 90.0},
                    {"3373", "IRPJ - ADICIONAL", 10.0},
                    {"8109", "PIS - FATURAMENTO", 13.0},
                    {"8301", "PIS - FOLHA", 0}};
    taxes->normalIcms = 345.67;
    taxes->estimateIcms = 1.0;
    service(Company, in2012(3, 5), 10, QVariant(), 1, 600.0);
    service(Company, in2012(3, 6), 11, QVariant(), 1, 400.0);
    service(Company, in2012(3, 7), 12, QVariant(), 1, 500.0, {}, {}, "T"); // taken: no service tax of its own
    service(Company, in2012(4, 1), 13, QVariant(), 1, 900.0);             // another month
    service(Branch, in2012(3, 8), 14, QVariant(), 1, 700.0);              // the branch's own
    service(Company, in2012(3, 9), 15, QVariant(), 1, 400.0);
    exec(QStringLiteral("update O_SERVICO set VALORBC = VALOR"));
    exec(QStringLiteral("update O_SERVICO set VALORBC = -10 where NOTA = 11")); // no base of its own

    EXPECT_EQ(runTaxes(3, 3), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    const QStringList expected = {
        "1/1 D 1200.00 3.3.1.01.0001 2.1.2.01.0001 | INSS A RECOLHER 03/2012",
        "2/1 C 1200.00 2.1.2.01.0001 3.3.1.01.0001 | INSS A RECOLHER 03/2012",
        "3/1 D 45.00 1.1.2.06.0009 2.1.2.01.0001 | INSS RETIDO A COMPENSAR 03/2012",
        "4/1 C 45.00 2.1.2.01.0001 1.1.2.06.0009 | INSS RETIDO A COMPENSAR 03/2012",
        "5/1 D 320.50 3.3.1.01.0002 2.1.2.01.0002 | FGTS A RECOLHER 03/2012",
        "6/1 C 320.50 2.1.2.01.0002 3.3.1.01.0002 | FGTS A RECOLHER 03/2012",
        "7/1 D 150.00 3.4.1.01.0001 2.1.3.01.0003 | IRPJ A RECOLHER 03/2012",
        "8/1 C 150.00 2.1.3.01.0003 3.4.1.01.0001 | IRPJ A RECOLHER 03/2012",
        "9/1 D 60.00 3.1.2.01.0002 2.1.3.01.0004 | COFINS A RECOLHER 03/2012",
        "10/1 C 60.00 2.1.3.01.0004 3.1.2.01.0002 | COFINS A RECOLHER 03/2012",
        "11/1 D 90.00 3.4.1.01.0002 2.1.3.01.0005 | CSLL A RECOLHER 03/2012",
        "12/1 C 90.00 2.1.3.01.0005 3.4.1.01.0002 | CSLL A RECOLHER 03/2012",
        // A second code of the same first letters takes the same description.
        "13/1 D 10.00 3.4.1.01.0001 2.1.3.01.0003 | IRPJ A RECOLHER 03/2012",
        "14/1 C 10.00 2.1.3.01.0003 3.4.1.01.0001 | IRPJ A RECOLHER 03/2012",
        // PIS has no description: skipped, no number spent. The service
        // tax: 2 % of the bases 600,00 + 400,00.
        "15/1 D 20.00 3.3.1.01.0005 2.1.3.01.0002 | ISS A RECOLHER 03/2012",
        "16/1 C 20.00 2.1.3.01.0002 3.3.1.01.0005 | ISS A RECOLHER 03/2012",
        "17/1 D 345.67 3.1.2.01.0001 2.1.3.01.0001 | ICMS A RECOLHER 03/2012",
        "18/1 C 345.67 2.1.3.01.0001 3.1.2.01.0001 | ICMS A RECOLHER 03/2012",
        "19/19 D 300.00 3.3.1.01.0001 2.1.2.01.0001 | INSS A RECOLHER 03/2012 - filial 0002 [0002]",
        "20/19 C 300.00 2.1.2.01.0001 3.3.1.01.0001 | INSS A RECOLHER 03/2012 - filial 0002 [0002]",
        "21/19 D 80.00 3.3.1.01.0002 2.1.2.01.0002 | FGTS A RECOLHER 03/2012 - filial 0002 [0002]",
        "22/19 C 80.00 2.1.2.01.0002 3.3.1.01.0002 | FGTS A RECOLHER 03/2012 - filial 0002 [0002]",
    };
    EXPECT_EQ(taxRows(), lines(expected));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'IMP' and DATAL <> :p0"),
                     {QDateTime(in2012(3, 31), QTime(0, 0))})
                  .toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct COD_USUARIO) from C_LANCAMENTOS where LOTE = 'IMP' "
                                    "and COD_USUARIO = 3"))
                  .toInt(),
              1);
    // The working company's taxes are asked once, on its own pass; the
    // branch's pass asks only its slip.
    EXPECT_EQ(taxes->calls, QStringList({"gps 7 03/2012", "darfs calcula", "documentos", "icms normal",
                                         "gps 9 03/2012"}));
    for (const auto &[lot, sides] : lotSides(QStringLiteral("IMP")).asKeyValueRange())
        EXPECT_EQ(sides.first, sides.second) << "lote " << lot;
}

// The social-security slip: INSS due is the total less fine and interest,
// on the last description holding "INSS"; the withheld INSS and FGTS need a
// description of their own; an FGTS description of no account spends its
// number.
TEST_F(TaxSourceTest, TheSlipPostsWhatItsDescriptionsAllow)
{
    kx::test::ScriptedDialogs dialogs;
    company("R", "N", "N", "N", QVariant());
    tax("001", "INSS EMPRESA", "inss", InssDespesa, InssRecolher); // lower case matches as well
    tax("002", "INSS PATRONAL", "INSS PATRONAL", InssCompensar, InssRecolher);
    tax("003", "FGTS DO MES", "FGTS", " .-/ ", FgtsRecolher);
    tax("004", "IRPJ A RECOLHER", "IRPJ", IrpjDespesa, IrpjRecolher);
    taxes->codes = {{"2089", "IRPJ", 7.0}};
    const struct { int month; TaxServices::Gps gps; } slips[] = {
        {1, slip(1200.0)},                 // on the last "INSS": 002
        {2, slip(130.0, 0, 0, 100.0, 30.0)}, // all of it fine and interest: nothing
        {3, slip(0, 45.0)},                // withheld without an "INSS RE" description
        {4, slip(0.0, 0, 55.0)},           // FGTS on punctuation: skipped, one number spent
        {5, slip(10.005, 0, 0, 0, 0)},     // ties go to the even cent
    };
    for (const auto &s : slips) {
        taxes->slips.insert(Company, s.gps);
        EXPECT_EQ(runTaxes(s.month, s.month, true), Outcome::Done);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(taxRows(1), lines({"1/1 D 1200.00 1.1.2.06.0009 2.1.2.01.0001 | INSS PATRONAL 01/2012",
                                       "2/1 C 1200.00 2.1.2.01.0001 1.1.2.06.0009 | INSS PATRONAL 01/2012",
                                       "3/1 D 7.00 3.4.1.01.0001 2.1.3.01.0003 | IRPJ A RECOLHER 01/2012",
                                       "4/1 C 7.00 2.1.3.01.0003 3.4.1.01.0001 | IRPJ A RECOLHER 01/2012"}));
    for (const int month : {2, 3})
        EXPECT_EQ(journal(month, QStringLiteral("IMP")).size(), 2) << month; // the DARF alone
    EXPECT_EQ(taxRows(4), lines({"10/9 D 7.00 3.4.1.01.0001 2.1.3.01.0003 | IRPJ A RECOLHER 04/2012",
                                       "11/9 C 7.00 2.1.3.01.0003 3.4.1.01.0001 | IRPJ A RECOLHER 04/2012"}));
    EXPECT_EQ(journal(5, QStringLiteral("IMP")).value(0).toStdString(),
              "12/12 D 10.00 1.1.2.06.0009 2.1.2.01.0001 | INSS PATRONAL 05/2012");
}

// The keys are sought where a word begins: "ISS" is not the end of "INSS".
TEST_F(TaxSourceTest, AKeyMatchesAtTheStartOfAWord)
{
    const struct { const char *description, *key; bool matches; } cases[] = {
        {"ISS A RECOLHER", "ISS", true},  {"IRRF/ISS RETIDO", "ISS", true}, {"INSS", "ISS", false},
        {"COFINS", "COF", true},          {"inss retido", "INSS RE", true}, {"INSS", "INSS RE", false},
        {"Imposto ISS", "ISS", true},     {"PISCOFINS", "COF", false},      {"ICMS", "", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TaxSource::keyMatches(QString::fromLatin1(c.description), QString::fromLatin1(c.key)), c.matches)
            << c.description << " / " << c.key;
}

// A Simples Nacional company pays the DAS in place of its DARF codes: one
// DAS a month, the main annex and the secondary one together, on the first
// code whose description is in the lot; from 2008 its service tax and ICMS
// are in the DAS as well.
TEST_F(TaxSourceTest, ASimplesCompanyPostsOneDasAMonth)
{
    kx::test::ScriptedDialogs dialogs;
    descriptions();
    tax("010", "SIMPLES NACIONAL A RECOLHER", "SIMPLES NACIONAL", IrpjDespesa, IrpjRecolher);
    taxes->codes = {{"0001", "ANTECIPACAO", 0}, {"1234", "SIMPLES NACIONAL", 0}, {"5678", "SIMPLES - DAS", 0}};
    taxes->normalIcms = 80.0;
    service(Company, in2012(3, 5), 10, QVariant(), 1, 1000.0);
    for (const int month : {1, 2, 3, 4})
        service(Company, in2012(month, 5), 20 + month, QVariant(), 1, 1000.0);
    exec(QStringLiteral("update O_SERVICO set VALORBC = VALOR"));
    const struct { int month; const char *second; double main, other; const char *posted; } cases[] = {
        {1, "AX V", 100.10, 50.05, "150.15"}, // both annexes, once
        {2, "", 100.10, 50.05, "100.10"},     // no secondary annex: the main one alone
        {3, "AX V", 0, 50.05, "50.05"},
        {4, "AX V", -5.0, 50.05, "50.05"},    // a main annex of nothing counts as none
    };
    for (const auto &c : cases) {
        company("Y", "S", "S", "N", 2.0, "AX I", c.second);
        taxes->dasByAnnex = {{QStringLiteral("AX I"), c.main}, {QStringLiteral("AX V"), c.other}};
        taxes->calls.clear();
        EXPECT_EQ(runTaxes(c.month, c.month, true), Outcome::Done);
        const QStringList rows = journal(c.month, QStringLiteral("IMP"));
        ASSERT_EQ(rows.size(), 2) << c.month;
        EXPECT_EQ(rows[0].section(QLatin1Char(' '), 2, 2).toStdString(), c.posted) << c.month;
        EXPECT_TRUE(rows[0].endsWith(QStringLiteral("| SIMPLES NACIONAL A RECOLHER %1/2012")
                                         .arg(c.month, 2, 10, QLatin1Char('0'))))
            << rows[0].toStdString();
        QStringList asked = {"gps 7 " + QStringLiteral("%1/2012").arg(c.month, 2, 10, QLatin1Char('0')),
                             "darfs sem calculo", "das AX I"};
        if (*c.second)
            asked << QStringLiteral("das AX V");
        EXPECT_EQ(taxes->calls, asked); // no service tax, no ICMS
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // Before 2008 the same company books both.
    ledger.year = 2007;
    service(Company, QDate(2007, 3, 5), 30, QVariant(), 1, 1000.0);
    exec(QStringLiteral("update O_SERVICO set VALORBC = VALOR"));
    taxes->codes.clear();
    EXPECT_EQ(runTaxes(3, 3, true), Outcome::Done);
    Query q(db.database(), db.transaction());
    q.setSql(QStringLiteral("select HISTORICO, VR_DEBITO from C_LANCAMENTOS where LOTE = 'IMP' and DATAL = :d "
                            "and VR_DEBITO is not null order by N_LANCE"));
    q.setParam(QStringLiteral("d"), QDateTime(QDate(2007, 3, 31), QTime(0, 0)));
    QStringList posted;
    for (q.open(); !q.eof(); q.next())
        posted << QStringLiteral("%1 %2").arg(q.asString(QStringLiteral("HISTORICO"))).arg(q.asDouble(QStringLiteral("VR_DEBITO")), 0, 'f', 2);
    EXPECT_EQ(lines(posted), "ISS A RECOLHER 03/2007 20.00\nICMS A RECOLHER 03/2007 80.00");
}

// The service tax at the company's rate; a tax whose description is
// missing says so, month by month, and the others still post.
TEST_F(TaxSourceTest, MissingDescriptionsAreToldAndTheOtherTaxesStillPost)
{
    kx::test::ScriptedDialogs dialogs;
    tax("004", "FGTS A RECOLHER", "FGTS", FgtsDespesa, FgtsRecolher);
    tax("006", "IRPJ A RECOLHER", "IRPJ", IrpjDespesa, IrpjRecolher);
    tax("007", "SEM CONTAS", "ICMS", QString(), QString()); // a description of no account is none
    taxes->slips.insert(Company, slip(100.0, 0, 10.0));
    taxes->codes = {{"2089", "IRPJ", 7.0}};
    taxes->normalIcms = 5.0;
    service(Company, in2012(3, 5), 10, QVariant(), 1, 1000.0);
    exec(QStringLiteral("update O_SERVICO set VALORBC = VALOR"));
    company("R", "S", "S", "N", 2.0);
    for (int i = 0; i < 3; ++i)
        dialogs.answer(Button::Ok);

    EXPECT_EQ(runTaxes(3, 3, true), Outcome::Done);
    QStringList told;
    for (const auto &shown : dialogs.shown()) {
        EXPECT_EQ(shown.messageKind, kx::ui::MessageKind::Error);
        told << shown.text;
    }
    EXPECT_EQ(lines(told), lines({TaxSource::notFoundMessage(QStringLiteral("INSS")),
                                  TaxSource::notFoundMessage(QStringLiteral("ISS")),
                                  TaxSource::notFoundMessage(QStringLiteral("ICMS"))}));
    EXPECT_EQ(told.value(1).toStdString(),
              "Não foi localizado o histórico de impostos de ISS.\r\nInclua e importe novamente.");
    EXPECT_EQ(taxRows(), lines({"1/1 D 10.00 3.3.1.01.0002 2.1.2.01.0002 | FGTS A RECOLHER 03/2012",
                                "2/1 C 10.00 2.1.2.01.0002 3.3.1.01.0002 | FGTS A RECOLHER 03/2012",
                                "3/1 D 7.00 3.4.1.01.0001 2.1.3.01.0003 | IRPJ A RECOLHER 03/2012",
                                "4/1 C 7.00 2.1.3.01.0003 3.4.1.01.0001 | IRPJ A RECOLHER 03/2012"}));

    // With the description in place, the rate is the company's; without
    // one (empty or 0) no rate is made up: the message names the company and
    // no ISS is posted.
    tax("008", "ISS DEVIDO", "ISS", IssDespesa, IssRecolher);
    const struct
    {
        QVariant rate;
        const char *posted; // the ISS pair's debit row, or "" for none
    } cases[] = {
        {4.0, "3/1 D 40.00 3.3.1.01.0005 2.1.3.01.0002 | ISS DEVIDO 03/2012"},
        {QVariant(), ""},
        {0.0, ""},
    };
    for (const auto &c : cases) {
        company("R", "S", "N", "N", c.rate);
        taxes->slips.clear();
        const int before = int(dialogs.shown().size());
        dialogs.answer(Button::Yes);
        if (!*c.posted)
            dialogs.answer(Button::Ok);
        EXPECT_EQ(runTaxes(3, 3, true), Outcome::Done);
        const QString rows = QString::fromStdString(taxRows());
        QStringList warned;
        for (qsizetype i = before; i < dialogs.shown().size(); ++i)
            if (dialogs.shown()[i].messageKind == kx::ui::MessageKind::Warning)
                warned << dialogs.shown()[i].text;
        if (*c.posted) {
            EXPECT_TRUE(rows.contains(QLatin1String(c.posted))) << rows.toStdString();
            EXPECT_TRUE(warned.isEmpty()) << lines(warned);
        } else {
            EXPECT_FALSE(rows.contains(QStringLiteral("ISS DEVIDO"))) << rows.toStdString();
            EXPECT_EQ(lines(warned), "A empresa 7 - PADARIA LTDA não tem alíquota de ISS no cadastro: o ISS de "
                                     "03/2012 não foi contabilizado.\r\nInforme a alíquota no cadastro da empresa e "
                                     "importe novamente.");
        }
    }
}

// ICMS only in a month with documents in the fiscal books: the estimate for
// a company so assessed, the assessment's tax to collect otherwise.
TEST_F(TaxSourceTest, IcmsComesFromTheAssessmentOfAMonthWithDocuments)
{
    kx::test::ScriptedDialogs dialogs;
    descriptions();
    taxes->normalIcms = 345.67;
    taxes->estimateIcms = 120.0;
    const struct { int month; const char *mmepes; bool documents; const char *posted; const char *asked; } cases[] = {
        {1, "N", false, "", "documentos"},
        {2, "N", true, "345.67", "documentos|icms normal"},
        {3, "S", true, "120.00", "documentos|icms estimativa"},
    };
    for (const auto &c : cases) {
        company("R", "N", "S", c.mmepes, 2.0);
        taxes->documents = c.documents;
        taxes->calls.clear();
        EXPECT_EQ(runTaxes(c.month, c.month, true), Outcome::Done);
        const QStringList rows = journal(c.month, QStringLiteral("IMP"));
        EXPECT_EQ(rows.value(0).section(QLatin1Char(' '), 2, 2).toStdString(), c.posted) << c.month;
        EXPECT_EQ(rows.size(), *c.posted ? 2 : 0) << c.month;
        EXPECT_EQ(taxes->calls.mid(2).join(QLatin1Char('|')).toStdString(), c.asked) << c.month;
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Re-running a month: Yes replaces every row of lot "IMP" of the month, of
// every tax and company of the group; No keeps them.
TEST_F(TaxSourceTest, ARerunReplacesTheMonthsTaxesOrKeepsThem)
{
    kx::test::ScriptedDialogs dialogs;
    descriptions();
    taxes->slips.insert(Company, slip(1200.0, 45.0, 320.5));
    taxes->slips.insert(Branch, slip(300.0));
    taxes->codes = {{"2089", "IRPJ", 150.0}};
    EXPECT_EQ(runTaxes(3, 4), Outcome::Done);
    const std::string april = taxRows(4);
    EXPECT_EQ(journal(3, QStringLiteral("IMP")).size(), 10);

    taxes->slips.insert(Company, slip(1000.0));
    taxes->slips.insert(Branch, slip(0, 0, 80.0));
    taxes->codes = {{"2089", "IRPJ", 99.0}};
    dialogs.answer(Button::No);
    EXPECT_EQ(runTaxes(3, 3), Outcome::Done);
    EXPECT_EQ(journal(3, QStringLiteral("IMP")).size(), 10);
    dialogs.answer(Button::Yes);
    EXPECT_EQ(runTaxes(3, 3), Outcome::Done);
    EXPECT_EQ(dialogs.shown().size(), 2);
    const QStringList march = journal(3, QStringLiteral("IMP"));
    QStringList unnumbered;
    for (const QString &row : march)
        unnumbered << row.section(QLatin1Char(' '), 1);
    EXPECT_EQ(lines(unnumbered),
              lines({"D 1000.00 3.3.1.01.0001 2.1.2.01.0001 | INSS A RECOLHER 03/2012",
                     "C 1000.00 2.1.2.01.0001 3.3.1.01.0001 | INSS A RECOLHER 03/2012",
                     "D 99.00 3.4.1.01.0001 2.1.3.01.0003 | IRPJ A RECOLHER 03/2012",
                     "C 99.00 2.1.3.01.0003 3.4.1.01.0001 | IRPJ A RECOLHER 03/2012",
                     "D 80.00 3.3.1.01.0002 2.1.2.01.0002 | FGTS A RECOLHER 03/2012 - filial 0002 [0002]",
                     "C 80.00 2.1.2.01.0002 3.3.1.01.0002 | FGTS A RECOLHER 03/2012 - filial 0002 [0002]"}));
    EXPECT_EQ(taxRows(4), april);
}

// The tax modules commit their own work while they compute: asked before
// the month is written, they never let another desk number entries in the
// middle of the month's lot. One desk imports a year of taxes while another
// imports purchases into the same books.
TEST_F(TaxSourceTest, TwoDesksImportingAtOnceNeverShareAnEntryNumber)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    descriptions();
    std::atomic<int> failures = 0;
    auto desk = [&](bool taxDesk) {
        auto other = otherDesk();
        kx::integration::IntegrationRequest r = request(1, 12);
        r.ledger.database = other->database.get();
        r.ledger.transaction = other->transaction.get();
        r.individual = true;
        r.chosenCompany = Company;
        r.department = taxDesk ? TaxItem : Entries;
        IntegrationRun run(r);
        run.setRetry(400, 10);
        if (taxDesk) {
            auto fake = std::make_shared<FakeTaxes>();
            fake->slips.insert(Company, slip(100.0, 0, 10.0));
            fake->codes = {{"2089", "IRPJ", 7.0}};
            fake->normalIcms = 5.0;
            fake->computing = [t = other->transaction.get()] {
                t->commitRetaining();
                QThread::msleep(5);
            };
            run.setSource(std::make_unique<TaxSource>(fake));
        } else {
            auto source = std::make_unique<FakeSource>(nullptr, Caixa, Receita);
            source->pauseMs = 5;
            run.setSource(std::move(source));
        }
        try {
            if (run.run() != Outcome::Done)
                ++failures;
        } catch (const DbError &e) {
            ADD_FAILURE() << e.message().toStdString();
            ++failures;
        }
        other->transaction->commit();
    };
    std::thread a(desk, true), b(desk, false);
    a.join();
    b.join();
    db.transaction()->commitRetaining();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'IMP'")).toInt(), 12 * 8);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'ENT'")).toInt(), 12 * 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct N_LANCE) from C_LANCAMENTOS")).toInt(),
              scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt());
    // Each month's taxes are one unbroken run of numbers from their lot's.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'IMP' "
                                    "and N_LANCE - LOTED not between 0 and 7"))
                  .toInt(),
              0);
    for (const auto &[lot, sides] : lotSides(QStringLiteral("IMP")).asKeyValueRange())
        EXPECT_EQ(sides.first, sides.second) << "lote " << lot;
}

// Whatever the modules give, in fractions of a cent too, every lot of the
// taxes balances to the cent, each entry's two rows carry one amount in
// whole cents, and the service tax is the month's base at the rate.
TEST_F(TaxSourceTest, EveryLotBalancesToTheCent)
{
    kx::test::ScriptedDialogs dialogs;
    std::mt19937 random(propertySeed());
    auto money = [&random](int max) { return std::uniform_int_distribution<int>(0, max * 1000)(random) / 1000.0; };
    descriptions();
    const double rate = std::uniform_int_distribution<int>(1, 500)(random) / 100.0;
    company("R", "S", "S", "N", rate);
    std::vector<double> bases(13, 0.0);
    for (int month = 1; month <= 12; ++month)
        for (int n = 0; n < 3; ++n) {
            const double base = money(3000);
            service(Company, in2012(month, 1 + n), month * 10 + n, QVariant(), 1, base);
            bases[size_t(month)] += base;
        }
    exec(QStringLiteral("update O_SERVICO set VALORBC = VALOR"));
    kx::integration::IntegrationRun::Outcome outcome = Outcome::Done;
    for (int month = 1; month <= 12; ++month) {
        for (const int c : {Company, Branch})
            taxes->slips.insert(c, slip(money(9000), money(300), money(2000), money(50), money(50)));
        taxes->codes = {{"2089", "IRPJ", money(4000)}, {"2172", "COFINS", money(4000)}, {"2372", "CSLL", money(900)}};
        taxes->normalIcms = money(7000);
        outcome = runTaxes(month, month);
        ASSERT_EQ(outcome, Outcome::Done);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
    const auto sides = lotSides(QStringLiteral("IMP"));
    EXPECT_GE(sides.size(), 12);
    for (const auto &[lot, s] : sides.asKeyValueRange())
        EXPECT_EQ(s.first, s.second) << "lote " << lot;

    Query q(db.database(), db.transaction());
    q.setSql(QStringLiteral("select D.VR_DEBITO, C.VR_CREDITO, D.HISTORICO, extract(month from D.DATAL) as MES "
                            "from C_LANCAMENTOS D left join C_LANCAMENTOS C on C.LOTE = 'IMP' "
                            "and C.N_LANCE = D.N_LANCE + 1 and C.VR_CREDITO is not null "
                            "where D.LOTE = 'IMP' and D.VR_DEBITO is not null"));
    int entries = 0;
    for (q.open(); !q.eof(); q.next(), ++entries) {
        const double debit = q.asDouble(QStringLiteral("VR_DEBITO"));
        EXPECT_EQ(debit, q.asDouble(QStringLiteral("VR_CREDITO")));
        EXPECT_NEAR(debit * 100, std::round(debit * 100), 1e-6) << debit;
        if (q.asString(QStringLiteral("HISTORICO")).startsWith(QStringLiteral("ISS A RECOLHER"))) {
            const int month = q.asInteger(QStringLiteral("MES"));
            EXPECT_EQ(std::llround(debit * 100),
                      std::llround(kx::bookkeeping::roundCents(bases[size_t(month)] * rate / 100) * 100))
                << month;
        }
    }
    EXPECT_GT(entries, 12 * 4);
}
