#include "bookkeeping/EcdDocument.h"

#include "common/DateFormat.h"
#include "common/PageProducer.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"

#include <QFile>

namespace kx::bookkeeping {

namespace {

QString readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(("Não foi possível ler " + path).toStdString());
    return kx::win1252::decode(f.readAll());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw EInOutError(("Não foi possível gravar " + path).toStdString());
}

void writeLines(const QString &path, const QStringList &lines)
{
    QString text;
    for (const QString &l : lines)
        text += l + QStringLiteral("\r\n");
    writeFile(path, kx::win1252::encode(text));
}

} // namespace

QString ecdTagText(const QString &name, const QHash<QString, QString> &params, const EcdDocumentValues &values)
{
    if (name == QLatin1String("titulo"))
        return values.title;
    if (name == QLatin1String("usuario"))
        return values.user;
    if (name == QLatin1String("email"))
        return values.email;
    if (name == QLatin1String("data")) {
        const QString picture = params.value(QStringLiteral("formato"));
        return picture.isEmpty() ? values.contactDate : FormatDateTime(picture, StrToDateTime(values.contactDate));
    }
    return QString();
}

QString ecdProduce(const QString &templateText, const EcdDocumentValues &values)
{
    return producePage(templateText, [&values](const QString &name, const QHash<QString, QString> &params) {
        return ecdTagText(name, params, values);
    });
}

QString ecdDocumentName(const QString &folder, const QString &title, const QDateTime &moment)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return path + moment.toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QLatin1Char('_') + title + QStringLiteral(".rtf");
}

QString ecdGenerateDocument(const QString &templatePath, const QString &folder, const EcdDocumentValues &values,
                            const QDateTime &moment)
{
    const QString path = ecdDocumentName(folder, values.title, moment);
    writeLines(path, ecdTextLines(ecdProduce(readFile(templatePath), values)));
    return path;
}

QStringList ecdTextLines(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList ecdAttachedDocument(const QString &rtf, const EcdDocumentValues *values)
{
    const QString document = kx::sys::programFile(QStringLiteral("richedit.rtf"));
    if (values) {
        const QString saved = kx::sys::programFile(QStringLiteral("richedit2.rtf"));
        writeFile(saved, kx::win1252::encode(rtf));
        writeLines(document, ecdTextLines(ecdProduce(readFile(saved), *values)));
    } else {
        writeFile(document, kx::win1252::encode(rtf));
    }
    return ecdTextLines(readFile(document));
}

} // namespace kx::bookkeeping
