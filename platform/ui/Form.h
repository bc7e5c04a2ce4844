#pragma once

#include <QDialog>
#include <QHash>

#include <QAbstractButton>
#include <QPointer>

#include <functional>


class QMenu;
class QToolBar;

namespace kx::ui {

// The base of every form: a dialog with the Tag its opener sets (0 normal,
// 1 chooser or service, as each form says), shown modally by its creator,
// who also frees it. Forms may nest modally: a chooser inside a module form.
class Form : public QDialog
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Shows the form modally and returns when it closes.
    int showModal();

    // Enter in an edit, combo, check box or spin box moves the focus to the
    // next control, as the forms of the program expect.
    void setEnterMovesFocus(bool on) { m_enterMovesFocus = on; }
    bool enterMovesFocus() const { return m_enterMovesFocus; }

    // A key handled by the form whatever control has the focus (F-keys and
    // the like); Key_Escape included. The handler replaces any earlier one.
    void onKey(int keyWithModifiers, std::function<void()> handler);

    // Esc presses this button when it is enabled (the form's "Fechar", which
    // asks where there is unsaved work); without one, Esc closes the form as
    // its title bar's close does.
    void setCloseButton(QAbstractButton *button) { m_closeButton = button; }
    QAbstractButton *closeButton() const { return m_closeButton; }

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool handleKey(QWidget *target, QKeyEvent *event);
    void dropIdleDefault();
    void fitToScreen();

    int m_tag = 0;
    bool m_enterMovesFocus = true;
    bool m_fitted = false;
    QPointer<QAbstractButton> m_closeButton;
    QHash<int, std::function<void()>> m_keys;
};

// The room a window may take: the available area of its screen, less the
// window frame.
QSize roomOnScreen(const QWidget *window);

// The toolbar's extension arrow opens a menu of the buttons that do not fit
// (by itself it does nothing outside a main window).
void overflowToMenu(QToolBar *toolBar);
// That menu: one item per hidden button, pressing it; the caller owns it.
QMenu *hiddenButtonsMenu(QToolBar *toolBar, QWidget *parent = nullptr);

// Tests take over modal showing: the handler receives each form as it is
// shown modally, while its event loop runs, and answers it. Returns the
// previous handler; an empty one restores normal showing.
using ModalHandler = std::function<void(QDialog *form)>;
ModalHandler setModalHandler(ModalHandler handler);

// Runs any dialog modally, through the test handler when one is installed.
int execModal(QDialog *dialog);

} // namespace kx::ui
