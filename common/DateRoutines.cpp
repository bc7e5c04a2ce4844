#include "common/DateRoutines.h"

#include "common/TextRoutines.h"

#include <cmath>

namespace {

// The number in `length` characters from `from` (0-based).
int readNumber(const QString &text, int from, int length)
{
    const QString part = text.mid(from, length);
    bool digits = part.size() == length;
    for (QChar ch : part)
        digits = digits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (!digits)
        throw EConvertError(QStringLiteral("'%1' não é um número válido").arg(part).toStdString());
    return part.toInt();
}

bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

QDate StrToDate(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(text).toStdString());
    return date;
}

QString MostraMes(const QDate &date)
{
    static const char *const names[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                        "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (!date.isValid())
        return QString();
    return QString::fromUtf8(names[date.month() - 1]);
}

QString DataPorExtenso(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return date.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + MostraMes(date) + QStringLiteral(" de ")
         + date.toString(QStringLiteral("yyyy"));
}

QString DiaSemana(const QDate &date)
{
    static const char *const names[] = {"Domingo", "Segunda-feira", "Terça-feira", "Quarta-feira",
                                        "Quinta-feira", "Sexta-feira", "Sábado"};
    if (!date.isValid())
        return QString();
    return QString::fromUtf8(names[date.dayOfWeek() % 7]); // Qt counts Monday as 1, Sunday as 7
}

QString UltimoDia(const QString &date)
{
    const QString month = date.mid(3, 2);
    if (QStringLiteral("01 03 05 07 08 10 12").split(QLatin1Char(' ')).contains(month))
        return QStringLiteral("31");
    if (month != QLatin1String("02"))
        return QStringLiteral("30");
    return isLeap(readNumber(date, 6, 4)) ? QStringLiteral("29") : QStringLiteral("28");
}

QString DataSQL(const QString &date)
{
    const QString d = SoNumeros(date);
    return d.mid(2, 2) + QLatin1Char('/') + d.mid(0, 2) + QLatin1Char('/') + d.mid(4, 4);
}

int MesesEntre(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid())
        return 0;
    const QDate first(start.year(), start.month(), 1);
    QDate e(end.year(), end.month(), end.daysInMonth());
    int n = 0;
    do {
        e = e.addMonths(-1);
        ++n;
    } while (e > first);
    return n;
}

int MesesAvos(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid())
        return 0;
    const int months = (end.year() - start.year()) * 12 + end.month() - start.month() + 1;
    const int n = months > 0 ? months : 0;
    const int g = start.daysInMonth();
    const int h = start.day();
    const int l = end.day();
    return n - 2 + (g - h >= 15 ? 1 : 0) + (l >= 15 ? 1 : 0);
}

qint64 MinutosEntre(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid() || !b.isValid())
        return 0;
    double m = std::fabs(double(a.msecsTo(b))) / 60000.0;
    if (m - std::floor(m) > 0.9999)
        m = std::round(m);
    return qint64(std::floor(m));
}

int HoraMinutos(const QString &time)
{
    return 60 * readNumber(time, 0, 2) + readNumber(time, 3, 2);
}

bool AnoBissexto(const QDate &date)
{
    return date.isValid() && isLeap(date.year());
}

int IdadeEm(const QDate &nascimento, const QDate &dia)
{
    if (!nascimento.isValid() || !dia.isValid() || dia < nascimento)
        return 0;
    int anos = dia.year() - nascimento.year();
    if (dia.month() < nascimento.month() || (dia.month() == nascimento.month() && dia.day() < nascimento.day()))
        --anos;
    return anos;
}
