#include "bookkeeping/PendingDuplicateList.h"
#include "platform/db/DbError.h"
#include "platform/print/TextPrintJob.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/bookkeeping/report_golden.h"

using namespace kx::bookkeeping;

namespace {

class PendingDuplicatesTest : public BooksTest
{
protected:
    static inline const QString Alfa = QStringLiteral("1.1.2.01.001");
    static inline const QString Beta = QStringLiteral("1.1.2.01.002");

    void SetUp() override
    {
        BooksTest::SetUp();
        addAccount(Beta, 5, QStringLiteral("CLIENTE BETA COMERCIO"));
        addAccount(Alfa, 5, QStringLiteral("CLIENTE ALFA 100% LTDA"));
    }

    qint64 addDuplicate(const QString &doc, const QDate &due, double value, const QString &account,
                        int company = Company)
    {
        const qint64 id = scalar(QStringLiteral("select gen_id(GEN_C_CONC, 1) from RDB$DATABASE")).toLongLong();
        exec(QStringLiteral("insert into C_CONC (ID, COD_EMP, DOC, DATAV, VALOR, N_CONTA) values (:p0, :p1, :p2, :p3, "
                            ":p4, :p5)"),
             {id, company, doc, QDateTime(due, QTime(0, 0)), value, account});
        return id;
    }
};

} // namespace

TEST_F(PendingDuplicatesTest, ListComesByAccountDocumentAndDueDate)
{
    addDuplicate(QStringLiteral("20"), QDate(2024, 5, 10), 50, Beta);
    addDuplicate(QStringLiteral("11"), QDate(2024, 4, 10), 100, Alfa);
    addDuplicate(QStringLiteral("10"), QDate(2024, 6, 10), 70, Alfa);
    addDuplicate(QStringLiteral("10"), QDate(2024, 5, 10), 30, Alfa);
    addDuplicate(QStringLiteral("99"), QDate(2024, 5, 10), 30, Alfa, Company + 1);

    const QList<PendingDuplicate> all = readPendingDuplicates(ledger);
    ASSERT_EQ(all.size(), 4);
    QStringList seen;
    for (const PendingDuplicate &d : all)
        seen << d.account + QLatin1Char('/') + d.doc + QLatin1Char('/') + d.due.toString(Qt::ISODate);
    EXPECT_EQ(seen, QStringList({Alfa + QStringLiteral("/10/2024-05-10"), Alfa + QStringLiteral("/10/2024-06-10"),
                                 Alfa + QStringLiteral("/11/2024-04-10"), Beta + QStringLiteral("/20/2024-05-10")}));
    EXPECT_EQ(all[0].title, QStringLiteral("CLIENTE ALFA 100% LTDA"));
    EXPECT_TRUE(all[0].inChart);
    addDuplicate(QStringLiteral("1"), QDate(2024, 5, 10), 5, QStringLiteral("9.9.9"));
    EXPECT_FALSE(readPendingDuplicates(ledger).constLast().inChart);

    const QList<PendingDuplicate> beta = readPendingDuplicates(ledger, Beta);
    ASSERT_EQ(beta.size(), 1);
    EXPECT_DOUBLE_EQ(beta[0].value, 50);
    EXPECT_TRUE(readPendingDuplicates(ledger, Receita).isEmpty());
}

// The typed text is bound, never pasted into the statement, and the matches
// come in account order.
TEST_F(PendingDuplicatesTest, SearchTakesTheTextLiterallyInAccountOrder)
{
    const struct { const char *typed; QStringList codes; } cases[] = {
        {"cliente", {Alfa, Beta}},
        {"100%", {Alfa}},
        {"%", {Alfa}},
        {"x' or '1'='1", {}},
        {"NINGUEM", {}},
    };
    for (const auto &c : cases) {
        QStringList codes;
        for (const ChartAccountRef &a : accountsTitled(ledger, QString::fromUtf8(c.typed)))
            codes << a.code;
        EXPECT_EQ(codes, c.codes) << c.typed;
    }
}

TEST_F(PendingDuplicatesTest, CorrectionAndDeletionAreCommitted)
{
    const qint64 id = addDuplicate(QStringLiteral("10"), QDate(2024, 5, 10), 30, Alfa);
    const PendingDuplicate read = readPendingDuplicates(ledger).value(0);

    PendingDuplicate edited = read;
    edited.doc = QString();
    EXPECT_EQ(correctDuplicate(ledger, read, edited), DuplicateChange::Invalid);
    edited.doc = QStringLiteral("123456789");
    EXPECT_EQ(correctDuplicate(ledger, read, edited), DuplicateChange::Invalid);
    edited.doc = QStringLiteral("10A");
    edited.due = QDate();
    EXPECT_EQ(correctDuplicate(ledger, read, edited), DuplicateChange::Invalid);

    edited.due = QDate(2024, 7, 1);
    edited.value = 31.5;
    edited.account = Beta;
    EXPECT_EQ(correctDuplicate(ledger, read, edited), DuplicateChange::Done);
    EXPECT_EQ(committed(QStringLiteral("select DOC || '|' || N_CONTA || '|' || VALOR from C_CONC where ID = :p0"), {id})
                  .toString(),
              QStringLiteral("10A|") + Beta + QStringLiteral("|31.50000000000000"));

    EXPECT_EQ(deleteDuplicate(ledger, readPendingDuplicates(ledger).value(0)), DuplicateChange::Done);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_CONC")).toInt(), 0);
}

// Two desks on the same list: a correction never writes over the other
// desk's change, and a row the other desk settled is reported, not lost silently.
TEST_F(PendingDuplicatesTest, TwoDesksNeverOverwriteEachOther)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    const qint64 first = addDuplicate(QStringLiteral("10"), QDate(2024, 5, 10), 30, Alfa);
    const qint64 second = addDuplicate(QStringLiteral("11"), QDate(2024, 6, 10), 40, Alfa);
    const QList<PendingDuplicate> mine = readPendingDuplicates(ledger);
    ASSERT_EQ(mine.size(), 2);

    auto other = otherDesk();
    const Ledger theirs{other->database.get(), other->transaction.get(), Company, Year};
    const QList<PendingDuplicate> theirList = readPendingDuplicates(theirs);

    // They are still changing the first row: ours waits for nothing and says so.
    PendingDuplicate theirEdit = theirList[0];
    theirEdit.value = 35;
    {
        Query hold(other->database.get(), other->transaction.get());
        hold.setSql(QStringLiteral("update C_CONC set VALOR = 35 where ID = :id"));
        hold.setParam(QStringLiteral("id"), first);
        hold.exec();
    }
    PendingDuplicate myEdit = mine[0];
    myEdit.value = 99;
    EXPECT_EQ(correctDuplicate(ledger, mine[0], myEdit), DuplicateChange::ChangedElsewhere);
    other->transaction->commit();
    other->transaction->start();

    // Their change is committed: ours, made on the old figures, is refused.
    EXPECT_EQ(correctDuplicate(ledger, mine[0], myEdit), DuplicateChange::ChangedElsewhere);
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select VALOR from C_CONC where ID = :p0"), {first}).toDouble(), 35);
    EXPECT_EQ(duplicateChangeMessage(DuplicateChange::ChangedElsewhere),
              QStringLiteral("O registro foi alterado por outro usuário"));

    // Read again, the correction goes through.
    const PendingDuplicate fresh = readPendingDuplicates(ledger).value(0);
    myEdit = fresh;
    myEdit.value = 36;
    EXPECT_EQ(correctDuplicate(ledger, fresh, myEdit), DuplicateChange::Done);

    // They settle the second one; our correction and deletion of it are reported.
    EXPECT_EQ(deleteDuplicate(theirs, theirList[1]), DuplicateChange::Done);
    PendingDuplicate late = mine[1];
    late.doc = QStringLiteral("12");
    EXPECT_EQ(correctDuplicate(ledger, mine[1], late), DuplicateChange::Gone);
    EXPECT_EQ(deleteDuplicate(ledger, mine[1]), DuplicateChange::Gone);
    EXPECT_EQ(duplicateChangeMessage(DuplicateChange::Gone), QStringLiteral("O registro foi excluído por outro usuário"));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_CONC where ID = :p0"), {second}).toInt(), 0);
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select VALOR from C_CONC where ID = :p0"), {first}).toDouble(), 36);
}

namespace {

DuplicateReportInput reportInput(int margin)
{
    DuplicateReportInput in;
    in.company = {QStringLiteral("PADARIA PÃO QUENTE LTDA"), QStringLiteral("11.222.333/0001-81"),
                  QStringLiteral("123.456.789"), QStringLiteral("RUA DAS FLORES"), QStringLiteral("100"),
                  QStringLiteral("SALA 2"), QStringLiteral("CENTRO"), QStringLiteral("VITORIA"), QStringLiteral("ES"),
                  QStringLiteral("29000-000")};
    in.margin = margin;
    const QString alfa = QStringLiteral("1.1.2.01.001"), forn = QStringLiteral("2.1.1.01.001");
    in.duplicates = {
        {1, QStringLiteral("000123/1"), QDate(2024, 4, 10), 1234.56, alfa, QStringLiteral("CLIENTE ALFA LTDA")},
        {2, QStringLiteral("000123/2"), QDate(2024, 5, 10), 1234567.8, alfa, QStringLiteral("CLIENTE ALFA LTDA")},
        {3, QStringLiteral("77"), QDate(2024, 4, 30), 0.05, forn, QStringLiteral("FORNECEDOR ÁGUA FRIA")},
        {4, QStringLiteral("88"), QDate(2024, 4, 30), 9.99, QStringLiteral("9.9"), QString(), false},
    };
    return in;
}

QByteArray report(const DuplicateReportInput &in)
{
    kx::print::TextPrintJob job;
    setUpDuplicateReportJob(job);
    writeDuplicateReport(job, in);
    return job.plainTextBytes();
}

} // namespace

TEST(PendingDuplicateReport, MarginsMatchGoldenFiles)
{
    expectMatchesGolden(report(reportInput(0)), QStringLiteral("duplicatas_margem0.txt"));
    expectMatchesGolden(report(reportInput(20)), QStringLiteral("duplicatas_margem20.txt"));
}

TEST(PendingDuplicateReport, CompanyWithoutDuplicatesGetsTheHeaderOnly)
{
    DuplicateReportInput in = reportInput(10);
    in.duplicates.clear();
    expectMatchesGolden(report(in), QStringLiteral("duplicatas_vazio.txt"));
}

// A list past row 85 goes on under the header and the column headings,
// without the account line; the next account starts on the page it fits.
TEST(PendingDuplicateReport, LongListsGoOnUnderTheColumnHeadings)
{
    DuplicateReportInput in = reportInput(0);
    in.duplicates.clear();
    for (int i = 1; i <= 80; ++i)
        in.duplicates << PendingDuplicate{i, QString::number(i), QDate(2024, 1, 1).addDays(i), i * 10.0,
                                          QStringLiteral("1.1.2.01.001"), QStringLiteral("CLIENTE ALFA LTDA")};
    in.duplicates << PendingDuplicate{81, QStringLiteral("1"), QDate(2024, 9, 1), 5,
                                      QStringLiteral("2.1.1.01.001"), QStringLiteral("FORNECEDOR")};
    std::vector<int> seen;
    kx::print::TextPrintJob job;
    setUpDuplicateReportJob(job);
    writeDuplicateReport(job, in, [&](int p) { seen.push_back(p); });
    expectMatchesGolden(job.plainTextBytes(), QStringLiteral("duplicatas_quebra.txt"));
    EXPECT_EQ(seen, (std::vector<int>{98, 100}));
}
