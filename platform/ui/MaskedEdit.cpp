#include "platform/ui/MaskedEdit.h"

namespace kx::ui {

MaskedEdit::MaskedEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void MaskedEdit::setEditMask(const QString &mask)
{
    const QString current = value();
    m_mask = EditMask(mask);
    setInputMask(m_mask.qtInputMask());
    setValue(current);
}

QString MaskedEdit::editText() const
{
    return m_mask.isNull() ? text() : displayText();
}

QString MaskedEdit::value() const
{
    return m_mask.value(editText());
}

void MaskedEdit::setValue(const QString &value)
{
    if (m_mask.isNull()) {
        setText(value);
        return;
    }
    const QString shown = m_mask.editText(value);
    setText(shown);
}

bool MaskedEdit::isBlank() const
{
    return m_mask.isNull() ? text().isEmpty() : m_mask.isBlank(editText());
}

} // namespace kx::ui
