#pragma once

#include <QList>

class Database;
class Transaction;

namespace kx::payroll {

// A row of the absences table: the absence range, the days lost by
// twelfths and the days of a collective vacation by twelfths.
struct FaixaFaltas
{
    int fai = 0, fas = 0, dias = 0;
    double di[12] = {}, fp[12] = {};
};

// T_FALTASI by its ranges.
QList<FaixaFaltas> carregaTabelaFaltas(Database *db, Transaction *tr);

} // namespace kx::payroll
