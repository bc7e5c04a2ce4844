#include <gtest/gtest.h>

#include "LocalServers.h"

#include "platform/net/FileTransfer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RemoteName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kx::net;
using kxtest::readFile;
using kxtest::writeFile;

namespace {

QByteArray patterned(int size, int seed)
{
    QByteArray b(size, '\0');
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(x >> 24);
    }
    return b;
}

class FtpTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(serverRoot.isValid() && local.isValid());
        ASSERT_TRUE(QDir(serverRoot.path()).mkpath(QStringLiteral("clientes/backup")));
        ASSERT_TRUE(server.start({QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                                  QStringLiteral("-p"), QStringLiteral("{PORT}"), QStringLiteral("-w"), QStringLiteral("-d"),
                                  serverRoot.path(), QStringLiteral("-u"), QStringLiteral("kordex"), QStringLiteral("-P"),
                                  QStringLiteral("senha-ftp")},
                                 serverRoot.path()))
            << server.log().toStdString();
    }

    FtpSettings settings() const
    {
        FtpSettings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = server.port();
        s.user = QStringLiteral("kordex");
        s.password = QStringLiteral("senha-ftp");
        s.folder = QStringLiteral("clientes/backup");
        s.allowPlainText = true;
        s.connectTimeoutSecs = 5;
        s.stallTimeoutSecs = 10;
        return s;
    }

    QString remote(const QString &name) const { return serverRoot.filePath(QStringLiteral("clientes/backup/") + name); }

    QTemporaryDir serverRoot;
    QTemporaryDir local;
    kxtest::PythonServer server;
};

} // namespace

TEST(RemoteName, ReducedToPlainFileName)
{
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("Retorno0042_0007.TXT"), QStringLiteral("Retorno0042_0007.TXT")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("passwd")},
        {QStringLiteral("..\\..\\Windows\\system.ini"), QStringLiteral("system.ini")},
        {QStringLiteral("c:autoexec.bat"), QStringLiteral("autoexec.bat")},
        {QStringLiteral("/abs/path/"), QString()},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("dir/.."), QString()},
        {QStringLiteral("nome\ncom quebra"), QString()},
        {QString(), QString()},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(plainFileName(in), out) << in.toStdString();
}

TEST(RemoteName, WildcardsMatchLikeTheServerFolders)
{
    struct Case {
        const char *name;
        const char *pattern;
        bool match;
    };
    const Case cases[] = {
        {"Retorno0042_0007.TXT", "Retorno*.TXT", true},
        {"retorno0042_0007.txt", "Retorno*.TXT", true},
        {"Envio0042_0007.TXT", "Retorno*.TXT", false},
        {"LKORDEX.EXE", "LKORDEX.EXE", true},
        {"LKORDEX.EXE.bak", "LKORDEX.EXE", false},
        {"Retorno0042", "Retorno*.*", true},
        {"BK0042ESCRITORIO.BCK", "BK?042*.BCK", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(matchesWildcard(QString::fromLatin1(c.name), QString::fromLatin1(c.pattern)), c.match) << c.name << " " << c.pattern;
}

TEST(RemoteName, FileNamedByADetailedListingLine)
{
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("-rw-r--r--   1 kordex   kordex     300000 Dec 15 16:50 BK0042ESCRITORIO.BCK"),
         QStringLiteral("BK0042ESCRITORIO.BCK")},
        {QStringLiteral("-rw-r--r-- 1 owner group 12 Jan  2  2025 Leia me.txt"), QStringLiteral("Leia me.txt")},
        {QStringLiteral("drwxr-xr-x 2 owner group 4096 Jan  2 10:00 Antigos"), QStringLiteral("Antigos")},
        {QStringLiteral("lrwxrwxrwx 1 owner group 9 Jan  2 10:00 atual.bck -> BK1.BCK"), QStringLiteral("atual.bck")},
        {QStringLiteral("12-15-26  10:00AM               300000 BK0042 ESCRITORIO.BCK"), QStringLiteral("BK0042 ESCRITORIO.BCK")},
        {QStringLiteral("01-02-2026  09:05PM       <DIR>          Antigos"), QStringLiteral("Antigos")},
        {QStringLiteral("total 24"), QString()},
        {QStringLiteral("  algo.txt  "), QStringLiteral("algo.txt")},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(listedName(in), out) << in.toStdString();
}

TEST_F(FtpTransfer, UploadListDownloadRenameDelete)
{
    const QByteArray archive = patterned(300000, 1);
    const QString source = local.filePath(QStringLiteral("BK0042ESCRITORIO.BCK"));
    ASSERT_TRUE(writeFile(source, archive));
    ASSERT_TRUE(writeFile(remote(QStringLiteral("Retorno0042_0001.TXT")), "01/02/2026 10:00:00 feito"));
    ASSERT_TRUE(writeFile(remote(QStringLiteral("Retorno0099_0001.TXT")), "outro cliente"));

    FileTransfer ftp(settings());
    QStringList status;
    ftp.setStatus([&](const QString &s) { status.append(s); });

    qint64 lastDone = -1, lastTotal = -1;
    NetResult r = ftp.upload(source, QStringLiteral("BK0042ESCRITORIO.BCK"), [&](qint64 done, qint64 total) {
        lastDone = done;
        lastTotal = total;
        return true;
    });
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(readFile(remote(QStringLiteral("BK0042ESCRITORIO.BCK"))), archive);
    EXPECT_EQ(lastDone, archive.size());
    EXPECT_EQ(lastTotal, archive.size());
    EXPECT_FALSE(status.isEmpty());

    QStringList names;
    ASSERT_TRUE(ftp.list(QStringLiteral("Retorno0042*.TXT"), &names).ok);
    EXPECT_EQ(names, QStringList{QStringLiteral("Retorno0042_0001.TXT")});
    ASSERT_TRUE(ftp.list(QString(), &names).ok);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("BK0042ESCRITORIO.BCK"), QStringLiteral("Retorno0042_0001.TXT"),
                                  QStringLiteral("Retorno0099_0001.TXT")}));

    QStringList lines;
    ASSERT_TRUE(ftp.listDetails(QStringLiteral("Retorno*.TXT"), &lines).ok);
    ASSERT_EQ(lines.size(), 2);
    for (const QString &line : lines)
        EXPECT_TRUE(line.startsWith(QLatin1Char('-')) && line.contains(QStringLiteral(" Retorno00")) && !line.endsWith(QLatin1Char('\r')))
            << line.toStdString();
    ASSERT_TRUE(ftp.listDetails(QStringLiteral("*.*"), &lines).ok);
    EXPECT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.filter(QStringLiteral(" 300000 ")).value(0).endsWith(QStringLiteral(" BK0042ESCRITORIO.BCK")))
        << lines.join(QLatin1Char('|')).toStdString();

    qint64 size = 0;
    ASSERT_TRUE(ftp.size(QStringLiteral("BK0042ESCRITORIO.BCK"), &size).ok);
    EXPECT_EQ(size, archive.size());

    const QString back = local.filePath(QStringLiteral("copia.bck"));
    qint64 downloaded = 0;
    r = ftp.download(QStringLiteral("BK0042ESCRITORIO.BCK"), back, [&](qint64 done, qint64) {
        downloaded = done;
        return true;
    });
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(readFile(back), archive);
    EXPECT_EQ(downloaded, archive.size());

    r = ftp.rename(QStringLiteral("BK0042ESCRITORIO.BCK"), QStringLiteral("BK10042ESCRITORIO.BCK"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_FALSE(QFile::exists(remote(QStringLiteral("BK0042ESCRITORIO.BCK"))));
    EXPECT_EQ(readFile(remote(QStringLiteral("BK10042ESCRITORIO.BCK"))), archive);

    ASSERT_TRUE(ftp.remove(QStringLiteral("BK10042ESCRITORIO.BCK")).ok);
    EXPECT_FALSE(QFile::exists(remote(QStringLiteral("BK10042ESCRITORIO.BCK"))));
}

TEST_F(FtpTransfer, FailuresAreReportedAndLeaveNothingBehind)
{
    FileTransfer ftp(settings());
    const QString target = local.filePath(QStringLiteral("LKORDEX.EXE"));
    ASSERT_TRUE(writeFile(target, "versão anterior"));

    // A file missing on the server: failure, and the local file untouched.
    NetResult r = ftp.download(QStringLiteral("LKORDEX.EXE"), target);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(readFile(target), QByteArray("versão anterior"));

    EXPECT_FALSE(ftp.remove(QStringLiteral("nao_existe.txt")).ok);
    EXPECT_FALSE(ftp.rename(QStringLiteral("nao_existe.txt"), QStringLiteral("outro.txt")).ok);

    // Names that would leave the folder or smuggle a command are refused.
    const QString src = local.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(writeFile(src, "x"));
    EXPECT_FALSE(ftp.upload(src, QStringLiteral("../fora.txt")).ok);
    EXPECT_FALSE(ftp.remove(QStringLiteral("a.txt\r\nDELE outro")).ok);
    EXPECT_FALSE(QFile::exists(serverRoot.filePath(QStringLiteral("clientes/fora.txt"))));

    // A cancelled transfer is not a success.
    const QString big = local.filePath(QStringLiteral("grande.bin"));
    ASSERT_TRUE(writeFile(big, patterned(2000000, 2)));
    EXPECT_FALSE(ftp.upload(big, QStringLiteral("grande.bin"), [](qint64 done, qint64) { return done == 0; }).ok);

    FtpSettings wrong = settings();
    wrong.password = QStringLiteral("errada");
    QStringList names;
    EXPECT_FALSE(FileTransfer(wrong).list(QString(), &names).ok);

    FtpSettings closed = settings();
    closed.port = kxtest::freeLoopbackPort();
    EXPECT_FALSE(FileTransfer(closed).list(QString(), &names).ok);

    // No server configured, or a remote one without TLS: refused before connecting.
    EXPECT_FALSE(FileTransfer(FtpSettings{}).isConfigured());
    NetResult none = FileTransfer(FtpSettings{}).list(QString(), &names);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.error.contains(QStringLiteral("não configurado")));
    FtpSettings plainRemote = settings();
    plainRemote.host = QStringLiteral("ftp.example.com");
    EXPECT_FALSE(FileTransfer(plainRemote).list(QString(), &names).ok);
}

TEST(FtpTlsRequired, PlainServerIsRefusedWhenTlsIsDemanded)
{
    QTemporaryDir root;
    kxtest::PythonServer server;
    ASSERT_TRUE(server.start({QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                              QStringLiteral("-p"), QStringLiteral("{PORT}"), QStringLiteral("-d"), root.path()},
                             root.path()));
    FtpSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = server.port();
    s.connectTimeoutSecs = 5;
    QStringList names;
    const NetResult r = FileTransfer(s).list(QString(), &names);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("TLS"))) << r.error.toStdString();
}

TEST(HttpDownload, DownloadsWithProgressAndFailsCleanly)
{
    QTemporaryDir site, local;
    const QByteArray notices = patterned(150000, 3);
    ASSERT_TRUE(writeFile(site.filePath(QStringLiteral("avisos.txt")), notices));
    kxtest::PythonServer server;
    ASSERT_TRUE(server.start({QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                              QStringLiteral("127.0.0.1"), QStringLiteral("{PORT}")},
                             site.path()));
    HttpOptions options;
    options.allowPlainHttp = true;
    options.connectTimeoutSecs = 5;
    HttpClient http(options);
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(server.port());

    QList<QPair<qint64, qint64>> seen;
    const QString target = local.filePath(QStringLiteral("avisos.txt"));
    NetResult r = http.download(base + QStringLiteral("avisos.txt"), target, [&](qint64 done, qint64 total) {
        seen.append({done, total});
        return true;
    });
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.responseCode, 200);
    EXPECT_EQ(readFile(target), notices);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), qMakePair(qint64(notices.size()), qint64(notices.size())));
    for (qsizetype i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i - 1].first, seen[i].first);

    // 404: a failure, and the earlier file is kept as it was.
    r = http.download(base + QStringLiteral("nao_existe.txt"), target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.responseCode, 404);
    EXPECT_EQ(readFile(target), notices);

    // Cancelled by the progress handler.
    const QString other = local.filePath(QStringLiteral("cancelado.txt"));
    EXPECT_FALSE(http.download(base + QStringLiteral("avisos.txt"), other, [](qint64, qint64) { return false; }).ok);
    EXPECT_FALSE(QFile::exists(other));

    // Plain http to anything but loopback, an empty address, a closed port.
    EXPECT_FALSE(http.download(QStringLiteral("http://example.com/avisos.txt"), other).ok);
    EXPECT_FALSE(HttpClient().download(base + QStringLiteral("avisos.txt"), other).ok);
    EXPECT_FALSE(http.download(QString(), other).ok);
    EXPECT_FALSE(http.download(QStringLiteral("http://127.0.0.1:%1/x").arg(kxtest::freeLoopbackPort()), other).ok);
    EXPECT_FALSE(QFile::exists(other));
}
