#pragma once

#include <QByteArray>
#include <QString>

namespace kx::net {

// True only when sigFile holds a SHA-256 signature of file's bytes made with
// the private key of publicKeyPem (RSA or EC). A downloaded program is run
// only after this check passes.
bool verifyDetachedSignature(const QString &file, const QString &sigFile, const QByteArray &publicKeyPem,
                             QString *error = nullptr);

} // namespace kx::net
