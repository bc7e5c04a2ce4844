#include "common/RtfWriter.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

// Two paragraphs, a bold word with accents, byte for byte.
TEST(RtfWriter, TwoParagraphsWithABoldWord)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Notas {1} \\ fim"));
    c.insertBlock();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Ação"), bold);
    c.insertText(QStringLiteral(" — em "), QTextCharFormat());
    QTextCharFormat big;
    big.setFontItalic(true);
    big.setFontUnderline(true);
    big.setFontPointSize(14);
    c.insertText(QStringLiteral("€ Ω"), big);

    QFile golden((kx::test::fixturesDir() + QStringLiteral("/common/RTF_DOIS_PARAGRAFOS.RTF")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(rtfFromDocument(doc).toLatin1(), golden.readAll());
}

TEST(RtfWriter, AnEmptyDocument)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    EXPECT_EQ(rtfFromDocument(doc),
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                             "\\viewkind4\\uc1\\pard\\f0\\fs20 \\par\r\n}\r\n"));
}
