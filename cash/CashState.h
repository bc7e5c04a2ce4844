#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kx::cash {

// The company code of the accounting office itself in the cash tables; also
// the code of every company's generic customer and supplier.
inline constexpr int COD_EMP_ESCRITORIO = 99999;

// The view of the cash form (rdExibir): which set the balances, entries and
// lists use. Stored per company as MFINANCEIRO "C", "P", "R".
enum class CashView { Caixa = 0, ContasPagar = 1, ContasReceber = 2 };

QString viewLetter(CashView view);
// Anything but "P" and "R" is the cash view.
CashView viewOfLetter(const QString &letter);
QString viewCaption(CashView view);

// What the pages of the cash form, the remittance form and the cash reports
// read of the open form.
struct CashState
{
    int officeMode = 0; // 1: the cash tables are read and written as company 99999
    int year = 0;       // the open year; 0 until a year is opened
    QDate firstDay;
    QDate lastDay;
    QString firstDayText; // "01/01/yyyy", month first, for SQL texts
    QString lastDayText;  // "12/31/yyyy"
    CashView view = CashView::Caixa;
    QString refreshing = QStringLiteral("N"); // "S" while the display is refreshed
    QString refreshOrigin = QStringLiteral("G"); // "G": list limited to the chart's account; "E": not
    int bankAccountCount = 0; // above 1: list limited to the bank account of its grid
    QString accountToRecompute;
    QDate periodDate; // 12/12/1961 asks for the whole open year
    QString headerText;
    int blinkCount = 0;

    // The company code the cash tables are read and written with.
    int cashCompany(int workingCompany) const { return officeMode ? COD_EMP_ESCRITORIO : workingCompany; }
    // Sets the year and the dates derived from it.
    void openYear(int y);
};

// The date that asks a recomputation for the whole open year.
inline const QDate WholeYear{1961, 12, 12};

} // namespace kx::cash

namespace kx::cash {

// The 144 columns of the three twelve-month sets of X_CAX and X_CON, in
// insert order: cash, payables, receivables; per month opening, debits,
// credits, closing.
const QStringList &balanceSetColumns();

} // namespace kx::cash
