#include "app/Notices.h"

#include <QRegularExpression>

namespace kx::app {

namespace {

// MM/YYYY-NNN as YYYYMMNNN, so that later stamps sort higher.
QString ordenavel(const QString &formatted)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{2})/(\\d{4})-(\\d{3})$"));
    const QRegularExpressionMatch m = re.match(formatted.trimmed());
    if (!m.hasMatch())
        return {};
    return m.captured(2) + m.captured(1) + m.captured(3);
}

} // namespace

QString versaoFormatada(const QString &stamp)
{
    return stamp.mid(0, 2) + QLatin1Char('/') + stamp.mid(2, 4) + QLatin1Char('-') + stamp.mid(6, 3);
}

QString versaoDosAvisos(const QStringList &linhas)
{
    for (const QString &line : linhas) {
        if (line.size() >= 4)
            return line.mid(3, 11);
    }
    return {};
}

bool versaoMaisRecente(const QString &versaoServidor, const QString &instalada)
{
    const QString server = ordenavel(versaoServidor);
    const QString installed = ordenavel(versaoFormatada(instalada));
    return !server.isEmpty() && !installed.isEmpty() && server > installed;
}

bool horaDeFechar(const QTime &hora)
{
    const QString text = hora.toString(QStringLiteral("HH:mm:ss"));
    return text > QLatin1String("03:00:00") && text < QLatin1String("03:01:00");
}

} // namespace kx::app
