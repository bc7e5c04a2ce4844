#include "platform/ui/DataGrid.h"

#include "platform/db/DbError.h"
#include "platform/ui/BoxCheck.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QHash>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSet>
#include <QTimer>

namespace kx::ui {

namespace {

// The grid's model: the dataset's, plus writing cells when the grid is
// editable.
class GridModel : public DatasetModel
{
public:
    explicit GridModel(QObject *parent)
        : DatasetModel(nullptr, parent)
    {
    }

    bool editable = false;
    bool refused = false; // the last write was refused
    QHash<QString, QString> titles; // field name in upper case → this grid's title

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            if (const Field *f = fieldForColumn(section)) {
                const auto it = titles.constFind(f->fieldName().toUpper());
                if (it != titles.cend())
                    return it.value();
            }
        return DatasetModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = DatasetModel::flags(index);
        const Field *field = index.isValid() ? fieldForColumn(index.column()) : nullptr;
        if (editable && field && !field->isReadOnly() && !field->isCalculated()
            && (!field->isLookup() || keyOf(field)))
            f |= Qt::ItemIsEditable;
        return f;
    }

    // The field a lookup column writes: its single key field, when writable.
    Field *keyOf(const Field *lookup) const
    {
        Dataset *ds = dataset();
        if (!ds || !lookup->lookupDataset() || lookup->keyFields().contains(QLatin1Char(';')))
            return nullptr;
        Field *key = ds->findField(lookup->keyFields());
        return key && !key->isReadOnly() ? key : nullptr;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        Dataset *ds = dataset();
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !ds || !ds->isOpen())
            return false;
        Field *field = fieldForColumn(index.column());
        // A text longer than its column is refused in the grid's words
        // before the database refuses the row.
        if (const QString problem =
                lengthProblem(field, value.toString(), headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
            !field->isLookup() && value.typeId() == QMetaType::QString && !problem.isEmpty()) {
            refused = true;
            dialogs().message(MessageKind::Warning, problem);
            return false;
        }
        try {
            // Typing in another row's cell leaves (and so posts) the current one.
            setCurrentRow(index.row());
            if (ds->state() == Dataset::State::Browse)
                ds->edit();
            // An emptied cell is a NULL, as in the data-aware edits.
            const bool empty = !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
            if (field->isLookup()) // a description chosen: its code is what is stored
                keyOf(field)->setValue(empty ? QVariant() : value);
            else
                field->setValue(empty ? QVariant() : value);
        } catch (const Abort &) {
            refused = true;
            return false;
        } catch (const DbError &e) {
            refused = true;
            dialogs().message(MessageKind::Error, e.message());
            return false;
        }
        emit dataChanged(index, index);
        return true;
    }
};

// A lookup column is edited by choosing one of the looked-up descriptions;
// the editor hands the model the chosen row's code.
class LookupDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Field *field = lookupOf(index);
        if (!field)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *box = new QComboBox(parent);
        box->addItem(QString(), QVariant());
        Dataset *source = field->lookupDataset();
        if (!source->isOpen())
            source->open();
        const Dataset::Bookmark keep = source->bookmark();
        for (source->first(); !source->eof(); source->next())
            box->addItem(source->value(field->lookupResultField()).toString().trimmed(),
                         source->value(field->lookupKeyFields()));
        if (source->bookmarkValid(keep))
            source->gotoBookmark(keep);
        return box;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const Field *field = lookupOf(index);
        auto *box = qobject_cast<QComboBox *>(editor);
        if (!field || !box)
            return QStyledItemDelegate::setEditorData(editor, index);
        const Field *key = field->dataset()->findField(field->keyFields());
        const QString current = key ? key->asString().trimmed() : QString();
        for (int i = 0; i < box->count(); ++i)
            if (box->itemData(i).toString().trimmed() == current) {
                box->setCurrentIndex(i);
                return;
            }
        box->setCurrentIndex(0);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *box = qobject_cast<QComboBox *>(editor);
        if (!lookupOf(index) || !box)
            return QStyledItemDelegate::setModelData(editor, model, index);
        model->setData(index, box->currentData(), Qt::EditRole);
    }

private:
    static const Field *lookupOf(const QModelIndex &index)
    {
        const auto *model = qobject_cast<const DatasetModel *>(index.model());
        const Field *f = model ? model->fieldForColumn(index.column()) : nullptr;
        return f && f->isLookup() && f->lookupDataset() ? f : nullptr;
    }
};

} // namespace

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new GridModel(this))
{
    // While a row comes or goes the view shifts its cursor on its own; that
    // is no move of the user's, and moving the dataset then would post the
    // row being inserted or cancelled. Connected before the view's own
    // handlers so that the hold is in place when they run.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { m_syncing = true; });
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_syncing = true; });
    setModel(m_model);
    setItemDelegate(new LookupDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(m_model, &DatasetModel::currentRowChanged, this, &DataGrid::followDataset);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { followDataset(m_model->currentRow()); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { followView(current); });
    auto release = [this] {
        m_syncing = false;
        if (currentIndex().row() != m_model->currentRow())
            followDataset(m_model->currentRow());
    };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, release);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, release);
}

void DataGrid::setDataset(Dataset *dataset)
{
    if (Dataset *old = m_model->dataset())
        old->removeEditor(this);
    if (dataset)
        dataset->addEditor(this, [this] { return commitOpenCell(); });
    m_model->setDataset(dataset);
    followDataset(m_model->currentRow());
}

void DataGrid::setEditable(bool on)
{
    m_editable = on;
    static_cast<GridModel *>(m_model)->editable = on;
    setEditTriggers(on ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                             | QAbstractItemView::EditKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

void DataGrid::moveToNextColumn()
{
    const QModelIndex i = currentIndex();
    if (i.isValid() && i.column() + 1 < m_model->columnCount())
        setCurrentIndex(i.sibling(i.row(), i.column() + 1));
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
    if (row >= 0 && row < m_model->rowCount()) {
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        // Moving the cursor must not change the marks.
        selectionModel()->setCurrentIndex(m_model->index(row, column),
                                          m_multiSelect ? QItemSelectionModel::NoUpdate
                                                        : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(m_model->index(row, column));
    }
    m_syncing = false;
}

void DataGrid::followView(const QModelIndex &current)
{
    if (m_syncing || !current.isValid())
        return;
    m_syncing = true;
    bool refused = false;
    try {
        m_model->setCurrentRow(current.row());
    } catch (const Abort &) {
        refused = true;
    } catch (const DbError &e) {
        refused = true;
        dialogs().message(MessageKind::Error, e.message());
    }
    m_syncing = false;
    if (refused)
        followDataset(m_model->currentRow());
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
    if (!m_multiSelect || row < 0 || row >= m_model->rowCount())
        return;
    selectionModel()->select(m_model->index(row, 0),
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
        m_model->fetchMore(QModelIndex());
        while (m_model->canFetchMore(QModelIndex()))
            m_model->fetchMore(QModelIndex());
        if (keep > 0)
            ds->setRecNo(keep);
    }
    selectAll();
}

void DataGrid::mousePressEvent(QMouseEvent *event)
{
    if (m_rightClickMarksAll && m_multiSelect && event->button() == Qt::RightButton) {
        const bool everyRowMarked = !m_model->canFetchMore(QModelIndex()) && m_model->rowCount() > 0
                                    && markedRows().size() == m_model->rowCount();
        if (everyRowMarked)
            clearMarks();
        else
            markAll();
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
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
        const int last = m_model->rowCount() - 1;
        const bool atEnd = action == MoveEnd || currentIndex().row() >= last - (action == MovePageDown ? 20 : 0);
        while (atEnd && m_model->canFetchMore(QModelIndex())) {
            m_model->fetchMore(QModelIndex());
            if (action != MoveEnd)
                break;
        }
    }
    return QTableView::moveCursor(action, modifiers);
}

void DataGrid::setColumns(const QList<QPair<QString, QString>> &columns)
{
    m_columns = columns;
    auto *model = static_cast<GridModel *>(m_model);
    model->titles.clear();
    for (const auto &[field, title] : columns)
        if (!title.isEmpty())
            model->titles.insert(field.toUpper(), title);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataGrid::applyColumns, Qt::UniqueConnection);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &DataGrid::applyColumns, Qt::UniqueConnection);
    applyColumns();
}

void DataGrid::applyColumns()
{
    if (m_columns.isEmpty())
        return;
    for (int c = 0; c < m_model->columnCount(); ++c)
        setColumnHidden(c, true);
    QHeaderView *header = horizontalHeader();
    int position = 0;
    for (const auto &column : std::as_const(m_columns)) {
        const int c = m_model->columnOfField(column.first);
        if (c < 0)
            continue;
        setColumnHidden(c, false);
        header->moveSection(header->visualIndex(c), position++);
        // A text column as wide as its field (up to 40 characters), so that titles and codes show whole.
        const Field *f = m_model->fieldForColumn(c);
        const int chars = f && f->displayWidth() > 0 ? f->displayWidth()
                          : f && f->dataType() == FieldType::String ? std::min(f->size(), 40)
                                                                    : 0;
        // Codes and documents are digits, wider than the average character.
        const int digits = chars <= 20 ? fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) : 0;
        if (chars > 0)
            setColumnWidth(c, std::max({header->sectionSizeHint(c), fontMetrics().averageCharWidth() * chars + 12,
                                        digits + 12}));
    }
    if (m_model->columnCount() > 0)
        emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
}

void DataGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // The view reads on only when the last row's cell of the first column is
    // on screen, which never happens while that column is hidden.
    QTimer::singleShot(0, this, [this] { fetchVisibleRows(); });
}

void DataGrid::fetchVisibleRows()
{
    if (!m_model || !m_model->canFetchMore(QModelIndex()))
        return;
    const int last = m_model->rowCount() - 1;
    if (last < 0) {
        m_model->fetchMore(QModelIndex());
        return;
    }
    int column = 0;
    while (column < m_model->columnCount() && isColumnHidden(column))
        ++column;
    if (column == m_model->columnCount())
        return;
    const QRect cell = visualRect(m_model->index(last, column));
    if (cell.isValid() && cell.top() < viewport()->height())
        m_model->fetchMore(QModelIndex());
}

void DataGrid::commitData(QWidget *editor)
{
    const QScopedValueRollback<bool> guard(m_committing, true);
    QTableView::commitData(editor);
}

bool DataGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!QTableView::edit(index, trigger, event))
        return false;
    // A cell opened for typing puts its row in edit, so that the row's post
    // (a tool button, the form's Salvar) takes what is typed in it.
    Dataset *ds = dataset();
    if (!ds || !ds->isOpen() || ds->state() != Dataset::State::Browse)
        return true;
    try {
        m_model->setCurrentRow(index.row());
        ds->edit();
    } catch (const Abort &) {
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    return true;
}

bool DataGrid::commitOpenCell()
{
    const QModelIndex index = currentIndex();
    if (m_committing || state() != EditingState || !index.isValid() || index.row() != m_model->currentRow())
        return true;
    QWidget *editor = indexWidget(index);
    if (!editor)
        return true;
    auto *model = static_cast<GridModel *>(m_model);
    model->refused = false;
    commitData(editor);
    return !model->refused;
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // A cell's own Esc only reverts the cell; this one drops the row's
        // changes. Outside an edit Esc is the form's.
        if (Dataset *ds = dataset(); m_editable && ds && ds->isOpen() && ds->state() != Dataset::State::Browse
                                     && ds->state() != Dataset::State::Inactive) {
            try {
                ds->cancel();
            } catch (const DbError &e) {
                dialogs().message(MessageKind::Error, e.message());
            }
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (state() == EditingState)
            break;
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

bool mayLeaveRecord(Dataset *record)
{
    if (!record || !record->isOpen() || record->state() == Dataset::State::Browse)
        return true;
    return dialogs().confirm(QStringLiteral("O registro em edição ainda não foi salvo. Deseja fechar sem salvá-lo ?"));
}

} // namespace kx::ui
