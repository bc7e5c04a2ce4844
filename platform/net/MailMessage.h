#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace kx::net {

struct MailAttachment {
    QString path;        // local file, attached under its file name
    QString description; // Content-Description, may be empty
};

struct MailMessage {
    QString fromAddress;
    QString fromName;
    QString to; // one or more addresses separated by ';' or ','
    QString subject;
    QString body;
    QList<MailAttachment> attachments;
};

// "Nome <a@b>" and plain "a@b" alike; empty list and an error when one is not an address.
QStringList parseRecipients(const QString &text, QString *error);

// RFC 2047 encoded words for a header text that is not plain ASCII.
QByteArray encodeHeaderText(const QString &text);

// The whole message, CR LF lines, UTF-8 text and base64 attachments.
// Fails (empty result and error) when an attachment cannot be read.
QByteArray buildMimeMessage(const MailMessage &message, const QDateTime &date, const QByteArray &boundary,
                            QString *error);

} // namespace kx::net
