#pragma once

#include <QString>

namespace kx {

// User passwords are kept as salted PBKDF2-SHA256 hashes that fit the 62
// characters of O_USUARIO.SENHA: "$k1$" + salt + "$" + hash (base64).
QString hashSenha(const QString &senha);

bool senhaEmHash(const QString &armazenada);

// True when the typed password matches what is stored. Rows of an older
// database still hold the password itself; they match by plain comparison
// until the caller replaces them with a hash.
bool confereSenha(const QString &digitada, const QString &armazenada);

} // namespace kx
