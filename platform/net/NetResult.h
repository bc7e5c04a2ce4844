#pragma once

#include <QString>

#include <functional>

namespace kx::net {

// Outcome of a network operation: never an exception, never a silent success.
struct NetResult {
    bool ok = false;
    QString error;         // Portuguese, ready to be shown; never holds a password
    long responseCode = 0; // last protocol reply (HTTP status, FTP/SMTP code)

    explicit operator bool() const { return ok; }
    static NetResult success(long code = 0) { return {true, QString(), code}; }
    static NetResult failure(const QString &message, long code = 0) { return {false, message, code}; }
};

// Bytes done and expected (0 when the peer announced no size).
// Returning false cancels the transfer.
using ProgressFn = std::function<bool(qint64 done, qint64 total)>;

// Status lines of a transfer, for the window's log.
using StatusFn = std::function<void(const QString &text)>;

// Loopback hosts are the only ones a connection without TLS may reach.
bool isLoopbackHost(const QString &host);

} // namespace kx::net
