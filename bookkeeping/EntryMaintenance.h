#pragma once

#include "bookkeeping/Ledger.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace kx::bookkeeping {

// A posted row as the consultation lists it (one lot and day, in date and
// number order).
struct ViewEntry
{
    qint64 id = 0;
    QDate date;
    QString account;
    double debit = 0;
    double credit = 0;
    int nLance = 0;
    int loted = 0;
    QString historico;
    QString nDoc;
    QString counterpart;
};

// The rows of one lot code and day; an empty lot code asks for rows without one.
QList<ViewEntry> loadLotDay(const Ledger &ledger, const QDate &day, const QString &lote);
// The same between two days.
QList<ViewEntry> loadLot(const Ledger &ledger, const QDate &from, const QDate &to, const QString &lote);

// A closed year keeps its rows, except the closing lots themselves ("F..")
// and what the closing tab removes.
bool lotDeletionAllowed(bool yearClosed, const QString &lote, bool closingMode);

// The other side of an edited entry: forward, the first later row of another
// account whose amount answers the edited row's amount as it now stands;
// else backward, the nearest earlier row of another account answering the
// amounts the row had before the edit. -1 when there is none.
int findCounterpart(const QList<ViewEntry> &view, int edited, const QString &account, double debitNow,
                    double creditNow, double debitBefore, double creditBefore);

// Alteration and deletion of posted rows, keeping the stored balances. Each
// operation writes its rows and balances in one step and commits it, or
// leaves nothing of it.
class TouchedMonths;

class EntryMaintenance
{
public:
    EntryMaintenance(const Ledger &ledger, const QString &logPath);

    // Deletes the marked rows (with their pending duplicate links),
    // renumbers the rest of the view, recomputes the balances touched,
    // commits and then logs each deleted row as confirmed. The remaining rows
    // close up onto the numbers the view's rows held, in order, so no row
    // takes a number that a row of another day or lot holds. With the marked
    // rows as this desk showed them, one another desk changed, deleted or
    // holds meanwhile throws RecordConflict and nothing is deleted.
    void deleteMarked(const QList<ViewEntry> &view, const QSet<qint64> &marked,
                      const QList<ViewEntry> &asShown = {});

    // Deletes all the rows given, of the lot code given, without renumbering;
    // the balances of a closing lot's accounts keep their snapshot columns.
    void deleteRows(const QList<ViewEntry> &rows, const QString &lote);

    // Writes the edited row (view[edited] holds it as it was), recomputes the
    // balances of the account and month it left and of those it has now,
    // gives the counterpart the description and the new account, and commits.
    // Returns the counterpart's index in the view, -1 when none was found.
    // The amounts are rounded to cents; amounts refused by amountProblem()
    // throw DbError with its message and change nothing. A row another desk
    // changed or deleted since view[edited] was read throws RecordConflict,
    // nothing written.
    int alter(const QList<ViewEntry> &view, int edited, const ViewEntry &after);

    // Why an altered row's amounts can't be saved: a row has one side, a
    // positive amount on either the debit or the credit. Empty when fine.
    static QString amountProblem(double debit, double credit);

    static QString notAnalyticMessage();

private:
    // Holds the row for this desk; RecordConflict when another desk holds,
    // changed or deleted it since it was read as asRead.
    void holdUnchanged(const ViewEntry &asRead) const;
    // The pending duplicate link and the row; adds the account and month to
    // touched and the row's log line to logLines.
    void removeRow(const ViewEntry &e, TouchedMonths &touched, QStringList &logLines);

    Ledger m_ledger;
    QString m_logPath;
};

} // namespace kx::bookkeeping
