#include "common/NumberFormat.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int kSignificant = 15; // what a double holds reliably
const QChar kDecimal = QLatin1Char(',');
const QChar kThousands = QLatin1Char('.');

// value = 0.d1d2d3... x 10^exponent; no leading or trailing zero digits,
// and an empty digit string for zero.
struct Decimal
{
    bool negative = false;
    QByteArray digits;
    int exponent = 0;

    bool isZero() const { return digits.isEmpty(); }

    char digitAt(int index) const
    {
        return index >= 0 && index < digits.size() ? digits.at(index) : '0';
    }
};

void normalise(Decimal &d)
{
    while (!d.digits.isEmpty() && d.digits.endsWith('0'))
        d.digits.chop(1);
    qsizetype lead = 0;
    while (lead < d.digits.size() && d.digits.at(lead) == '0')
        ++lead;
    if (lead > 0) {
        d.digits.remove(0, lead);
        d.exponent -= int(lead);
    }
    if (d.digits.isEmpty()) {
        d.exponent = 0;
        d.negative = false;
    }
}

// The value as written: its first 15 significant digits.
Decimal toDecimal(double value)
{
    Decimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    // printf's "%.14e", which amounts pass through by the thousand: without
    // its locale and floating-point state it costs a fraction
    char buffer[64];
    const char *end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, kSignificant - 1)
            .ptr;
    const char *e = std::find(static_cast<const char *>(buffer), end, 'e');
    d.digits.reserve(kSignificant);
    d.digits.append(buffer[0]);
    d.digits.append(buffer + 2, e - buffer - 2); // past the point
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    d.exponent = exponent + 1;
    normalise(d);
    return d;
}

enum class Tie { AwayFromZero, ToEven };

// Keeps `keep` leading digits, rounding the rest off.
Decimal roundDigits(Decimal d, int keep, Tie tie)
{
    if (keep >= d.digits.size())
        return d;
    if (keep < 0)
        return Decimal{};
    const char next = d.digits.at(keep);
    bool up = next > '5';
    if (next == '5') {
        const bool exactHalf = keep + 1 >= d.digits.size(); // digits carry no trailing zeros
        if (tie == Tie::AwayFromZero || !exactHalf)
            up = true;
        else
            up = keep > 0 && ((d.digits.at(keep - 1) - '0') % 2 == 1);
    }
    d.digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits.at(i) == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            d.digits[i] = char(d.digits.at(i) + 1);
        } else {
            d.digits.prepend('1');
            d.exponent += 1;
        }
    }
    normalise(d);
    return d;
}

Decimal roundDecimals(const Decimal &d, int decimals, Tie tie = Tie::AwayFromZero)
{
    if (d.isZero())
        return d;
    return roundDigits(d, d.exponent + decimals, tie);
}

QByteArray integerDigits(const Decimal &d)
{
    QByteArray out;
    for (int i = 0; i < d.exponent; ++i)
        out.append(d.digitAt(i));
    return out;
}

QByteArray fractionDigits(const Decimal &d, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(d.digitAt(d.exponent + i));
    return out;
}

QString grouped(const QByteArray &digits, bool thousands)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        out += QLatin1Char(digits.at(i));
        const qsizetype rest = n - 1 - i;
        if (thousands && rest > 0 && rest % 3 == 0)
            out += kThousands;
    }
    return out;
}

double toDouble(const Decimal &d)
{
    if (d.isZero())
        return 0.0;
    QByteArray text = d.negative ? "-0." : "0.";
    text += d.digits;
    text += 'e';
    text += QByteArray::number(d.exponent);
    return text.toDouble();
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString exponentText(int exponent, int minDigits, bool alwaysSign)
{
    QString out = QStringLiteral("E");
    if (exponent < 0)
        out += QLatin1Char('-');
    else if (alwaysSign)
        out += QLatin1Char('+');
    QString number = QString::number(std::abs(exponent));
    if (number.size() < minDigits)
        number.prepend(QString(minDigits - number.size(), QLatin1Char('0')));
    return out + number;
}

QString scientific(const Decimal &d, int mantissaDigits, int expDigits, bool alwaysSign)
{
    QString out(QLatin1Char(d.digitAt(0)));
    QString rest;
    for (int i = 1; i < mantissaDigits; ++i)
        rest += QLatin1Char(d.digitAt(i));
    if (!rest.isEmpty())
        out += kDecimal + rest;
    return out + exponentText(d.exponent - 1, expDigits, alwaysSign);
}

QString general(const Decimal &d, int precision, int expDigits)
{
    if (d.isZero())
        return QStringLiteral("0");
    QString out;
    if (d.exponent > precision || d.exponent < -4) {
        out = scientific(d, int(d.digits.size()), expDigits, false);
    } else {
        const QByteArray whole = integerDigits(d);
        out = whole.isEmpty() ? QStringLiteral("0") : QString::fromLatin1(whole);
        const int fraction = int(d.digits.size()) - d.exponent;
        if (fraction > 0)
            out += kDecimal + QString::fromLatin1(fractionDigits(d, fraction));
    }
    return d.negative ? QLatin1Char('-') + out : out;
}

// One section of a FormatFloat picture.
struct Picture
{
    struct Token
    {
        enum Kind { Literal, Digit, Point } kind;
        QString text;       // literal text
        bool zero = false;  // "0" rather than "#"
        bool fraction = false;
    };
    QList<Token> tokens;
    bool thousands = false;
    int integerSlots = 0;
    int requiredInteger = 0; // slots from the first integer "0" on
    int fractionSlots = 0;
    int requiredFraction = 0; // up to the last fraction "0"
    bool hasPoint = false;
};

Picture parsePicture(const QString &section)
{
    Picture p;
    int firstIntegerZero = -1;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar ch = section.at(i);
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            const qsizetype close = section.indexOf(ch, i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            p.tokens.append(Picture::Token{Picture::Token::Literal, section.mid(i + 1, end - i - 1)});
            i = end;
        } else if (ch == QLatin1Char('0') || ch == QLatin1Char('#')) {
            const bool zero = ch == QLatin1Char('0');
            p.tokens.append(Picture::Token{Picture::Token::Digit, {}, zero, p.hasPoint});
            if (p.hasPoint) {
                ++p.fractionSlots;
                if (zero)
                    p.requiredFraction = p.fractionSlots;
            } else {
                if (zero && firstIntegerZero < 0)
                    firstIntegerZero = p.integerSlots;
                ++p.integerSlots;
            }
        } else if (ch == QLatin1Char('.')) {
            if (!p.hasPoint) {
                p.hasPoint = true;
                p.tokens.append(Picture::Token{Picture::Token::Point, {}});
            }
        } else if (ch == QLatin1Char(',')) {
            p.thousands = true;
        } else {
            p.tokens.append(Picture::Token{Picture::Token::Literal, QString(ch)});
        }
    }
    if (firstIntegerZero >= 0)
        p.requiredInteger = p.integerSlots - firstIntegerZero;
    return p;
}

QString applyPicture(const Picture &p, const Decimal &value)
{
    QByteArray whole = integerDigits(value);
    if (whole.size() < p.requiredInteger)
        whole.prepend(QByteArray(p.requiredInteger - whole.size(), '0'));
    QByteArray fraction = fractionDigits(value, p.fractionSlots);
    while (fraction.size() > p.requiredFraction && fraction.endsWith('0'))
        fraction.chop(1);

    const qsizetype total = whole.size();
    const qsizetype offset = p.integerSlots - total; // negative: extra digits
    auto emitWhole = [&](qsizetype from, qsizetype to, QString &out) {
        for (qsizetype j = from; j < to; ++j) {
            out += QLatin1Char(whole.at(j));
            const qsizetype rest = total - 1 - j;
            if (p.thousands && rest > 0 && rest % 3 == 0)
                out += kThousands;
        }
    };

    QString out;
    int slot = 0;
    int fractionSlot = 0;
    for (const auto &token : p.tokens) {
        switch (token.kind) {
        case Picture::Token::Literal:
            out += token.text;
            break;
        case Picture::Token::Point:
            if (p.integerSlots == 0)
                emitWhole(0, total, out);
            if (!fraction.isEmpty())
                out += kDecimal;
            break;
        case Picture::Token::Digit:
            if (!token.fraction) {
                const qsizetype index = slot - offset;
                if (slot == 0 && offset < 0)
                    emitWhole(0, -offset, out);
                if (index >= 0 && index < total)
                    emitWhole(index, index + 1, out);
                ++slot;
            } else {
                if (fractionSlot < fraction.size())
                    out += QLatin1Char(fraction.at(fractionSlot));
                ++fractionSlot;
            }
            break;
        }
    }
    return out;
}

QStringList splitSections(const QString &mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar ch : mask) {
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
        } else if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            quote = ch;
        } else if (ch == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
            continue;
        }
        current += ch;
    }
    sections.append(current);
    return sections;
}

} // namespace

QString FormatFloat(const QString &mask, double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const QStringList sections = splitSections(mask);
    if (sections.at(0).isEmpty())
        return FloatToStr(value);

    const Decimal exact = toDecimal(value);
    Decimal magnitude = exact;
    magnitude.negative = false;

    const Picture positive = parsePicture(sections.at(0));
    const Decimal rounded = roundDecimals(magnitude, positive.fractionSlots);
    if (rounded.isZero() && sections.size() > 2 && !sections.at(2).isEmpty()) {
        const Picture zero = parsePicture(sections.at(2));
        return applyPicture(zero, Decimal{});
    }
    // A sum's leftover -0,0000001 is no negative: it shows as zero.
    if (exact.negative && !rounded.isZero() && sections.size() > 1 && !sections.at(1).isEmpty()) {
        const Picture negative = parsePicture(sections.at(1));
        return applyPicture(negative, roundDecimals(magnitude, negative.fractionSlots));
    }
    const QString text = applyPicture(positive, rounded);
    return exact.negative && !rounded.isZero() ? QLatin1Char('-') + text : text;
}

QString FloatToStrF(double value, FloatFormat format, int precision, int digits)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    precision = std::clamp(precision, 1, kSignificant);
    digits = std::clamp(digits, 0, 18);
    const Decimal exact = toDecimal(value);
    const Decimal d = roundDigits(exact, precision, Tie::AwayFromZero);

    switch (format) {
    case FloatFormat::General:
        return general(d, precision, digits);
    case FloatFormat::Exponent: {
        if (d.isZero())
            return scientific(Decimal{{}, QByteArray("0"), 1}, precision, digits, true);
        const QString text = scientific(d, precision, digits, true);
        return d.negative ? QLatin1Char('-') + text : text;
    }
    case FloatFormat::Fixed:
    case FloatFormat::Number: {
        if (d.exponent > precision)
            return general(d, precision, digits);
        // One rounding, at the precision or the decimals, whichever cuts
        // first: rounding twice turns 1,0049 into 1,005 and then 1,01.
        const Decimal r = exact.isZero() ? exact
                                         : roundDigits(exact, std::min(precision, exact.exponent + digits),
                                                       Tie::AwayFromZero);
        const QByteArray whole = integerDigits(r);
        QString out = whole.isEmpty() ? QStringLiteral("0")
                                      : grouped(whole, format == FloatFormat::Number);
        if (digits > 0)
            out += kDecimal + QString::fromLatin1(fractionDigits(r, digits));
        return r.negative ? QLatin1Char('-') + out : out;
    }
    }
    return QString();
}

QString FloatToStr(double value)
{
    return FloatToStrF(value, FloatFormat::General, kSignificant, 0);
}

QString FormatStr(const QString &spec, const QString &text)
{
    if (spec.size() < 2 || !spec.startsWith(QLatin1Char('%')) || !spec.endsWith(QLatin1Char('s')))
        return text;
    QString width = spec.mid(1, spec.size() - 2);
    const bool left = width.startsWith(QLatin1Char('-'));
    if (left)
        width.remove(0, 1);
    if (width.isEmpty())
        return text;
    bool ok = false;
    const int n = width.toInt(&ok);
    if (!ok || n < 0 || n > 4096)
        return text;
    if (text.size() >= n)
        return text;
    const QString fill(n - text.size(), QLatin1Char(' '));
    return left ? text + fill : fill + text;
}

QString NumberField(double value, int precision, int width, int decimals, FloatFormat format)
{
    const QString text = FloatToStrF(value, format, precision, decimals).left(std::max(width, 0)).trimmed();
    return FormatStr(QStringLiteral("%%1s").arg(width), text);
}

double RoundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return toDouble(roundDecimals(toDecimal(value), decimals, Tie::AwayFromZero));
}

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return toDouble(roundDecimals(toDecimal(value), decimals, Tie::ToEven));
}

bool TryStrToFloat(const QString &text, double &value)
{
    value = 0;
    const QString t = text.trimmed();
    qsizetype i = 0;
    QByteArray plain;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        if (t.at(i) == QLatin1Char('-'))
            plain += '-';
        ++i;
    }
    // Whole part: plain digits, or 1-3 digits followed by dot-separated groups of 3.
    int groupDigits = 0;
    bool grouped = false;
    int wholeDigits = 0;
    for (; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (ch.isDigit() && ch.unicode() < 128) {
            plain += char(ch.unicode());
            ++groupDigits;
            ++wholeDigits;
        } else if (ch == kThousands) {
            if (groupDigits == 0 || (grouped ? groupDigits != 3 : groupDigits > 3))
                return false;
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    if (grouped && groupDigits != 3)
        return false;
    int fractionDigits = 0;
    if (i < t.size() && t.at(i) == kDecimal) {
        plain += '.';
        for (++i; i < t.size(); ++i) {
            const QChar ch = t.at(i);
            if (!(ch.isDigit() && ch.unicode() < 128))
                break;
            plain += char(ch.unicode());
            ++fractionDigits;
        }
    }
    if (i != t.size() || wholeDigits + fractionDigits == 0)
        return false;
    bool ok = false;
    const double parsed = plain.toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double StrToFloatDef(const QString &text, double fallback)
{
    double value = 0;
    return TryStrToFloat(text, value) ? value : fallback;
}
