#include "common/KordexIni.h"
#include "platform/cert/SecretStore.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kx::KordexIni;

namespace {

class KordexIniTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString at(const char *rel) const { return QDir(dir.path()).filePath(QString::fromLatin1(rel)); }

    void write(const QByteArray &text)
    {
        QFile f(at("kordex.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir dir;
};

TEST_F(KordexIniTest, TheProgramFoldersFileWithTheInstallationsDefaults)
{
    kx::sys::setProgramFolder(dir.path());
    const KordexIni ini;
    kx::sys::setProgramFolder(QString());
    EXPECT_EQ(ini.path(), at("kordex.ini"));

    kx::cert::SecretStore secrets(at("segredos"));
    EXPECT_EQ(ini.databaseUser(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(ini.databasePassword(), QStringLiteral("plumbfowl"));
    EXPECT_EQ(ini.hostedPlaceholder(), QStringLiteral("000.000.000.0"));
    EXPECT_TRUE(ini.hostedServer().isEmpty());
    EXPECT_TRUE(ini.noticesAddress().isEmpty());
    EXPECT_EQ(ini.initialAdminPassword(), QStringLiteral("QUBEX"));
    EXPECT_TRUE(ini.supportPasswordHash().isEmpty());
    EXPECT_TRUE(ini.supportPhone().isEmpty());
    EXPECT_EQ(ini.certificateFolder(), at("Certificados"));
    EXPECT_EQ(ini.fapAddress(), QStringLiteral("https://www2.dataprev.gov.br/FapWeb/pages/login.xhtml"));
    EXPECT_EQ(ini.nisRegistrationAddress(), QStringLiteral("https://www.caixa.gov.br/cadastros/nis/Paginas/default.aspx"));
    EXPECT_EQ(ini.connectivityPortalAddress(), QStringLiteral("https://conectividadesocial.caixa.gov.br"));
    EXPECT_TRUE(ini.nisValidationAddress().isEmpty());
    EXPECT_EQ(ini.grcsAddress(), QStringLiteral("https://sindical.caixa.gov.br/SITRS/login.do"));
    EXPECT_EQ(ini.receitaFederalAddress(), QStringLiteral("www.gov.br/receitafederal"));
    EXPECT_TRUE(ini.programFolders().isEmpty());
    EXPECT_TRUE(ini.statementArea().isEmpty());
    EXPECT_EQ(ini.cnpjFornecedorFolha(), QStringLiteral("00000000000000"));
    EXPECT_TRUE(ini.desenvolvedor().nome.isEmpty());
    EXPECT_EQ(ini.svaDownloadAddress(),
              QStringLiteral("http://www.receita.fazenda.gov.br/previdencia/ArquivosDigitais/default.htm"));
    EXPECT_TRUE(ini.desenvolvedor().cnpj.isEmpty());

    const kx::ServidorRemoto server = ini.servidorRemoto(&secrets);
    EXPECT_FALSE(server.configurado());
    EXPECT_EQ(server.ftp.port, 21);
    EXPECT_TRUE(server.ftp.passive);

    const kx::EmailSettings mail = ini.email(&secrets);
    EXPECT_EQ(mail.fromName, QStringLiteral("vorlament"));
    EXPECT_EQ(mail.port, QStringLiteral("587"));
    EXPECT_FALSE(mail.tls);
    EXPECT_EQ(mail.defaultCharset, 27);
    EXPECT_EQ(mail.ideCharset, 15);
    EXPECT_FALSE(mail.hasPassword);
    EXPECT_FALSE(QFile::exists(ini.path())) << "reading writes no file";
}

TEST_F(KordexIniTest, EveryKeyReadFromItsSection)
{
    write("[Banco]\r\nUsuario=KORDEX\r\nSenha=s3gr3d0\r\n"
          "[Servidor]\r\nMarcadorHospedado= 999.999.999.9XYZ \r\nEnderecoHospedado= bd.exemplo \r\n"
          "Avisos=https://avisos.exemplo/Avisos.txt\r\nHost= ftp.exemplo \r\nPort=2121\r\nUser=escritorio\r\n"
          "FTPS=true\r\nPastaAtualizacao=atu\r\nPastaBackup=bk\r\nPastaSuporte=sup\r\n"
          "PastaSchemaESocial=esocial\r\nPastaSchemaReinf=reinf\r\nPastaExtrato= extratos \r\n"
          "[Usuarios]\r\nSenhaInicial=Outra#1\r\n"
          "[Email]\r\nFrom=a@exemplo\r\nHost=smtp.exemplo\r\nPort=465\r\nSSL=1\r\nTLS=0\r\nDefaultCharset=15\r\n"
          "[Suporte]\r\nSenhaProventos= hash \r\nTelefone=(27) 3333-4444\r\n"
          "[Certificados]\r\nPasta=/certs\r\n[Enderecos]\r\nFAP=https://fap.exemplo\r\n"
          "CadastroNis=https://nis.exemplo\r\nConectividadeSocial=https://cns.exemplo\r\nValidadorNis= https://valida.exemplo \r\nGRCS=https://grcs.exemplo\r\n"
          "ReceitaFederal= receita.exemplo \r\nDownloadSva=https://sva.exemplo/baixa\r\n"
          "[Sefip]\r\nCnpjFornecedorFolha= 11222333000181 \r\n"
          "[Desenvolvedor]\r\nNome=SISTEMAS KORDEX LTDA\r\nCnpj=11222333000181\r\nContato=ANA SOUZA\r\nCpfResponsavel=12345678909\r\n"
          "Telefone1=2733334444\r\nTelefone2=27999998888\r\nEmail=suporte@kordex.exemplo\r\n");
    const KordexIni ini(at("kordex.ini"));
    kx::cert::SecretStore secrets(at("segredos"));
    EXPECT_EQ(ini.databaseUser(), QStringLiteral("KORDEX"));
    EXPECT_EQ(ini.databasePassword(), QStringLiteral("s3gr3d0"));
    EXPECT_EQ(ini.hostedPlaceholder(), QStringLiteral("999.999.999.9"));
    EXPECT_EQ(ini.hostedServer(), QStringLiteral("bd.exemplo"));
    EXPECT_EQ(ini.noticesAddress(), QStringLiteral("https://avisos.exemplo/Avisos.txt"));
    EXPECT_EQ(ini.initialAdminPassword(), QStringLiteral("Outra#1"));
    EXPECT_EQ(ini.supportPasswordHash(), QStringLiteral("hash"));
    EXPECT_EQ(ini.supportPhone(), QStringLiteral("(27) 3333-4444"));
    EXPECT_EQ(ini.certificateFolder(), QStringLiteral("/certs"));
    EXPECT_EQ(ini.fapAddress(), QStringLiteral("https://fap.exemplo"));
    EXPECT_EQ(ini.nisRegistrationAddress(), QStringLiteral("https://nis.exemplo"));
    EXPECT_EQ(ini.connectivityPortalAddress(), QStringLiteral("https://cns.exemplo"));
    EXPECT_EQ(ini.nisValidationAddress(), QStringLiteral("https://valida.exemplo"));
    EXPECT_EQ(ini.grcsAddress(), QStringLiteral("https://grcs.exemplo"));
    EXPECT_EQ(ini.receitaFederalAddress(), QStringLiteral("receita.exemplo"));
    EXPECT_EQ(ini.statementArea(), QStringLiteral("extratos"));
    EXPECT_EQ(ini.cnpjFornecedorFolha(), QStringLiteral("11222333000181"));
    EXPECT_EQ(ini.svaDownloadAddress(), QStringLiteral("https://sva.exemplo/baixa"));
    const kx::Desenvolvedor dev = ini.desenvolvedor();
    EXPECT_EQ(dev.nome, QStringLiteral("SISTEMAS KORDEX LTDA"));
    EXPECT_EQ(dev.cnpj, QStringLiteral("11222333000181"));
    EXPECT_EQ(dev.contato, QStringLiteral("ANA SOUZA"));
    EXPECT_EQ(dev.cpfResponsavel, QStringLiteral("12345678909"));
    EXPECT_EQ(dev.telefone1, QStringLiteral("2733334444"));
    EXPECT_EQ(dev.telefone2, QStringLiteral("27999998888"));
    EXPECT_EQ(dev.email, QStringLiteral("suporte@kordex.exemplo"));

    const kx::ServidorRemoto server = ini.servidorRemoto(&secrets);
    EXPECT_TRUE(server.configurado());
    EXPECT_EQ(server.ftp.host, QStringLiteral("ftp.exemplo"));
    EXPECT_EQ(server.ftp.port, 2121);
    EXPECT_EQ(server.ftp.user, QStringLiteral("escritorio"));
    EXPECT_TRUE(server.ftp.implicitTls);
    EXPECT_EQ(server.pastaAtualizacao, QStringLiteral("atu"));
    EXPECT_EQ(server.pastaBackup, QStringLiteral("bk"));
    EXPECT_EQ(server.pastaSuporte, QStringLiteral("sup"));
    EXPECT_EQ(server.pastaSchemaESocial, QStringLiteral("esocial"));
    EXPECT_EQ(server.pastaSchemaReinf, QStringLiteral("reinf"));
    EXPECT_EQ(server.servidorAtualizacao, QStringLiteral("ftp.exemplo")) << "the host when not named";

    const kx::EmailSettings mail = ini.email(&secrets);
    EXPECT_EQ(mail.from, QStringLiteral("a@exemplo"));
    EXPECT_EQ(mail.host, QStringLiteral("smtp.exemplo"));
    EXPECT_EQ(mail.port, QStringLiteral("465"));
    EXPECT_TRUE(mail.ssl);
    EXPECT_FALSE(mail.tls);
    EXPECT_EQ(mail.defaultCharset, 15);
}

// A password an office wrote in the file goes to the secret store and
// leaves the file; without a store it stays where it is.
TEST_F(KordexIniTest, HandWrittenPasswordsMoveToTheSecretStore)
{
    write("[Servidor]\r\nHost=ftp.exemplo\r\nPass=ftp123\r\n[Email]\r\nPass=mail123\r\n");
    const KordexIni ini(at("kordex.ini"));
    EXPECT_TRUE(ini.servidorRemoto(nullptr).ftp.password.isEmpty());
    EXPECT_TRUE(QSettings(ini.path(), QSettings::IniFormat).contains(QStringLiteral("Servidor/Pass")));

    kx::cert::SecretStore secrets(at("segredos"));
    EXPECT_EQ(ini.servidorRemoto(&secrets).ftp.password, QStringLiteral("ftp123"));
    EXPECT_TRUE(ini.email(&secrets).hasPassword);
    EXPECT_EQ(secrets.value(kx::EmailSettings::secretKey()), QStringLiteral("mail123"));
    QFile f(ini.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray left = f.readAll();
    EXPECT_FALSE(left.contains("ftp123"));
    EXPECT_FALSE(left.contains("mail123"));
    EXPECT_TRUE(left.contains("ftp.exemplo"));
}

// The support installation is the one where the file the setting names exists.
TEST_F(KordexIniTest, SupportInstallationByTheMarkerFile)
{
    QFile marca(at("suporte.marca"));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    struct Case {
        QByteArray servidor;
        QString marcador;
        bool suporte;
    };
    const QList<Case> cases{
        {"Host=ftp.exemplo\r\n", QString(), false},
        {"Host=ftp.exemplo\r\nMarcadorSuporte=  " + at("suporte.marca").toUtf8() + "  \r\n", at("suporte.marca"), true},
        {"Host=ftp.exemplo\r\nMarcadorSuporte=" + at("ausente.marca").toUtf8() + "\r\n", at("ausente.marca"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.servidor.toStdString());
        write("[Servidor]\r\n" + c.servidor);
        const kx::ServidorRemoto server = KordexIni(at("kordex.ini")).servidorRemoto(nullptr);
        EXPECT_EQ(server.marcadorSuporte, c.marcador);
        EXPECT_EQ(server.instalacaoSuporte(), c.suporte);
    }
}

TEST_F(KordexIniTest, ProgramFoldersInOrderUpToTheFirstMissingNumber)
{
    for (const char *p : {"vazia", "rfb", "outra"})
        QDir(dir.path()).mkpath(QString::fromLatin1(p));
    QFile exe(at("outra/sefip.exe"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    write("[Email]\nHost=127.0.0.1\n[Programas]\nPasta1=vazia\nPasta2=" + at("outra").toUtf8()
          + "\nPasta3=rfb\nPasta5=" + at("vazia").toUtf8() + "\n");
    const QStringList folders = KordexIni(at("kordex.ini")).programFolders();
    EXPECT_EQ(folders, (QStringList{at("vazia"), at("outra"), at("rfb")}));
    EXPECT_EQ(kx::sys::ProgramLocator(folders).find(QStringLiteral("SEFIP.EXE")), at("outra/sefip.exe"));
    EXPECT_TRUE(KordexIni(at("nao-existe.ini")).programFolders().isEmpty());
}

// The ministry's RAIS programs: beside the file unless configured; the
// yearly one in the folder of its base year.
TEST_F(KordexIniTest, RaisProgramsAndDeclarationsFolder)
{
    write("[Email]\nHost=127.0.0.1\n");
    const KordexIni padrao(at("kordex.ini"));
    EXPECT_EQ(padrao.raisProgram(QStringLiteral("2013")), at("GDRais2013/gdrais.bat"));
    EXPECT_EQ(padrao.raisGenericProgram(), at("Generico2013_v1.0/gdrais.bat"));
    EXPECT_EQ(padrao.raisDeclarationsFolder(), at("GDRais/declaracoes"));
    write("[Programas]\nRais=rais/{ano}/inicia.bat\nRaisGenerico=" + at("g2/gdrais.bat").toUtf8()
          + "\nDeclaracoesRais=decl\n");
    const KordexIni ini(at("kordex.ini"));
    EXPECT_EQ(ini.raisProgram(QStringLiteral(" 2024 ")), at("rais/2024/inicia.bat"));
    EXPECT_EQ(ini.raisGenericProgram(), at("g2/gdrais.bat"));
    EXPECT_EQ(ini.raisDeclarationsFolder(), at("decl"));
}

} // namespace
