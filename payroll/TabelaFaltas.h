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
// The row whose range holds the absences; past every range, the last row
// (none in an empty table).
const FaixaFaltas *faixaDasFaltas(const QList<FaixaFaltas> &tabela, int faltas);

} // namespace kx::payroll
