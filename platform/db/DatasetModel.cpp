#include "platform/db/DatasetModel.h"

#include <QScopedValueRollback>

DatasetModel::DatasetModel(Dataset *dataset, QObject *parent)
    : QAbstractTableModel(parent)
{
    setDataset(dataset);
}

void DatasetModel::setDataset(Dataset *dataset)
{
    if (m_dataset)
        disconnect(m_dataset, nullptr, this, nullptr);
    m_dataset = dataset;
    if (dataset) {
        connect(dataset, &Dataset::opened, this, &DatasetModel::rebuild);
        connect(dataset, &Dataset::closed, this, &DatasetModel::rebuild);
        connect(dataset, &Dataset::rowsFetched, this, &DatasetModel::onFetched);
        connect(dataset, &Dataset::rowAboutToBeInserted, this, &DatasetModel::onAboutToInsert);
        connect(dataset, &Dataset::rowInserted, this, &DatasetModel::onInserted);
        connect(dataset, &Dataset::rowAboutToBeRemoved, this, &DatasetModel::onAboutToRemove);
        connect(dataset, &Dataset::rowRemoved, this, &DatasetModel::onRemoved);
        connect(dataset, &Dataset::rowChanged, this, &DatasetModel::onChanged);
        connect(dataset, &Dataset::currentChanged, this, &DatasetModel::currentRowChanged);
        connect(dataset, &QObject::destroyed, this, &DatasetModel::rebuild);
    }
    rebuild();
}

void DatasetModel::rebuild()
{
    // A view may ask for more rows while a change is being announced;
    // it gets them after.
    const QScopedValueRollback<bool> guard(m_changing, true);
    beginResetModel();
    m_fields.clear();
    m_rows = 0;
    if (m_dataset && m_dataset->isOpen()) {
        for (int i = 0; i < m_dataset->fieldCount(); ++i)
            if (m_dataset->fieldAt(i)->isVisible())
                m_fields.push_back(i);
        m_rows = m_dataset->fetchedCount();
    }
    endResetModel();
}

Field *DatasetModel::fieldForColumn(int column) const
{
    if (!m_dataset || column < 0 || column >= int(m_fields.size()))
        return nullptr;
    return m_dataset->fieldAt(m_fields[size_t(column)]);
}

int DatasetModel::columnOfField(const QString &name) const
{
    for (size_t c = 0; c < m_fields.size(); ++c)
        if (m_dataset->fieldAt(m_fields[c])->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return int(c);
    return -1;
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!m_dataset || !index.isValid() || index.row() >= m_rows || index.column() >= int(m_fields.size()))
        return QVariant();
    const int fi = m_fields[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole: return m_dataset->displayTextAt(index.row(), fi);
    case Qt::EditRole: return m_dataset->valueAt(index.row(), fi);
    case Qt::TextAlignmentRole: {
        switch (m_dataset->fieldAt(fi)->dataType()) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
        case FieldType::Float:
        case FieldType::Double:
        case FieldType::Numeric: return int(Qt::AlignRight | Qt::AlignVCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    default: return QVariant();
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    const Field *f = fieldForColumn(section);
    return f ? QVariant(f->displayLabel()) : QVariant();
}

bool DatasetModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_changing && m_dataset && m_dataset->isOpen() && !m_dataset->allFetched();
}

void DatasetModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        m_dataset->fetchMore(FetchChunk);
}

int DatasetModel::currentRow() const
{
    return m_dataset && m_dataset->isOpen() ? m_dataset->recNo() - 1 : -1;
}

void DatasetModel::setCurrentRow(int row)
{
    if (m_dataset && m_dataset->isOpen() && row != currentRow())
        m_dataset->setRecNo(row + 1);
}

void DatasetModel::onFetched(int first, int count)
{
    if (first != m_rows) { // rows arrived out of step: start over
        rebuild();
        return;
    }
    const QScopedValueRollback<bool> guard(m_changing, true);
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_rows += count;
    endInsertRows();
}

void DatasetModel::onAboutToInsert(int row)
{
    m_changing = true;
    beginInsertRows(QModelIndex(), row, row);
}

void DatasetModel::onInserted(int)
{
    ++m_rows;
    endInsertRows();
    m_changing = false;
}

void DatasetModel::onAboutToRemove(int row)
{
    m_changing = true;
    beginRemoveRows(QModelIndex(), row, row);
}

void DatasetModel::onRemoved(int)
{
    --m_rows;
    endRemoveRows();
    m_changing = false;
}

void DatasetModel::onChanged(int row)
{
    if (row < 0 || row >= m_rows || m_fields.empty())
        return;
    emit dataChanged(index(row, 0), index(row, int(m_fields.size()) - 1));
}
