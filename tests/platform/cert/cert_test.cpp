#include <gtest/gtest.h>

#include "platform/cert/CertificateDialog.h"
#include "platform/cert/CertificateStore.h"
#include "platform/cert/SecretStore.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <sys/stat.h>

using namespace kx::cert;

namespace {

struct Made {
    QByteArray pkcs12;
    QDateTime notBefore;
    QDateTime notAfter;
};

// A self-signed A1-like certificate, made here so no key material is shipped.
Made makePkcs12(const QByteArray &serialBytes, const QString &cn, const QString &password, int fromDays, int toDays)
{
    EVP_PKEY *key = EVP_RSA_gen(2048);
    X509 *cert = X509_new();
    X509_set_version(cert, 2);
    BIGNUM *bn = BN_bin2bn(reinterpret_cast<const unsigned char *>(serialBytes.constData()), int(serialBytes.size()), nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert));
    BN_free(bn);
    time_t now = time(nullptr);
    X509_time_adj_ex(X509_getm_notBefore(cert), fromDays, 0, &now);
    X509_time_adj_ex(X509_getm_notAfter(cert), toDays, 0, &now);
    X509_NAME *name = X509_get_subject_name(cert);
    const QByteArray cnUtf8 = cn.toUtf8();
    X509_NAME_add_entry_by_txt(name, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("BR"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(cnUtf8.constData()), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_set_pubkey(cert, key);
    X509_sign(cert, key, EVP_sha256());

    const QByteArray pass = password.toUtf8();
    PKCS12 *p12 = PKCS12_create(pass.constData(), "kordex", key, cert, nullptr, 0, 0, 0, 0, 0);
    unsigned char *der = nullptr;
    const int len = i2d_PKCS12(p12, &der);
    Made made{QByteArray(reinterpret_cast<const char *>(der), len),
              QDateTime::fromSecsSinceEpoch(now + qint64(fromDays) * 86400, Qt::UTC),
              QDateTime::fromSecsSinceEpoch(now + qint64(toDays) * 86400, Qt::UTC)};
    OPENSSL_free(der);
    PKCS12_free(p12);
    X509_free(cert);
    EVP_PKEY_free(key);
    return made;
}

bool writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

// Answers password prompts from a list and records the messages shown.
class Answers : public kx::ui::DialogService
{
public:
    QStringList passwords;
    QStringList messages;
    int prompts = 0;
    void message(kx::ui::MessageKind, const QString &text, const QString &) override { messages.append(text); }
    kx::ui::Button ask(kx::ui::MessageKind, const QString &, kx::ui::Buttons, const QString &) override { return kx::ui::Button::Cancel; }
    bool inputQuery(const QString &, const QString &, QString &) override { return false; }
    QString password(const QString &, const QString &) override
    {
        ++prompts;
        return passwords.isEmpty() ? QString() : passwords.takeFirst();
    }
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    bool preview(const QString &, const kx::ui::PaintPages &) override { return false; }
};

class Certificates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("certificados"));
        ASSERT_TRUE(QDir().mkpath(folder));
        company = makePkcs12(QByteArray::fromHex("0a1b2c3d4e5f"), QStringLiteral("EMPRESA TESTE LTDA:12345678000195"),
                             QStringLiteral("senha-empresa"), -1, 365);
        person = makePkcs12(QByteArray::fromHex("c0ffee"), QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("çenha"), -400, -30);
        ASSERT_TRUE(writeAll(folder + QStringLiteral("/empresa.pfx"), company.pkcs12));
        ASSERT_TRUE(writeAll(folder + QStringLiteral("/jose.p12"), person.pkcs12));
        ASSERT_TRUE(writeAll(folder + QStringLiteral("/leia-me.txt"), "not a certificate"));
    }

    QTemporaryDir dir;
    QString folder;
    Made company;
    Made person;
};

} // namespace

TEST(SecretStoreFile, KeptForTheOwnerOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/Kordex/segredos.json"));
    {
        SecretStore store(path);
        EXPECT_FALSE(store.contains(QStringLiteral("smtp")));
        ASSERT_TRUE(store.setValue(QStringLiteral("smtp"), QStringLiteral("s3nh@ção")));
        ASSERT_TRUE(store.setValue(QStringLiteral("certificado:empresa.pfx"), QStringLiteral("outra")));
    }
    EXPECT_EQ(modeOf(path), mode_t(0600));
    SecretStore again(path);
    EXPECT_EQ(again.value(QStringLiteral("smtp")), QStringLiteral("s3nh@ção"));
    EXPECT_EQ(again.value(QStringLiteral("certificado:empresa.pfx")), QStringLiteral("outra"));

    // An empty secret removes the key; the others stay.
    ASSERT_TRUE(again.setValue(QStringLiteral("smtp"), QString()));
    EXPECT_FALSE(again.contains(QStringLiteral("smtp")));
    EXPECT_TRUE(again.contains(QStringLiteral("certificado:empresa.pfx")));
    EXPECT_EQ(modeOf(path), mode_t(0600));

    // A copy that came back readable by others is tightened when read.
    ::chmod(QFile::encodeName(path).constData(), 0644);
    EXPECT_EQ(again.value(QStringLiteral("certificado:empresa.pfx")), QStringLiteral("outra"));
    EXPECT_EQ(modeOf(path), mode_t(0600));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));
}

TEST(SecretStoreFile, DefaultLivesOutsideTheProgramFolder)
{
    const QString path = SecretStore::defaultPath();
    EXPECT_FALSE(path.isEmpty());
    EXPECT_FALSE(path.startsWith(QCoreApplication::applicationDirPath() + QLatin1Char('/')));
}

TEST(Serial, NormalisedAndCompared)
{
    EXPECT_EQ(normalizeSerial(QStringLiteral(" 0a 1b 2c\t3d ")), QStringLiteral("0A1B2C3D"));
    const struct {
        const char *a;
        const char *b;
        bool same;
    } cases[] = {
        {"0A1B2C", "0a 1b 2c", true}, {"00C0FFEE", "C0FFEE", true}, {"C0FFEE", "C0FFEF", false}, {"", "", false}, {"00", "0", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sameSerial(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.same) << c.a << " " << c.b;
}

TEST_F(Certificates, ListedByHolderAndSerialOnceUnlocked)
{
    SecretStore secrets(dir.filePath(QStringLiteral("segredos.json")));
    CertificateStore store(folder, &secrets);

    QList<CertificateInfo> list = store.certificates();
    ASSERT_EQ(list.size(), 2);
    EXPECT_FALSE(list[0].unlocked);
    EXPECT_TRUE(list[0].serial.isEmpty());

    QString error;
    EXPECT_FALSE(store.unlock(folder + QStringLiteral("/empresa.pfx"), QStringLiteral("errada"), &error));
    EXPECT_EQ(error, QStringLiteral("Senha do certificado inválida."));
    EXPECT_FALSE(secrets.contains(CertificateStore::secretKey(folder + QStringLiteral("/empresa.pfx"))));
    EXPECT_FALSE(store.unlock(folder + QStringLiteral("/leia-me.txt"), QStringLiteral("x"), &error));

    ASSERT_TRUE(store.unlock(folder + QStringLiteral("/empresa.pfx"), QStringLiteral("senha-empresa"), &error)) << error.toStdString();
    ASSERT_TRUE(store.unlock(folder + QStringLiteral("/jose.p12"), QStringLiteral("çenha"), &error)) << error.toStdString();

    list = store.certificates();
    ASSERT_EQ(list.size(), 2);
    const CertificateInfo &e = list[0];
    EXPECT_TRUE(e.unlocked);
    EXPECT_EQ(e.holder, QStringLiteral("EMPRESA TESTE LTDA"));
    EXPECT_EQ(e.cnpj, QStringLiteral("12345678000195"));
    EXPECT_EQ(e.serial, QStringLiteral("0A1B2C3D4E5F"));
    EXPECT_LE(qAbs(e.validFrom.secsTo(company.notBefore)), 2);
    EXPECT_LE(qAbs(e.validTo.secsTo(company.notAfter)), 2);
    EXPECT_TRUE(e.isValidAt(QDateTime::currentDateTimeUtc()));

    const CertificateInfo &j = list[1];
    EXPECT_EQ(j.holder, QStringLiteral("JOSÉ DA SILVA"));
    EXPECT_TRUE(j.cnpj.isEmpty());
    EXPECT_EQ(j.serial, QStringLiteral("C0FFEE"));
    EXPECT_FALSE(j.isValidAt(QDateTime::currentDateTimeUtc()));

    LoadedCertificate loaded;
    ASSERT_TRUE(store.load(QStringLiteral("0a 1b 2c 3d 4e 5f"), &loaded, &error)) << error.toStdString();
    EXPECT_EQ(loaded.info.filePath, folder + QStringLiteral("/empresa.pfx"));
    EXPECT_TRUE(loaded.key && loaded.certificate);
    EXPECT_EQ(loaded.pkcs12, company.pkcs12);
    EXPECT_FALSE(store.load(QStringLiteral("DEADBEEF"), &loaded, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("DEADBEEF")));

    // The password kept is the one that opens the file, and only in the secret store.
    EXPECT_EQ(secrets.value(CertificateStore::secretKey(folder + QStringLiteral("/jose.p12"))), QStringLiteral("çenha"));
}

TEST_F(Certificates, DialogSelectsWithoutBeingShown)
{
    SecretStore secrets(dir.filePath(QStringLiteral("segredos.json")));
    CertificateStore store(folder, &secrets);
    ASSERT_TRUE(store.unlock(folder + QStringLiteral("/empresa.pfx"), QStringLiteral("senha-empresa")));

    Answers answers;
    kx::ui::DialogService *previous = kx::ui::setDialogService(&answers);

    {
        CertificateDialog dialog(store);
        ASSERT_EQ(dialog.list()->topLevelItemCount(), 2);
        EXPECT_EQ(dialog.list()->topLevelItem(0)->text(2), QStringLiteral("0A1B2C3D4E5F"));
        ASSERT_TRUE(dialog.selectSerial(QStringLiteral("0a1b2c3d4e5f")));
        EXPECT_FALSE(dialog.selectSerial(QStringLiteral("C0FFEE"))); // locked: not known by serial yet
        ASSERT_TRUE(dialog.choose());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.selectedSerial(), QStringLiteral("0A1B2C3D4E5F"));
        EXPECT_EQ(dialog.selected().info.cnpj, QStringLiteral("12345678000195"));
        EXPECT_EQ(answers.prompts, 0);
    }

    {
        // A locked certificate asks its password: a wrong one is refused, the right one kept.
        CertificateDialog dialog(store);
        ASSERT_TRUE(dialog.selectFile(folder + QStringLiteral("/jose.p12")));
        answers.passwords = {QStringLiteral("errada")};
        EXPECT_FALSE(dialog.choose());
        EXPECT_EQ(answers.messages, QStringList{QStringLiteral("Senha do certificado inválida.")});
        EXPECT_TRUE(dialog.selectedSerial().isEmpty());
        answers.passwords = {QStringLiteral("çenha")};
        ASSERT_TRUE(dialog.choose());
        EXPECT_EQ(dialog.selectedSerial(), QStringLiteral("C0FFEE"));
        EXPECT_EQ(answers.prompts, 2);
        EXPECT_TRUE(secrets.contains(CertificateStore::secretKey(folder + QStringLiteral("/jose.p12"))));
    }

    {
        // Cancelling the password leaves the dialog open with nothing chosen.
        QFile::copy(folder + QStringLiteral("/jose.p12"), folder + QStringLiteral("/outro.pfx"));
        CertificateDialog dialog(store);
        ASSERT_TRUE(dialog.selectFile(folder + QStringLiteral("/outro.pfx")));
        answers.passwords.clear();
        EXPECT_FALSE(dialog.choose());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }

    kx::ui::setDialogService(previous);
}
