#pragma once

#include "payroll/TributosFolha.h"

#include <optional>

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

// The monthly reduction of the tax by the income of the month, where the
// law gives one (from 01/2026).
struct ReducaoImposto
{
    double rendaIsenta = 0;  // up to it, the whole tax up to reducaoMax
    double reducaoMax = 0;
    double rendaLimite = 0;  // up to it, parcela - fator x income
    double parcela = 0;
    double fator = 0;
};

// The reduction in force in the competence month; nothing before the law.
std::optional<ReducaoImposto> reducaoDoMes(TDM &dm, const QDate &mesIni, const QDate &mesFim);

// The tax after the reduction for the month's taxable income, never below 0.
double impostoReduzido(const ReducaoImposto &r, double renda, double imposto);

// The month's tax of a person on the month's table: the tax of the base
// less the legal deductions, or from May 2023 that of the income less the
// simplified discount (a quarter of the exempt bracket's limit) when that
// is less; then the month's reduction, when the law gives one.
ImpostoCalculado impostoDoMes(const QVector<FaixaTabela> &faixas, double baseDeduzida, double renda,
                              const QDate &mesIni, const std::optional<ReducaoImposto> &reducao);

// A tax of 10,00 or less is not withheld (Law 9.430/1996, art. 67).
bool retencaoDispensada(double imposto);

// The taxable part of a self-employed carrier's freight: 10 % (Law
// 12.794/2013).
double baseIrrfFrete(double frete);

// The tax of the step: the base (base_ir, 40 % of it in a month with a
// carrier's line) less INSS, absences, alimony and dependants, compared from
// May 2023 with the base less absences and the simplified discount, the
// smaller tax kept. The tax is then reduced by the month's reduction on the
// base less absences. A tax of 10,00 or less is not withheld.
void cal_ir(ExecucaoFolha &x, const DatasFerias &ferias = {});

} // namespace kx::payroll
