#include "updater/SchemaUpdate.h"

#include "data/ScriptInstaller.h"
#include "platform/db/DbError.h"
#include "tests/support/TestDatabase.h"
#include "tests/updater/UpdaterTestSupport.h"
#include "updater/UpdaterError.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace kx::updater::test;

namespace {

// An element line in the script layout: 27 blanks, the name in 22 columns, the rest.
QString el(const QString &name, const QString &rest)
{
    return QString(27, QLatin1Char(' ')) + name.leftJustified(22) + rest;
}

QString constraint(const QString &text)
{
    return QString(27, QLatin1Char(' ')) + text;
}

// A table block: every element but the last ends with ",".
QStringList table(const QString &name, QStringList elements)
{
    for (int i = 0; i + 1 < elements.size(); ++i)
        elements[i] += QLatin1Char(',');
    return QStringList{QStringLiteral("CREATE TABLE ") + name, QStringLiteral("(")} + elements + QStringList{QStringLiteral(");")};
}

// Blocks separated by one blank line.
QStringList script(const QList<QStringList> &blocks)
{
    QStringList lines;
    for (const QStringList &b : blocks) {
        if (!lines.isEmpty())
            lines << QString();
        lines << b;
    }
    return lines;
}

const QString kLetraLine = QString(27, QLatin1Char(' ')) + QStringLiteral("LETRA") + QString(17, QLatin1Char(' '))
                           + QStringLiteral("CHAR(     1) CHARACTER SET NONE NOT NULL COLLATE NONE");

QStringList baseTeste()
{
    return table(QStringLiteral("O_TESTE"),
                 {el(QStringLiteral("COD"), QStringLiteral("INTEGER NOT NULL")),
                  el(QStringLiteral("SEQ"), QStringLiteral("INTEGER NOT NULL")),
                  el(QStringLiteral("NOME"), QStringLiteral("VARCHAR(    20)")),
                  el(QStringLiteral("VALOR"), QStringLiteral("NUMERIC(  10, 2)")),
                  el(QStringLiteral("DATA"), QStringLiteral("DATE")),
                  el(QStringLiteral("QTD"), QStringLiteral("SMALLINT")),
                  constraint(QStringLiteral("CONSTRAINT PK_O_TESTE PRIMARY KEY (COD)"))});
}

QStringList baseHorario()
{
    return QStringList{QStringLiteral("CREATE TABLE P_HORARIO"), QStringLiteral("("), kLetraLine + QLatin1Char(','),
                       el(QStringLiteral("HENT"), QStringLiteral("VARCHAR(     5),")),
                       constraint(QStringLiteral("CONSTRAINT PK_P_HORARIO PRIMARY KEY (LETRA)")), QStringLiteral(");")};
}

// A database built from an old script and holding data.
class SchemaUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }

    // A fresh database from the empty template.
    void reset()
    {
        holder.reset();
        holder = std::make_unique<TestDatabase>(TestDatabase::Template::Empty);
    }

    void install(const QStringList &oldScript)
    {
        const QString path = QDir(db().folder()).filePath(QStringLiteral("old.sql"));
        writeLines(path, oldScript);
        ScriptInstaller(db().database(), db().transaction(), db().folder()).install(path);
    }

    void fill()
    {
        exec(QStringLiteral("INSERT INTO O_TESTE (COD, SEQ, NOME, VALOR, DATA, QTD) VALUES (1, 1, 'Ana', 10.50, '2024-03-15', 7)"));
        exec(QStringLiteral("INSERT INTO O_TESTE (COD, SEQ, NOME) VALUES (2, 1, 'Bia')"));
        exec(QStringLiteral("INSERT INTO P_HORARIO (LETRA, HENT) VALUES ('A', '08:00')"));
    }

    void update(const QStringList &newScript, const std::optional<QStringList> &oldScript)
    {
        SchemaUpdate u(db().database(), db().transaction(), db().folder());
        u.run(newScript, oldScript);
        executed = u.executed();
    }

    void exec(const QString &sql) { execSql(db().database(), db().transaction(), sql); }
    QStringList rows(const QString &sql) { return rowsOf(db().database(), db().transaction(), sql); }
    QString type(const QString &t, const QString &c)
    {
        const auto column = kx::schema::SchemaCatalog(db().database(), db().transaction()).column(t, c);
        return column ? column->type.type + (column->type.notNull ? QStringLiteral(" NOT NULL") : QString()) : QStringLiteral("<none>");
    }
    QStringList keyColumns(const QString &constraintName)
    {
        return rows(QStringLiteral("SELECT TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS c"
                                   " JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME"
                                   " WHERE c.RDB$CONSTRAINT_NAME = '") + constraintName
                    + QStringLiteral("' ORDER BY s.RDB$FIELD_POSITION"));
    }
    QStringList data() { return rows(QStringLiteral("SELECT COD, NOME, VALOR, DATA, QTD FROM O_TESTE ORDER BY COD")); }

    TestDatabase &db() { return *holder; }

    std::unique_ptr<TestDatabase> holder;
    QStringList executed;
};

struct Change
{
    const char *name;
    QStringList newTeste;                     // the new O_TESTE block
    QList<std::pair<QString, QString>> types; // column -> type after the update
    QStringList data;                         // O_TESTE rows after the update
};

const QStringList kData = {"1|Ana|10.5|2024-03-15|7", "2|Bia|<null>|<null>|<null>"};

QList<Change> changes()
{
    auto with = [](int index, const QString &line) {
        QStringList b = baseTeste();
        b[index] = line + (b[index].endsWith(QLatin1Char(',')) ? QStringLiteral(",") : QString());
        return b;
    };
    QStringList atEnd = baseTeste();
    atEnd.insert(8, el(QStringLiteral("OBS"), QStringLiteral("DATE,")));
    return {
        {"new column after the last one", atEnd, {{"OBS", "DATE"}, {"QTD", "SMALLINT"}}, kData},
        {"widened varchar", with(4, el(QStringLiteral("NOME"), QStringLiteral("VARCHAR(    60)"))),
         {{"NOME", "VARCHAR(60)"}}, kData},
        {"numeric precision", with(5, el(QStringLiteral("VALOR"), QStringLiteral("NUMERIC(  15, 2)"))),
         {{"VALOR", "NUMERIC(15,2)"}}, kData},
        {"date becomes timestamp", with(6, el(QStringLiteral("DATA"), QStringLiteral("TIMESTAMP"))),
         {{"DATA", "TIMESTAMP"}}, {"1|Ana|10.5|2024-03-15T00:00:00.000|7", "2|Bia|<null>|<null>|<null>"}},
        {"smallint becomes integer", with(7, el(QStringLiteral("QTD"), QStringLiteral("INTEGER"))),
         {{"QTD", "INTEGER"}}, kData},
        {"column becomes required", with(4, el(QStringLiteral("NOME"), QStringLiteral("VARCHAR(    20) NOT NULL"))),
         {{"NOME", "VARCHAR(20) NOT NULL"}}, kData},
    };
}

} // namespace

TEST_F(SchemaUpdateTest, EachChangeAppliedToADatabaseHoldingData)
{
    const QStringList old = script({baseTeste(), baseHorario()});
    for (const Change &c : changes()) {
        SCOPED_TRACE(c.name);
        reset();
        install(old);
        fill();
        const QStringList next = script({c.newTeste, baseHorario()});
        update(next, old);
        for (const auto &[column, wanted] : c.types)
            EXPECT_EQ(type(QStringLiteral("O_TESTE"), column), wanted) << column.toStdString();
        EXPECT_EQ(data(), c.data);
        EXPECT_EQ(type(QStringLiteral("O_TESTE"), QStringLiteral("NOME1")), QStringLiteral("<none>"));
        // the same pair again finds nothing left to do
        update(next, old);
        EXPECT_TRUE(executed.isEmpty()) << executed.join(QStringLiteral(" / ")).toStdString();
    }
}

TEST_F(SchemaUpdateTest, NewTablesGeneratorsAndIndexesAreCreated)
{
    const QStringList semChave = table(QStringLiteral("O_SEMCHAVE"), {el(QStringLiteral("A"), QStringLiteral("INTEGER")),
                                                                      el(QStringLiteral("B"), QStringLiteral("VARCHAR(     5)"))});
    const QStringList old = script({baseTeste(), baseHorario(), semChave});
    install(old);
    fill();
    exec(QStringLiteral("INSERT INTO O_SEMCHAVE (A, B) VALUES (1, 'um')"));
    // the old last element had no comma; the new last one has none either
    QStringList semChaveNovo = semChave;
    semChaveNovo[3] += QLatin1Char(',');
    semChaveNovo.insert(4, el(QStringLiteral("C"), QStringLiteral("DATE")));
    const QStringList next = script({baseTeste(), baseHorario(), semChaveNovo,
                                     table(QStringLiteral("O_NOVO"), {el(QStringLiteral("COD"), QStringLiteral("INTEGER NOT NULL")),
                                                                      el(QStringLiteral("TEXTO"), QStringLiteral("VARCHAR(    10)"))}),
                                     {QStringLiteral("CREATE GENERATOR GEN_O_NOVO;")},
                                     {QStringLiteral("SET GENERATOR GEN_O_NOVO TO 100;")},
                                     {QStringLiteral("CREATE INDEX IDX_O_TESTE_NOME ON O_TESTE (NOME);")}});
    update(next, old);
    EXPECT_EQ(type(QStringLiteral("O_NOVO"), QStringLiteral("TEXTO")), QStringLiteral("VARCHAR(10)"));
    EXPECT_EQ(type(QStringLiteral("O_SEMCHAVE"), QStringLiteral("C")), QStringLiteral("DATE"));
    EXPECT_EQ(type(QStringLiteral("O_SEMCHAVE"), QStringLiteral("B")), QStringLiteral("VARCHAR(5)"));
    EXPECT_EQ(rows(QStringLiteral("SELECT A, B FROM O_SEMCHAVE")), QStringList({"1|um"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT GEN_ID(GEN_O_NOVO, 1) FROM RDB$DATABASE")), QStringList({"101"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_O_TESTE_NOME'")),
              QStringList({"1"}));
    EXPECT_EQ(data(), kData);

    // a generator in use keeps its value on the next run
    update(next, old);
    EXPECT_TRUE(executed.isEmpty()) << executed.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT GEN_ID(GEN_O_NOVO, 1) FROM RDB$DATABASE")), QStringList({"102"}));
}

TEST_F(SchemaUpdateTest, ChangedConstraintIsReplaced)
{
    const QStringList old = script({baseTeste(), baseHorario()});
    install(old);
    fill();
    QStringList teste = baseTeste();
    teste[8] = constraint(QStringLiteral("CONSTRAINT PK_O_TESTE PRIMARY KEY (COD, SEQ)"));
    update(script({teste, baseHorario()}), old);
    EXPECT_EQ(keyColumns(QStringLiteral("PK_O_TESTE")), QStringList({"COD", "SEQ"}));
    exec(QStringLiteral("INSERT INTO O_TESTE (COD, SEQ) VALUES (1, 2)"));

    // a renamed key replaces the old one
    const QStringList before = script({teste, baseHorario()});
    teste[8] = constraint(QStringLiteral("CONSTRAINT PK_O_TESTE2 PRIMARY KEY (COD, SEQ)"));
    update(script({teste, baseHorario()}), before);
    EXPECT_EQ(keyColumns(QStringLiteral("PK_O_TESTE2")), QStringList({"COD", "SEQ"}));
    EXPECT_TRUE(keyColumns(QStringLiteral("PK_O_TESTE")).isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM O_TESTE")), QStringList({"3"}));
}

TEST_F(SchemaUpdateTest, HorarioKeyColumnIsWidenedKeepingItsKeyAndRows)
{
    const QStringList old = script({baseTeste(), baseHorario()});
    install(old);
    fill();
    QStringList horario = baseHorario();
    horario[2] = el(QStringLiteral("LETRA"), QStringLiteral("CHAR(     2) NOT NULL,"));
    // the repair runs even when the applied script is lost
    for (const std::optional<QStringList> &applied : {std::optional<QStringList>(old), std::optional<QStringList>()}) {
        SCOPED_TRACE(applied ? "with the applied script" : "without it");
        update(script({baseTeste(), horario}), applied);
        EXPECT_EQ(type(QStringLiteral("P_HORARIO"), QStringLiteral("LETRA")), QStringLiteral("CHAR(2) NOT NULL"));
        EXPECT_EQ(keyColumns(QStringLiteral("PK_P_HORARIO")), QStringList({"LETRA"}));
        EXPECT_EQ(rows(QStringLiteral("SELECT TRIM(LETRA), HENT FROM P_HORARIO")), QStringList({"A|08:00"}));
    }
    exec(QStringLiteral("INSERT INTO P_HORARIO (LETRA) VALUES ('AB')"));
}

TEST_F(SchemaUpdateTest, ASecondRunFinishesAnInterruptedRebuild)
{
    const QStringList old = script({baseTeste(), baseHorario()});
    QStringList teste = baseTeste();
    teste[4] = el(QStringLiteral("NOME"), QStringLiteral("VARCHAR(    60),"));
    teste.insert(8, el(QStringLiteral("OBS"), QStringLiteral("VARCHAR(    30),")));
    const QStringList next = script({teste, baseHorario()});
    // the statements a first run had executed when it stopped: the copy made
    // in the new type, and the copy in the old type that earlier runs made
    const QList<QStringList> orders = {
        {QStringLiteral("ALTER TABLE O_TESTE ADD OBS VARCHAR(30)"),
         QStringLiteral("ALTER TABLE O_TESTE ADD NOME1 VARCHAR(60)"),
         QStringLiteral("UPDATE O_TESTE SET NOME1 = NOME"),
         QStringLiteral("ALTER TABLE O_TESTE DROP NOME"),
         QStringLiteral("ALTER TABLE O_TESTE ADD NOME VARCHAR(60)"),
         QStringLiteral("UPDATE O_TESTE SET NOME = NOME1")},
        {QStringLiteral("ALTER TABLE O_TESTE ADD OBS VARCHAR(30)"),
         QStringLiteral("ALTER TABLE O_TESTE ADD NOME1 VARCHAR(20)"),
         QStringLiteral("UPDATE O_TESTE SET NOME1 = NOME"),
         QStringLiteral("ALTER TABLE O_TESTE DROP NOME"),
         QStringLiteral("ALTER TABLE O_TESTE ADD NOME VARCHAR(60)"),
         QStringLiteral("UPDATE O_TESTE SET NOME = NOME1")},
    };
    for (int order = 0; order < orders.size(); ++order)
    for (int done = 0; done <= orders[order].size(); ++done) {
        const QStringList &steps = orders[order];
        SCOPED_TRACE(QStringLiteral("order %1, %2 steps done").arg(order).arg(done).toStdString());
        reset();
        install(old);
        fill();
        for (int i = 0; i < done; ++i)
            exec(steps[i]);
        update(next, old);
        EXPECT_EQ(type(QStringLiteral("O_TESTE"), QStringLiteral("NOME")), QStringLiteral("VARCHAR(60)"));
        EXPECT_EQ(type(QStringLiteral("O_TESTE"), QStringLiteral("OBS")), QStringLiteral("VARCHAR(30)"));
        EXPECT_EQ(type(QStringLiteral("O_TESTE"), QStringLiteral("NOME1")), QStringLiteral("<none>"));
        EXPECT_EQ(data(), kData);
    }
}

// A value the new size cannot hold stops the update before the column is
// touched: every value stays, the message names table, column and rows, and
// once the value is corrected the next run finishes.
TEST_F(SchemaUpdateTest, AValueTooLongForTheNewSizeStopsTheRebuildWithNothingLost)
{
    const QStringList old = script({baseTeste(), baseHorario()});
    install(old);
    fill();
    exec(QStringLiteral("INSERT INTO O_TESTE (COD, SEQ, NOME) VALUES (3, 1, 'Nome comprido demais')"));
    QStringList teste = baseTeste();
    teste[4] = el(QStringLiteral("NOME"), QStringLiteral("VARCHAR(    10),"));
    const QStringList next = script({teste, baseHorario()});
    const QStringList before = data();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        try {
            update(next, old);
            ADD_FAILURE() << "the update went through";
        } catch (const kx::updater::UpdaterError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("A coluna NOME da tabela O_TESTE"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral(": 1 registro(s)"))) << e.message().toStdString();
        }
        EXPECT_EQ(type(QStringLiteral("O_TESTE"), QStringLiteral("NOME")), QStringLiteral("VARCHAR(20)"));
        EXPECT_EQ(data(), before);
    }

    exec(QStringLiteral("UPDATE O_TESTE SET NOME = 'Nome curto' WHERE COD = 3"));
    update(next, old);
    EXPECT_EQ(type(QStringLiteral("O_TESTE"), QStringLiteral("NOME")), QStringLiteral("VARCHAR(10)"));
    EXPECT_EQ(type(QStringLiteral("O_TESTE"), QStringLiteral("NOME1")), QStringLiteral("<none>"));
    EXPECT_EQ(data(), kData + QStringList{QStringLiteral("3|Nome curto|<null>|<null>|<null>")});
}

TEST_F(SchemaUpdateTest, WithoutTheAppliedScriptTheDatabaseTellsWhatChanged)
{
    const QStringList old = script({baseTeste(), baseHorario()});
    install(old);
    fill();
    QStringList teste = baseTeste();
    teste[4] = el(QStringLiteral("NOME"), QStringLiteral("VARCHAR(    60),"));
    teste.insert(8, el(QStringLiteral("OBS"), QStringLiteral("TIMESTAMP,")));
    teste.removeAt(7); // QTD is no longer in the script
    update(script({teste, baseHorario()}), std::nullopt);
    EXPECT_EQ(type(QStringLiteral("O_TESTE"), QStringLiteral("NOME")), QStringLiteral("VARCHAR(60)"));
    EXPECT_EQ(type(QStringLiteral("O_TESTE"), QStringLiteral("OBS")), QStringLiteral("TIMESTAMP"));
    // a column the script no longer has stays with its data
    EXPECT_EQ(data(), kData);
}

TEST_F(SchemaUpdateTest, StoredBalancesAreOnlyWrittenToTheWorkFile)
{
    const QStringList planoaux = table(QStringLiteral("C_PLANOAUX"), {el(QStringLiteral("ID"), QStringLiteral("INTEGER NOT NULL")),
                                                                      el(QStringLiteral("SALDO"), QStringLiteral("DOUBLE PRECISION"))});
    const QStringList old = script({planoaux});
    install(old);
    QStringList changed = planoaux;
    changed[3] += QLatin1Char(',');
    changed.insert(4, el(QStringLiteral("DEBITO"), QStringLiteral("DOUBLE PRECISION")));
    update(script({changed}), old);
    EXPECT_TRUE(executed.isEmpty());
    EXPECT_EQ(type(QStringLiteral("C_PLANOAUX"), QStringLiteral("DEBITO")), QStringLiteral("<none>"));
    const QString work = QString::fromLatin1(fileBytes(QDir(db().folder()).filePath(SchemaUpdate::StatementsWorkFile)));
    EXPECT_TRUE(work.contains(QStringLiteral("ALTER TABLE C_PLANOAUX\r\nADD DEBITO"))) << work.toStdString();
}

TEST_F(SchemaUpdateTest, ARefusedStatementStopsTheRunAndKeepsWhatWasDone)
{
    const QStringList old = script({baseTeste(), baseHorario()});
    install(old);
    fill();
    QStringList teste = baseTeste();
    teste.insert(7, el(QStringLiteral("OBS"), QStringLiteral("VARCHAR(    30),")));
    teste.insert(8, el(QStringLiteral("RUIM"), QStringLiteral("TIPO_INEXISTENTE,")));
    EXPECT_THROW(update(script({teste, baseHorario()}), old), DbError);
    EXPECT_EQ(type(QStringLiteral("O_TESTE"), QStringLiteral("OBS")), QStringLiteral("VARCHAR(30)"));
    EXPECT_EQ(data(), kData);
}
