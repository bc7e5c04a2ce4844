#include "platform/ui/CurrencyEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using kx::ui::CurrencyEdit;

TEST(CurrencyEdit, ParsesBrazilianAmountsIntoTenThousandths)
{
    struct Case { const char *text; bool ok; qint64 value; };
    const Case cases[] = {
        {"1.234,56", true, 12345600},
        {"1234,56", true, 12345600},
        {"0,1", true, 1000},
        {",5", true, 5000},
        {"-12,3456", true, -123456},
        {"0,00005", true, 1},       // fifth place rounds the fourth
        {"0,00004", true, 0},
        {"-0,00005", true, -1},
        {"1.000.000", true, 10000000000},
        {"", true, 0},
        {"  7  ", true, 70000},
        {"-", false, 0},
        {"12,3,4", false, 0},
        {"abc", false, 0},
        {"1e5", false, 0},
        {"123456789012345", false, 0}, // beyond what the amount can hold
        // A point that can't be a thousands dot is the decimal point.
        {"1234.56", true, 12345600},
        {"0.5", true, 5000},
        {".25", true, 2500},
        {"-12.3", true, -123000},
        {"1234.567", true, 12345670},
        {"1.500", true, 15000000}, // a thousands dot stays one
        {"12.", true, 120000},
    };
    for (const Case &c : cases) {
        qint64 value = -999;
        EXPECT_EQ(CurrencyEdit::parse(QString::fromLatin1(c.text), &value), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(CurrencyEdit, PastedAmountWithADecimalPointKeepsItsValue)
{
    struct Case { const char *pasted; qint64 value; const char *shown; };
    const Case cases[] = {
        {"1234.56", 12345600, "1.234,56"},
        {"0.05", 500, "0,05"},
        {"1.234,56", 12345600, "1.234,56"},
        {"2.000", 20000000, "2.000,00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pasted);
        CurrencyEdit edit;
        edit.show();
        edit.setFocus();
        edit.selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        edit.paste();
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_EQ(edit.value(), c.value);
        edit.clearFocus();
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown));
    }
}

TEST(CurrencyEdit, FormatsWithDecimalCommaAndThousandDots)
{
    struct Case { qint64 value; int decimals; const char *text; };
    const Case cases[] = {
        {12345600, 2, "1.234,56"},
        {0, 2, "0,00"},
        {-5000, 2, "-0,50"},
        {-49, 2, "0,00"}, // rounds to zero: no minus sign
        {123455, 2, "12,35"},
        {-123455, 2, "-12,35"},
        {10000000000, 2, "1.000.000,00"},
        {123456, 4, "12,3456"},
        {125000, 0, "13"},
        {std::numeric_limits<qint64>::min() + 1, 0, "-922.337.203.685.478"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CurrencyEdit::format(c.value, c.decimals).toStdString(), std::string(c.text)) << c.value;
}

TEST(CurrencyEdit, TypedAmountIsHeldAsAnIntegerOnLeaving)
{
    CurrencyEdit edit;
    QLineEdit next;
    edit.show();
    QSignalSpy changed(&edit, &CurrencyEdit::valueChanged);
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("1234"));
    // The keypad's point types the decimal comma.
    QTest::keyClick(&edit, Qt::Key_Period, Qt::KeypadModifier, -1);
    QTest::keyClicks(&edit, QStringLiteral("5"));
    EXPECT_EQ(edit.text(), QStringLiteral("1234,5"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.value(), 12345000);
    EXPECT_DOUBLE_EQ(edit.amount(), 1234.5);
    EXPECT_EQ(edit.text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(changed.count(), 1);

    // Letters are refused as typed; the value stays.
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("x"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.value(), 12345000);

    edit.setAmount(0.1 + 0.2); // binary noise does not reach the value
    EXPECT_EQ(edit.value(), 3000);
    EXPECT_EQ(edit.text(), QStringLiteral("0,30"));
}

// A text that is no number: by default the last good value comes back;
// with keepRefusedText it stays for the form to refuse, the value unchanged.
TEST(CurrencyEdit, ARefusedTextStaysWhenTheFormAsks)
{
    for (const bool keep : {false, true}) {
        for (const char *texto : {"abc", "-", "123456789012345"}) {
            SCOPED_TRACE(std::string(texto) + (keep ? " kept" : " reverted"));
            QWidget window;
            auto *edit = new CurrencyEdit(&window);
            auto *next = new QLineEdit(&window);
            edit->setGeometry(0, 0, 200, 30);
            next->setGeometry(0, 40, 200, 30);
            edit->setKeepRefusedText(keep);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            edit->setAmount(12.5);
            edit->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(edit->hasFocus());
            edit->setText(QLatin1String(texto));
            next->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(next->hasFocus());
            EXPECT_EQ(edit->value(), 125000);
            EXPECT_EQ(edit->hasNumber(), !keep);
            EXPECT_EQ(edit->text(), keep ? QLatin1String(texto) : QStringLiteral("12,50"));
            // Back in the box it is still there to be put right.
            edit->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(edit->text(), keep ? QLatin1String(texto) : QStringLiteral("12,50"));
            edit->setAmount(3);
            EXPECT_TRUE(edit->hasNumber());
            EXPECT_EQ(edit->text(), QStringLiteral("3,00"));
        }
    }
}

TEST(CurrencyEdit, DisplayFormatShowsNegativesInParenthesesUntilFocused)
{
    struct Case { const char *format; qint64 value; int decimals; const char *shown; };
    const Case cases[] = {
        {",0.00;(,0.00)", -12345600, 2, "(1.234,56)"},
        {",0.00;(,0.00)", 12345600, 2, "1.234,56"},
        {",0.00;(,0.00)", -40, 2, "0,00"},
        {",0.00", -12345600, 2, "-1.234,56"},
        {"#,##0.000", 12345, 3, "1,235"},
        {"0", 125000, 0, "13"},
    };
    for (const Case &c : cases) {
        CurrencyEdit edit;
        edit.setDisplayFormat(QString::fromLatin1(c.format));
        edit.setValue(c.value);
        EXPECT_EQ(edit.decimals(), c.decimals) << c.format;
        EXPECT_EQ(edit.text().toStdString(), std::string(c.shown)) << c.format << " " << c.value;
    }

    QWidget window;
    QLineEdit other(&window);
    CurrencyEdit edit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other.setFocus();
    edit.setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    edit.setValue(-70000);
    EXPECT_EQ(edit.text(), QStringLiteral("(7,00)"));
    edit.setFocus();
    EXPECT_EQ(edit.text(), QStringLiteral("-7,00"));
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("(12,5)"));
    other.setFocus();
    EXPECT_EQ(edit.value(), -125000);
    EXPECT_EQ(edit.text(), QStringLiteral("(12,50)"));
}

// A form's exit handler hooks the edit's focus-out and runs before the edit's
// own handling: it must read the amount typed, whatever leaves the box.
TEST(CurrencyEdit, AnExitHandlerReadsTheTypedAmountWhateverLeavesTheBox)
{
    class ExitHook : public QObject
    {
    public:
        ExitHook(CurrencyEdit *edit, QList<qint64> *seen)
            : QObject(edit), m_edit(edit), m_seen(seen)
        {
            edit->installEventFilter(this);
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::FocusOut)
                *m_seen << m_edit->value();
            return false;
        }
        CurrencyEdit *m_edit;
        QList<qint64> *m_seen;
    };

    QWidget window;
    auto *edit = new CurrencyEdit(&window);
    auto *next = new QLineEdit(&window);
    edit->setGeometry(0, 0, 200, 30);
    next->setGeometry(0, 40, 200, 30);
    QList<qint64> seen;
    new ExitHook(edit, &seen);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy changed(edit, &CurrencyEdit::valueChanged);

    enum class Leave { Tab, Click, Code };
    const struct { Leave leave; const char *typed; qint64 value; } cases[] = {
        {Leave::Tab, "250,00", 2500000}, {Leave::Click, "1.250,5", 12505000}, {Leave::Code, "7", 70000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        // Read before leaving, too: a button that takes no focus.
        EXPECT_EQ(edit->value(), c.value);
        switch (c.leave) {
        case Leave::Tab:
            QTest::keyClick(edit, Qt::Key_Tab);
            break;
        case Leave::Click:
            QTest::mouseClick(next, Qt::LeftButton);
            break;
        case Leave::Code:
            next->setFocus();
            break;
        }
        ASSERT_TRUE(next->hasFocus());
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.last(), c.value);
        EXPECT_EQ(edit->value(), c.value);
    }
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(edit->text(), QStringLiteral("7,00"));
}
