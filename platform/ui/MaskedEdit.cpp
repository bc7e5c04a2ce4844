#include "platform/ui/MaskedEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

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

namespace kx::ui {

void MaskedEdit::toFirstEmpty()
{
    if (m_mask.isNull() || hasSelectedText())
        return;
    const int place = m_mask.firstEmpty(editText());
    if (place >= 0)
        setCursorPosition(place);
}

void MaskedEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click places the cursor after this, on its release.
    m_clickFocus = event->reason() == Qt::MouseFocusReason;
    if (!m_clickFocus)
        toFirstEmpty();
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_clickFocus) {
        m_clickFocus = false;
        toFirstEmpty();
    }
}

SearchMaskFilter::SearchMaskFilter(MaskedEdit *edit, std::function<QString()> codeMask)
    : QObject(edit)
    , m_edit(edit)
    , m_codeMask(std::move(codeMask))
{
    edit->installEventFilter(this);
}

bool SearchMaskFilter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const QString text = static_cast<QKeyEvent *>(event)->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    m_edit->setSearchMask(text.at(0).isDigit() ? m_codeMask() : QString());
    return false;
}

void MaskedEdit::setSearchMask(const QString &mask)
{
    if (mask == editMask())
        return;
    setEditMask(mask);
    // The new mask leaves the caret past its blanks, where the key that
    // chose it would be lost.
    if (!mask.isEmpty() && isBlank())
        setCursorPosition(0);
}

} // namespace kx::ui
