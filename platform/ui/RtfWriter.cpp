#include "platform/ui/RtfWriter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace kx::ui {

namespace {

// The code page's bytes above 127 by character (0x80 to 0x9F differ from Latin-1).
int cp1252Byte(char16_t c)
{
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (c >= 0xA0 && c <= 0xFF)
        return c;
    for (int i = 0; i < 32; ++i)
        if (high[i] && high[i] == c)
            return 0x80 + i;
    return -1;
}

QString escaped(const QString &text)
{
    QString out;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += QLatin1Char('\\');
            out += ch;
        } else if (c == u'\t') {
            out += QStringLiteral("\\tab ");
        } else if (c == 0x2028 || c == u'\n') {
            out += QStringLiteral("\\line ");
        } else if (c < 0x80) {
            out += ch;
        } else if (const int b = cp1252Byte(c); b >= 0) {
            out += QStringLiteral("\\'%1").arg(b, 2, 16, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\u%1?").arg(qint16(c));
        }
    }
    return out;
}

int halfPoints(const QFont &font)
{
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    return qRound(points * 2);
}

} // namespace

QString rtfFromDocument(const QTextDocument &document)
{
    const QFont base = document.defaultFont();
    const int baseSize = halfPoints(base);
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 %1;}}\r\n"
                                 "\\viewkind4\\uc1\\pard\\f0\\fs%2 ")
                      .arg(base.family())
                      .arg(baseSize);
    bool bold = false, italic = false, underline = false;
    int size = baseSize;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            rtf += QStringLiteral("\\par\r\n");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            QString controls;
            const bool b = f.fontWeight() >= QFont::Bold, i = f.fontItalic(), u = f.fontUnderline();
            const int s = f.hasProperty(QTextFormat::FontPointSize) ? qRound(f.fontPointSize() * 2) : baseSize;
            if (b != bold)
                controls += b ? QStringLiteral("\\b") : QStringLiteral("\\b0");
            if (i != italic)
                controls += i ? QStringLiteral("\\i") : QStringLiteral("\\i0");
            if (u != underline)
                controls += u ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone");
            if (s != size)
                controls += QStringLiteral("\\fs%1").arg(s);
            bold = b;
            italic = i;
            underline = u;
            size = s;
            if (!controls.isEmpty())
                rtf += controls + QLatin1Char(' ');
            rtf += escaped(fragment.text());
        }
    }
    rtf += QStringLiteral("\\par\r\n}\r\n");
    return rtf;
}

} // namespace kx::ui
