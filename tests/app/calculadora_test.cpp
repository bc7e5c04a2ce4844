#include "app/CalculatorP.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kx::app;

namespace {

// Presses a key sequence: button captions as on the calculator, "k" + key
// for the keyboard ("k+", "kEnter", "k5").
void press(TCalculatorForm &calc, const QString &token)
{
    static const QHash<QString, QString> buttons = {
        {"+", "PlusButton"}, {"--", "MinusButton"}, {"*", "MultiplyButton"}, {"/", "DivideButton"},
        {"=", "EqualButton"}, {"Sqrt", "RootButton"}, {"1/x", "AdverseButton"}, {"%", "PercentButton"},
        {"+/-", "SignButton"}, {",", "CommaButton"}, {"Limpar", "LimparButton"}, {"CE", "CEButton"},
        {"C", "CButton"}, {"M+", "MPlusButton"}, {"MR", "MRButton"}, {"MC", "MCButton"}, {"MS", "MSButton"},
    };
    static const QHash<QString, int> keypad = {
        {"k+", Qt::Key_Plus}, {"k-", Qt::Key_Minus}, {"k*", Qt::Key_Asterisk}, {"k/", Qt::Key_Slash},
        {"kEnter", Qt::Key_Enter}, {"k,", Qt::Key_Comma},
    };
    if (token.size() == 1 && token.at(0).isDigit()) {
        calc.button(QStringLiteral("Button") + token)->click();
    } else if (buttons.contains(token)) {
        calc.button(buttons.value(token))->click();
    } else if (keypad.contains(token)) {
        calc.teclado(keypad.value(token), Qt::KeypadModifier, token.mid(1));
    } else if (token.startsWith(QLatin1Char('k')) && token.size() == 2 && token.at(1).isDigit()) {
        calc.teclado(Qt::Key_0 + token.at(1).digitValue(), Qt::NoModifier, token.mid(1));
    } else {
        ADD_FAILURE() << "tecla desconhecida " << token.toStdString();
    }
}

} // namespace

TEST(CalculatorTest, KeySequences)
{
    struct Case {
        const char *keys;
        const char *display;
        int beeps;
        bool divisionError;
    };
    const Case cases[] = {
        {"2 + 3 =", "5", 0, false},
        {"2 + 3 = =", "5", 0, false},
        {"2 + 3 = = 4 +", "4", 0, false},
        {"2 0 0 + 1 0 %", "2,1", 0, false},
        {"2 0 0 + 1 0 % 7 +", "2,1", 0, false}, // the typed 7 is discarded
        {"5 k+ k+", "10", 0, false},
        {"5 + +", "5", 0, false},
        {"8 / 0 =", "0", 1, true},
        {"0 1/x", "0", 1, true},
        {"9 Sqrt", "3", 0, false},
        {"9 Sqrt 5", "35", 0, false},
        {"+/-", "-0", 1, false},
        {"4 +/-", "-4", 0, false},
        {"4 +/- +/-", "4", 0, false},
        {"+", "0", 1, false},
        {"k+", "0", 1, false},
        {"%", "0", 1, false},
        {"3 CE *", "0", 1, false},
        {"1 , 5 , 2", "1,52", 1, false},
        {"1 , 5 * 2 =", "3", 0, false},
        {"7 -- 1 0 =", "-3", 0, false},
        {"1 2 3 Limpar", "12", 0, false},
        {"1 Limpar", "0", 1, false},
        {"k1 k2 kEnter", "12", 0, false},
        {"6 k* 7 kEnter", "42", 0, false},
        {"5 M+ C MR", "0", 0, false},     // "C" forgets the memory too
        {"5 M+ CE MR", "5", 0, false},    // "MR" brings the memory back
        {"5 M+ 2 M+ CE 1 + MR =", "8", 0, false},
        {"5 M+ MC MR", "0", 0, false},
        {"1 0 / 4 =", "2,5", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        kx::test::ScriptedDialogs script;
        if (c.divisionError)
            script.answer(kx::ui::Button::Ok);
        TCalculatorForm calc;
        int beeps = 0;
        calc.engine.onBeep = [&beeps] { ++beeps; };
        for (const QString &key : QString::fromLatin1(c.keys).split(QLatin1Char(' ')))
            press(calc, key);
        EXPECT_EQ(calc.Display->text(), QString::fromLatin1(c.display));
        EXPECT_EQ(beeps, c.beeps);
        if (c.divisionError) {
            ASSERT_EQ(script.shown().size(), 1);
            EXPECT_EQ(script.shown().at(0).text, QStringLiteral("Division by Zero"));
        }
    }
}

TEST(CalculatorTest, CopyClosesWithTheDisplayOnTheClipboardAndPasteTakesTheText)
{
    TCalculatorForm calc;
    for (const char *k : {"1", "2", ",", "5"})
        press(calc, QString::fromLatin1(k));
    calc.show();
    calc.Copiar();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12,5"));
    EXPECT_FALSE(calc.isVisible());
    EXPECT_EQ(calc.engine.pending(), QStringLiteral("Num"));

    TCalculatorForm other;
    press(other, QStringLiteral("2"));
    press(other, QStringLiteral("*"));
    QApplication::clipboard()->setText(QStringLiteral("7,25"));
    other.Colar();
    EXPECT_EQ(other.Display->text(), QStringLiteral("7,25"));
    press(other, QStringLiteral("kEnter"));
    EXPECT_EQ(other.Display->text(), QStringLiteral("14,5"));
}

TEST(CalculatorTest, EntryFieldRefusesOtherCharacters)
{
    TCalculatorForm calc;
    struct Case { int key; QString text; bool taken; };
    const Case cases[] = {
        {Qt::Key_A, QStringLiteral("a"), true},        // swallowed, not typed
        {Qt::Key_Backspace, QStringLiteral("\b"), false},
        {Qt::Key_Tab, QStringLiteral("\t"), false},
        {Qt::Key_Period, QStringLiteral("."), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(calc.teclado(c.key, Qt::NoModifier, c.text), c.taken) << c.text.toStdString();
    EXPECT_EQ(calc.Display->text(), QStringLiteral("0"));
}
