#include "updater/Updater.h"

#include "data/ScriptInstaller.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "tests/updater/UpdaterFolder.h"
#include "updater/lookup/LookupFiles.h"
#include "data/SchemaCatalog.h"
#include "updater/UpdaterError.h"
#include "updater/ScriptTables.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kx::updater;
using namespace kx::updater::test;

namespace {

const QDateTime kFirstRun(QDate(2026, 12, 1), QTime(9, 30, 0));
const QDateTime kSecondRun(QDate(2027, 1, 5), QTime(14, 0, 0));

int shippedRows(const QString &folder, const QString &table)
{
    const auto sections = kx::lookup::LookupDataFile::read(folder + QStringLiteral("TabTxtD.txt")).sectionsOf(table);
    return sections.isEmpty() ? 0 : int(sections.last().rows.size());
}

// Lookup files of the test's own: T_RACA and T_NAC with the stamps given.
void writeLookup(const UpdaterFolder &folder, const QString &file, const QString &raca, const QString &nac)
{
    writeLines(folder.file(file), {padded(QStringLiteral("T_RACA"), raca), padded(QStringLiteral("T_NAC"), nac)});
}

void writeLookupData(const UpdaterFolder &folder, const QStringList &racaRows)
{
    writeLines(folder.file(QStringLiteral("TabTxtD.txt")),
               QStringList{padded(QStringLiteral("T_NAC"), QStringLiteral("COD_NAC(001,002,C);DESCRICAO(004,020,C)")),
                           QStringLiteral("10 Brasileira"), QStringLiteral("*"),
                           padded(QStringLiteral("T_RACA"), QStringLiteral("COD_RACA(001,001,C);DESCRICAO(003,015,C)"))}
                   + racaRows + QStringList{QStringLiteral("*")});
}

} // namespace

TEST(UpdaterInstall, AnEmptyFolderGetsTheWholeStructureTheLookupTablesAndTheParametersRow)
{
    UpdaterFolder folder;
    kx::clock::FixedClock clock(kFirstRun);
    {
        Updater updater(folder.path());
        updater.start();
        ASSERT_EQ(updater.mode(), Updater::Mode::Install);
        EXPECT_TRUE(QFile::exists(folder.file(Updater::DatabaseFile))) << "the template is copied at start";
        EXPECT_EQ(folder.bytes(Updater::LocationFile), "F " + folder.file(Updater::DatabaseFile).toUtf8());
        EXPECT_EQ(updater.location().name, folder.file(Updater::DatabaseFile));
        updater.run();
    }
    EXPECT_EQ(folder.bytes(Updater::AppliedScript), folder.bytes(Updater::ShippedScript));
    EXPECT_EQ(folder.bytes(QStringLiteral("tabtxtc.txt")), folder.bytes(QStringLiteral("TabTxtV.txt")));

    auto c = folder.connect();
    const kx::schema::SchemaCatalog catalog(c->db.get(), c->tr.get());
    const auto tables = kx::schema::parseTableBlocks(ScriptInstaller::readScript(folder.file(Updater::ShippedScript)));
    ASSERT_GT(tables.size(), 100);
    for (const auto &t : tables)
        EXPECT_TRUE(catalog.tableExists(t.name)) << t.name.toStdString();
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COD_USU, RAZAO_SOCIAL, DATAAT FROM O_VARIAVEL")),
              QStringList({"1|" + Updater::NewOfficeName + "|2026-12-01T09:30:00.000"}));
    for (const QString &table : {QStringLiteral("T_CNAE"), QStringLiteral("T_RUBRICA"), QStringLiteral("T_RACA")}) {
        SCOPED_TRACE(table.toStdString());
        const int expected = shippedRows(folder.path(), table);
        EXPECT_GT(expected, 0);
        EXPECT_EQ(c->rows(QStringLiteral("SELECT COUNT(*) FROM ") + table), QStringList({QString::number(expected)}));
    }
    EXPECT_EQ(c->rows(QStringLiteral("SELECT DESCRICAO, FPAS, GRISCO, RAT, SIMPLES FROM T_CNAE WHERE COD_CNAE = '6920-6/01'")),
              QStringList({"Atividades de contabilidade|515|1|1|S"}));
    c.reset();

    // the next start finds the database and updates it
    kx::clock::FixedClock later(kSecondRun);
    Updater again(folder.path());
    again.start();
    ASSERT_EQ(again.mode(), Updater::Mode::Update);
    again.run();
    c = folder.connect();
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COD_USU, DATAAT FROM O_VARIAVEL")), QStringList({"1|2027-01-05T14:00:00.000"}));
}

// An install tells each step and each table as it goes, so that a run of
// many seconds is seen at work.
TEST(UpdaterInstall, TellsEachStepAndTableAsItGoes)
{
    UpdaterFolder folder;
    kx::clock::FixedClock clock(kFirstRun);
    QStringList told;
    Updater updater(folder.path());
    updater.setStatus([&told](const QString &step) { told << step; });
    updater.start();
    ASSERT_EQ(updater.mode(), Updater::Mode::Install);
    updater.run();
    ASSERT_GE(told.size(), 4) << told.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(told.first(), QStringLiteral("Criando as tabelas do banco de dados..."));
    EXPECT_TRUE(told.contains(QStringLiteral("Carregando as tabelas oficiais...")));
    EXPECT_FALSE(told.filter(QRegularExpression(QStringLiteral("^T_CBO "))).isEmpty()) << "a line per table";
    EXPECT_EQ(told.last(), QStringLiteral("Banco de dados pronto."));
}

TEST(UpdaterUpdate, ReloadsTheTableWhoseStampChangedAndStampsAfterTheRun)
{
    UpdaterFolder folder;
    folder.installed();
    writeLookup(folder, QStringLiteral("TabTxtV.txt"), QStringLiteral("2027.01"), QStringLiteral("2026.12"));
    writeLookup(folder, QStringLiteral("tabtxtc.txt"), QStringLiteral("2026.12"), QStringLiteral("2026.12"));
    writeLookupData(folder, {QStringLiteral("2 Branca"), QStringLiteral("8 Parda")});
    {
        auto c = folder.connect();
        c->exec(QStringLiteral("INSERT INTO T_NAC (COD_NAC, DESCRICAO) VALUES ('99', 'Marcador')"));
        c->exec(QStringLiteral("INSERT INTO O_VARIAVEL (COD_USU, RAZAO_SOCIAL) VALUES (7, 'Escritório Modelo')"));
    }
    kx::clock::FixedClock clock(kSecondRun);
    Updater updater(folder.path());
    updater.start();
    ASSERT_EQ(updater.mode(), Updater::Mode::Update);
    updater.run();

    auto c = folder.connect();
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COD_RACA, DESCRICAO FROM T_RACA ORDER BY 1")), QStringList({"2|Branca", "8|Parda"}));
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COD_NAC FROM T_NAC")), QStringList({"99"}));
    // the existing parameters row is kept and stamped
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COD_USU, RAZAO_SOCIAL, DATAAT FROM O_VARIAVEL")),
              QStringList({"7|Escritório Modelo|2027-01-05T14:00:00.000"}));
    EXPECT_EQ(folder.bytes(QStringLiteral("tabtxtc.txt")), folder.bytes(QStringLiteral("TabTxtV.txt")));
}

TEST(UpdaterUpdate, AFailedRunRecordsNothingAndTheNextRunFinishes)
{
    UpdaterFolder folder;
    folder.installed();
    writeLookup(folder, QStringLiteral("TabTxtV.txt"), QStringLiteral("2027.01"), QStringLiteral("2026.12"));
    writeLookup(folder, QStringLiteral("tabtxtc.txt"), QStringLiteral("2026.12"), QStringLiteral("2026.12"));
    const QByteArray applied = folder.bytes(QStringLiteral("tabtxtc.txt"));
    // the older applied script lacks a column the shipped one has
    QStringList older = ScriptInstaller::readScript(folder.file(Updater::ShippedScript));
    const int at = int(older.indexOf(QRegularExpression(QStringLiteral("^\\s+DATAAT\\s+TIMESTAMP,$"))));
    ASSERT_GT(at, 0);
    older.removeAt(at);
    {
        auto c = folder.connect();
        c->exec(QStringLiteral("INSERT INTO T_RACA (COD_RACA, DESCRICAO) VALUES ('1', 'Antiga')"));
        c->exec(QStringLiteral("ALTER TABLE O_VARIAVEL DROP DATAAT"));
    }
    writeLines(folder.file(Updater::AppliedScript), older);
    // a key repeated in the data: the reload is refused
    writeLookupData(folder, {QStringLiteral("2 Branca"), QStringLiteral("2 Branca")});

    kx::clock::FixedClock clock(kSecondRun);
    Updater updater(folder.path());
    updater.start();
    EXPECT_THROW(updater.run(), DbError);
    EXPECT_EQ(folder.bytes(QStringLiteral("tabtxtc.txt")), applied);
    EXPECT_NE(folder.bytes(Updater::AppliedScript), folder.bytes(Updater::ShippedScript));
    {
        auto c = folder.connect();
        EXPECT_EQ(c->rows(QStringLiteral("SELECT COD_RACA, DESCRICAO FROM T_RACA")), QStringList({"1|Antiga"}));
        // the structure part was done; no update stamp yet
        EXPECT_EQ(c->rows(QStringLiteral("SELECT COUNT(*) FROM O_VARIAVEL")), QStringList({"0"}));
        EXPECT_EQ(c->rows(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'O_VARIAVEL'"
                                         " AND RDB$FIELD_NAME = 'DATAAT'")),
                  QStringList({"1"}));
    }

    writeLookupData(folder, {QStringLiteral("2 Branca")});
    updater.run();
    EXPECT_EQ(folder.bytes(QStringLiteral("tabtxtc.txt")), folder.bytes(QStringLiteral("TabTxtV.txt")));
    EXPECT_EQ(folder.bytes(Updater::AppliedScript), folder.bytes(Updater::ShippedScript));
    auto c = folder.connect();
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COD_RACA FROM T_RACA")), QStringList({"2"}));
    EXPECT_EQ(c->rows(QStringLiteral("SELECT DATAAT FROM O_VARIAVEL")), QStringList({"2027-01-05T14:00:00.000"}));
}

// An install that stopped half way (here: the lookup file missing once the
// structure was in) is tried again from the template: the second try finishes
// instead of stumbling on the tables the first one made.
TEST(UpdaterInstall, AFailedInstallIsTriedAgainFromTheTemplate)
{
    UpdaterFolder folder;
    kx::clock::FixedClock clock(kFirstRun);
    QFile::rename(folder.file(QStringLiteral("TabTxtD.txt")), folder.file(QStringLiteral("guardado.txt")));
    Updater updater(folder.path());
    updater.start();
    ASSERT_EQ(updater.mode(), Updater::Mode::Install);
    EXPECT_THROW(updater.run(), kx::lookup::LookupError);
    EXPECT_FALSE(QFile::exists(folder.file(Updater::AppliedScript)));

    QFile::rename(folder.file(QStringLiteral("guardado.txt")), folder.file(QStringLiteral("TabTxtD.txt")));
    EXPECT_NO_THROW(updater.run());
    EXPECT_EQ(folder.bytes(Updater::AppliedScript), folder.bytes(Updater::ShippedScript));
    EXPECT_EQ(folder.bytes(QStringLiteral("tabtxtc.txt")), folder.bytes(QStringLiteral("TabTxtV.txt")));
    auto c = folder.connect();
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COUNT(*) FROM O_VARIAVEL")), QStringList({"1"}));
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COUNT(*) FROM T_RACA")).value(0).toInt(), shippedRows(folder.path(), QStringLiteral("T_RACA")));
}

TEST(UpdaterStart, AnExistingLocationFileIsUsedAsRead)
{
    UpdaterFolder folder;
    TestDatabase elsewhere(TestDatabase::Template::Installed, false);
    folder.writeBytes(Updater::LocationFile, "D " + elsewhere.path().toUtf8() + "   ");
    folder.writeBytes(Updater::DatabaseFile, "placeholder");
    Updater updater(folder.path());
    updater.start();
    EXPECT_EQ(updater.mode(), Updater::Mode::Update);
    EXPECT_EQ(updater.location().name, elsewhere.path());
    EXPECT_FALSE(updater.createdLocationFile());
    EXPECT_EQ(folder.bytes(Updater::LocationFile), "D " + elsewhere.path().toUtf8() + "   ");
}

TEST(UpdaterStart, TheHostedServerMeansUpdateModeWithoutALocalDatabase)
{
    UpdaterFolder folder;
    TestDatabase hosted(TestDatabase::Template::Installed, false);
    // the hosted server here is this machine's embedded access to a test database
    folder.writeBytes(QStringLiteral("kordex.ini"),
                      "[Servidor]\r\nMarcadorHospedado=999.999.999.9\r\nEnderecoHospedado=" + hosted.folder().toUtf8() + "\r\n");
    folder.writeBytes(Updater::LocationFile, "D 999.999.999.9/kordex.gdb");
    Updater updater(folder.path());
    updater.start();
    EXPECT_TRUE(updater.location().hosted);
    EXPECT_EQ(updater.mode(), Updater::Mode::Update);
    EXPECT_EQ(updater.location().name, hosted.path());
    EXPECT_FALSE(QFile::exists(folder.file(Updater::DatabaseFile)));
}

TEST(UpdaterStart, AMissingTemplateIsReportedAtStart)
{
    UpdaterFolder folder;
    QFile::remove(folder.file(Updater::TemplateFile));
    Updater updater(folder.path());
    try {
        updater.start();
        ADD_FAILURE() << "no error";
    } catch (const UpdaterError &e) {
        EXPECT_TRUE(e.message().contains(Updater::TemplateFile));
    }
    EXPECT_FALSE(QFile::exists(folder.file(Updater::LocationFile))) << "created by this start, taken back";
}

// A second updater started on the folder while the first is at work (an
// install not yet run, or an update) is refused before it touches anything;
// once the first is gone the folder is free again.
TEST(UpdaterStart, ASecondUpdaterOnTheSameFolderIsRefusedWhileTheFirstIsAtWork)
{
    UpdaterFolder folder;
    kx::clock::FixedClock clock(kFirstRun);
    {
        Updater first(folder.path());
        first.start();
        ASSERT_EQ(first.mode(), Updater::Mode::Install);
        {
            Updater second(folder.path());
            try {
                second.start();
                ADD_FAILURE() << "the second updater was let in";
            } catch (const UpdaterError &e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("em andamento"))) << e.message().toStdString();
            }
            // what the refused one does on its way out leaves the first's work alone
            second.cancel();
        }
        EXPECT_TRUE(QFile::exists(folder.file(Updater::DatabaseFile)));
        EXPECT_TRUE(QFile::exists(folder.file(Updater::LocationFile)));
        first.run();
    }
    EXPECT_EQ(folder.connect()->rows(QStringLiteral("SELECT COUNT(*) FROM O_VARIAVEL")), QStringList({"1"}));

    Updater next(folder.path());
    next.start();
    EXPECT_EQ(next.mode(), Updater::Mode::Update);
    Updater another(folder.path());
    EXPECT_THROW(another.start(), UpdaterError);
}

TEST(UpdaterCancel, AnInstallTakesBackTheDatabaseAndTheLocationFileItCreated)
{
    struct Case { bool locationExisted; };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.locationExisted);
        UpdaterFolder folder;
        if (c.locationExisted)
            folder.writeBytes(Updater::LocationFile, "F " + folder.file(Updater::DatabaseFile).toUtf8());
        Updater updater(folder.path());
        updater.start();
        ASSERT_TRUE(QFile::exists(folder.file(Updater::DatabaseFile)));
        updater.cancel();
        EXPECT_FALSE(QFile::exists(folder.file(Updater::DatabaseFile)));
        EXPECT_EQ(QFile::exists(folder.file(Updater::LocationFile)), c.locationExisted);
        EXPECT_TRUE(QFile::exists(folder.file(Updater::TemplateFile)));
        EXPECT_TRUE(QFile::exists(folder.file(Updater::ShippedScript)));
    }
}

TEST(UpdaterCancel, NothingIsRemovedBeforeTheModeIsKnown)
{
    UpdaterFolder folder;
    folder.installed();
    QFile::remove(folder.file(Updater::LocationFile));
    QDir().mkdir(folder.file(Updater::LocationFile)); // a location file that cannot be read
    Updater updater(folder.path());
    EXPECT_THROW(updater.start(), UpdaterError);
    updater.cancel();
    EXPECT_TRUE(QFile::exists(folder.file(Updater::DatabaseFile)));
}

TEST(UpdaterRecovery, TheShippedScriptIsRecordedAsAppliedOnlyWhenOneWasApplied)
{
    UpdaterFolder folder;
    Updater updater(folder.path());
    EXPECT_FALSE(updater.recordShippedScript());
    EXPECT_FALSE(QFile::exists(folder.file(Updater::AppliedScript)));
    folder.writeBytes(QStringLiteral("KORDEXC.SQL"), "CREATE TABLE VELHA\r\n");
    EXPECT_TRUE(updater.recordShippedScript());
    EXPECT_EQ(folder.bytes(QStringLiteral("KORDEXC.SQL")), folder.bytes(Updater::ShippedScript));
}

TEST(UpdaterNotice, JanuaryAddsTheGreetingWithTheYearNinetyDaysAhead)
{
    struct Case { QDate day; bool greeting; const char *year; };
    const Case cases[] = {{QDate(2027, 1, 10), true, "2027."}, {QDate(2026, 12, 20), false, ""}, {QDate(2026, 6, 1), false, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day.toString().toStdString());
        const QString text = noticeText(c.day);
        EXPECT_TRUE(text.startsWith(QStringLiteral(" >> TODO INÍCIO DE CADA MÊS EXISTE UMA NOVA VERSÃO DE ATUALIZAÇÃO <<")));
        EXPECT_EQ(text.contains(QStringLiteral("feliz ano ") + QString::fromUtf8(c.year)), c.greeting);
        EXPECT_EQ(text.contains(QStringLiteral("(Filipenses 4:7)")), c.greeting);
    }
}

namespace {

// The shipped script as it stood before it had indexes.
QStringList withoutIndexes(const QStringList &script)
{
    QStringList older;
    for (const QStringList &block : ScriptInstaller::splitBlocks(script)) {
        QStringList lines = block;
        if (!lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        if (lines.isEmpty() || lines.first().contains(QLatin1String(" INDEX ")))
            continue;
        if (!older.isEmpty())
            older << QString();
        older << lines;
    }
    return older;
}

QStringList scriptIndexes(const QStringList &script)
{
    QStringList names;
    static const QRegularExpression index(QStringLiteral("^CREATE (?:UNIQUE )?(?:DESCENDING )?INDEX (\\w+) "));
    for (const QString &line : script)
        if (const auto m = index.match(line); m.hasMatch())
            names << m.captured(1);
    return names;
}

} // namespace

// A database installed from a script without indexes gets every index by the
// update, keeps every row, and a unique index over rows that repeat its key
// waits, reported, until the rows are corrected; runs after that change nothing.
TEST(UpdaterUpdate, AnOlderDatabaseGetsTheIndexesWithoutLosingARow)
{
    UpdaterFolder folder;
    const QStringList shipped = ScriptInstaller::readScript(folder.file(Updater::ShippedScript));
    const QStringList older = withoutIndexes(shipped);
    const QStringList indexes = scriptIndexes(shipped);
    ASSERT_TRUE(indexes.contains(QStringLiteral("UQ_C_PLANO_REDUZ")));
    ASSERT_TRUE(indexes.contains(QStringLiteral("IX_C_LANCAMENTOS_DATAL")));
    ASSERT_TRUE(scriptIndexes(older).isEmpty());

    writeLines(folder.file(Updater::AppliedScript), older);
    ASSERT_TRUE(QFile::copy(TestDatabase::templatePath(TestDatabase::Template::Empty), folder.file(Updater::DatabaseFile)));
    QFile::setPermissions(folder.file(Updater::DatabaseFile), QFile::ReadOwner | QFile::WriteOwner);
    folder.writeBytes(Updater::LocationFile, "F " + folder.file(Updater::DatabaseFile).toUtf8());
    QFile::copy(folder.file(QStringLiteral("TabTxtV.txt")), folder.file(QStringLiteral("tabtxtc.txt")));
    auto snapshot = [](UpdaterFolder::Connection &c) {
        return c.rows(QStringLiteral("SELECT 'P', COD_EMP, N_CONTA, REDUZ, ID_PLANO FROM C_PLANO ORDER BY ID_PLANO"))
               + c.rows(QStringLiteral("SELECT 'L', COD_EMP, N_CONTA, N_LANCE, ID, DATAL FROM C_LANCAMENTOS ORDER BY ID"));
    };
    QStringList before;
    {
        auto c = folder.connect();
        ScriptInstaller(c->db.get(), c->tr.get(), folder.path()).install(folder.file(Updater::AppliedScript));
        c->exec(QStringLiteral("INSERT INTO O_EMPRESA (COD_EMP, RAZAO_SOCIAL) SELECT 1, 'UM' FROM RDB$DATABASE UNION ALL "
                               "SELECT 2, 'DOIS' FROM RDB$DATABASE"));
        // Company 2's chart holds one reduced code twice, as two desks left it.
        const char *chart[][3] = {{"1", "1.1.1.01.001", "1001  "}, {"1", "1.1.1.01.002", "1002  "},
                                  {"1", "1.1.1.", "    "}, {"1", "1.1.2.", "    "},
                                  {"2", "1.1.1.01.001", "1001  "}, {"2", "1.1.1.01.002", "1002  "},
                                  {"2", "1.1.1.01.003", "1002  "}};
        int id = 0;
        for (const auto &a : chart)
            c->exec(QStringLiteral("INSERT INTO C_PLANO (COD_EMP, N_CONTA, GRAU, ID_PLANO, REDUZ) VALUES (%1, '%2', 5, %3, '%4')")
                        .arg(QLatin1String(a[0]), QLatin1String(a[1])).arg(++id).arg(QLatin1String(a[2])));
        // Two entries of company 1 share a number: the numbering allows it.
        for (int n = 1; n <= 6; ++n)
            c->exec(QStringLiteral("INSERT INTO C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, N_LANCE, ID_PLANO, VR_DEBITO) "
                                   "VALUES (%1, %2, '2024-03-0%1', '1.1.1.01.001', %3, 1, 10)")
                        .arg(n).arg(n <= 3 ? 1 : 2).arg(n == 2 ? 1 : n));
        before = snapshot(*c);
        ASSERT_EQ(before.size(), 13);
        EXPECT_EQ(c->rows(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME STARTING WITH 'IX_' "
                                         "OR RDB$INDEX_NAME STARTING WITH 'UQ_'")),
                  QStringList({"0"}));
    }

    auto present = [&] {
        auto c = folder.connect();
        QStringList names;
        for (const QString &name : indexes)
            if (c->rows(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = '%1'").arg(name))
                == QStringList({"1"}))
                names << name;
        return names;
    };
    auto rows = [&] { return snapshot(*folder.connect()); };

    Updater updater(folder.path());
    updater.start();
    ASSERT_EQ(updater.mode(), Updater::Mode::Update);
    updater.run();
    QStringList expected = indexes;
    expected.removeOne(QStringLiteral("UQ_C_PLANO_REDUZ"));
    EXPECT_EQ(present(), expected);
    ASSERT_EQ(updater.warnings().size(), 1);
    EXPECT_TRUE(updater.warnings()[0].contains(QStringLiteral("UQ_C_PLANO_REDUZ"))) << updater.warnings()[0].toStdString();
    EXPECT_TRUE(updater.warnings()[0].contains(QStringLiteral("2/1002 (2 vezes)"))) << updater.warnings()[0].toStdString();
    EXPECT_EQ(rows(), before);

    // The same run again: still held back, nothing else to do.
    updater.run();
    EXPECT_EQ(updater.warnings().size(), 1);
    EXPECT_EQ(rows(), before);

    // Once the office gives the account its own code, the next update builds the index.
    folder.connect()->exec(QStringLiteral("UPDATE C_PLANO SET REDUZ = '1003  ' WHERE COD_EMP = 2 AND N_CONTA = '1.1.1.01.003'"));
    const qsizetype corrected = before.indexOf(QStringLiteral("P|2|1.1.1.01.003|1002|7"));
    ASSERT_GE(corrected, 0);
    before[corrected] = QStringLiteral("P|2|1.1.1.01.003|1003|7");
    updater.run();
    EXPECT_TRUE(updater.warnings().isEmpty());
    EXPECT_EQ(present(), indexes);
    updater.run();
    EXPECT_TRUE(updater.warnings().isEmpty());
    EXPECT_EQ(rows(), before);
}

// A damaged structure script is refused before any statement runs and is
// never recorded as the applied one, in an install and in an update.
TEST(UpdaterScript, ABrokenScriptIsRefusedAndRecordedNowhere)
{
    QByteArray shipped;
    {
        UpdaterFolder probe;
        shipped = probe.bytes(Updater::ShippedScript);
    }
    QStringList withoutTable = QString::fromLatin1(shipped).split(QStringLiteral("\r\n"));
    {
        // drop the O_VARIAVEL block: an update must not go on without a table the database has
        const int at = int(withoutTable.indexOf(QRegularExpression(QStringLiteral("^CREATE TABLE O_VARIAVEL\\b"))));
        ASSERT_GE(at, 0);
        while (!withoutTable.at(at).trimmed().isEmpty())
            withoutTable.removeAt(at);
    }
    const int cut = int(shipped.indexOf("CREATE TABLE O_VARIAVEL")) + 60;
    struct Case { const char *name; QByteArray script; bool install; const char *says; };
    const Case cases[] = {
        {"empty", QByteArray(), true, "vazio"},
        {"blank lines", QByteArray("\r\n   \r\n\r\n"), false, "vazio"},
        {"binary", QByteArray("CREATE TABLE X\r\n(\r\n\x00\x01\x02\xff", 23), true, "arquivo de texto"},
        {"cut inside a table", shipped.left(cut), true, "O_VARIAVEL"},
        {"cut inside a table, update", shipped.left(cut), false, "O_VARIAVEL"},
        {"no table", QByteArray("CREATE GENERATOR GEN_X;\r\n"), true, "nenhuma tabela"},
        {"a table missing", withoutTable.join(QStringLiteral("\r\n")).toLatin1(), false, "O_VARIAVEL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UpdaterFolder folder;
        if (!c.install)
            folder.installed();
        const QByteArray applied = folder.bytes(Updater::AppliedScript);
        folder.writeBytes(Updater::ShippedScript, c.script);
        Updater updater(folder.path());
        updater.start();
        ASSERT_EQ(updater.mode(), c.install ? Updater::Mode::Install : Updater::Mode::Update);
        try {
            updater.run();
            ADD_FAILURE() << "the run went through";
        } catch (const ScriptError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.says))) << e.message().toStdString();
        }
        EXPECT_EQ(folder.bytes(Updater::AppliedScript), applied);
        if (!c.install)
            EXPECT_THROW(updater.recordShippedScript(), ScriptError);
        EXPECT_EQ(folder.bytes(Updater::AppliedScript), applied);
        auto conn = folder.connect();
        const kx::schema::SchemaCatalog catalog(conn->db.get(), conn->tr.get());
        if (c.install) {
            EXPECT_TRUE(catalog.tables().isEmpty()) << catalog.tables().join(QLatin1Char(' ')).toStdString();
        } else {
            EXPECT_TRUE(catalog.tableExists(QStringLiteral("O_VARIAVEL")));
            EXPECT_EQ(conn->rows(QStringLiteral("SELECT COUNT(*) FROM O_VARIAVEL")), QStringList({"0"}));
        }
    }
}
