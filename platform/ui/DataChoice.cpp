#include "platform/ui/DataChoice.h"

#include "platform/db/Field.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace kx::ui {

// --- RadioGroup --------------------------------------------------------------

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
    new QGridLayout(this);
    m_group.setExclusive(true);
    connect(&m_group, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

RadioGroup::RadioGroup(const QString &title, const QStringList &items, QWidget *parent)
    : RadioGroup(parent)
{
    setTitle(title);
    setItems(items);
}

void RadioGroup::setItems(const QStringList &items)
{
    for (QAbstractButton *b : m_group.buttons()) {
        m_group.removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i)
        m_group.addButton(new QRadioButton(items[i], this), i);
    layoutItems();
}

QStringList RadioGroup::items() const
{
    QStringList out;
    for (int i = 0; i < m_group.buttons().size(); ++i)
        out << m_group.button(i)->text();
    return out;
}

int RadioGroup::itemIndex() const
{
    return m_group.checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    QAbstractButton *b = m_group.button(index);
    if (b) {
        b->setChecked(true);
        return;
    }
    // None chosen: an exclusive group won't uncheck its last button.
    m_group.setExclusive(false);
    for (QAbstractButton *other : m_group.buttons())
        other->setChecked(false);
    m_group.setExclusive(true);
}

void RadioGroup::setColumns(int columns)
{
    m_columns = qMax(1, columns);
    layoutItems();
}

void RadioGroup::layoutItems()
{
    auto *grid = static_cast<QGridLayout *>(layout());
    const int count = int(m_group.buttons().size());
    const int rows = (count + m_columns - 1) / m_columns;
    for (int i = 0; i < count; ++i)
        grid->addWidget(m_group.button(i), rows ? i % rows : 0, rows ? i / rows : 0);
}

// --- DataRadioGroup ----------------------------------------------------------

DataRadioGroup::DataRadioGroup(QWidget *parent)
    : RadioGroup(parent)
    , FieldBound(this, [this] { showField(); })
{
    connect(this, &RadioGroup::itemClicked, this, [this](int index) {
        if (m_link.beginEdit())
            m_link.write(valueOf(index), true);
        m_link.refresh();
    });
}

void DataRadioGroup::setValues(const QStringList &values)
{
    m_values = values;
    m_link.refresh();
}

QString DataRadioGroup::valueOf(int index) const
{
    if (index >= 0 && index < m_values.size())
        return m_values[index];
    const QStringList captions = items();
    return index >= 0 && index < captions.size() ? captions[index] : QString();
}

void DataRadioGroup::showField()
{
    const Field *f = m_link.field();
    const QString value = f && !f->isNull() ? f->asString() : QString();
    int found = -1;
    for (int i = 0; i < items().size() && found < 0 && !value.isEmpty(); ++i) {
        if (valueOf(i) == value || valueOf(i) == value.trimmed())
            found = i;
    }
    setItemIndex(found);
}

// --- DataLabel ---------------------------------------------------------------

DataLabel::DataLabel(QWidget *parent)
    : QLabel(parent)
    , FieldBound(this, [this] {
        const Field *f = m_link.field();
        setText(f ? f->displayText() : QString());
    })
{
}

// --- DataLookupCombo ---------------------------------------------------------

DataLookupCombo::DataLookupCombo(QWidget *parent)
    : QComboBox(parent)
    , FieldBound(this, [this] { showField(); })
{
    connect(this, &QComboBox::activated, this, &DataLookupCombo::choose);
}

void DataLookupCombo::setListSource(Dataset *list, const QString &keyField, const QString &listFields)
{
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    m_keyField = keyField;
    m_listFields = listFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (list) {
        for (auto signal : {&Dataset::opened, &Dataset::closed})
            connect(list, signal, this, &DataLookupCombo::fill);
        connect(list, &Dataset::rowInserted, this, &DataLookupCombo::fill);
        connect(list, &Dataset::rowRemoved, this, &DataLookupCombo::fill);
        connect(list, &Dataset::rowChanged, this, &DataLookupCombo::fill);
    }
    fill();
}

void DataLookupCombo::fill()
{
    const QSignalBlocker quiet(this);
    clear();
    if (m_list && m_list->isOpen() && m_list->findField(m_keyField)) {
        const int key = m_list->findField(m_keyField)->index();
        QList<int> shown;
        for (const QString &name : m_listFields) {
            if (const Field *f = m_list->findField(name.trimmed()))
                shown << f->index();
        }
        if (shown.isEmpty())
            shown << key;
        const int rows = m_list->recordCount();
        for (int row = 0; row < rows; ++row) {
            QStringList parts;
            for (int column : shown)
                parts << m_list->displayTextAt(row, column).trimmed();
            addItem(parts.join(QLatin1String(" - ")), m_list->valueAt(row, key));
        }
    }
    showField();
}

void DataLookupCombo::showField()
{
    if (const Field *f = m_link.field())
        m_key = f->value();
    else if (m_link.dataset())
        m_key = QVariant();
    int found = -1;
    for (int i = 0; i < count() && found < 0 && !m_key.isNull(); ++i) {
        const QVariant item = itemData(i);
        if (item == m_key || item.toString().trimmed() == m_key.toString().trimmed())
            found = i;
    }
    const QSignalBlocker quiet(this);
    setCurrentIndex(found);
}

QVariant DataLookupCombo::keyValue() const
{
    return m_key;
}

void DataLookupCombo::setKeyValue(const QVariant &key)
{
    m_key = key;
    showField();
}

void DataLookupCombo::choose(int index)
{
    const QVariant key = index >= 0 ? itemData(index) : QVariant();
    if (m_link.dataset()) {
        if (m_link.beginEdit())
            m_link.write(key, true);
        m_link.refresh();
    } else {
        m_key = key;
    }
    emit keyChosen(m_key);
}

void DataLookupCombo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        setCurrentIndex(-1);
        choose(-1);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace kx::ui
