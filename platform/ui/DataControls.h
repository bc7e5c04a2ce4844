#pragma once

#include "platform/db/Dataset.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TypedValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

class Field;

namespace kx::ui {

// Binds one control to a field of a dataset: the control shows the field of
// the current row, and the user's typing puts the dataset into edit mode and
// goes into the field. Database refusals are shown by the dialog service.
class FieldLink : public QObject
{
    Q_OBJECT
public:
    FieldLink(QWidget *control, std::function<void()> show);

    void bind(Dataset *dataset, const QString &fieldName);
    Dataset *dataset() const { return m_dataset; }
    QString fieldName() const { return m_fieldName; }
    // The field while the dataset is open, else nullptr.
    Field *field() const;

    // Puts the dataset into edit mode for the user's change; false (and the
    // control shows the field again) when the row cannot be changed.
    bool beginEdit();
    // Writes the value; false when the database layer refused it. With
    // report set the refusal is shown to the user.
    bool write(const QVariant &value, bool report);
    // Shows the field in the control now.
    void refresh();
    bool isRefreshing() const { return m_refreshing; }

    // A control with a change not yet in the field keeps it on refreshes
    // of the same row.
    void setPending(bool pending) { m_pending = pending; }
    bool isPending() const { return m_pending; }
    // How the control writes a pending change; the dataset has it run before
    // every post, so no save has to ask the controls first.
    void setCommit(std::function<bool()> commit) { m_commit = std::move(commit); }

private:
    void onRowChanged(int row);
    void onCurrentChanged();

    QWidget *m_control;
    std::function<void()> m_show;
    std::function<bool()> m_commit;
    QPointer<Dataset> m_dataset;
    QString m_fieldName;
    bool m_refreshing = false;
    bool m_pending = false;
    bool m_writing = false;
};

// What every bound control has: its link, and bind() to point it at a field.
class FieldBound
{
public:
    void bind(Dataset *dataset, const QString &fieldName) { m_link.bind(dataset, fieldName); }
    FieldLink &link() { return m_link; }

protected:
    FieldBound(QWidget *control, std::function<void()> show)
        : m_link(control, std::move(show))
    {
    }

    FieldLink m_link;
};

// An edit bound to a field; it takes the field's edit mask (masks live on the
// fields, so a mask set by one form holds in all of them). Leaving it writes
// the field; a box left with only its mask's literals stores an empty value.
class DataEdit : public MaskedEdit, public FieldBound, public TypedValueHolder
{
    Q_OBJECT
public:
    explicit DataEdit(QWidget *parent = nullptr);

    // Writes a change not yet in the field (a number or date being typed);
    // false when refused. Nothing to write is success. Every post of the
    // dataset does this first.
    bool updateField();

    // The text a field's value is edited as.
    static QString editTextOf(const Field *field);

    // Leaving the box writes the field; a refused value keeps the focus.
    void handOverTypedValue() override;

private:
    void showField();
    void onEdited();
};

// A check box writing one value when ticked and another when not ("S"/"N"
// unless set otherwise). A value that is neither shows unticked.
class DataCheckBox : public QCheckBox, public FieldBound
{
    Q_OBJECT
public:
    explicit DataCheckBox(QWidget *parent = nullptr);
    void setValues(const QString &checked, const QString &unchecked);
    QString valueChecked() const { return m_checked; }
    QString valueUnchecked() const { return m_unchecked; }

private:
    void showField();
    QString m_checked = QStringLiteral("S");
    QString m_unchecked = QStringLiteral("N");
};

// A combo box whose items are the texts the field takes, or, with
// setItems, captions that each stand for a stored value. An editable combo
// writes its typed text when left.
class DataComboBox : public QComboBox, public FieldBound, public TypedValueHolder
{
    Q_OBJECT
public:
    explicit DataComboBox(QWidget *parent = nullptr);
    // Pairs of caption and stored value.
    void setItems(const QList<QPair<QString, QString>> &items);

    void handOverTypedValue() override { commitText(); }

private:
    bool commitText();
    void showField();
    void onChosen(int index);
    QString storedValue(int index) const;
};

// A multi-line text bound to a memo or text field.
class DataMemo : public QPlainTextEdit, public FieldBound
{
    Q_OBJECT
public:
    explicit DataMemo(QWidget *parent = nullptr);

private:
    void showField();
    void onChanged();
};

} // namespace kx::ui
