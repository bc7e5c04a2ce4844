#pragma once

#include "bookkeeping/ChartTemplates.h"

#include <QString>

#include <functional>

class Database;
class Transaction;

// Filling a company's chart: from a template, from another company's whole
// chart (with its descriptions, their maps and the income-statement set-up),
// by adding only the accounts it lacks, or copying only the descriptions.
namespace kx::chart {

struct CopyDialogs
{
    std::function<bool(const QString &question)> confirm; // Yes/No
    std::function<void(const QString &message)> error;    // a row left out; the copy goes on
    std::function<void(int percent)> progress;
};

// The company settings a chart is written under.
struct ChartMask
{
    QString mascara;
    QString mdvConta;
    QString mdvReduz;
};

// Appends one row of the company: its columns are the row's keys (keys
// starting with '_' are notes, not columns), stamped with the company and
// the user; chart and balance rows get their identifiers. Throws DbError.
void insertRow(Database *database, Transaction *transaction, const QString &table, int company, int user,
               const QVariantMap &row);

class ChartCopy
{
public:
    ChartCopy(Database *database, Transaction *transaction, int targetCompany, int user = 0);

    static QString noSourceChartMessage();
    static ChartMask templateMask();
    ChartMask maskOf(int company) const;

    // Appends the source accounts whose code the target lacks; returns how
    // many. Throws DbError with noSourceChartMessage() when the source has no
    // chart.
    int copyMissingAccounts(int source, const CopyDialogs &dialogs = {});

    // The whole chart of the source and its descriptions, maps and income-
    // statement rows, under the source's mask. Runs as one unit: a failure
    // (an account both companies hold, for one) leaves the target as it was.
    void copyWholeChart(int source, const CopyDialogs &dialogs);

    // The descriptions panel: the source's descriptions (only those whose
    // code the target lacks in any lot, with `missingOnly`) and its payroll
    // item map, which replaces the target's.
    void copyDescriptions(int source, bool missingOnly, const CopyDialogs &dialogs);

    // Sets the template mask, then imports every section of the template,
    // each committed on its own.
    void importTemplate(const TemplateContents &contents, const CopyDialogs &dialogs);

private:
    int count(const QString &table, int company, const QString &condition = QString()) const;
    void setMask(const ChartMask &mask);
    void appendRows(const QString &table, const std::vector<QVariantMap> &rows, const CopyDialogs &dialogs,
                    bool goOnAfterError);
    std::vector<QVariantMap> rowsOf(const QString &table, const QStringList &columns, int company,
                                    const QString &order) const;
    void replaceOrKeep(const QString &table, const QString &question, const CopyDialogs &dialogs);

    Database *m_database;
    Transaction *m_transaction;
    int m_target;
    int m_user;
};

} // namespace kx::chart
