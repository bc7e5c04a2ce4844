#include "platform/net/FileTransfer.h"

#include "platform/net/CurlHandle.h"
#include "platform/net/RemoteName.h"

#include <QFile>

namespace kx::net {

namespace {

size_t fromDevice(char *data, size_t size, size_t count, void *device)
{
    const qint64 n = static_cast<QIODevice *>(device)->read(data, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

} // namespace

FileTransfer::FileTransfer(FtpSettings settings)
    : m_settings(std::move(settings))
{
}

bool FileTransfer::isConfigured() const
{
    return !m_settings.host.trimmed().isEmpty();
}

NetResult FileTransfer::check(const QStringList &names) const
{
    if (!isConfigured())
        return NetResult::failure(QStringLiteral("Servidor de transferência de arquivos não configurado."));
    if (!m_settings.implicitTls && m_settings.allowPlainText && !isLoopbackHost(m_settings.host))
        return NetResult::failure(QStringLiteral("Conexão sem TLS não é permitida com %1.").arg(m_settings.host));
    if (!isSafeCommandArgument(m_settings.folder))
        return NetResult::failure(QStringLiteral("Pasta do servidor inválida."));
    for (const QString &n : names)
        if (plainFileName(n) != n)
            return NetResult::failure(QStringLiteral("Nome de arquivo inválido: %1").arg(n));
    return NetResult::success();
}

// Quote commands run right after login, before curl changes folder, so
// they name the file by its path from the login folder.
static QByteArray commandPath(const FtpSettings &s, const QString &name)
{
    QString folder = s.folder;
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return (folder.isEmpty() ? name : folder + QLatin1Char('/') + name).toUtf8();
}

QByteArray FileTransfer::url(const QString &name) const
{
    QByteArray u = m_settings.implicitTls ? QByteArrayLiteral("ftps://") : QByteArrayLiteral("ftp://");
    const QString host = m_settings.host.trimmed();
    u += host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')) ? '[' + host.toUtf8() + ']' : host.toUtf8();
    u += ':' + QByteArray::number(m_settings.port) + '/';
    QString folder = m_settings.folder;
    if (folder.startsWith(QLatin1Char('/'))) {
        u += "%2F";
        folder = folder.mid(1);
    }
    for (const QString &segment : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        u += urlSegment(segment) + '/';
    return u + urlSegment(name);
}

NetResult FileTransfer::run(CurlHandle &h, const QString &what, const QString &localFile)
{
    h.setCredentials(m_settings.user, m_settings.password);
    if (!m_settings.implicitTls && !(m_settings.allowPlainText && isLoopbackHost(m_settings.host)))
        curl_easy_setopt(h.get(), CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!m_settings.passive)
        curl_easy_setopt(h.get(), CURLOPT_FTPPORT, "-");
    if (m_status)
        m_status(QStringLiteral("Conectando a %1...").arg(m_settings.host));
    NetResult r = localFile.isEmpty() ? h.perform(what) : h.performInto(localFile, what);
    if (m_status)
        m_status(r ? QStringLiteral("Concluído: %1").arg(what) : r.error);
    return r;
}

static CurlHandle::Common commonOf(const FtpSettings &s, const ProgressFn &progress = {}, bool upload = false)
{
    CurlHandle::Common c;
    c.caFile = s.caFile;
    c.connectTimeoutSecs = s.connectTimeoutSecs;
    c.stallTimeoutSecs = s.stallTimeoutSecs;
    c.protocols = s.implicitTls ? "ftps" : "ftp,ftps";
    c.progress = progress;
    c.uploadProgress = upload;
    return c;
}

NetResult FileTransfer::list(const QString &pattern, QStringList *names)
{
    return listing(pattern, false, names);
}

NetResult FileTransfer::listDetails(const QString &pattern, QStringList *lines)
{
    return listing(pattern, true, lines);
}

NetResult FileTransfer::listing(const QString &pattern, bool details, QStringList *out)
{
    if (NetResult c = check({}); !c)
        return c;
    CurlHandle h(commonOf(m_settings));
    h.setUrl(url(QString()));
    QByteArray listing;
    if (!details)
        curl_easy_setopt(h.get(), CURLOPT_DIRLISTONLY, 1L);
    h.sinkTo(&listing);
    NetResult r = run(h, QStringLiteral("lista de %1").arg(pattern));
    if (!r)
        return r;
    if (out) {
        out->clear();
        for (const QByteArray &raw : listing.split('\n')) {
            QString line = QString::fromUtf8(raw);
            while (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const QString name = plainFileName(details ? listedName(line) : line.trimmed());
            if (!name.isEmpty() && (pattern.isEmpty() || matchesWildcard(name, pattern)))
                out->append(details ? line : name);
        }
    }
    return r;
}

NetResult FileTransfer::size(const QString &name, qint64 *bytes)
{
    if (NetResult c = check({name}); !c)
        return c;
    CurlHandle h(commonOf(m_settings));
    h.setUrl(url(name));
    curl_easy_setopt(h.get(), CURLOPT_NOBODY, 1L);
    h.discardOutput();
    NetResult r = run(h, name);
    if (r && bytes) {
        curl_off_t length = -1;
        curl_easy_getinfo(h.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        *bytes = qint64(length);
    }
    return r;
}

NetResult FileTransfer::download(const QString &name, const QString &localFile, const ProgressFn &progress)
{
    if (NetResult c = check({name}); !c)
        return c;
    CurlHandle h(commonOf(m_settings, progress));
    h.setUrl(url(name));
    return run(h, name, localFile);
}

NetResult FileTransfer::upload(const QString &localFile, const QString &name, const ProgressFn &progress)
{
    if (NetResult c = check({name}); !c)
        return c;
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly))
        return NetResult::failure(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(localFile, file.errorString()));
    CurlHandle h(commonOf(m_settings, progress, true));
    h.setUrl(url(name));
    curl_easy_setopt(h.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    curl_easy_setopt(h.get(), CURLOPT_READFUNCTION, &fromDevice);
    curl_easy_setopt(h.get(), CURLOPT_READDATA, static_cast<QIODevice *>(&file));
    return run(h, name);
}

NetResult FileTransfer::quote(const QList<QByteArray> &commands, const QString &what)
{
    CurlHandle h(commonOf(m_settings));
    h.setUrl(url(QString()));
    curl_easy_setopt(h.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(h.get(), CURLOPT_QUOTE, h.list(commands));
    return run(h, what);
}

NetResult FileTransfer::remove(const QString &name)
{
    if (NetResult c = check({name}); !c)
        return c;
    return quote({QByteArrayLiteral("DELE ") + commandPath(m_settings, name)}, name);
}

NetResult FileTransfer::rename(const QString &from, const QString &to)
{
    if (NetResult c = check({from, to}); !c)
        return c;
    return quote({QByteArrayLiteral("RNFR ") + commandPath(m_settings, from), QByteArrayLiteral("RNTO ") + commandPath(m_settings, to)},
                 from + QStringLiteral(" -> ") + to);
}

} // namespace kx::net
