#pragma once

#include "common/KordexIni.h"

#include <QChar>
#include <QString>

// The database location file kordex_ser.txt and the database settings of
// kordex.ini, both in the program folder and shared with the main program.
namespace kx::updater {

struct DatabaseSettings
{
    QString user;               // [Banco] Usuario
    QString password;           // [Banco] Senha
    QString hostedPlaceholder;  // [Servidor] MarcadorHospedado: the 13 characters that stand for the hosted server
    QString hostedServer;       // [Servidor] EnderecoHospedado: its address
};

// kordex.ini of the folder, its name in any letter case.
KordexIni kordexIni(const QString &folder);
// A missing file or key takes its default.
DatabaseSettings readDatabaseSettings(const QString &folder);

struct Location
{
    QChar mode;    // 'D' or 'F'
    QString name;  // as handed to the database client
    bool hosted = false;
};

// One line, no line end: the mode letter, a blank, the name (characters 3-92).
// The hosted-server placeholder at the start of the name is replaced by the
// hosted server's address. Throws UpdaterError when the file cannot be read.
Location readLocation(const QString &path, const DatabaseSettings &settings);
Location parseLocation(const QString &line, const DatabaseSettings &settings);

// Writes the line; throws UpdaterError when the file cannot be written.
void writeLocation(const QString &path, QChar mode, const QString &name);

} // namespace kx::updater
