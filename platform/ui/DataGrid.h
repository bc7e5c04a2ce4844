#pragma once

#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"

#include <QTableView>

namespace kx::ui {

// A grid over a dataset: its current row is the dataset's current row, both
// ways (leaving a row posts what was typed in it; a refusal is shown and the
// grid stays on the row). With multi-select on, rows are marked with Ctrl+click, Shift+click
// or Ctrl+Space, and the forms walk the marked rows.
class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return m_model->dataset(); }
    DatasetModel *datasetModel() { return m_model; }

    // Edited in place: typing in a cell, F2 or a double-click puts the row in
    // edit; what was typed is posted when the row is left, or by any post of
    // the dataset (an open cell included). Esc out of a cell cancels the
    // row's changes (a new row goes away). Off by default.
    void setEditable(bool on);
    bool isEditable() const { return m_editable; }

    // Only these fields, in this order, under these titles (an empty title
    // keeps the field's label); kept when the dataset is opened again. The
    // titles are this grid's own: a dataset shared with other grids keeps
    // its labels.
    void setColumns(const QList<QPair<QString, QString>> &columns);

    // Enter moving like Tab: the next column of the row, if any.
    void moveToNextColumn();

    void setMultiSelect(bool on);
    bool multiSelect() const { return m_multiSelect; }

    // Marked rows (0-based), in order.
    QList<int> markedRows() const;
    bool isMarked(int row) const;
    void setMarked(int row, bool marked);
    void markAll();
    void clearMarks();
    // A right-click marks every row, or clears the marks when every row is
    // already marked. Off by default.
    void setRightClickMarksAll(bool on) { m_rightClickMarksAll = on; }
    // The bookmarks of the marked rows; the dataset ends on the row that was
    // current before.
    QList<Dataset::Bookmark> markedBookmarks();
    // Makes each marked row current in turn and calls fn; the dataset ends on
    // the row that was current before (or the first when it is gone).
    void forEachMarked(const std::function<void(Dataset &)> &fn);
    // Writes an open cell of the current row into its field; false when the
    // field refused it.
    bool commitOpenCell();

signals:
    // Enter on a row (the forms close a chooser with it).
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void commitData(QWidget *editor) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;

private:
    // Reads on while the last row read is within the viewport.
    void fetchVisibleRows();
    void applyColumns();
    void followDataset(int row);
    void followView(const QModelIndex &current);

    DatasetModel *m_model = nullptr;
    bool m_editable = false;
    bool m_multiSelect = false;
    bool m_rightClickMarksAll = false;
    bool m_syncing = false;
    bool m_committing = false;
    QList<QPair<QString, QString>> m_columns;
};

// Whether a form may close on a choice made in a grid (Enter, a
// double-click): yes when record is not being entered or edited, else only
// when the user agrees to leave it unsaved.
bool mayLeaveRecord(Dataset *record);

} // namespace kx::ui
