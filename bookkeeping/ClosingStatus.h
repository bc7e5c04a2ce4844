#pragma once

#include "bookkeeping/Ledger.h"

#include <QDate>
#include <QString>

namespace kx::bookkeeping {

// A year is closed when its highest closing lot is "F12", or "F" + the month
// of the company's end-of-activity date when that date lies in the year.
bool closedByLots(const QString &highestClosingLot, const QDate &endOfActivity, int year);

// The highest closing lot ("F01".."F12") of the ledger's year; empty when none.
QString highestClosingLot(const Ledger &ledger);

bool isYearClosed(const Ledger &ledger, const QDate &endOfActivity);

// "F01".."F12": the lots a closing posts.
bool isClosingLot(const QString &lote);

// The caption of lblEnc.
QString closingCaption(bool closed);

} // namespace kx::bookkeeping
