#include "common/DateFormat.h"

#include "common/DateRoutines.h"

#include <QRegularExpression>

namespace {

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

QString FormatDateTime(const QString &picture, const QDateTime &moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString out;
    bool afterHour = false;
    for (int i = 0; i < picture.size();) {
        const QChar c = picture.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int close = picture.indexOf(c, i + 1);
            const int stop = close < 0 ? int(picture.size()) : close;
            out += QStringView(picture).mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar lower = c.toLower();
        int run = 1;
        while (i + run < picture.size() && picture.at(i + run).toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case 'd':
            if (run == 1 || run == 2)
                out += padded(date.day(), run);
            else if (run == 3)
                out += DiaSemana(date).left(3);
            else
                out += DiaSemana(date);
            afterHour = false;
            break;
        case 'm':
            if (afterHour && run <= 2) {
                out += padded(time.minute(), run);
            } else if (run <= 2) {
                out += padded(date.month(), run);
            } else {
                const QString name = MostraMes(date);
                out += run == 3 ? name.left(3) : name;
            }
            afterHour = false;
            break;
        case 'y':
            out += run <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
            afterHour = false;
            break;
        case 'h':
            out += padded(time.hour(), qMin(run, 2));
            afterHour = true;
            break;
        case 'n':
            out += padded(time.minute(), qMin(run, 2));
            afterHour = false;
            break;
        case 's':
            out += padded(time.second(), qMin(run, 2));
            afterHour = false;
            break;
        case 'z':
            out += run >= 3 ? padded(time.msec(), 3) : QString::number(time.msec());
            afterHour = false;
            break;
        default:
            out += QString(run, c);
            break;
        }
        i += run;
    }
    return out;
}

QDateTime StrToDateTime(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (m.hasMatch()) {
        const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (date.isValid() && time.isValid())
            return QDateTime(date, time);
    }
    throw EConvertError(("'" + text + "' não é uma data e hora válida").toStdString());
}
