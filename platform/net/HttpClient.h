#pragma once

#include "platform/net/CurlHandle.h"
#include "platform/net/NetResult.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace kx::net {

// A PKCS#12 bundle (certificate and key) presented to the server.
struct ClientCertificate {
    QByteArray pkcs12;
    QString password;
};

struct HttpOptions {
    QString caFile;            // extra trust anchors; the peer is always verified
    int connectTimeoutSecs = 30;
    int stallTimeoutSecs = 60;
    int totalTimeoutMs = 0;    // the whole exchange, answer included; 0 for none
    QString userAgent;
    bool allowPlainHttp = false; // "http://" only when set, and only to a loopback host
};

struct HttpResponse {
    NetResult result;
    QByteArray body;
    // The whole request had left before the answer (or the failure): the
    // server may have acted on it even when no answer came.
    bool requestSent = false;
};

class HttpClient
{
public:
    explicit HttpClient(HttpOptions options = {});

    // Writes the body to localFile only when the whole download succeeded;
    // an HTTP error status is a failure.
    NetResult download(const QString &url, const QString &localFile, const ProgressFn &progress = {});

    // An HTTP error status fails the result but keeps the body and the
    // status for the caller: some services answer faults that way.
    HttpResponse post(const QString &url, const QByteArray &body, const QByteArray &contentType,
                      const QList<QPair<QByteArray, QByteArray>> &headers = {},
                      const ClientCertificate *certificate = nullptr);
    HttpResponse get(const QString &url, const QByteArray &contentType,
                     const QList<QPair<QByteArray, QByteArray>> &headers = {},
                     const ClientCertificate *certificate = nullptr);

private:
    HttpResponse request(const QString &url, const QByteArray *body, const QByteArray &contentType,
                         const QList<QPair<QByteArray, QByteArray>> &headers, const ClientCertificate *certificate);
    NetResult checkUrl(const QString &url) const;
    CurlHandle::Common common(const ProgressFn &progress) const;

    HttpOptions m_options;
};

} // namespace kx::net
