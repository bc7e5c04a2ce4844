#include <gtest/gtest.h>

#include "backup/BackupGeral.h"
#include "tests/backup/banco_na_pasta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace kx::backup;

namespace geral_test {

// The program folder with its three files and the seven archives, each
// with contents of its own.
struct PastaComGeracoes
{
    QTemporaryDir dir;
    QString pasta() const { return dir.path() + QLatin1Char('/'); }
    QString em(const QString &nome) const { return dir.filePath(nome); }

    PastaComGeracoes()
    {
        grava(em(QStringLiteral("kordex.gdb")), QByteArray(40000, 'G'));
        grava(em(QStringLiteral("kordexc.sql")), "CREATE TABLE X (A INTEGER);\r\n");
        grava(em(QStringLiteral("TabTxtC.txt")), "T_CODA 2024-01-01\r\n");
        for (int n = 0; n <= 6; ++n)
            grava(em(nomeGeracao(n)), "geracao " + QByteArray::number(n));
    }
    QList<QByteArray> geracoes() const
    {
        QList<QByteArray> r;
        for (int n = 0; n <= 6; ++n)
            r << conteudo(em(nomeGeracao(n)));
        return r;
    }
    QStringList nomes() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

} // namespace geral_test

using namespace geral_test;

TEST(BackupGeral, UmBackupCompletoAndaCadaGeracaoUmLugarEDescartaASexta)
{
    PastaComGeracoes p;
    ArquivoGeral geral(nullptr);
    geral.arquivador.BackupTitle = QStringLiteral("Kordex");
    ASSERT_TRUE(geral.gera(arquivosDoSistema(p.pasta()), p.em(QStringLiteral("Kordex.bck")), p.pasta()));

    const QList<QByteArray> depois = p.geracoes();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(depois[n], "geracao " + QByteArray::number(n - 1)) << "Kordex" << n << ".bck";
    // The new archive is a complete one of the three files, and nothing else is left behind.
    TBackupFile leitor;
    EXPECT_EQ(leitor.GetArchiveInfo(p.em(QStringLiteral("Kordex.bck"))), QStringLiteral("Kordex"));
    EXPECT_EQ(leitor.FileCount(), 3);
    EXPECT_EQ(p.nomes().size(), 10) << p.nomes().join(QLatin1Char(' ')).toStdString();
}

TEST(BackupGeral, UmBackupCanceladoOuFalhoNaoMexeNasGeracoes)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ArquivoGeral &, PastaComGeracoes &, QString &destino)> prepara;
    };
    const QList<Caso> casos{
        {"cancelado no progresso",
         [](ArquivoGeral &g, PastaComGeracoes &, QString &) {
             g.arquivador.OnProgress = [](const QString &, int percent, bool &continua) { continua = percent < 1; };
         }},
        {"pasta de destino inexistente",
         [](ArquivoGeral &, PastaComGeracoes &p, QString &destino) { destino = p.em(QStringLiteral("nao/existe/Kordex.bck")); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        PastaComGeracoes p;
        const QList<QByteArray> antes = p.geracoes();
        ArquivoGeral geral(nullptr);
        QString destino = p.em(QStringLiteral("Kordex.bck"));
        c.prepara(geral, p, destino);
        EXPECT_FALSE(geral.gera(arquivosDoSistema(p.pasta()), destino, p.pasta()));
        EXPECT_EQ(p.geracoes(), antes);
        EXPECT_EQ(p.nomes().size(), 10) << p.nomes().join(QLatin1Char(' ')).toStdString();
    }
}

TEST(BackupGeral, SoOArquivoAtualNaPastaViraAPrimeiraGeracao)
{
    QTemporaryDir dir;
    const QString pasta = dir.path() + QLatin1Char('/');
    grava(dir.filePath(QStringLiteral("kordexc.sql")), "script");
    grava(dir.filePath(QStringLiteral("Kordex.bck")), "anterior");
    for (int rodada = 1; rodada <= 7; ++rodada) {
        ArquivoGeral geral(nullptr);
        ASSERT_TRUE(geral.gera(arquivosDoSistema(pasta), dir.filePath(QStringLiteral("Kordex.bck")), pasta));
        // The one before this backup went to copy 1 and climbs one place per backup.
        const int lugar = rodada;
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(conteudo(dir.filePath(nomeGeracao(n))) == "anterior", n == lugar) << rodada << " " << n;
    }
}

TEST(BackupGeral, ACopiaParaAUnidadeDizSeFoiFeita)
{
    QTemporaryDir dir, unidade;
    grava(dir.filePath(QStringLiteral("Kordex.bck")), "arquivo");
    struct Caso
    {
        QString unidade;
        bool copia;
    };
    for (const Caso &c : {Caso{unidade.path(), true}, Caso{unidade.filePath(QStringLiteral("nao-montada")), false},
                          Caso{QString(), false}}) {
        SCOPED_TRACE(c.unidade.toStdString());
        EXPECT_EQ(copiaParaUnidade(dir.filePath(QStringLiteral("Kordex.bck")), c.unidade), c.copia);
        EXPECT_EQ(conteudo(QDir(c.unidade).filePath(QStringLiteral("Kordex.bck"))) == "arquivo", c.copia);
    }
}

TEST(BackupGeral, ConteudoDoArquivoTotalEmKbArredondadoAoPar)
{
    struct Caso
    {
        int tamanho; // one file of this many bytes
        QString resumo;
    };
    // 1536 / 1024 = 1,5 -> 2; 2560 / 1024 = 2,5 -> 2; 2561 -> 3.
    for (const Caso &c : {Caso{1536, QStringLiteral("1 files, 2 KB total")}, Caso{2560, QStringLiteral("1 files, 2 KB total")},
                          Caso{2561, QStringLiteral("1 files, 3 KB total")}}) {
        QTemporaryDir dir;
        grava(dir.filePath(QStringLiteral("kordexc.sql")), QByteArray(c.tamanho, 'x'));
        TBackupFile a;
        a.BackupTitle = QStringLiteral("Kordex");
        ASSERT_TRUE(a.Backup({dir.filePath(QStringLiteral("kordexc.sql"))}, dir.filePath(QStringLiteral("K.bck"))));
        TBackupFile leitor;
        const ConteudoArquivo r = conteudoArquivo(leitor, dir.filePath(QStringLiteral("K.bck")));
        EXPECT_EQ(r.resumo, c.resumo);
        EXPECT_EQ(r.linhas, QStringList{QStringLiteral("Nenhuma informação estendida neste arquivo")});
    }
}

TEST(BackupGeral, ConteudoDeUmVolumeOuZipEInvalido)
{
    QTemporaryDir dir;
    grava(dir.filePath(QStringLiteral("Kordex.002")), QByteArray("EC2\0", 4) + QByteArray(100, 'x'));
    grava(dir.filePath(QStringLiteral("kordex.zip")), QByteArray("PK\3\4", 4) + QByteArray(100, '\0'));
    for (const QString nome : {QStringLiteral("Kordex.002"), QStringLiteral("kordex.zip")}) {
        TBackupFile leitor;
        QStringList erros;
        leitor.OnError = [&](int, const QString &m) { erros << m; };
        const ConteudoArquivo r = conteudoArquivo(leitor, dir.filePath(nome));
        EXPECT_TRUE(r.resumo.isEmpty()) << nome.toStdString();
        EXPECT_EQ(erros, QStringList{QStringLiteral("Tipo de arquivo inválido")});
    }
}

TEST(BackupGeral, MensagensDoBackupCompleto)
{
    EXPECT_EQ(mensagemBackupCompleto(57, QStringLiteral("/opt/kordex/")),
              QStringLiteral("Backup completado com Taxa de compressão = 57 %\r\n\r\nFeito na pasta: /opt/kordex/"));
    EXPECT_EQ(mensagemBackupCopiado(57, QStringLiteral("/opt/kordex/"), QStringLiteral("/media/pen")),
              QStringLiteral("Backup completado com Taxa de compressão = 57 %\r\n\r\nFeito na pasta: /opt/kordex/\r\n"
                             "O Backup foi copiado também para unidade : /media/pen"));
}

// --- with a database -----------------------------------------------------------


TEST_F(BancoNaPasta, BackupComOutraMesaGravandoRestauraUmBancoQueAbreComOQueEstavaConfirmado)
{
    server = kx::test::startServer();
    if (!server)
        GTEST_SKIP() << "sem servidor Firebird";
    conecta(server->location(banco));
    auto mesa = std::make_unique<kx::test::Desk>(server->location(banco), server->password());
    auto insere = [&](int de, int ate) {
        Query q(mesa->database.get(), mesa->transaction.get());
        q.setSql(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (:c, 'MESA')"));
        for (int c = de; c <= ate; ++c) {
            q.setParam(QStringLiteral("c"), c);
            q.exec();
        }
    };
    insere(1, 30);
    mesa->transaction->commitRetaining();
    insere(31, 40); // still open when the copy is taken

    ArquivoGeral geral(dm->DB_Main);
    bool depois = false;
    geral.arquivador.OnProgress = [&](const QString &, int, bool &) {
        if (depois)
            return;
        depois = true;
        // The other desk goes on writing while the archive is written.
        mesa->transaction->commitRetaining();
        insere(41, 60);
        mesa->transaction->commitRetaining();
    };
    ASSERT_TRUE(geral.gera(arquivosDoSistema(pasta()), QDir(pasta()).filePath(QStringLiteral("Kordex.bck")), pasta()))
        << geral.erro().toStdString();
    mesa.reset();

    QTemporaryDir restaurado;
    TBackupFile leitor;
    ASSERT_TRUE(leitor.Restore(QDir(pasta()).filePath(QStringLiteral("Kordex.bck")), restaurado.path()));
    EXPECT_EQ(leitor.FilesDone(), 3);
    EXPECT_EQ(usuarios(QDir(restaurado.path()).filePath(QStringLiteral("kordex.gdb"))), 30);
    // The live database took all of it and is out of the backup state.
    EXPECT_EQ(confirmado(QStringLiteral("select count(*) from O_USUARIO")).toInt(), 60);
    EXPECT_EQ(confirmado(QStringLiteral("select MON$BACKUP_STATE from MON$DATABASE")).toInt(), 0);
    // Nothing of the copy is left in the program folder.
    EXPECT_EQ(QDir(pasta()).entryList({QStringLiteral("kordex-copia*")}, QDir::Dirs | QDir::Files).size(), 0);
}

TEST_F(BancoNaPasta, RestauracaoFechaAConexaoEReabreNaMesmaEmpresa)
{
    conecta(banco);
    openContext();
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'OUTRA')"));
    dm->OS_Empresas->close();
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);

    // An archive of older files: the database is newer and stays, the other two are restored.
    QTemporaryDir velha;
    grava(velha.filePath(QStringLiteral("kordex.gdb")), "banco velho");
    grava(velha.filePath(QStringLiteral("kordexc.sql")), "script velho");
    grava(velha.filePath(QStringLiteral("TabTxtC.txt")), "tabelas velhas");
    const QDateTime antigo = QDateTime::currentDateTime().addDays(-30);
    for (const QString n : {QStringLiteral("kordex.gdb"), QStringLiteral("kordexc.sql"), QStringLiteral("TabTxtC.txt")}) {
        QFile f(velha.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(antigo, QFileDevice::FileModificationTime);
    }
    TBackupFile escritor;
    escritor.BackupTitle = QStringLiteral("Kordex");
    ASSERT_TRUE(escritor.Backup(arquivosDoSistema(velha.path()), velha.filePath(QStringLiteral("Kordex.bck"))));
    grava(QDir(pasta()).filePath(QStringLiteral("kordexc.sql")), "script");
    for (const QString n : {QStringLiteral("kordexc.sql"), QStringLiteral("TabTxtC.txt")}) {
        QFile f(QDir(pasta()).filePath(n));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(antigo.addDays(-1), QFileDevice::FileModificationTime);
    }

    RestauracaoGeral r(dm.get());
    r.arquivador.RestoreMode = rmNewer;
    const auto resultado = r.restaura(velha.filePath(QStringLiteral("Kordex.bck")), pasta());
    ASSERT_EQ(resultado, RestauracaoGeral::Resultado::Feito);
    EXPECT_EQ(r.mensagem(resultado), QStringLiteral("Restauração realizada com sucesso, 2 arquivo de 3 foi restaurado"));
    EXPECT_EQ(conteudo(QDir(pasta()).filePath(QStringLiteral("kordexc.sql"))), "script velho");
    EXPECT_TRUE(dm->DB_Main->isOpen());
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), Company);
    EXPECT_EQ(dm->OS_Usuario->value(QStringLiteral("COD_USUARIO")).toInt(), User);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_EMPRESA")).toInt(), 2);
}

TEST_F(BancoNaPasta, OutraMesaConectadaImpedeARestauracaoSemNadaGravar)
{
    server = kx::test::startServer();
    if (!server)
        GTEST_SKIP() << "sem servidor Firebird";
    conecta(server->location(banco));
    QTemporaryDir nova;
    grava(nova.filePath(QStringLiteral("kordexc.sql")), "script novo");
    TBackupFile escritor;
    ASSERT_TRUE(escritor.Backup({nova.filePath(QStringLiteral("kordexc.sql"))}, nova.filePath(QStringLiteral("K.bck"))));
    QFile::remove(QDir(pasta()).filePath(QStringLiteral("kordexc.sql")));

    RestauracaoGeral r(dm.get());
    {
        kx::test::Desk mesa(server->location(banco), server->password());
        const auto resultado = r.restaura(nova.filePath(QStringLiteral("K.bck")), pasta());
        EXPECT_EQ(resultado, RestauracaoGeral::Resultado::OutraConexao);
        EXPECT_FALSE(QFile::exists(QDir(pasta()).filePath(QStringLiteral("kordexc.sql"))));
        EXPECT_TRUE(dm->DB_Main->isOpen());
    }
    // Alone, the same restore goes through.
    EXPECT_EQ(r.restaura(nova.filePath(QStringLiteral("K.bck")), pasta()), RestauracaoGeral::Resultado::Feito);
    EXPECT_EQ(conteudo(QDir(pasta()).filePath(QStringLiteral("kordexc.sql"))), "script novo");
}

TEST_F(BancoNaPasta, DataDoBackupGravadaNaLinhaDeParametros)
{
    conecta(banco);
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, DATA_BACKUP) values (1, 'ESCRITÓRIO', '2024-01-02')"));
    gravaDataBackup(*dm);
    EXPECT_EQ(confirmado(QStringLiteral("select DATA_BACKUP from O_VARIAVEL")).toDate(), QDate(2024, 3, 5));
}

TEST_F(BancoNaPasta, CopiaQueFalhaLiberaOBancoDoEstadoDeBackup)
{
    conecta(banco);
    const QString semPasta = QDir(pasta()).filePath(QStringLiteral("nao/existe/kordex.gdb"));
    EXPECT_THROW(copiaConsistente(dm->DB_Main, banco, semPasta), DbError);
    EXPECT_EQ(scalar(QStringLiteral("select MON$BACKUP_STATE from MON$DATABASE")).toInt(), 0);
    EXPECT_FALSE(QFile::exists(banco + QStringLiteral(".delta")));
    // And the next copy goes through.
    const QString copia = QDir(pasta()).filePath(QStringLiteral("copia.gdb"));
    copiaConsistente(dm->DB_Main, banco, copia);
    EXPECT_GT(QFileInfo(copia).size(), 0);
}

TEST_F(BancoNaPasta, RestauracaoDeUmBancoMaisNovoTrocaOArquivoComAConexaoFechada)
{
    conecta(banco);
    openContext();
    // The archive holds the database as it is now, dated after the live file.
    QTemporaryDir arquivada;
    const QString copia = arquivada.filePath(QStringLiteral("kordex.gdb"));
    copiaConsistente(dm->DB_Main, banco, copia);
    {
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
    }
    TBackupFile escritor;
    ASSERT_TRUE(escritor.Backup({copia}, arquivada.filePath(QStringLiteral("Kordex.bck"))));
    // Work done after the archive was taken, which the restore takes back.
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'DEPOIS')"));

    RestauracaoGeral r(dm.get());
    r.arquivador.RestoreMode = rmNewer;
    ASSERT_EQ(r.restaura(arquivada.filePath(QStringLiteral("Kordex.bck")), pasta()), RestauracaoGeral::Resultado::Feito);
    EXPECT_EQ(r.arquivador.FilesDone(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_EMPRESA")).toInt(), 1);
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), Company);
}
