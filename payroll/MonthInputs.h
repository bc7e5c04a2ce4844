#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TDM;

// The month's inputs of the personnel form (P_MOVIMENTACAO), the result
// lines typed by hand (P_PROVENTOS) and the salary readjustment, without
// widgets.
namespace kx::payroll {

// The caption of the quantity prompt for an item. `editando`: an input
// altered ("Alt"), where unit "3" of group "HE" is hours.
QString promptQuantidade(const QString &un, const QString &gprov, bool editando);

// Units whose item's PERC is the default quantity when the item is picked.
bool unidadeComQuantidadePadrao(const QString &un);

// The quantity edit drops every "." as it is typed (the comma is the
// decimal separator).
QString semPontos(const QString &texto);

// The quantity typed, read with the decimal comma; cut to its whole part
// for unit "D". None when the text is not a number.
std::optional<double> quantidadeDigitada(const QString &texto, const QString &un);

// The floor rule of the salary items "100", "101" and "102" for an
// employee paid the union floor: none when it does not apply.
struct QuantidadePiso
{
    QString prompt;
    double qtd = 0;
    bool mostraPiso = false; // the hourly floor fills the floor caption
};
std::optional<QuantidadePiso> quantidadePeloPiso(const QString &codch, bool usaPiso, const QString &cdpiso,
                                                 const QString &tipopg, double valorPiso);

// Capture of another month's inputs into the competence month.
struct Captura
{
    QDate mesFonte;          // any day of the month captured
    QDate fimMes;            // the competence month's last day
    bool soFixos = true;     // "Captura somente códigos fixos ?"
    QStringList matriculas;  // the employees to capture, in list order
};
struct ResultadoCaptura
{
    int copiadas = 0;
    QStringList substituidos; // employees whose month inputs were replaced
    QStringList mantidos;     // employees kept because the user said No
    QString recusa;           // another desk held an employee: nothing was captured
};
// Asked once, with the employees that already have inputs in the
// competence month that the capture would replace; No keeps them.
using ConfirmaSubstituicao = std::function<bool(const QStringList &matriculas)>;
inline const QString PerguntaSubstituir = QStringLiteral(
    "Os empregados abaixo já têm movimentação digitada neste mês, que será substituída pela do mês capturado:\n%1\n"
    "Deseja substituir?");
ResultadoCaptura capturaMovimentacao(TDM &dm, const Captura &c, const ConfirmaSubstituicao &confirma);

// The value typed in a result line.
enum class ValorLinha { Vazio, Negativo, Invalido, Ok };
ValorLinha leValorLinha(const QString &texto, double &valor);
inline const QString MsgValorNegativo =
    QStringLiteral("Valor negativo não é aceito. Digite um valor igual ou maior que zero.");

// Confirms the line of DM.PS_Prov in insert or edit state: dated on the
// month's last day, for the current employee and the item current in
// DM.PS_Ptrd. An empty value drops the line (a new one) or keeps the stored
// values; a negative or non-numeric value leaves the line in edit and
// returns its state for the message.
ValorLinha confirmaLinha(TDM &dm, const QString &valorDigitado, const QDate &fimMes);

// Readjustment of the salary inputs (group "SM") of the competence month.
struct Reajuste
{
    bool porcentagem = true;
    double valor = 0; // the percentage or the fixed value
};
inline const QString MsgNenhumSelecionado = QStringLiteral("Nenhum empregado foi selecionado para o reajuste.");
// The new quantity, rounded to cents.
double quantidadeReajustada(double qtd, const Reajuste &r);
// Returns how many inputs changed. All or nothing: an input held at another
// desk changes none (ErroEntrada with MsgReajusteEmUso).
inline const QString MsgReajusteEmUso =
    QStringLiteral("Nenhum salário foi reajustado: a movimentação do empregado %1 está em uso em outra estação.\n"
                   "Tente de novo em instantes.");
int efetuaReajuste(TDM &dm, const QStringList &matriculas, const QDate &iniMes, const QDate &fimMes,
                   const Reajuste &r);

} // namespace kx::payroll
