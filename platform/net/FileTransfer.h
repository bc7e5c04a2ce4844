#pragma once

#include "platform/net/NetResult.h"

#include <QStringList>

namespace kx::net {

// Where and how to reach a file-transfer server. Nothing is built in: an
// installation without a host is simply not configured.
struct FtpSettings {
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString folder;            // remote folder the names below live in
    bool implicitTls = false;  // ftps:// (port 990); otherwise AUTH TLS on the plain port
    bool allowPlainText = false; // no TLS: honoured only for a loopback host
    bool passive = true;
    QString caFile;
    int connectTimeoutSecs = 30;
    int stallTimeoutSecs = 60;
};

// File transfers with one folder of a server. Every call connects, does its
// work and closes; names are plain file names inside the folder.
class FileTransfer
{
public:
    explicit FileTransfer(FtpSettings settings);

    bool isConfigured() const;
    const FtpSettings &settings() const { return m_settings; }
    void setFolder(const QString &folder) { m_settings.folder = folder; }
    void setStatus(StatusFn status) { m_status = std::move(status); }

    // Plain file names of the folder matching the wildcard ("Retorno*.TXT").
    NetResult list(const QString &pattern, QStringList *names);
    // The folder's detailed listing, one line per entry as the server writes
    // it, keeping the lines whose file name matches the wildcard.
    NetResult listDetails(const QString &pattern, QStringList *lines);
    NetResult size(const QString &name, qint64 *bytes);
    // The local file is replaced only when the whole download succeeded.
    NetResult download(const QString &name, const QString &localFile, const ProgressFn &progress = {});
    // Stored under the plain name of the remote side, replacing a file of that name.
    NetResult upload(const QString &localFile, const QString &name, const ProgressFn &progress = {});
    NetResult remove(const QString &name);
    NetResult rename(const QString &from, const QString &to);

private:
    NetResult check(const QStringList &names) const;
    NetResult listing(const QString &pattern, bool details, QStringList *out);
    QByteArray url(const QString &name) const;
    NetResult run(class CurlHandle &h, const QString &what, const QString &localFile = QString());
    NetResult quote(const QList<QByteArray> &commands, const QString &what);

    FtpSettings m_settings;
    StatusFn m_status;
};

} // namespace kx::net
