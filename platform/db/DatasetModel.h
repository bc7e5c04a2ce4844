#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

#include "platform/db/Dataset.h"

// Shows a dataset in a grid: one column per visible field, display formats
// applied, rows fetched as the view scrolls; the current row follows the
// dataset's and moving it moves the dataset.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DatasetModel(Dataset *dataset = nullptr, QObject *parent = nullptr);

    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return m_dataset; }

    Field *fieldForColumn(int column) const;
    int columnOfField(const QString &name) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    int currentRow() const;
    void setCurrentRow(int row);

    static constexpr int FetchChunk = 1000;

signals:
    void currentRowChanged(int row);

private:
    void rebuild();
    void onFetched(int first, int count);
    void onAboutToInsert(int row);
    void onInserted(int row);
    void onAboutToRemove(int row);
    void onRemoved(int row);
    void onChanged(int row);

    QPointer<Dataset> m_dataset;
    std::vector<int> m_fields;
    int m_rows = 0;
    bool m_changing = false;
};
