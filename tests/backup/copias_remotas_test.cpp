#include <gtest/gtest.h>

#include "backup/CopiasRemotas.h"
#include "tests/app/remoto_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace copias_remotas_test {

using namespace kx::backup;

void escreve(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
}

class CopiasRemotasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!ftp.start({QStringLiteral("Backup")}))
            GTEST_SKIP() << "sem pyftpdlib: " << ftp.server.log().toStdString();
    }
    kx::net::FileTransfer cliente() { return ftp.servidor().cliente(QStringLiteral("Backup")); }

    LoopbackFtp ftp;
};

TEST_F(CopiasRemotasTest, AsCopiasDoEscritorioPeloCodigoDoCliente)
{
    for (const char *nome : {"BK0114ESCRITORIO.BCK", "BK0114ESCRITORIO1.BCK", "BK0200OUTRO.BCK", "BK0114.TXT", "LEIA.TXT"})
        escreve(ftp.path(QStringLiteral("Backup/") + QLatin1String(nome)), "x");
    const QStringList todas{QStringLiteral("BK0114ESCRITORIO.BCK"), QStringLiteral("BK0114ESCRITORIO1.BCK"),
                            QStringLiteral("BK0200OUTRO.BCK")};
    struct Caso
    {
        const char *codigo;
        QStringList doEscritorio;
    };
    const QList<Caso> casos{
        {" 0114ABC ", {QStringLiteral("BK0114ESCRITORIO.BCK"), QStringLiteral("BK0114ESCRITORIO1.BCK")}},
        // Three characters make a prefix of five, which no name's six match.
        {"011", {}},
        {"0999", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        kx::net::FileTransfer t = cliente();
        const CopiasRemotas r = listaCopias(t, QString::fromLatin1(c.codigo));
        EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
        EXPECT_EQ(r.todas, todas);
        EXPECT_EQ(r.doEscritorio, c.doEscritorio);
        EXPECT_EQ(r.temCopias, !c.doEscritorio.isEmpty());
    }
    EXPECT_EQ(prefixoCopias(QStringLiteral("0114")), QStringLiteral("BK0114"));
}

TEST_F(CopiasRemotasTest, ServidorQueRecusaDizPorQue)
{
    kx::net::FileTransfer t = ftp.servidor(QStringLiteral("errada")).cliente(QStringLiteral("Backup"));
    const CopiasRemotas r = listaCopias(t, QStringLiteral("0114"));
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_FALSE(r.erro.contains(QStringLiteral("errada")));
    EXPECT_TRUE(r.todas.isEmpty());
}

// The fetch replaces the local file only once the whole file arrived, under
// its plain name, and never the database in use.
TEST_F(CopiasRemotasTest, BuscaSubstituiSoComOArquivoInteiro)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString local = pasta.filePath(QStringLiteral("BK0114ESCRITORIO.BCK"));
    escreve(local, "copia antiga");
    escreve(ftp.path(QStringLiteral("Backup/BK0114ESCRITORIO.BCK")), QByteArray(256 * 1024, 'n'));
    kx::net::FileTransfer t = cliente();
    // Interrupted half-way: the old file stays.
    EXPECT_FALSE(buscaArquivoRemoto(t, QStringLiteral("BK0114ESCRITORIO.BCK"), pasta.path(), QString(),
                                    [](qint64 feito, qint64) { return feito == 0; })
                     .isEmpty());
    EXPECT_EQ(le(local), QByteArray("copia antiga"));
    // A name with a path comes to the program folder under its plain name.
    EXPECT_EQ(buscaArquivoRemoto(t, QStringLiteral("../../BK0114ESCRITORIO.BCK"), pasta.path(), QString()), QString());
    EXPECT_EQ(le(local), QByteArray(256 * 1024, 'n'));
    // The database in use is never replaced.
    const QString banco = pasta.filePath(QStringLiteral("kordex.gdb"));
    escreve(banco, "banco");
    escreve(ftp.path(QStringLiteral("Backup/kordex.gdb")), "outro");
    EXPECT_FALSE(buscaArquivoRemoto(t, QStringLiteral("kordex.gdb"), pasta.path(), banco).isEmpty());
    EXPECT_EQ(le(banco), QByteArray("banco"));
    EXPECT_EQ(buscaArquivoRemoto(t, QString(), pasta.path(), banco), QStringLiteral("Escolha o arquivo a copiar."));
}

} // namespace copias_remotas_test
