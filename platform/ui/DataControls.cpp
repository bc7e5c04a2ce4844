#include "platform/ui/DataControls.h"

#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace kx::ui {

namespace {

bool isText(FieldType type)
{
    return type == FieldType::String || type == FieldType::Memo || type == FieldType::Unknown;
}

// A number in a box shows its cents ("250,00"), or the decimals of the
// field's own picture; finer digits (a rate, a quantity) stay, so that a box
// left as it was never changes the value. No thousands dots: a figure typed
// over part of one would be misread.
QString boxNumber(double value, const QString &picture)
{
    int decimals = 2;
    if (!picture.isEmpty()) {
        const QString positive = picture.section(QLatin1Char(';'), 0, 0);
        const int dot = positive.indexOf(QLatin1Char('.'));
        decimals = dot < 0 ? 0 : int(positive.mid(dot + 1).count(QLatin1Char('0')));
    }
    QString text = QString::number(value, 'f', 10);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    const int shown = int(text.size() - text.indexOf(QLatin1Char('.'))) - 1;
    if (shown < decimals)
        text += QString(decimals - shown, QLatin1Char('0'));
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    static const QRegularExpression significant(QStringLiteral("[1-9]"));
    if (text.startsWith(QLatin1Char('-')) && !text.contains(significant))
        text.remove(0, 1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// What a control's text stores: an empty text is a null field.
QVariant storedValue(const QString &text, const Field *field)
{
    if (text.isEmpty() || (!isText(field->dataType()) && text.trimmed().isEmpty()))
        return QVariant();
    const FieldType type = field->dataType();
    if (type == FieldType::Numeric || type == FieldType::Float || type == FieldType::Double) {
        // "1.500" typed here is one thousand five hundred, not one and a half.
        static const QRegularExpression grouped(QStringLiteral("^\\s*[-+]?[0-9]{1,3}(\\.[0-9]{3})+\\s*$"));
        if (grouped.match(text).hasMatch())
            return QString(text).remove(QLatin1Char('.'));
    }
    return text;
}

} // namespace

// --- FieldLink -------------------------------------------------------------

FieldLink::FieldLink(QWidget *control, std::function<void()> show)
    : QObject(control)
    , m_control(control)
    , m_show(std::move(show))
{
}

void FieldLink::bind(Dataset *dataset, const QString &fieldName)
{
    if (m_dataset) {
        disconnect(m_dataset, nullptr, this, nullptr);
        m_dataset->removeEditor(this);
    }
    m_dataset = dataset;
    m_fieldName = fieldName;
    if (dataset) {
        dataset->addEditor(this, [this] { return !m_pending || !m_commit || m_commit(); });
        connect(dataset, &Dataset::opened, this, &FieldLink::onCurrentChanged);
        connect(dataset, &Dataset::closed, this, &FieldLink::onCurrentChanged);
        connect(dataset, &Dataset::currentChanged, this, &FieldLink::onCurrentChanged);
        connect(dataset, &Dataset::rowChanged, this, &FieldLink::onRowChanged);
        connect(dataset, &Dataset::stateChanged, this, [this](Dataset::State state) {
            // A post or cancel ends any change held by the control.
            if (state == Dataset::State::Browse || state == Dataset::State::Inactive)
                onCurrentChanged();
        });
        connect(dataset, &QObject::destroyed, this, &FieldLink::onCurrentChanged);
    }
    onCurrentChanged();
}

Field *FieldLink::field() const
{
    if (!m_dataset || !m_dataset->isOpen() || m_fieldName.isEmpty())
        return nullptr;
    return m_dataset->findField(m_fieldName);
}

void FieldLink::refresh()
{
    m_refreshing = true;
    m_show();
    m_refreshing = false;
}

void FieldLink::onCurrentChanged()
{
    if (m_writing)
        return;
    m_pending = false;
    refresh();
}

void FieldLink::onRowChanged(int row)
{
    if (m_writing || m_pending || !m_dataset || row != m_dataset->recNo() - 1)
        return;
    refresh();
}

bool FieldLink::beginEdit()
{
    Field *f = field();
    if (!f || f->isReadOnly() || f->kind() != Field::Kind::Data) {
        onCurrentChanged();
        return false;
    }
    if (m_dataset->state() == Dataset::State::Browse) {
        // The control keeps what the user typed while the row goes into edit
        // (an empty dataset gets a new row).
        m_writing = true;
        try {
            m_dataset->edit();
        } catch (const DbError &e) {
            m_writing = false;
            dialogs().message(MessageKind::Error, e.message());
            onCurrentChanged();
            return false;
        }
        m_writing = false;
        if (m_dataset->state() == Dataset::State::Browse) { // stopped by its handler
            onCurrentChanged();
            return false;
        }
    }
    return true;
}

bool FieldLink::write(const QVariant &value, bool report)
{
    Field *f = field();
    if (!f)
        return false;
    m_writing = true;
    try {
        f->setValue(value);
    } catch (const DbError &e) {
        m_writing = false;
        if (report)
            dialogs().message(MessageKind::Error, e.message());
        return false;
    }
    m_writing = false;
    m_pending = false;
    return true;
}

// --- DataEdit --------------------------------------------------------------

DataEdit::DataEdit(QWidget *parent)
    : MaskedEdit(parent)
    , FieldBound(this, [this] { showField(); })
{
    connect(this, &QLineEdit::textEdited, this, &DataEdit::onEdited);
    m_link.setCommit([this] { return updateField(); });
    watchFocusOut();
    showField();
}

QString DataEdit::editTextOf(const Field *field)
{
    if (!field || field->isNull())
        return {};
    switch (field->dataType()) {
    case FieldType::Date:
        return field->asDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::DateTime:
        return field->asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case FieldType::Time:
        return field->asTime().toString(QStringLiteral("hh:mm:ss"));
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
        return QString::number(field->asLargeInt());
    case FieldType::Numeric:
        return QString::number(field->asDouble(), 'f', field->scale()).replace(QLatin1Char('.'), QLatin1Char(','));
    case FieldType::Float:
    case FieldType::Double:
        return boxNumber(field->asDouble(), field->displayFormat());
    default:
        return field->asString();
    }
}

void DataEdit::showField()
{
    const Field *f = m_link.field();
    const QString mask = f ? f->editMask() : QString();
    if (mask != editMask())
        setEditMask(mask);
    if (mask.isEmpty())
        setMaxLength(f && f->dataType() == FieldType::String && f->size() > 0 ? f->size() : 32767);
    setValue(editTextOf(f));
}

void DataEdit::onEdited()
{
    if (m_link.isRefreshing() || !m_link.beginEdit())
        return;
    m_link.setPending(true);
    // Text goes in as it is typed, so that a save that does not take the
    // focus away (a tool button, a key) still finds it; a number or a date
    // waits for the exit, as half of one is not a value.
    if (const Field *f = m_link.field(); f && isText(f->dataType()))
        m_link.write(storedValue(value(), f), false);
}

bool DataEdit::updateField()
{
    if (!m_link.isPending())
        return true; // the field already holds what the box shows
    const Field *f = m_link.field();
    if (!f)
        return false;
    if (!m_link.write(storedValue(value(), f), true))
        return false;
    m_link.refresh();
    return true;
}

void DataEdit::handOverTypedValue()
{
    if (m_link.isPending() && !updateField())
        setFocus();
}

// --- DataCheckBox ----------------------------------------------------------

DataCheckBox::DataCheckBox(QWidget *parent)
    : QCheckBox(parent)
    , FieldBound(this, [this] { showField(); })
{
    connect(this, &QAbstractButton::clicked, this, [this](bool checked) {
        if (m_link.beginEdit())
            m_link.write(checked ? m_checked : m_unchecked, true);
        m_link.refresh();
    });
}

void DataCheckBox::setValues(const QString &checked, const QString &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    m_link.refresh();
}

void DataCheckBox::showField()
{
    const Field *f = m_link.field();
    setChecked(f && !f->isNull() && f->asString().trimmed() == m_checked);
}

// --- DataComboBox ----------------------------------------------------------

DataComboBox::DataComboBox(QWidget *parent)
    : QComboBox(parent)
    , FieldBound(this, [this] { showField(); })
{
    connect(this, &QComboBox::activated, this, &DataComboBox::onChosen);
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (!m_link.isRefreshing() && lineEdit() && lineEdit()->isModified())
            m_link.setPending(true);
    });
    m_link.setCommit([this] { return commitText(); });
    watchFocusOut();
}

void DataComboBox::setItems(const QList<QPair<QString, QString>> &items)
{
    clear();
    for (const auto &item : items)
        addItem(item.first, item.second);
    m_link.refresh();
}

QString DataComboBox::storedValue(int index) const
{
    const QVariant data = itemData(index);
    return data.isValid() ? data.toString() : itemText(index);
}

void DataComboBox::onChosen(int index)
{
    if (m_link.beginEdit())
        m_link.write(index < 0 ? QVariant() : QVariant(storedValue(index)), true);
    m_link.refresh();
}

bool DataComboBox::commitText()
{
    if (!m_link.isPending() || !isEditable())
        return true;
    const int index = findText(currentText());
    bool ok = m_link.beginEdit();
    if (ok) {
        const QString text = index >= 0 ? storedValue(index) : currentText();
        ok = m_link.write(text.isEmpty() ? QVariant() : QVariant(text), true);
    }
    m_link.refresh();
    return ok;
}

void DataComboBox::showField()
{
    const Field *f = m_link.field();
    const QString value = f && !f->isNull() ? f->asString() : QString();
    int found = -1;
    for (int i = 0; i < count() && found < 0 && !value.isEmpty(); ++i) {
        if (storedValue(i) == value || storedValue(i) == value.trimmed())
            found = i;
    }
    setCurrentIndex(found);
    if (isEditable() && found < 0)
        setEditText(value);
}

// --- DataMemo --------------------------------------------------------------

DataMemo::DataMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , FieldBound(this, [this] { showField(); })
{
    connect(this, &QPlainTextEdit::textChanged, this, &DataMemo::onChanged);
}

void DataMemo::showField()
{
    const Field *f = m_link.field();
    QString text = f && !f->isNull() ? f->asString() : QString();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(text);
}

void DataMemo::onChanged()
{
    if (m_link.isRefreshing() || !m_link.beginEdit())
        return;
    // Lines are kept with CR LF, as the rest of the program writes them.
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    m_link.write(text.isEmpty() ? QVariant() : QVariant(text), false);
}

} // namespace kx::ui
