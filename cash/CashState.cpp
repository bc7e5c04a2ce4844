#include "cash/CashState.h"

namespace kx::cash {

QString viewLetter(CashView view)
{
    switch (view) {
    case CashView::ContasPagar:
        return QStringLiteral("P");
    case CashView::ContasReceber:
        return QStringLiteral("R");
    case CashView::Caixa:
        break;
    }
    return QStringLiteral("C");
}

CashView viewOfLetter(const QString &letter)
{
    const QString l = letter.trimmed().toUpper();
    if (l == QLatin1String("P"))
        return CashView::ContasPagar;
    if (l == QLatin1String("R"))
        return CashView::ContasReceber;
    return CashView::Caixa;
}

QString viewCaption(CashView view)
{
    switch (view) {
    case CashView::ContasPagar:
        return QStringLiteral("Contas a Pagar");
    case CashView::ContasReceber:
        return QStringLiteral("Contas a Receber");
    case CashView::Caixa:
        break;
    }
    return QStringLiteral("Caixa");
}

void CashState::openYear(int y)
{
    year = y;
    firstDay = QDate(y, 1, 1);
    lastDay = QDate(y, 12, 31);
    const QString yy = QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
    firstDayText = QStringLiteral("01/01/") + yy;
    lastDayText = QStringLiteral("12/31/") + yy;
}

} // namespace kx::cash

namespace kx::cash {

const QStringList &balanceSetColumns()
{
    static const QStringList columns = [] {
        QStringList list;
        for (const char *set : {"", "P", "R"}) {
            for (int month = 1; month <= 12; ++month) {
                const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
                const QString s = QString::fromLatin1(set);
                list << s + QStringLiteral("S_ANT_") + mm << s + QStringLiteral("V_DEB_") + mm
                     << s + QStringLiteral("V_CRE_") + mm << s + QStringLiteral("S_ATU_") + mm;
            }
        }
        return list;
    }();
    return columns;
}

} // namespace kx::cash
