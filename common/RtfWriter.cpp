#include "common/RtfWriter.h"

#include "common/Win1252.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {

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
        } else if (const int b = kx::win1252::byteOf(ch); b >= 0x80) {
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

