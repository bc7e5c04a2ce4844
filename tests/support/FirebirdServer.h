#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A private Firebird server for tests: its own copy of the server files, a
// throw-away configuration and security database, listening on 127.0.0.1
// at a free port. Stopped (by its process) when the object goes.
class FirebirdServer
{
public:
    static constexpr const char *ServerBinary = "/usr/sbin/firebird";

    // Whether the server package is installed on this machine.
    static bool available();

    FirebirdServer();
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer &) = delete;
    FirebirdServer &operator=(const FirebirdServer &) = delete;

    // False, with the reason in errorString(), when it could not start.
    bool start();
    void stop();
    bool isRunning() const;
    QString errorString() const { return m_error; }

    int port() const { return m_port; }
    QString userName() const { return QStringLiteral("SYSDBA"); }
    QString password() const { return m_password; }
    // "127.0.0.1/PORT:" — put before a database path to reach it through the server.
    QString prefix() const;
    QString location(const QString &path) const { return prefix() + path; }
    // A folder for the databases of the test (removed with the server).
    QString dataDir() const;

private:
    bool fail(const QString &reason);
    bool setPassword(const QString &securityDb);
    bool waitForPort(int msecs) const;

    std::unique_ptr<QTemporaryDir> m_root;
    QProcess m_process;
    int m_port = 0;
    QString m_password;
    QString m_error;
};
