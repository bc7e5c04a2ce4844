#include "bookkeeping/IncomeStatement.h"

#include "bookkeeping/YearEndClosing.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

#include <QStringList>
#include <cmath>

namespace kx::bookkeeping {

namespace {

constexpr int AmountColumn = 60;
constexpr int ContraColumn = 61;
constexpr int RuleWidth = 67;
// The comparative's columns: this year, the year before.
constexpr int CurrentColumn = 57;
constexpr int PreviousColumn = 75;
constexpr int ComparativeRuleWidth = 83;

QString line(QChar ch, int n = RuleWidth)
{
    return QString(n, ch);
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The two years of the comparative; the statement of one year uses `cur`.
struct Two
{
    double cur = 0, prev = 0;

    void add(const Two &o)
    {
        cur = roundCents(cur + o.cur);
        prev = roundCents(prev + o.prev);
    }
    bool any() const { return cur != 0 || prev != 0; }
};

// One walk of the items over the chart: the totals run across accounts and
// items, the headings are printed once each.
class Walk
{
public:
    Walk(StatementPrint &p, const IncomeStatementInput &in)
        : m_p(p)
        , m_in(in)
    {
    }

    void copy()
    {
        m_segment = m_result = Two();
        printIncomeStatementHeader(m_p);
        for (const IncomeStatementItem &item : m_in.items)
            walkItem(item);
        if (comparative())
            comparativeResult();
        else if (m_result.cur != 0) {
            m_p.put();
            const bool loss = m_result.cur > 0;
            m_p.place(1, m_p.margin + statementTitle(incomeStatementResultLabel(m_result.cur, m_in.taxRegime), 49));
            if (loss)
                m_p.place(AmountColumn, QLatin1Char('(') + statementAmount(m_result.cur) + QLatin1Char(')'), true);
            else
                m_p.place(AmountColumn, statementAmount(-m_result.cur));
            ++m_p.line;
            m_p.put(line(QLatin1Char('*')));
            m_p.line += 2;
        }
        if (m_p.line > m_p.job.linesPerPage() - 20)
            printIncomeStatementHeader(m_p);
        printStatementSignature(m_p, m_in.signature);
    }

private:
    bool comparative() const { return m_p.comparative; }
    int ruleWidth() const { return comparative() ? ComparativeRuleWidth : RuleWidth; }

    // Both years' totals at their columns, each only when not 0.
    void placeTotals(const Two &t)
    {
        if (!comparative()) {
            m_p.place(AmountColumn, statementAmount(std::abs(t.cur)));
            return;
        }
        if (t.cur != 0)
            m_p.place(CurrentColumn, statementAmount(std::abs(t.cur)));
        if (t.prev != 0)
            m_p.place(PreviousColumn, statementAmount(std::abs(t.prev)));
    }

    // A year's result at `column`: a loss in parentheses in red.
    void placeResult(int column, double result)
    {
        if (result > 0)
            m_p.place(column, QLatin1Char('(') + statementAmount(result) + QLatin1Char(')'), true);
        else
            m_p.place(column, statementAmount(-result));
    }

    void comparativeResult()
    {
        if (!m_result.any())
            return;
        m_p.put();
        if (m_result.cur != 0) {
            m_p.place(1, m_p.margin + statementTitle(incomeStatementResultLabel(m_result.cur, m_in.taxRegime), 49));
            placeResult(CurrentColumn, m_result.cur);
            ++m_p.line;
        }
        if (m_result.prev != 0) {
            const bool sameSign = (m_result.cur > 0 && m_result.prev > 0) || (m_result.cur < 0 && m_result.prev < 0);
            if (sameSign) {
                --m_p.line;
            } else {
                m_p.place(1, m_p.margin
                                 + statementTitle(incomeStatementResultLabel(m_result.prev, m_in.taxRegime), 49));
            }
            placeResult(PreviousColumn, m_result.prev);
            ++m_p.line;
        }
        m_p.put(line(QLatin1Char('*'), ruleWidth()));
        m_p.line += 2;
    }

    void walkItem(const IncomeStatementItem &item)
    {
        if (item.code.mid(1, 1) != QLatin1String("1"))
            m_itemTitle = item.title;
        m_itemHeading = false;
        bool allocated = false;
        for (const IncomeStatementAllocation &a : m_in.allocations) {
            if (a.item != item.code)
                continue;
            allocated = true;
            const int at = chartIndex(a.account);
            if (at >= 0)
                walkAllocation(at);
        }
        const bool printed = comparative() ? m_segment.any() : m_segment.cur != 0;
        if (!allocated && item.code.mid(1, 1) == QLatin1String("T") && printed) {
            m_p.put(comparative() ? blanks(49) + QStringLiteral("================   ===============")
                                  : blanks(49) + QStringLiteral("  ================"));
            m_p.place(1, m_p.margin + statementTitle(m_itemTitle, 49));
            placeTotals(m_segment);
            ++m_p.line;
            m_p.put(line(QLatin1Char('='), ruleWidth()));
            m_p.line += 2;
            m_result.add(m_segment);
            m_segment = Two();
        }
    }

    int chartIndex(const QString &code) const
    {
        const QString c = code.trimmed();
        for (size_t i = 0; i < m_in.chart.size(); ++i)
            if (m_in.chart[i].code == c)
                return int(i);
        return -1;
    }

    Two amountOf(const ChartLine &account) const
    {
        return {m_in.amounts.value(account.code, 0.0),
                comparative() ? m_in.previousAmounts.value(account.code, 0.0) : 0.0};
    }

    // Whether a total differs from the last account's amount, in either year.
    bool differs(const Two &total, const Two &last) const
    {
        return !sameAmount(total.cur, last.cur) || (comparative() && !sameAmount(total.prev, last.prev));
    }

    void walkAllocation(int at)
    {
        const ChartLine &allocated = m_in.chart[size_t(at)];
        m_allocHeading = true;
        m_allocTotal = Two();
        m_lastAmount = Two();
        const bool normal = allocated.grade >= m_in.highestGrade - 1;
        m_level2Title = allocated.title;
        m_level2Total = Two();
        m_pendingTitles.clear();
        bool groupOpen = normal;
        Two lastLevel2;
        for (size_t i = size_t(at) + 1; i < m_in.chart.size() && m_in.chart[i].grade > allocated.grade; ++i) {
            const ChartLine &account = m_in.chart[i];
            const bool analytic = account.grade >= m_in.highestGrade;
            if (!normal && !analytic) {
                if (account.grade == allocated.grade + 1) {
                    if (groupOpen)
                        lastLevel2 = closeGroup();
                    groupOpen = true;
                    m_level2Title = account.title;
                    m_level2Total = Two();
                    m_level2Heading = true;
                    m_pendingTitles.clear();
                } else {
                    // Printed under the headings with the first amount below it:
                    // a group without amounts prints nothing.
                    while (!m_pendingTitles.isEmpty() && m_pendingTitles.last().grade >= account.grade)
                        m_pendingTitles.removeLast();
                    m_pendingTitles << account;
                }
                continue;
            }
            if (!analytic)
                continue;
            const Two k = amountOf(account);
            m_lastAmount = k;
            m_allocTotal.add(k);
            m_level2Total.add(k);
            m_segment.add(k);
            if (comparative() ? k.any() : k.cur != 0)
                printAccount(account, k, normal);
            accountRule();
        }
        if (normal) {
            closeGroup();
            return;
        }
        if (groupOpen)
            lastLevel2 = closeGroup();
        const bool total = (!sameAmount(m_allocTotal.cur, lastLevel2.cur) && m_allocTotal.cur != 0)
                           || (comparative() && !sameAmount(m_allocTotal.prev, lastLevel2.prev)
                               && m_allocTotal.prev != 0);
        if (total) {
            m_p.place(1, m_p.margin + QStringLiteral("T O T A L   D E   ") + statementTitle(allocated.title, 49));
            placeTotals(m_allocTotal);
            ++m_p.line;
            m_p.put(line(QLatin1Char('='), ruleWidth()));
            m_p.line += 2;
        }
        totalRule();
    }

    // The level-2 total unless it is the last account's amount, then the
    // total rule; returns the total.
    Two closeGroup()
    {
        if (differs(m_level2Total, m_lastAmount)) {
            m_p.put(comparative() ? blanks(49) + QStringLiteral("----------------   ---------------")
                                  : blanks(49) + QStringLiteral("  ----------------"));
            m_p.place(1, m_p.margin + QStringLiteral("TOTAL DE ") + statementTitle(m_level2Title, 47));
            placeTotals(m_level2Total);
            ++m_p.line;
            m_p.put(line(QLatin1Char('-'), ruleWidth()));
        }
        totalRule();
        return m_level2Total;
    }

    // An account's amount of one year: in parentheses one column to the right
    // and in red when it runs against its group.
    void placeAmount(const ChartLine &account, double k, bool normal, int column)
    {
        const QString digit = account.code.left(1);
        const bool contra = (k > 0 && (digit == m_in.revenueDigit || digit == QLatin1String("2")))
                            || (k < 0 && (digit == m_in.expenseDigit || digit == QLatin1String("1")));
        if (normal && contra)
            m_p.place(column + 1, QLatin1Char('(') + statementAmount(std::abs(k)) + QLatin1Char(')'), true);
        else
            m_p.place(column, statementAmount(std::abs(k)));
    }

    void printAccount(const ChartLine &account, const Two &k, bool normal)
    {
        const QString trimmed = m_itemTitle.trimmed();
        if (!m_itemHeading) {
            m_itemHeading = true;
            m_p.put(statementTitle(m_itemTitle, 47));
            if (normal) {
                m_p.put(line(QLatin1Char('='), int(trimmed.size())));
            } else {
                m_p.put(QStringLiteral("  ") + line(QLatin1Char('='), int(trimmed.size())));
                m_p.put();
            }
        }
        if (normal && m_allocHeading) {
            m_allocHeading = false;
            m_p.put();
            m_p.put(statementTitle(m_level2Title, 47));
            m_p.put(line(QLatin1Char('-'), int(m_level2Title.trimmed().size())));
        } else if (!normal && m_level2Heading) {
            m_level2Heading = false;
            m_p.put(statementTitle(m_level2Title, 47));
            m_p.put(QStringLiteral("  ") + line(QLatin1Char('-'), int(m_level2Title.trimmed().size())));
        }
        for (const ChartLine &title : std::as_const(m_pendingTitles))
            m_p.put(statementTitle(title.title, 47));
        m_pendingTitles.clear();
        m_p.place(1, m_p.margin + QLatin1Char('.') + statementTitle(account.title, 49));
        if (!comparative()) {
            placeAmount(account, k.cur, normal, AmountColumn);
        } else {
            if (k.cur != 0)
                placeAmount(account, k.cur, normal, CurrentColumn);
            if (k.prev != 0)
                placeAmount(account, k.prev, normal, PreviousColumn);
        }
        ++m_p.line;
    }

    void breakWithSignature()
    {
        printStatementSignature(m_p, m_in.signature);
        printIncomeStatementHeader(m_p);
    }

    // With the signature on every page the comparative leaves it more room.
    int signatureBreak() const { return comparative() ? 36 : 46; }

    void accountRule()
    {
        if (m_in.signatureEveryPage) {
            if (m_p.line > signatureBreak())
                breakWithSignature();
        } else if (m_p.line > 61) {
            printIncomeStatementHeader(m_p);
        }
    }

    void totalRule()
    {
        if (m_in.signatureEveryPage) {
            if (m_p.line > signatureBreak())
                breakWithSignature();
        } else if (m_p.line > 56) {
            printIncomeStatementHeader(m_p);
        }
    }

    StatementPrint &m_p;
    const IncomeStatementInput &m_in;
    QString m_itemTitle, m_level2Title;
    QList<ChartLine> m_pendingTitles; // deeper groups reached, not yet printed
    bool m_itemHeading = false, m_allocHeading = false, m_level2Heading = false;
    Two m_allocTotal, m_level2Total, m_segment, m_result, m_lastAmount;
};

} // namespace

QString incomeStatementResultLabel(double result, const QString &taxRegime)
{
    const bool profitRegime = QStringList{QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("R"),
                                          QStringLiteral("Y")}
                                  .contains(taxRegime.trimmed());
    if (result > 0)
        return profitRegime ? QStringLiteral("PREJUIZO LIQUIDO OPERACIONAL") : QStringLiteral("DEFICT OPERACIONAL");
    return profitRegime ? QStringLiteral("LUCRO LIQUIDO OPERACIONAL") : QStringLiteral("SUPERAVIT OPERACIONAL");
}

int statementPageCount(int nextPage, int journalPages)
{
    return journalPages > 0 ? nextPage - journalPages : nextPage;
}

int writeIncomeStatement(StatementPrint &p, const IncomeStatementInput &in)
{
    Walk walk(p, in);
    return printStatementCopies(p, in.copies, [&] { walk.copy(); });
}

QHash<QString, double> closingLotAmounts(const Ledger &ledger, const QString &lot)
{
    QHash<QString, double> amounts;
    const auto rows = openLotRows(ledger, lot);
    for (Query &q = *rows; !q.eof(); q.next()) {
        const QString code = q.asString(QStringLiteral("N_CONTA")).trimmed();
        if (amounts.contains(code))
            continue;
        const double debit = amount(q.value(QStringLiteral("VR_DEBITO")));
        amounts.insert(code, debit > 0 ? -debit : amount(q.value(QStringLiteral("VR_CREDITO"))));
    }
    return amounts;
}

QList<IncomeStatementItem> incomeStatementItems(const Ledger &ledger)
{
    QList<IncomeStatementItem> items;
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select CODEM, TITULO from C_DR_ITENS where COD_EMP = :emp order by CODEM"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    for (q.open(); !q.eof(); q.next())
        items << IncomeStatementItem{q.asString(QStringLiteral("CODEM")), q.asString(QStringLiteral("TITULO"))};
    return items;
}

QList<IncomeStatementAllocation> incomeStatementAllocations(const Ledger &ledger)
{
    QList<IncomeStatementAllocation> allocations;
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select D.CODEM, D.R_CONTA from C_DR_CONTAS D join C_PLANO P on P.COD_EMP = D.COD_EMP "
                            "and P.N_CONTA = D.R_CONTA where D.COD_EMP = :emp order by D.CODEM, D.R_CONTA"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    for (q.open(); !q.eof(); q.next())
        allocations << IncomeStatementAllocation{q.asString(QStringLiteral("CODEM")),
                                                 q.asString(QStringLiteral("R_CONTA")).trimmed()};
    return allocations;
}

} // namespace kx::bookkeeping
