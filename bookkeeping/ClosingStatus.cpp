#include "bookkeeping/ClosingStatus.h"


namespace kx::bookkeeping {

bool closedByLots(const QString &highestClosingLot, const QDate &endOfActivity, int year)
{
    const QString lot = highestClosingLot.trimmed().toUpper();
    if (lot.isEmpty())
        return false;
    if (lot == QLatin1String("F12"))
        return true;
    if (!endOfActivity.isValid() || endOfActivity.year() != year)
        return false;
    return lot == QStringLiteral("F%1").arg(endOfActivity.month(), 2, 10, QLatin1Char('0'));
}

QString highestClosingLot(const Ledger &ledger)
{
    return entriesOfYear(ledger, QStringLiteral("max(LOTE)"), QStringLiteral("and LOTE >= 'F01' and LOTE <= 'F12'"))
        .toString()
        .trimmed();
}

bool isYearClosed(const Ledger &ledger, const QDate &endOfActivity)
{
    return closedByLots(highestClosingLot(ledger), endOfActivity, ledger.year);
}

QString closingCaption(bool closed)
{
    return closed ? QStringLiteral("Encerrado") : QStringLiteral("Em Aberto");
}

bool isClosingLot(const QString &lote)
{
    const QString t = lote.trimmed().toUpper();
    bool ok = false;
    const int month = t.mid(1).toInt(&ok);
    return t.size() == 3 && t.startsWith(QLatin1Char('F')) && ok && month >= 1 && month <= 12;
}

} // namespace kx::bookkeeping
