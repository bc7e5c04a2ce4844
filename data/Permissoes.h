#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class TDM;

namespace kx::data {

// The routine codes held by the rows of OS_Permissao (the logged user's
// rights) as it stands; empty while it is closed.
QSet<QString> rotinasDe(TDM &dm);

bool possui(const QSet<QString> &rotinas, const QStringList &codigos);

} // namespace kx::data
