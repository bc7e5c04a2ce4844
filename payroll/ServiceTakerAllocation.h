#pragma once

#include <QDate>
#include <QString>

#include <functional>

class TDM;

// The service taker of an employee's month: the COD_TOMADOR carried by
// every input and result line of the competence month.
namespace kx::payroll {

// What the decisions read of the month: each set's first row and its
// salary line (the first row of an item of group "SM" or "SH"), in the
// order the personnel form lists them.
struct LinhasDoTomador
{
    bool temLinhas = false;
    QString primeiro;           // the taker of the first row
    bool temSalario = false;
    QString tomadorSalario;     // the taker of the salary line
};
struct MesTomador
{
    LinhasDoTomador entradas, resultados;
};
MesTomador leMesTomador(TDM &dm, const QString &mat, const QDate &iniMes, const QDate &fimMes);

// A question answered Yes (true) or No.
using Pergunta = std::function<bool(const QString &texto)>;

struct DecisaoTomador
{
    bool grava = false;
    QString codigo; // empty: no taker
};

// The context menu's "Alocar ao Tomador" after the chooser.
DecisaoTomador decideAlocacao(const MesTomador &m, const QString &escolhido, const Pergunta &pergunta);

// Enter on the employee list: the question "Quer Trocar(Yes) ou Zerar(No)"
// comes first. A No clears the month only after its own confirmation.
// `escolhe` runs the chooser and gives the taker chosen.
struct TrocaTomador
{
    DecisaoTomador decisao;
    bool avanca = false; // the list moves to the next employee
};
inline const QString PerguntaTrocarOuZerar = QStringLiteral("Quer Trocar(Yes) ou Zerar(No) de Tomador ?");
inline const QString PerguntaConfirmaZerar = QStringLiteral(
    "Confirma retirar o tomador de toda a movimentação e proventos deste empregado no mês?");
TrocaTomador decideTrocaTomador(const MesTomador &m, const std::function<QString()> &escolhe,
                                const Pergunta &pergunta);

// Writes the taker on every input and result line of the month, and commits.
// Nothing changes when another desk holds the employee or one of his rows
// (ErroEntrada with MsgEmpregadoEmUso).
void gravaTomadorDoMes(TDM &dm, const QString &mat, const QDate &iniMes, const QDate &fimMes, const QString &codigo);

} // namespace kx::payroll
