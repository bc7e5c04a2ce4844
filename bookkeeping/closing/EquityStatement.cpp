#include "bookkeeping/closing/EquityStatement.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

#include <cmath>

namespace kx::bookkeeping {

namespace {

// The column titles, in the order they are tried.
const struct
{
    int column;
    const char *title;
} ColumnTitles[] = {{0, "CAPITAL SOCIAL"},     {1, "RESERVAS DE CAPITAL"}, {1, "RESERVA DE CAPITAL"},
                    {2, "RESERVAS DE LUCROS"}, {2, "RESERVA DE LUCRO"},    {3, "LUCROS E"}};

QString bare(const QString &code)
{
    return PreparaSefip(code.trimmed());
}

bool beginsWith(const QString &upperTitle, std::initializer_list<const char *> beginnings)
{
    for (const char *b : beginnings)
        if (upperTitle.startsWith(QLatin1String(b)))
            return true;
    return false;
}

} // namespace

// An empty column code matches nothing (it would begin every code).
std::vector<int> equityColumnsByCode(const EquityColumnCodes &columns, const QString &code)
{
    std::vector<int> found;
    const QString own = bare(code);
    for (int c = 0; c < 4; ++c) {
        const QString column = bare(columns[size_t(c)]);
        if (!column.isEmpty() && own.startsWith(column))
            found.push_back(c);
    }
    return found;
}

int equityColumnByTitle(const QString &title, bool movement)
{
    const QString upper = title.toUpper();
    if (beginsWith(upper, {"RESERVAS DE CAPITAL", "RESERVA DE CAPITAL"}))
        return 1;
    if (beginsWith(upper, {"RESERVAS DE LUCRO", "RESERVA DE LUCRO"}))
        return 2;
    if (movement
        && (beginsWith(upper.left(8), {"LUCROS E", "RESULTAD", "LUCRO DO"})
            || beginsWith(upper, {"(-) LUCROS DISTRIBUIDOS", "(-)LUCROS DISTRIBUIDOS", "LUCROS DISTRIBUIDOS"})))
        return 3;
    return -1;
}

EquityAmounts equitySpread(const EquityColumnCodes &columns, const EquityAccount &a, double amount, bool movement)
{
    EquityAmounts row{};
    std::vector<int> found = equityColumnsByCode(columns, a.code);
    if (found.empty())
        if (const int c = equityColumnByTitle(a.title, movement); c >= 0)
            found.push_back(c);
    for (int c : found)
        row[size_t(c)] = roundCents(-amount);
    row[4] = roundCents(row[0] + row[1] + row[2] + row[3]);
    return row;
}

EquityLayout equityLayout(const std::vector<EquityAccount> &chart)
{
    EquityLayout l;
    const size_t n = chart.size();
    auto classThree = [&](size_t i) { return chart[i].code.trimmed().startsWith(QLatin1Char('3')); };

    // Column accounts: the last grade-4 account of each title up to the
    // first result account.
    size_t stop = 0;
    for (; stop < n; ++stop) {
        if (chart[stop].grade == 4) {
            const QString upper = chart[stop].title.toUpper();
            for (const auto &t : ColumnTitles)
                if (upper.startsWith(QLatin1String(t.title))) {
                    l.columnCodes[size_t(t.column)] = chart[stop].code;
                    break;
                }
        }
        if (classThree(stop))
            break;
    }

    // The equity range: from the group above the first result account up to
    // that account.
    size_t first = stop < n ? stop : (n ? n - 1 : 0);
    while (first > 0 && chart[first].grade != 2)
        --first;
    size_t last = first;
    while (last < n && !classThree(last))
        ++last;
    l.first = first;
    l.end = last < n ? last + 1 : n;
    return l;
}

EquityFigures equityFigures(const std::vector<EquityAccount> &chart, const QHash<QString, EquityBalance> &balances)
{
    EquityFigures f;
    const EquityLayout layout = equityLayout(chart);
    f.columnCodes = layout.columnCodes;
    const size_t first = layout.first, end = layout.end;

    for (size_t i = first; i < end; ++i) {
        const auto b = balances.constFind(chart[i].code);
        if (b == balances.constEnd() || b->opening == 0)
            continue;
        const EquityAmounts row = equitySpread(f.columnCodes, chart[i], b->opening, false);
        for (size_t c = 0; c < 5; ++c)
            f.opening[c] = roundCents(f.opening[c] + row[c]);
    }
    f.closing = f.opening;
    for (size_t i = first; i < end; ++i) {
        const auto b = balances.constFind(chart[i].code);
        if (b == balances.constEnd() || (b->opening == 0 && b->closing == 0))
            continue;
        EquityRow row{chart[i].code, chart[i].title, equitySpread(f.columnCodes, chart[i], b->closing - b->opening, true)};
        for (size_t c = 0; c < 5; ++c)
            f.closing[c] = roundCents(f.closing[c] + row.amounts[c]);
        f.rows.push_back(std::move(row));
    }
    return f;
}

EquityFigures equityFigures(const Ledger &ledger)
{
    std::vector<EquityAccount> chart;
    auto plano = openQuery(ledger,
                           QStringLiteral("select N_CONTA, TITULO, GRAU from C_PLANO where COD_EMP = :emp "
                                          "order by N_CONTA"),
                           {{QStringLiteral("emp"), ledger.company}});
    for (; !plano->eof(); plano->next())
        chart.push_back({plano->asString(QStringLiteral("N_CONTA")), plano->asString(QStringLiteral("TITULO")),
                         plano->asInteger(QStringLiteral("GRAU"))});
    QHash<QString, EquityBalance> balances;
    auto aux = openQuery(ledger,
                         QStringLiteral("select N_CONTA, S_ANT_01, S_ATU_12 from C_PLANOAUX where COD_EMP = :emp "
                                        "and ANO = :ano"),
                         {{QStringLiteral("emp"), ledger.company}, {QStringLiteral("ano"), ledger.year}});
    for (; !aux->eof(); aux->next())
        balances.insert(aux->asString(QStringLiteral("N_CONTA")),
                        {amount(aux->value(QStringLiteral("S_ANT_01"))), amount(aux->value(QStringLiteral("S_ATU_12")))});
    return equityFigures(chart, balances);
}

QString equityAmountField(double value, bool last)
{
    if (value >= 0)
        return NumberField(value, 12, 14) + (last ? QStringLiteral(" |") : QStringLiteral(" | "));
    const QString text = (QLatin1Char('(') + NumberField(std::fabs(value), 12, 14).trimmed() + QLatin1Char(')'))
                             .left(14)
                             .trimmed();
    return QLatin1Char(' ') + text.rightJustified(14) + (last ? QStringLiteral("|") : QStringLiteral("| "));
}

namespace {

constexpr int WidthEquity = 124;
const QString MarginEquity(9, QLatin1Char(' '));
const QString EmptyRow = QStringLiteral(
    "|                                     |                |                |                |                |"
    "                |");
constexpr int AmountColumns[] = {50, 67, 84, 101, 118};

class EquityPrint
{
public:
    EquityPrint(kx::print::TextPrintJob &job, const EquityPage &page)
        : m_job(job)
        , m_page(page)
        , m_number(page.page)
    {
    }

    void header()
    {
        m_job.print(2, 1,
                    MarginEquity + m_page.company.leftJustified(40, QLatin1Char(' '), true)
                        + QStringLiteral("         DMPL - Demonstração das Mutações do Patrimônio Líquido ")
                        + QStringLiteral("       Pagina: ") + StrZero(QString::number(m_number), 4));
        m_job.print(4, 1,
                    QStringLiteral("                                      CNPJ: ") + m_page.cnpj
                        + QStringLiteral("                                      Período: ") + m_page.from
                        + QStringLiteral(" a ") + m_page.to);
        m_job.print(6, 1, MarginEquity + QString(WidthEquity, QLatin1Char('-')));
        m_job.print(7, 1, MarginEquity + QStringLiteral("|                                     |                |     RESERVA    "
                                                  "|     RESERVA    |     LUCROS     |                |"));
        m_job.print(8, 1, MarginEquity + QStringLiteral("|               DESCRIÇÃO             | CAPITAL SOCIAL |   DE CAPITAL   "
                                                  "|    DE LUCROS   |    ACUMULADOS  |     TOTAL      |"));
        m_job.print(9, 1, MarginEquity + QStringLiteral("|-------------------------------------|----------------|--------------"
                                                  "--|----------------|----------------|----------------|"));
        line = 10;
    }

    // A money row and the empty row under it; a row that would not fit
    // goes to a new page under the heading again.
    void row(const QString &description, const EquityAmounts &amounts)
    {
        if (line + 1 > m_job.linesPerPage()) {
            m_job.newPage();
            ++m_number;
            header();
        }
        m_job.print(line, 1,
                    MarginEquity + QStringLiteral("| ") + description.leftJustified(35, QLatin1Char(' '), true)
                        + QStringLiteral(" | "));
        for (size_t c = 0; c < 5; ++c)
            m_job.print(line, AmountColumns[c], equityAmountField(amounts[c], c == 4));
        m_job.print(line + 1, 1, MarginEquity + EmptyRow);
        line += 2;
    }

    void rule()
    {
        if (line > m_job.linesPerPage()) {
            m_job.newPage();
            line = 2;
        }
        m_job.print(line, 1, MarginEquity + QString(WidthEquity, QLatin1Char('-')));
        ++line;
    }

    int line = 2;

private:
    kx::print::TextPrintJob &m_job;
    const EquityPage &m_page;
    int m_number;
};

} // namespace

void printEquityStatement(kx::print::TextPrintJob &job, const EquityFigures &f, const EquityPage &page)
{
    EquityPrint p(job, page);
    p.header();
    p.row(QStringLiteral("SALDO INICIAL EM ") + page.from, f.opening);
    for (const EquityRow &r : f.rows)
        p.row(r.title, r.amounts);
    p.row(QStringLiteral("SALDO FINAL EM ") + page.to, f.closing);
    p.rule();

    SignatureInput s = page.signature;
    s.margin = MarginEquity;
    s.periodEnd = page.issued;
    s.finalMonthName = MostraMes(page.issued);
    s.signatures = true;
    s.information = false;
    s.breakPastLine64 = false;
    printSignatureBlock(job, p.line, s, [&] { job.newPage(); });
}

} // namespace kx::bookkeeping
