#pragma once

#include "payroll/TributosFolha.h"

#include <QVector>

// The employee's social-security contribution (INSS) of one step of the
// payroll run, written as result lines of the month.
namespace kx::payroll {

class ExecucaoFolha;

// One line of the progressive contribution: the bracket's rate and amount.
struct ParcelaInss
{
    double aliquota = 0;
    double valor = 0;
};

// The progressive contribution of a base, one part per bracket walked (the
// base capped at the ceiling). Each bracket's portion is taken at its rate
// exactly and the sum rounded once to cents, as the acts compute it; the
// parts before the last are cut to cents and the last one carries the
// difference, so that the parts sum to the official amount.
QVector<ParcelaInss> inssProgressivo(const QVector<FaixaTabela> &faixas, double base);

// The contribution of an individual contributor (a partner, a self-employed
// person): the rate on the base held to the month's ceiling (the last
// bracket's upper limit), and, with earlier withholdings in the month, no
// more than the rate on the ceiling less them; never below 0. Not rounded:
// the line that carries it rounds it.
double contribuicaoIndividual(const QVector<FaixaTabela> &faixas, double base, double aliquota, double jaRetido = 0);

// A self-employed carrier's contribution is due on a fifth of the freight,
// rounded to the cent.
double baseInssFrete(double frete);
// The carrier's contribution to the transport workers' entities (2,5 %)
// on that base, rounded to the cent.
double terceirosFrete(double baseInss);

// Finds the base of the step (from the month's lines for monthly and
// termination runs), chooses the rule (carrier of goods, individual
// contributor, progressive brackets from March 2020, single rate before)
// and writes the INSS lines. Works on the run's state: base_inss,
// comp_linha, total_faltas, tomador_atual and the month's INSS table.
void cal_inss(ExecucaoFolha &x, const DatasFerias &ferias = {});

// Writes one INSS line from codch_linha, valor_linha and ref_linha and adds
// it to total_inss; nothing for category 901.
void cal_inss_i(ExecucaoFolha &x, const DatasFerias &ferias = {});

} // namespace kx::payroll
