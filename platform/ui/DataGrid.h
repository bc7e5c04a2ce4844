#pragma once

#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"

#include <QTableView>

namespace kx::ui {

// A grid over a dataset: its current row is the dataset's current row, both
// ways. With multi-select on, rows are marked with Ctrl+click, Shift+click
// or Ctrl+Space, and the forms walk the marked rows.
class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return m_model.dataset(); }
    DatasetModel *datasetModel() { return &m_model; }

    void setMultiSelect(bool on);
    bool multiSelect() const { return m_multiSelect; }

    // Marked rows (0-based), in order.
    QList<int> markedRows() const;
    bool isMarked(int row) const;
    void setMarked(int row, bool marked);
    void markAll();
    void clearMarks();
    // The bookmarks of the marked rows; the dataset ends on the row that was
    // current before.
    QList<Dataset::Bookmark> markedBookmarks();
    // Makes each marked row current in turn and calls fn; the dataset ends on
    // the row that was current before (or the first when it is gone).
    void forEachMarked(const std::function<void(Dataset &)> &fn);

signals:
    // Enter on a row (the forms close a chooser with it).
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void followDataset(int row);
    void followView(const QModelIndex &current);

    DatasetModel m_model;
    bool m_multiSelect = false;
    bool m_syncing = false;
};

} // namespace kx::ui
