#pragma once

#include "payroll/PayslipFigures.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;
class Transaction;

// What a dismissed employee's unemployment-insurance requirement needs of
// the payroll: the last three salaries before the termination with their
// months, and the months worked.
namespace kx::payroll::seguro {

// The three months before the termination's month, newest first: M is the
// 15th of the month before the termination (before today's month without a
// termination); the lines are read from the first day of M's month two
// months back to the last day of M's month.
struct JanelaSalarios
{
    QDate m;
    QDate inicio, fim;
};
JanelaSalarios janelaSalarios(const QDate &demissao, const QDate &hoje);

// A monthly ("M") or termination ("R") result line with what its item says.
struct LinhaSalario
{
    QDate datap;
    double valor = 0;
    QString gprov, rd;
    bool inss = false, fgts = false;
};

// The employee's monthly and termination lines of the window, newest first.
QList<LinhaSalario> linhasSalario(Database *db, Transaction *tr, int codEmp, const QString &mat,
                                  const JanelaSalarios &janela);

// [0] the last salary, [1] the second-last, [2] the third-last; a month
// whose total is not above zero stays 0 with an empty month.
struct TresSalarios
{
    QString mes[3];
    double valor[3] = {0, 0, 0};
};

// The lines of one month make its salary: earnings subject to FGTS and INSS
// add, such deductions and absences ("FA") subtract. M's month is the last
// salary, the month before it the second-last, the one before that the
// third-last.
TresSalarios tresSalarios(const QList<LinhaSalario> &linhas, const QDate &m);

// The salary the register gives: the salary base of the month's inputs
// (the union floor when the employee has one) plus the average of variable
// pay; it replaces the last salary when above zero.
double ultimoSalarioCadastro(const recibo::SalarioEmpregado &empregado, double media,
                             const QList<recibo::EntradaMes> &entradas, const recibo::TabelaItens &itens,
                             const recibo::TabelaPisos &pisos);

// Whole months of 30 days, one more when more than 15 days remain; at most
// 36. An unknown admission counts as the longest service.
int mesesTrabalhados(const QDate &admissao, const QDate &ate);

// As the salary boxes show it: thousands dots, two decimals, right-aligned
// in 18.
QString textoSalario(double valor);

} // namespace kx::payroll::seguro
