#include "platform/ui/EditMask.h"

namespace kx::ui {

namespace {

// Splits at the section separators that are not escaped.
QStringList sections(const QString &mask)
{
    QStringList parts;
    QString part;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            part += c;
            part += mask[++i];
        } else if (c == QLatin1Char(';') && parts.size() < 2) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    parts << part;
    return parts;
}

} // namespace

EditMask::EditMask(const QString &mask)
    : m_mask(mask)
{
    const QStringList parts = sections(mask);
    if (parts.size() > 1)
        m_saveLiterals = parts[1].trimmed() != QLatin1String("0");
    if (parts.size() > 2 && !parts[2].isEmpty())
        m_blank = parts[2][0];

    const QString &body = parts[0];
    Case letterCase = Case::Keep;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        Position p;
        p.letterCase = letterCase;
        switch (c.unicode()) {
        case '!':
            continue;
        case '>':
            letterCase = Case::Upper;
            continue;
        case '<':
            if (i + 1 < body.size() && body[i + 1] == QLatin1Char('>')) {
                ++i;
                letterCase = Case::Keep;
            } else {
                letterCase = Case::Lower;
            }
            continue;
        case '\\':
            p.literal = i + 1 < body.size() ? body[++i] : c;
            break;
        case '_': p.literal = QLatin1Char(' '); break;
        case '0': p.kind = Kind::Digit; p.required = true; break;
        case '9': p.kind = Kind::Digit; break;
        case '#': p.kind = Kind::DigitOrSign; break;
        case 'L': p.kind = Kind::Letter; p.required = true; break;
        case 'l': p.kind = Kind::Letter; break;
        case 'A': p.kind = Kind::LetterOrDigit; p.required = true; break;
        case 'a': p.kind = Kind::LetterOrDigit; break;
        case 'C': p.kind = Kind::Any; p.required = true; break;
        case 'c': p.kind = Kind::Any; break;
        default: p.literal = c; break;
        }
        m_positions << p;
    }
}

QString EditMask::qtInputMask() const
{
    if (isNull())
        return {};
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");
    QString out;
    Case current = Case::Keep;
    for (const Position &p : m_positions) {
        if (p.letterCase != current) {
            out += p.letterCase == Case::Upper ? QLatin1Char('>') : p.letterCase == Case::Lower ? QLatin1Char('<') : QLatin1Char('!');
            current = p.letterCase;
        }
        switch (p.kind) {
        case Kind::Literal:
            if (special.contains(p.literal))
                out += QLatin1Char('\\');
            out += p.literal;
            break;
        case Kind::Digit: out += p.required ? QLatin1Char('9') : QLatin1Char('0'); break;
        case Kind::DigitOrSign: out += QLatin1Char('#'); break;
        case Kind::Letter: out += p.required ? QLatin1Char('A') : QLatin1Char('a'); break;
        case Kind::LetterOrDigit: out += p.required ? QLatin1Char('N') : QLatin1Char('n'); break;
        case Kind::Any: out += p.required ? QLatin1Char('X') : QLatin1Char('x'); break;
        }
    }
    return out + QLatin1Char(';') + m_blank;
}

bool EditMask::fits(const Position &p, QChar c) const
{
    switch (p.kind) {
    case Kind::Literal: return false;
    case Kind::Digit: return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Kind::DigitOrSign:
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-');
    case Kind::Letter: return c.isLetter();
    case Kind::LetterOrDigit: return c.isLetter() || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    case Kind::Any: return c.isPrint();
    }
    return false;
}

QChar EditMask::converted(const Position &p, QChar c) const
{
    switch (p.letterCase) {
    case Case::Upper: return c.toUpper();
    case Case::Lower: return c.toLower();
    case Case::Keep: break;
    }
    return c;
}

QString EditMask::emptyText() const
{
    QString text;
    for (const Position &p : m_positions)
        text += p.kind == Kind::Literal ? p.literal : m_blank;
    return text;
}

QString EditMask::type(const QString &typed) const
{
    if (isNull())
        return typed;
    QString text = emptyText();
    int at = 0;
    for (const QChar c : typed) {
        // A typed literal steps over the same literal in the mask.
        if (at < length() && m_positions[at].kind == Kind::Literal && m_positions[at].literal == c) {
            ++at;
            continue;
        }
        while (at < length() && m_positions[at].kind == Kind::Literal)
            ++at;
        if (at >= length())
            break;
        const Position &p = m_positions[at];
        if (c == QLatin1Char(' ') && !p.required) {
            ++at; // leaves the optional place blank
        } else if (fits(p, c)) {
            text[at] = converted(p, c);
            ++at;
        }
    }
    return text;
}

QString EditMask::editText(const QString &value) const
{
    if (isNull())
        return value;
    if (value.isEmpty())
        return emptyText();
    // A value stored with its literals goes back place by place.
    if (m_saveLiterals && value.size() == length()) {
        QString text = emptyText();
        bool matches = true;
        for (int i = 0; i < length() && matches; ++i) {
            const Position &p = m_positions[i];
            const QChar c = value[i];
            if (p.kind == Kind::Literal)
                matches = c == p.literal;
            else if (c == QLatin1Char(' ') || c == m_blank)
                text[i] = m_blank;
            else if (fits(p, c))
                text[i] = converted(p, c);
            else
                matches = false;
        }
        if (matches)
            return text;
    }
    if (!m_saveLiterals) {
        QString text = emptyText();
        int v = 0;
        for (int i = 0; i < length() && v < value.size(); ++i) {
            const Position &p = m_positions[i];
            if (p.kind == Kind::Literal)
                continue;
            const QChar c = value[v++];
            if (fits(p, c))
                text[i] = converted(p, c);
        }
        return text;
    }
    // Otherwise (stored before the mask was set, say) as if typed.
    return type(value);
}

bool EditMask::filled(int index, const QString &editText) const
{
    return index < editText.size() && editText[index] != m_blank && editText[index] != QLatin1Char(' ');
}

int EditMask::firstEmpty(const QString &editText) const
{
    for (int i = 0; i < length(); ++i)
        if (m_positions[i].kind != Kind::Literal && !filled(i, editText))
            return i;
    return -1;
}

QString EditMask::value(const QString &editText) const
{
    if (isNull())
        return editText;
    if (isBlank(editText))
        return {};
    QString out;
    for (int i = 0; i < length(); ++i) {
        const Position &p = m_positions[i];
        if (p.kind == Kind::Literal) {
            if (m_saveLiterals)
                out += p.literal;
        } else {
            out += filled(i, editText) ? editText[i] : QLatin1Char(' ');
        }
    }
    return out;
}

bool EditMask::isBlank(const QString &editText) const
{
    for (int i = 0; i < length(); ++i) {
        if (m_positions[i].kind != Kind::Literal && filled(i, editText))
            return false;
    }
    return true;
}

bool EditMask::isComplete(const QString &editText) const
{
    for (int i = 0; i < length(); ++i) {
        if (m_positions[i].required && !filled(i, editText))
            return false;
    }
    return true;
}

} // namespace kx::ui
