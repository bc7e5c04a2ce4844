#include "platform/net/RemoteName.h"

#include <QRegularExpression>

namespace kx::net {

QString plainFileName(const QString &name)
{
    QString n = name;
    const qsizetype cut = qMax(n.lastIndexOf(QLatin1Char('/')), n.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        n = n.mid(cut + 1);
    // A drive prefix without separator ("c:file") would still name another place on Windows.
    const qsizetype colon = n.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0)
        n = n.mid(colon + 1);
    n = n.trimmed();
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        return QString();
    for (const QChar c : n)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
    return n;
}

bool isSafeCommandArgument(const QString &text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0)
            return false;
    return true;
}

bool matchesWildcard(const QString &name, const QString &pattern)
{
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    if (re.match(name).hasMatch())
        return true;
    // As on the servers' own systems, "x.*" also takes a name without extension.
    return pattern.endsWith(QLatin1String(".*")) && matchesWildcard(name, pattern.chopped(2));
}

QString listedName(const QString &line)
{
    static const QRegularExpression unixLine(QStringLiteral(
        R"(^([-dlbcps])[-rwxsStT]{9}\S*\s+\d+\s+\S+\s+\S+\s+\d+\s+\S+\s+\S+\s+\S+\s(.+)$)"));
    static const QRegularExpression windows(QStringLiteral(
        R"(^\d{2}-\d{2}-\d{2,4}\s+\d{1,2}:\d{2}\s*[AaPp][Mm]\s+(?:<DIR>|\d+)\s+(.+)$)"));
    static const QRegularExpression total(QStringLiteral(R"(^total\s+\d+$)"));
    const QString l = line.trimmed();
    if (total.match(l).hasMatch())
        return QString();
    if (const QRegularExpressionMatch m = unixLine.match(l); m.hasMatch()) {
        QString name = m.captured(2);
        // A link lists its target after " -> ".
        if (m.captured(1) == QLatin1String("l"))
            name = name.section(QStringLiteral(" -> "), 0, 0);
        return name;
    }
    if (const QRegularExpressionMatch m = windows.match(l); m.hasMatch())
        return m.captured(1);
    return l;
}

} // namespace kx::net
