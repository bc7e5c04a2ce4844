#include "tests/support/FirebirdServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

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

} // namespace

bool FirebirdServer::available()
{
    return QFileInfo::exists(QLatin1String(ServerBinary)) && QFileInfo::exists(QLatin1String(kSecurityDb))
           && QFileInfo::exists(QLatin1String(kIsql));
}

FirebirdServer::FirebirdServer() = default;

FirebirdServer::~FirebirdServer()
{
    stop();
}

bool FirebirdServer::fail(const QString &reason)
{
    m_error = reason;
    stop();
    return false;
}

bool FirebirdServer::start()
{
    if (isRunning())
        return true;
    if (!available())
        return fail(QStringLiteral("servidor Firebird não instalado"));
    m_root = std::make_unique<QTemporaryDir>();
    if (!m_root->isValid())
        return fail(QStringLiteral("pasta temporária indisponível"));
    const QString root = m_root->path();
    if (!copyTree(QLatin1String(kServerFiles), root))
        return fail(QStringLiteral("não foi possível copiar os arquivos do servidor"));
    for (const char *sub : {"lock", "tmp", "data"})
        QDir(root).mkpath(QLatin1String(sub));
    const QString securityDb = root + QStringLiteral("/security3.fdb");
    if (!QFile::copy(QLatin1String(kSecurityDb), securityDb))
        return fail(QStringLiteral("não foi possível copiar a base de segurança"));
    QFile::setPermissions(securityDb, QFile::ReadOwner | QFile::WriteOwner);

    m_port = freeLoopbackPort();
    if (m_port == 0)
        return fail(QStringLiteral("nenhuma porta livre em 127.0.0.1"));
    QFile conf(root + QStringLiteral("/firebird.conf"));
    QFile::remove(conf.fileName());
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail(QStringLiteral("não foi possível escrever firebird.conf"));
    conf.write(QStringLiteral("RemoteServicePort = %1\n"
                              "RemoteBindAddress = 127.0.0.1\n"
                              "SecurityDatabase = %2\n"
                              "UdfAccess = None\n"
                              "DatabaseAccess = Full\n")
                   .arg(m_port)
                   .arg(securityDb)
                   .toUtf8());
    conf.close();

    m_password = QStringLiteral("t%1").arg(QRandomGenerator::global()->bounded(1000000, 9999999));
    if (!setPassword(securityDb))
        return false;

    m_process.setProcessEnvironment(serverEnvironment(root));
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QLatin1String(ServerBinary), {});
    if (!m_process.waitForStarted(5000))
        return fail(QStringLiteral("o servidor não iniciou: %1").arg(m_process.errorString()));
    if (!waitForPort(15000))
        return fail(QStringLiteral("o servidor não atendeu na porta %1: %2")
                        .arg(m_port)
                        .arg(QString::fromLocal8Bit(m_process.readAll())));
    return true;
}

// Through embedded access to the private copy, before the server opens it.
bool FirebirdServer::setPassword(const QString &securityDb)
{
    QProcess isql;
    isql.setProcessEnvironment(serverEnvironment(m_root->path()));
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QLatin1String(kIsql), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), securityDb});
    if (!isql.waitForStarted(5000))
        return fail(QStringLiteral("isql-fb não iniciou"));
    isql.write(QStringLiteral("create or alter user SYSDBA password '%1';\ncommit;\nquit;\n").arg(m_password).toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(30000) || isql.exitCode() != 0)
        return fail(QStringLiteral("senha do SYSDBA não definida: %1").arg(QString::fromLocal8Bit(isql.readAll())));
    const QByteArray out = isql.readAll();
    if (out.contains("Statement failed") || out.contains("error"))
        return fail(QStringLiteral("senha do SYSDBA não definida: %1").arg(QString::fromLocal8Bit(out)));
    return true;
}

bool FirebirdServer::waitForPort(int msecs) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < msecs) {
        if (m_process.state() != QProcess::Running)
            return false;
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(quint16(m_port));
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
        ::close(fd);
        if (ok)
            return true;
        QThread::msleep(50);
    }
    return false;
}

void FirebirdServer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool FirebirdServer::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString FirebirdServer::prefix() const
{
    return QStringLiteral("127.0.0.1/%1:").arg(m_port);
}

QString FirebirdServer::dataDir() const
{
    return m_root ? m_root->path() + QStringLiteral("/data") : QString();
}
