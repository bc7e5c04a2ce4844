#pragma once

#include "payroll/TributosFolha.h"

// The income tax withheld at source (IRRF) on the amounts of one step of the
// payroll run, written as one result line.
namespace kx::payroll {

class ExecucaoFolha;

struct ImpostoCalculado
{
    double valor = 0;
    QString referencia; // the bracket's rate and "%"; empty in the exempt bracket
};

// The tax of a base on the month's table: the bracket with RI <= base <= RS
// (the last one when none has), base x rate less the amount to deduct,
// rounded to cents.
ImpostoCalculado impostoDaTabela(const QVector<FaixaTabela> &faixas, double base);

// The tax of the step: the base (base_ir, 40 % of it in a month with a
// carrier's line) less INSS, absences, alimony and dependants, compared from
// May 2023 with the base less the simplified discount, the smaller tax kept.
// A tax of 10,00 or less is not withheld.
void cal_ir(ExecucaoFolha &x, const DatasFerias &ferias = {});

} // namespace kx::payroll
