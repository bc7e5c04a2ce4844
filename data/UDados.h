#pragma once

#include "data/DataSource.h"
#include "data/DatasetCatalog.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>

class Database;
class Dataset;
class Query;
class Transaction;

// The data module: the connection, the single transaction, the scratch query
// and one dataset per table, with the handlers that stamp, number and default
// new rows, fill calculated fields and log deletions.
class TDM : public QObject
{
    Q_OBJECT
public:
    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    Database *DB_Main = nullptr;
    Transaction *Tran_Main = nullptr;
    // Scratch query of the numbering handlers; free for any caller between calls.
    Query *Q = nullptr;
    DataSource DQ;
    // Statement without text, for callers that run their own commands.
    Query *IBS_Main = nullptr;

#define KORDEX_DM_MEMBER(dataset, source, ...) \
    Dataset *dataset = nullptr;                \
    DataSource source;
    KORDEX_DM_DATASETS(KORDEX_DM_MEMBER)
#undef KORDEX_DM_MEMBER

    // "S" makes the deletion-log lines end with " (confirmado pelo usuário)".
    QString ExclusaoConfirmada;

    // Every dataset, in declaration order, and one by its name.
    const QList<Dataset *> &datasets() const { return m_datasets; }
    Dataset *dataset(const QString &name) const { return m_byName.value(name); }

    // Deletion-log lines wait while held, so that work undone before its
    // commit leaves no line: the holder writes them before it commits (a
    // line that can't be written still stops the work) or drops them with
    // the work it undoes.
    void holdLog() { m_holdLog = true; }
    void writeHeldLog();
    void dropHeldLog();

    // Folder of Kordex.log; the program folder unless a test points elsewhere.
    void setLogFolder(const QString &folder) { m_logFolder = folder; }
    QString logFilePath() const;

    // The reduced code that follows the greatest of the company's cash chart
    // ("0001" style); empty while none of its accounts has one.
    QString nextCashReducedCode(const QVariant &company);

private:
    struct InsertRule;
    static const std::vector<InsertRule> &insertRules();

    void setUpDatasets();
    void setUpHandlers();
    void declareFields();
    void applyInsertRule(const InsertRule &rule, Dataset &ds);
    void numberCustomer(Dataset &ds);
    void numberAsset(Dataset &ds);
    void numberServiceItem(Dataset &ds);
    void numberSchedule(Dataset &ds);
    void numberCashAccount(Dataset &ds);
    QVariant maxValue(const QString &column, const QString &table, bool perCompany,
                      const QString &extraCondition = QString(), const QVariant &extraValue = QVariant());
    int nextNumber(const QString &column, const QString &table, bool perCompany,
                   const QString &extraCondition = QString(), const QVariant &extraValue = QVariant());
    void calcCpr(Dataset &ds);
    void deleteJournalEntry(Dataset &ds);
    void deleteEmployee(Dataset &ds);
    void deletePayrollLine(Dataset &ds);
    void deleteCompany(Dataset &ds);
    static QVariant currentValue(Dataset *source, const QString &column);
    QVariant workingCompany() const;
    QVariant loggedUser() const;
    QVariant currentEmployee() const;
    bool mayDeleteCompanies() const;
    void writeLog(const QString &line);

    QList<Dataset *> m_datasets;
    QHash<QString, Dataset *> m_byName;
    QString m_logFolder;
    bool m_holdLog = false;
    QStringList m_heldLog;
    bool m_fieldsDeclared = false;
};

// The one data module of the program, created by the program unit.
extern TDM *DM;
