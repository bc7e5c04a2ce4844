#pragma once

#include "cash/CashReportContext.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
class Transaction;

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

// "A Pagar/ A Receber p/ C.Custo": the open items as a matrix of the cash
// chart's accounts by cost centre, with subtotal and total columns of the
// cost centres' first two levels, subtotal and total rows of the accounts'
// and the running balance under the totalling accounts.
namespace kx::cash {

struct MatrixItem
{
    QString account;
    QVariant costCentre; // null: no cost centre
    QString kind;        // COD_TIPO_LAN
    double value = 0;
};

struct MatrixAccount
{
    QString code, description;
    bool totals = false; // COD_IMP_NOTA "TOTALIZA"
};

struct MatrixCostCentre
{
    QString code, heading; // the register has no column title: its description
};

struct CostCentreMatrixData
{
    QString companyName, cnpj;
    QDate from, to, today;
    QList<MatrixItem> items; // in account, then cost-centre order
    QList<MatrixAccount> chart;
    QList<MatrixCostCentre> costCentres;
};

// Every open item of the company (or the office); with "Anual" only those
// due in the period.
CostCentreMatrixData loadCostCentreMatrix(Database *db, Transaction *tr, const CashReportContext &context,
                                          const QDate &from, const QDate &to, bool yearly);

struct MatrixColumn
{
    QString code, heading;
};

// The columns: one per third-level cost centre with items, a subtotal after
// a second-level group of more than one code, a total after a first-level
// group of more than one second-level group.
QList<MatrixColumn> matrixColumns(const CostCentreMatrixData &data);

// On the job, as wide as the widest line, 66 lines a page with the heading
// on every page; at most 30 columns side by side, the next ones in another
// block of pages after them.
void writeCostCentreMatrix(kx::print::TextPrintJob &job, const CostCentreMatrixData &data);

} // namespace kx::cash
