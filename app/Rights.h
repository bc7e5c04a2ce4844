#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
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

// A user's rights go with the user: a later user given the same code must
// not find them. Pending until the caller commits.
void apagaDireitos(TDM &dm, const QVariant &usuario);

// A new user, just written under his final code, holds exactly the routines
// granted to him while he was being typed, under the code drawn then; rows
// under his final code left by a removed user are dropped. Pending until the
// caller commits.
void fixaDireitosDoNovo(TDM &dm, const QVariant &codigoSorteado, const QVariant &codigoFinal,
                        const QStringList &concedidas);

// The routines granted to a new user who is then not saved are taken back.
void retiraConcedidas(TDM &dm, const QVariant &codigoSorteado, const QStringList &concedidas);

} // namespace kx::app
