#include "TempDatabase.h"

#include "platform/db/DatasetModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

class DatasetModelTest : public TempDatabaseTest
{
protected:
    void SetUp() override
    {
        TempDatabaseTest::SetUp();
        ddl("create table c_lancamentos (id integer not null primary key, historico varchar(40), "
            "vr_debito numeric(15,2), data_lan date)");
        exec("execute block as declare i int = 1; begin while (i <= 2500) do begin "
             "insert into c_lancamentos values (:i, 'PAGTO ' || :i, :i * 1000.5, date '2024-03-05'); "
             "i = i + 1; end end");
        ds.setDatabase(&db);
        ds.setTransaction(&tr);
        ds.setSelectSql("select * from c_lancamentos order by id");
        ds.setTableName("C_LANCAMENTOS");
        ds.addField("ID", FieldType::Integer)->setVisible(false);
        ds.addField("HISTORICO", FieldType::String, 40)->setDisplayLabel(QString::fromUtf8("Histórico"));
        ds.addField("VR_DEBITO", FieldType::Numeric)->setDisplayFormat("###,###,###0.00");
        ds.addField("DATA_LAN", FieldType::Date);
    }

    Dataset ds;
};

TEST_F(DatasetModelTest, ShowsVisibleFieldsFormattedAndFetchesAsTheViewAsks)
{
    DatasetModel model(&ds);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    ds.open();
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Histórico"));
    EXPECT_EQ(model.rowCount(), ds.fetchedCount());
    EXPECT_LT(model.rowCount(), 2500);
    EXPECT_EQ(model.index(0, 0).data().toString(), "PAGTO 1");
    EXPECT_EQ(model.index(0, 1).data().toString(), "1.000,50");
    EXPECT_EQ(model.index(0, 2).data().toString(), "05/03/2024");
    EXPECT_DOUBLE_EQ(model.index(0, 1).data(Qt::EditRole).toDouble(), 1000.5);

    while (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    EXPECT_EQ(model.rowCount(), 2500);
    EXPECT_EQ(model.index(2499, 1).data().toString(), "2.501.250,00");

    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(DatasetModelTest, CurrentRowFollowsTheDatasetBothWays)
{
    DatasetModel model(&ds);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ds.open();
    QSignalSpy spy(&model, &DatasetModel::currentRowChanged);
    ds.next();
    ds.next();
    EXPECT_EQ(model.currentRow(), 2);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toInt(), 2);
    ds.locate("ID", 1500);
    EXPECT_EQ(model.currentRow(), 1499);
    EXPECT_GE(model.rowCount(), 1500); // rows read by locate are shown
    model.setCurrentRow(10);
    EXPECT_EQ(ds.field("ID")->asInteger(), 11);
}

TEST_F(DatasetModelTest, InsertEditAndDeleteReachTheView)
{
    DatasetModel model(&ds);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ds.open();
    ds.recordCount();
    const int rows = model.rowCount();
    EXPECT_EQ(rows, 2500);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    ds.append();
    EXPECT_EQ(model.rowCount(), rows + 1);
    ds.field("ID")->setValue(9999);
    ds.field("HISTORICO")->setValue("NOVO");
    EXPECT_EQ(model.index(rows, 0).data().toString(), "NOVO");
    ds.post();
    EXPECT_FALSE(changed.isEmpty());
    ds.setRecNo(2);
    ds.insert();
    EXPECT_EQ(model.rowCount(), rows + 2);
    EXPECT_EQ(model.index(2, 0).data().toString(), "PAGTO 2"); // pushed down by the new row
    ds.cancel();
    EXPECT_EQ(model.rowCount(), rows + 1);
    EXPECT_EQ(model.index(1, 0).data().toString(), "PAGTO 2");
    EXPECT_EQ(ds.recNo(), 2);
    ds.first();
    ds.remove();
    EXPECT_EQ(model.rowCount(), rows);
    EXPECT_EQ(model.index(0, 0).data().toString(), "PAGTO 2");
    EXPECT_EQ(model.index(rows - 1, 0).data().toString(), "NOVO");
}

} // namespace
