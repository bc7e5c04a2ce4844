#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
class TDM;
class Transaction;

// The month's expenses, costs and taxes that the state declaration reports
// beside the ICMS: the expense record of the month (or of the month before),
// the payroll, the social-security slip, the federal slips and the municipal
// service tax.
namespace kx::fiscal {

// The dates of a period starting on inicio: its month's last day and the
// month before.
struct DatasDief
{
    QDate inicio, fimMes, inicioAnterior, fimAnterior;
    static DatasDief de(const QDate &inicio);
};

// The five figures kept in the expense record O_ACM_MES.
struct DespesasMes
{
    double AGUA = 0, LUZ = 0, FONE = 0, ALUGUEL = 0, ESTOQUE = 0;
    static const QList<QString> &colunas();
    double &operator[](int i);
    double operator[](int i) const;
};

// The month's rows in date order: the last positive value of each column
// wins. Then the month before's rows fill the figures still exactly 0.
void aplicaMes(DespesasMes &d, const QList<DespesasMes> &linhas);
void aplicaAnterior(DespesasMes &d, const QList<DespesasMes> &linhas);

// A worker's payroll line as the figures read it.
struct LinhaFolha
{
    int cat = 0;
    QString tipo, rd;
    double valor = 0;
};
struct SomaFolha
{
    double proLabore = 0; // contributors: categories above "700" and below "780"
    double folha = 0;     // the rest: the gross payroll
};
// Lines of a type after "A" (no advances, no blank types) of an earning item.
SomaFolha somaFolha(const QList<LinhaFolha> &linhas);

// The service tax of the month's invoices: the company's rate, 5 % without one.
double issDoMes(double baseServicos, const QVariant &aliss);

// The DARF codes of a regime; presumed and real profit also take the codes
// common to both ("X").
QStringList codigosDarf(Database *db, Transaction *tr, const QString &codTrib);

// The company columns the figures read.
struct EmpresaDief
{
    int codEmp = 0;
    QString COD_TRIB, MISS;
    QVariant ALISS;
};

struct FigurasDief
{
    DespesasMes despesas;
    double proLabore = 0, folha = 0, previdencia = 0, federais = 0, municipais = 0;
    // The key (DATAA) of the month's first expense row, where closing writes,
    // and its five figures as read.
    QDateTime linhaDoMes;
    DespesasMes lidosDoMes;
};

// Gathers the figures of the period starting on inicio for the working
// company of the data module, creating the expense rows of the month and of
// the month before when missing (another desk creating them at the same
// moment is waited for).
class DespesasDief
{
public:
    explicit DespesasDief(TDM &dm);

    FigurasDief calcula(const EmpresaDief &empresa, const QDate &inicio);

    // The parts, each on its own.
    DespesasMes despesas(int codEmp, const DatasDief &datas, QDateTime *linhaDoMes,
                         DespesasMes *lidosDoMes = nullptr);
    SomaFolha folha(int codEmp, const DatasDief &datas);
    double previdencia(int codEmp, const QDate &inicio);
    double federais(const QString &codTrib, const QDate &inicio);
    double municipais(const EmpresaDief &empresa, const DatasDief &datas);

    // Closing: the five expense figures gathered (not what the user typed
    // over them) into the month's first row, each only where that row still
    // holds what was read from it, so that another desk's value stays.
    void grava(int codEmp, const QDateTime &linhaDoMes, const DespesasMes &lidos, const DespesasMes &d);

private:
    QList<DespesasMes> linhas(int codEmp, const QDate &de, const QDate &ate, QDateTime *primeira);

    TDM &m_dm;
};

} // namespace kx::fiscal
