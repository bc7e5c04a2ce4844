#pragma once

#include <QString>
#include <QStringList>

namespace kx::backup {

// The database's metadata script, written into the program folder as
// "metadatateste.sql" by the database's own command-line tool. The tool is
// taken only from the folders the installation lists; the database account
// is the installation's, its password handed over in the tool's environment.
struct ExtratoMetadados
{
    QStringList pastasProgramas; // [Programas] of kordex.ini
    QString usuario;             // [Banco]
    QString senha;
    QString banco;               // the connection's database
    QString pastaSistema;        // with its trailing separator

    static QString programa() { return QStringLiteral("isql-fb"); }
    static QString arquivo() { return QStringLiteral("metadatateste.sql"); }
    static QString naoEncontrado()
    {
        return QStringLiteral("Programa isql não encontrado nas pastas de [Programas] do kordex.ini.");
    }

    // Starts the tool and returns at once; false, after the message, when it
    // is not in the folders or could not be started.
    bool executa() const;
};

} // namespace kx::backup
