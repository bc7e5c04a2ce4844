#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class Database;
class Transaction;

namespace kx::taxes {

// The contributor categories of the union contribution slip.
enum class CategoriaGrcs { Patronal = 0, EmpregadosMensal = 1, EmpregadosUmDia = 2, ProfissionalLiberal = 3,
                           Autonomo = 4 };

struct PeriodoGrcs
{
    QDate inicio;     // first day of the month
    QDate fim;        // last day
    QDate vencimento; // last day of the next month, a weekend moved back to the Friday
};

// The period of a "MM/yyyy" text; EConvertError when it is not a month.
PeriodoGrcs periodoGrcs(const QString &mesAno);
QDate vencimentoGrcs(const QDate &inicioDoMes);

// A band of the employer's contribution by share capital.
struct FaixaGrcs
{
    int faixa = 0;
    double ri = 0, rs = 0; // lowest and highest capital
    double al = 0;         // rate in percent; 0 = the fixed amount alone
    double adic = 0;       // fixed amount added
};

// The band that holds the capital: the first, in the order given, whose
// lowest and highest capital hold it, else the last; none without bands.
const FaixaGrcs *faixaDoCapital(double capital, const std::vector<FaixaGrcs> &faixas);

// The bands valid over the whole of inicio..fim, by lowest capital.
std::vector<FaixaGrcs> faixasGrcs(Database *db, Transaction *tr, const QDate &inicio, const QDate &fim);

// The employer's contribution on a capital, by the first band (in the order
// given) that holds it, or the last band when none does. Nothing for a capital
// of zero or less or without bands. Rounded to the cent.
std::optional<double> contribuicaoPatronal(double capital, const std::vector<FaixaGrcs> &faixas);

// A payroll result line of the month with its item group.
struct LinhaContribuicao
{
    QString mat;
    QString gprov;
    double valor = 0;
};

struct TotaisEmpregados
{
    double valor = 0;       // the document value
    double remuneracao = 0; // "SM" and "SH" lines
    int contribuintes = 0;
    int empregados = 0;
};

// Lines ordered by employee. The monthly contribution: everybody read counts
// as employee and contributor; the value is the contribution list's total.
TotaisEmpregados totaisMensal(const std::vector<LinhaContribuicao> &linhas, double totalDaLista);
// One day's work: each employee with "SA" or "SC" lines contributes once, with
// the sum of those lines.
TotaisEmpregados totaisUmDia(const std::vector<LinhaContribuicao> &linhas);

// A row of the month's contribution list (employee contributions by company,
// date and service taker).
struct LinhaListaGrcs
{
    int codEmp = 0;
    QString razaoSocial;
    QDate datap;
    QString codTomador;
    QString cdsind;
    double total = 0;
};

// The slip's computed values; zero where nothing was found.
struct ValoresGrcs
{
    double capital = 0; // company and establishment (employer)
    double remuneracao = 0;
    int contribuintes = 0;
    int empregados = 0;
    double valor = 0; // document value and value charged
    bool semFaixas = false; // an employer's capital without bands for the period
};

// The slip's computation over the database: the month's bands and
// contribution list, and the values of a company for a category.
class CalculoGrcs
{
public:
    CalculoGrcs(Database *db, Transaction *tr);

    // Takes the period of a "MM/yyyy" text and reads the bands in force in
    // it; EConvertError (and nothing changed) when it is not a month.
    void setPeriodo(const QString &mesAno);
    bool temPeriodo() const { return m_periodo.inicio.isValid(); }
    const PeriodoGrcs &periodo() const { return m_periodo; }
    const std::vector<FaixaGrcs> &faixas() const { return m_faixas; }

    // The select of the month's contribution list for a category ("SD" lines
    // for the monthly contribution, "SA" and "SC" otherwise) with its values.
    QString sqlLista(CategoriaGrcs categoria) const;
    std::vector<LinhaListaGrcs> lista(CategoriaGrcs categoria) const;

    // The values of a company. The list row, when given, is the one the user
    // picked: the monthly contribution reads its taker and union and takes
    // its total; a row of another company is not used.
    ValoresGrcs calcula(CategoriaGrcs categoria, int codEmp, double capital,
                        const std::optional<LinhaListaGrcs> &linha) const;

private:
    Database *m_db;
    Transaction *m_tr;
    PeriodoGrcs m_periodo;
    std::vector<FaixaGrcs> m_faixas;
};

// The value charged: document value less discount and deductions plus
// charges and additions, in ten-thousandths of a real (the currency edits'
// unit).
qint64 valorCobrado(qint64 documento, qint64 desconto, qint64 deducoes, qint64 multa, qint64 acrescimos);

} // namespace kx::taxes
