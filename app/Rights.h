#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class TDM;

namespace kx::app {

// The fixed routine list that rights refer to; code = position ("1".."25").
const QStringList &listaRotinas();

// Empties O_ROTINAS and fills it again from the list, then commits.
void recriaRotinas(TDM &dm);

// A main-window control and the routines any of which enables it.
struct Direito
{
    const char *controle;
    QStringList rotinas;
};

// Start-up's table (every gated control); the users form re-applies the
// first ten only.
const std::vector<Direito> &tabelaDireitos();
const std::vector<Direito> &tabelaDireitosUsuarios();

} // namespace kx::app
