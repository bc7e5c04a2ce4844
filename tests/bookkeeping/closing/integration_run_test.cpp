#include "integration_fixture.h"

#include "bookkeeping/closing/IntegrationLots.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <thread>

using kx::integration::GroupCompany;
using kx::integration::IntegrationRequest;
using kx::integration::IntegrationRun;
using kx::ui::Button;
using Outcome = IntegrationRun::Outcome;

// Company 7 is the head office of a group with the branch 9; company 12
// belongs to another group.
class IntegrationRunTest : public BooksTest
{
protected:
    static constexpr int Branch = 9;
    static constexpr int Payroll = 0; // " Departamento " item of "PES"

    void SetUp() override
    {
        BooksTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '11.222.333/0001-81', ATIVA = 'S', "
                            "MASCARA = '9.9.9.99.999' where COD_EMP = :p0"),
             {Company});
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) "
                            "values (9, 'PADARIA FILIAL', '11.222.333/0002-62', 'S')"));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) "
                            "values (12, 'OUTRA LTDA', '99.888.777/0001-00', 'S')"));
    }

    IntegrationRequest request(int first, int last, int working = Company)
    {
        IntegrationRequest r;
        r.ledger = ledger;
        r.ledger.company = working;
        r.department = Payroll;
        r.firstMonth = first;
        r.lastMonth = last;
        r.user = 3;
        r.logPath = folder.filePath(QStringLiteral("Kordex.log"));
        return r;
    }

    Outcome run(const IntegrationRequest &r, FakeSource *configured = nullptr)
    {
        IntegrationRun run(r);
        auto source = std::make_unique<FakeSource>(&calls, Caixa, Receita);
        if (configured) {
            source->before = configured->before;
            source->check = configured->check;
            source->pauseMs = configured->pauseMs;
            source->monthStarts = configured->monthStarts;
        }
        run.setSource(std::move(source));
        run.onProgress([this](int p) { progress << p; });
        return run.run();
    }

    // N_LANCE/LOTED, COD_FILIAIS and HISTORICO of the lot's rows of a month.
    QStringList rows(int month, int working = Company)
    {
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select N_LANCE, LOTED, COD_FILIAIS, HISTORICO from C_LANCAMENTOS where COD_EMP = :c "
                                "and LOTE = 'PES' and extract(month from DATAL) = :m order by N_LANCE"));
        q.setParam(QStringLiteral("c"), working);
        q.setParam(QStringLiteral("m"), month);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << QStringLiteral("%1/%2 [%3] %4")
                       .arg(q.asInteger(QStringLiteral("N_LANCE")))
                       .arg(q.asInteger(QStringLiteral("LOTED")))
                       .arg(q.asString(QStringLiteral("COD_FILIAIS")), q.asString(QStringLiteral("HISTORICO")));
        return out;
    }

    int count(const QString &condition = QString())
    {
        return scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'PES' ") + condition).toInt();
    }

    QString log()
    {
        QFile f(folder.filePath(QStringLiteral("Kordex.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    QTemporaryDir folder;
    QList<FakeSource::Call> calls;
    QList<int> progress;
};

TEST_F(IntegrationRunTest, EveryRowTakesTheFrameColumnsAndNumbersRunOnAcrossMonthsAndCompanies)
{
    kx::test::ScriptedDialogs dialogs;
    addEntry(QDate(Year, 1, 5), Caixa, 1.0, QVariant(), 57, 57);
    EXPECT_EQ(run(request(3, 4)), Outcome::Done);

    // Months outside, companies in CNPJ order; company 12 is not of the group.
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[0].company, Company);
    EXPECT_EQ(calls[1].company, Branch);
    EXPECT_EQ(calls[3].month, 4);
    EXPECT_EQ(rows(3), (QStringList{QStringLiteral("58/58 [] VENDAS DO MES 03"),
                                    QStringLiteral("59/58 [] VENDAS DO MES 03"),
                                    QStringLiteral("60/60 [0002] VENDAS DO MES 03 - filial 0002"),
                                    QStringLiteral("61/60 [0002] VENDAS DO MES 03 - filial 0002")}));
    EXPECT_EQ(rows(4).first(), QStringLiteral("62/62 [] VENDAS DO MES 04"));
    EXPECT_EQ(rows(4).last(), QStringLiteral("65/64 [0002] VENDAS DO MES 04 - filial 0002"));

    // The rest of the row: the working company, the user, the lot code, the
    // sides and the chart's ID_PLANO; no cost centre, document or N_LANCEF.
    Query q(db.database(), db.transaction());
    q.setSql(QStringLiteral("select L.*, P.ID_PLANO as CHART_ID from C_LANCAMENTOS L join C_PLANO P "
                            "on P.COD_EMP = L.COD_EMP and P.N_CONTA = L.N_CONTA where L.N_LANCE = 60"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInteger(QStringLiteral("COD_EMP")), Company);
    EXPECT_EQ(q.asInteger(QStringLiteral("COD_USUARIO")), 3);
    EXPECT_EQ(q.asDate(QStringLiteral("DATAL")), QDate(Year, 3, 10));
    EXPECT_EQ(q.asString(QStringLiteral("N_CONTA")).trimmed(), Caixa);
    EXPECT_EQ(q.asString(QStringLiteral("CPARTI")).trimmed(), Receita);
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("VR_DEBITO")), 10.5);
    EXPECT_TRUE(q.isNull(QStringLiteral("VR_CREDITO")));
    EXPECT_EQ(q.asInteger(QStringLiteral("ID_PLANO")), q.asInteger(QStringLiteral("CHART_ID")));
    EXPECT_GT(q.asInteger(QStringLiteral("ID_PLANO")), 0);
    for (const char *unset : {"COD_CCUSTO", "N_DOC", "N_LANCEF"})
        EXPECT_TRUE(q.isNull(QString::fromLatin1(unset))) << unset;
    // The progress of each month's records, back to 0 at the end.
    EXPECT_EQ(progress.first(), 0);
    EXPECT_TRUE(progress.contains(100));
    EXPECT_EQ(progress.last(), 0);
}

TEST_F(IntegrationRunTest, NothingChosenOrAnEmptyPeriodWritesNothing)
{
    kx::test::ScriptedDialogs dialogs;
    const struct { int department, first, last; } cases[] = {{Payroll, 5, 4}, {-1, 1, 12}};
    for (const auto &c : cases) {
        IntegrationRequest r = request(c.first, c.last);
        r.department = c.department;
        EXPECT_EQ(run(r), Outcome::Done);
    }
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(count(), 0);
}

TEST_F(IntegrationRunTest, ADepartmentWithoutASourceSaysSo)
{
    IntegrationRequest r = request(3, 3);
    r.department = 7; // "FIN", its source taken out for the test
    const kx::integration::SourceFactory kept = kx::integration::registerSource(QStringLiteral("FIN"), {});
    EXPECT_EQ(IntegrationRun(r).run(), Outcome::NoSource);
    kx::integration::registerSource(QStringLiteral("FIN"), [] {
        return std::make_unique<FakeSource>(nullptr, BooksTest::Banco, BooksTest::Fornecedor);
    });
    EXPECT_EQ(IntegrationRun(r).run(), Outcome::Done);
    kx::integration::registerSource(QStringLiteral("FIN"), {});
    EXPECT_EQ(IntegrationRun(r).run(), Outcome::NoSource);
    kx::integration::registerSource(QStringLiteral("FIN"), kept);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'FIN'")).toInt(), 4);
    // The purchase invoices, the taxes and the cash items have theirs.
    EXPECT_NE(kx::integration::createSource(QStringLiteral("FIN")), nullptr);
    EXPECT_NE(kx::integration::createSource(QStringLiteral("ENT")), nullptr);
    EXPECT_NE(kx::integration::createSource(QStringLiteral("IMP")), nullptr);
}

TEST_F(IntegrationRunTest, TheGuardAsksOncePerMonthYesReplacesAndNoSkips)
{
    kx::test::ScriptedDialogs dialogs;
    run(request(3, 4));
    const QStringList april = rows(4);
    calls.clear();

    dialogs.answer(Button::Yes).answer(Button::No);
    EXPECT_EQ(run(request(3, 4)), Outcome::Done);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Já houve importação para o período 01/03/2024 a 31/03/2024, "
                                                      "deseja eliminar os registros para permitir nova importação ? "));
    EXPECT_EQ(dialogs.shown()[1].text, IntegrationRun::reimportQuestion(QDate(Year, 4, 1), QDate(Year, 4, 30)));
    // March written anew after the highest number left (April's 8); April kept as it was.
    EXPECT_EQ(rows(3).first(), QStringLiteral("9/9 [] VENDAS DO MES 03"));
    EXPECT_EQ(rows(3).size(), 4);
    EXPECT_EQ(rows(4), april);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].month, 3);
    // One log line per deleted row, each confirmed.
    EXPECT_EQ(log().count(QStringLiteral(" (confirmado pelo usuário)\r\n")), 4);
    EXPECT_EQ(log().count(QStringLiteral("\r\n")), 4);
}

// Started from the head office or from the branch, the whole group asks
// once and leaves one set of rows: the rows of both passes are replaced.
TEST_F(IntegrationRunTest, TheWholeGroupAsksOnceFromEitherCompanyAndLeavesOneSetOfRows)
{
    for (const int working : {Company, Branch}) {
        SCOPED_TRACE(working);
        kx::test::ScriptedDialogs dialogs;
        run(request(3, 3, working));
        EXPECT_TRUE(dialogs.shown().isEmpty());
        dialogs.answer(Button::Yes);
        run(request(3, 3, working));
        EXPECT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(rows(3, working).size(), 4);
        EXPECT_EQ(count(QStringLiteral("and COD_FILIAIS = '0002'")), 2);
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
    }
}

// "Individual" replaces only the chosen company's rows: a branch's by its
// number, the head office's by having none.
TEST_F(IntegrationRunTest, AnIndividualRerunReplacesOnlyTheChosenCompanysRows)
{
    const struct { int chosen; const char *kept; const char *replaced; } cases[] = {
        {Branch, "COD_FILIAIS is null", "COD_FILIAIS = '0002'"},
        {Company, "COD_FILIAIS = '0002'", "COD_FILIAIS is null"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        kx::test::ScriptedDialogs dialogs;
        run(request(3, 3));
        const auto ids = [&](const char *which) {
            return scalar(QStringLiteral("select list(ID) from C_LANCAMENTOS where ") + QString::fromLatin1(which))
                .toString();
        };
        const QString kept = ids(c.kept), before = ids(c.replaced);

        IntegrationRequest r = request(3, 3);
        r.individual = true;
        r.chosenCompany = c.chosen;
        dialogs.answer(Button::Yes);
        run(r);
        EXPECT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(count(), 4);
        EXPECT_EQ(ids(c.kept), kept);
        EXPECT_NE(ids(c.replaced), before);
        EXPECT_EQ(count(QStringLiteral("and ") + QString::fromLatin1(c.replaced)), 2);
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
    }
}

TEST_F(IntegrationRunTest, AClosedYearIsRefusedAndNothingIsWritten)
{
    kx::test::ScriptedDialogs dialogs;
    addEntry(QDate(Year, 12, 31), Receita, 5.0, QVariant(), 1, 1, QStringLiteral("F12"));
    EXPECT_EQ(run(request(1, 12)), Outcome::YearClosed);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(count(), 0);
}

// A database error in April undoes all of April (the guard's deletions
// included) and names the company and month; March stays committed.
TEST_F(IntegrationRunTest, AFailureUndoesItsWholeMonthAndKeepsTheMonthsBefore)
{
    kx::test::ScriptedDialogs dialogs;
    run(request(4, 4));
    const QStringList oldApril = rows(4);

    FakeSource failing(nullptr, QString(), QString());
    failing.before = [this](const kx::integration::IntegrationMonth &m) {
        if (m.month == 4 && m.company.code == Branch) {
            Query bad(db.database(), db.transaction());
            bad.setSql(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP) values (0, 0)")); // NOT NULL columns
            bad.exec();
        }
        return FakeSource::Outcome::Done;
    };
    dialogs.answer(Button::Yes);
    QString message;
    try {
        run(request(3, 5), &failing);
    } catch (const DbError &e) {
        message = e.message();
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("A importação parou na empresa 9 - PADARIA FILIAL, mês 04/2024")))
        << message.toStdString();
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'PES' and "
                                       "extract(month from DATAL) = 3")).toInt(), 4);
    EXPECT_EQ(rows(4), oldApril);
    EXPECT_EQ(count(QStringLiteral("and extract(month from DATAL) = 5")), 0);
    EXPECT_FALSE(log().contains(QStringLiteral("VENDAS DO MES 04"))) << "nothing of April was deleted";
}

// A company the source's check gives up keeps its earlier rows: the guard
// asks about and replaces only those of the companies that write again. An
// error of the check names the company and the month.
TEST_F(IntegrationRunTest, ACompanyGivenUpBeforeTheGuardKeepsItsRows)
{
    kx::test::ScriptedDialogs dialogs;
    run(request(3, 3));
    const QStringList before = rows(3);
    ASSERT_EQ(before.size(), 4);

    FakeSource source(nullptr, QString(), QString());
    source.check = [](const kx::integration::IntegrationMonth &m) {
        return m.company.code == Branch ? FakeSource::Outcome::SkipCompany : FakeSource::Outcome::Done;
    };
    dialogs.answer(Button::Yes);
    run(request(3, 3), &source);
    const QStringList after = rows(3);
    EXPECT_EQ(after, (QStringList{before[2], before[3], "5/5 [] VENDAS DO MES 03", "6/5 [] VENDAS DO MES 03"}))
        << "the head office's rows again, the branch's kept";
    EXPECT_EQ(calls.size(), 3) << "the branch is not written";
    EXPECT_FALSE(log().contains(QStringLiteral("filial"))) << "nothing of the branch was deleted";

    source.check = [](const kx::integration::IntegrationMonth &) { return FakeSource::Outcome::SkipCompany; };
    run(request(3, 3), &source);
    EXPECT_EQ(rows(3), after) << "nobody writes: nothing asked, nothing deleted";

    source.check = [this](const kx::integration::IntegrationMonth &m) {
        if (m.company.code == Branch) {
            Query bad(db.database(), db.transaction());
            bad.setSql(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP) values (0, 0)"));
            bad.exec();
        }
        return FakeSource::Outcome::Done;
    };
    QString message;
    try {
        run(request(3, 3), &source);
    } catch (const DbError &e) {
        message = e.message();
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("A importação parou na empresa 9 - PADARIA FILIAL, mês 03/2024")))
        << message.toStdString();
}

TEST_F(IntegrationRunTest, ASourceGivingUpACompanyLeavesItOutOfTheLaterMonths)
{
    kx::test::ScriptedDialogs dialogs;
    FakeSource source(nullptr, QString(), QString());
    source.before = [](const kx::integration::IntegrationMonth &m) {
        return m.company.code == Branch ? FakeSource::Outcome::SkipCompany : FakeSource::Outcome::Done;
    };
    run(request(3, 5), &source);
    EXPECT_EQ(calls.size(), 4); // the branch once, the head office every month
    EXPECT_EQ(count(QStringLiteral("and COD_FILIAIS is not null")), 0);

    calls.clear();
    source.before = [](const kx::integration::IntegrationMonth &m) {
        return m.month == 4 ? FakeSource::Outcome::StopRun : FakeSource::Outcome::Done;
    };
    dialogs.answer(Button::Yes).answer(Button::Yes);
    EXPECT_EQ(run(request(3, 5), &source), Outcome::Stopped);
    EXPECT_EQ(calls.size(), 3);
}

// A company with nothing in a month keeps that month's rows, and its later
// months are offered again.
TEST_F(IntegrationRunTest, ACompanyWithNothingInAMonthKeepsItsRowsAndIsOfferedTheNextMonth)
{
    kx::test::ScriptedDialogs dialogs;
    FakeSource source(nullptr, QString(), QString());
    run(request(3, 4), &source);
    ASSERT_EQ(count(QStringLiteral("and COD_FILIAIS = '0002'")), 4);
    calls.clear();
    source.check = [](const kx::integration::IntegrationMonth &m) {
        return m.company.code == Branch && m.month == 3 ? FakeSource::Outcome::SkipMonth : FakeSource::Outcome::Done;
    };
    dialogs.answer(Button::Yes).answer(Button::Yes);
    run(request(3, 4), &source);
    EXPECT_EQ(calls.size(), 3); // the head office twice, the branch in April
    EXPECT_EQ(count(), 8) << "the branch's March kept, everything else written anew";
    EXPECT_EQ(count(QStringLiteral("and COD_FILIAIS = '0002' and extract(month from DATAL) = 3 and N_LANCE < 5")), 2);
}

// A source that stops the run undoes the month it stopped in, the rows of
// the companies before it included; the months before stay.
TEST_F(IntegrationRunTest, AStoppedRunUndoesTheMonthItStoppedIn)
{
    kx::test::ScriptedDialogs dialogs;
    FakeSource source(nullptr, QString(), QString());
    source.before = [](const kx::integration::IntegrationMonth &m) {
        return m.month == 4 && m.company.code == Branch ? FakeSource::Outcome::StopRun : FakeSource::Outcome::Done;
    };
    EXPECT_EQ(run(request(3, 5), &source), Outcome::Stopped);
    EXPECT_EQ(calls.size(), 4);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'PES' and "
                                       "extract(month from DATAL) = 3")).toInt(), 4);
    EXPECT_EQ(count(QStringLiteral("and extract(month from DATAL) > 3")), 0);
}

// Two desks running integrations of the same company at the same time
// never hand out one entry number twice, and each lot's rows stay together.
TEST_F(IntegrationRunTest, TwoDesksRunningAtOnceNeverShareAnEntryNumber)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    addEntry(QDate(Year, 1, 5), Caixa, 1.0, QVariant(), 57, 57);
    auto desk = [this](int department) {
        auto other = otherDesk();
        IntegrationRequest r = request(1, 12);
        r.ledger.database = other->database.get();
        r.ledger.transaction = other->transaction.get();
        r.department = department;
        IntegrationRun run(r);
        auto source = std::make_unique<FakeSource>(nullptr, Caixa, Receita);
        source->pauseMs = 5; // between reading the largest number and writing after it
        run.setSource(std::move(source));
        run.setRetry(400, 10);
        run.run();
        other->transaction->commit();
    };
    std::thread a(desk, Payroll), b(desk, 3);
    a.join();
    b.join();
    db.transaction()->commitRetaining();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE in ('PES', 'ENT')")).toInt(), 96);
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct N_LANCE) from C_LANCAMENTOS")).toInt(),
              scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt());
    // Each lot is its number and the next: two rows, LOTED the first's.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where N_LANCE not in (LOTED, LOTED + 1)")).toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("select max(N_LANCE) from C_LANCAMENTOS")).toInt(), 57 + 96);
}

// A desk that found the month empty while another desk was importing it
// finds the other's rows once it holds the numbering, and asks about them
// instead of writing a second set beside them.
TEST_F(IntegrationRunTest, TwoDesksImportingOneMonthAtOnceLeaveOneSetOfRows)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    const struct { Button answer; const char *written; } cases[] = {
        {Button::Yes, "this desk's"},  // the other desk's rows replaced
        {Button::No, "the other's"},   // the other desk's rows kept, nothing added
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(c.answer);
        FakeSource meanwhile(nullptr, Caixa, Receita);
        QString othersIds;
        meanwhile.monthStarts = [&](int) {
            auto other = otherDesk();
            IntegrationRequest r = request(3, 3);
            r.ledger.database = other->database.get();
            r.ledger.transaction = other->transaction.get();
            IntegrationRun run(r);
            run.setSource(std::make_unique<FakeSource>(nullptr, Caixa, Receita));
            ASSERT_EQ(run.run(), Outcome::Done);
            other->transaction->commit();
            othersIds = committed(QStringLiteral("select list(ID) from C_LANCAMENTOS")).toString();
        };
        EXPECT_EQ(run(request(3, 3), &meanwhile), Outcome::Done);
        db.transaction()->commitRetaining();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, IntegrationRun::reimportQuestion(QDate(Year, 3, 1), QDate(Year, 3, 31)));
        EXPECT_EQ(count(), 4);
        EXPECT_EQ(scalar(QStringLiteral("select count(distinct N_LANCE) from C_LANCAMENTOS")).toInt(), 4);
        const QString ids = scalar(QStringLiteral("select list(ID) from C_LANCAMENTOS")).toString();
        if (c.answer == Button::Yes)
            EXPECT_NE(ids, othersIds);
        else
            EXPECT_EQ(ids, othersIds);
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
        db.transaction()->commitRetaining();
    }
}

TEST(IntegrationFrame, MaskWidthBranchMarksAndChartCodes)
{
    const struct { const char *mask; int width; } masks[] = {
        {"9.9.9.99.999", 3}, {" 9.99.9999 ", 4}, {"999999", 49}, {"", 49}, {"9.", 0}};
    for (const auto &m : masks)
        EXPECT_EQ(IntegrationRun::maskWidth(QString::fromLatin1(m.mask)), m.width) << m.mask;
    const struct { const char *cnpj; bool head; const char *mark; } companies[] = {
        {"11.222.333/0001-81", true, ""}, {"11.222.333/0002-62", false, "0002"},
        {"123.456.789-09", false, ""}, {"", false, ""}};
    for (const auto &c : companies) {
        GroupCompany company{1, QString::fromLatin1(c.cnpj), QString()};
        EXPECT_EQ(company.headOffice(), c.head) << c.cnpj;
        EXPECT_EQ(company.branchMark(), QString::fromLatin1(c.mark)) << c.cnpj;
    }
    EXPECT_EQ(kx::integration::chartCode(QStringLiteral(" 1.1.1 ")), QStringLiteral("1.1.1").leftJustified(20));
    EXPECT_EQ(IntegrationRun::invalidMonth(QStringLiteral("13"), QStringLiteral("2024")),
              QStringLiteral("'01/13/2024' não é uma data válida"));
    EXPECT_EQ(IntegrationRun::invalidMonth(QStringLiteral("1x"), QStringLiteral("2024")),
              QStringLiteral("'01/1x/2024' não é uma data válida"));
    EXPECT_TRUE(IntegrationRun::invalidMonth(QStringLiteral("02"), QStringLiteral("2024")).isEmpty());
}

TEST(IntegrationFrame, TheLotCodeTableNamesEveryDepartmentInItemOrder)
{
    const QStringList expected = {QStringLiteral("PES"), QStringLiteral("PDT"), QStringLiteral("PCH"),
                                  QStringLiteral("ENT"), QStringLiteral("SAI"), QStringLiteral("SER"),
                                  QStringLiteral("IMP"), QStringLiteral("FIN"), QStringLiteral("EXT"),
                                  QStringLiteral("PGF")};
    for (int item = 0; item < expected.size(); ++item)
        EXPECT_EQ(kx::integration::department(item)->code, expected[item]);
    EXPECT_EQ(kx::integration::department(10), nullptr);
    EXPECT_EQ(kx::integration::department(-1), nullptr);
    EXPECT_EQ(kx::integration::department(8)->descriptions, QStringLiteral("NNN"));
    EXPECT_EQ(kx::integration::department(9)->descriptions, QStringLiteral("NNN"));
    EXPECT_EQ(kx::integration::departmentCaptions().value(2), QStringLiteral("Pessoal  (PCH - Cód.do CH)"));
}
