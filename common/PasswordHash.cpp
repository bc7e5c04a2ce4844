#include "common/PasswordHash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace kx {

namespace {

const QString Prefix = QStringLiteral("$k1$");
constexpr int Iterations = 60000;
constexpr int SaltBytes = 15;  // 20 base64 characters, no padding
constexpr int HashBytes = 27;  // 36 base64 characters, no padding

QByteArray derive(const QString &senha, const QByteArray &salt)
{
    const QByteArray pass = senha.toUtf8();
    QByteArray out(HashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(pass.constData(), int(pass.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), Iterations, EVP_sha256(), HashBytes,
                          reinterpret_cast<unsigned char *>(out.data()))
        != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

} // namespace

QString hashSenha(const QString &senha)
{
    QByteArray salt(SaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), SaltBytes) != 1)
        throw std::runtime_error("no random bytes for the password salt");
    return Prefix + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
        + QString::fromLatin1(derive(senha, salt).toBase64());
}

bool senhaEmHash(const QString &armazenada)
{
    return armazenada.startsWith(Prefix);
}

bool confereSenha(const QString &digitada, const QString &armazenada)
{
    if (!senhaEmHash(armazenada))
        return digitada == armazenada;
    const QStringList parts = armazenada.mid(Prefix.size()).split(QLatin1Char('$'));
    if (parts.size() != 2)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[0].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[1].toLatin1());
    if (salt.size() != SaltBytes || expected.size() != HashBytes)
        return false;
    const QByteArray got = derive(digitada, salt);
    return CRYPTO_memcmp(got.constData(), expected.constData(), HashBytes) == 0;
}

} // namespace kx
