#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/closing/FiscalDocuments.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class Query;

// The pending duplicates (C_CONC) that the fiscal and service sources of the
// integration leave for a document's instalments, one row per instalment on
// the partner's account, each linked to its journal row.
namespace kx::integration {

class PendingDuplicates
{
public:
    explicit PendingDuplicates(const kx::bookkeeping::Ledger &ledger);
    ~PendingDuplicates();

    // DOC as the table keeps it: the instalment number, trimmed, cut to 8.
    static QString storedDoc(const QString &number);

    // Before a document's first instalment row on the account. When some of
    // its instalments already wait there, left by an earlier import whose
    // journal rows were deleted, the instalments update those rows instead
    // of adding a second set; an instalment without one then gets none.
    // A row still linked to a journal row belongs to another document.
    void start(const QString &account, const QList<Instalment> &instalments);

    // After the instalment's journal row; `fallbackDue` dates a duplicate
    // whose instalment has no due date.
    void record(const Instalment &instalment, qint64 journalId, const QDate &fallbackDue);

private:
    QList<qint64> &waiting(const QString &account, const QString &doc);

    kx::bookkeeping::Ledger m_ledger;
    QString m_account;
    bool m_updating = false;
    // Per account: the rows no journal row holds, by DOC, in DATAV order.
    QHash<QString, QHash<QString, QList<qint64>>> m_orphans;
    std::unique_ptr<Query> m_insert, m_update; // prepared once for all the instalments
};

} // namespace kx::integration
