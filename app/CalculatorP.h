#pragma once

#include "platform/ui/Form.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::app {

// The pocket calculator's arithmetic, without widgets. Operations are named
// as their buttons: "Num", "Plus", "Minus", "Multiply", "Divide", "Adverse",
// "Root", "Equal", "Percent".
class CalculatorEngine
{
public:
    CalculatorEngine();

    QString display() const { return m_display; }
    void setDisplay(const QString &text) { m_display = text; }
    long double accumulator() const { return m_acc; }
    long double memory() const { return m_memory; }
    QString pending() const { return m_pending; }
    int mode() const { return m_mode; }
    bool fresh() const { return m_fresh; }

    void digit(int d);
    void comma();
    void operatorButton(const QString &operation);
    void operatorKey(const QString &operation);
    void unaryButton(const QString &operation); // "Root" or "Adverse"
    void percent();
    void changeSign();
    void backspace();
    void clearEntry(); // "CE"
    void clearAll();   // "C"
    void memoryPlus();
    void memoryRecall();
    void memoryClear();
    void memoryStore();
    // Closing the window forgets the running total.
    void reset();

    // The number shown, with the decimal comma.
    static QString format(long double value);
    static long double parse(const QString &text);

    std::function<void()> onBeep;
    std::function<void(const QString &)> onError;

private:
    void apply();
    void beep();
    void divisionByZero();

    QString m_display = QStringLiteral("0");
    long double m_acc = 0;
    long double m_memory = 0;
    QString m_pending = QStringLiteral("Num");
    int m_mode = 0;
    bool m_fresh = true;
};

// The calculator the main window and the module forms open with F10.
class TCalculatorForm : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCalculatorForm(QWidget *parent = nullptr);
    ~TCalculatorForm() override;

    CalculatorEngine engine;
    QLabel *Display = nullptr;
    QLineEdit *Edit1 = nullptr;

    QPushButton *button(const QString &objectName) const;
    void Copiar();
    void Colar();
    // A key as typed in the entry field; true when the calculator took it.
    bool teclado(int key, Qt::KeyboardModifiers modifiers, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void refresh();
};

} // namespace kx::app
