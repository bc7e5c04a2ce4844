#include "platform/sys/Host.h"
#include "platform/sys/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kx::sys;

TEST(Host, FirstAddressIsUsableIPv4OrEmpty)
{
    EXPECT_FALSE(hostName().isEmpty());
    const QString address = firstIPv4Address();
    if (address.isEmpty())
        GTEST_SKIP() << "no network interface with an IPv4 address";
    QHostAddress parsed;
    ASSERT_TRUE(parsed.setAddress(address)) << address.toStdString();
    EXPECT_EQ(parsed.protocol(), QAbstractSocket::IPv4Protocol);
    EXPECT_FALSE(parsed.isLoopback());
    EXPECT_EQ(parsed.toString(), address);
}

TEST(Host, ConnectedWheneverAnInterfaceCarriesAnAddress)
{
    bool expected = false;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (iface.type() == QNetworkInterface::Loopback || !(iface.flags() & QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry &e : iface.addressEntries())
            expected = expected || (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback()
                                    && !e.ip().isLinkLocal());
    }
    // An IPv4 address on a running interface is a connection; IPv6 alone may
    // also count, so only that direction is certain.
    if (expected)
        EXPECT_TRUE(internetConnected());
    if (!internetConnected())
        EXPECT_TRUE(firstIPv4Address().isEmpty() || !expected);
}

TEST(VolumeSerial, SameFileSystemSameSerialOthersDiffer)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QDir(tmp.path()).mkpath(QStringLiteral("a/b"));
    const QRegularExpression hex8(QStringLiteral("^[0-9A-F]{8}$"));

    const QString root = volumeSerial(tmp.path());
    EXPECT_TRUE(hex8.match(root).hasMatch()) << root.toStdString();
    EXPECT_EQ(volumeSerial(tmp.path() + QStringLiteral("/a/b")), root);
    EXPECT_EQ(volumeSerial(systemVolumePath()), volumeSerial(QStringLiteral("/")));
    // /proc is always a file system of its own.
    EXPECT_NE(volumeSerial(QStringLiteral("/proc")), volumeSerial(QStringLiteral("/")));
}

TEST(VolumeSerial, UnreadablePathGivesEmpty)
{
    EXPECT_EQ(volumeSerial(QString()), QString());
    EXPECT_EQ(volumeSerial(QStringLiteral("/nao/existe/pasta")), QString());
}

TEST(ProgramFolder, IsTheExecutableFolderUnlessOverridden)
{
    const QString real = programFolder();
    EXPECT_TRUE(real.endsWith(QLatin1Char('/')));
    EXPECT_EQ(QDir(real).canonicalPath(), QDir(QCoreApplication::applicationDirPath()).canonicalPath());

    setProgramFolder(QStringLiteral("/tmp/kordex"));
    EXPECT_EQ(programFolder(), QStringLiteral("/tmp/kordex/"));
    EXPECT_EQ(programFile(QStringLiteral("kordex_ser.txt")), QStringLiteral("/tmp/kordex/kordex_ser.txt"));
    setProgramFolder(QStringLiteral("/tmp/outra/"));
    EXPECT_EQ(programFile(QStringLiteral("Editor.txt")), QStringLiteral("/tmp/outra/Editor.txt"));
    setProgramFolder(QString());
    EXPECT_EQ(programFolder(), real);
}

class Locator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        QDir d(tmp.path());
        for (const char *p : {"vazia", "rfb", "rfb/Sub", "outra", "outra/sefip.exe.d"})
            d.mkpath(QString::fromLatin1(p));
        touch("rfb/SEFIP.EXE");
        touch("rfb/Sub/dief.exe");
        touch("outra/sefip.exe");
    }
    void touch(const char *rel)
    {
        QFile f(QDir(tmp.path()).filePath(QString::fromLatin1(rel)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString at(const char *rel) const { return QDir(tmp.path()).filePath(QString::fromLatin1(rel)); }

    QTemporaryDir tmp;
};

TEST_F(Locator, LooksOnlyInTheListedFoldersInOrder)
{
    struct Case { QStringList folders; QString name; QString expected; };
    const Case cases[] = {
        {{at("vazia"), at("rfb"), at("outra")}, QStringLiteral("sefip.exe"), at("rfb/SEFIP.EXE")},
        {{at("outra"), at("rfb")}, QStringLiteral("SEFIP.exe"), at("outra/sefip.exe")},
        {{at("vazia")}, QStringLiteral("sefip.exe"), QString()},
        // Subfolders are never searched.
        {{at("rfb")}, QStringLiteral("dief.exe"), QString()},
        {{tmp.path()}, QStringLiteral("sefip.exe"), QString()},
        {{at("nao-existe"), QString(), at("outra")}, QStringLiteral("sefip.exe"), at("outra/sefip.exe")},
        // A name is a name, not a path into another folder.
        {{at("rfb")}, QStringLiteral("Sub/dief.exe"), QString()},
        {{at("vazia")}, QStringLiteral("../rfb/SEFIP.EXE"), QString()},
        {{at("rfb")}, QString(), QString()},
        {{}, QStringLiteral("sefip.exe"), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ProgramLocator(c.folders).find(c.name), c.expected)
            << c.name.toStdString() << " in " << c.folders.join(QLatin1Char(' ')).toStdString();
    }
}

