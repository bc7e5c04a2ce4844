#pragma once

#include "payroll/CalculationState.h"

#include <QDate>
#include <QString>
#include <QVector>

class TDM;

// How many days of the competence month the employee worked, and what the
// later steps need to know of the month: advances and fortnight lines
// already written, vacation and leave days, agreements, the family-allowance
// days of a leave and the months of leave that reduce the 13th salary and
// the vacation.
namespace kx::payroll {

struct LinhaJaGravada
{
    QString mat;
    QString codch;
    QString tipo;
    double valor = 0;
};

struct FeriasRegistradas
{
    QDate dfi, dff, pfi, pff;
};

struct Afastamento
{
    QDate afi, aff; // aff null while the leave lasts
    QString afica, affca;
    double percReducao = 0;
    QString cdFgts; // the FGTS code of the cause, empty when unknown
};

struct DadosDoMes
{
    QDate admissao, demissao;
    QString aviso;
    QString codchAdiantamento; // first item of group AD, empty when none
    QVector<LinhaJaGravada> linhas;  // the month's lines left by the removal
    QVector<FeriasRegistradas> ferias;   // latest first
    QVector<Afastamento> afastamentos; // in order of start
    QDate hoje;
};

// Works the month out into the state (dias_trab and the leave fields);
// adiant_pagos and base_sal_fam add to what they hold.
void calculaDiasTrabalhados(EstadoCalculo &e, const DadosDoMes &d);

// The same facts read from the data module's datasets as the run leaves
// them: PS_Folha on the employee, PS_Prov, PS_Ferias and PS_Afast on his
// rows, PS_Ptrd and TS_Caf open.
DadosDoMes leDadosDoMes(TDM &dm);

} // namespace kx::payroll
