#include "platform/ui/DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSet>

namespace kx::ui {

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent)
{
    setModel(&m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(&m_model, &DatasetModel::currentRowChanged, this, &DataGrid::followDataset);
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { followDataset(m_model.currentRow()); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { followView(current); });
}

void DataGrid::setDataset(Dataset *dataset)
{
    m_model.setDataset(dataset);
    followDataset(m_model.currentRow());
}

void DataGrid::setMultiSelect(bool on)
{
    m_multiSelect = on;
    clearMarks();
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void DataGrid::followDataset(int row)
{
    if (m_syncing)
        return;
    m_syncing = true;
    if (row >= 0 && row < m_model.rowCount()) {
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        // Moving the cursor must not change the marks.
        selectionModel()->setCurrentIndex(m_model.index(row, column),
                                          m_multiSelect ? QItemSelectionModel::NoUpdate
                                                        : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(m_model.index(row, column));
    }
    m_syncing = false;
}

void DataGrid::followView(const QModelIndex &current)
{
    if (m_syncing || !current.isValid())
        return;
    m_syncing = true;
    m_model.setCurrentRow(current.row());
    m_syncing = false;
}

QList<int> DataGrid::markedRows() const
{
    if (!m_multiSelect)
        return {};
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool DataGrid::isMarked(int row) const
{
    return m_multiSelect && selectionModel()->isRowSelected(row, QModelIndex());
}

void DataGrid::setMarked(int row, bool marked)
{
    if (!m_multiSelect || row < 0 || row >= m_model.rowCount())
        return;
    selectionModel()->select(m_model.index(row, 0),
                             (marked ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                 | QItemSelectionModel::Rows);
}

void DataGrid::markAll()
{
    if (!m_multiSelect)
        return;
    if (Dataset *ds = dataset(); ds && ds->isOpen()) {
        const int keep = ds->recNo();
        ds->recordCount(); // every row, not just the ones read so far
        m_model.fetchMore(QModelIndex());
        while (m_model.canFetchMore(QModelIndex()))
            m_model.fetchMore(QModelIndex());
        if (keep > 0)
            ds->setRecNo(keep);
    }
    selectAll();
}

void DataGrid::clearMarks()
{
    if (selectionModel())
        selectionModel()->clearSelection();
}

void DataGrid::forEachMarked(const std::function<void(Dataset &)> &fn)
{
    Dataset *ds = dataset();
    if (!ds || !ds->isOpen())
        return;
    const QList<Dataset::Bookmark> marks = markedBookmarks();
    if (marks.isEmpty())
        return;
    const Dataset::Bookmark keep = ds->bookmark();
    // By bookmark, so that a handler that deletes rows does not shift the rest.
    for (Dataset::Bookmark mark : marks) {
        if (!ds->isOpen())
            break;
        if (ds->bookmarkValid(mark)) {
            ds->gotoBookmark(mark);
            fn(*ds);
        }
    }
    if (ds->isOpen() && !ds->isEmpty()) {
        if (ds->bookmarkValid(keep))
            ds->gotoBookmark(keep);
        else
            ds->first();
    }
}

QList<Dataset::Bookmark> DataGrid::markedBookmarks()
{
    Dataset *ds = dataset();
    QList<Dataset::Bookmark> marks;
    if (!ds || !ds->isOpen())
        return marks;
    const QList<int> rows = markedRows();
    if (rows.isEmpty())
        return marks;
    const Dataset::Bookmark keep = ds->bookmark();
    for (int row : rows) {
        ds->setRecNo(row + 1);
        marks << ds->bookmark();
    }
    ds->gotoBookmark(keep);
    return marks;
}
QModelIndex DataGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Rows are read as they are needed: moving past the last one read reads on.
    const bool down = action == MoveDown || action == MovePageDown || action == MoveEnd || action == MoveNext;
    if (down) {
        const int last = m_model.rowCount() - 1;
        const bool atEnd = action == MoveEnd || currentIndex().row() >= last - (action == MovePageDown ? 20 : 0);
        while (atEnd && m_model.canFetchMore(QModelIndex())) {
            m_model.fetchMore(QModelIndex());
            if (action != MoveEnd)
                break;
        }
    }
    return QTableView::moveCursor(action, modifiers);
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit enterPressed();
        event->accept();
        return;
    case Qt::Key_Space:
        if (m_multiSelect && (event->modifiers() & Qt::ControlModifier) && currentIndex().isValid()) {
            setMarked(currentIndex().row(), !isMarked(currentIndex().row()));
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

} // namespace kx::ui
