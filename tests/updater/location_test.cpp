#include "updater/Location.h"
#include "updater/ProgramFolder.h"
#include "updater/UpdaterError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "tests/updater/UpdaterTestSupport.h"

#include <gtest/gtest.h>

using namespace kx::updater;

TEST(LocationFile, NameIsCharacters3To92AndThePlaceholderNamesTheHostedServer)
{
    DatabaseSettings settings;
    settings.hostedPlaceholder = QStringLiteral("999.999.999.9");
    settings.hostedServer = QStringLiteral("db.escritorio.example");
    struct Case { QString line; QChar mode; QString name; bool hosted; };
    const Case cases[] = {
        {QStringLiteral("D 192.168.0.10:C:\\KORDEX\\kordex.gdb"), QLatin1Char('D'),
         QStringLiteral("192.168.0.10:C:\\KORDEX\\kordex.gdb"), false},
        {QStringLiteral("F   /srv/kordex/kordex.gdb   "), QLatin1Char('F'), QStringLiteral("/srv/kordex/kordex.gdb"), false},
        {QStringLiteral("D 999.999.999.9 :/dados/cliente42.gdb"), QLatin1Char('D'),
         QStringLiteral("db.escritorio.example:/dados/cliente42.gdb"), true},
        {QStringLiteral("D ") + QString(95, QLatin1Char('x')), QLatin1Char('D'), QString(90, QLatin1Char('x')), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const Location l = parseLocation(c.line, settings);
        EXPECT_EQ(l.mode, c.mode);
        EXPECT_EQ(l.name, c.name);
        EXPECT_EQ(l.hosted, c.hosted);
    }
    // without a hosted server configured the placeholder is just text
    settings.hostedServer.clear();
    EXPECT_FALSE(parseLocation(QStringLiteral("D 999.999.999.9:/x.gdb"), settings).hosted);
}

TEST(LocationFile, WrittenAsOneLineWithoutLineEndAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kordex_ser.txt"));
    writeLocation(path, QLatin1Char('F'), QStringLiteral("/opt/kordex/kordex.gdb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("F /opt/kordex/kordex.gdb"));
    const Location l = readLocation(path, DatabaseSettings());
    EXPECT_EQ(l.name, QStringLiteral("/opt/kordex/kordex.gdb"));
    EXPECT_THROW(readLocation(dir.filePath(QStringLiteral("nada.txt")), DatabaseSettings()), UpdaterError);
}

TEST(DatabaseSettingsFile, DefaultsAndTheIniFile)
{
    QTemporaryDir dir;
    DatabaseSettings s = readDatabaseSettings(dir.path());
    EXPECT_EQ(s.user, QStringLiteral("SYSDBA"));
    EXPECT_EQ(s.password, QStringLiteral("plumbfowl"));
    EXPECT_EQ(s.hostedPlaceholder, QStringLiteral("000.000.000.0"));
    EXPECT_TRUE(s.hostedServer.isEmpty()); // no built-in server address

    QFile ini(dir.filePath(QStringLiteral("KORDEX.INI"))); // names ignore case
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Banco]\r\nUsuario=KORDEX\r\nSenha=outra\r\n[Servidor]\r\nEnderecoHospedado=10.1.1.1\r\n");
    ini.close();
    s = readDatabaseSettings(dir.path());
    EXPECT_EQ(s.user, QStringLiteral("KORDEX"));
    EXPECT_EQ(s.password, QStringLiteral("outra"));
    EXPECT_EQ(s.hostedServer, QStringLiteral("10.1.1.1"));
}

TEST(ProgramFolderFiles, NamesIgnoreCaseAndCopiesReplaceTheTarget)
{
    QTemporaryDir dir;
    QFile a(dir.filePath(QStringLiteral("TabTxtC.txt")));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("old");
    a.close();
    EXPECT_EQ(programFile(dir.path(), QStringLiteral("tabtxtc.txt")), dir.filePath(QStringLiteral("TabTxtC.txt")));
    EXPECT_EQ(programFile(dir.path(), QStringLiteral("novo.txt")), dir.filePath(QStringLiteral("novo.txt")));

    QFile b(dir.filePath(QStringLiteral("TabTxtV.txt")));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("new");
    b.close();
    ASSERT_TRUE(copyOver(b.fileName(), a.fileName()));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("new"));
    EXPECT_FALSE(copyOver(dir.filePath(QStringLiteral("falta.txt")), a.fileName()));
}
