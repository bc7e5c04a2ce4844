#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Database;
class Transaction;

// The figures of one employee's payroll as the pay slips and payroll sheets
// print them: totals, net pay, the INSS, IRRF and FGTS bases, absences, the
// 13th-advance discount, withheld INSS, the FGTS deposit and the salary base.
// One walk over the result lines serves every report; what a report
// subtracts from which base is an option of that walk.
namespace kx::payroll::recibo {

// What the reports read of a payroll item (P_PTRD).
struct ItemFolha
{
    QString codch;
    QString descricao;
    QString rd;   // "R" earning; anything else is a deduction
    bool inss = false;
    bool ir = false;
    bool fgts = false;
    QString gprov;
    bool informativo = false; // shown, kept out of the totals

    bool desconto() const { return rd != QLatin1String("R"); }
};

class TabelaItens
{
public:
    void insere(const ItemFolha &item);
    // Null when the code has no item.
    const ItemFolha *busca(const QString &codch) const;
    bool isEmpty() const { return m_itens.isEmpty(); }

    static TabelaItens carrega(Database *db, Transaction *tr);

private:
    QHash<QString, ItemFolha> m_itens;
};

// One result line (P_PROVENTOS).
struct LinhaResultado
{
    QString mat;
    QString tipo;
    QString codch;
    double valor = 0;
    QString referencia;
    QString comp;
    QString codTomador;
};

// One month input (P_MOVIMENTACAO).
struct EntradaMes
{
    QString mat;
    QString codch;
    double qtd = 0;
    QString codTomador;
};

// A union salary floor (O_PISO).
struct PisoSalarial
{
    QString tipopg; // "H" hourly, otherwise monthly
    double valor = 0;
};

class TabelaPisos
{
public:
    void insere(const QString &cdsind, const QString &cdpiso, const PisoSalarial &piso);
    const PisoSalarial *busca(const QString &cdsind, const QString &cdpiso) const;
    static TabelaPisos carrega(Database *db, Transaction *tr);

private:
    QHash<QString, PisoSalarial> m_pisos;
};

// What the salary base reads of the employee.
struct SalarioEmpregado
{
    bool msind = false; // the salary follows the union floor
    QString cdsind;
    QString cdpiso;
    double qtdSal = 0; // hours of an hourly floor
};

// "700" itself is neither below nor above.
bool categoriaEmpregado(const QString &cat);   // below "700"
bool categoriaContribuinte(const QString &cat); // above "700"

// Each report's final steps on the bases.
struct OpcoesFiguras
{
    bool inssMenosFaltas = false;
    bool fgtsMenosFaltas = false;
    bool fgtsMenosDesconto13 = false;
};

struct FigurasFolha
{
    double proventos = 0;  // earnings, informative items left out
    double descontos = 0;  // deductions, informative items left out
    double baseInss = 0;
    double baseIrrf = 0;
    double baseFgts = 0;   // employees (category below "700") only
    double faltas = 0;     // group "FA"
    double desconto13 = 0; // group "3D"
    // The parts of the above whose item does not already lower the base: a
    // base comes down by these only, or an absence would count twice.
    double faltasForaInss = 0;
    double faltasForaFgts = 0;
    double desconto13ForaFgts = 0;
    double inssRetido = 0; // groups "IN" and "IA"
    QStringList itensAusentes; // codes of lines stepped over

    double liquido() const { return proventos - descontos; }
};

// Walks one employee's result lines. A line without code or whose item is
// missing counts in nothing and is named in itensAusentes.
FigurasFolha calculaFiguras(const QList<LinhaResultado> &linhas, const TabelaItens &itens, const QString &categoria,
                            const OpcoesFiguras &opcoes = {});

// The FGTS deposit of a base: 2 % for the apprentice (category 103), else
// the month's rate when above 0, else 8 %; the product of base and rate goes
// to whole cents, halves to the even cent.
double depositoFgts(double baseFgts, const QString &categoria, double aliquotaMes);

// The salary base from the employee's month inputs of group "SM" or "SH"
// with a quantity above 0, the last one winning: the union floor (monthly,
// or hourly times QTD_SAL or 220) when the salary follows it and the floor
// exists, else the input's quantity.
double salarioBase(const SalarioEmpregado &empregado, const QList<EntradaMes> &entradas, const TabelaItens &itens,
                   const TabelaPisos &pisos);

} // namespace kx::payroll::recibo
