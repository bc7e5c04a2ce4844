#include <gtest/gtest.h>

#include "LocalServers.h"

#include "platform/net/Signature.h"

#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

using namespace kx::net;

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

Key generate(bool ec)
{
    return Key(ec ? EVP_EC_gen("P-256") : EVP_RSA_gen(2048), &EVP_PKEY_free);
}

QByteArray publicPem(EVP_PKEY *key)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    QByteArray pem(data, n);
    BIO_free(bio);
    return pem;
}

QByteArray sign(EVP_PKEY *key, const QByteArray &data)
{
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    size_t len = 0;
    EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key);
    EVP_DigestSign(ctx, nullptr, &len, reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    QByteArray sig(qsizetype(len), '\0');
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                   reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    EVP_MD_CTX_free(ctx);
    sig.resize(qsizetype(len));
    return sig;
}

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    kxtest::writeFile(dir.filePath(name), data);
    return dir.filePath(name);
}

} // namespace

TEST(DetachedSignature, OnlyTheSignedFileWithTheRightKeyVerifies)
{
    QTemporaryDir dir;
    QByteArray program(200000, '\0');
    for (int i = 0; i < program.size(); ++i)
        program[i] = char(i * 7 + (i >> 9));

    for (bool ec : {false, true}) {
        const Key key = generate(ec);
        const Key other = generate(ec);
        ASSERT_TRUE(key && other);
        const QString exe = write(dir, QStringLiteral("LKORDEX.EXE"), program);
        const QString sig = write(dir, QStringLiteral("LKORDEX.EXE.sig"), sign(key.get(), program));

        QString error;
        EXPECT_TRUE(verifyDetachedSignature(exe, sig, publicPem(key.get()), &error)) << error.toStdString();

        QByteArray tampered = program;
        tampered[123456] = char(tampered[123456] ^ 1);
        const QString bad = write(dir, QStringLiteral("tampered.exe"), tampered);
        EXPECT_FALSE(verifyDetachedSignature(bad, sig, publicPem(key.get()), &error));
        EXPECT_FALSE(error.isEmpty());

        EXPECT_FALSE(verifyDetachedSignature(exe, sig, publicPem(other.get())));
        EXPECT_FALSE(verifyDetachedSignature(exe, write(dir, QStringLiteral("junk.sig"), "not a signature"), publicPem(key.get())));
        EXPECT_FALSE(verifyDetachedSignature(exe, dir.filePath(QStringLiteral("missing.sig")), publicPem(key.get())));
        EXPECT_FALSE(verifyDetachedSignature(exe, sig, "-----BEGIN PUBLIC KEY-----\nxx\n-----END PUBLIC KEY-----\n"));
        EXPECT_FALSE(verifyDetachedSignature(dir.filePath(QStringLiteral("missing.exe")), sig, publicPem(key.get())));
    }
}
