#include "platform/ui/DataGrid.h"
#include "tests/platform/ui/data_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QHeaderView>
#include <QPushButton>

using namespace kx::ui;

namespace {

class DataGridTest : public DataControls
{
protected:
    int rowsStored()
    {
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select count(*) from t_cad"));
        q.open();
        return q.value(0).toInt();
    }

    // An editable grid over the register, shown.
    DataGrid *editableGrid()
    {
        auto *grid = add(new DataGrid);
        grid->setDataset(ds.get());
        grid->setEditable(true);
        showForm();
        return grid;
    }
};

TEST_F(DataGridTest, CancellingANewRowDiscardsIt)
{
    auto *grid = add(new DataGrid);
    grid->setDataset(ds.get());
    showForm();
    for (const bool append : {true, false}) {
        ds->setRecNo(2);
        append ? ds->append() : ds->insert();
        ds->setValue(QStringLiteral("COD"), 4);
        ds->setValue(QStringLiteral("NOME"), QStringLiteral("Delta"));
        EXPECT_EQ(grid->model()->rowCount(), 4) << append;
        ds->cancel();
        EXPECT_EQ(ds->state(), Dataset::State::Browse) << append;
        EXPECT_EQ(ds->recordCount(), 3) << append;
        EXPECT_EQ(grid->model()->rowCount(), 3) << append;
        EXPECT_EQ(ds->recNo(), 2) << append;
        EXPECT_EQ(grid->currentIndex().row(), 1) << append;
        EXPECT_FALSE(stored("cod", 4).isValid()) << append;
    }
    db.transaction()->commitRetaining();
    EXPECT_EQ(rowsStored(), 3);
}

TEST_F(DataGridTest, EditableGridTypingEditsAndLeavingTheRowPosts)
{
    DataGrid *grid = editableGrid();
    auto *m = grid->datasetModel();
    const int nome = m->columnOfField(QStringLiteral("NOME"));
    ASSERT_GE(nome, 0);
    EXPECT_TRUE(m->flags(m->index(1, nome)) & Qt::ItemIsEditable);

    // Typing in another row's cell moves there first.
    EXPECT_TRUE(m->setData(m->index(1, nome), QStringLiteral("Beta Dois")));
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    EXPECT_EQ(s(stored("nome", 2).toString()), "Beta");

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(ds->recNo(), 3);
    EXPECT_EQ(s(stored("nome", 2).toString()), "Beta Dois");

    // Enter outside an edit is the form's (a chooser closes on it).
    int enters = 0;
    QObject::connect(grid, &DataGrid::enterPressed, [&] { ++enters; });
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(enters, 1);

    // Read only: cells refuse typing and the dataset stays as it is.
    grid->setEditable(false);
    EXPECT_FALSE(m->flags(m->index(0, nome)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->setData(m->index(0, nome), QStringLiteral("X")));
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(s(ds->value(QStringLiteral("NOME")).toString()), "Gama");
}

TEST_F(DataGridTest, ARefusedRowStaysInEditWithTheErrorShown)
{
    kx::test::ScriptedDialogs dialogs;
    DataGrid *grid = editableGrid();
    auto *m = grid->datasetModel();
    const int cod = m->columnOfField(QStringLiteral("COD"));

    // A key the database already holds.
    ds->setRecNo(3);
    EXPECT_TRUE(m->setData(m->index(2, cod), 1));
    dialogs.answer(Button::Ok);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().messageKind, MessageKind::Error);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    EXPECT_EQ(ds->recNo(), 3);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(ds->value(QStringLiteral("COD")).toInt(), 1); // what was typed is kept

    // Corrected, the row goes in.
    EXPECT_TRUE(m->setData(m->index(2, cod), 30));
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(s(stored("nome", 30).toString()), "Gama");
}

} // namespace

TEST_F(DataGridTest, ShownGridReadsEveryVisibleRowEvenWithItsFirstColumnHidden)
{
    for (const bool hideFirst : {false, true}) {
        SCOPED_TRACE(hideFirst ? "first column hidden" : "every column shown");
        ds->close();
        ds->open(); // reads one row; the grid asks for the rest it can show
        auto *grid = add(new DataGrid);
        grid->setDataset(ds.get());
        grid->setColumnHidden(0, hideFirst);
        showForm();
        for (int i = 0; i < 100 && grid->model()->rowCount() < 3; ++i)
            QTest::qWait(20);
        EXPECT_EQ(grid->model()->rowCount(), 3);
        EXPECT_EQ(grid->model()->index(2, 1).data().toString(), QStringLiteral("Gama"));
        delete grid;
    }
}

TEST_F(DataGridTest, ColumnsAreEachGridsOwnAndSurviveAReopen)
{
    auto *named = add(new DataGrid);
    named->setDataset(ds.get());
    named->setColumns({{QStringLiteral("NOME"), QStringLiteral("Razão")}, {QStringLiteral("COD"), QString()}});
    auto *plain = add(new DataGrid);
    plain->setDataset(ds.get());
    showForm();
    auto shown = [](DataGrid *grid) {
        QStringList titles;
        QHeaderView *header = grid->horizontalHeader();
        for (int v = 0; v < header->count(); ++v) {
            const int c = header->logicalIndex(v);
            if (!grid->isColumnHidden(c))
                titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        }
        return titles;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as set" : "after the dataset is opened again");
        EXPECT_EQ(shown(named), (QStringList{QStringLiteral("Razão"), QStringLiteral("COD")}));
        EXPECT_GE(named->columnWidth(named->datasetModel()->columnOfField(QStringLiteral("NOME"))),
                  named->fontMetrics().averageCharWidth() * 20)
            << "a text column as wide as its field";
        EXPECT_EQ(shown(plain).size(), ds->fieldCount()) << "the other grid shows every field";
        EXPECT_EQ(shown(plain).at(1), QStringLiteral("NOME")) << "and the field's own label";
        ds->close();
        ds->open();
    }
}

namespace {

// Types into the grid's current cell as the user would: the first key opens
// the cell's editor, the rest go to it.
void typeInCell(DataGrid *grid, const QString &text)
{
    QTest::keyClick(grid, text.at(0).toLatin1());
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid) << "the key opened no editor";
    QTest::keyClicks(editor, text.mid(1));
}

} // namespace

TEST_F(DataGridTest, CancellingATypedNewRowPostsNothingNorItsNeighbour)
{
    DataGrid *grid = editableGrid();
    auto *m = grid->datasetModel();
    const int cod = m->columnOfField(QStringLiteral("COD"));
    const int nome = m->columnOfField(QStringLiteral("NOME"));
    QPushButton cancelar(QStringLiteral("x")); // a tool bar's button: it takes no focus
    cancelar.setFocusPolicy(Qt::NoFocus);
    QObject::connect(&cancelar, &QPushButton::clicked, [this] { ds->cancel(); });
    add(&cancelar);

    enum class How { EscTwice, ButtonWithCellOpen, ButtonAfterCell };
    for (How how : {How::EscTwice, How::ButtonWithCellOpen, How::ButtonAfterCell}) {
        SCOPED_TRACE(int(how));
        ds->setRecNo(2);
        ds->insert(); // between Alfa and Beta
        grid->setFocus();
        grid->setCurrentIndex(m->index(1, nome));
        typeInCell(grid, QStringLiteral("Delta"));
        grid->setCurrentIndex(m->index(1, cod)); // the next cell: this one goes into the field
        EXPECT_EQ(s(ds->value(QStringLiteral("NOME")).toString()), "Delta");
        typeInCell(grid, QStringLiteral("44"));
        switch (how) {
        case How::EscTwice:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the cell
            EXPECT_EQ(ds->state(), Dataset::State::Insert);
            QTest::keyClick(grid, Qt::Key_Escape); // the row
            break;
        case How::ButtonWithCellOpen:
            QTest::mouseClick(&cancelar, Qt::LeftButton);
            break;
        case How::ButtonAfterCell:
            grid->setCurrentIndex(m->index(1, nome));
            EXPECT_EQ(ds->value(QStringLiteral("COD")).toInt(), 44);
            QTest::mouseClick(&cancelar, Qt::LeftButton);
            break;
        }
        EXPECT_EQ(ds->state(), Dataset::State::Browse);
        EXPECT_EQ(m->rowCount(), 3);
        // Whatever the grid still held goes nowhere when the user moves on.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Up);
        EXPECT_EQ(ds->state(), Dataset::State::Browse);
        db.transaction()->commitRetaining();
        EXPECT_EQ(rowsStored(), 3);
        EXPECT_FALSE(stored("cod", 44).isValid());
        EXPECT_EQ(s(stored("nome", 1).toString()), "Alfa");
        EXPECT_EQ(s(stored("nome", 2).toString()), "Beta");
        EXPECT_EQ(s(stored("nome", 3).toString()), "Gama");
    }
    // Out of an edit Esc is left to the form, which closes on it.
    ASSERT_TRUE(form.isVisible());
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
}

TEST_F(DataGridTest, APostTakesTheCellStillBeingTyped)
{
    kx::test::ScriptedDialogs dialogs;
    DataGrid *grid = editableGrid();
    auto *m = grid->datasetModel();
    const int nome = m->columnOfField(QStringLiteral("NOME"));
    const int cod = m->columnOfField(QStringLiteral("COD"));
    grid->setFocus();
    grid->setCurrentIndex(m->index(0, nome));
    typeInCell(grid, QStringLiteral("Alfa Nova"));
    ASSERT_NE(grid->indexWidget(grid->currentIndex()), nullptr) << "the cell is open";
    ds->post(); // a tool button's post: the focus never left the cell
    db.transaction()->commitRetaining();
    EXPECT_EQ(s(stored("nome", 1).toString()), "Alfa Nova");

    // A number cell as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    grid->setCurrentIndex(m->index(0, cod));
    typeInCell(grid, QStringLiteral("30"));
    ds->post();
    db.transaction()->commitRetaining();
    EXPECT_EQ(s(stored("nome", 30).toString()), "Alfa Nova");
    EXPECT_EQ(rowsStored(), 3);
}

// A text typed in a cell longer than its column is refused with the grid's
// message naming the column, before the row is touched; one that fits goes
// in, and the row then saves.
TEST_F(DataGridTest, ATextLongerThanItsColumnIsRefusedWithAMessage)
{
    kx::test::ScriptedDialogs dialogs;
    DataGrid *grid = editableGrid();
    grid->setColumns({{QStringLiteral("COD"), QStringLiteral("Código")}, {QStringLiteral("CEP"), QStringLiteral("CEP")},
                      {QStringLiteral("NOME"), QStringLiteral("Nome")}});
    auto *m = grid->datasetModel();
    const int cep = m->columnOfField(QStringLiteral("CEP"));
    const int nome = m->columnOfField(QStringLiteral("NOME"));
    const struct
    {
        int column;
        QString typed;
        const char *message; // nullptr: taken
    } cases[] = {
        {cep, QStringLiteral("01001-0000"), "CEP tem 10 caracteres e o máximo é 9."},
        {nome, QString(21, QLatin1Char('x')), "Nome tem 21 caracteres e o máximo é 20."},
        {cep, QStringLiteral("01001-000"), nullptr},
        {nome, QString(20, QLatin1Char('y')), nullptr},
    };
    ds->setRecNo(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const qsizetype before = dialogs.shown().size();
        if (c.message)
            dialogs.answer(Button::Ok);
        EXPECT_EQ(m->setData(m->index(0, c.column), c.typed), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(dialogs.shown().size(), before + 1);
            EXPECT_EQ(dialogs.shown().last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(ds->state(), Dataset::State::Browse);
        } else {
            EXPECT_EQ(dialogs.shown().size(), before);
        }
    }
    ds->post();
    EXPECT_EQ(s(stored("cep", 1).toString()), "01001-000");
    EXPECT_EQ(s(stored("nome", 1).toString()), std::string(20, 'y'));
}
