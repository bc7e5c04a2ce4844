#pragma once

#include "platform/db/Dataset.h"
#include "platform/ui/DataControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

namespace kx::ui {

// A titled group of radio items, one chosen at a time, addressed by item
// index (-1 when none), laid out in a number of columns.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);
    RadioGroup(const QString &title, const QStringList &items, QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    QStringList items() const;
    int itemIndex() const;
    void setItemIndex(int index);
    void setColumns(int columns);

signals:
    // The user chose an item (not emitted by setItemIndex).
    void itemClicked(int index);

private:
    void layoutItems();

    QButtonGroup m_group;
    int m_columns = 1;
};

// A radio group bound to a field: each item stores its value ("Sim" 'S',
// "Não" 'N'), or its caption when no values are given. A value matching no
// item shows none chosen.
class DataRadioGroup : public RadioGroup, public FieldBound
{
    Q_OBJECT
public:
    explicit DataRadioGroup(QWidget *parent = nullptr);
    void setValues(const QStringList &values);
    QString valueOf(int index) const;

private:
    void showField();

    QStringList m_values;
};

// The text of a field of the current row, as the grids show it; read only.
class DataLabel : public QLabel, public FieldBound
{
    Q_OBJECT
public:
    explicit DataLabel(QWidget *parent = nullptr);
};

// A list of another dataset's rows (the list source) from which the user
// picks one; the key of the picked row goes into the bound field, or is
// just held when no field is bound. The list is read without moving the
// list source's current row. Delete clears the choice.
class DataLookupCombo : public QComboBox, public FieldBound
{
    Q_OBJECT
public:
    explicit DataLookupCombo(QWidget *parent = nullptr);
    // listFields: the fields shown, ";"-separated; the first is the caption.
    void setListSource(Dataset *list, const QString &keyField, const QString &listFields);

    QVariant keyValue() const;
    void setKeyValue(const QVariant &key);

signals:
    void keyChosen(const QVariant &key);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();
    void showField();
    void choose(int index);

    QPointer<Dataset> m_list;
    QString m_keyField;
    QStringList m_listFields;
    QVariant m_key;
};

} // namespace kx::ui
