#include "common/KordexIni.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/sys/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DmAccount, ReadFromKordexIniWithTheInstallationsDefaults)
{
    struct
    {
        const char *label;
        QByteArray ini; // empty: no file
        const char *user;
        const char *password;
    } cases[] = {
        {"no file", {}, "SYSDBA", "plumbfowl"},
        {"other section only", "[Email]\r\nHost=x\r\n", "SYSDBA", "plumbfowl"},
        {"both keys", "[Banco]\r\nUsuario=KORDEX\r\nSenha=s3gr3d0\r\n", "KORDEX", "s3gr3d0"},
        {"blank password", "[Banco]\r\nUsuario=KORDEX\r\nSenha=\r\n", "KORDEX", "plumbfowl"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kordex.ini"));
        if (!c.ini.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.ini);
        }
        const kx::KordexIni ini(path);
        EXPECT_EQ(ini.databaseUser(), QString::fromLatin1(c.user));
        EXPECT_EQ(ini.databasePassword(), QString::fromLatin1(c.password));
    }
}

TEST(DmAccount, TheDataModuleConnectsWithTheConfiguredAccount)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("kordex.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Banco]\r\nUsuario=ESCRITORIO\r\n");
    f.close();
    kx::sys::setProgramFolder(dir.path());
    {
        TDM dm;
        EXPECT_EQ(dm.DB_Main->userName(), QStringLiteral("ESCRITORIO"));
        EXPECT_FALSE(dm.DB_Main->isOpen());
    }
    kx::sys::setProgramFolder(QString());
}

} // namespace
