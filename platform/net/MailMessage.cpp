#include "platform/net/MailMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

#include "platform/net/RemoteName.h"

namespace kx::net {

namespace {

bool isPlainAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// Header texts are one line: a line break typed into a subject must not start a header.
QString oneLine(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

QByteArray quoted(const QByteArray &ascii)
{
    QByteArray q = ascii;
    q.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + q + '"';
}

QByteArray mailbox(const QString &name, const QString &address)
{
    const QString n = oneLine(name).trimmed();
    if (n.isEmpty())
        return '<' + address.toUtf8() + '>';
    return (isPlainAscii(n) ? quoted(n.toLatin1()) : encodeHeaderText(n)) + " <" + address.toUtf8() + '>';
}

bool isAddress(const QString &a)
{
    static const QRegularExpression re(QStringLiteral("^[^@\\s<>(),;:\"\\[\\]]+@[^@\\s<>(),;:\"\\[\\]]+$"));
    return re.match(a).hasMatch();
}

} // namespace

QByteArray encodeHeaderText(const QString &text)
{
    const QString t = oneLine(text);
    if (isPlainAscii(t))
        return t.toLatin1();
    // Encoded words stay within 75 characters and never split a character.
    QByteArray out;
    QByteArray piece;
    auto flush = [&] {
        if (piece.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + piece.toBase64() + "?=";
        piece.clear();
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        QString ch = t.mid(i, 1);
        if (t.at(i).isHighSurrogate() && i + 1 < t.size())
            ch = t.mid(i++, 2);
        const QByteArray bytes = ch.toUtf8();
        if ((piece.size() + bytes.size() + 2) / 3 * 4 > 75 - 12)
            flush();
        piece += bytes;
    }
    flush();
    return out;
}

QStringList parseRecipients(const QString &text, QString *error)
{
    QStringList out;
    if (!isSafeCommandArgument(text) || text.contains(QLatin1Char('\r'))) {
        if (error)
            *error = QStringLiteral("Endereço de e-mail inválido: %1").arg(oneLine(text));
        return {};
    }
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    for (QString part : text.split(separators, Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        const qsizetype open = part.lastIndexOf(QLatin1Char('<'));
        const qsizetype close = part.lastIndexOf(QLatin1Char('>'));
        if (open >= 0 && close > open)
            part = part.mid(open + 1, close - open - 1).trimmed();
        if (!isAddress(part)) {
            if (error)
                *error = QStringLiteral("Endereço de e-mail inválido: %1").arg(part);
            return {};
        }
        out.append(part);
    }
    if (out.isEmpty() && error)
        *error = QStringLiteral("Informe o destinatário do e-mail.");
    return out;
}

QByteArray buildMimeMessage(const MailMessage &message, const QDateTime &date, const QByteArray &boundary,
                            QString *error)
{
    QString err;
    const QStringList to = parseRecipients(message.to, &err);
    if (to.isEmpty() || !isAddress(message.fromAddress.trimmed())) {
        if (error)
            *error = to.isEmpty() ? err : QStringLiteral("Endereço do remetente inválido: %1").arg(message.fromAddress);
        return {};
    }

    QByteArray m;
    m += "From: " + mailbox(message.fromName, message.fromAddress.trimmed()) + "\r\n";
    QByteArrayList toList;
    for (const QString &a : to)
        toList.append('<' + a.toUtf8() + '>');
    m += "To: " + toList.join(", ") + "\r\n";
    m += "Subject: " + encodeHeaderText(message.subject) + "\r\n";
    const int offset = date.offsetFromUtc();
    const int absOffset = offset < 0 ? -offset : offset;
    m += "Date: " + QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1()
         + (offset < 0 ? '-' : '+') + QByteArray::number(absOffset / 3600).rightJustified(2, '0')
         + QByteArray::number(absOffset % 3600 / 60).rightJustified(2, '0') + "\r\n";
    const QString domain = message.fromAddress.section(QLatin1Char('@'), 1).trimmed();
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' + domain.toUtf8() + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    m += "\r\n";

    m += "--" + boundary + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    QString body = message.body;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    m += base64Lines(body.toUtf8());

    static const QMimeDatabase mimes;
    for (const MailAttachment &a : message.attachments) {
        QFile f(a.path);
        if (!f.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("Não foi possível ler o anexo %1: %2").arg(a.path, f.errorString());
            return {};
        }
        const QByteArray data = f.readAll();
        const QString name = oneLine(QFileInfo(a.path).fileName());
        const QByteArray encodedName = isPlainAscii(name) ? quoted(name.toLatin1()) : '"' + encodeHeaderText(name).replace("\r\n ", " ") + '"';
        m += "--" + boundary + "\r\n";
        m += "Content-Type: " + mimes.mimeTypeForFileNameAndData(name, data).name().toLatin1() + "; name=" + encodedName + "\r\n";
        m += "Content-Disposition: attachment; filename=" + encodedName + "\r\n";
        if (!a.description.isEmpty())
            m += "Content-Description: " + encodeHeaderText(a.description) + "\r\n";
        m += "Content-Transfer-Encoding: base64\r\n\r\n";
        m += base64Lines(data);
    }
    m += "--" + boundary + "--\r\n";
    return m;
}

} // namespace kx::net
