#include "platform/ui/ModuleRegistry.h"
#include "app/UEditor.h"
#include "app/URemoto.h"
#include "backup/UBackupFile.h"
#include "tests/app/remoto_fixture.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDirIterator>
#include <QLineEdit>

using namespace kx::app;
using kx::ui::ModuleRegistry;
using kx::ui::Button;

TEST(RemotoNomesTest, CustomerCodeAndArchiveNames)
{
    struct Case { const char *boleto; const char *razao; const char *nome; };
    const Case cases[] = {
        {"  0123 texto do boleto", "ABC", "BK0123ABC            .BCK"},
        {"0042", "ESCRITORIO CONTABIL SILVA LTDA", "BK0042ESCRITORIO CONT.BCK"},
        {"77", "A.B-C/D", "BK77ABCD           .BCK"},
    };
    for (const Case &c : cases) {
        const QString codigo = codigoCliente(QString::fromUtf8(c.boleto));
        EXPECT_EQ(nomeArquivoBackup(codigo, QString::fromUtf8(c.razao)), QString::fromUtf8(c.nome)) << c.razao;
    }
    EXPECT_EQ(nomeCopiaAnterior(QStringLiteral("BK0123ABC            .BCK"), 3), QStringLiteral("BK30123ABC            .BCK"));
}

TEST(RemotoNomesTest, UploadOfferedAtExitByFrequencyAndFolder)
{
    const QDateTime agora(QDate(2024, 3, 5), QTime(10, 0));
    const QString local = QStringLiteral("C:\\Kordex\\");
    struct Case { QString pasta; const char *bk; QDate data; bool oferece; bool naoEscolhido; };
    const Case cases[] = {
        {local, "D", QDate(2024, 3, 4), true, false},
        {local, "D", QDate(2024, 3, 5), false, false},
        {local, "S", QDate(2024, 2, 27), true, false},  // seventh day after, any hour
        {local, "S", QDate(2024, 2, 28), false, false},
        {local, "M", QDate(2024, 2, 4), true, false},
        {local, "M", QDate(2024, 2, 5), false, false},
        {local, "", QDate(2024, 3, 5), true, true},
        {local, "X", QDate(2024, 3, 5), true, true},
        {QStringLiteral("C:\\Arquivos de programas\\Kordex\\"), "D", QDate(2020, 1, 1), false, false},
        {QStringLiteral("\\\\servidor\\kordex\\"), "D", QDate(2020, 1, 1), false, false},
        {QStringLiteral("//servidor/kordex/"), "D", QDate(2020, 1, 1), false, false},
        {QStringLiteral("/opt/kordex/"), "D", QDate(2024, 3, 1), true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pasta.toStdString() + " " + c.bk + " " + c.data.toString().toStdString());
        const OfertaBackup o = ofertaNaSaida(c.pasta, QString::fromLatin1(c.bk), c.data, agora);
        EXPECT_EQ(o.oferece, c.oferece);
        EXPECT_EQ(o.naoEscolhido, c.naoEscolhido);
        if (o.oferece && !o.naoEscolhido)
            EXPECT_TRUE(o.mensagem.contains(QStringLiteral("A ultima data que foi feito o BK: ")
                                            + c.data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(".\r\r")));
        if (o.naoEscolhido)
            EXPECT_TRUE(o.mensagem.contains(QStringLiteral("e será sugerido backup Mensal")));
    }
}

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with the database files and a loopback FTP server with
// the maker's folders.
class RemotoTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        ASSERT_TRUE(ftp.start({QStringLiteral("clientes/backup"), QStringLiteral("atualizacao")}))
            << ftp.server.log().toStdString();
        pasta = program.path() + QLatin1Char('/');
        for (const char *f : {"kordex.gdb", "kordexc.sql", "TabTxtC.txt"})
            kxtest::writeFile(pasta + QString::fromLatin1(f), QByteArray("conteudo de ") + f);
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, TEXTO_BOLETO, BK, DATA_BACKUP) "
                            "values (1, 'ESCRITORIO MODELO', '0123', 'M', '2024-01-10')"));
        dm->OS_Variavel->open();
    }

    ServidorRemoto servidor(const QString &senha = QStringLiteral("senha-ftp")) const
    {
        ServidorRemoto s = ftp.servidor(senha);
        s.pastaBackup = QStringLiteral("clientes/backup");
        s.pastaAtualizacao = QStringLiteral("atualizacao");
        s.servidorAtualizacao = QStringLiteral("atualiza.vorlament.local");
        return s;
    }

    QDate dataBackup()
    {
        return scalar(QStringLiteral("select DATA_BACKUP from O_VARIAVEL")).toDate();
    }

    const QString arquivo = QStringLiteral("BKESCRITORIO MODE.BCK").replace(0, 2, QStringLiteral("BK0123"));
    LoopbackFtp ftp;
    QString pasta;
};

} // namespace

// Each upload keeps the newest archive in Backup and moves the earlier ones
// one place on in Backup_anteriores_enviados; the seventh oldest is lost.
TEST_F(RemotoTest, UploadsRotateTheOlderCopies)
{
    ASSERT_EQ(arquivo, QStringLiteral("BK0123ESCRITORIO MODE.BCK"));
    const QString anteriores = pasta + QStringLiteral("Backup_anteriores_enviados/");
    QDir().mkpath(anteriores);
    for (int n = 1; n <= 6; ++n)
        kxtest::writeFile(anteriores + nomeCopiaAnterior(arquivo, n), QByteArray("copia ") + QByteArray::number(n));

    QByteArray enviados[2];
    for (int rodada = 0; rodada < 2; ++rodada) {
        SCOPED_TRACE(rodada);
        kxtest::writeFile(pasta + QStringLiteral("kordexc.sql"), QByteArray("versao ") + QByteArray::number(rodada));
        kx::test::ScriptedDialogs script;
        script.answer(Button::Yes).answer(Button::Ok);
        TransferenciasRemotas t(servidor(), pasta);
        QStringList memo;
        t.onLog = [&](const QString &l) { memo << l; };
        t.btnEnviarClick(QStringLiteral("N"));
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_EQ(script.shown().at(0).text, mensagemEnvioPeloUsuario());
        EXPECT_EQ(script.shown().at(1).text, QStringLiteral("Arquivo enviado com sucesso !!!"));
        EXPECT_TRUE(memo.contains(QStringLiteral("Enviando back-up para Vorlament")));

        enviados[rodada] = fileBytes(pasta + QStringLiteral("Backup/") + arquivo);
        ASSERT_FALSE(enviados[rodada].isEmpty());
        EXPECT_EQ(fileBytes(ftp.path(QStringLiteral("clientes/backup/") + arquivo)), enviados[rodada]);
        EXPECT_EQ(QDir(pasta + QStringLiteral("Backup")).entryList(QDir::Files).size(), 1);
        EXPECT_EQ(dataBackup(), QDate(2024, 3, 5));

        // The archive holds the three files as they were.
        QTemporaryDir restored;
        kx::backup::TBackupFile reader;
        ASSERT_TRUE(reader.Restore(pasta + QStringLiteral("Backup/") + arquivo, restored.path()));
        QDirIterator it(restored.path(), {QStringLiteral("kordexc.sql")}, QDir::Files, QDirIterator::Subdirectories);
        ASSERT_TRUE(it.hasNext());
        EXPECT_EQ(fileBytes(it.next()), QByteArray("versao ") + QByteArray::number(rodada));
    }
    // First upload: no earlier archive, copies 1..5 moved to 2..6.
    // Second upload: the first archive became copy 1, the rest one further.
    EXPECT_EQ(fileBytes(anteriores + nomeCopiaAnterior(arquivo, 1)), enviados[0]);
    EXPECT_EQ(fileBytes(anteriores + nomeCopiaAnterior(arquivo, 2)), QByteArray("copia 1"));
    EXPECT_EQ(fileBytes(anteriores + nomeCopiaAnterior(arquivo, 3)), QByteArray("copia 1"));
    EXPECT_EQ(fileBytes(anteriores + nomeCopiaAnterior(arquivo, 4)), QByteArray("copia 2"));
    EXPECT_EQ(fileBytes(anteriores + nomeCopiaAnterior(arquivo, 5)), QByteArray("copia 3"));
    EXPECT_EQ(fileBytes(anteriores + nomeCopiaAnterior(arquivo, 6)), QByteArray("copia 4"));
}

// A refused connection or upload leaves DATA_BACKUP alone, so the next exit
// offers the copy again; answering No at exit sends nothing.
TEST_F(RemotoTest, FailedOrDeclinedUploadDoesNotStampTheDate)
{
    {
        kx::test::ScriptedDialogs script;
        script.answer(Button::Yes).answer(Button::Ok);
        TransferenciasRemotas t(servidor(QStringLiteral("errada")), pasta);
        t.btnEnviarClick(QStringLiteral("N"));
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_EQ(script.shown().at(1).messageKind, kx::ui::MessageKind::Error);
        EXPECT_EQ(dataBackup(), QDate(2024, 1, 10));
        EXPECT_FALSE(QFile::exists(ftp.path(QStringLiteral("clientes/backup/") + arquivo)));
    }
    {
        // The folder the upload goes to does not exist on the server.
        ServidorRemoto s = servidor();
        s.pastaBackup = QStringLiteral("nao/existe");
        kx::test::ScriptedDialogs script;
        script.answer(Button::Yes).answer(Button::Ok);
        TransferenciasRemotas t(s, pasta);
        t.btnEnviarClick(QStringLiteral("N"));
        EXPECT_EQ(dataBackup(), QDate(2024, 1, 10));
    }
    QDir(pasta + QStringLiteral("Backup")).removeRecursively();
    {
        kx::test::ScriptedDialogs script;
        script.answer(Button::No);
        TransferenciasRemotas t(servidor(), pasta);
        t.btnEnviarClick(QStringLiteral("S")); // monthly, last copy in January: offered
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_TRUE(script.shown().at(0).text.contains(QStringLiteral("Foi escolhido o parâmetro backup Mensal")));
        EXPECT_EQ(dataBackup(), QDate(2024, 1, 10));
        EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("Backup/") + arquivo));
    }
}

TEST_F(RemotoTest, NoFrequencyChosenSetsMonthly)
{
    exec(QStringLiteral("update O_VARIAVEL set BK = null, ENVIA = 'N'"));
    dm->OS_Variavel->close();
    dm->OS_Variavel->open();
    kx::test::ScriptedDialogs script;
    script.answer(Button::No);
    TransferenciasRemotas t(servidor(), pasta);
    t.btnEnviarClick(QStringLiteral("S"));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown().at(0).text.contains(QStringLiteral("Ainda não foi escolhido a opção de BK")));
    EXPECT_EQ(scalar(QStringLiteral("select BK from O_VARIAVEL")).toString(), QStringLiteral("M"));
    EXPECT_EQ(scalar(QStringLiteral("select ENVIA from O_VARIAVEL")).toString(), QStringLiteral("S"));
    EXPECT_EQ(dataBackup(), QDate(2024, 3, 5));
}

// Without a configured server the exit offers nothing and archives nothing;
// the button and the update download say so before any work.
TEST_F(RemotoTest, WithoutAServerNothingIsArchivedOrAsked)
{
    const QString atualizacao = pasta + QStringLiteral("LKORDEX.EXE");
    kxtest::writeFile(atualizacao, QByteArray("programa anterior"));
    struct Caso { const char *acao; int mensagens; };
    for (const Caso &c : {Caso{"saida", 0}, Caso{"botao", 1}, Caso{"atualizacao", 1}}) {
        SCOPED_TRACE(c.acao);
        kx::test::ScriptedDialogs script;
        for (int i = 0; i < c.mensagens; ++i)
            script.answer(Button::Ok);
        TransferenciasRemotas t(ServidorRemoto{}, pasta);
        const QString acao = QString::fromLatin1(c.acao);
        if (acao == QLatin1String("saida"))
            t.btnEnviarClick(QStringLiteral("S"));
        else if (acao == QLatin1String("botao"))
            t.btnEnviarClick(QStringLiteral("N"));
        else
            t.btnAtualizarClick();
        ASSERT_EQ(script.shown().size(), c.mensagens);
        if (c.mensagens > 0) {
            EXPECT_EQ(script.shown().at(0).messageKind, kx::ui::MessageKind::Error);
            EXPECT_EQ(script.shown().at(0).text, ServidorRemoto::naoConfigurado());
        }
        EXPECT_FALSE(QDir(pasta + QStringLiteral("Backup")).exists());
        EXPECT_FALSE(QDir(pasta + QStringLiteral("Backup_anteriores_enviados")).exists());
        EXPECT_EQ(dataBackup(), QDate(2024, 1, 10));
        EXPECT_EQ(scalar(QStringLiteral("select BK from O_VARIAVEL")).toString(), QStringLiteral("M"));
        EXPECT_EQ(fileBytes(atualizacao), QByteArray("programa anterior"));
    }
}

// The update runs only when its detached signature verifies against the
// public key shipped in the program folder.
TEST_F(RemotoTest, UpdateRunsOnlyWithAValidSignature)
{
    QTemporaryDir keys;
    ASSERT_TRUE(kxtest::openssl(QStringLiteral("genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out chave.pem"), keys.path()));
    ASSERT_TRUE(kxtest::openssl(QStringLiteral("pkey -in chave.pem -pubout -out publica.pem"), keys.path()));
    ASSERT_TRUE(QFile::copy(keys.filePath(QStringLiteral("publica.pem")), pasta + TransferenciasRemotas::chavePublicaAtualizacao()));
    const QString remoto = ftp.path(QStringLiteral("atualizacao/LKORDEX.EXE"));
    const QByteArray programa("#!/bin/sh\necho nova versao\n");
    kxtest::writeFile(keys.filePath(QStringLiteral("LKORDEX.EXE")), programa);
    ASSERT_TRUE(kxtest::openssl(QStringLiteral("dgst -sha256 -sign chave.pem -out LKORDEX.EXE.sig LKORDEX.EXE"), keys.path()));
    QFile::copy(keys.filePath(QStringLiteral("LKORDEX.EXE")), remoto);
    QFile::copy(keys.filePath(QStringLiteral("LKORDEX.EXE.sig")), remoto + QStringLiteral(".sig"));

    const QString destino = pasta + QStringLiteral("LKORDEX.EXE");
    struct Case { QByteArray servido; QString servidorDigitado; bool executa; QString mensagem; };
    const Case cases[] = {
        {programa, QStringLiteral("atualiza.vorlament.local"), true,
         QStringLiteral("Arquivo salvo em: ") + destino + QStringLiteral(", deseja executar a atualização agora ?")},
        {programa + "rm -rf ~\n", QStringLiteral("atualiza.vorlament.local"), false,
         QStringLiteral("A atualização baixada não tem uma assinatura válida da Vorlament e foi recusada. Nada foi instalado.")},
        {programa, QStringLiteral("outro.servidor"), false,
         QStringLiteral("Não foi possível conectar ao servidor da atualização!")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mensagem.toStdString());
        kxtest::writeFile(remoto, c.servido);
        kx::test::ScriptedDialogs script;
        script.input(c.servidorDigitado).file(QString()).answer(c.executa ? Button::Yes : Button::Ok);
        TransferenciasRemotas t(servidor(), pasta);
        QString executado;
        t.onExecutar = [&](const QString &p) { executado = p; };
        t.btnAtualizarClick();
        ASSERT_EQ(script.shown().size(), 3);
        EXPECT_EQ(script.shown().at(0).caption, QStringLiteral("Servidor da atualização"));
        EXPECT_TRUE(script.shown().at(0).text.startsWith(QStringLiteral("atualiza.vorlament.local\n")));
        EXPECT_EQ(script.shown().at(2).text, c.mensagem);
        EXPECT_EQ(executado, c.executa ? destino : QString());
        EXPECT_EQ(fileBytes(destino), c.executa ? programa : QByteArray());
    }
}

// The main window opens the services by these names.
TEST(RemotoRegistroTest, ServicesAreRegisteredUnderTheMainWindowsNames)
{
    ModuleRegistry::limpa();
    registraServicos();
    for (const char *nome : {"TFEditor", "TFrmEmail", "TCalculatorForm", "TOF_Parametros", "TOF_Suporte",
                             "btnEnviarClick", "btnAtualizarClick"})
        EXPECT_TRUE(ModuleRegistry::registrado(QString::fromLatin1(nome))) << nome;

    // F9: the editor opens empty with Tag 0.
    kx::test::ScriptedDialogs script;
    QString titulo;
    int tag = -1;
    script.form(QStringLiteral("kx::app::TFEditor"), [&](QDialog *d) {
        auto *ed = static_cast<TFEditor *>(d);
        titulo = ed->fileName();
        tag = ed->Tag();
        d->close();
    });
    EXPECT_TRUE(ModuleRegistry::abreSeRegistrado(QStringLiteral("TFEditor"), nullptr, 0));
    EXPECT_EQ(titulo, TFEditor::titulo());
    EXPECT_EQ(tag, 0);

    // A module's text report: Editor.txt with Tag 1 at the font size it gives.
    QString fonte;
    script.form(QStringLiteral("kx::app::TFEditor"), [&](QDialog *d) {
        auto *ed = static_cast<TFEditor *>(d);
        fonte = ed->FontSize->text();
        tag = ed->Tag();
        EXPECT_FALSE(ed->property("FontSize").isValid());
        d->close();
    });
    EXPECT_TRUE(ModuleRegistry::abreSeRegistrado(QStringLiteral("TFEditor"), nullptr, 1,
                                                 {{QStringLiteral("FontSize"), QStringLiteral("7")}}));
    EXPECT_EQ(fonte, QStringLiteral("7"));
    EXPECT_EQ(tag, 1);
    ModuleRegistry::limpa();
}
