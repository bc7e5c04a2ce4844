#pragma once

#include "bookkeeping/ChartCopy.h"

#include <QString>
#include <QStringList>

class Database;
class Transaction;

// Filling a company's standard descriptions and their payroll-item and CFOP
// links: from the standard-tables file, one lot kind at a time, or from
// another company; and the PCH descriptions built from the year's payroll.
namespace kx::historico {

using kx::chart::CopyDialogs;
using kx::chart::insertRow;

class HistoricoImport
{
public:
    HistoricoImport(Database *database, Transaction *transaction, int company, int user = 0);

    // Each offers to empty what it fills first; false when the answer was No
    // (nothing changed then). The file's lines are read by the caller, so a
    // missing file stops the import before anything is deleted.
    bool importDescriptions(const QString &kind, const QStringList &fileLines, const CopyDialogs &dialogs);
    bool importPayrollLinks(const QString &kind, const QStringList &fileLines, const CopyDialogs &dialogs);
    bool importCfopLinks(const QString &kind, const QStringList &fileLines, const CopyDialogs &dialogs);

    // "De outra empresa": the source company's descriptions of the kind (of
    // every kind when `allKinds`), then, for the kinds that have them, its
    // CFOP and payroll-item links, each replacing the company's own only
    // after the company agrees.
    bool copyFromCompany(int source, const QString &kind, bool allKinds, const CopyDialogs &dialogs);

    // The PCH descriptions and links of the payroll items paid in the year.
    void rebuildPch(int year);

    // The salaries-payable account a payroll description's standard debit
    // or credit "2.1.2.01.001-8" stands for in this company's chart.
    QString salariesAccount() const;

    int descriptionCount(const QString &kind) const;

private:
    // Asks to empty what is about to be filled when it holds rows; false
    // when the answer was No. The emptying itself, empty(), belongs to the
    // filling's savepoint, so that a failed import leaves the rows as they were.
    bool mayEmpty(const QString &table, const QString &fileName, const QString &kind, const QString &condition,
                  const CopyDialogs &dialogs);
    void empty(const QString &table, const QString &kind, const QString &condition);

    Database *m_database;
    Transaction *m_transaction;
    int m_company;
    int m_user;
};

} // namespace kx::historico
