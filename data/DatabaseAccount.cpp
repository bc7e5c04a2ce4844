#include "data/DatabaseAccount.h"

#include "platform/sys/ProgramFolder.h"

#include <QSettings>

namespace kx::data {

DatabaseAccount databaseAccount(const QString &iniPath)
{
    const QString path = iniPath.isEmpty() ? kx::sys::programFile(QStringLiteral("kordex.ini")) : iniPath;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Banco"));
    DatabaseAccount account;
    // A key left blank counts as missing: no server takes an empty account.
    account.user = ini.value(QStringLiteral("Usuario")).toString();
    account.password = ini.value(QStringLiteral("Senha")).toString();
    if (account.user.isEmpty())
        account.user = DefaultDatabaseUser;
    if (account.password.isEmpty())
        account.password = DefaultDatabasePassword;
    ini.endGroup();
    return account;
}

} // namespace kx::data
