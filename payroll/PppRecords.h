#pragma once

#include <QDate>
#include <QString>

class Dataset;
class TDM;

// The PPP tab's lists of the current employee without widgets: lotação and
// attribution periods, exposures, exams and the company's responsibles, and
// the employee's own function.
namespace kx::payroll {

// Re-queries the tab's datasets for the working company and employee.
void abrePpp(TDM &dm);
// Closes them when the tab is left; a row still being typed keeps its list open.
void fechaPpp(TDM &dm);

// What a new row starts with (the dataset just appended).
void novaAtribuicao(TDM &dm, const QDate &hoje);
void novaExposicao(TDM &dm, const QDate &hoje);
void novoExame(TDM &dm, const QDate &hoje);
void novoResponsavel(Dataset *ds, const QDate &hoje);
// Alterar of a period of a dismissed employee ends it at the termination.
void alteraAtribuicao(TDM &dm);

// Field exits: the chosen job title's CBO, the chosen function's activities,
// the chosen agent's group and intensity ("NA" when it has none).
void cargoEscolhido(TDM &dm, const QString &cargo);
void funcaoEscolhida(TDM &dm, const QString &funcao);
void agenteEscolhido(TDM &dm, const QString &agente);

// The side panel's "Função :" as typed: a plain name becomes the employee's
// function and is registered in P_FUNCAO; a name followed by a blank and a
// six-digit code is stored without those 7 characters and not registered;
// an empty text changes nothing.
struct FuncaoDigitada
{
    bool altera = false;
    QString funcao;
    bool registra = false;
};
FuncaoDigitada funcaoDigitada(const QString &texto);
void gravaFuncao(TDM &dm, const QString &texto);

// "&Fechar": the observations into the employee's row (posted; the next
// commit carries them).
void gravaObservacoesPpp(TDM &dm, const QString &observacoes);

} // namespace kx::payroll
