#pragma once

#include <QString>
#include <QStringList>
#include <QTime>

namespace kx::app {

// The installed program's version stamp, MMYYYYNNN.
inline const QString versaoInstalada = QStringLiteral("122026001");

// MMYYYYNNN shown as MM/YYYY-NNN.
QString versaoFormatada(const QString &stamp);

// Characters 4-14 of the first line of at least four characters.
QString versaoDosAvisos(const QStringList &linhas);

// True only when the notices announce a later version than the installed
// one; an unreadable stamp announces nothing.
bool versaoMaisRecente(const QString &versaoServidor, const QString &instalada = versaoInstalada);

// The program closes itself during the first minute after 03:00:00.
bool horaDeFechar(const QTime &hora);

} // namespace kx::app
