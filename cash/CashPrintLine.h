#pragma once

#include <QDate>
#include <QString>

namespace kx::print {
class TextPageLayout;
class TextPrintJob;
} // namespace kx::print

// The one line layout of the cash module's dot-matrix prints (cash book,
// ledger, trial balance): a margin, the date and the history, three amount
// columns and the balance's letter, on pages of 66 lines and 96 columns.
namespace kx::cash {

enum class CashPrintField { Date, History, Entries, Exits, Balance, Letter };

struct CashPrintColumn
{
    CashPrintField field;
    int column; // from 1, margin included
    int width;
};

// Where each field stands on a line.
inline constexpr CashPrintColumn CashPrintColumns[] = {
    {CashPrintField::Date, 6, 5},     {CashPrintField::History, 12, 40}, {CashPrintField::Entries, 53, 13},
    {CashPrintField::Exits, 67, 13},  {CashPrintField::Balance, 81, 13}, {CashPrintField::Letter, 95, 1},
};

constexpr int cashColumn(CashPrintField field)
{
    for (const CashPrintColumn &c : CashPrintColumns)
        if (c.field == field)
            return c.column;
    return 1;
}

constexpr int cashWidth(CashPrintField field)
{
    for (const CashPrintColumn &c : CashPrintColumns)
        if (c.field == field)
            return c.width;
    return 0;
}

inline constexpr int CashMargin = 5;
inline constexpr int CashRuleWidth = 90;
inline constexpr int CashPageLines = 66;
inline constexpr int CashPageColumns = 96;
// A history prints in slices of the history column's width, at most four.
inline constexpr int CashHistorySlices = 4;

// Amounts in whole cents, so that balances carried over pages and months add
// up exactly.
qint64 toCents(double amount);
double fromCents(qint64 cents);

// 66 lines, 96 columns, 6 lines and 12 characters per inch, accents folded.
void setUpCashJob(kx::print::TextPrintJob &job, const QString &title);

// An amount with thousands dot and decimal comma, right-aligned in 13
// characters, followed by a blank.
QString cashValue(qint64 cents);
// "D" below 0, "C" above 0, nothing for 0.
QString balanceLetter(qint64 cents);
QString cashRule();

// The lines of a cash print on a page layout; every text from column 1
// behind the margin.
class CashPrintWriter
{
public:
    explicit CashPrintWriter(kx::print::TextPageLayout &layout) : m_layout(layout) {}

    kx::print::TextPageLayout &layout() { return m_layout; }

    // Behind the margin, on the current line; the line stays.
    void text(const QString &text);
    // The same at an absolute line of the page (headings).
    void textAt(int line, const QString &text);
    void rule();
    void value(CashPrintField field, qint64 cents);
    // The balance as its absolute value and its letter.
    void balance(qint64 cents);
    void balanceAt(int line, qint64 cents);

    // One title: date and history in slices (up to four lines), then on the
    // history's last line the paid amount in the entries ("R") or exits ("P")
    // column when above 0, and the balance; ends on the next line. The
    // running totals take the amount.
    struct Totals
    {
        qint64 entries = 0;
        qint64 exits = 0;
        qint64 opening = 0;
        qint64 balance() const { return entries - exits + opening; }
    };
    void entry(const QDate &paid, const QString &history, const QString &kind, qint64 paidCents, Totals &totals);

    // "TOTAIS DOS LANCAMENTOS E SALDO ATUAL" one line down, a rule under it,
    // and two lines down.
    void totalsBlock(const Totals &totals);

private:
    kx::print::TextPageLayout &m_layout;
};

} // namespace kx::cash
