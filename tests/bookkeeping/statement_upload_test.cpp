#include "bookkeeping/StatementUpload.h"
#include "platform/cert/SecretStore.h"
#include "tests/app/remoto_fixture.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace kx::bookkeeping;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(StatementUpload, OffUnlessTheServerAndTheAreaAreConfigured)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("kordex.ini"));
    kx::cert::SecretStore secrets(dir.filePath(QStringLiteral("secrets")));
    EXPECT_FALSE(StatementArea::load(kx::KordexIni(ini), &secrets).configured());
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Servidor/Host"), QStringLiteral("127.0.0.1"));
    }
    EXPECT_FALSE(StatementArea::load(kx::KordexIni(ini), &secrets).configured());
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Servidor/PastaExtrato"), QStringLiteral("clientes/extratos/"));
    }
    const StatementArea area = StatementArea::load(kx::KordexIni(ini), &secrets);
    EXPECT_TRUE(area.configured());
    EXPECT_EQ(area.remoteFolder(), QStringLiteral("clientes/extratos/Extrato"));

    QStringList shown;
    const auto r = uploadStatements(StatementArea{}, dir.path(), {QStringLiteral("a.txt")},
                                    [&](const QString &m) { shown << m; });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, kx::ServidorRemoto::naoConfigurado());
    EXPECT_TRUE(shown.isEmpty());
}

TEST(StatementUpload, CopiesEachFileInOrderAndStopsAtTheFirstFailure)
{
    LoopbackFtp ftp;
    ASSERT_TRUE(ftp.start({QStringLiteral("extratos/Extrato")})) << ftp.server.log().toStdString();
    QTemporaryDir local;
    writeFile(local.filePath(QStringLiteral("cef01.txt")), "linha 1\r\n");
    writeFile(local.filePath(QStringLiteral("cef02.txt")), "linha 2\r\n");

    StatementArea area{ftp.servidor(), QStringLiteral("extratos")};
    QStringList shown;
    auto copied = [&](const QString &m) { shown << m; };
    auto r = uploadStatements(area, local.path(), {QStringLiteral("cef02.txt"), QStringLiteral("cef01.txt")}, copied);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(shown, QStringList({"Arquivo:cef02.txt copiado com sucesso", "Arquivo:cef01.txt copiado com sucesso"}));
    QFile sent(ftp.path(QStringLiteral("extratos/Extrato/cef02.txt")));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.readAll(), QByteArray("linha 2\r\n"));

    shown.clear();
    r = uploadStatements(area, local.path(), {}, copied);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(shown.isEmpty());

    // A missing local file stops the copy after the files before it.
    writeFile(local.filePath(QStringLiteral("cef03.txt")), "linha 3\r\n");
    r = uploadStatements(area, local.path(), {QStringLiteral("cef03.txt"), QStringLiteral("falta.txt"),
                                              QStringLiteral("cef01.txt")}, copied);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(shown, QStringList({"Arquivo:cef03.txt copiado com sucesso"}));
    EXPECT_TRUE(QFile::exists(ftp.path(QStringLiteral("extratos/Extrato/cef03.txt"))));
}
