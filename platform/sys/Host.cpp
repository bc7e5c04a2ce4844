#include "platform/sys/Host.h"

#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstring>

namespace kx::sys {

namespace {

bool usable(const QHostAddress &address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback();
}

quint32 fold(quint64 value)
{
    return quint32(value) ^ quint32(value >> 32);
}

} // namespace

QString hostName()
{
    return QHostInfo::localHostName();
}

QString firstIPv4Address()
{
    const QHostInfo info = QHostInfo::fromName(hostName());
    for (const QHostAddress &address : info.addresses()) {
        if (usable(address))
            return address.toString();
    }
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (!(iface.flags() & QNetworkInterface::IsUp) || (iface.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (usable(entry.ip()))
                return entry.ip().toString();
        }
    }
    return {};
}

bool internetConnected()
{
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (!ip.isLoopback() && !ip.isLinkLocal() && !ip.isNull())
                return true;
        }
    }
    return false;
}

QString volumeSerial(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QByteArray native = QFile::encodeName(path);
    quint64 id = 0;
    struct statvfs vfs;
    if (::statvfs(native.constData(), &vfs) == 0) {
        static_assert(sizeof(vfs.f_fsid) <= sizeof(id));
        std::memcpy(&id, &vfs.f_fsid, sizeof(vfs.f_fsid));
    } else {
        return {};
    }
    // Some file systems report no id; the device number then tells them apart.
    if (id == 0) {
        struct stat st;
        if (::stat(native.constData(), &st) != 0)
            return {};
        id = quint64(st.st_dev);
    }
    return QStringLiteral("%1").arg(fold(id), 8, 16, QLatin1Char('0')).toUpper();
}

QString systemVolumePath()
{
    return QStringLiteral("/");
}

} // namespace kx::sys
