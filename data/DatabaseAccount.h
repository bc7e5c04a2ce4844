#pragma once

#include <QString>

namespace kx::data {

// The database account the program connects with. It is a setting of
// kordex.ini, section [Banco] (keys Usuario and Senha), so that an office can
// change the server's password; without the file or the keys the account is
// the one the installation creates.
struct DatabaseAccount
{
    QString user;
    QString password;
};

inline const QString DefaultDatabaseUser = QStringLiteral("SYSDBA");
inline const QString DefaultDatabasePassword = QStringLiteral("plumbfowl");

// Reads the account from an .ini file (by default kordex.ini in the program folder).
DatabaseAccount databaseAccount(const QString &iniPath = QString());

} // namespace kx::data
