#pragma once

#include <QDialog>
#include <QHash>

#include <functional>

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool handleKey(QWidget *target, QKeyEvent *event);

    int m_tag = 0;
    bool m_enterMovesFocus = true;
    QHash<int, std::function<void()>> m_keys;
};

// Tests take over modal showing: the handler receives each form as it is
// shown modally, while its event loop runs, and answers it. Returns the
// previous handler; an empty one restores normal showing.
using ModalHandler = std::function<void(QDialog *form)>;
ModalHandler setModalHandler(ModalHandler handler);

// Runs any dialog modally, through the test handler when one is installed.
int execModal(QDialog *dialog);

} // namespace kx::ui
