#include "common/QuebraPalavras.h"

QStringList QuebraPalavras(const QString &paragraph, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : paragraph.split(QLatin1Char(' '))) {
        QString w = word;
        if (!line.isEmpty() && line.size() + 1 + w.size() > width) {
            lines << line;
            line.clear();
        } else if (!line.isEmpty()) {
            line += QLatin1Char(' ');
        }
        while (w.size() > width) {
            lines << w.left(width);
            w = w.mid(width);
        }
        line += w;
    }
    lines << line;
    return lines;
}
