#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

namespace kxtest {

bool writeFile(const QString &path, const QByteArray &data);
QByteArray readFile(const QString &path);

// Runs the openssl command in dir; true when it succeeded.
bool openssl(const QString &arguments, const QString &dir);
// ca.pem (a private CA) and srv.pem/srv.key (its certificate for 127.0.0.1) in dir.
bool makeLoopbackServerCertificate(const QString &dir);

// A TCP port on 127.0.0.1 that was free a moment ago.
quint16 freeLoopbackPort();
bool waitForLoopbackPort(quint16 port, int timeoutMs = 10000);
QString systemPython();

// A Python server module run on loopback for the length of a test.
class PythonServer
{
public:
    ~PythonServer();
    // "{PORT}" in the arguments is replaced by the chosen port.
    bool start(const QStringList &arguments, const QString &workDir);
    quint16 port() const { return m_port; }
    QString log() const;

private:
    QProcess m_process;
    quint16 m_port = 0;
};

// A minimal SMTP peer on 127.0.0.1 serving one session on its own thread,
// since the client under test blocks the test's thread.
class FakeSmtpServer
{
public:
    struct Options {
        bool advertiseAuth = true;
        bool refuseRecipient = false;
        bool refuseAuth = false;
    };
    explicit FakeSmtpServer(Options options);
    ~FakeSmtpServer();
    quint16 port() const { return m_port; }
    // Waits for the session to end; the fields below are then complete.
    void finish();

    QByteArray mailFrom;
    QList<QByteArray> recipients;
    QByteArray authPlain; // decoded "\0user\0password"
    QByteArray data;      // the message as received, dot-stuffing undone

private:
    void serve();

    Options m_options;
    int m_listen = -1;
    quint16 m_port = 0;
    std::thread m_thread;
};

} // namespace kxtest
