#include "updater/lookup/LookupImport.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "tests/support/Desk.h"
#include "tests/support/TestDatabase.h"
#include "tests/updater/UpdaterTestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace kx::lookup;
using namespace kx::updater::test;

namespace {

// A database with two small lookup tables of its own (one with a date and a
// column order that differs from the file's), and the lookup files beside it.
class LookupImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        exec(QStringLiteral("CREATE TABLE T_FERIADO (NOME VARCHAR(40), DATA DATE NOT NULL, COD INTEGER NOT NULL,"
                            " VALOR DOUBLE PRECISION, CONSTRAINT PK_T_FERIADO PRIMARY KEY (COD))"));
        exec(QStringLiteral("CREATE TABLE T_COR (COD CHAR(1) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(15))"));
        exec(QStringLiteral("INSERT INTO T_FERIADO (NOME, DATA, COD) VALUES ('antigo', '2000-01-01', 99)"));
        exec(QStringLiteral("INSERT INTO T_COR (COD, DESCRICAO) VALUES ('Z', 'antiga')"));
    }

    void exec(const QString &sql) { execSql(db.database(), db.transaction(), sql); }
    QStringList rows(const QString &sql) { return rowsOf(db.database(), db.transaction(), sql); }
    QString file(const QString &name) const { return QDir(db.folder()).filePath(name); }

    void writeData(const QStringList &feriadoRows)
    {
        QStringList lines = {padded(QStringLiteral("T_COR"), QStringLiteral("COD(001,001,C);DESCRICAO(003,015,C)")),
                             QStringLiteral("2 Branca"), QStringLiteral("8 Parda"), QStringLiteral("*"),
                             padded(QStringLiteral("T_FERIADO"),
                                    QStringLiteral("COD(001,003,N);NOME(005,030,C);DATA(036,010,D);VALOR(047,008,N)"))};
        lines << feriadoRows << QStringLiteral("*");
        writeLines(file(LookupImport::DataFile), lines);
    }

    void writeStamps(const QString &name, const QString &feriado, const QString &cor)
    {
        writeLines(file(name), {padded(QStringLiteral("T_FERIADO"), feriado), padded(QStringLiteral("T_COR"), cor)});
    }

    TestDatabase db{TestDatabase::Template::Empty};
};

const QStringList kFeriados = {
    QStringLiteral("1   Ano novo                       01/01/2024 1.5"),
    QStringLiteral("2   Dia d'Ajuda                    31/12/2023"),
};

} // namespace

TEST_F(LookupImportTest, ChangedStampReloadsExactlyItsTable)
{
    writeData(kFeriados);
    writeStamps(LookupImport::ShippedStamps, QStringLiteral("B"), QStringLiteral("A"));
    writeStamps(LookupImport::AppliedStamps, QStringLiteral("A"), QStringLiteral("A"));
    LookupImport import(db.database(), db.folder());
    import.run(LookupImport::Scope::ChangedStamps);

    EXPECT_EQ(import.reloaded(), QStringList({"T_FERIADO"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COD, NOME, DATA, VALOR FROM T_FERIADO ORDER BY COD")),
              QStringList({"1|Ano novo|2024-01-01|1.5", "2|Dia d'Ajuda|2023-12-31|<null>"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COD, DESCRICAO FROM T_COR")), QStringList({"Z|antiga"}));
    // the layout work file describes the last generic section loaded
    EXPECT_TRUE(QString::fromLatin1(fileBytes(file(LookupImport::LayoutWorkFile))).startsWith(QStringLiteral("COD")));
}

TEST_F(LookupImportTest, EqualStampsTouchNothingAndEmptyShippedStampsLoadNothingOnANewInstallation)
{
    writeData(kFeriados);
    writeStamps(LookupImport::ShippedStamps, QStringLiteral("A"), QStringLiteral("A"));
    writeStamps(LookupImport::AppliedStamps, QStringLiteral("A"), QStringLiteral("A"));
    LookupImport import(db.database(), db.folder());
    import.run(LookupImport::Scope::ChangedStamps);
    EXPECT_TRUE(import.reloaded().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT COD FROM T_FERIADO")), QStringList({"99"}));

    // no applied stamps at all: a table shipped without a stamp stays as it is
    QFile::remove(file(LookupImport::AppliedStamps));
    writeStamps(LookupImport::ShippedStamps, QString(), QStringLiteral("A"));
    import.run(LookupImport::Scope::ChangedStamps);
    EXPECT_EQ(import.reloaded(), QStringList({"T_COR"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COD FROM T_FERIADO")), QStringList({"99"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COD FROM T_COR ORDER BY COD")), QStringList({"2", "8"}));
}

TEST_F(LookupImportTest, AllTablesScopeReloadsEveryListedTable)
{
    writeData(kFeriados);
    writeStamps(LookupImport::ShippedStamps, QStringLiteral("A"), QStringLiteral("A"));
    writeStamps(LookupImport::AppliedStamps, QStringLiteral("A"), QStringLiteral("A"));
    LookupImport import(db.database(), db.folder());
    import.run(LookupImport::Scope::AllTables);
    EXPECT_EQ(import.reloaded(), QStringList({"T_FERIADO", "T_COR"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM T_FERIADO")), QStringList({"2"}));
}

TEST_F(LookupImportTest, AFailingRowLeavesThePreviousContent)
{
    // the second row repeats the key: the database refuses it
    writeData({kFeriados[0], QStringLiteral("1   Repetido                       02/01/2024")});
    writeStamps(LookupImport::ShippedStamps, QStringLiteral("B"), QStringLiteral("A"));
    LookupImport import(db.database(), db.folder());
    try {
        import.run(LookupImport::Scope::AllTables);
        ADD_FAILURE() << "no error";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("T_FERIADO, linha 7"))) << e.message().toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COD, NOME FROM T_FERIADO")), QStringList({"99|antigo"}));

    // a malformed value is caught before the table is touched
    writeData({QStringLiteral("x   Errado                         02/01/2024")});
    EXPECT_THROW(import.run(LookupImport::Scope::AllTables), LookupError);
    EXPECT_EQ(rows(QStringLiteral("SELECT COD FROM T_FERIADO")), QStringList({"99"}));
}

// Another desk holds a changed, not yet saved row of a table to reload: the
// reload says so at once instead of waiting on that desk, and the table keeps
// its rows, the other desk's change included once it saves.
TEST_F(LookupImportTest, ATableAnotherDeskIsChangingIsReportedAtOnce)
{
    const auto server = kx::test::startServer();
    if (!server)
        GTEST_SKIP() << "no Firebird server package";
    db.openThrough(server->prefix(), server->password());
    writeData(kFeriados);
    writeStamps(LookupImport::ShippedStamps, QStringLiteral("B"), QStringLiteral("B"));
    kx::test::Desk outra(server->location(db.path()), server->password());
    {
        Query q(outra.database.get(), outra.transaction.get());
        q.setSql(QStringLiteral("UPDATE T_COR SET DESCRICAO = 'da outra mesa' WHERE COD = 'Z'"));
        q.exec();
    }
    LookupImport import(db.database(), db.folder());
    try {
        import.run(LookupImport::Scope::AllTables);
        ADD_FAILURE() << "no error";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict());
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A tabela T_COR não foi atualizada"))) << e.message().toStdString();
    }
    outra.transaction->commit();
    db.transaction()->commitRetaining();
    EXPECT_EQ(rows(QStringLiteral("SELECT COD, DESCRICAO FROM T_COR")), QStringList({"Z|da outra mesa"}));
}

TEST_F(LookupImportTest, MissingFilesAreReadErrors)
{
    LookupImport import(db.database(), db.folder());
    EXPECT_THROW(import.run(LookupImport::Scope::ChangedStamps), LookupError); // no TabTxtV.txt
    writeStamps(LookupImport::ShippedStamps, QStringLiteral("B"), QStringLiteral("A"));
    EXPECT_THROW(import.run(LookupImport::Scope::ChangedStamps), LookupError); // no TabTxtD.txt
}

TEST(LookupReplaceTable, TheLastSectionOfATableIsWhatRemains)
{
    TestDatabase db;
    LookupSection first{QStringLiteral("T_RACA"), 1, {}, {}};
    first.rows << LookupRow{{"COD_RACA", "DESCRICAO"}, {QStringLiteral("1"), QStringLiteral("Indígena")}, 2};
    LookupSection second{QStringLiteral("T_RACA"), 4, {}, {}};
    second.rows << LookupRow{{"COD_RACA", "DESCRICAO"}, {QStringLiteral("2"), QStringLiteral("Branca")}, 5};
    replaceTable(db.database(), QStringLiteral("T_RACA"), {first, second});
    EXPECT_EQ(rowsOf(db.database(), db.transaction(), QStringLiteral("SELECT COD_RACA, DESCRICAO FROM T_RACA")),
              QStringList({"2|Branca"}));
    EXPECT_THROW(replaceTable(db.database(), QStringLiteral("T_RACA; DROP TABLE X"), {first}), LookupError);
}
