#pragma once

#include "platform/ui/TypedValue.h"

#include <QLineEdit>

namespace kx::ui {

// An amount edit that holds its value as the amount times 10000 in an
// integer, so that no binary fraction creeps into money. Shown with a
// decimal comma and thousands dots ("1.234,56").
class CurrencyEdit : public QLineEdit, public TypedValueHolder
{
    Q_OBJECT
public:
    static constexpr qint64 Scale = 10000;

    explicit CurrencyEdit(QWidget *parent = nullptr);

    // While the user types, the value of the typed text, so that whoever
    // reads the edit as the focus leaves it (a form's exit handler runs
    // before the edit's own) or from a button that takes no focus gets what
    // is shown, not the value from before the typing.
    qint64 value() const;
    void setValue(qint64 value);
    double amount() const { return double(value()) / Scale; }
    void setAmount(double amount);

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);

    // How the value shows while the edit has no focus, in the notation of
    // the forms: ",0.00" (thousands dots, two places) or ",0.00;(,0.00)"
    // (negatives in parentheses). The places of the first section set
    // decimals(). With the focus the value shows plainly ("-1.234,50").
    void setDisplayFormat(const QString &format);
    QString displayFormat() const { return m_displayFormat; }

    // The value of a typed text ("1.234,56", "-0,5", "(7,00)", "1234");
    // false when it is not a number.
    static bool parse(const QString &text, qint64 *value);
    static QString format(qint64 value, int decimals);

    void handOverTypedValue() override;

    // With keepRefusedText, a text that is no number stays as typed when the
    // edit is left, instead of the last good value coming back unnoticed, so
    // that the form can tell the user and refuse to go on; value() keeps the
    // last good value meanwhile. hasNumber() says whether the text is one.
    void setKeepRefusedText(bool keep) { m_keepRefusedText = keep; }
    bool hasNumber() const;

signals:
    void valueChanged(qint64 value);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void commitText();
    void showValue();
    QString shownText() const;

    qint64 m_value = 0;
    bool m_typed = false;
    bool m_keepRefusedText = false;
    int m_decimals = 2;
    QString m_displayFormat;
    QString m_negativePrefix = QStringLiteral("-");
    QString m_negativeSuffix;
};

} // namespace kx::ui
