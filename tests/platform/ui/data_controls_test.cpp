#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/platform/ui/data_fixture.h"

#include <QApplication>
#include <QGridLayout>
#include <QRadioButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace kx::ui;

TEST_F(DataControls, EditWritesItsFieldOnExitAndFollowsTheCurrentRow)
{
    auto *edtNome = add(new DataEdit);
    edtNome->bind(ds.get(), QStringLiteral("NOME"));
    showForm();
    EXPECT_EQ(s(edtNome->text()), "Alfa");

    retype(edtNome, QStringLiteral("Alfa Comércio"));
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    other->setFocus();
    EXPECT_EQ(s(ds->value(QStringLiteral("NOME")).toString()), "Alfa Comércio");
    ds->post();
    db.transaction()->commitRetaining();
    EXPECT_EQ(s(stored("nome", 1).toString()), "Alfa Comércio");

    ds->next();
    EXPECT_EQ(s(edtNome->text()), "Beta");
    ds->last();
    EXPECT_EQ(s(edtNome->text()), "Gama");
    ds->first();
    EXPECT_EQ(s(edtNome->text()), "Alfa Comércio");

    // A save that leaves the focus where it is still finds the typed text.
    retype(edtNome, QStringLiteral("Alfa Ltda"));
    ASSERT_TRUE(edtNome->hasFocus());
    ds->post();
    EXPECT_EQ(s(stored("nome", 1).toString()), "Alfa Ltda");

    // Cancel brings the field's value back into the box.
    retype(edtNome, QStringLiteral("Descartado"));
    ds->cancel();
    EXPECT_EQ(s(edtNome->text()), "Alfa Ltda");

    // The field's size bounds the typing.
    EXPECT_EQ(edtNome->maxLength(), 20);
}

TEST_F(DataControls, MaskOnTheFieldShapesTheEditAndLiteralsAloneStoreNull)
{
    ds->field(QStringLiteral("CEP"))->setEditMask(QStringLiteral("00000-000"));
    auto *edtCep = add(new DataEdit);
    edtCep->bind(ds.get(), QStringLiteral("CEP"));
    // A second form's edit over the same field takes the same mask.
    DataEdit elsewhere;
    elsewhere.bind(ds.get(), QStringLiteral("CEP"));
    showForm();
    EXPECT_EQ(s(edtCep->editText()), "_____-___");
    EXPECT_EQ(s(elsewhere.editText()), "_____-___");

    retype(edtCep, QStringLiteral("70040010"));
    EXPECT_EQ(s(edtCep->editText()), "70040-010");
    other->setFocus();
    ds->post();
    EXPECT_EQ(s(stored("cep", 1).toString()), "70040-010");
    EXPECT_EQ(s(elsewhere.editText()), "70040-010");

    ds->next();
    EXPECT_EQ(s(edtCep->editText()), "01001-000");
    retype(edtCep, QString()); // only the "-" is left
    other->setFocus();
    ds->post();
    EXPECT_TRUE(stored("cep", 2).isNull());
    EXPECT_TRUE(ds->field(QStringLiteral("CEP"))->isNull());

    // Removing the mask from the field shows the bare value.
    ds->first();
    ds->field(QStringLiteral("CEP"))->setEditMask(QString());
    edtCep->link().refresh();
    EXPECT_EQ(s(edtCep->text()), "70040-010");
}

TEST_F(DataControls, DatesAndNumbersAreCheckedWhenLeft)
{
    ds->field(QStringLiteral("DATAF"))->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    auto *edtData = add(new DataEdit);
    auto *edtCapital = add(new DataEdit);
    edtData->bind(ds.get(), QStringLiteral("DATAF"));
    edtCapital->bind(ds.get(), QStringLiteral("CAPITAL"));
    showForm();
    kx::test::ScriptedDialogs script;

    struct Case { const char *typed; bool valid; QDate date; };
    const Case cases[] = {
        {"31122024", true, QDate(2024, 12, 31)},
        {"29022024", true, QDate(2024, 2, 29)},
        {"", true, QDate()},
        {"31022024", false, QDate()},
        {"3112", false, QDate()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ds->cancel();
        ds->edit();
        ds->field(QStringLiteral("DATAF"))->setValue(QDate(2000, 1, 1));
        edtData->link().refresh();
        if (!c.valid)
            script.answer(Button::Ok);
        retype(edtData, QString::fromLatin1(c.typed));
        other->setFocus();
        if (c.valid) {
            EXPECT_EQ(ds->field(QStringLiteral("DATAF"))->asDate(), c.date);
            EXPECT_EQ(ds->field(QStringLiteral("DATAF"))->isNull(), !c.date.isValid());
            EXPECT_TRUE(other->hasFocus());
        } else {
            // Refused: the user is told, the field keeps its value and the
            // focus goes back to the box.
            EXPECT_EQ(ds->field(QStringLiteral("DATAF"))->asDate(), QDate(2000, 1, 1));
            EXPECT_TRUE(edtData->hasFocus());
            ASSERT_FALSE(script.shown().isEmpty());
            EXPECT_EQ(script.shown().last().messageKind, MessageKind::Error);
        }
    }
    ds->cancel();

    retype(edtCapital, QStringLiteral("1.234,56"));
    other->setFocus();
    EXPECT_DOUBLE_EQ(ds->field(QStringLiteral("CAPITAL"))->asDouble(), 1234.56);
    ds->post();
    EXPECT_EQ(s(edtCapital->text()), "1234,56");

    // A save that keeps the focus in the box writes the number it shows.
    retype(edtCapital, QStringLiteral("99,5"));
    ASSERT_TRUE(edtCapital->hasFocus());
    EXPECT_TRUE(edtCapital->updateField());
    ds->post();
    EXPECT_DOUBLE_EQ(stored("capital", 1).toDouble(), 99.5);
    // With nothing typed there is nothing to write, and nothing to complain of.
    EXPECT_TRUE(edtCapital->updateField());
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
}

TEST_F(DataControls, CheckComboAndMemoWriteTheirValues)
{
    auto *chkAtiva = add(new DataCheckBox);
    auto *cbTrib = add(new DataComboBox);
    auto *mObs = add(new DataMemo);
    chkAtiva->bind(ds.get(), QStringLiteral("ATIVA"));
    cbTrib->setItems({{QStringLiteral("Simples Nacional"), QStringLiteral("Y")},
                      {QStringLiteral("Lucro Presumido"), QStringLiteral("P")},
                      {QStringLiteral("Lucro Real"), QStringLiteral("R")}});
    cbTrib->bind(ds.get(), QStringLiteral("TRIB"));
    mObs->bind(ds.get(), QStringLiteral("OBS"));
    showForm();

    struct Row { bool checked; const char *caption; };
    const Row rows[] = {{true, "Lucro Presumido"}, {false, "Simples Nacional"}, {false, ""}};
    for (const Row &r : rows) {
        EXPECT_EQ(chkAtiva->isChecked(), r.checked) << ds->recNo();
        EXPECT_EQ(s(cbTrib->currentText()), std::string(r.caption)) << ds->recNo();
        ds->next();
    }

    ds->first();
    chkAtiva->click();
    EXPECT_EQ(s(ds->value(QStringLiteral("ATIVA")).toString()), "N");
    cbTrib->setFocus();
    QTest::keyClick(cbTrib, Qt::Key_Down); // to "Lucro Real"
    EXPECT_EQ(s(ds->value(QStringLiteral("TRIB")).toString()), "R");
    mObs->setFocus();
    QTest::keyClicks(mObs, QStringLiteral("linha 1"));
    QTest::keyClick(mObs, Qt::Key_Return);
    QTest::keyClicks(mObs, QStringLiteral("linha 2"));
    ds->post();
    EXPECT_EQ(s(stored("ativa", 1).toString()), "N");
    EXPECT_EQ(s(stored("trib", 1).toString()), "R");
    EXPECT_EQ(s(stored("obs", 1).toString()), "linha 1\r\nlinha 2");
    EXPECT_EQ(s(mObs->toPlainText()), "linha 1\nlinha 2");

    chkAtiva->setValues(QStringLiteral("Y"), QStringLiteral("N"));
    EXPECT_FALSE(chkAtiva->isChecked());
    chkAtiva->click();
    EXPECT_EQ(s(ds->value(QStringLiteral("ATIVA")).toString()), "Y");
    ds->cancel();
}

TEST_F(DataControls, NothingIsWrittenWhenTheRowCannotChange)
{
    auto *edtNome = add(new DataEdit);
    edtNome->bind(ds.get(), QStringLiteral("NOME"));
    showForm();
    ds->field(QStringLiteral("NOME"))->setReadOnly(true);
    retype(edtNome, QStringLiteral("X"));
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(s(edtNome->text()), "Alfa");
    ds->field(QStringLiteral("NOME"))->setReadOnly(false);

    // A stop from the before-edit handler leaves the box as the field is.
    ds->beforeEdit = [](Dataset &) { throw ::Abort(); };
    retype(edtNome, QStringLiteral("Y"));
    EXPECT_EQ(s(edtNome->text()), "Alfa");
    ds->beforeEdit = nullptr;

    ds->close();
    EXPECT_EQ(s(edtNome->text()), "");
    retype(edtNome, QStringLiteral("Z"));
    other->setFocus();
    EXPECT_EQ(s(edtNome->text()), "");
    ds->open();
    EXPECT_EQ(s(edtNome->text()), "Alfa");
    EXPECT_EQ(s(stored("nome", 1).toString()), "Alfa");
}

TEST_F(DataControls, GridFollowsTheDatasetAndMarksRows)
{
    auto *grid = add(new DataGrid);
    grid->setDataset(ds.get());
    showForm();
    EXPECT_EQ(grid->currentIndex().row(), 0);
    ds->last();
    EXPECT_EQ(grid->currentIndex().row(), 2);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(ds->value(QStringLiteral("COD")).toInt(), 2);

    int enters = 0;
    QObject::connect(grid, &DataGrid::enterPressed, [&] { ++enters; });
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(enters, 1);

    grid->setMultiSelect(true);
    const auto cellCentre = [grid](int row) { return grid->visualRect(grid->model()->index(row, 0)).center(); };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(2));
    EXPECT_EQ(grid->markedRows(), (QList<int>{0, 2}));
    QTest::keyClick(grid, Qt::Key_Space, Qt::ControlModifier); // unmarks the current row (2)
    EXPECT_EQ(grid->markedRows(), (QList<int>{0}));
    grid->setMarked(1, true);
    EXPECT_TRUE(grid->isMarked(1));

    ds->setRecNo(3);
    QList<int> visited;
    grid->forEachMarked([&visited](Dataset &d) { visited << d.value(QStringLiteral("COD")).toInt(); });
    EXPECT_EQ(visited, (QList<int>{1, 2}));
    EXPECT_EQ(ds->recNo(), 3); // back where it was

    // Deleting while walking the marks takes exactly the marked rows.
    grid->forEachMarked([](Dataset &d) { d.remove(); });
    db.transaction()->commitRetaining();
    EXPECT_FALSE(stored("cod", 1).isValid());
    EXPECT_FALSE(stored("cod", 2).isValid());
    EXPECT_EQ(stored("cod", 3).toInt(), 3);
    EXPECT_EQ(ds->value(QStringLiteral("COD")).toInt(), 3);

    grid->markAll();
    EXPECT_EQ(grid->markedRows(), (QList<int>{0}));
    grid->clearMarks();
    EXPECT_TRUE(grid->markedRows().isEmpty());
}

TEST_F(DataControls, ChooserLeavesTheChosenRowCurrent)
{
    kx::test::ScriptedDialogs script;
    script.form(QStringLiteral("frmCadastro"), [](QDialog *f) {
        auto *grid = f->findChild<DataGrid *>();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    Form chooser;
    chooser.setObjectName(QStringLiteral("frmCadastro"));
    chooser.setTag(1);
    auto *grid = new DataGrid(&chooser);
    grid->setDataset(ds.get());
    QObject::connect(grid, &DataGrid::enterPressed, &chooser, [&chooser] {
        if (chooser.Tag() == 1)
            chooser.accept();
    });
    EXPECT_EQ(chooser.showModal(), QDialog::Accepted);
    EXPECT_EQ(ds->value(QStringLiteral("COD")).toInt(), 3);
    EXPECT_EQ(s(ds->value(QStringLiteral("NOME")).toString()), "Gama");
}

TEST(RadioGroup, ItemIndexAndUserClicks)
{
    RadioGroup group(QStringLiteral(" ORDEM "), {QStringLiteral("Código de Empresa"), QStringLiteral("Razão Social"),
                                                 QStringLiteral("CNPJ/CPF"), QStringLiteral("Endereço(Cidade/Bairro)")});
    QList<int> clicked;
    QObject::connect(&group, &RadioGroup::itemClicked, [&clicked](int i) { clicked << i; });
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(1);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(clicked.isEmpty()); // only the user's choice is signalled
    group.findChildren<QRadioButton *>().at(3)->click();
    EXPECT_EQ(group.itemIndex(), 3);
    EXPECT_EQ(clicked, QList<int>{3});
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(7);
    EXPECT_EQ(group.itemIndex(), -1);
    group.setColumns(2);
    EXPECT_EQ(group.items().size(), 4);
    auto *grid = static_cast<QGridLayout *>(group.layout());
    EXPECT_EQ(grid->columnCount(), 2);
}

TEST_F(DataControls, RadioGroupLabelAndLookupFollowAndWriteTheField)
{
    run("create table t_trib (cod char(1) not null primary key, descricao varchar(30))");
    db.transaction()->commitRetaining();
    run("insert into t_trib values ('Y', 'Simples Nacional')");
    run("insert into t_trib values ('P', 'Lucro Presumido')");
    run("insert into t_trib values ('R', 'Lucro Real')");
    Dataset list(db.database(), db.transaction(), QStringLiteral("TS_Trib"));
    list.setSelectSql(QStringLiteral("select * from t_trib order by cod"));
    list.setTableName(QStringLiteral("T_TRIB"));
    list.open();

    auto *rgTrib = add(new DataRadioGroup);
    rgTrib->setItems({QStringLiteral("Simples"), QStringLiteral("Presumido"), QStringLiteral("Real")});
    rgTrib->setValues({QStringLiteral("Y"), QStringLiteral("P"), QStringLiteral("R")});
    rgTrib->bind(ds.get(), QStringLiteral("TRIB"));
    auto *rgAtiva = add(new DataRadioGroup);
    rgAtiva->setItems({QStringLiteral("S"), QStringLiteral("N")}); // captions are the values
    rgAtiva->bind(ds.get(), QStringLiteral("ATIVA"));
    auto *lblNome = add(new DataLabel);
    lblNome->bind(ds.get(), QStringLiteral("NOME"));
    auto *cbTrib = add(new DataLookupCombo);
    cbTrib->setListSource(&list, QStringLiteral("COD"), QStringLiteral("COD;DESCRICAO"));
    cbTrib->bind(ds.get(), QStringLiteral("TRIB"));
    showForm();

    EXPECT_EQ(cbTrib->count(), 3);
    struct Row { int trib; int ativa; const char *nome; const char *lookup; };
    const Row rows[] = {{1, 0, "Alfa", "P - Lucro Presumido"}, {0, 1, "Beta", "Y - Simples Nacional"}, {-1, -1, "Gama", ""}};
    for (const Row &r : rows) {
        EXPECT_EQ(rgTrib->itemIndex(), r.trib) << r.nome;
        EXPECT_EQ(rgAtiva->itemIndex(), r.ativa) << r.nome;
        EXPECT_EQ(s(lblNome->text()), std::string(r.nome));
        EXPECT_EQ(s(cbTrib->currentText()), std::string(r.lookup)) << r.nome;
        ds->next();
    }

    ds->first();
    rgTrib->findChildren<QRadioButton *>().at(2)->click();
    EXPECT_EQ(s(ds->value(QStringLiteral("TRIB")).toString()), "R");
    EXPECT_EQ(s(cbTrib->currentText()), "R - Lucro Real"); // the other control follows
    rgAtiva->findChildren<QRadioButton *>().at(1)->click();
    EXPECT_EQ(s(ds->value(QStringLiteral("ATIVA")).toString()), "N");

    list.setRecNo(2);
    cbTrib->setFocus();
    cbTrib->setCurrentIndex(2);
    emit cbTrib->activated(2); // picked from the list ("Y", sorted last)
    EXPECT_EQ(s(ds->value(QStringLiteral("TRIB")).toString()), "Y");
    EXPECT_EQ(rgTrib->itemIndex(), 0);
    EXPECT_EQ(list.recNo(), 2); // the list source did not move

    QTest::keyClick(cbTrib, Qt::Key_Delete);
    EXPECT_TRUE(ds->field(QStringLiteral("TRIB"))->isNull());
    EXPECT_EQ(rgTrib->itemIndex(), -1);
    ds->post();
    EXPECT_TRUE(stored("trib", 1).isNull());
    EXPECT_EQ(s(stored("ativa", 1).toString()), "N");

    // Without a bound field the choice is only held, as the login's list.
    DataLookupCombo logon;
    logon.setListSource(&list, QStringLiteral("COD"), QStringLiteral("DESCRICAO"));
    EXPECT_EQ(s(logon.itemText(0)), "Lucro Presumido");
    QVariant chosen;
    QObject::connect(&logon, &DataLookupCombo::keyChosen, [&chosen](const QVariant &k) { chosen = k; });
    emit logon.activated(1);
    EXPECT_EQ(s(logon.keyValue().toString()), "R");
    EXPECT_EQ(s(chosen.toString()), "R");
}

TEST_F(DataControls, EveryPostTakesWhatTheBoxesShowWithoutAskingThem)
{
    ds->field(QStringLiteral("DATAF"))->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    auto *edtData = add(new DataEdit);
    auto *edtCapital = add(new DataEdit);
    auto *cbTrib = add(new DataComboBox);
    edtData->bind(ds.get(), QStringLiteral("DATAF"));
    edtCapital->bind(ds.get(), QStringLiteral("CAPITAL"));
    cbTrib->setEditable(true);
    cbTrib->bind(ds.get(), QStringLiteral("TRIB"));
    showForm();
    kx::test::ScriptedDialogs script;

    // A save from a key or a tool button: the focus never leaves the box.
    retype(edtCapital, QStringLiteral("77,25"));
    retype(edtData, QStringLiteral("15032024"));
    cbTrib->setFocus();
    cbTrib->lineEdit()->selectAll();
    QTest::keyClicks(cbTrib->lineEdit(), QStringLiteral("R"));
    ASSERT_TRUE(cbTrib->hasFocus());
    ds->post();
    db.transaction()->commitRetaining();
    EXPECT_DOUBLE_EQ(stored("capital", 1).toDouble(), 77.25);
    EXPECT_EQ(stored("dataf", 1).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(s(stored("trib", 1).toString()), "R");
    EXPECT_TRUE(script.shown().isEmpty());

    // What cannot be the field's value stops the post, says so, and keeps the row in edit.
    retype(edtCapital, QStringLiteral("10"));
    retype(edtData, QStringLiteral("3102"));
    script.answer(Button::Ok);
    EXPECT_THROW(ds->post(), Abort);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown().first().messageKind, MessageKind::Error);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    EXPECT_EQ(stored("dataf", 1).toDate(), QDate(2024, 3, 15));
    retype(edtData, QStringLiteral("01042024"));
    ds->post();
    EXPECT_EQ(stored("dataf", 1).toDate(), QDate(2024, 4, 1));
    EXPECT_DOUBLE_EQ(stored("capital", 1).toDouble(), 10);

    // A box bound elsewhere since writes nothing into its old dataset.
    retype(edtCapital, QStringLiteral("5"));
    ds->cancel();
    Dataset outro(db.database(), db.transaction(), QStringLiteral("TS_Outro"));
    outro.setSelectSql(QStringLiteral("select * from t_cad order by cod"));
    outro.setTableName(QStringLiteral("T_CAD"));
    outro.setKeyFields({QStringLiteral("COD")});
    outro.open();
    edtCapital->bind(&outro, QStringLiteral("CAPITAL"));
    retype(edtCapital, QStringLiteral("6"));
    ds->edit();
    ds->post();
    EXPECT_DOUBLE_EQ(stored("capital", 1).toDouble(), 10);
    outro.post();
    EXPECT_DOUBLE_EQ(stored("capital", 1).toDouble(), 6);
}

// The form's own focus-out hook on a box runs before the box's handling: the
// field must already hold what was typed, and a refusal keep the box.
TEST_F(DataControls, AFormsExitHookFindsTheTypedNumberInTheField)
{
    auto *edtCapital = add(new DataEdit);
    edtCapital->bind(ds.get(), QStringLiteral("CAPITAL"));
    QList<QVariant> seen;
    class Hook : public QObject
    {
    public:
        Hook(QWidget *w, std::function<void()> fn) : QObject(w), m_fn(std::move(fn)) { w->installEventFilter(this); }
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::FocusOut)
                m_fn();
            return false;
        }
        std::function<void()> m_fn;
    };
    new Hook(edtCapital, [&] { seen << ds->field(QStringLiteral("CAPITAL"))->value(); });
    showForm();
    kx::test::ScriptedDialogs script;

    retype(edtCapital, QStringLiteral("250,00"));
    QTest::keyClick(edtCapital, Qt::Key_Tab);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_DOUBLE_EQ(seen[0].toDouble(), 250.0);

    retype(edtCapital, QStringLiteral("3,5"));
    QTest::mouseClick(other, Qt::LeftButton);
    ASSERT_GE(seen.size(), 2);
    EXPECT_DOUBLE_EQ(seen.last().toDouble(), 3.5);
    EXPECT_TRUE(other->hasFocus());
    ds->cancel();
}

TEST_F(DataControls, ABoxShowsAnAmountWithItsCentsAndLosesNoFinerDigit)
{
    run("create table t_num (id integer not null primary key, v double precision)");
    db.transaction()->commitRetaining();
    const struct
    {
        int id;
        QVariant value;
        const char *picture;
        const char *shown;
    } cases[] = {
        {1, 250.0, "", "250,00"},   {2, 1234.5, "", "1234,50"},  {3, 0.0165, "", "0,0165"},
        {4, -7.0, "", "-7,00"},     {5, QVariant(), "", ""},      {6, 0.1 + 0.2, "", "0,30"},
        {7, 3.0, "0", "3"},         {8, 2.5, "###,###,###0.000", "2,500"}, {9, -0.0, "", "0,00"},
    };
    for (const auto &c : cases) {
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("insert into t_num (id, v) values (:i, :v)"));
        q.setParam(QStringLiteral("i"), c.id);
        q.setParam(QStringLiteral("v"), c.value);
        q.exec();
    }
    db.transaction()->commitRetaining();
    Dataset nums(db.database(), db.transaction(), QStringLiteral("TS_Num"));
    nums.setSelectSql(QStringLiteral("select * from t_num order by id"));
    nums.setTableName(QStringLiteral("T_NUM"));
    nums.setKeyFields({QStringLiteral("ID")});
    nums.open();
    auto *edtValor = add(new DataEdit);
    edtValor->bind(&nums, QStringLiteral("V"));
    showForm();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        nums.field(QStringLiteral("V"))->setDisplayFormat(QString::fromLatin1(c.picture));
        ASSERT_TRUE(nums.locate(QStringLiteral("ID"), c.id));
        EXPECT_EQ(s(edtValor->text()), c.shown);
        // Passing through the box changes nothing.
        edtValor->setFocus();
        other->setFocus();
        EXPECT_EQ(nums.state(), Dataset::State::Browse);
    }
    nums.field(QStringLiteral("V"))->setDisplayFormat(QString());
    nums.locate(QStringLiteral("ID"), 1);
    retype(edtValor, QStringLiteral("1.234,56"));
    other->setFocus();
    nums.post();
    EXPECT_EQ(s(edtValor->text()), "1234,56");
    Query back(db.database(), db.transaction());
    back.setSql(QStringLiteral("select v from t_num where id = 1"));
    back.open();
    EXPECT_DOUBLE_EQ(back.value(0).toDouble(), 1234.56);
}

TEST_F(DataControls, AnAmountTypedWithThousandDotsKeepsItsSize)
{
    auto *edtCapital = add(new DataEdit);
    edtCapital->bind(ds.get(), QStringLiteral("CAPITAL"));
    showForm();
    kx::test::ScriptedDialogs script; // a number refused would be a message
    const struct
    {
        const char *typed;
        double value;
    } cases[] = {
        {"1.500", 1500},         {"12.345.678", 12345678}, {"-2.000", -2000}, {"1.234,56", 1234.56},
        {"1500,5", 1500.5},      {"1.5", 1.5},             {"0.25", 0.25},    {"1234", 1234},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        retype(edtCapital, QString::fromLatin1(c.typed));
        other->setFocus();
        EXPECT_DOUBLE_EQ(ds->field(QStringLiteral("CAPITAL"))->asDouble(), c.value);
    }
    EXPECT_TRUE(script.shown().isEmpty());
    ds->cancel();
}
