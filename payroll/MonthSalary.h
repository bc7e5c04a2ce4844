#pragma once

#include "payroll/PayrollPass.h"

// The first steps of a pass: the salary of the month among the inputs, the
// salary advance, the salary difference, and the lines carried into a
// monthly or termination run before its inputs are valued.
namespace kx::payroll {

class RotinasImpostos;

// salario_mes, salario_base and the salary sums of the overtime, night-work
// and union bases from the inputs of groups SM and SH.
void salarioDaPassagem(EstadoCalculo &e, const Passagem &p);

// The advance line (types A and "1" to "4"); none for a contributor or an
// employee dismissed in the month.
void calculaAdiantamento(EstadoCalculo &e, Passagem &p);

// Asks the difference, writes its line and its INSS (type B).
void calculaDiferencaSalarial(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos);

// The previous month's leave line of group LR and December's complementary
// 13th, carried into the run.
void linhasTransportadas(EstadoCalculo &e, Passagem &p);

// The evaluation order of each input: "V" for the salary items, else the
// item's own key.
void ordemDeAvaliacao(Passagem &p);

} // namespace kx::payroll
