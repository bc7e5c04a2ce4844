#include "TempDatabase.h"

#include "platform/db/Dataset.h"
#include "platform/db/DatasetRows.h"
#include "platform/db/DbError.h"

#include <QElapsedTimer>
#include <QMap>

namespace {

class DatasetTest : public TempDatabaseTest
{
protected:
    void SetUp() override
    {
        TempDatabaseTest::SetUp();
        ddl("create table f_cliente (cod_emp integer not null, cod_cliente integer not null, "
            "nome varchar(10) not null, uf char(2), limite numeric(15,2), nasc date, "
            "primary key (cod_emp, cod_cliente))");
        ddl("create generator gen_f_cliente");
    }

    void addClient(int emp, int cod, const QString &nome, const QString &uf = "SP", double limite = 0)
    {
        exec("insert into f_cliente (cod_emp, cod_cliente, nome, uf, limite) values (:e, :c, :n, :u, :l)",
             {{"e", emp}, {"c", cod}, {"n", nome}, {"u", uf}, {"l", limite}});
    }

    // A dataset over the table as the data module declares one.
    std::unique_ptr<Dataset> clients(bool declareFields = true)
    {
        auto ds = std::make_unique<Dataset>(&db, &tr, "FS_Cliente");
        ds->setSelectSql("select * from f_cliente order by cod_emp, cod_cliente");
        ds->setTableName("F_CLIENTE");
        if (declareFields) {
            ds->addField("COD_EMP", FieldType::Integer, 0, true);
            ds->addField("COD_CLIENTE", FieldType::Integer, 0, true);
            ds->addField("NOME", FieldType::String, 10, true)->setDisplayLabel("Nome");
            ds->addField("UF", FieldType::String, 2);
            ds->addField("LIMITE", FieldType::Numeric, 2)->setDisplayFormat("###,###,###0.00");
            ds->addField("NASC", FieldType::Date);
        }
        return ds;
    }

    int count(const QString &where = "1=1")
    {
        return scalar("select count(*) from f_cliente where " + where).toInt();
    }
};

TEST_F(DatasetTest, NavigatesWithEofBofAndRecNo)
{
    for (int i = 1; i <= 5; ++i)
        addClient(1, i, QStringLiteral("C%1").arg(i));
    auto ds = clients();
    int scrolls = 0;
    ds->afterScroll = [&](Dataset &) { ++scrolls; };
    ds->open();
    EXPECT_TRUE(ds->bof());
    EXPECT_FALSE(ds->eof());
    EXPECT_EQ(ds->recNo(), 1);
    QStringList names;
    for (; !ds->eof(); ds->next())
        names << ds->field("nome")->asString();
    EXPECT_EQ(names, QStringList({"C1", "C2", "C3", "C4", "C5"}));
    EXPECT_EQ(ds->recNo(), 5);
    ds->prior();
    EXPECT_EQ(ds->field("COD_CLIENTE")->asInteger(), 4);
    ds->first();
    EXPECT_TRUE(ds->bof());
    ds->prior();
    EXPECT_TRUE(ds->bof());
    EXPECT_EQ(ds->recNo(), 1);
    ds->last();
    EXPECT_TRUE(ds->eof());
    EXPECT_TRUE(ds->hasCurrentRow()); // the last row stays current at the end
    EXPECT_EQ(ds->field("NOME")->asString(), "C5");
    EXPECT_EQ(ds->recordCount(), 5);
    EXPECT_GE(scrolls, 8);
    ds->close();
    EXPECT_FALSE(ds->hasCurrentRow());
    EXPECT_FALSE(ds->isOpen());
    EXPECT_EQ(ds->state(), Dataset::State::Inactive);
    EXPECT_TRUE(ds->eof());
}

TEST_F(DatasetTest, EmptyDatasetIsBothEofAndBof)
{
    auto ds = clients();
    ds->open();
    EXPECT_TRUE(ds->isEmpty());
    EXPECT_TRUE(ds->eof());
    EXPECT_TRUE(ds->bof());
    EXPECT_EQ(ds->recNo(), 0);
    EXPECT_FALSE(ds->hasCurrentRow());
    EXPECT_TRUE(ds->field("NOME")->isNull());
    EXPECT_THROW(ds->remove(), DbError);
}

TEST_F(DatasetTest, AppendEditDeleteWriteThroughParameters)
{
    addClient(1, 1, "Ana");
    auto ds = clients();
    ds->open();
    ds->append();
    EXPECT_EQ(ds->state(), Dataset::State::Insert);
    ds->field("COD_EMP")->setAsInteger(1);
    ds->field("COD_CLIENTE")->setAsInteger(2);
    ds->field("NOME")->setAsString("O'Brien;--");
    ds->field("LIMITE")->setAsString("1.234,56");
    ds->field("NASC")->setAsDate(QDate(1990, 5, 17));
    ds->post();
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(ds->field("NOME")->asString(), "O'Brien;--");
    EXPECT_DOUBLE_EQ(ds->field("LIMITE")->asDouble(), 1234.56);
    EXPECT_EQ(count("nome = 'O''Brien;--' and limite = 1234.56 and nasc = '1990-05-17'"), 1);

    ASSERT_TRUE(ds->locate("COD_CLIENTE", 1));
    ds->edit();
    ds->field("NOME")->setValue("Ana Maria");
    ds->field("UF")->clear();
    ds->post();
    EXPECT_EQ(count("nome = 'Ana Maria' and uf is null"), 1);

    ds->remove();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(ds->field("COD_CLIENTE")->asInteger(), 2);
    EXPECT_EQ(ds->fetchedCount(), 1);
}

// Updates and deletes find the row by the key it had when read.
TEST_F(DatasetTest, ChangingTheKeyUpdatesTheRowFoundByItsOldKey)
{
    addClient(1, 1, "Ana");
    addClient(1, 2, "Bia");
    auto ds = clients();
    ds->open();
    ds->edit();
    ds->field("COD_CLIENTE")->setAsInteger(10);
    ds->post();
    EXPECT_EQ(count("cod_cliente = 1"), 0);
    EXPECT_EQ(count("cod_cliente = 10 and nome = 'Ana'"), 1);
    EXPECT_EQ(count("cod_cliente = 2 and nome = 'Bia'"), 1);
    ds->remove(); // the row now keyed 10
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(count("cod_cliente = 2"), 1);
}

TEST_F(DatasetTest, RowChangedByAnotherUserIsReportedNotIgnored)
{
    addClient(1, 1, "Ana");
    auto ds = clients();
    ds->open();
    exec("delete from f_cliente");
    ds->edit();
    ds->field("NOME")->setValue("Outra");
    EXPECT_THROW(ds->post(), DbError);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    EXPECT_EQ(count(), 0);
}

TEST_F(DatasetTest, RequiredFieldLeftEmptyIsAClearErrorAndNothingIsWritten)
{
    auto ds = clients();
    ds->open();
    for (const QVariant &empty : {QVariant(), QVariant(QString())}) {
        ds->append();
        ds->field("COD_EMP")->setValue(1);
        ds->field("COD_CLIENTE")->setValue(1);
        ds->field("NOME")->setValue(empty);
        try {
            ds->post();
            ADD_FAILURE() << "posted without a name";
        } catch (const DbError &e) {
            EXPECT_EQ(e.message(), "Campo Nome deve ter um valor");
        }
        EXPECT_EQ(ds->state(), Dataset::State::Insert);
        EXPECT_EQ(count(), 0);
        ds->cancel();
    }
    EXPECT_TRUE(ds->isEmpty());
    ds->append();
    ds->field("COD_EMP")->setValue(1);
    ds->field("COD_CLIENTE")->setValue(1);
    ds->field("NOME")->setValue("Ana");
    ds->post();
    EXPECT_EQ(count(), 1);
}

TEST_F(DatasetTest, ValueLongerThanItsColumnFailsAtPostAndIsNeverCut)
{
    auto ds = clients();
    ds->open();
    ds->append();
    ds->field("COD_EMP")->setValue(1);
    ds->field("COD_CLIENTE")->setValue(1);
    ds->field("NOME")->setValue("Nome comprido demais");
    try {
        ds->post();
        ADD_FAILURE() << "long value posted";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains("truncation", Qt::CaseInsensitive)) << e.message().toStdString();
    }
    EXPECT_EQ(ds->state(), Dataset::State::Insert);
    EXPECT_EQ(ds->field("NOME")->asString(), "Nome comprido demais");
    EXPECT_EQ(count(), 0);
    ds->field("NOME")->setValue("Curto");
    ds->post();
    EXPECT_EQ(count("nome = 'Curto'"), 1);
}

TEST_F(DatasetTest, AssigningOutsideEditOrInsertIsAnError)
{
    addClient(1, 1, "Ana");
    auto ds = clients();
    ds->open();
    EXPECT_THROW(ds->field("NOME")->setValue("X"), DbError);
    EXPECT_THROW(ds->field("NAO_EXISTE"), DbError);
    ds->edit();
    EXPECT_THROW(ds->field("LIMITE")->setValue("doze"), DbError);
    ds->cancel();
    EXPECT_EQ(ds->field("NOME")->asString(), "Ana");
    ds->close();
    EXPECT_THROW(ds->edit(), DbError);
}

TEST_F(DatasetTest, GeneratorValueComesBeforeAfterInsertAndCancelLeavesAGap)
{
    auto ds = clients();
    ds->setGeneratorField("COD_CLIENTE", "GEN_F_CLIENTE");
    QVariant seen;
    ds->afterInsert = [&](Dataset &d) {
        seen = d.field("COD_CLIENTE")->value();
        d.field("COD_EMP")->setValue(7);
    };
    ds->open();
    ds->append();
    EXPECT_EQ(seen.toLongLong(), 1);
    ds->cancel();
    EXPECT_TRUE(ds->isEmpty());
    EXPECT_EQ(count(), 0);
    ds->append();
    EXPECT_EQ(seen.toLongLong(), 2); // 1 is the gap
    ds->field("NOME")->setValue("Ana");
    ds->post();
    EXPECT_EQ(count("cod_cliente = 2 and cod_emp = 7"), 1);
    EXPECT_EQ(count(), 1);
    // Whoever takes the next value directly gets one the dataset never hands out.
    const qint64 direct = scalar("select gen_id(gen_f_cliente, 1) from rdb$database").toLongLong();
    EXPECT_GT(direct, 2);
    ds->append();
    EXPECT_GT(seen.toLongLong(), 2);
    EXPECT_NE(seen.toLongLong(), direct);
    ds->cancel();
}

// A bulk append takes its values in blocks: every row still gets its own,
// in order, whatever else draws from the generator meanwhile.
TEST_F(DatasetTest, BulkAppendGetsDistinctAscendingGeneratorValues)
{
    auto ds = clients();
    ds->setGeneratorField("COD_CLIENTE", "GEN_F_CLIENTE");
    ds->open();
    Dataset other(&db, &tr, "FS_Cliente2");
    other.setSelectSql("select * from f_cliente where cod_emp = 2");
    other.setTableName("F_CLIENTE");
    other.setGeneratorField("COD_CLIENTE", "GEN_F_CLIENTE");
    other.open();
    std::vector<qint64> mine;
    for (int i = 0; i < 300; ++i) {
        ds->append();
        ds->field("COD_EMP")->setValue(1);
        ds->field("NOME")->setValue(QString("C%1").arg(i));
        ds->post();
        mine.push_back(ds->field("COD_CLIENTE")->asLargeInt());
        if (i % 7 == 0) {
            exec("insert into f_cliente (cod_emp, cod_cliente, nome) "
                 "values (3, gen_id(gen_f_cliente, 1), 'direto')");
            other.append();
            other.field("COD_EMP")->setValue(2);
            other.field("NOME")->setValue("outro");
            other.post();
        }
    }
    tr.commitRetaining();
    for (size_t i = 1; i < mine.size(); ++i)
        EXPECT_LT(mine[i - 1], mine[i]);
    EXPECT_EQ(count(), 300 + 2 * 43);
    EXPECT_EQ(scalar("select count(distinct cod_cliente) from f_cliente").toInt(), count());
}

TEST_F(DatasetTest, FailingAfterInsertHandlerLeavesNoPendingRow)
{
    addClient(1, 1, "Ana");
    auto ds = clients();
    Dataset other(&db, &tr, "Outro");
    other.setSelectSql("select * from f_cliente");
    other.setTableName("F_CLIENTE");
    other.open();
    ds->afterInsert = [&](Dataset &) { other.field("NOME")->setValue("x"); }; // not in insert state
    ds->open();
    EXPECT_THROW(ds->append(), DbError);
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(ds->fetchedCount(), 1);
    EXPECT_EQ(ds->field("NOME")->asString(), "Ana");
}

TEST_F(DatasetTest, AbortInBeforeHandlersStopsSilently)
{
    addClient(1, 1, "Ana");
    auto ds = clients();
    bool allow = false;
    ds->beforeDelete = [&](Dataset &) {
        if (!allow)
            throw Abort();
    };
    ds->beforePost = [&](Dataset &) {
        if (!allow)
            throw Abort();
    };
    ds->open();
    EXPECT_NO_THROW(ds->remove());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(ds->recordCount(), 1);
    ds->edit();
    ds->field("NOME")->setValue("Bia");
    EXPECT_NO_THROW(ds->post());
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    EXPECT_EQ(count("nome = 'Ana'"), 1);
    allow = true;
    ds->post();
    EXPECT_EQ(count("nome = 'Bia'"), 1);
    ds->remove();
    EXPECT_EQ(count(), 0);
}

TEST_F(DatasetTest, HandlersRunInOrder)
{
    auto ds = clients();
    QStringList log;
    ds->afterOpen = [&](Dataset &) { log << "afterOpen"; };
    ds->beforeInsert = [&](Dataset &) { log << "beforeInsert"; };
    ds->afterInsert = [&](Dataset &d) {
        log << "afterInsert";
        d.field("COD_EMP")->setValue(1);
        d.field("COD_CLIENTE")->setValue(1);
    };
    ds->beforePost = [&](Dataset &) { log << "beforePost"; };
    ds->afterPost = [&](Dataset &) { log << "afterPost"; };
    ds->beforeDelete = [&](Dataset &d) { log << "beforeDelete:" + d.field("NOME")->asString(); };
    ds->afterDelete = [&](Dataset &) { log << "afterDelete"; };
    ds->open();
    ds->append();
    ds->field("NOME")->setValue("Ana");
    ds->post();
    ds->remove();
    EXPECT_EQ(log, QStringList({"afterOpen", "beforeInsert", "afterInsert", "beforePost", "afterPost",
                                "beforeDelete:Ana", "afterDelete"}));
}

TEST_F(DatasetTest, ScrollingPostsPendingChanges)
{
    addClient(1, 1, "Ana");
    addClient(1, 2, "Bia");
    auto ds = clients();
    ds->open();
    ds->edit();
    ds->field("NOME")->setValue("Ana2");
    ds->next();
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(count("nome = 'Ana2'"), 1);
}

TEST_F(DatasetTest, FieldsComeFromTheSelectWhenNoneAreDeclared)
{
    addClient(3, 1, "Ana", "RJ", 10.5);
    auto ds = clients(false);
    ds->open();
    ASSERT_EQ(ds->fieldCount(), 6);
    EXPECT_EQ(ds->fieldAt(2)->fieldName(), "NOME");
    EXPECT_EQ(ds->field("NOME")->size(), 10);
    EXPECT_EQ(ds->field("LIMITE")->dataType(), FieldType::Numeric);
    EXPECT_EQ(ds->field("uf")->asString(), "RJ");
    ds->append();
    ds->field("COD_EMP")->setValue(3);
    ds->field("COD_CLIENTE")->setValue(2);
    ds->field("NOME")->setValue("Bia");
    ds->field("LIMITE")->setValue(3.25);
    ds->post();
    EXPECT_EQ(count("cod_emp = 3 and nome = 'Bia' and limite = 3.25"), 1);
    // A module's own select with a parameter, fewer columns.
    ds->close();
    ds->setSelectSql("select cod_emp, cod_cliente, nome from f_cliente where cod_emp = :emp and nome = :nome");
    ds->setParam("emp", 3);
    ds->setParam("nome", "Bia");
    ds->open();
    EXPECT_EQ(ds->fieldCount(), 3);
    EXPECT_EQ(ds->recordCount(), 1);
    ds->edit();
    ds->field("NOME")->setValue("Bea");
    ds->post();
    EXPECT_EQ(count("nome = 'Bea' and limite = 3.25"), 1); // columns outside the select stay
}

TEST_F(DatasetTest, LocateAndBookmarks)
{
    addClient(1, 1, "Ana", "SP");
    addClient(1, 2, "Bruno", "RJ", 100);
    addClient(2, 1, "bruna", "MG", 99.99);
    addClient(2, 2, "Carla", "SP");
    auto ds = clients();
    ds->open();
    struct Case
    {
        QString fields;
        QVariantList values;
        Dataset::LocateOptions options;
        int expectedRecNo; // 0: not found
    };
    const Case cases[] = {
        {"NOME", {"Carla"}, Dataset::NoOptions, 4},
        {"cod_emp;cod_cliente", {2, 1}, Dataset::NoOptions, 3},
        {"NOME", {"BRUNA"}, Dataset::NoOptions, 0},
        {"NOME", {"BRUNA"}, Dataset::CaseInsensitive, 3},
        {"NOME", {"Brun"}, Dataset::PartialKey, 2},
        {"NOME", {"brun"}, Dataset::PartialKey | Dataset::CaseInsensitive, 2},
        {"LIMITE", {99.99}, Dataset::NoOptions, 3},
        {"UF", {"MG"}, Dataset::NoOptions, 3},
        {"UF;NOME", {"SP", "Carla"}, Dataset::NoOptions, 4},
        {"NASC", {QVariant()}, Dataset::NoOptions, 1},
        {"NOME", {"Zeca"}, Dataset::NoOptions, 0},
    };
    for (const Case &c : cases) {
        ds->first();
        ds->next(); // start away from the first row
        const bool found = ds->locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.expectedRecNo != 0) << c.fields.toStdString();
        EXPECT_EQ(ds->recNo(), found ? c.expectedRecNo : 2) << c.fields.toStdString();
    }
    ds->setRecNo(3);
    const Dataset::Bookmark mark = ds->bookmark();
    ds->first();
    EXPECT_TRUE(ds->bookmarkValid(mark));
    ds->gotoBookmark(mark);
    EXPECT_EQ(ds->field("NOME")->asString(), "bruna");
    ds->remove();
    EXPECT_FALSE(ds->bookmarkValid(mark));
    EXPECT_THROW(ds->gotoBookmark(mark), DbError);
    EXPECT_EQ(ds->lookup("COD_EMP;COD_CLIENTE", {2, 2}, "NOME").toString(), "Carla");
    EXPECT_EQ(ds->recNo(), 3); // lookup does not move
}

TEST_F(DatasetTest, LookupFieldShowsAValueOnlyWhileTheOtherDatasetHoldsIt)
{
    ddl("create table p_ptrd (codch integer not null primary key, descricao varchar(30))");
    ddl("create table p_prov (cod_id integer not null primary key, codch integer, valor double precision)");
    exec("insert into p_ptrd values (1, 'Salário')");
    exec("insert into p_ptrd values (2, 'INSS')");
    exec("insert into p_prov values (10, 1, 1500)");
    exec("insert into p_prov values (11, 2, 120)");
    exec("insert into p_prov values (12, 3, 5)");
    Dataset ptrd(&db, &tr, "PS_Ptrd");
    ptrd.setSelectSql("select * from p_ptrd where codch = :only or :only is null");
    ptrd.setParam("only", QVariant());
    Dataset prov(&db, &tr, "PS_Prov");
    prov.setSelectSql("select * from p_prov order by cod_id");
    prov.setTableName("P_PROV");
    prov.addField("COD_ID", FieldType::Integer);
    prov.addField("CODCH", FieldType::Integer);
    prov.addField("VALOR", FieldType::Double);
    Field *descricao = prov.addLookupField("descricao", &ptrd, "CODCH", "CODCH", "DESCRICAO");
    prov.open();
    EXPECT_TRUE(descricao->isNull()); // the payroll items are closed
    ptrd.open();
    EXPECT_EQ(descricao->asString(), QString::fromUtf8("Salário"));
    EXPECT_EQ(prov.displayTextAt(1, descricao->index()), "INSS");
    EXPECT_TRUE(prov.valueAt(2, descricao->index()).isNull()); // no item 3
    ptrd.close();
    ptrd.setParam("only", 2);
    ptrd.open();
    EXPECT_TRUE(descricao->isNull());
    prov.next();
    EXPECT_EQ(descricao->asString(), "INSS");
    EXPECT_EQ(ptrd.recNo(), 1);
    // Posting a row with a lookup field writes only the table's columns.
    prov.edit();
    prov.field("VALOR")->setValue(130.0);
    prov.post();
    EXPECT_EQ(scalar("select valor from p_prov where cod_id = 11").toDouble(), 130.0);
}

TEST_F(DatasetTest, GridsShowFloatingColumnsWithTheirCentsAndNothingRoundedAway)
{
    ddl("create table t_valor (id integer not null primary key, v double precision, q integer)");
    const struct
    {
        int id;
        QVariant value;
        const char *shown;
    } cases[] = {
        {1, 250.0, "250,00"},       {2, 1234.5, "1.234,50"}, {3, -7.0, "-7,00"},
        {4, 0.0165, "0,0165"},      {5, 0.1 + 0.2, "0,30"},  {6, 1234567.891, "1.234.567,891"},
        {7, QVariant(), ""},        {8, 0.0, "0,00"},
    };
    for (const auto &c : cases)
        exec("insert into t_valor (id, v, q) values (:i, :v, 5)", {{"i", c.id}, {"v", c.value}});
    for (const bool declared : {false, true}) {
        Dataset ds(&db, &tr, "TS_Valor");
        ds.setSelectSql("select id, v, q, v * 2 as dobro from t_valor order by id");
        if (declared) {
            ds.addField("ID", FieldType::Integer);
            ds.addField("V", FieldType::Unknown);
            ds.addField("Q", FieldType::Integer);
            ds.addField("DOBRO", FieldType::Double)->setDisplayFormat("0.0");
        }
        ds.open();
        const int v = ds.field("V")->index();
        for (int row = 0; row < int(std::size(cases)); ++row) {
            SCOPED_TRACE(QStringLiteral("row %1, declared %2").arg(row).arg(declared).toStdString());
            EXPECT_EQ(ds.displayTextAt(row, v), QString::fromLatin1(cases[row].shown));
            EXPECT_EQ(ds.displayTextAt(row, ds.field("Q")->index()), "5"); // whole numbers stay whole
        }
        // A picture of its own wins.
        EXPECT_EQ(ds.displayTextAt(1, ds.field("DOBRO")->index()), declared ? "2469,0" : "2.469,00");
    }
}

TEST_F(DatasetTest, CalculatedFieldsAreRecomputedPerRecord)
{
    addClient(1, 1, "Ana", "SP", 100);
    addClient(1, 2, "Bia", "RJ", 250.5);
    auto ds = clients();
    Field *dobro = ds->addCalculatedField("dobro", FieldType::Double);
    dobro->setDisplayFormat("###,###,###0.00");
    Field *rotulo = ds->addCalculatedField("rotulo", FieldType::String, 20);
    int calls = 0;
    ds->onCalcFields = [&](Dataset &d) {
        ++calls;
        d.field("dobro")->setAsDouble(d.field("LIMITE")->asDouble() * 2);
        if (d.field("UF")->asString() == "RJ")
            d.field("rotulo")->setAsString(d.field("NOME")->asString() + "/RJ");
    };
    ds->open();
    EXPECT_DOUBLE_EQ(dobro->asDouble(), 200);
    EXPECT_TRUE(rotulo->isNull());
    ds->next();
    EXPECT_DOUBLE_EQ(dobro->asDouble(), 501);
    EXPECT_EQ(rotulo->asString(), "Bia/RJ");
    EXPECT_EQ(ds->displayTextAt(0, dobro->index()), "200,00");
    EXPECT_EQ(ds->displayTextAt(1, dobro->index()), "501,00");
    ds->edit();
    ds->field("LIMITE")->setValue(1000.0);
    EXPECT_DOUBLE_EQ(dobro->asDouble(), 2000);
    ds->cancel();
    EXPECT_DOUBLE_EQ(dobro->asDouble(), 501);
    EXPECT_THROW(dobro->setValue(1.0), DbError); // only the calculation fills it
    EXPECT_GT(calls, 0);
}

TEST_F(DatasetTest, OpeningOverALargeTableReadsOnlyTheFirstRow)
{
    ddl("create table big (id integer not null primary key, txt varchar(100))");
    exec("execute block as declare i int = 0; begin while (i < 200000) do begin "
         "insert into big values (:i, 'linha de teste'); i = i + 1; end end");
    tr.commitRetaining();
    Dataset ds(&db, &tr, "Big");
    ds.setSelectSql("select * from big");
    ds.setTableName("BIG");
    QElapsedTimer timer;
    timer.start();
    ds.open();
    const qint64 firstRowMs = timer.elapsed();
    EXPECT_EQ(ds.fetchedCount(), 1);
    EXPECT_FALSE(ds.allFetched());
    EXPECT_EQ(ds.field("ID")->asInteger(), 0);
    for (int i = 0; i < 10; ++i)
        ds.next();
    EXPECT_EQ(ds.field("ID")->asInteger(), 10);
    EXPECT_LE(ds.fetchedCount(), 1001); // one buffer chunk, not the table
    EXPECT_LT(firstRowMs, 1000);
    const int before = ds.fetchedCount();
    EXPECT_EQ(ds.fetchMore(5000), 5000);
    EXPECT_EQ(ds.fetchedCount(), before + 5000);
    EXPECT_EQ(ds.recordCount(), 200000);
    EXPECT_TRUE(ds.allFetched());
}

// The server's cursor can return a row this transaction wrote after the
// cursor opened; the dataset must not list it twice.
TEST_F(DatasetTest, RowsWrittenWhileStillReadingAreListedOnce)
{
    for (int i = 1; i <= 1500; ++i)
        addClient(1, i * 2, QStringLiteral("C%1").arg(i));
    tr.commitRetaining();
    for (const bool appendRow : {true, false}) {
        SCOPED_TRACE(appendRow ? "append" : "insert");
        auto ds = clients();
        ds->open();
        ds->next();
        ASSERT_FALSE(ds->allFetched());
        const int code = appendRow ? 5001 : 3001;
        appendRow ? ds->append() : ds->insert();
        ds->field("COD_EMP")->setValue(1);
        ds->field("COD_CLIENTE")->setValue(code);
        ds->field("NOME")->setValue("NOVO");
        ds->post();
        ds->first();
        int seen = 0;
        for (; !ds->eof(); ds->next())
            seen += ds->field("COD_CLIENTE")->asInteger() == code;
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(ds->recordCount(), count());
        if (appendRow) {
            ds->last();
            EXPECT_EQ(ds->field("COD_CLIENTE")->asInteger(), code);
        }
    }
}

TEST_F(DatasetTest, CommitRetainingKeepsOtherDatasetsRowsAndHardCommitClosesThem)
{
    for (int i = 1; i <= 2500; ++i)
        addClient(1, i, QStringLiteral("C%1").arg(i));
    tr.commitRetaining();
    auto reader = clients();
    reader->open();
    reader->next();
    auto writer = clients();
    writer->setSelectSql("select * from f_cliente where cod_emp = 2");
    writer->open();
    writer->append();
    writer->field("COD_EMP")->setValue(2);
    writer->field("COD_CLIENTE")->setValue(1);
    writer->field("NOME")->setValue("Novo");
    writer->post();
    tr.commitRetaining();
    EXPECT_TRUE(reader->isOpen());
    EXPECT_EQ(reader->field("COD_CLIENTE")->asInteger(), 2);
    EXPECT_EQ(reader->recordCount(), 2500 + 1); // read committed: the new row shows when the cursor reaches it
    EXPECT_TRUE(writer->isOpen());
    EXPECT_EQ(writer->field("NOME")->asString(), "Novo");
    tr.commit();
    EXPECT_FALSE(reader->isOpen());
    EXPECT_FALSE(writer->isOpen());
}

TEST_F(DatasetTest, ClosingTheConnectionLeavesEveryDatasetClosed)
{
    addClient(1, 1, "Ana");
    auto a = clients();
    auto b = clients();
    a->open();
    b->open();
    db.close();
    EXPECT_FALSE(a->isOpen());
    EXPECT_FALSE(b->isOpen());
    db.setDatabaseName(path);
    db.open();
    EXPECT_FALSE(a->isOpen());
    tr.start();
    a->open();
    EXPECT_EQ(a->field("NOME")->asString(), "Ana");
}

} // namespace

// Rows read beforehand by a wider select (many companies at once) stand for
// the dataset's own select: the same values, and writes that still find the
// row by what was read and report what changed since.
TEST_F(DatasetTest, OpenedOnRowsReadBeforehandReadsAndWritesAsItsOwnSelect)
{
    addClient(1, 1, "Ana", "SP", 1234.56);
    addClient(1, 2, "Bia", "R", 0.1);
    addClient(2, 1, "Caio", "MG", 7);
    exec("update f_cliente set nasc = '1990-05-17' where cod_cliente = 2");
    QStringList colunas;
    QMap<int, QList<QVariantList>> porEmpresa;
    {
        Query q(&db, &tr);
        q.setSql("select cod_cliente, nome, limite, cod_emp, uf, nasc from f_cliente order by cod_emp, cod_cliente");
        q.open();
        for (int i = 0; i < q.fieldCount(); ++i)
            colunas << q.fieldName(i);
        for (; !q.eof(); q.next())
            porEmpresa[q.value(3).toInt()] << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4),
                                                           q.value(5)};
    }
    colunas.removeLast(); // NASC is left unnamed: it reads as null
    auto ds = clients();
    ds->setSelectSql("select * from f_cliente where cod_emp = :e order by cod_cliente");
    ds->setParam("e", 1);
    openWithRows(*ds, colunas, porEmpresa.value(1));
    ASSERT_TRUE(ds->isOpen());
    EXPECT_EQ(ds->recordCount(), 2);
    EXPECT_EQ(ds->field("NOME")->asString(), "Ana");
    EXPECT_DOUBLE_EQ(ds->field("LIMITE")->asDouble(), 1234.56);
    ds->next();
    EXPECT_EQ(ds->field("UF")->value().toString(), "R "); // CHAR keeps its padding, as read from the table
    EXPECT_TRUE(ds->field("NASC")->isNull());
    EXPECT_EQ(scalar("select count(*) from f_cliente where nasc is not null").toInt(), 1); // nothing written

    // an edit writes the changed column only, found by the key read
    ds->first();
    ds->edit();
    ds->field("NOME")->setValue("Ana Maria");
    ds->post();
    EXPECT_EQ(count("cod_emp = 1 and cod_cliente = 1 and nome = 'Ana Maria' and limite = 1234.56"), 1);

    // a row another desk changed after the read is reported, not overwritten
    exec("update f_cliente set nome = 'Bruna' where cod_emp = 1 and cod_cliente = 2");
    ds->next();
    ds->edit();
    ds->field("NOME")->setValue("Beatriz");
    EXPECT_THROW(ds->post(), DbError);
    ds->cancel();
    EXPECT_EQ(count("cod_cliente = 2 and nome = 'Bruna'"), 1);

    // refresh reads the table itself
    ds->refresh();
    ds->first();
    ds->next();
    EXPECT_EQ(ds->field("NOME")->asString(), "Bruna");
    EXPECT_EQ(ds->field("NASC")->asDate(), QDate(1990, 5, 17));

    // no rows: open and empty
    ds->close();
    openWithRows(*ds, colunas, {});
    EXPECT_TRUE(ds->isOpen());
    EXPECT_TRUE(ds->isEmpty());
    EXPECT_TRUE(ds->eof());
}

namespace {

// Reopened over and over, on the same select or another, or on rows read
// beforehand whose columns come in another order, every field finds its
// value where its column now stands.
TEST_F(DatasetTest, ReopenedFieldsFindTheirColumnsWhereverTheyNowStand)
{
    addClient(1, 1, "Ana", "SP", 10);
    addClient(1, 2, "Bia", "RJ", 20);
    struct Case
    {
        bool declared;
        const char *select; // null: rows read beforehand under `colunas`
        QStringList colunas;
        QVariantList linha;
        const char *nome, *uf;
    };
    const Case cases[] = {
        {true, "select * from f_cliente where cod_cliente = 1", {}, {}, "Ana", "SP"},
        {true, "select * from f_cliente where cod_cliente = 1", {}, {}, "Ana", "SP"},
        {true, "select uf, nome, cod_cliente, cod_emp from f_cliente where cod_cliente = 2", {}, {}, "Bia", "RJ"},
        {true, nullptr, {"COD_EMP", "COD_CLIENTE", "NOME", "UF"}, {1, 3, "Caio", "MG"}, "Caio", "MG"},
        {true, nullptr, {"UF", "NOME", "COD_CLIENTE", "COD_EMP"}, {"BA", "Duda", 4, 1}, "Duda", "BA"},
        {true, nullptr, {"uf", "nome"}, {"PE", "Edu"}, "Edu", "PE"},
        {false, "select * from f_cliente where cod_cliente = 1", {}, {}, "Ana", "SP"},
        {false, "select nome, uf from f_cliente where cod_cliente = 2", {}, {}, "Bia", "RJ"},
        {false, "select uf, nome from f_cliente where cod_cliente = 1", {}, {}, "Ana", "SP"},
    };
    std::unique_ptr<Dataset> comCampos = clients(), semCampos = clients(false);
    for (const Case &c : cases) {
        Dataset &ds = c.declared ? *comCampos : *semCampos;
        const QString rotulo = QStringLiteral("%1 %2").arg(c.select ? c.select : "linhas", c.colunas.join(','));
        ds.close();
        if (c.select) {
            ds.setSelectSql(QString::fromLatin1(c.select));
            ds.open();
        } else {
            ds.setSelectSql("select * from f_cliente where cod_emp = 1");
            openWithRows(ds, c.colunas, {c.linha});
        }
        ASSERT_FALSE(ds.isEmpty()) << rotulo.toStdString();
        EXPECT_EQ(ds.field("NOME")->asString(), c.nome) << rotulo.toStdString();
        EXPECT_EQ(ds.field("UF")->asString(), c.uf) << rotulo.toStdString();
    }
}

// A select given again, the same text or another, starts without the values
// its parameters had: the dataset and the query run it with nulls until told.
TEST_F(DatasetTest, ASelectGivenAgainForgetsItsParametersValues)
{
    addClient(1, 1, "Ana");
    const QString texto = QStringLiteral("select * from f_cliente where cod_emp = :e");
    for (const QString &outra : {texto, QStringLiteral("select * from f_cliente where cod_emp = :e order by nome")}) {
        auto ds = clients();
        ds->setSelectSql(texto);
        ds->setParam("e", 1);
        ds->open();
        EXPECT_EQ(ds->recordCount(), 1);
        ds->close();
        ds->setSelectSql(outra);
        EXPECT_TRUE(ds->param("e").isNull());
        ds->open();
        EXPECT_EQ(ds->recordCount(), 0);

        Query q(&db, &tr);
        q.setSql(texto);
        q.setParam("e", 1);
        q.open();
        EXPECT_FALSE(q.eof());
        q.setSql(outra);
        EXPECT_TRUE(q.param("e").isNull());
        q.open();
        EXPECT_TRUE(q.eof());
    }
}

} // namespace
