#include "common/PageProducer.h"

namespace {

// The name and parameters between "<#" and ">".
void readTag(const QString &inside, QString &name, QHash<QString, QString> &params)
{
    int i = 0;
    const int n = int(inside.size());
    const auto skipBlanks = [&] {
        while (i < n && inside.at(i).isSpace())
            ++i;
    };
    const auto word = [&](bool stopAtEquals) {
        QString w;
        while (i < n && !inside.at(i).isSpace() && !(stopAtEquals && inside.at(i) == QLatin1Char('=')))
            w += inside.at(i++);
        return w;
    };
    skipBlanks();
    name = word(false);
    for (skipBlanks(); i < n; skipBlanks()) {
        const QString key = word(true);
        QString value;
        if (i < n && inside.at(i) == QLatin1Char('=')) {
            ++i;
            if (i < n && inside.at(i) == QLatin1Char('"')) {
                const int close = inside.indexOf(QLatin1Char('"'), i + 1);
                const int stop = close < 0 ? n : close;
                value = inside.mid(i + 1, stop - i - 1);
                i = close < 0 ? n : close + 1;
            } else {
                value = word(false);
            }
        }
        if (!key.isEmpty())
            params.insert(key, value);
    }
}

// The ">" that closes a tag opened at `from`, passing over quoted values.
int tagEnd(const QString &text, int from)
{
    bool quoted = false;
    for (int i = from; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('"'))
            quoted = !quoted;
        else if (text.at(i) == QLatin1Char('>') && !quoted)
            return i;
    }
    return -1;
}

} // namespace

QString producePage(const QString &templateText, const PageTagHandler &handler)
{
    QString out;
    out.reserve(templateText.size());
    int pos = 0;
    while (pos < templateText.size()) {
        const int open = templateText.indexOf(QLatin1String("<#"), pos);
        const int close = open < 0 ? -1 : tagEnd(templateText, open + 2);
        if (open < 0 || close < 0) {
            out += QStringView(templateText).mid(pos);
            break;
        }
        out += QStringView(templateText).mid(pos, open - pos);
        QString name;
        QHash<QString, QString> params;
        readTag(templateText.mid(open + 2, close - open - 2), name, params);
        if (handler)
            out += handler(name, params);
        pos = close + 1;
    }
    return out;
}
