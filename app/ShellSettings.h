#pragma once

#include <QString>

namespace kx::app {

// Installation settings of the shell, from kordex.ini in the program folder.
// Each has the value the office's installations always had as its default.
struct ShellSettings
{
    // A database name that begins with this 13-character text lives on the
    // hosted database server; the text is replaced by that server's address.
    QString marcadorHospedado;
    QString enderecoHospedado;
    // Where the notices file is downloaded from.
    QString enderecoAvisos;
    // The first administrator's password, hashed when the user is created.
    QString senhaInicialAdmin;

    static ShellSettings load(const QString &iniPath = QString());
};

} // namespace kx::app
