#include "platform/cert/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::cert {

namespace {

QJsonObject load(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A copy restored from elsewhere may have come back readable by others.
    if (f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther))
        ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR);
    return QJsonDocument::fromJson(f.readAll()).object();
}

bool save(const QString &path, const QJsonObject &all, QString *error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("Não foi possível criar a pasta %1").arg(info.absolutePath());
        return false;
    }
    // Created with owner-only rights from the first byte, then moved over the old file.
    const QByteArray tmp = QFile::encodeName(path + QStringLiteral(".tmp"));
    ::unlink(tmp.constData());
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const QByteArray data = QJsonDocument(all).toJson(QJsonDocument::Compact);
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    const bool ok = done == data.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(tmp.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(tmp.constData());
        if (error)
            *error = QStringLiteral("Não foi possível gravar %1").arg(path);
        return false;
    }
    return true;
}

} // namespace

SecretStore::SecretStore(QString filePath)
    : m_path(std::move(filePath))
{
}

QString SecretStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/segredos.json");
}

bool SecretStore::contains(const QString &key) const
{
    return load(m_path).contains(key);
}

QString SecretStore::value(const QString &key) const
{
    return QString::fromUtf8(QByteArray::fromBase64(load(m_path).value(key).toString().toLatin1()));
}

bool SecretStore::setValue(const QString &key, const QString &secret, QString *error)
{
    if (secret.isEmpty())
        return remove(key, error);
    QJsonObject all = load(m_path);
    all.insert(key, QString::fromLatin1(secret.toUtf8().toBase64()));
    return save(m_path, all, error);
}

bool SecretStore::remove(const QString &key, QString *error)
{
    QJsonObject all = load(m_path);
    if (!all.contains(key))
        return true;
    all.remove(key);
    return save(m_path, all, error);
}

} // namespace kx::cert
