#include "bookkeeping/LalurEntries.h"
#include "tests/bookkeeping/bk_fixture.h"

#include <set>
#include <thread>

using namespace kx::bookkeeping::lalur;

class LalurEntriesTest : public BooksTest
{
protected:
    LalurEntry sample() const
    {
        LalurEntry e;
        e.data = QDate(Year, 3, 10);
        e.contaA = QStringLiteral("2.01.01");
        e.historico = QStringLiteral("MULTA DE TRANSITO");
        e.valor = 150.25;
        return e;
    }
};

TEST(LalurEntryInput, DateNumberAndDescriptionOfTheEditPage)
{
    LalurEntry altered;
    altered.nLance = 41;
    const struct { const char *dayMonth; int year; const char *number; bool ok; QVariant nLanceNew; QVariant nLanceAltered; } cases[] = {
        {"10/03", 2024, "", true, QVariant(), 41},
        {"10/03", 2024, "0", true, QVariant(), 41},
        {"10/03", 2024, " 7 ", true, 7, 7},
        {"29/02", 2024, "", true, QVariant(), 41},
        {"29/02", 2023, "", false, {}, {}},
        {"31/02", 2024, "", false, {}, {}},
        {"  /  ", 2024, "", false, {}, {}},
        {"10/03", 2024, "7A", false, {}, {}},
    };
    for (const auto &c : cases) {
        const EntryInput in{QString::fromLatin1(c.dayMonth), c.year, QStringLiteral("  ALUGUEL  "),
                            QString::fromLatin1(c.number), 12.5};
        SCOPED_TRACE(std::string(c.dayMonth) + " " + std::to_string(c.year) + " " + c.number);
        if (!c.ok) {
            try {
                applyInput(LalurEntry{}, in);
                FAIL() << "should fail";
            } catch (const LalurError &e) {
                EXPECT_EQ(e.message(), QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
            }
            continue;
        }
        const LalurEntry fresh = applyInput(LalurEntry{}, in);
        EXPECT_EQ(fresh.nLance, c.nLanceNew);
        EXPECT_EQ(fresh.historico, QStringLiteral("ALUGUEL"));
        EXPECT_EQ(fresh.data.year(), c.year);
        EXPECT_DOUBLE_EQ(fresh.valor, 12.5);
        EXPECT_EQ(applyInput(altered, in).nLance.toInt(), c.nLanceAltered.toInt());
    }
}

TEST(LalurDescriptionText, CaretStopsAtTheGapOfAStandardDescription)
{
    const QString withGap = withDescription(QString(), QStringLiteral("PAGAMENTO NF  REF"));
    EXPECT_EQ(withGap, QStringLiteral("PAGAMENTO NF  REF "));
    EXPECT_EQ(descriptionCaret(withGap), 13); // right after "PAGAMENTO NF "
    const QString plain = withDescription(QString(), QStringLiteral("ALUGUEL DO MES"));
    EXPECT_EQ(descriptionCaret(plain), 15); // after the blank that ends it
    EXPECT_EQ(withDescription(QStringLiteral("ANTES"), QStringLiteral("DEPOIS")), QStringLiteral("ANTES\nDEPOIS "));
    EXPECT_EQ(descriptionCaret(QString(300, QLatin1Char('X'))), 199);
}

TEST_F(LalurEntriesTest, StandardDescriptionsFoundByCodeOrWordWithTheTextBound)
{
    const struct { const char *cod, *hist; } rows[] = {
        {"012", "PAGAMENTO DE ALUGUEL"}, {"120", "CONTA D'AGUA DO MES"}, {"200", "REF 12 PARCELAS"}, {"3AL", "OUTRO"}};
    for (const auto &r : rows)
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (:p0, 'NNN', :p1, :p2)"),
             {Company, QString::fromLatin1(r.cod), QString::fromLatin1(r.hist)});
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (:p0, 'PES', '012', 'X')"),
         {Company});
    auto codes = [&](const QString &typed) {
        const kx::data::ConsultaSql q = standardDescriptions(Company, typed);
        Query query(db.database(), db.transaction());
        query.setSql(q.sql);
        for (auto it = q.params.begin(); it != q.params.end(); ++it)
            query.setParam(it.key(), it.value());
        QStringList found;
        for (query.open(); !query.eof(); query.next())
            found << query.asString(QStringLiteral("COD_HIST")).trimmed();
        return found.join(QLatin1Char(','));
    };
    EXPECT_EQ(codes(QStringLiteral("12")), QStringLiteral("012,120")); // codes only, not "REF 12"
    EXPECT_EQ(codes(QStringLiteral("aluguel")), QStringLiteral("012"));
    EXPECT_EQ(codes(QStringLiteral("al")), QStringLiteral("012,3AL")); // descriptions or codes
    EXPECT_EQ(codes(QStringLiteral("d'agua")), QStringLiteral("120"));
    EXPECT_EQ(codes(QStringLiteral("%")), QString());
    EXPECT_EQ(codes(QString()), QStringLiteral("012,120,200,3AL"));
}

TEST_F(LalurEntriesTest, InsertUpdateAndDeleteKeepEveryColumn)
{
    LalurEntries entries(ledger);
    LalurEntry e = sample();
    e.nLance = 12;
    e.contaBDb = QStringLiteral("3.01.01");
    e.id = entries.insert(e, 5);
    EXPECT_GT(e.id, 0);
    const LalurEntry read = entries.read(e.id);
    EXPECT_EQ(read.data, e.data);
    EXPECT_EQ(read.contaA, e.contaA);
    EXPECT_EQ(read.contaBDb, e.contaBDb);
    EXPECT_TRUE(read.contaBCr.isEmpty());
    EXPECT_EQ(read.nLance.toInt(), 12);
    EXPECT_DOUBLE_EQ(read.valor, 150.25);
    EXPECT_EQ(committed(QStringLiteral("select COD_USUARIO from C_LANCAL where ID = :p0"), {e.id}).toInt(), 5);

    LalurEntry changed = read;
    changed.contaBDb.clear();
    changed.contaBCr = QStringLiteral("3.01.01");
    changed.valor = 99.99;
    entries.update(changed, read);
    EXPECT_EQ(entries.read(e.id).contaBCr, QStringLiteral("3.01.01"));
    EXPECT_TRUE(committed(QStringLiteral("select CONTA_LALUR_B_DB from C_LANCAL where ID = :p0"), {e.id}).isNull());

    entries.remove(e.id);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAL")).toInt(), 0);
}

TEST_F(LalurEntriesTest, TwoDesksAddingEntriesNeverShareANumber)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    auto desk = otherDesk();
    kx::bookkeeping::Ledger theirs{desk->database.get(), desk->transaction.get(), Company, Year};
    std::vector<int> mine, other;
    std::thread t([&] {
        for (int i = 0; i < 15; ++i)
            other.push_back(LalurEntries(theirs).insert(sample(), 2));
    });
    for (int i = 0; i < 15; ++i)
        mine.push_back(LalurEntries(ledger).insert(sample(), 1));
    t.join();
    std::set<int> ids(mine.begin(), mine.end());
    ids.insert(other.begin(), other.end());
    EXPECT_EQ(ids.size(), 30u);
    EXPECT_EQ(committed(QStringLiteral("select count(distinct ID) from C_LANCAL where COD_EMP = :p0"), {Company}).toInt(), 30);
}

TEST_F(LalurEntriesTest, ASaveNeverOverwritesAnotherDesksChange)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    LalurEntries entries(ledger);
    const int id = entries.insert(sample(), 1);
    const LalurEntry read = entries.read(id);

    auto desk = otherDesk();
    LalurEntries theirs(kx::bookkeeping::Ledger{desk->database.get(), desk->transaction.get(), Company, Year});
    LalurEntry theirChange = theirs.read(id);
    theirChange.valor = 300.0;
    theirs.update(theirChange, theirs.read(id));

    LalurEntry mine = read;
    mine.historico = QStringLiteral("OUTRO TEXTO");
    try {
        entries.update(mine, read);
        FAIL() << "the other desk's value must stay";
    } catch (const LalurError &e) {
        EXPECT_EQ(e.message(), LalurEntries::ChangedElsewhere);
    }
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select VALOR from C_LANCAL where ID = :p0"), {id}).toDouble(), 300.0);

    // An entry deleted elsewhere is not brought back by a save either.
    theirs.remove(id);
    try {
        entries.update(mine, read);
        FAIL() << "the entry is gone";
    } catch (const LalurError &e) {
        EXPECT_EQ(e.message(), LalurEntries::ChangedElsewhere);
    }
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAL")).toInt(), 0);
}
