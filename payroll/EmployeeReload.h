#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TDM;

// The reload of the current employee of the personnel form (atualiza): the
// month's inputs, result lines and records of DM.PS_Folha's current row, the
// month's net figures and the salary of the month. It only reads.
namespace kx::payroll {

// What the totals need of a payroll item.
struct ItemFolha
{
    QString rd;      // "R" earning, "D" deduction
    QString gprov;   // group
    bool informativo = false;
};
using BuscaItem = std::function<std::optional<ItemFolha>(const QString &codch)>;

struct LinhaResultado
{
    QString codch;
    QString tipo;
    double valor = 0;
};

// Net groups of the results panel, in their order: M/P, F, R, T, D, E.
inline constexpr int GruposLiquido = 6;
// Index of a result line's type among the groups; -1 for none.
int grupoDoTipo(const QString &tipo);

struct TotaisMes
{
    double vTotProv = 0, vTotDesc = 0, vTotInssIr = 0, vLiquido = 0, vProvMenosInssIr = 0;
    double proventos[GruposLiquido] = {};
    double descontos[GruposLiquido] = {};
    double liquido(int grupo) const { return proventos[grupo] - descontos[grupo]; }
};

// Lines of unknown or informative items and values not above zero count
// nowhere; an earning of type "A" counts nowhere, a deduction of type "A"
// only in vTotDesc.
TotaisMes totaisDoMes(const std::vector<LinhaResultado> &linhas, const BuscaItem &item);

// "###,###,##0.00" as the net labels show it.
QString textoLiquido(double valor);

struct Entrada
{
    QString codch;
    double qtd = 0;
};

struct PisoSalarial
{
    QString tipopg; // "H" hourly
    double valor = 0;
};

struct Empregado
{
    QString cdpiso;   // the employee's floor code, trimmed
    double qtdSal = 0; // hours per month
};

struct SalarioMes
{
    double vSalario = 0, vSalarioMes = 0, vBaseAcmhe = 0, vBaseSban = 0, vBaseSbsi = 0;
};

// The salary of the month from the month's inputs of groups "SM"/"SH": the
// quantity, or for an employee with a floor code the floor (an hourly floor
// × the hours per month, 220 without them, not added to the bases); when no
// such input has a positive quantity, the last input's quantity. `piso` is
// the floor that applies (none when the employee has no union).
SalarioMes salarioDoMes(const std::vector<Entrada> &entradas, const BuscaItem &item, const Empregado &empregado,
                        const std::optional<PisoSalarial> &piso);

// What the form shows after a reload.
struct Recarga
{
    TotaisMes totais;
    SalarioMes salario;
    QString label76, label78;
    bool label78Visivel = false;
};

struct PeriodoRecarga
{
    QDate iniMes, fimMes;
    // A previous-period competence is given: the complementary-termination
    // lines of the month before show with this month's.
    bool rescisaoAnterior = false;
    bool abaCadastro = false;         // the register tab is showing
    bool movimentacaoVisivel = true;  // the inputs group is visible
};

// Re-queries DM.PS_Mov, PS_Prov, the record tables and the floors for the
// current employee and computes what the form shows. Needs DM.PS_Ptrd open.
Recarga recarregaEmpregado(TDM &dm, const PeriodoRecarga &periodo);

// The record tables only (vacations, leaves, health and safety records,
// salary history, events), for the record navigation.
void recarregaFicha(TDM &dm);

} // namespace kx::payroll
