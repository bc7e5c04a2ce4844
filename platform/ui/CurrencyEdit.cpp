#include "platform/ui/CurrencyEdit.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace kx::ui {

CurrencyEdit::CurrencyEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\(?-?[0-9.]*(,[0-9]*)?\\)?")), this));
    connect(this, &QLineEdit::editingFinished, this, &CurrencyEdit::commitText);
    connect(this, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    watchFocusOut();
    showValue();
}

qint64 CurrencyEdit::value() const
{
    qint64 typed = 0;
    if (m_typed && parse(text(), &typed))
        return typed;
    return m_value;
}

void CurrencyEdit::setValue(qint64 value)
{
    const bool changed = value != m_value;
    m_value = value;
    showValue();
    if (changed)
        emit valueChanged(m_value);
}

void CurrencyEdit::setAmount(double amount)
{
    setValue(std::llround(amount * Scale));
}

void CurrencyEdit::setDecimals(int decimals)
{
    m_decimals = qBound(0, decimals, 4);
    showValue();
}

void CurrencyEdit::setDisplayFormat(const QString &displayFormat)
{
    m_displayFormat = displayFormat;
    const QStringList sections = displayFormat.split(QLatin1Char(';'));
    const QString positive = sections.value(0);
    const int point = positive.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        int places = 0;
        while (point + 1 + places < positive.size() && QStringLiteral("0#").contains(positive[point + 1 + places]))
            ++places;
        m_decimals = qBound(0, places, 4);
    } else if (!positive.isEmpty()) {
        m_decimals = 0;
    }
    // The negative section's text around the number ("(" and ")").
    m_negativePrefix = QStringLiteral("-");
    m_negativeSuffix.clear();
    if (sections.size() > 1 && !sections[1].isEmpty()) {
        static const QRegularExpression number(QStringLiteral("[#0,.]+"));
        const QRegularExpressionMatch m = number.match(sections[1]);
        if (m.hasMatch()) {
            m_negativePrefix = sections[1].left(m.capturedStart());
            m_negativeSuffix = sections[1].mid(m.capturedEnd());
        }
    }
    showValue();
}

QString CurrencyEdit::shownText() const
{
    if (m_value >= 0 || hasFocus())
        return format(m_value, m_decimals);
    const QString magnitude = format(m_value, m_decimals);
    if (!magnitude.startsWith(QLatin1Char('-')))
        return magnitude; // rounds to zero
    return m_negativePrefix + magnitude.mid(1) + m_negativeSuffix;
}

void CurrencyEdit::showValue()
{
    m_typed = false;
    setText(shownText());
}

bool CurrencyEdit::parse(const QString &text, qint64 *value)
{
    static const QRegularExpression pattern(QStringLiteral("^(-?)([0-9.]*)(?:,([0-9]*))?$"));
    QString trimmed = text.trimmed();
    // "(7,00)" is how a negative shows in parentheses.
    if (trimmed.startsWith(QLatin1Char('(')) && trimmed.endsWith(QLatin1Char(')')) && !trimmed.contains(QLatin1Char('-'))) {
        trimmed = QLatin1Char('-') + trimmed.mid(1, trimmed.size() - 2).trimmed();
        if (trimmed == QLatin1String("-"))
            return false;
    }
    const QRegularExpressionMatch m = pattern.match(trimmed);
    if (!m.hasMatch())
        return false;
    QString whole = m.captured(2);
    QString fraction = m.captured(3);
    // A lone point that can't be a thousands dot ("1234.56", "0.5", pasted
    // from elsewhere) is the decimal point, not a dot to drop.
    static const QRegularExpression thousand(QStringLiteral("^[0-9]{1,3}\\.[0-9]{3}$"));
    if (!m.hasCaptured(3) && whole.count(QLatin1Char('.')) == 1 && !thousand.match(whole).hasMatch()) {
        const qsizetype point = whole.indexOf(QLatin1Char('.'));
        fraction = whole.mid(point + 1);
        whole.truncate(point);
    }
    whole.remove(QLatin1Char('.'));
    if (whole.isEmpty() && fraction.isEmpty()) {
        if (!m.captured(1).isEmpty())
            return false;
        *value = 0; // an emptied box means zero
        return true;
    }
    if (whole.size() > 14)
        return false;
    // Places beyond the fourth are rounded half away from zero.
    const bool roundUp = fraction.size() > 4 && fraction[4] >= QLatin1Char('5');
    fraction = fraction.left(4).leftJustified(4, QLatin1Char('0'));
    qint64 result = whole.toLongLong() * Scale + fraction.toLongLong() + (roundUp ? 1 : 0);
    *value = m.captured(1).isEmpty() ? result : -result;
    return true;
}

QString CurrencyEdit::format(qint64 value, int decimals)
{
    decimals = qBound(0, decimals, 4);
    qint64 divisor = 1;
    for (int i = decimals; i < 4; ++i)
        divisor *= 10;
    const bool negative = value < 0;
    quint64 magnitude = negative ? quint64(-(value + 1)) + 1 : quint64(value);
    magnitude = (magnitude + quint64(divisor) / 2) / quint64(divisor);
    quint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    QString whole = QString::number(magnitude / unit);
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    QString text = whole;
    if (decimals > 0)
        text += QLatin1Char(',') + QString::number(magnitude % unit).rightJustified(decimals, QLatin1Char('0'));
    return (negative && magnitude != 0 ? QStringLiteral("-") : QString()) + text;
}

bool CurrencyEdit::hasNumber() const
{
    qint64 parsed = 0;
    return parse(text(), &parsed);
}

void CurrencyEdit::commitText()
{
    qint64 parsed = 0;
    if (parse(text(), &parsed)) {
        setValue(parsed);
    } else if (m_keepRefusedText) {
        m_typed = false;
    } else {
        // Not a number: the last good value comes back.
        showValue();
    }
}

void CurrencyEdit::handOverTypedValue()
{
    if (m_typed)
        commitText();
}

void CurrencyEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!m_keepRefusedText || hasNumber())
        showValue();
}

void CurrencyEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    commitText();
    if (!m_keepRefusedText || hasNumber())
        showValue();
}

void CurrencyEdit::keyPressEvent(QKeyEvent *event)
{
    // The keypad's point is the decimal comma here.
    if ((event->modifiers() & Qt::KeypadModifier) && event->text() == QLatin1String(".")) {
        insert(QStringLiteral(","));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace kx::ui
