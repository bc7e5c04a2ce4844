#include "app/OU_Parametros.h"
#include "platform/net/FileTransfer.h"
#include "tests/app/remoto_fixture.h"

#include <QDir>
#include <QFile>

namespace {

// The schema files fetched from the maker's server replace the ones in the
// program folder only when every file arrived; otherwise the validation keeps
// the schemas it had.
class SchemasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ftp.start({QStringLiteral("schemas")})) << ftp.server.log().toStdString();
        ASSERT_TRUE(local.isValid());
        pasta = local.filePath(QStringLiteral("eSocial/Schemas/"));
        QDir().mkpath(pasta);
        kxtest::writeFile(pasta + QStringLiteral("antigo.xsd"), "<antigo/>");
    }

    QStringList naPasta() const
    {
        return QDir(pasta).entryList(QDir::Files, QDir::Name);
    }

    LoopbackFtp ftp;
    QTemporaryDir local;
    QString pasta;
};

TEST_F(SchemasTest, SoUmaTransferenciaCompletaTrocaOsSchemas)
{
    const struct
    {
        const char *caso;
        QStringList noServidor; // a name ending in "/" is a folder: its download fails
        bool ok;
        QStringList depois;
    } casos[] = {
        {"servidor vazio", {}, false, {QStringLiteral("antigo.xsd")}},
        {"um arquivo falha", {QStringLiteral("a.xsd"), QStringLiteral("z.xsd/")}, false, {QStringLiteral("antigo.xsd")}},
        {"todos chegam", {QStringLiteral("a.xsd"), QStringLiteral("b.xsd")}, true, {QStringLiteral("a.xsd"), QStringLiteral("b.xsd")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QDir(ftp.path(QStringLiteral("schemas"))).removeRecursively();
        QDir().mkpath(ftp.path(QStringLiteral("schemas")));
        for (const QString &n : c.noServidor) {
            if (n.endsWith(QLatin1Char('/')))
                QDir().mkpath(ftp.path(QStringLiteral("schemas/") + n));
            else
                kxtest::writeFile(ftp.path(QStringLiteral("schemas/") + n), "<" + n.toLatin1() + "/>");
        }
        kx::ServidorRemoto servidor = ftp.servidor();
        kx::net::FileTransfer cliente = servidor.cliente(QStringLiteral("schemas"));
        int chamadas = 0;
        const kx::net::NetResult r = kx::app::baixaSchemas(cliente, pasta, [&](int, int) { ++chamadas; });
        EXPECT_EQ(r.ok, c.ok) << r.error.toStdString();
        if (!c.ok)
            EXPECT_FALSE(r.error.isEmpty());
        EXPECT_EQ(naPasta(), c.depois);
        EXPECT_FALSE(QDir(local.filePath(QStringLiteral("eSocial/Schemas.novo"))).exists());
        if (c.ok) {
            EXPECT_EQ(chamadas, int(c.noServidor.size()));
            QFile a(pasta + QStringLiteral("a.xsd"));
            ASSERT_TRUE(a.open(QIODevice::ReadOnly));
            EXPECT_EQ(a.readAll(), QByteArray("<a.xsd/>"));
        }
    }
}

} // namespace
