#include "platform/net/Signature.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace kx::net {

bool verifyDetachedSignature(const QString &file, const QString &sigFile, const QByteArray &publicKeyPem,
                             QString *error)
{
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.constData(), int(publicKeyPem.size())), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    if (!key)
        return failed(QStringLiteral("Chave pública inválida."));

    QFile sig(sigFile);
    if (!sig.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Assinatura não encontrada: %1").arg(sigFile));
    const QByteArray signature = sig.read(64 * 1024);
    if (signature.isEmpty())
        return failed(QStringLiteral("Assinatura vazia: %1").arg(sigFile));

    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Arquivo não encontrado: %1").arg(file));

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return failed(QStringLiteral("Tipo de chave não suportado."));
    QByteArray buffer(64 * 1024, '\0');
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            return failed(QStringLiteral("Erro ao ler %1").arg(file));
        if (n == 0)
            break;
        if (EVP_DigestVerifyUpdate(ctx.get(), buffer.constData(), size_t(n)) != 1)
            return failed(QStringLiteral("Erro ao verificar a assinatura."));
    }
    if (EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                              size_t(signature.size())) != 1)
        return failed(QStringLiteral("A assinatura do arquivo não confere: %1").arg(file));
    return true;
}

} // namespace kx::net
