#include "platform/ui/EditMask.h"
#include "platform/ui/MaskedEdit.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using kx::ui::EditMask;
using kx::ui::MaskedEdit;

namespace {

struct MaskCase
{
    const char *mask;
    QString typed;
    QString shown;  // edit text after typing
    QString stored; // value written to the field
};

QString u(const char *s) { return QString::fromUtf8(s); }

const MaskCase kCases[] = {
    // CEP, with and without its literal
    {"00000-000", u("01001000"), u("01001-000"), u("01001-000")},
    {"00000-000;0;_", u("01001000"), u("01001-000"), u("01001000")},
    {"00000-000", u(""), u("_____-___"), u("")},
    {"00000-000", u("0100"), u("0100_-___"), u("0100 -   ")},
    {"00000-000", u("a1b2"), u("12___-___"), u("12   -   ")},
    // telephones
    {"(##)#####-####", u("11987654321"), u("(11)98765-4321"), u("(11)98765-4321")},
    {"(##)#####-####", u(""), u("(__)_____-____"), u("")},
    {"(##)####-#### (##)####-####;1; ", u("1132104567"), u("(11)3210-4567 (  )    -    "),
     u("(11)3210-4567 (  )    -    ")},
    {"(##)####-#### (##)####-####;1; ", u(""), u("(  )    -     (  )    -    "), u("")},
    // CNPJ and CPF
    {"99.999.999/9999-99;1;_", u("12345678000195"), u("12.345.678/0001-95"), u("12.345.678/0001-95")},
    {"00.000.000/0000-00;0;_", u("12345678000195"), u("12.345.678/0001-95"), u("12345678000195")},
    {"00.000.000/0000-00;1;_", u(""), u("__.___.___/____-__"), u("")},
    {"000.000.000-00;1;_", u("123.456.789-09"), u("123.456.789-09"), u("123.456.789-09")},
    // dates
    {"!99/99/0000;1;_", u("31122024"), u("31/12/2024"), u("31/12/2024")},
    {"!99/99/0000;1;_", u("31/12/2024"), u("31/12/2024"), u("31/12/2024")},
    {"!99/99/0000;1;_", u(""), u("__/__/____"), u("")},
    {"!99/99/0000;1;", u("0102"), u("01/02/____"), u("01/02/    ")},
    {"99/9999;1;_", u("032024"), u("03/2024"), u("03/2024")},
    // letters, case, escapes, blanks in the mask
    {">LL-0000;1;_", u("abc1234"), u("AB-1234"), u("AB-1234")},
    {"<LLL;1;_", u("ABC"), u("abc"), u("abc")},
    {"\\C\\00-00;1;_", u("1234"), u("C01-23"), u("C01-23")},
    {"AA_cc;0;*", u("x9?!"), u("x9 ?!"), u("x9?!")},
    {"#####", u("-12"), u("-12__"), u("-12  ")},
};

} // namespace

TEST(EditMask, TypedShownStoredRoundTrip)
{
    for (const MaskCase &c : kCases) {
        const EditMask mask{QString::fromUtf8(c.mask)};
        SCOPED_TRACE(std::string(c.mask) + " typed [" + c.typed.toStdString() + "]");
        const QString shown = mask.type(c.typed);
        EXPECT_EQ(shown.toStdString(), c.shown.toStdString());
        EXPECT_EQ(mask.value(shown).toStdString(), c.stored.toStdString());
        // The stored value shows again as it was typed.
        EXPECT_EQ(mask.editText(c.stored).toStdString(), c.shown.toStdString());
        EXPECT_EQ(mask.isBlank(shown), c.stored.isEmpty());
    }
}

TEST(EditMask, LiteralsOnlyStoresEmpty)
{
    const char *masks[] = {"00000-000", "!99/99/0000;1;_", "(##)#####-#### (##)#####-####", "000.000.000-00;1;_",
                           "99/9999;1;_", "(##)####-#### (##)####-####;1; "};
    for (const char *m : masks) {
        const EditMask mask{QString::fromLatin1(m)};
        EXPECT_EQ(mask.value(mask.emptyText()), QString()) << m;
        // The literals as the box shows them once blanks turned to spaces.
        QString spaced = mask.emptyText();
        spaced.replace(mask.blank(), QLatin1Char(' '));
        EXPECT_EQ(mask.value(spaced), QString()) << m;
        EXPECT_TRUE(mask.isBlank(spaced)) << m;
    }
}

TEST(EditMask, CompletenessFollowsRequiredPlaces)
{
    struct Case { const char *mask; const char *typed; bool complete; };
    const Case cases[] = {
        {"00000-000", "01001000", true},
        {"00000-000", "0100100", false},
        {"(##)#####-####", "", true}, // nothing required
        {"!99/99/0000;1;_", "3112", false},
        {"!99/99/0000;1;_", "    2024", true},
        {"LL", "a", false},
    };
    for (const Case &c : cases) {
        const EditMask mask{QString::fromLatin1(c.mask)};
        EXPECT_EQ(mask.isComplete(mask.type(QString::fromLatin1(c.typed))), c.complete) << c.mask << " " << c.typed;
    }
}

TEST(EditMask, SectionsAndQtNotation)
{
    struct Case { const char *mask; bool saves; QChar blank; const char *qt; };
    const Case cases[] = {
        {"00000-000", true, QLatin1Char('_'), "99999-999;_"},
        {"!99/99/0000;1;_", true, QLatin1Char('_'), "00/00/9999;_"},
        {"00.000.000/0000-00;0;_", false, QLatin1Char('_'), "99.999.999/9999-99;_"},
        {"(##)####-####;1; ", true, QLatin1Char(' '), "(##)####-####; "},
        {"!99/99/0000;1;", true, QLatin1Char('_'), "00/00/9999;_"},
        {">LL<ll<>Aa;1;*", true, QLatin1Char('*'), ">AA<aa!Nn;*"},
        {"Cc\\9D;1;_", true, QLatin1Char('_'), "Xx\\9\\D;_"},
    };
    for (const Case &c : cases) {
        const EditMask mask{QString::fromLatin1(c.mask)};
        EXPECT_EQ(mask.savesLiterals(), c.saves) << c.mask;
        EXPECT_EQ(mask.blank(), c.blank) << c.mask;
        EXPECT_EQ(mask.qtInputMask().toStdString(), std::string(c.qt)) << c.mask;
    }
    EXPECT_TRUE(EditMask().isNull());
    EXPECT_TRUE(EditMask(QString()).isNull());
    EXPECT_EQ(EditMask().value(QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST(EditMask, ValueStoredWithoutLiteralsShowsFormatted)
{
    // Rows written before a mask was set hold bare digits.
    struct Case { const char *mask; const char *value; const char *shown; };
    const Case cases[] = {
        {"00000-000", "01001000", "01001-000"},
        {"00.000.000/0000-00;1;_", "12345678000195", "12.345.678/0001-95"},
        {"000.000.000-00;1;_", "123.456.789-09", "123.456.789-09"},
        {"!99/99/0000;1;_", "  /  /    ", "__/__/____"},
    };
    for (const Case &c : cases) {
        const EditMask mask{QString::fromLatin1(c.mask)};
        EXPECT_EQ(mask.editText(QString::fromLatin1(c.value)).toStdString(), std::string(c.shown)) << c.mask;
    }
}

// The same table through the widget: keys typed into the box.
TEST(MaskedEdit, TypingShowsAndStoresLikeTheMask)
{
    for (const MaskCase &c : kCases) {
        SCOPED_TRACE(std::string(c.mask) + " typed [" + c.typed.toStdString() + "]");
        MaskedEdit edit;
        edit.setEditMask(QString::fromUtf8(c.mask));
        edit.show();
        edit.setFocus();
        edit.home(false);
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.editText().toStdString(), c.shown.toStdString());
        EXPECT_EQ(edit.value().toStdString(), c.stored.toStdString());

        MaskedEdit shown;
        shown.setEditMask(QString::fromUtf8(c.mask));
        shown.setValue(c.stored);
        EXPECT_EQ(shown.editText().toStdString(), c.shown.toStdString());
        EXPECT_EQ(shown.value().toStdString(), c.stored.toStdString());
    }
}

TEST(MaskedEdit, ChangingOrRemovingTheMaskKeepsTheValue)
{
    MaskedEdit edit;
    edit.setValue(QStringLiteral("12345678000195"));
    EXPECT_EQ(edit.value(), QStringLiteral("12345678000195"));
    edit.setEditMask(QStringLiteral("00.000.000/0000-00;1;_"));
    EXPECT_EQ(edit.editText(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(edit.value(), QStringLiteral("12.345.678/0001-95"));
    edit.setEditMask(QString());
    EXPECT_EQ(edit.text(), QStringLiteral("12.345.678/0001-95"));
    // A box showing only literals loses them with the mask.
    edit.setEditMask(QStringLiteral("00000-000"));
    edit.setValue(QString());
    EXPECT_TRUE(edit.isBlank());
    edit.setEditMask(QString());
    EXPECT_EQ(edit.text(), QString());
}

// Taking the focus by key or click puts the cursor on the first place still
// to be typed, so that digits typed into a half-filled box go in.
TEST(MaskedEdit, FocusPutsTheCursorOnTheFirstEmptyPlace)
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *cnpj = new MaskedEdit(&window);
    cnpj->setEditMask(QStringLiteral("00.000.000/0000-00;1;_"));
    cnpj->setGeometry(0, 40, 300, 30);
    other->setGeometry(0, 0, 300, 30);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case { const char *value; int cursor; };
    const Case cases[] = {{"", 0}, {"12.345.", 7}, {"12.345.678/0", 12}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        cnpj->setValue(QString::fromLatin1(c.value));
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Tab);
        ASSERT_TRUE(cnpj->hasFocus());
        EXPECT_EQ(cnpj->cursorPosition(), c.cursor);
        // A click at the end of the box, past the blanks.
        other->setFocus();
        QTest::mouseClick(cnpj, Qt::LeftButton, Qt::NoModifier, QPoint(cnpj->width() - 5, cnpj->height() / 2));
        ASSERT_TRUE(cnpj->hasFocus());
        EXPECT_EQ(cnpj->cursorPosition(), c.cursor);
    }
    QTest::keyClicks(cnpj, QStringLiteral("00195"));
    EXPECT_EQ(cnpj->editText(), QStringLiteral("12.345.678/0001-95"));
    // A full box keeps the cursor where the click put it.
    other->setFocus();
    QTest::mouseClick(cnpj, Qt::LeftButton, Qt::NoModifier, QPoint(3, cnpj->height() / 2));
    EXPECT_LE(cnpj->cursorPosition(), 1);
}
