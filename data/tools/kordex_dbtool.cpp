// Builds the template databases at build time:
//   kordex_dbtool create  <database>
//   kordex_dbtool install <database> <script> <work folder>
//   kordex_dbtool nosync  <database>
// "create" makes an empty database (WIN1252, dialect 3); "install" runs the
// structure script on it with the same installer the updater uses; "nosync"
// turns forced writes off, for the tests' throw-away copies only.

#include "data/ScriptInstaller.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

const QString User = QStringLiteral("SYSDBA");
const QString Password = QStringLiteral("plumbfowl");

int usage()
{
    QTextStream(stderr) << "usage: kordex_dbtool create <database>\n"
                           "       kordex_dbtool install <database> <script> <work folder>\n"
                           "       kordex_dbtool nosync <database>\n";
    return 2;
}

void install(const QString &location, const QString &script, const QString &folder)
{
    Database database;
    database.setDatabaseName(location);
    database.setUserName(User);
    database.setPassword(Password);
    Transaction transaction(&database);
    database.setDefaultTransaction(&transaction);
    database.open();
    transaction.start();
    ScriptInstaller installer(&database, &transaction, folder);
    try {
        installer.install(script);
    } catch (...) {
        QTextStream(stderr) << "block " << installer.executedBlocks() + 1 << " refused\n";
        throw;
    }
    transaction.commit();
    database.close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 2 && args[0] == QLatin1String("create")) {
            QFile::remove(args[1]);
            Database::createDatabase(args[1], User, Password);
            return 0;
        }
        if (args.size() == 2 && args[0] == QLatin1String("nosync")) {
            Database::setForcedWrites(args[1], User, Password, false);
            return 0;
        }
        if (args.size() == 4 && args[0] == QLatin1String("install")) {
            install(args[1], args[2], args[3]);
            return 0;
        }
    } catch (const DbError &e) {
        QTextStream(stderr) << e.message() << '\n';
        return 1;
    } catch (const ScriptError &e) {
        QTextStream(stderr) << e.message() << '\n';
        return 1;
    }
    return usage();
}
