#include "tests/support/FirebirdServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <mutex>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char *kServerFiles = "/usr/lib/x86_64-linux-gnu/firebird/3.0";
const char *kSecurityDb = "/var/lib/firebird/3.0/system/security3.fdb";
const char *kIsql = "/usr/bin/isql-fb";

int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

// Copies a tree, following symbolic links (the package links its
// configuration files to /etc).
bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir src(from);
    for (const QFileInfo &fi : src.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (fi.fileName() == QLatin1String("include"))
            continue;
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir()) {
            if (!copyTree(fi.absoluteFilePath(), target))
                return false;
        } else if (fi.exists() && !QFile::copy(fi.canonicalFilePath(), target)) {
            return false;
        }
    }
    return true;
}

QProcessEnvironment serverEnvironment(const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), root + QStringLiteral("/lock"));
    env.insert(QStringLiteral("FIREBIRD_TMP"), root + QStringLiteral("/tmp"));
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    return env;
}

// The running server of the process.
struct ServerProcess
{
    QTemporaryDir root;
    QProcess process;
    int port = 0;
    QString password;

    ~ServerProcess()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

std::mutex sharedLock;
std::unique_ptr<ServerProcess> sharedServer;

bool serverRunning()
{
    return sharedServer && sharedServer->process.state() == QProcess::Running;
}

// Through embedded access to the private copy, before the server opens it.
QString setPassword(const QString &root, const QString &securityDb, const QString &password)
{
    QProcess isql;
    isql.setProcessEnvironment(serverEnvironment(root));
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QLatin1String(kIsql), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), securityDb});
    if (!isql.waitForStarted(5000))
        return QStringLiteral("isql-fb não iniciou");
    isql.write(QStringLiteral("create or alter user SYSDBA password '%1';\ncommit;\nquit;\n").arg(password).toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(30000) || isql.exitCode() != 0)
        return QStringLiteral("senha do SYSDBA não definida: %1").arg(QString::fromLocal8Bit(isql.readAll()));
    const QByteArray out = isql.readAll();
    if (out.contains("Statement failed") || out.contains("error"))
        return QStringLiteral("senha do SYSDBA não definida: %1").arg(QString::fromLocal8Bit(out));
    return QString();
}

bool waitForPort(const QProcess &process, int port, int msecs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < msecs) {
        if (process.state() != QProcess::Running)
            return false;
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(quint16(port));
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
        ::close(fd);
        if (ok)
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Starts the process's server; the reason when it could not.
QString startServerProcess()
{
    auto server = std::make_unique<ServerProcess>();
    if (!server->root.isValid())
        return QStringLiteral("pasta temporária indisponível");
    const QString root = server->root.path();
    if (!copyTree(QLatin1String(kServerFiles), root))
        return QStringLiteral("não foi possível copiar os arquivos do servidor");
    for (const char *sub : {"lock", "tmp", "data"})
        QDir(root).mkpath(QLatin1String(sub));
    const QString securityDb = root + QStringLiteral("/security3.fdb");
    if (!QFile::copy(QLatin1String(kSecurityDb), securityDb))
        return QStringLiteral("não foi possível copiar a base de segurança");
    QFile::setPermissions(securityDb, QFile::ReadOwner | QFile::WriteOwner);

    server->port = freeLoopbackPort();
    if (server->port == 0)
        return QStringLiteral("nenhuma porta livre em 127.0.0.1");
    QFile conf(root + QStringLiteral("/firebird.conf"));
    QFile::remove(conf.fileName());
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Text))
        return QStringLiteral("não foi possível escrever firebird.conf");
    conf.write(QStringLiteral("RemoteServicePort = %1\n"
                              "RemoteBindAddress = 127.0.0.1\n"
                              "SecurityDatabase = %2\n"
                              "UdfAccess = None\n"
                              "DatabaseAccess = Full\n")
                   .arg(server->port)
                   .arg(securityDb)
                   .toUtf8());
    conf.close();

    server->password = QStringLiteral("t%1").arg(QRandomGenerator::global()->bounded(1000000, 9999999));
    if (const QString error = setPassword(root, securityDb, server->password); !error.isEmpty())
        return error;

    server->process.setProcessEnvironment(serverEnvironment(root));
    server->process.setProcessChannelMode(QProcess::MergedChannels);
    server->process.start(QLatin1String(FirebirdServer::ServerBinary), {});
    if (!server->process.waitForStarted(5000))
        return QStringLiteral("o servidor não iniciou: %1").arg(server->process.errorString());
    if (!waitForPort(server->process, server->port, 15000))
        return QStringLiteral("o servidor não atendeu na porta %1: %2")
            .arg(server->port)
            .arg(QString::fromLocal8Bit(server->process.readAll()));
    sharedServer = std::move(server);
    return QString();
}

} // namespace

bool FirebirdServer::available()
{
    return QFileInfo::exists(QLatin1String(ServerBinary)) && QFileInfo::exists(QLatin1String(kSecurityDb))
           && QFileInfo::exists(QLatin1String(kIsql));
}

FirebirdServer::FirebirdServer() = default;

FirebirdServer::~FirebirdServer() = default;

bool FirebirdServer::fail(const QString &reason)
{
    m_error = reason;
    m_data.reset();
    return false;
}

bool FirebirdServer::start()
{
    if (m_data && isRunning())
        return true;
    if (!available())
        return fail(QStringLiteral("servidor Firebird não instalado"));
    std::lock_guard guard(sharedLock);
    if (!serverRunning()) {
        sharedServer.reset(); // one that died is started again
        if (const QString error = startServerProcess(); !error.isEmpty())
            return fail(error);
    }
    m_data = std::make_unique<QTemporaryDir>(sharedServer->root.path() + QStringLiteral("/data/XXXXXX"));
    if (!m_data->isValid())
        return fail(QStringLiteral("pasta temporária indisponível"));
    return true;
}

void FirebirdServer::stopShared()
{
    std::lock_guard guard(sharedLock);
    sharedServer.reset();
}

bool FirebirdServer::isRunning() const
{
    std::lock_guard guard(sharedLock);
    return m_data && serverRunning();
}

int FirebirdServer::port() const
{
    std::lock_guard guard(sharedLock);
    return sharedServer ? sharedServer->port : 0;
}

QString FirebirdServer::password() const
{
    std::lock_guard guard(sharedLock);
    return sharedServer ? sharedServer->password : QString();
}

QString FirebirdServer::prefix() const
{
    return QStringLiteral("127.0.0.1/%1:").arg(port());
}

QString FirebirdServer::dataDir() const
{
    return m_data ? m_data->path() : QString();
}
