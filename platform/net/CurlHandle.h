#pragma once

#include "platform/net/NetResult.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>

#include <curl/curl.h>

namespace kx::net {

// One libcurl easy handle with the options every connection of the program
// shares: TLS peer and host verification on, timeouts, protocols limited.
class CurlHandle
{
public:
    struct Common {
        QString caFile;              // extra trust anchors (a test CA); system store otherwise
        int connectTimeoutSecs = 30;
        int stallTimeoutSecs = 60;   // gives up when no byte moves for this long
        int totalTimeoutMs = 0;      // gives up when the whole exchange takes longer; 0 for never
        const char *protocols = "https";
        ProgressFn progress;
        bool uploadProgress = false;
    };

    explicit CurlHandle(const Common &common);
    ~CurlHandle();
    CurlHandle(const CurlHandle &) = delete;
    CurlHandle &operator=(const CurlHandle &) = delete;

    CURL *get() const { return m_curl; }
    void setUrl(const QByteArray &url);
    void setCredentials(const QString &user, const QString &password);

    // Where the received bytes go.
    void sinkTo(QIODevice *device);
    void sinkTo(QByteArray *buffer);
    void discardOutput();

    // Runs the transfer; a failure carries a message in Portuguese.
    NetResult perform(const QString &what);
    // Runs a download; localFile is replaced only when all of it arrived.
    NetResult performInto(const QString &localFile, const QString &what);

    // Keeps strings handed to curl alive for the handle's life.
    const char *keep(const QByteArray &bytes);
    curl_slist *list(const QList<QByteArray> &items);

private:
    static int onProgress(void *self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);

    CURL *m_curl = nullptr;
    Common m_common;
    char m_error[CURL_ERROR_SIZE] = {};
    QList<QByteArray> m_kept;
    QList<curl_slist *> m_lists;
};

// Percent-encodes one path segment of a URL.
QByteArray urlSegment(const QString &segment);

} // namespace kx::net
