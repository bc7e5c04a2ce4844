#include "updater/Location.h"

#include "common/Win1252.h"
#include "updater/ProgramFolder.h"
#include "updater/UpdaterError.h"

#include <QDir>
#include <QFile>

namespace kx::updater {

namespace {
constexpr int kPlaceholderWidth = 13;
}

KordexIni kordexIni(const QString &folder)
{
    return KordexIni(programFile(folder, QStringLiteral("kordex.ini")));
}

DatabaseSettings readDatabaseSettings(const QString &folder)
{
    const KordexIni ini = kordexIni(folder);
    DatabaseSettings s;
    s.user = ini.databaseUser();
    s.password = ini.databasePassword();
    s.hostedPlaceholder = ini.hostedPlaceholder();
    s.hostedServer = ini.hostedServer();
    return s;
}

Location parseLocation(const QString &line, const DatabaseSettings &settings)
{
    Location location;
    location.mode = line.isEmpty() ? QChar() : line.at(0);
    location.name = line.mid(2, 90).trimmed();
    const QString placeholder = settings.hostedPlaceholder.left(kPlaceholderWidth);
    if (!settings.hostedServer.isEmpty() && placeholder.size() == kPlaceholderWidth
        && location.name.startsWith(placeholder)) {
        location.name = settings.hostedServer + location.name.mid(kPlaceholderWidth).trimmed();
        location.hosted = true;
    }
    return location;
}

Location readLocation(const QString &path, const DatabaseSettings &settings)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UpdaterError(QStringLiteral("Não foi possível ler o arquivo %1").arg(QDir::toNativeSeparators(path)));
    QString line = win1252::decode(file.readLine());
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return parseLocation(line, settings);
}

void writeLocation(const QString &path, QChar mode, const QString &name)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(win1252::encode(QString(mode) + QLatin1Char(' ') + name)) < 0)
        throw UpdaterError(QStringLiteral("Não foi possível criar o %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace kx::updater
