#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// The tests' Firebird server: a copy of the server files of its own, a
// throw-away configuration and security database, listening on 127.0.0.1 at a
// free port. Starting one costs a copy of those files, an isql run and the
// server's start, so a test process runs one: the first object started starts
// it and it runs until the tests end (stopShared), or until the test process
// dies. Each object has a data folder of its own, removed with it.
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
    bool isRunning() const;
    QString errorString() const { return m_error; }

    int port() const;
    QString userName() const { return QStringLiteral("SYSDBA"); }
    QString password() const;
    // "127.0.0.1/PORT:" — put before a database path to reach it through the server.
    QString prefix() const;
    QString location(const QString &path) const { return prefix() + path; }
    // A folder for the databases of the test (removed with the object).
    QString dataDir() const;

    // Stops the server of the process; the next start starts another.
    static void stopShared();

private:
    bool fail(const QString &reason);

    std::unique_ptr<QTemporaryDir> m_data;
    QString m_error;
};
