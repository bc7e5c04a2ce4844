#include "platform/net/HttpClient.h"

#include "platform/net/CurlHandle.h"
#include "platform/net/RemoteName.h"

#include <QUrl>

namespace kx::net {


HttpClient::HttpClient(HttpOptions options)
    : m_options(std::move(options))
{
}

CurlHandle::Common HttpClient::common(const ProgressFn &progress) const
{
    CurlHandle::Common c;
    c.caFile = m_options.caFile;
    c.connectTimeoutSecs = m_options.connectTimeoutSecs;
    c.stallTimeoutSecs = m_options.stallTimeoutSecs;
    c.totalTimeoutMs = m_options.totalTimeoutMs;
    c.protocols = m_options.allowPlainHttp ? "http,https" : "https";
    c.progress = progress;
    return c;
}

NetResult HttpClient::checkUrl(const QString &url) const
{
    const QUrl u(url);
    if (url.trimmed().isEmpty() || u.host().isEmpty())
        return NetResult::failure(QStringLiteral("Endereço do servidor não configurado."));
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return NetResult::success();
    if (scheme == QLatin1String("http") && m_options.allowPlainHttp && isLoopbackHost(u.host()))
        return NetResult::success();
    return NetResult::failure(QStringLiteral("Endereço não permitido (use https): %1").arg(url));
}

NetResult HttpClient::download(const QString &url, const QString &localFile, const ProgressFn &progress)
{
    if (NetResult check = checkUrl(url); !check)
        return check;
    CurlHandle h(common(progress));
    h.setUrl(url.toUtf8());
    curl_easy_setopt(h.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h.get(), CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h.get(), CURLOPT_FAILONERROR, 1L);
    if (!m_options.userAgent.isEmpty())
        curl_easy_setopt(h.get(), CURLOPT_USERAGENT, h.keep(m_options.userAgent.toUtf8()));
    return h.performInto(localFile, url);
}

HttpResponse HttpClient::post(const QString &url, const QByteArray &body, const QByteArray &contentType,
                              const QList<QPair<QByteArray, QByteArray>> &headers,
                              const ClientCertificate *certificate)
{
    return request(url, &body, contentType, headers, certificate);
}

HttpResponse HttpClient::get(const QString &url, const QByteArray &contentType,
                             const QList<QPair<QByteArray, QByteArray>> &headers,
                             const ClientCertificate *certificate)
{
    return request(url, nullptr, contentType, headers, certificate);
}

HttpResponse HttpClient::request(const QString &url, const QByteArray *body, const QByteArray &contentType,
                                 const QList<QPair<QByteArray, QByteArray>> &headers,
                                 const ClientCertificate *certificate)
{
    HttpResponse response;
    if (NetResult check = checkUrl(url); !check) {
        response.result = check;
        return response;
    }
    CurlHandle h(common({}));
    h.setUrl(url.toUtf8());

    QList<QByteArray> lines{QByteArrayLiteral("Content-Type: ") + contentType};
    for (const auto &[name, value] : headers) {
        if (!isSafeCommandArgument(QString::fromLatin1(name)) || !isSafeCommandArgument(QString::fromLatin1(value))) {
            response.result = NetResult::failure(QStringLiteral("Cabeçalho inválido no pedido."));
            return response;
        }
        lines.append(name + QByteArrayLiteral(": ") + value);
    }
    curl_easy_setopt(h.get(), CURLOPT_HTTPHEADER, h.list(lines));
    if (body) {
        curl_easy_setopt(h.get(), CURLOPT_POST, 1L);
        curl_easy_setopt(h.get(), CURLOPT_POSTFIELDS, h.keep(*body));
        curl_easy_setopt(h.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
    } else {
        curl_easy_setopt(h.get(), CURLOPT_HTTPGET, 1L);
    }
    if (!m_options.userAgent.isEmpty())
        curl_easy_setopt(h.get(), CURLOPT_USERAGENT, h.keep(m_options.userAgent.toUtf8()));
    if (certificate) {
        curl_blob blob{const_cast<char *>(certificate->pkcs12.constData()), size_t(certificate->pkcs12.size()),
                       CURL_BLOB_COPY};
        curl_easy_setopt(h.get(), CURLOPT_SSLCERT_BLOB, &blob);
        curl_easy_setopt(h.get(), CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(h.get(), CURLOPT_KEYPASSWD, h.keep(certificate->password.toUtf8()));
    }
    h.sinkTo(&response.body);

    response.result = h.perform(url);
    long cabecalhos = 0;
    curl_off_t enviados = 0;
    curl_easy_getinfo(h.get(), CURLINFO_REQUEST_SIZE, &cabecalhos);
    curl_easy_getinfo(h.get(), CURLINFO_SIZE_UPLOAD_T, &enviados);
    response.requestSent = cabecalhos > 0 && (!body || enviados >= curl_off_t(body->size()));
    // The government services answer faults with status 500 and a SOAP body
    // the caller must read, so the body is kept and the status reported.
    if (response.result && response.result.responseCode >= 400) {
        response.result.ok = false;
        response.result.error = QStringLiteral("O servidor recusou o pedido (%1): HTTP %2").arg(url).arg(response.result.responseCode);
    }
    return response;
}

} // namespace kx::net
