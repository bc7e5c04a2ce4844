#pragma once

#include "payroll/CalculationState.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>
#include <initializer_list>

class Dataset;
class Query;
class TDM;

// What the tax and net-pay steps of the payroll share: the month's bracket
// tables, the payroll items they look up, and the texts and dates of their
// lines.
namespace kx::payroll {

// The dates typed in the vacation panel (start and end of the vacation),
// which date the tax lines the vacation step writes.
class ExecucaoFolha;

struct DatasFerias
{
    QDate inicio;
    QDate fim;
};

struct FaixaTabela
{
    int faixa = 0;
    double ri = 0;
    double rs = 0;
    double al = 0;
    double pd = 0;
};

// The brackets of the month's table as the month opening loaded them, in
// ascending order of the lower bound (the walk relies on it).
QVector<FaixaTabela> faixasDoMes(Dataset *tabela);

// Opens the month's INSS and IRRF tables (TS_Inss, TS_Irrf): only the
// latest table in force over the whole month, its brackets in ascending
// order, so that an older table left open-ended mixes none of its in.
void abreTabelasDoMes(TDM &dm, const QDate &mesIni, const QDate &mesFim);

// The first bracket with RI <= base <= RS, else the last one; nullptr for an
// empty table.
const FaixaTabela *faixaDaBase(const QVector<FaixaTabela> &faixas, double base);

// A money amount cut to cents, on the value as written (112,9212 gives
// 112,92; 105,9 stays 105,90).
double truncaCentavos(double valor);

// A rate as a line's reference: the general number format and "%" (7,5%).
QString textoTaxa(double taxa);

// Individual contributors (pro-labore): categories 701 to 779.
bool contribuinteIndividual(int cat);

// Whether the current dependant of the dataset still depends on the
// employee in the month: no end of dependency (DT_BAIXA), or one not before
// the month's first day.
bool dependenteNoMes(Dataset *dependentes, const QDate &mesIni);

// The code of the first payroll item of a group, in code order; when
// `inicioDescr` is given, of the first whose short description begins with
// it, blanks included. Empty when there is none.
QString primeiraRubrica(TDM &dm, const QString &gprov, const QString &inicioDescr = {});
// The same, looked up once per run.
QString primeiraRubrica(ExecucaoFolha &x, const QString &gprov, const QString &inicioDescr = {});

// The last day of the month of a date.
QDate ultimoDiaDoMes(const QDate &d);

// The GPSP of a line dated on `datap`: the vacation run keeps the date,
// every other run pays on data_pagto.
QDate pagamentoDaLinha(const EstadoCalculo &e, const QDate &datap);

// The trimmed text of a column of a dataset's current row.
QString textoDe(Dataset *ds, const char *coluna);

enum class LinhasDoMes {
    TodasDoTomador,      // every line, of the current service taker when there is one
    ComRubricaDoTomador, // only lines whose item exists, same service taker
    Todas                // every line of the employee in the month
};

// A result line of the month as the tax steps weigh it: its type and value
// and what its item says (nothing when the item is not registered).
struct LinhaTributavel
{
    QString tipo; // as stored, CHAR(1)
    bool tipoNulo = true;
    double valor = 0;
    bool inss = false, ir = false;
    QString gprov;
    // As the database compares a CHAR(1): null is none of them.
    bool tipoEntre(std::initializer_list<const char *> tipos) const;
};

// Walks the current employee's result lines of the competence month in item
// order. Inside a run's turn the lines come from the ones the turn holds open
// (read with his block, less those removed, plus those written since).
void linhasDoMes(ExecucaoFolha &x, LinhasDoMes quais, const std::function<void(const LinhaTributavel &)> &cadaLinha);

} // namespace kx::payroll
