#pragma once

#include "bookkeeping/Ledger.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kx::bookkeeping {

// Corrections over the posted entries of the working year that touch many
// rows at once. Each runs in one step: it keeps the stored balances of the
// accounts it touched and commits, or leaves nothing changed.
class JournalCorrections
{
public:
    explicit JournalCorrections(const Ledger &ledger);

    // Moves the origin's rows of the year to the destination, which must be
    // an analytic account; the rows naming the origin as counterpart name
    // the destination instead. Returns the rows moved. Throws DbError with
    // the message to show when the destination cannot take entries.
    int transfer(const QString &origin, const QString &destination);

    // Rounds every amount of the year to cents, ties to even; negative
    // amounts are rounded too, empty ones stay empty. Returns the rows changed.
    int roundAmounts();

    // On each day, a cash row (title beginning with "CAIXA") posted as a
    // debit and the row after it, its counterpart crediting the same amount,
    // swap sides. Rows already on the credit side are left as they are, so
    // running it again changes nothing. Returns the pairs swapped.
    int swapCashSides(const QList<QDate> &days);

private:
    Ledger m_ledger;
};

} // namespace kx::bookkeeping
