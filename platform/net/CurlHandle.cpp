#include "platform/net/CurlHandle.h"

#include <QSaveFile>
#include <QUrl>

#include <mutex>

namespace kx::net {

namespace {

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString messageFor(CURLcode code, const QString &what, const char *detail)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Servidor não encontrado (%1).").arg(what);
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Não foi possível conectar ao servidor (%1).").arg(what);
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Tempo de espera esgotado na comunicação com o servidor (%1).").arg(what);
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Usuário ou senha recusados pelo servidor (%1).").arg(what);
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("O certificado do servidor não é válido ou não é confiável (%1).").arg(what);
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("O servidor não aceita conexão segura (TLS) (%1).").arg(what);
    case CURLE_SSL_CERTPROBLEM:
        return QStringLiteral("O certificado digital não pôde ser usado na conexão (%1).").arg(what);
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("Transferência cancelada (%1).").arg(what);
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("Arquivo não encontrado no servidor (%1).").arg(what);
    case CURLE_HTTP_RETURNED_ERROR:
        return QStringLiteral("O servidor recusou o pedido (%1): %2").arg(what, QString::fromUtf8(detail));
    default:
        break;
    }
    QString text = QStringLiteral("Falha na comunicação com o servidor (%1): %2").arg(what, QString::fromUtf8(curl_easy_strerror(code)));
    if (detail && *detail)
        text += QStringLiteral(" - ") + QString::fromUtf8(detail).trimmed();
    return text;
}

size_t toDevice(char *data, size_t size, size_t count, void *device)
{
    const qint64 n = qint64(size * count);
    return static_cast<QIODevice *>(device)->write(data, n) == n ? size * count : 0;
}

size_t toBuffer(char *data, size_t size, size_t count, void *buffer)
{
    static_cast<QByteArray *>(buffer)->append(data, qsizetype(size * count));
    return size * count;
}

size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

} // namespace

bool isLoopbackHost(const QString &host)
{
    const QString h = host.trimmed().toLower();
    return h == QLatin1String("127.0.0.1") || h == QLatin1String("localhost") || h == QLatin1String("::1")
           || h == QLatin1String("[::1]");
}

QByteArray urlSegment(const QString &segment)
{
    return QUrl::toPercentEncoding(segment);
}

CurlHandle::CurlHandle(const Common &common)
    : m_common(common)
{
    globalInit();
    m_curl = curl_easy_init();
    if (!m_curl)
        return;
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, common.protocols);
    curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, common.protocols);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!common.caFile.isEmpty())
        curl_easy_setopt(m_curl, CURLOPT_CAINFO, keep(common.caFile.toLocal8Bit()));
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, long(common.connectTimeoutSecs));
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, long(common.stallTimeoutSecs));
    if (common.totalTimeoutMs > 0)
        curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, long(common.totalTimeoutMs));
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &CurlHandle::onProgress);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
}

CurlHandle::~CurlHandle()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
    for (curl_slist *l : m_lists)
        curl_slist_free_all(l);
}

void CurlHandle::setUrl(const QByteArray &url)
{
    curl_easy_setopt(m_curl, CURLOPT_URL, keep(url));
}

void CurlHandle::setCredentials(const QString &user, const QString &password)
{
    if (user.isEmpty())
        return;
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, keep(user.toUtf8()));
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, keep(password.toUtf8()));
}

const char *CurlHandle::keep(const QByteArray &bytes)
{
    m_kept.append(bytes);
    return m_kept.last().constData();
}

curl_slist *CurlHandle::list(const QList<QByteArray> &items)
{
    curl_slist *l = nullptr;
    for (const QByteArray &item : items)
        l = curl_slist_append(l, item.constData());
    m_lists.append(l);
    return l;
}

int CurlHandle::onProgress(void *self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
{
    auto *h = static_cast<CurlHandle *>(self);
    if (!h->m_common.progress)
        return 0;
    const bool up = h->m_common.uploadProgress;
    return h->m_common.progress(qint64(up ? ulNow : dlNow), qint64(up ? ulTotal : dlTotal)) ? 0 : 1;
}

void CurlHandle::sinkTo(QIODevice *device)
{
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &toDevice);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, device);
}

void CurlHandle::sinkTo(QByteArray *buffer)
{
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &toBuffer);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, buffer);
}

void CurlHandle::discardOutput()
{
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &discard);
}

NetResult CurlHandle::performInto(const QString &localFile, const QString &what)
{
    QSaveFile file(localFile);
    if (!file.open(QIODevice::WriteOnly))
        return NetResult::failure(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(localFile, file.errorString()));
    sinkTo(&file);
    NetResult r = perform(what);
    if (!r) {
        file.cancelWriting();
        return r;
    }
    if (!file.commit())
        return NetResult::failure(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(localFile, file.errorString()));
    return r;
}

NetResult CurlHandle::perform(const QString &what)
{
    if (!m_curl)
        return NetResult::failure(QStringLiteral("Não foi possível iniciar a comunicação (%1).").arg(what));
    m_error[0] = '\0';
    const CURLcode rc = curl_easy_perform(m_curl);
    long code = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &code);
    if (rc != CURLE_OK)
        return NetResult::failure(messageFor(rc, what, m_error), code);
    return NetResult::success(code);
}

} // namespace kx::net
