#include "app/UEMail.h"
#include "platform/cert/SecretStore.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/data/dm_fixture.h"
#include "tests/platform/net/LocalServers.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace kx::app;

TEST(EmailSubjectTest, CounterAfterTheFirstDashGoesUpByOne)
{
    struct Case { const char *in; const char *out; };
    const Case cases[] = {
        {"Folha de pagamento - 3", "Folha de pagamento - 4"},
        {"Folha - Março", "Folha - 1"},           // not a number: counts from 0
        {"Folha - 123456", "Folha - 12346"},      // only five characters are read
        {"Folha - 7 - 2024", "Folha - 1"},        // "7 - 2" is not a number
        {"Folha - 12", "Folha - 13"},
        {"Balancete", "Balancete"},               // no counter
        {"Recibo-3", "Recibo-3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(avancaAssunto(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(EmailSubjectTest, CharsetListPositions)
{
    const QStringList &names = mailCharsets();
    ASSERT_EQ(names.size(), 108);
    EXPECT_EQ(names.at(0), QStringLiteral("ISO_8859_1"));
    EXPECT_EQ(names.at(15), QStringLiteral("CP1252"));
    EXPECT_EQ(names.at(27), QStringLiteral("UTF_8"));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

namespace {

class EmailFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        kx::sys::setProgramFolder(dir.path() + QLatin1Char('/'));
    }
    void TearDown() override { kx::sys::setProgramFolder(QString()); }

    void writeIni(const QByteArray &text)
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QString ini() const { return dir.filePath(QStringLiteral("kordex.ini")); }

    // Shows the form, runs the body while it is open, then closes it.
    void withForm(TFrmEmail &form, const std::function<void(TFrmEmail &)> &body)
    {
        form.setIniPath(ini());
        form.setSecretStore(&secrets);
        kx::test::ScriptedDialogs script;
        script.form(QStringLiteral("kx::app::TFrmEmail"), [&](QDialog *d) {
            body(*static_cast<TFrmEmail *>(d));
            d->close();
        });
        form.showModal();
    }

    QTemporaryDir dir;
    QTemporaryDir secretsDir;
    kx::cert::SecretStore secrets{secretsDir.path() + QStringLiteral("/secrets")};
};

} // namespace

TEST_F(EmailFormTest, SettingsFromIniWithDefaultsAndTlsRule)
{
    struct Case {
        QByteArray ini;
        QString host, port, fromName;
        bool tls, ssl;
        int defaultCharset, ideCharset;
    };
    const Case cases[] = {
        // No [Email] section: the defaults, TLS ticked by the opening rule.
        {"[Outro]\nX=1\n", QString(), QStringLiteral("587"), QStringLiteral("vorlament"), true, false, 27, 15},
        // Both switches off in the file: TLS ticked anyway.
        {"[Email]\nHost=smtp.escritorio.com.br\nPort=465\nTLS=0\nSSL=0\nFromName=Escritorio\nDefaultCharset=0\nIdeCharset=3\n",
         QStringLiteral("smtp.escritorio.com.br"), QStringLiteral("465"), QStringLiteral("Escritorio"), true, false, 0, 3},
        {"[Email]\nSSL=1\n", QString(), QStringLiteral("587"), QStringLiteral("vorlament"), false, true, 27, 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ini.constData());
        writeIni(c.ini);
        TFrmEmail form;
        withForm(form, [&](TFrmEmail &f) {
            EXPECT_EQ(f.edtHost->text(), c.host);
            EXPECT_EQ(f.edtPorta->text(), c.port);
            EXPECT_EQ(f.edtFromName->text(), c.fromName);
            EXPECT_EQ(f.chkTLS->isChecked(), c.tls);
            EXPECT_EQ(f.chkSSL->isChecked(), c.ssl);
            EXPECT_EQ(f.cbbDefaultCharset->currentIndex(), c.defaultCharset);
            EXPECT_EQ(f.cbbIdeCharSet->currentIndex(), c.ideCharset);
            EXPECT_TRUE(f.edtFrom->text().isEmpty()); // no built-in account
        });
    }
}

// A password written in kordex.ini leaves the file for the secret store and
// is never put in the form's edit.
TEST_F(EmailFormTest, PasswordMovesFromIniToSecretStoreAndIsNeverShown)
{
    writeIni("[Email]\nUser=contato@escritorio.com.br\nPass=segredo123\n");
    TFrmEmail form;
    withForm(form, [&](TFrmEmail &f) {
        EXPECT_TRUE(f.edtSenha->text().isEmpty());
        f.chkMostraSenha->setChecked(true);
        EXPECT_TRUE(f.edtSenha->displayText().isEmpty());
        EXPECT_EQ(f.edtSenha->placeholderText(), QStringLiteral("(senha gravada)"));
        f.edtSenha->setText(QStringLiteral("abc"));
        EXPECT_EQ(f.edtSenha->displayText(), QStringLiteral("abc"));
        f.chkMostraSenha->setChecked(false);
        EXPECT_NE(f.edtSenha->displayText(), QStringLiteral("abc"));
    });
    EXPECT_EQ(secrets.value(EmailSettings::secretKey()), QStringLiteral("segredo123"));
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_FALSE(text.contains("segredo123"));
    EXPECT_TRUE(text.contains("contato@escritorio.com.br"));
}

TEST_F(EmailFormTest, PlaceholderAndAttachmentList)
{
    writeIni("");
    const QString file = dir.filePath(QStringLiteral("relatorio.pdf"));
    TFrmEmail form;
    form.ListBoxAnexos->addItems({QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.txt")});
    withForm(form, [&](TFrmEmail &f) {
        EXPECT_EQ(f.TextodoEmail->toPlainText(), TFrmEmail::placeholder());
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.TextodoEmail->setFocus();
        QTest::mouseClick(f.TextodoEmail->viewport(), Qt::LeftButton);
        EXPECT_TRUE(f.TextodoEmail->toPlainText().isEmpty());
        f.edtPara->setFocus();
        EXPECT_EQ(f.TextodoEmail->toPlainText(), TFrmEmail::placeholder());

        kx::test::ScriptedDialogs script;
        script.file(file).file(QString());
        f.btAnexarClick();
        f.btAnexarClick(); // cancelled: still logged
        EXPECT_EQ(f.ListBoxAnexos->count(), 3);
        EXPECT_EQ(f.ListBox1->count(), 2);
        EXPECT_EQ(f.ListBox1->item(1)->text(), QStringLiteral("Arquivo anexado!!"));

        f.ListBoxAnexos->item(0)->setSelected(true);
        f.ListBoxAnexos->item(2)->setSelected(true);
        f.ListBoxAnexos->setFocus();
        QTest::keyClick(f.ListBoxAnexos, Qt::Key_Delete);
        ASSERT_EQ(f.ListBoxAnexos->count(), 1);
        EXPECT_EQ(f.ListBoxAnexos->item(0)->text(), QStringLiteral("/tmp/b.txt"));
    });
}

// A real send to a loopback SMTP peer: subject advanced, attachments in
// order, success logged only after the server took the message.
TEST_F(EmailFormTest, SendsToLoopbackServerWithAttachments)
{
    for (bool thread : {false, true}) {
        SCOPED_TRACE(thread);
        kxtest::FakeSmtpServer server({});
        writeIni(QStringLiteral("[Email]\nHost=127.0.0.1\nPort=%1\nFrom=escritorio@example.com\nUser=escritorio\n")
                     .arg(server.port()).toUtf8());
        ASSERT_TRUE(secrets.setValue(EmailSettings::secretKey(), QStringLiteral("s3nha")));
        const QString a1 = dir.filePath(QStringLiteral("Editor.txt"));
        const QString a2 = dir.filePath(QStringLiteral("folha.pdf"));
        kxtest::writeFile(a1, "RELATORIO\r\n");
        kxtest::writeFile(a2, "%PDF-1.4 conteudo");

        TFrmEmail form;
        form.edtPara->setText(QStringLiteral("cliente@example.com"));
        form.edtAssunto->setText(QStringLiteral("Folha de Pagamento - 3"));
        form.ListBoxAnexos->addItems({a1, a2});
        QString log;
        bool ok = false;
        withForm(form, [&](TFrmEmail &f) {
            f.chkTLS->setChecked(false); // loopback peer without TLS
            f.cbUsarThread->setChecked(thread);
            f.TextodoEmail->setPlainText(QStringLiteral("Segue a folha."));
            f.btEnviaClick();
            QElapsedTimer t;
            t.start();
            while (f.sending() && t.elapsed() < 20000)
                QTest::qWait(20);
            QTest::qWait(50);
            log = f.mLog->toPlainText();
            ok = f.lastSendOk();
            EXPECT_EQ(f.edtAssunto->text(), QStringLiteral("Folha de Pagamento - 4"));
            EXPECT_EQ(f.ProgressBar1->value(), 0);
        });
        server.finish();
        EXPECT_TRUE(ok);
        EXPECT_EQ(server.recipients, QList<QByteArray>{"<cliente@example.com>"});
        EXPECT_EQ(server.authPlain, QByteArray("\0escritorio\0s3nha", 17));
        const QByteArray data = server.data;
        EXPECT_TRUE(data.contains("Subject: Folha de Pagamento - 4")) << data.left(400).constData();
        const qsizetype p1 = data.indexOf("filename=\"Editor.txt\"");
        const qsizetype p2 = data.indexOf("filename=\"folha.pdf\"");
        EXPECT_GT(p1, 0);
        EXPECT_GT(p2, p1);
        EXPECT_TRUE(data.contains("Content-Description: DANFE"));
        EXPECT_TRUE(data.contains(QByteArray("RELATORIO\r\n").toBase64()));
        EXPECT_TRUE(log.startsWith(QStringLiteral("Antes de Enviar o email: Folha de Pagamento - 4\n"
                                                  "Iniciando processo de envio.\n   Folha de Pagamento - 4\n")))
            << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Enviando dados.\n   Folha de Pagamento - 4")));
        EXPECT_TRUE(log.endsWith(QStringLiteral("Depois de Enviar o email: Folha de Pagamento - 4\n"
                                                "Enviar >>>\nE-mail enviado com sucesso !!!Enviar >>>")))
            << log.toStdString();
    }
}

TEST_F(EmailFormTest, FailedSendIsReportedAsFailed)
{
    kxtest::FakeSmtpServer::Options options;
    options.refuseRecipient = true;
    kxtest::FakeSmtpServer server(options);
    writeIni(QStringLiteral("[Email]\nHost=127.0.0.1\nPort=%1\nFrom=escritorio@example.com\n").arg(server.port()).toUtf8());
    TFrmEmail form;
    form.edtPara->setText(QStringLiteral("ninguem@example.com"));
    form.edtAssunto->setText(QStringLiteral("Aviso"));
    QString log;
    QStringList messages;
    withForm(form, [&](TFrmEmail &f) {
        f.chkTLS->setChecked(false);
        kx::test::ScriptedDialogs script;
        script.answer(kx::ui::Button::Ok);
        f.btEnviaClick();
        log = f.mLog->toPlainText();
        EXPECT_FALSE(f.lastSendOk());
        for (const auto &s : script.shown())
            messages << s.text;
    });
    server.finish();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).startsWith(QStringLiteral("O e-mail não foi enviado."))) << messages.at(0).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("*** Erro ao Enviar o email: Aviso")));
    EXPECT_FALSE(log.contains(QStringLiteral("sucesso")));
    EXPECT_FALSE(log.contains(QStringLiteral("Depois de Enviar")));
}

namespace {

class EmailEmpresaTest : public DmTest
{
};

} // namespace

// An empty "Para" proposes the working company's address; a filled one is kept.
TEST_F(EmailEmpresaTest, EmptyRecipientTakesTheWorkingCompanysAddress)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, EMAIL, MULTA, JUROS, MORA_DIARIA) "
                        "values (7, 'PADARIA', '  padaria@example.com ', 2, 1, 0.033)"));
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), 7);
    kx::cert::SecretStore secrets(program.path() + QStringLiteral("/segredos"));
    struct Case { QString para; QString esperado; };
    for (const Case &c : {Case{QString(), QStringLiteral("padaria@example.com")},
                          Case{QStringLiteral("   "), QStringLiteral("padaria@example.com")},
                          Case{QStringLiteral("contador@example.com"), QStringLiteral("contador@example.com")}}) {
        TFrmEmail form;
        form.setSecretStore(&secrets);
        form.edtPara->setText(c.para);
        QString para;
        kx::test::ScriptedDialogs script;
        script.form(QStringLiteral("kx::app::TFrmEmail"), [&](QDialog *d) {
            para = static_cast<TFrmEmail *>(d)->edtPara->text();
            d->close();
        });
        form.showModal();
        EXPECT_EQ(para, c.esperado);
    }
}

// A module hands its files over as the form's properties before showing it.
TEST_F(EmailFormTest, AttachmentsAndRecipientGivenByTheOpener)
{
    writeIni("");
    const QStringList files{dir.filePath(QStringLiteral("BOLETO_1.PDF")), dir.filePath(QStringLiteral("BOLETO_2.PDF"))};
    TFrmEmail form;
    form.ListBoxAnexos->addItem(QStringLiteral("/tmp/antigo.txt"));
    ASSERT_TRUE(form.setProperty("anexos", files));
    ASSERT_TRUE(form.setProperty("para", QStringLiteral("compras@mercado.com.br")));
    withForm(form, [&](TFrmEmail &f) {
        ASSERT_EQ(f.ListBoxAnexos->count(), 2);
        EXPECT_EQ(f.ListBoxAnexos->item(0)->text(), files.at(0));
        EXPECT_EQ(f.ListBoxAnexos->item(1)->text(), files.at(1));
        EXPECT_EQ(f.edtPara->text(), QStringLiteral("compras@mercado.com.br"));
    });
    EXPECT_EQ(form.property("anexos").toStringList(), files);
}
