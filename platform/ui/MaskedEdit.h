#pragma once

#include "platform/ui/EditMask.h"

#include <QLineEdit>

#include <functional>

namespace kx::ui {

// A line edit under an EditMask. Without a mask it is a plain edit whose
// value is its text.
class MaskedEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MaskedEdit(QWidget *parent = nullptr);

    void setEditMask(const QString &mask);
    QString editMask() const { return m_mask.mask(); }
    const EditMask &mask() const { return m_mask; }

    // The value to store: blanks as spaces, empty when only literals show.
    QString value() const;
    void setValue(const QString &value);

    // Puts an account search's mask on the box before a key goes in (none
    // for a title), keeping the caret where that key will land.
    void setSearchMask(const QString &mask);

    // What the box shows, blanks included.
    QString editText() const;
    // Showing nothing but the mask's literals ("   .   .   -  " once blanks
    // are spaces): such a box stores an empty value.
    bool isBlank() const;

protected:
    // Taking the focus, by key or click, puts the cursor on the first place
    // still to be typed: typed at the end of a half-empty box, digits would
    // have nowhere to go.
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void toFirstEmpty();

    EditMask m_mask;
    bool m_clickFocus = false;
};

// Gives an account search edit the mask of what is being typed: a digit
// starts a code (the mask `codeMask` gives), any other key a title.
class SearchMaskFilter : public QObject
{
public:
    SearchMaskFilter(MaskedEdit *edit, std::function<QString()> codeMask);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MaskedEdit *m_edit;
    std::function<QString()> m_codeMask;
};

} // namespace kx::ui
