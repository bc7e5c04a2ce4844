#include <gtest/gtest.h>

#include "backup/CopiasRemotas.h"
#include "tests/app/remoto_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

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

namespace copias_remotas_test {

QByteArray padrao(int tamanho)
{
    QByteArray b(tamanho, Qt::Uninitialized);
    for (int i = 0; i < tamanho; ++i)
        b[i] = char('a' + (i * 7) % 26);
    return b;
}

// The support installation lists the whole folder, with and without details,
// and fetches only after a listing reached the server, its bar running from
// 0 to the file's size.
TEST_F(CopiasRemotasTest, PastaDoSuporteListaTudoEBuscaComABarra)
{
    const QByteArray copia = padrao(300000);
    escreve(ftp.path(QStringLiteral("Backup/BK0114ESCRITORIO.BCK")), copia);
    escreve(ftp.path(QStringLiteral("Backup/leia.txt")), "leia");
    escreve(ftp.path(QStringLiteral("Backup/LKORDEX")), "programa");
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString local = pasta.filePath(QStringLiteral("BK0114ESCRITORIO.BCK"));
    escreve(local, "copia antiga");

    PastaRemotaSuporte suporte(cliente());
    EXPECT_EQ(suporte.busca(QStringLiteral("BK0114ESCRITORIO.BCK"), pasta.path(), QString()),
              QStringLiteral("NÃO Conectado !!"));
    EXPECT_EQ(le(local), QByteArray("copia antiga"));

    const PastaRemotaSuporte::Listagem l = suporte.lista();
    ASSERT_TRUE(l.erro.isEmpty()) << l.erro.toStdString();
    EXPECT_TRUE(suporte.conectado());
    EXPECT_EQ(l.nomes, (QStringList{QStringLiteral("BK0114ESCRITORIO.BCK"), QStringLiteral("leia.txt"), QStringLiteral("LKORDEX")}));
    ASSERT_EQ(l.detalhes.size(), 3) << l.detalhes.join(QLatin1Char('|')).toStdString();
    for (const QString &nome : l.nomes)
        EXPECT_EQ(l.detalhes.filter(QRegularExpression(QStringLiteral("\\s") + QRegularExpression::escape(nome) + QLatin1Char('$'))).size(), 1)
            << nome.toStdString();
    EXPECT_EQ(l.detalhes.filter(QStringLiteral(" 300000 ")).size(), 1);

    QList<QPair<qint64, qint64>> barra;
    EXPECT_EQ(suporte.busca(QStringLiteral("BK0114ESCRITORIO.BCK"), pasta.path(), QString(),
                            [&](qint64 maximo, qint64 posicao) { barra.append({maximo, posicao}); }),
              QString());
    EXPECT_EQ(le(local), copia);
    EXPECT_EQ(suporte.tamanho(), copia.size());
    ASSERT_GE(barra.size(), 2);
    EXPECT_EQ(barra.first(), (QPair<qint64, qint64>{copia.size(), 0}));
    EXPECT_EQ(barra.last(), (QPair<qint64, qint64>{copia.size(), copia.size()}));
    for (qsizetype i = 1; i < barra.size(); ++i) {
        EXPECT_EQ(barra[i].first, copia.size());
        EXPECT_GE(barra[i].second, barra[i - 1].second);
    }

    // A name not on the server leaves nothing behind.
    EXPECT_FALSE(suporte.busca(QStringLiteral("AUSENTE.BCK"), pasta.path(), QString()).isEmpty());
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("AUSENTE.BCK"))));

    // A refused login: not connected, nothing listed, no fetch.
    PastaRemotaSuporte recusado(ftp.servidor(QStringLiteral("errada")).cliente(QStringLiteral("Backup")));
    const PastaRemotaSuporte::Listagem r = recusado.lista();
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_TRUE(r.nomes.isEmpty());
    EXPECT_TRUE(r.detalhes.isEmpty());
    EXPECT_FALSE(recusado.conectado());
    EXPECT_EQ(recusado.busca(QStringLiteral("leia.txt"), pasta.path(), QString()), PastaRemotaSuporte::naoConectado());
}

// The server goes away half-way through the fetch: the local file is as it was.
TEST(PastaSuporte, BuscaInterrompidaGuardaOArquivoLocal)
{
    auto servidor = std::make_unique<LoopbackFtp>();
    if (!servidor->start({QStringLiteral("Backup")}))
        GTEST_SKIP() << "sem pyftpdlib";
    const QByteArray remota = padrao(8 * 1024 * 1024);
    escreve(servidor->path(QStringLiteral("Backup/BK0114ESCRITORIO.BCK")), remota);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString local = pasta.filePath(QStringLiteral("BK0114ESCRITORIO.BCK"));
    escreve(local, "copia antiga");

    kx::ServidorRemoto s = servidor->servidor();
    PastaRemotaSuporte suporte(s.cliente(QStringLiteral("Backup")));
    ASSERT_TRUE(suporte.lista().erro.isEmpty());
    qint64 ultima = -1;
    const QString erro = suporte.busca(QStringLiteral("BK0114ESCRITORIO.BCK"), pasta.path(), QString(),
                                       [&](qint64, qint64 posicao) {
                                           ultima = posicao;
                                           if (posicao > 0 && servidor)
                                               servidor.reset();
                                       });
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(servidor) << "the server was not stopped during the fetch";
    EXPECT_LT(ultima, remota.size());
    EXPECT_EQ(le(local), QByteArray("copia antiga"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("BK0114ESCRITORIO.BCK")});
}

} // namespace copias_remotas_test
