#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

class Dataset;

enum class FieldType {
    Unknown,
    String,   // CHAR / VARCHAR
    SmallInt,
    Integer,
    BigInt,
    Float,
    Double,
    Numeric,  // NUMERIC / DECIMAL with a scale, read as double
    Date,
    Time,
    DateTime, // TIMESTAMP
    Memo,     // text BLOB (sub-type 1)
    Blob      // binary BLOB
};

// One field of a dataset: a column of its select (data), or a value the
// dataset's calculation handler fills (calculated), or a value shown from
// another dataset (lookup). Reads and writes go to the dataset's current
// record; writing needs the dataset in Edit or Insert state.
class Field
{
public:
    enum class Kind { Data, Calculated, Lookup };

    QString fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    Kind kind() const { return m_kind; }
    bool isCalculated() const { return m_kind == Kind::Calculated; }
    bool isLookup() const { return m_kind == Kind::Lookup; }
    Dataset *dataset() const { return m_dataset; }
    int index() const { return m_index; }

    // Declared size: characters for strings, 0 when not applicable.
    int size() const { return m_size; }
    void setSize(int size) { m_size = size; }
    int scale() const { return m_scale; }
    void setScale(int scale) { m_scale = scale; }

    bool isRequired() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // Carried for the user interface, which interprets them.
    QString editMask() const { return m_editMask; }
    void setEditMask(const QString &mask) { m_editMask = mask; }
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format) { m_displayFormat = format; }
    QString displayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString &label) { m_displayLabel = label; }
    int displayWidth() const { return m_displayWidth; }
    void setDisplayWidth(int width) { m_displayWidth = width; }

    QVariant value() const;
    bool isNull() const;
    QString asString() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    double asDouble() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    // The value as a grid or a report shows it: display format applied.
    QString displayText() const;

    void setValue(const QVariant &value);
    void setAsString(const QString &value) { setValue(value); }
    void setAsInteger(qint64 value) { setValue(value); }
    void setAsDouble(double value) { setValue(value); }
    void setAsDate(const QDate &value) { setValue(value); }
    void setAsDateTime(const QDateTime &value) { setValue(value); }
    void clear() { setValue(QVariant()); }

    // Lookup definition (empty for other kinds).
    Dataset *lookupDataset() const { return m_lookupDataset; }
    QString keyFields() const { return m_keyFields; }
    QString lookupKeyFields() const { return m_lookupKeyFields; }
    QString lookupResultField() const { return m_lookupResultField; }

    // Text of a value by a display format: Delphi-style numeric patterns
    // ("###,###,###0.00", "0.00") with decimal comma and thousands dot, and
    // date patterns ("dd/mm/yyyy").
    static QString formatValue(const QVariant &value, FieldType type, const QString &format);

private:
    friend class Dataset;
    Field() = default;

    Dataset *m_dataset = nullptr;
    int m_index = -1;
    QString m_name;
    FieldType m_type = FieldType::Unknown;
    Kind m_kind = Kind::Data;
    int m_size = 0;
    int m_scale = 0;
    bool m_required = false;
    bool m_readOnly = false;
    bool m_visible = true;
    bool m_declared = false;
    int m_column = -1; // position in the select's result, -1 when unbound
    QString m_editMask;
    QString m_displayFormat;
    QString m_displayLabel;
    int m_displayWidth = 0;
    Dataset *m_lookupDataset = nullptr;
    QString m_keyFields;
    QString m_lookupKeyFields;
    QString m_lookupResultField;
};
