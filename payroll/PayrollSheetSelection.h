#pragma once

#include "data/ConsultaSql.h"
#include "payroll/PayslipData.h"
#include "payroll/PayslipFigures.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class Database;
class Transaction;

// What the payroll sheet and the reports built on it (its summary, the
// net-pay list, the bank file) select of the month: the period, the kind of
// result lines, the class of persons, the service taker, and the persons
// with their lines in print order.
namespace kx::payroll::folha {

// The "TIPO" items of the form, in its order.
enum TipoFolha {
    Mensal = 0,
    Rescisao,
    Ferias,
    DecimoTerceiro,
    Adiantamento,
    Quinzenal,
    DiferencaSalarial,
    DecimoTerceiroComplementar,
    TodosAcima
};

// The "TOMADORES" items.
enum TomadoresFolha { TodosTomadores = 0, Individual, GeralTodosTomadores };

// The period state the sheet's outputs share.
struct PeriodoFolha
{
    QString cp;         // "MM/YYYY"
    QDate DataIni;      // first day of the month
    QDate DataFim;      // last day of the month
    QString DataIniSQL; // MM/01/YYYY
    QString DataFimSQL; // MM/DD/YYYY
    double FatorFAP = 1;
    QString Classe = QStringLiteral("E"); // "E" employees, "P" contributors, "G" both

    // Empty when cp is not a month.
    static std::optional<PeriodoFolha> daCompetencia(const QString &cp, double fatorFap = 1);
    // Months 10 to 12, where the 13th salary is paid.
    bool mesesDoDecimo() const { return cp.startsWith(QLatin1Char('1')); }
    bool novembro() const { return cp.startsWith(QStringLiteral("11")); }
};

struct SelecaoFolha
{
    int empresa = 0;
    PeriodoFolha periodo;
    int tipo = TodosAcima;
    bool separa = true;           // "Separa Empregados de Autônomos"
    int tomadores = TodosTomadores;
    QString tomador;              // the service taker of the sheet, empty for none
    bool semTomador = false;      // only the lines of no service taker
    bool decimoNoTodos = false;   // "Imprime Todos Acima com 13° Salário ?"
    QDate demissaoMinima;         // the earliest dismissal taken; DataIni when null
    bool ordemNome = true;        // the personnel list is ordered by name
};

// The type conditions of a "TIPO" choice, as SQL lines.
QStringList condicoesTipo(const SelecaoFolha &s);

// One row per result line of the month, with its person: persons admitted
// by the month's end, not inactive, not dismissed before the bound, of the
// class (when separated), of the service taker, of the kinds chosen.
kx::data::ConsultaSql consultaAbreFolha(const SelecaoFolha &s);

// A person of the sheet with the result lines selected for him.
struct PessoaFolha
{
    QString mat, empregado, cargo, pis, cbo, cat;
    QString nctps, sctps, ectps;
    QDate nascimento, admissao, demissao;
    kx::payroll::recibo::SalarioEmpregado salario;
    QString cpf, ci, ciEmissor, ciUf, conta; // for the lists built on the sheet
    QString banco, agencia;                  // PIS_BANCO, PIS_AGENCIA
    QDate ciEmissao, dctps;
    QString causa, agno, valet; // for the summary's figures
    QList<kx::payroll::recibo::LinhaResultado> linhas;
};

// The selection read into persons, in the order of the query.
QList<PessoaFolha> abreFolha(Database *db, Transaction *tr, const SelecaoFolha &s);

// What every sheet of a month reads besides the persons.
struct MesFolha
{
    QHash<QString, QList<kx::payroll::recibo::EntradaMes>> entradas; // by MAT
    kx::payroll::recibo::TabelaItens itens;
    kx::payroll::recibo::TabelaPisos pisos;
    double aliquotaFgts = 0; // ALFGTS of the month
};
MesFolha carregaMesFolha(Database *db, Transaction *tr, int empresa, const PeriodoFolha &p);

// A service taker with result lines in the month.
struct TomadorFolha
{
    QString codigo;
    QString razaoSocial;
    QString ceiCnpj;
    int empregados = 0;
};
QList<TomadorFolha> tomadoresDoMes(Database *db, Transaction *tr, int empresa, const PeriodoFolha &p);

} // namespace kx::payroll::folha
