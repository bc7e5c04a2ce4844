#include "platform/db/Field.h"

#include "platform/db/Dataset.h"

#include <QRegularExpression>

#include <cmath>

namespace {

bool isNumericType(FieldType t)
{
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
    case FieldType::Float:
    case FieldType::Double:
    case FieldType::Numeric: return true;
    default: return false;
    }
}

bool isFloatType(FieldType t)
{
    return t == FieldType::Float || t == FieldType::Double || t == FieldType::Numeric;
}

// Shortest plain text of a number, decimal comma, no thousands separator.
QString plainNumber(double v)
{
    QString s = QString::number(v, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString groupThousands(const QString &digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

// A magnitude as written with 15 significant digits, rounded half away from
// zero at the decimals, as the printed reports round: 2,675 shows 2,68 though
// its double lies just below.
QString fixedAsWritten(double magnitude, int decimals)
{
    if (!std::isfinite(magnitude))
        return QString::number(magnitude, 'f', decimals);
    const QString e = QString::number(magnitude, 'e', 14);
    const int ePos = int(e.indexOf(QLatin1Char('e')));
    QString digits = e.left(ePos);
    digits.remove(QLatin1Char('.'));
    int point = e.mid(ePos + 1).toInt() + 1; // digits before the decimal point
    if (point < 0) {
        digits.prepend(QString(-point, QLatin1Char('0')));
        point = 0;
    }
    if (digits.size() < point)
        digits.append(QString(point - digits.size(), QLatin1Char('0')));
    QString all = digits.left(point + decimals);
    if (all.size() < point + decimals)
        all.append(QString(point + decimals - all.size(), QLatin1Char('0')));
    if (digits.size() > point + decimals && digits.at(point + decimals) >= QLatin1Char('5')) {
        int i = int(all.size()) - 1;
        for (; i >= 0 && all[i] == QLatin1Char('9'); --i)
            all[i] = QLatin1Char('0');
        if (i >= 0)
            all[i] = QChar(all[i].unicode() + 1);
        else
            all.prepend(QLatin1Char('1'));
    }
    QString whole = all.left(all.size() - decimals);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return decimals > 0 ? whole + QLatin1Char('.') + all.right(decimals) : whole;
}

// The value shows as zero with the decimal places of the pattern.
bool showsZero(double v, const QString &pattern)
{
    const int point = int(pattern.indexOf(QLatin1Char('.')));
    int places = 0;
    for (int i = point + 1; point >= 0 && i < pattern.size(); ++i)
        places += pattern[i] == QLatin1Char('0') || pattern[i] == QLatin1Char('#') ? 1 : 0;
    const QString digits = fixedAsWritten(std::fabs(v), places);
    return !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
}

QString formatNumber(double v, const QString &format)
{
    const QStringList sections = format.split(QLatin1Char(';'));
    QString pattern = sections.value(0);
    bool negativeSection = false;
    // What shows as zero under the first section is no negative.
    if (v < 0 && sections.size() > 1 && !sections[1].isEmpty() && !showsZero(v, pattern)) {
        pattern = sections[1];
        negativeSection = true;
    }
    const QString special = QStringLiteral("#0.,");
    int first = -1, last = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        if (special.contains(pattern[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern;
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);
    const int dot = body.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? body : body.left(dot);
    const QString decPart = dot < 0 ? QString() : body.mid(dot + 1);
    const int minDec = decPart.count(QLatin1Char('0'));
    const int maxDec = minDec + decPart.count(QLatin1Char('#'));
    const int minInt = intPart.count(QLatin1Char('0'));
    const bool thousands = intPart.contains(QLatin1Char(','));

    QString fixed = fixedAsWritten(std::fabs(v), maxDec);
    QString ip = fixed, dp;
    const int p = fixed.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        ip = fixed.left(p);
        dp = fixed.mid(p + 1);
    }
    while (dp.size() > minDec && dp.endsWith(QLatin1Char('0')))
        dp.chop(1);
    if (ip == QLatin1String("0") && minInt == 0)
        ip.clear();
    while (ip.size() < minInt)
        ip.prepend(QLatin1Char('0'));
    if (thousands)
        ip = groupThousands(ip);
    QString text = ip;
    if (!dp.isEmpty())
        text += QLatin1Char(',') + dp;
    const bool isZero = (ip.isEmpty() || ip.count(QLatin1Char('0')) + ip.count(QLatin1Char('.')) == ip.size())
                        && dp.count(QLatin1Char('0')) == dp.size();
    if (v < 0 && !negativeSection && !isZero)
        text.prepend(QLatin1Char('-'));
    return prefix + text + suffix;
}

// Delphi date patterns: "mm" is the month unless it follows hours, "nn" the minutes.
QString qtDateFormat(const QString &format)
{
    QString out;
    bool afterHour = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        int j = i;
        while (j < format.size() && format[j].toLower() == c)
            ++j;
        const int len = j - i;
        if (c == QLatin1Char('d') || c == QLatin1Char('y') || c == QLatin1Char('s')) {
            out += QString(len, c);
            afterHour = false;
        } else if (c == QLatin1Char('h')) {
            out += QString(len, c);
            afterHour = true;
        } else if (c == QLatin1Char('m')) {
            out += QString(len, afterHour ? QLatin1Char('m') : QLatin1Char('M'));
            afterHour = false;
        } else if (c == QLatin1Char('n')) {
            out += QString(len, QLatin1Char('m'));
        } else if (c.isLetter()) {
            out += QLatin1Char('\'') + format.mid(i, len) + QLatin1Char('\'');
        } else {
            out += format.mid(i, len);
        }
        i = j;
    }
    return out;
}

QDate parseDate(const QString &s)
{
    const QString t = s.trimmed();
    for (const char *f : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "yyyy-MM-dd"}) {
        QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) {
            if (QLatin1String(f) == QLatin1String("dd/MM/yy") && d.year() < 1950)
                d = d.addYears(100);
            return d;
        }
    }
    return {};
}

} // namespace

QVariant Field::value() const
{
    return m_dataset->fieldValue(this);
}

bool Field::isNull() const
{
    return value().isNull();
}

QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return plainNumber(v.toDouble());
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

int Field::asInteger() const
{
    return int(asLargeInt());
}

qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::Double)
        return qint64(std::llround(v.toDouble()));
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().toLongLong();
    return v.toLongLong();
}

double Field::asDouble() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString().trimmed();
        if (s.contains(QLatin1Char(','))) {
            s.remove(QLatin1Char('.'));
            s.replace(QLatin1Char(','), QLatin1Char('.'));
        }
        return s.toDouble();
    }
    return v.toDouble();
}

QDate Field::asDate() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime().date();
    case QMetaType::QString: return parseDate(v.toString());
    default: return v.toDate();
    }
}

QTime Field::asTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    return v.toTime();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().startOfDay();
    case QMetaType::QString: {
        const QDateTime dt = QDateTime::fromString(v.toString().trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        return dt.isValid() ? dt : parseDate(v.toString()).startOfDay();
    }
    default: return v.toDateTime();
    }
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
}

QString Field::displayText() const
{
    return formatValue(value(), m_type, m_displayFormat);
}

void Field::setValue(const QVariant &value)
{
    m_dataset->setFieldValue(this, value);
}

QString Field::formatValue(const QVariant &value, FieldType type, const QString &format)
{
    if (value.isNull())
        return QString();
    if (isNumericType(type)) {
        const double v = value.toDouble();
        if (!format.isEmpty())
            return formatNumber(v, format);
        return isFloatType(type) ? plainNumber(v) : QString::number(value.toLongLong());
    }
    switch (type) {
    case FieldType::Date:
        return value.toDate().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : qtDateFormat(format));
    case FieldType::Time:
        return value.toTime().toString(format.isEmpty() ? QStringLiteral("hh:mm:ss") : qtDateFormat(format));
    case FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (!format.isEmpty())
            return dt.toString(qtDateFormat(format));
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case FieldType::Blob: return QString();
    default:
        if (value.typeId() == QMetaType::Double && !format.isEmpty())
            return formatNumber(value.toDouble(), format);
        if (value.typeId() == QMetaType::Double)
            return plainNumber(value.toDouble());
        return value.toString();
    }
}
