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

QString line(QChar ch, int n = RuleWidth)
{
    return QString(n, ch);
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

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
        m_segment = m_result = 0;
        printIncomeStatementHeader(m_p);
        for (const IncomeStatementItem &item : m_in.items)
            walkItem(item);
        if (m_result != 0) {
            m_p.put();
            const bool loss = m_result > 0;
            m_p.place(1, m_p.margin + statementTitle(incomeStatementResultLabel(m_result, m_in.taxRegime), 49));
            if (loss)
                m_p.place(AmountColumn, QLatin1Char('(') + statementAmount(m_result) + QLatin1Char(')'), true);
            else
                m_p.place(AmountColumn, statementAmount(-m_result));
            ++m_p.line;
            m_p.put(line(QLatin1Char('*')));
            m_p.line += 2;
        }
        if (m_p.line > m_p.job.linesPerPage() - 20)
            printIncomeStatementHeader(m_p);
        printStatementSignature(m_p, m_in.signature);
    }

private:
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
        if (!allocated && item.code.mid(1, 1) == QLatin1String("T") && m_segment != 0) {
            m_p.put(blanks(49) + QStringLiteral("  ================"));
            m_p.place(1, m_p.margin + statementTitle(m_itemTitle, 49));
            m_p.place(AmountColumn, statementAmount(std::abs(m_segment)));
            ++m_p.line;
            m_p.put(line(QLatin1Char('=')));
            m_p.line += 2;
            m_result = roundCents(m_result + m_segment);
            m_segment = 0;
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

    double amountOf(const ChartLine &account) const
    {
        return m_in.amounts.value(account.code, 0.0);
    }

    void walkAllocation(int at)
    {
        const ChartLine &allocated = m_in.chart[size_t(at)];
        m_allocHeading = true;
        m_allocTotal = 0;
        m_lastAmount = 0;
        const bool normal = allocated.grade >= m_in.highestGrade - 1;
        m_level2Title = allocated.title;
        m_level2Total = 0;
        m_pendingTitles.clear();
        bool groupOpen = normal;
        double lastLevel2 = 0;
        for (size_t i = size_t(at) + 1; i < m_in.chart.size() && m_in.chart[i].grade > allocated.grade; ++i) {
            const ChartLine &account = m_in.chart[i];
            const bool analytic = account.grade >= m_in.highestGrade;
            if (!normal && !analytic) {
                if (account.grade == allocated.grade + 1) {
                    if (groupOpen)
                        lastLevel2 = closeGroup();
                    groupOpen = true;
                    m_level2Title = account.title;
                    m_level2Total = 0;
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
            const double k = amountOf(account);
            m_lastAmount = k;
            m_allocTotal = roundCents(m_allocTotal + k);
            m_level2Total = roundCents(m_level2Total + k);
            m_segment = roundCents(m_segment + k);
            if (k != 0)
                printAccount(account, k, normal);
            accountRule();
        }
        if (normal) {
            closeGroup();
            return;
        }
        if (groupOpen)
            lastLevel2 = closeGroup();
        if (!sameAmount(m_allocTotal, lastLevel2) && m_allocTotal != 0) {
            m_p.place(1, m_p.margin + QStringLiteral("T O T A L   D E   ") + statementTitle(allocated.title, 49));
            m_p.place(AmountColumn, statementAmount(std::abs(m_allocTotal)));
            ++m_p.line;
            m_p.put(line(QLatin1Char('=')));
            m_p.line += 2;
        }
        totalRule();
    }

    // The level-2 total unless it is the last account's amount, then the
    // total rule; returns the total.
    double closeGroup()
    {
        if (!sameAmount(m_level2Total, m_lastAmount)) {
            m_p.put(blanks(49) + QStringLiteral("  ----------------"));
            m_p.place(1, m_p.margin + QStringLiteral("TOTAL DE ") + statementTitle(m_level2Title, 47));
            m_p.place(AmountColumn, statementAmount(std::abs(m_level2Total)));
            ++m_p.line;
            m_p.put(line(QLatin1Char('-')));
        }
        totalRule();
        return m_level2Total;
    }

    void printAccount(const ChartLine &account, double k, bool normal)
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
        const QString digit = account.code.left(1);
        const bool contra = (k > 0 && (digit == m_in.revenueDigit || digit == QLatin1String("2")))
                            || (k < 0 && (digit == m_in.expenseDigit || digit == QLatin1String("1")));
        if (normal && contra)
            m_p.place(ContraColumn, QLatin1Char('(') + statementAmount(std::abs(k)) + QLatin1Char(')'), true);
        else
            m_p.place(AmountColumn, statementAmount(std::abs(k)));
        ++m_p.line;
    }

    void breakWithSignature()
    {
        printStatementSignature(m_p, m_in.signature);
        printIncomeStatementHeader(m_p);
    }

    void accountRule()
    {
        if (m_in.signatureEveryPage) {
            if (m_p.line > 46)
                breakWithSignature();
        } else if (m_p.line > 61) {
            printIncomeStatementHeader(m_p);
        }
    }

    void totalRule()
    {
        if (m_in.signatureEveryPage) {
            if (m_p.line > 46)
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
    double m_allocTotal = 0, m_level2Total = 0, m_segment = 0, m_result = 0, m_lastAmount = 0;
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
    for (int copy = 1; copy <= in.copies; ++copy) {
        if (copy > 1)
            p.job.newPage();
        p.page = p.firstPage;
        p.line = 1;
        walk.copy();
    }
    return p.page;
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
