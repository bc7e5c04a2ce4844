#pragma once

#include <QString>

// A record of the bank's NIS return: the field and sub-field at 46, the value
// at 54 and the assigned NIS at 266.
inline QString registroRetorno(const QString &campoSub, const QString &valor,
                               const QString &nis = QStringLiteral("00000000000"))
{
    QString r = QString(280, QLatin1Char(' '));
    r.replace(45, 6, campoSub);
    r.replace(53, valor.size(), valor);
    r.replace(265, 11, nis);
    return r;
}
