#pragma once

#include "payroll/TabelaFaltas.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The month's provision for vacation and 13th salary with the employer's
// charges, worked out by the provision report itself from the register, the
// vacation records, the inputs and the last twelve months of results. The
// vacation schedules reuse the period rule and the absence count.
namespace kx::payroll::provisao {

// The window of results the averages read: from the 15th of the month after
// the competence back 385 days, both ends included.
struct JanelaMedias
{
    QDate inicio;
    QDate fim;
};
JanelaMedias janelaMedias(const QDate &primeiroDia);

// Completed acquisition periods not yet enjoyed and the months of the
// current one. `dobrados` tells, period by period, whether it is owed in
// double.
struct PeriodoAtual
{
    int vencidos = 0;
    QList<bool> dobrados;
    QDate inicio; // start of the current period once the due ones are taken off
    int dias = 0; // days from that start to the month end
    int meses = 0;
};
PeriodoAtual regraPeriodo(const QDate &inicio, const QDate &fimMes);

// One result line of the averages window with its item's attributes.
struct LinhaMedia
{
    QDate datap;
    QString tipo;
    QString codch;
    QString referencia;
    double valor = 0;
    QString fe13; // "V", "M" or blank
    QString un;
    double perc = 0;
};

// What the group amounts need of the employee and the month.
struct ContextoMedias
{
    double salario = 0;
    double qtdSal = 0;         // the employee's monthly hours, 0 unset
    bool pisoHorario = false;  // the employee's floor is paid by the hour
    bool tabelaTemSM = false;  // some item is of group "SM"
    double pisoSindicato = 0;  // the company union's base salary
    double salarioMinimo = 0;
};

struct MediaItem
{
    QString codch;
    QString un;
    double quantidade = 0; // hh.mm for the hour units
    double valor = 0;
    double montante = 0;
};

struct Medias
{
    QList<MediaItem> itens; // the groups with a sum above 0
    double total = 0;
    QStringList referenciasInvalidas; // "codch dd/mm/yyyy 'text'" of lines stepped over
};

// The lines need not be sorted. Monthly lines of fixed-value items ("V")
// give the value of the last month of the window that has one.
Medias calculaMedias(const QList<LinhaMedia> &linhas, const ContextoMedias &c);

// hh.mm of a quantity of hours (7,5 gives 7.30).
double horasMinutos(double horas);

// One absence line (items of group "FA").
struct LinhaFalta
{
    QString descricao;
    QString referencia;
    QString un;
};
// Whole days of absence: hours count in eighths of a day, rest days not at all.
int diasFalta(const QList<LinhaFalta> &linhas);

using kx::payroll::FaixaFaltas;

struct ResultadoFerias
{
    double salarioAdicionais = 0;
    int vencidos = 0;
    int meses = 0;
    double total = 0;
    double inss = 0;
    double fgts = 0;
};

// Each due period comes with its third; the proportional part with its
// third, less the days lost by absences in the current period.
ResultadoFerias provisaoFerias(double salarioAdicionais, const PeriodoAtual &periodo, int faltas,
                               const QList<FaixaFaltas> &tabelaFaltas);

// Months of 13th salary earned by the competence month.
int meses13(const QDate &admissao, const QDate &primeiroDia);
double total13(int meses, double salarioAdicionais);

// The company as the employer INSS rate reads it.
struct EmpresaProvisao
{
    QString codTrib;
    QString codSn;
    QString ativi;
    double pat = 0;
};
struct LinhaFpas
{
    double percEmp = 0;
    double percTerc = 0;
};
// Percent; 0 for Simples and non-profit companies outside the activities
// that pay it, and without the company's FPAS row.
double aliquotaInssEmpresa(const EmpresaProvisao &e, const QDate &primeiroDia, const std::optional<LinhaFpas> &fpas);

double inssSobre(double total, double aliquota);
double fgtsSobre(double total, const QString &categoria, double aliquotaMes);

} // namespace kx::payroll::provisao
