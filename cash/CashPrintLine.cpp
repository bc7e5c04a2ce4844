#include "cash/CashPrintLine.h"

#include "common/NumberFormat.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <cmath>

namespace kx::cash {

qint64 toCents(double amount)
{
    return std::llround(RoundHalfEven(amount, 2) * 100);
}

double fromCents(qint64 cents)
{
    return double(cents) / 100.0;
}

void setUpCashJob(kx::print::TextPrintJob &job, const QString &title)
{
    job.setLinesPerPage(CashPageLines);
    job.setColumns(CashPageColumns);
    job.setLinesPerInch(6);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
    job.setTitle(title);
}

QString cashValue(qint64 cents)
{
    const int width = cashWidth(CashPrintField::Balance);
    return NumberField(fromCents(cents), 11, width) + QLatin1Char(' ');
}

QString balanceLetter(qint64 cents)
{
    if (cents < 0)
        return QStringLiteral("D");
    if (cents > 0)
        return QStringLiteral("C");
    return {};
}

QString cashRule()
{
    return QString(CashRuleWidth, QLatin1Char('-'));
}

void CashPrintWriter::text(const QString &text)
{
    m_layout.place(1, QString(CashMargin, QLatin1Char(' ')) + text);
}

void CashPrintWriter::textAt(int line, const QString &text)
{
    m_layout.setLine(line);
    this->text(text);
}

void CashPrintWriter::rule()
{
    text(cashRule());
}

void CashPrintWriter::value(CashPrintField field, qint64 cents)
{
    m_layout.place(cashColumn(field), cashValue(cents));
}

void CashPrintWriter::balance(qint64 cents)
{
    value(CashPrintField::Balance, std::llabs(cents));
    const QString letter = balanceLetter(cents);
    if (!letter.isEmpty())
        m_layout.place(cashColumn(CashPrintField::Letter), letter);
}

void CashPrintWriter::balanceAt(int line, qint64 cents)
{
    m_layout.setLine(line);
    balance(cents);
}

void CashPrintWriter::entry(const QDate &paid, const QString &history, const QString &kind, qint64 paidCents,
                            Totals &totals)
{
    text(paid.toString(QStringLiteral("dd/MM")) + QLatin1Char(' '));
    const int slice = cashWidth(CashPrintField::History);
    const int historyColumn = cashColumn(CashPrintField::History);
    m_layout.place(historyColumn, history.mid(0, slice).leftJustified(slice, QLatin1Char(' ')) + QLatin1Char(' '));
    for (int i = 1; i < CashHistorySlices; ++i) {
        const QString part = history.mid(i * slice, slice);
        if (part.trimmed().isEmpty())
            continue;
        m_layout.skip();
        m_layout.place(historyColumn, part + QLatin1Char(' '));
    }
    if (paidCents > 0) {
        const QString k = kind.trimmed();
        const QString blank(cashWidth(CashPrintField::Entries) + 1, QLatin1Char(' '));
        if (k == QLatin1String("R")) {
            value(CashPrintField::Entries, paidCents);
            m_layout.place(cashColumn(CashPrintField::Exits), blank);
            totals.entries += paidCents;
        } else if (k == QLatin1String("P")) {
            m_layout.place(cashColumn(CashPrintField::Entries), blank);
            value(CashPrintField::Exits, paidCents);
            totals.exits += paidCents;
        }
    }
    balance(totals.balance());
    m_layout.skip();
}

void CashPrintWriter::totalsBlock(const Totals &totals)
{
    m_layout.skip();
    text(QStringLiteral("TOTAIS DOS LANCAMENTOS E SALDO ATUAL           "));
    value(CashPrintField::Entries, totals.entries);
    value(CashPrintField::Exits, totals.exits);
    balance(totals.balance());
    m_layout.skip();
    rule();
    m_layout.skip(2);
}

} // namespace kx::cash
