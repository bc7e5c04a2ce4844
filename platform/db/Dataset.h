#pragma once

#include "platform/db/Field.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class Database;
class Transaction;

// An updatable dataset over one table: a replaceable select with ":params",
// rows fetched lazily into a buffer as they are needed, fields by name, and
// insert, update and delete statements generated from the fields and the
// key columns (updates and deletes find the row by its old key values).
class Dataset : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum LocateOption { NoOptions = 0, CaseInsensitive = 1, PartialKey = 2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    // A row's identity, stable while the dataset stays open.
    using Bookmark = qint64;

    using Handler = std::function<void(Dataset &)>;

    explicit Dataset(QObject *parent = nullptr);
    Dataset(Database *database, Transaction *transaction, const QString &name = QString(), QObject *parent = nullptr);
    ~Dataset() override;

    QString name() const { return objectName(); }
    void setName(const QString &name) { setObjectName(name); }

    void setDatabase(Database *database);
    Database *database() const;
    // Defaults to the database's default transaction.
    void setTransaction(Transaction *transaction);
    Transaction *transaction() const;

    // The select may be replaced while the dataset is closed.
    void setSelectSql(const QString &sql);
    QString selectSql() const;
    QStringList paramNames() const;
    void setParam(const QString &name, const QVariant &value);
    void setParams(const QVariantMap &values);
    QVariant param(const QString &name) const;

    // The table written to and the columns that find a row (by default the
    // table's primary key).
    void setTableName(const QString &table);
    QString tableName() const;
    void setKeyFields(const QStringList &columns);
    QStringList keyFields() const;

    // Declared fields. With none declared, the fields are the select's columns.
    Field *addField(const QString &name, FieldType type, int size = 0, bool required = false);
    Field *addCalculatedField(const QString &name, FieldType type, int size = 0);
    // Shows lookupDataset's resultField in the row whose lookupKeyFields equal
    // this dataset's keyFields (";"-separated lists).
    Field *addLookupField(const QString &name, Dataset *lookupDataset, const QString &keyFields,
                          const QString &lookupKeyFields, const QString &resultField, FieldType type = FieldType::String,
                          int size = 0);
    // When a new row is created, column receives the generator's next value.
    void setGeneratorField(const QString &column, const QString &generator);
    QString generatorField() const;
    QString generatorName() const;

    int fieldCount() const;
    Field *fieldAt(int index) const;
    Field *field(const QString &name) const;     // throws DbError when absent
    Field *findField(const QString &name) const; // nullptr when absent
    QVariant value(const QString &name) const { return field(name)->value(); }
    void setValue(const QString &name, const QVariant &v) { field(name)->setValue(v); }

    void open();
    void close();
    bool isOpen() const;
    bool active() const { return isOpen(); }
    // Reopens with the same select and parameters, staying on the same key when it is still there.
    void refresh();

    State state() const;

    void first();
    void next();
    void prior();
    void last();
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    // Open with a current row. eof() is no test for it: last() and a next()
    // past the end leave the last row current.
    bool hasCurrentRow() const;
    // Rows in the dataset; fetches the rest of the select.
    int recordCount();
    // Rows read so far (a grid shows these).
    int fetchedCount() const;
    bool allFetched() const;
    // Fetches up to count more rows; returns how many came.
    int fetchMore(int count);
    // 1-based position of the current row, 0 when there is none.
    int recNo() const;
    void setRecNo(int recNo);

    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = NoOptions);
    bool locate(const QString &field, const QVariant &value, LocateOptions options = NoOptions)
    {
        return locate(field, QVariantList{value}, options);
    }
    // Finds without moving the current row; returns resultFields' values
    // (one value, or a list for several ";"-separated fields), null when absent.
    QVariant lookup(const QString &fields, const QVariantList &values, const QString &resultFields);

    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark bookmark) const;
    void gotoBookmark(Bookmark bookmark);

    void edit();
    void append();
    void insert();
    void post();
    void cancel();
    void remove();
    // Posts when in Edit or Insert state.
    void checkBrowseMode();

    // A control that holds typed text its field does not have yet (half a
    // number, an open grid cell) registers here; every post first has each
    // write what it shows. A false return (the text was refused, and the
    // control said so) stops the post with Abort. Dropped with the control.
    using EditorFlush = std::function<bool()>;
    void addEditor(QObject *editor, EditorFlush flush);
    void removeEditor(QObject *editor);
    // Has every registered control write its text now; false when one refused.
    bool updateRecord();

    // Value of a field at a row (0-based) without moving the current row.
    QVariant valueAt(int row, int fieldIndex);
    // What a grid shows: the field's picture, or for a floating column
    // without one its cents always and finer digits when it has them.
    QString displayTextAt(int row, int fieldIndex);

    // Event handlers. A before-handler may throw Abort to stop silently.
    Handler beforeInsert;
    Handler afterInsert;
    Handler beforeEdit;
    Handler beforePost;
    Handler afterPost;
    Handler afterCancel;
    Handler beforeDelete;
    Handler afterDelete;
    Handler afterOpen;
    Handler beforeClose;
    Handler afterScroll;
    Handler onCalcFields;

signals:
    void opened();
    void closed();
    // Rows [first, first + count) were read from the cursor.
    void rowsFetched(int first, int count);
    // Sent around inserting or removing a row (the provisional row of an
    // append or insert, a cancelled insert, a deletion).
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentChanged(int row);
    void stateChanged(Dataset::State state);

private:
    friend class Field;
    friend class DatasetClient;
    friend class ForwardDataset;
    void setForwardOnly();
    QVariant fieldValue(const Field *field) const;
    void setFieldValue(Field *field, const QVariant &value);

    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Dataset::LocateOptions)
