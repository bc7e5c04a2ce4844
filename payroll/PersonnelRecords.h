#pragma once

#include <QString>
#include <QStringList>

class TDM;

// The small per-employee lists of the personnel form without widgets: the
// leaves (P_AFASTAMENTO), the salary-base history (P_SBASE) and the events
// (P_EVENTOS), each on the current employee of PS_Folha.
namespace kx::payroll {

inline const QString MsgCodigoAfastamento = QStringLiteral("O Código de Inicio de Afastamento é obrigatório)");

// A new leave (PS_Afast just appended): no traffic accident, not the same
// reason as an earlier leave, the medical council, and the working company's
// state as the council's state.
void novoAfastamento(TDM &dm);
// Alterar: the same-reason answer is "S" or "N".
void alteraAfastamento(TDM &dm);
// An emptied start date empties the leave code with it; an emptied end date
// the return code.
void limpaInicioAfastamento(TDM &dm);
void limpaFimAfastamento(TDM &dm);

// The suggestions of a description combo: the descriptions every company
// used in the table, then the standard ones not among them. The salary
// history of the reports' hand entry offers shorter standard ones.
enum class ListaDescricao { SalarioBase, SalarioBaseLancamento, Eventos };
QStringList sugestoesDescricao(TDM &dm, ListaDescricao lista);

// The position (P_CARGO) or function (P_FUNCAO) register re-queried for the
// rows holding the text; false when none does.
bool pesquisaCargo(TDM &dm, const QString &texto);
bool pesquisaFuncao(TDM &dm, const QString &texto);

} // namespace kx::payroll
