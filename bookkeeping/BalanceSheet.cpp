#include "bookkeeping/BalanceSheet.h"

#include "bookkeeping/YearEndClosing.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

#include <array>
#include <cmath>

namespace kx::bookkeeping {

namespace {

constexpr int Groups = 8; // grades that have titles and totals
constexpr int BodyTop = 12;
constexpr int CurrentColumn = 57;
constexpr int PreviousColumn = 77;
constexpr int UpColumn = 97;
constexpr int DownColumn = 117;

struct GroupTotal
{
    double current = 0, previous = 0, up = 0, down = 0;
};

// The label of each grade's total and the blank lines after it.
struct TotalStyle
{
    const char *label;
    int after;
};
constexpr TotalStyle totalStyles[Groups] = {{"T O T A L   D E   ", 3}, {"TOTAL DE ", 2}, {"TOTAL DE ", 1},
                                            {"TOTAL DE ", 1},          {"TOTAL DE ", 1}, {"TOTAL DE ", 1},
                                            {"TOTAL DE ", 1},          {"TOTAL DE ", 1}};

int separatorWidth(const StatementPrint &p, bool variation)
{
    if (!p.comparative)
        return 67;
    return variation ? 124 : 86;
}

QString plainNumber(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Which ratio figure a group's total stands for; the title is compared
// without accents or punctuation.
enum class RatioGroup { None, CurrentAssets, LongTermAssets, CurrentLiabilities, LongTermLiabilities, Equity };

RatioGroup ratioGroup(const QString &code, const QString &title)
{
    const QString t = PreparaSefip(title).toUpper();
    const QChar cls = code.isEmpty() ? QChar() : code.at(0);
    if (t.startsWith(QLatin1String("PATRIMONIO LIQUIDO")))
        return RatioGroup::Equity;
    if (cls == QLatin1Char('1')) {
        if (t.startsWith(QLatin1String("CIRCULANTE")))
            return RatioGroup::CurrentAssets;
        if (t.startsWith(QLatin1String("REALIZAVEL A LONGO PRAZO")))
            return RatioGroup::LongTermAssets;
    } else if (cls == QLatin1Char('2')) {
        if (t.startsWith(QLatin1String("CIRCULANTE")))
            return RatioGroup::CurrentLiabilities;
        if (t.startsWith(QLatin1String("EXIGIVEL A LONGO PRAZO")))
            return RatioGroup::LongTermLiabilities;
    }
    return RatioGroup::None;
}

class BalanceWalk
{
public:
    BalanceWalk(StatementPrint &p, const BalanceSheetInput &in)
        : m_p(p)
        , m_in(in)
    {
    }

    FinancialRatios ratios() const
    {
        FinancialRatios r;
        r.ac = m_ratio[size_t(RatioGroup::CurrentAssets)].value;
        r.rlp = m_ratio[size_t(RatioGroup::LongTermAssets)].value;
        r.pc = m_ratio[size_t(RatioGroup::CurrentLiabilities)].value;
        r.elp = m_ratio[size_t(RatioGroup::LongTermLiabilities)].value;
        r.pl = m_ratio[size_t(RatioGroup::Equity)].value;
        return r;
    }

    void copy()
    {
        header();
        m_titles.fill(QString());
        m_codes.fill(QString());
        m_pending.fill(false);
        m_open.fill(false);
        m_totals.fill(GroupTotal());
        m_ratio.fill(RatioFigure());
        m_previousGrade = m_in.chart.empty() ? 0 : m_in.chart.front().grade;
        for (const ChartLine &row : m_in.chart) {
            if (row.grade > m_in.highestGrade)
                break;
            visit(row);
        }
        if (m_p.line > m_p.job.linesPerPage() - 20)
            header();
        printStatementSignature(m_p, m_in.signature);
    }

private:
    struct RatioFigure
    {
        int grade = 0; // 0 while no group was met
        double value = 0;
    };

    void header() { printBalanceSheetHeader(m_p, m_in.variation); }

    void signedAmount(int column, double value)
    {
        if (value != 0)
            m_p.place(column, signedStatementAmount(value));
    }

    void plainAmount(int column, double value)
    {
        if (value != 0)
            m_p.place(column, statementAmount(std::abs(value)));
    }

    void breakPage()
    {
        if (m_in.signatureEveryPage)
            printStatementSignature(m_p, m_in.signature);
        header();
    }

    // The rule after a total; the comparative's chart walk has its own.
    void pageCheck()
    {
        const int lines = m_p.job.linesPerPage();
        if (m_in.signatureEveryPage ? m_p.line > lines - 20 : m_p.line > lines - 10)
            breakPage();
    }

    void visit(const ChartLine &row)
    {
        const int g = row.grade;
        if (g != m_previousGrade) {
            for (int k = std::min(m_in.highestGrade - 1, Groups); k >= std::max(g, 1); --k) {
                const GroupTotal &t = m_totals[size_t(k - 1)];
                // A grade the chart skipped has no group to total; a group
                // not printed keeps its variations to itself.
                if (m_open[size_t(k - 1)] && (t.current != 0 || (m_p.comparative && t.previous != 0)))
                    total(k);
                else
                    m_totals[size_t(k - 1)] = GroupTotal();
                m_open[size_t(k - 1)] = false;
            }
        }
        if (m_p.comparative) {
            if (m_p.line > m_p.job.linesPerPage() - 10)
                header();
        } else {
            pageCheck();
        }
        if (g < m_in.highestGrade) {
            if (g >= 1 && g <= Groups) {
                m_titles[size_t(g - 1)] = row.title;
                m_codes[size_t(g - 1)] = row.code;
                m_pending[size_t(g - 1)] = true;
                m_open[size_t(g - 1)] = true;
            }
        } else {
            account(row);
        }
        m_previousGrade = g;
        if (PreparaSefip(row.code).trimmed() == QLatin1String("2") && (m_p.comparative || m_p.line != BodyTop))
            breakPage();
    }

    void account(const ChartLine &row)
    {
        const AccountBalance b = m_in.balances.value(row.code);
        const double current = b.current;
        const double previous = m_p.comparative ? b.opening : 0.0;
        double up = 0, down = 0;
        if (current != 0 || previous != 0) {
            pendingTitles();
            m_p.place(1, m_p.margin + statementTitle(row.title, 47));
            signedAmount(CurrentColumn, current);
            if (m_p.comparative) {
                signedAmount(PreviousColumn, previous);
                // A liability's credit that grows is an increase.
                const double sign = row.code.startsWith(QLatin1Char('2')) ? -1.0 : 1.0;
                const double d = roundCents(sign * current - sign * previous);
                if (d > 0)
                    up = d;
                else if (d < 0)
                    down = d;
                if (m_in.variation) {
                    plainAmount(UpColumn, up);
                    plainAmount(DownColumn, down);
                }
            }
            ++m_p.line;
        }
        for (GroupTotal &t : m_totals) {
            t.current = roundCents(t.current + current);
            t.previous = roundCents(t.previous + previous);
            t.up = roundCents(t.up + up);
            t.down = roundCents(t.down + down);
        }
    }

    // From grade 1 down; a group titled like its parent is not printed again.
    void pendingTitles()
    {
        for (int k = 0; k < Groups; ++k) {
            if (!m_pending[size_t(k)])
                continue;
            if (k > 0 && m_titles[size_t(k)].trimmed() == m_titles[size_t(k - 1)].trimmed())
                continue;
            m_p.put(statementTitle(m_titles[size_t(k)], 47));
            m_pending[size_t(k)] = false;
        }
    }

    void total(int k)
    {
        const TotalStyle &style = totalStyles[k - 1];
        GroupTotal &t = m_totals[size_t(k - 1)];
        ++m_p.line;
        m_p.place(1, m_p.margin + statementTitle(QString::fromLatin1(style.label) + m_titles[size_t(k - 1)], 47));
        signedAmount(CurrentColumn, t.current);
        if (m_p.comparative) {
            signedAmount(PreviousColumn, t.previous);
            if (m_in.variation) {
                plainAmount(UpColumn, t.up);
                plainAmount(DownColumn, t.down);
            }
        }
        ++m_p.line;
        m_p.put(Replica(QLatin1Char('-'), separatorWidth(m_p, m_in.variation)));
        m_p.line += style.after;
        keepRatio(k, t.current);
        t = GroupTotal();
        pageCheck();
    }

    void keepRatio(int k, double total)
    {
        if (k < 2)
            return;
        const RatioGroup group = ratioGroup(m_codes[size_t(k - 1)], m_titles[size_t(k - 1)]);
        if (group == RatioGroup::None)
            return;
        RatioFigure &f = m_ratio[size_t(group)];
        if (f.grade == 0 || k < f.grade)
            f = RatioFigure{k, std::abs(total)};
    }

    StatementPrint &m_p;
    const BalanceSheetInput &m_in;
    std::array<QString, Groups> m_titles, m_codes;
    std::array<bool, Groups> m_pending{}, m_open{};
    std::array<GroupTotal, Groups> m_totals{};
    std::array<RatioFigure, 6> m_ratio{};
    int m_previousGrade = 0;
};

} // namespace

void printBalanceSheetHeader(StatementPrint &p, bool variation)
{
    const bool first = startStatementPage(p);
    printStatementTitle(p, QStringLiteral("BALANCO PATRIMONIAL DO EXERCICIO"), p.job.columns() - 10 - 28);
    p.put(QString(32, QLatin1Char(' ')) + statementPeriod(p));
    ++p.line;
    printStatementCompany(p, first);
    if (p.comparative)
        printStatementYears(p, 16,
                            variation ? QStringLiteral("           VARIAÇÃO(+)       VARIAÇÃO(-)") : QString());
    p.put(Replica(QLatin1Char('-'), separatorWidth(p, variation)));
    p.line += 2;
    ++p.page;
}

BalanceSheetResult writeBalanceSheet(StatementPrint &p, const BalanceSheetInput &in)
{
    BalanceWalk walk(p, in);
    const int next = printStatementCopies(p, in.copies, [&] { walk.copy(); });
    return {next, walk.ratios()};
}

std::vector<ChartLine> balanceSheetChart(const std::vector<ChartLine> &chart)
{
    std::vector<ChartLine> lines;
    for (const ChartLine &line : chart)
        if (line.code < QLatin1String("3.1"))
            lines.push_back(line);
    return lines;
}

QHash<QString, AccountBalance> balanceSheetBalances(const Ledger &ledger, int firstMonth, int finalMonth)
{
    QHash<QString, AccountBalance> balances;
    if (firstMonth > finalMonth || finalMonth < 1 || finalMonth > 12)
        return balances;
    const QString closing = QStringLiteral("S_ATU_") + StrZero(QString::number(finalMonth), 2);
    const auto q = openQuery(ledger,
                             QStringLiteral("select N_CONTA, S_ANT_01, %1 from C_PLANOAUX where COD_EMP = :emp "
                                            "and ANO = :ano")
                                 .arg(closing),
                             {{QStringLiteral("emp"), ledger.company}, {QStringLiteral("ano"), ledger.year}});
    for (; !q->eof(); q->next())
        balances.insert(q->asString(QStringLiteral("N_CONTA")).trimmed(),
                        {amount(q->value(closing)), amount(q->value(QStringLiteral("S_ANT_01")))});
    return balances;
}

bool closingLotPosted(const Ledger &ledger, const QString &lot)
{
    return !lot.trimmed().isEmpty() && !openLotRows(ledger, lot)->eof();
}

QString noClosingMessage()
{
    return QStringLiteral("Aviso: Não Existe encerramento nesta data, encerre primeiro\re depois retorne");
}

QString ratioText(double value)
{
    return plainNumber(RoundHalfEven(value, 2));
}

QStringList FinancialRatios::lines() const
{
    auto ratio = [](const QString &label, double numerator, double denominator) {
        return label + (denominator > 0 ? ratioText(numerator / denominator) : QStringLiteral("0"));
    };
    return {QString(),
            QStringLiteral("AC = ") + plainNumber(ac),
            QStringLiteral("PC = ") + plainNumber(pc),
            QStringLiteral("RLP = ") + plainNumber(rlp),
            QStringLiteral("ELP = ") + plainNumber(elp),
            QStringLiteral("PL = ") + plainNumber(pl),
            QString(),
            QString(),
            QStringLiteral("DISPONIBILIDADE FINANCEIRA"),
            QStringLiteral("--------------------------"),
            QString(),
            ratio(QStringLiteral("INDICE DE LIQUIDEZ GERAL = "), ac + rlp, pc + elp),
            QString(),
            ratio(QStringLiteral("INDICE DE LIQUIDEZ CORRENTE = "), ac, pc),
            QString(),
            ratio(QStringLiteral("GRAU DE ENDIVIDAMENTO = "), pc + elp, pc + elp + pl)};
}

} // namespace kx::bookkeeping
