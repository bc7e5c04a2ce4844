#include "LocalServers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kxtest {

namespace {

sockaddr_in loopback(quint16 port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

} // namespace

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool openssl(const QString &arguments, const QString &dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), arguments.split(QLatin1Char(' ')));
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeLoopbackServerCertificate(const QString &dir)
{
    return writeFile(dir + QStringLiteral("/san.ext"), "subjectAltName=IP:127.0.0.1\n")
           && openssl(QStringLiteral("req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj /CN=Teste-CA"), dir)
           && openssl(QStringLiteral("req -newkey rsa:2048 -nodes -keyout srv.key -out srv.csr -subj /CN=127.0.0.1"), dir)
           && openssl(QStringLiteral("x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2 -extfile san.ext"), dir);
}

quint16 freeLoopbackPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

bool waitForLoopbackPort(quint16 port, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = loopback(port);
        const bool up = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
        ::close(s);
        if (up)
            return true;
        QThread::msleep(50);
    }
    return false;
}

QString systemPython()
{
    // The distribution's interpreter carries the packaged server modules.
    if (QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

PythonServer::~PythonServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool PythonServer::start(const QStringList &arguments, const QString &workDir)
{
    m_port = freeLoopbackPort();
    QStringList args;
    for (QString a : arguments)
        args.append(a.replace(QStringLiteral("{PORT}"), QString::number(m_port)));
    m_process.setWorkingDirectory(workDir);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(systemPython(), args);
    if (!m_process.waitForStarted(5000))
        return false;
    return waitForLoopbackPort(m_port);
}

QString PythonServer::log() const
{
    return QString::fromUtf8(const_cast<QProcess &>(m_process).readAll());
}

FakeSmtpServer::FakeSmtpServer(Options options)
    : m_options(options)
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a = loopback(0);
    ::bind(m_listen, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::listen(m_listen, 1);
    socklen_t len = sizeof a;
    ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&a), &len);
    m_port = ntohs(a.sin_port);
    m_thread = std::thread([this] { serve(); });
}

FakeSmtpServer::~FakeSmtpServer()
{
    finish();
    ::close(m_listen);
}

void FakeSmtpServer::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FakeSmtpServer::serve()
{
    pollfd p{m_listen, POLLIN, 0};
    if (::poll(&p, 1, 15000) <= 0)
        return;
    const int c = ::accept(m_listen, nullptr, nullptr);
    if (c < 0)
        return;
    auto say = [c](const QByteArray &line) { ::send(c, line.constData(), size_t(line.size()), MSG_NOSIGNAL); };
    QByteArray pending;
    bool inData = false;
    bool awaitingAuth = false;
    say("220 127.0.0.1 ESMTP test\r\n");
    for (;;) {
        qsizetype eol;
        while ((eol = pending.indexOf("\r\n")) < 0) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 15000) <= 0) {
                ::close(c);
                return;
            }
            char buf[4096];
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) {
                ::close(c);
                return;
            }
            pending.append(buf, n);
        }
        QByteArray line = pending.left(eol);
        pending.remove(0, eol + 2);
        if (inData) {
            if (line == ".") {
                inData = false;
                say("250 2.0.0 queued\r\n");
            } else {
                if (line.startsWith('.'))
                    line.remove(0, 1);
                data += line + "\r\n";
            }
            continue;
        }
        const QByteArray upper = line.toUpper();
        if (awaitingAuth) {
            awaitingAuth = false;
            authPlain = QByteArray::fromBase64(line);
            say(m_options.refuseAuth ? "535 5.7.8 authentication failed\r\n" : "235 2.7.0 ok\r\n");
        } else if (upper.startsWith("EHLO")) {
            say(m_options.advertiseAuth ? "250-127.0.0.1\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n" : "250 127.0.0.1\r\n");
        } else if (upper.startsWith("HELO")) {
            say("250 127.0.0.1\r\n");
        } else if (upper.startsWith("AUTH PLAIN")) {
            QByteArray arg = line.mid(10).trimmed();
            if (arg.isEmpty()) {
                say("334 \r\n");
                awaitingAuth = true;
                continue;
            }
            authPlain = QByteArray::fromBase64(arg);
            say(m_options.refuseAuth ? "535 5.7.8 authentication failed\r\n" : "235 2.7.0 ok\r\n");
        } else if (upper.startsWith("MAIL FROM:")) {
            mailFrom = line.mid(10).trimmed();
            say("250 2.1.0 ok\r\n");
        } else if (upper.startsWith("RCPT TO:")) {
            if (m_options.refuseRecipient) {
                say("550 5.1.1 no such user\r\n");
            } else {
                recipients.append(line.mid(8).trimmed());
                say("250 2.1.5 ok\r\n");
            }
        } else if (upper == "DATA") {
            inData = true;
            say("354 go ahead\r\n");
        } else if (upper == "QUIT") {
            say("221 2.0.0 bye\r\n");
            ::close(c);
            return;
        } else if (upper == "RSET" || upper == "NOOP") {
            say("250 ok\r\n");
        } else {
            say("500 unknown\r\n");
        }
    }
}

} // namespace kxtest
