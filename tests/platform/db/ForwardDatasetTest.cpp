#include "TempDatabase.h"

#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/ForwardDataset.h"

#include <functional>

namespace {

class ForwardDatasetTest : public TempDatabaseTest
{
protected:
    void SetUp() override
    {
        TempDatabaseTest::SetUp();
        ddl("create table c_lancamentos (id integer not null primary key, cod_emp integer, n_conta varchar(20), "
            "uf char(2), vr_debito numeric(15,2), vr_credito double precision, datal timestamp, venc date, "
            "historico blob sub_type 1)");
        // More rows than a dataset reads ahead at once, some of every column null.
        exec("execute block as declare i integer = 1; begin while (i <= 2600) do begin "
             "insert into c_lancamentos values (:i, mod(:i, 3) + 1, iif(mod(:i, 11) = 0, null, '1.1.01.' || mod(:i, 97)), "
             "iif(mod(:i, 13) = 0, null, 'S' || mod(:i, 10)), iif(mod(:i, 17) = 0, null, mod(:i, 1000) * 1.25), "
             "mod(:i, 7) / 3.0, dateadd(:i minute to timestamp '2024-01-01 08:00:00'), "
             "iif(mod(:i, 19) = 0, null, dateadd(mod(:i, 365) day to date '2024-01-01')), "
             "iif(mod(:i, 5) = 0, 'PAGTO NOTA ' || :i, null)); i = i + 1; end end");
        tr.commitRetaining();
    }

    static constexpr const char *Select = "select * from c_lancamentos where cod_emp <> :emp order by id";

    template <typename T> std::unique_ptr<T> journal(const QString &name)
    {
        auto ds = std::make_unique<T>(&db, &tr, name);
        ds->setSelectSql(Select);
        ds->setParam("emp", 2);
        ds->addField("ID", FieldType::Integer);
        ds->addField("N_CONTA", FieldType::String, 20);
        ds->addField("UF", FieldType::String, 2);
        ds->addField("VR_DEBITO", FieldType::Numeric, 2)->setDisplayFormat("###,###,###0.00");
        ds->addField("VR_CREDITO", FieldType::Double);
        ds->addField("DATAL", FieldType::DateTime);
        ds->addField("VENC", FieldType::Date)->setDisplayFormat("dd/mm/yyyy");
        ds->addField("HISTORICO", FieldType::Memo);
        ds->addCalculatedField("SALDO", FieldType::Double);
        ds->onCalcFields = [](Dataset &d) {
            d.field("SALDO")->setValue(d.field("VR_DEBITO")->asDouble() - d.field("VR_CREDITO")->asDouble());
        };
        return ds;
    }
};

TEST_F(ForwardDatasetTest, GivesTheSameRowsAsADatasetOverTheSameSelectKeepingOnlyTheCurrentOne)
{
    auto scrollable = journal<Dataset>("CS_LANCA");
    auto forward = journal<ForwardDataset>("CS_LANCA");
    scrollable->open();
    forward->open();
    int rows = 0;
    for (; !scrollable->eof(); scrollable->next(), forward->next()) {
        ASSERT_FALSE(forward->eof()) << "row " << rows;
        ++rows;
        EXPECT_EQ(forward->recNo(), rows);
        for (int f = 0; f < scrollable->fieldCount(); ++f) {
            const Field *a = scrollable->fieldAt(f);
            const Field *b = forward->fieldAt(f);
            ASSERT_EQ(a->value(), b->value()) << a->fieldName().toStdString() << " row " << rows;
            ASSERT_EQ(a->displayText(), b->displayText()) << a->fieldName().toStdString() << " row " << rows;
        }
        EXPECT_LE(forward->fetchedCount(), 1);
    }
    EXPECT_TRUE(forward->eof());
    EXPECT_EQ(rows, 2600 - 867);
    EXPECT_EQ(scrollable->fetchedCount(), rows);

    // Opened again it starts over.
    forward->close();
    forward->setParam("emp", 1);
    forward->open();
    forward->first();
    EXPECT_EQ(forward->recNo(), 1);
    EXPECT_EQ(forward->field("ID")->asInteger(), 1);
}

TEST_F(ForwardDatasetTest, EmptySelectIsAtItsEndAtOnce)
{
    auto forward = journal<ForwardDataset>("CS_LANCA");
    forward->setSelectSql("select * from c_lancamentos where id < 0");
    forward->open();
    EXPECT_TRUE(forward->eof());
    EXPECT_TRUE(forward->bof());
    EXPECT_EQ(forward->recNo(), 0);
    forward->next();
    EXPECT_TRUE(forward->eof());
}

TEST_F(ForwardDatasetTest, RefusesToGoBackJumpOrEditWithAClearErrorAndReadsOnAfterwards)
{
    auto forward = journal<ForwardDataset>("CS_LANCA");
    forward->open();
    forward->first(); // still on the first row: nothing to go back to
    forward->next();
    forward->next();
    ASSERT_EQ(forward->field("ID")->asInteger(), 5);

    const struct
    {
        const char *action;
        std::function<void(Dataset &)> run;
        const char *expected;
    } cases[] = {
        {"prior", [](Dataset &d) { d.prior(); }, "não volta"},
        {"first", [](Dataset &d) { d.first(); }, "não volta"},
        {"last", [](Dataset &d) { d.last(); }, "não volta"},
        {"recNo", [](Dataset &d) { d.setRecNo(1); }, "não volta"},
        {"locate", [](Dataset &d) { d.locate("ID", 1); }, "não volta"},
        {"recordCount", [](Dataset &d) { d.recordCount(); }, "não volta"},
        {"refresh", [](Dataset &d) { d.refresh(); }, "não volta"},
        {"valueAt", [](Dataset &d) { d.valueAt(0, 0); }, "não volta"},
        {"edit", [](Dataset &d) { d.edit(); }, "não permite alterar"},
        {"append", [](Dataset &d) { d.append(); }, "não permite alterar"},
        {"insert", [](Dataset &d) { d.insert(); }, "não permite alterar"},
        {"remove", [](Dataset &d) { d.remove(); }, "não permite alterar"},
        {"setValue", [](Dataset &d) { d.field("N_CONTA")->setValue("X"); }, "não permite alterar"},
    };
    for (const auto &c : cases) {
        try {
            c.run(*forward);
            ADD_FAILURE() << c.action << " was allowed";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.message().startsWith("CS_LANCA: leitura só para a frente")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected))) << c.action;
        }
        EXPECT_EQ(forward->state(), Dataset::State::Browse) << c.action;
        EXPECT_EQ(forward->field("ID")->asInteger(), 5) << c.action;
    }
    forward->next();
    EXPECT_EQ(forward->field("ID")->asInteger(), 6);
    EXPECT_EQ(forward->recNo(), 4);
    EXPECT_EQ(scalar("select count(*) from c_lancamentos where n_conta = 'X'").toInt(), 0);
}

} // namespace
