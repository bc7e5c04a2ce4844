#include "platform/ui/Form.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace kx::ui {

namespace {

ModalHandler &modalHandler()
{
    static ModalHandler handler;
    return handler;
}

// The controls in which Enter means "next field"; buttons keep Enter for a
// click, multi-line editors for a new line, grids for their own use.
bool entersNext(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(w))
            return false;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
            || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

int combined(const QKeyEvent *event)
{
    return (event->keyCombination().toCombined()) & ~int(Qt::KeypadModifier);
}

} // namespace

ModalHandler setModalHandler(ModalHandler handler)
{
    ModalHandler previous = std::move(modalHandler());
    modalHandler() = std::move(handler);
    return previous;
}

int execModal(QDialog *dialog)
{
    if (const ModalHandler handler = modalHandler()) {
        QTimer::singleShot(0, dialog, [dialog, handler] { handler(dialog); });
    }
    return dialog->exec();
}

Form::Form(QWidget *parent)
    : QDialog(parent)
{
}

Form::~Form()
{
    if (!m_keys.isEmpty())
        qApp->removeEventFilter(this);
}

int Form::showModal()
{
    return execModal(this);
}

void Form::onKey(int keyWithModifiers, std::function<void()> handler)
{
    if (m_keys.isEmpty())
        qApp->installEventFilter(this);
    m_keys.insert(keyWithModifiers, std::move(handler));
}

bool Form::handleKey(QWidget *target, QKeyEvent *event)
{
    if (!target || target->window() != this)
        return false;
    const auto it = m_keys.constFind(combined(event));
    if (it == m_keys.constEnd())
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress && *it)
        (*it)();
    return true;
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the control with the focus, so that a form key wins over
    // what the control would do with it.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        if (watched->isWidgetType() && handleKey(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Enter and Escape reach here when the control did not use them. The
    // forms close only through their own buttons, never by Escape, and
    // Enter moves on instead of pressing a default button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_enterMovesFocus && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && entersNext(QApplication::focusWidget())) {
            focusNextChild();
            event->accept();
            return;
        }
        event->ignore();
        return;
    case Qt::Key_Escape:
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace kx::ui
