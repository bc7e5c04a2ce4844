#include "bookkeeping/EcdBlocoJ.h"

#include "bookkeeping/EcdDocument.h"
#include "bookkeeping/EcdFile.h"
#include "bookkeeping/Ledger.h"
#include "bookkeeping/closing/EquityStatement.h"
#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <cmath>

namespace kx::bookkeeping {

using kx::sped::Forma;
using kx::sped::Registro;
using kx::sped::Valores;

namespace {

using ecd::lit;
using ecd::val;

bool longLayout(const Valores &v)
{
    return v.value(QStringLiteral("LONGO")).toBool();
}

const Registro RJ005{QStringLiteral("J005"), {val("DT_INI", Forma::Data), val("DT_FIN", Forma::Data), lit("1"), lit("")}};
const Registro RJ100{QStringLiteral("J100"),
                     {val("COD_AGL", Forma::Aparado), val("IND_COD_AGL"), val("NIVEL", Forma::Contagem),
                      val("COD_AGL_SUP", Forma::Aparado), val("IND_GRP_BAL"), val("DESCR_COD_AGL", Forma::Aparado),
                      val("VL_CTA_INI"), val("IND_DC_INI"), val("VL_CTA_FIN"), val("IND_DC_FIN"), lit("")}};
// The layout of 2015 to 2017 and 2014: the end before the start.
const Registro RJ100_9{QStringLiteral("J100"),
                       {val("COD_AGL", Forma::Aparado), val("NIVEL", Forma::Contagem), val("IND_GRP_BAL"),
                        val("DESCR_COD_AGL", Forma::Aparado), val("VL_CTA_FIN"), val("IND_DC_FIN"), val("VL_CTA_INI"),
                        val("IND_DC_INI")}};
// The order number and the start of the period came with the 2019 layout.
const Registro RJ150{QStringLiteral("J150"),
                     {val("NU_ORDEM", Forma::Contagem, longLayout), val("COD_AGL", Forma::Aparado), val("IND_COD_AGL"),
                      val("NIVEL", Forma::Contagem), val("COD_AGL_SUP", Forma::Aparado),
                      val("DESCR_COD_AGL", Forma::Aparado), val("VL_CTA_INI", Forma::ComoGravado, longLayout),
                      val("IND_DC_INI", Forma::ComoGravado, longLayout), val("VL_CTA_FIN"), val("IND_DC_FIN"),
                      val("IND_GRP_DRE"), lit("")}};
// 2015 to 2017 (two empty fields after 2015) and 2014.
const Registro RJ210{QStringLiteral("J210"),
                     {lit("1"), val("COD_AGL", Forma::Aparado), val("DESCR_COD_AGL"), val("VL_CTA"), val("IND_DC_CTA"),
                      val("VL_CTA_INI"), val("IND_DC_CTA_INI")}};
const char *const EquityColumnTitles[] = {"CAPITAL SOCIAL", "RESERVAS DE CAPITAL", "RESERVAS DE LUCROS",
                                          "LUCROS ACUMULADOS"};

// The attached documents: the header, the RTF lines, the end mark.
const Registro RJ800{QStringLiteral("J800"), {val("TIPO_DOC"), lit("Notas Explicativas"), lit("")}};
const Registro RJ801{QStringLiteral("J801"), {lit("001"), lit(""), val("COD_MOT_SUBS"), lit("")}};
const Registro RJ801_2015{QStringLiteral("J801"), {lit("001"), lit(""), lit("")}};

const Registro RJ150_6{QStringLiteral("J150"),
                       {val("COD_AGL", Forma::Aparado), val("NIVEL", Forma::ComoGravado),
                        val("DESCR_COD_AGL", Forma::Aparado), val("VL_CTA"), val("IND_VL"),
                        {QString(), Forma::Literal, longLayout}, {QString(), Forma::Literal, longLayout}}};

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString dotless(const QString &code)
{
    return TiraPontos(code).trimmed();
}

bool isTop(const EcdStatementAccount &row)
{
    return PreparaSefip(row.account).size() == 1;
}

// The closing entries of a window, as the income statement reads them.
struct ClosingEntries
{
    // Per account: minus the debits, plus the credits that zeroed it.
    QHash<QString, double> byAccount;
    // What the closing posted to group 2 (the result carried to equity).
    double debitsToEquity = 0, creditsToEquity = 0;

    double sum(const EcdStatementChart &chart, size_t from, size_t to) const
    {
        double total = 0;
        for (size_t i = from; i < to; ++i)
            total += byAccount.value(chart[i].account);
        return roundCents(total);
    }
};

struct Totals
{
    double debits = 0, credits = 0;
};

// The amount and the D/C of a difference of two totals.
QString resultAmount(const Totals &t)
{
    return ecdAmount(t.debits - t.credits > 0 ? t.debits - t.credits : t.credits - t.debits);
}
QString resultSide(const Totals &t)
{
    return t.debits > t.credits ? QStringLiteral("D") : QStringLiteral("C");
}

class BlockJ
{
public:
    explicit BlockJ(EcdRun &run)
        : m_run(run)
        , m_g(run.generation())
        , m_maxGrade(run.chartHighestGrade())
        , m_formGrade(run.bookkeeping().highestGradeHeld)
        , m_company(run.bookkeeping().company)
    {
        const QString year = run.inputs().periodEnd.mid(6, 4);
        m_longJ150 = m_g == EcdGeneration::Ecd2018 ? year.toInt() > 2018
            : m_g == EcdGeneration::Ecd2015        ? year > QLatin1String("2015")
                                                   : false;
    }

    void write()
    {
        // 2014: the statements of every form, and no documents.
        if (m_g == EcdGeneration::Ecd2014) {
            periods();
            return;
        }
        const QString form = m_run.inputs().bookForm;
        if (form == QLatin1String("G") || form == QLatin1String("R") || form == QLatin1String("B")) {
            periods();
            notes();
        }
        substitution();
    }

private:
    // From 2018 the documents' tags are replaced.
    QStringList document(const QString &rtf) const
    {
        return ecdAttachedDocument(rtf, m_g == EcdGeneration::Ecd2018 ? &m_run.inputs().documentValues : nullptr);
    }

    void notes()
    {
        const EcdInputs &in = m_run.inputs();
        if (in.notesText.trimmed().isEmpty())
            return;
        m_run.writer().escreveAnexo(RJ800, {{QStringLiteral("TIPO_DOC"), in.notesKind}}, document(in.notesRtf),
                                    QStringLiteral("J800FIM"));
    }

    void substitution()
    {
        const EcdInputs &in = m_run.inputs();
        if (in.substitutionText.trimmed().isEmpty())
            return;
        m_run.writer().escreveAnexo(m_g == EcdGeneration::Ecd2018 ? RJ801 : RJ801_2015,
                                    {{QStringLiteral("COD_MOT_SUBS"), in.substitutionReason}},
                                    document(in.substitutionRtf), QStringLiteral("J801FIM"));
    }

    void periods()
    {
        if (m_g == EcdGeneration::Ecd2018)
            previousClosing();
        const std::vector<EcdStatementPeriod> periods =
            ecdStatementPeriods(m_run.inputs().periodStart, m_run.inputs().periodEnd, m_run.closingDays().lots());
        if (periods.empty())
            return;
        readChart();
        m_resultCode = ecdResultCode(m_chart);
        m_run.progress(0, int(periods.size()));
        int done = 0;
        for (const EcdStatementPeriod &p : periods) {
            m_run.progress(++done, int(periods.size()));
            if (m_g == EcdGeneration::Ecd2018)
                period2018(p);
            else
                periodBefore2018(p);
            m_previousMonth = p.lastMonth;
            m_previousStart = p.start;
            m_previousEnd = p.end;
        }
        if (m_g == EcdGeneration::Ecd2014)
            oldResultLine();
    }

    // A closing in the weeks before the period starts the first period's
    // comparison: the window from the first of the month 75 days back to
    // the day before the start.
    void previousClosing()
    {
        const QDate start = ecd::periodDate(m_run.inputs().periodStart);
        m_previousMonth = 0;
        if (!start.isValid())
            return;
        const QDate back = start.addDays(-75);
        const QDate from(back.year(), back.month(), 1), to = start.addDays(-1);
        const QStringList lots = closingLots(from, to);
        if (lots.isEmpty())
            return;
        m_previousMonth = ecdClosingMonth(lots.first());
        m_previousStart = from.toString(QStringLiteral("dd/MM/yyyy"));
        m_previousEnd = to.toString(QStringLiteral("dd/MM/yyyy"));
    }

    QStringList closingLots(const QDate &from, const QDate &to) const
    {
        Query q(m_run.dm()->DB_Main, m_run.dm()->Tran_Main);
        q.setSql(QStringLiteral("select distinct LOTE from C_LANCAMENTOS where COD_EMP = :emp and DATAL >= :di "
                                "and DATAL < :df and LOTE starting with 'F' order by LOTE"));
        q.setParam(QStringLiteral("emp"), m_company);
        q.setParam(QStringLiteral("di"), from.startOfDay());
        q.setParam(QStringLiteral("df"), to.addDays(1).startOfDay());
        QStringList lots;
        for (q.open(); !q.eof(); q.next())
            if (ecdClosingMonth(q.asString(QStringLiteral("LOTE"))) > 0)
                lots << q.asString(QStringLiteral("LOTE")).trimmed();
        return lots;
    }

    ClosingEntries closingEntries(const QString &start, const QString &end) const
    {
        ClosingEntries e;
        QDate from = ecd::periodDate(start), to = ecd::periodDate(end);
        const QDate bookStart = ecd::periodDate(m_run.inputs().periodStart),
                    bookEnd = ecd::periodDate(m_run.inputs().periodEnd);
        if (from.isValid() && to.isValid() && bookStart.isValid() && bookEnd.isValid() && from >= bookStart
            && to <= bookEnd) {
            // Inside the book's period the closing lots' rows lie between the
            // first and last day the lots were posted on: only those days are
            // read, not every row of the months between.
            const EcdClosingDays &days = m_run.closingDays();
            QDate first, last;
            for (int month = 1; month <= 12; ++month)
                if (days.first[month].isValid()) {
                    first = first.isValid() ? std::min(first, days.first[month]) : days.first[month];
                    last = last.isValid() ? std::max(last, days.last[month]) : days.last[month];
                }
            if (!first.isValid())
                return e;
            from = std::max(from, first);
            to = std::min(to, last);
            if (from > to)
                return e;
        }
        Query q(m_run.dm()->DB_Main, m_run.dm()->Tran_Main);
        q.setSql(QStringLiteral("select N_CONTA, LOTE, VR_DEBITO, VR_CREDITO from C_LANCAMENTOS where COD_EMP = :emp "
                                "and DATAL >= :di and DATAL < :df and LOTE starting with 'F' "
                                "order by LOTE, N_CONTA, DATAL"));
        q.setParam(QStringLiteral("emp"), m_company);
        q.setParam(QStringLiteral("di"), from.startOfDay());
        q.setParam(QStringLiteral("df"), to.addDays(1).startOfDay());
        for (q.open(); !q.eof(); q.next()) {
            if (ecdClosingMonth(q.asString(QStringLiteral("LOTE"))) == 0)
                continue;
            const QString account = q.asString(QStringLiteral("N_CONTA")).trimmed();
            const double debit = q.asDouble(QStringLiteral("VR_DEBITO")), credit = q.asDouble(QStringLiteral("VR_CREDITO"));
            e.byAccount[account] += debit > 0 ? -debit : credit;
            if (account.startsWith(QLatin1Char('2'))) {
                e.debitsToEquity += std::abs(debit);
                e.creditsToEquity += std::abs(credit);
            }
        }
        e.debitsToEquity = roundCents(e.debitsToEquity);
        e.creditsToEquity = roundCents(e.creditsToEquity);
        return e;
    }

    // The chart with balances, read once for the run.
    void readChart()
    {
        QStringList columns;
        for (const char *c : {"S_ANT", "S_ATU", "X_ATU"})
            for (int m = 1; m <= 12; ++m)
                columns << QStringLiteral("a.%1_%2").arg(QLatin1String(c), two(m));
        Query q(m_run.dm()->DB_Main, m_run.dm()->Tran_Main);
        q.setSql(QStringLiteral("select p.N_CONTA, p.TITULO, p.GRAU, ") + columns.join(QStringLiteral(", "))
                 + QStringLiteral(" from C_PLANO p inner join C_PLANOAUX a on a.COD_EMP = p.COD_EMP and "
                                  "a.N_CONTA = p.N_CONTA where p.COD_EMP = :emp and a.ANO = :vanoc order by p.N_CONTA"));
        q.setParam(QStringLiteral("emp"), m_company);
        q.setParam(QStringLiteral("vanoc"), m_run.inputs().periodEnd.mid(6, 4).toInt());
        m_chart.clear();
        for (q.open(); !q.eof(); q.next()) {
            EcdStatementAccount row;
            row.account = q.asString(QStringLiteral("N_CONTA")).trimmed();
            row.title = q.asString(QStringLiteral("TITULO")).trimmed();
            row.grade = q.asInteger(QStringLiteral("GRAU"));
            for (int m = 0; m < 12; ++m) {
                row.sAnt[size_t(m)] = q.asDouble(QStringLiteral("S_ANT_") + two(m + 1));
                row.sAtu[size_t(m)] = q.asDouble(QStringLiteral("S_ATU_") + two(m + 1));
                row.xAtu[size_t(m)] = q.asDouble(QStringLiteral("X_ATU_") + two(m + 1));
            }
            m_chart.push_back(std::move(row));
        }
    }

    QString codeType(int grade) const
    {
        return grade == m_formGrade - 1 ? QStringLiteral("D") : QStringLiteral("T");
    }

    QString parentCode(size_t i) const
    {
        const int p = ecdParent(m_chart, i);
        return p < 0 ? QString() : m_chart[size_t(p)].account;
    }

    // J100: the synthetic accounts of groups 1 and 2.
    void balanceSheet(const EcdStatementPeriod &p)
    {
        const bool from2018 = m_g == EcdGeneration::Ecd2018;
        const size_t startMonth = size_t(from2018 ? p.firstMonth - 1 : 0), endMonth = size_t(p.lastMonth - 1);
        for (size_t i = 0; i < m_chart.size() && ecdGroupDigit(m_chart[i]) <= 2; ++i) {
            const EcdStatementAccount &row = m_chart[i];
            if (row.grade >= m_maxGrade)
                continue;
            m_lastHandled = row.account;
            double end = 0, start = 0;
            bool moved = false;
            const size_t walkEnd = ecdWalkEnd(m_chart, i);
            for (size_t w = i; w < walkEnd; ++w) {
                end += m_chart[w].sAtu[endMonth];
                start += m_chart[w].sAnt[startMonth];
                moved = moved || m_chart[w].sAtu[endMonth] != 0 || m_chart[w].sAnt[startMonth] != 0;
            }
            end = roundCents(end);
            start = roundCents(start);
            const QString endSide = end < 0 ? QStringLiteral("C") : QStringLiteral("D");
            const QString startSide = start < 0 ? QStringLiteral("C") : QStringLiteral("D");
            end = std::abs(end);
            start = std::abs(start);
            // A group whose balances cancel out is still listed, from 2018.
            if (!(end > 0 || start > 0 || (from2018 && moved)))
                continue;
            Valores v{{QStringLiteral("COD_AGL"), row.account},
                      {QStringLiteral("NIVEL"), row.grade},
                      {QStringLiteral("DESCR_COD_AGL"), row.title},
                      {QStringLiteral("VL_CTA_INI"), ecdPaddedAmount(start)},
                      {QStringLiteral("IND_DC_INI"), startSide},
                      {QStringLiteral("VL_CTA_FIN"), ecdPaddedAmount(end)},
                      {QStringLiteral("IND_DC_FIN"), endSide}};
            if (from2018) {
                v.insert(QStringLiteral("IND_COD_AGL"), codeType(row.grade));
                v.insert(QStringLiteral("COD_AGL_SUP"), parentCode(i));
                v.insert(QStringLiteral("IND_GRP_BAL"),
                         row.account.startsWith(QLatin1Char('1')) ? QStringLiteral("A") : QStringLiteral("P"));
                m_run.writer().escreve(RJ100, v);
            } else {
                v.insert(QStringLiteral("IND_GRP_BAL"), row.account.left(1));
                m_run.writer().escreve(RJ100_9, v);
            }
        }
    }

    // The value's indicator: D or R for a detail line, N or P for a total;
    // the value becomes its magnitude.
    QString indicator(int grade, double &value) const
    {
        const bool detail = grade + 1 == m_maxGrade;
        const bool negative = value < 0;
        value = std::abs(value);
        if (detail)
            return negative ? QStringLiteral("R") : QStringLiteral("D");
        return negative ? QStringLiteral("P") : QStringLiteral("N");
    }

    // The J150 lines of one group, from its heading on.
    void incomeGroup(int heading, bool expenses, const EcdStatementPeriod &p, const ClosingEntries &period,
                     const ClosingEntries *previous, double *groupTotal)
    {
        if (heading < 0)
            return;
        const int digit = dotless(m_chart[size_t(heading)].account).toInt();
        for (size_t i = size_t(heading); i < m_chart.size() && ecdGroupDigit(m_chart[i]) == digit; ++i) {
            const EcdStatementAccount &row = m_chart[i];
            if (row.grade >= m_maxGrade)
                continue;
            m_lastHandled = row.account;
            const size_t end = ecdWalkEnd(m_chart, i);
            double value = 0;
            if (m_g == EcdGeneration::Ecd2014) {
                for (size_t w = i; w < end; ++w)
                    value += m_chart[w].xAtu[size_t(p.lastMonth - 1)];
                value = roundCents(value);
            } else {
                value = period.sum(m_chart, i, end);
            }
            const QString side = indicator(row.grade, value);
            if (groupTotal && int(i) == heading)
                *groupTotal = value;
            if (!(value > 0))
                continue;
            if (m_g != EcdGeneration::Ecd2018) {
                m_run.writer().escreve(RJ150_6, {{QStringLiteral("COD_AGL"), row.account},
                                                 {QStringLiteral("NIVEL"), QString::number(row.grade)},
                                                 {QStringLiteral("DESCR_COD_AGL"), row.title},
                                                 {QStringLiteral("VL_CTA"), ecdAmount(value)},
                                                 {QStringLiteral("IND_VL"), side},
                                                 {QStringLiteral("LONGO"), m_longJ150}});
                continue;
            }
            double start = previous ? previous->sum(m_chart, i, end) : 0;
            const QString startSide = indicator(row.grade, start);
            const EcdResultSides sides = ecdResultSides(expenses, side);
            const int parent = ecdParent(m_chart, i);
            m_run.writer().escreve(
                RJ150, {{QStringLiteral("NU_ORDEM"), m_run.writer().linhas(QStringLiteral("J150")) + 1},
                        {QStringLiteral("COD_AGL"), row.account},
                        {QStringLiteral("IND_COD_AGL"), codeType(row.grade)},
                        {QStringLiteral("NIVEL"), row.grade + 1},
                        {QStringLiteral("COD_AGL_SUP"), parent < 0 ? m_resultCode : m_chart[size_t(parent)].account},
                        {QStringLiteral("DESCR_COD_AGL"), row.title},
                        {QStringLiteral("VL_CTA_INI"), previous ? ecdAmount(start) : QString()},
                        {QStringLiteral("IND_DC_INI"),
                         previous ? ecdResultSides(expenses, startSide).debitCredit : QString()},
                        {QStringLiteral("VL_CTA_FIN"), ecdAmount(value)},
                        {QStringLiteral("IND_DC_FIN"), sides.debitCredit},
                        {QStringLiteral("IND_GRP_DRE"), sides.group},
                        {QStringLiteral("LONGO"), m_longJ150}});
        }
    }

    void stopOnBlankAccount()
    {
        if (!m_chart.empty() && PreparaSefip(m_chart.front().account).isEmpty()) {
            kx::ui::dialogs().message(kx::ui::MessageKind::Plain, ecdBlankAccountMessage(m_chart.front().account));
            throw EcdRunStopped();
        }
    }

    void period2018(const EcdStatementPeriod &p)
    {
        const ClosingEntries period = closingEntries(p.start, p.end);
        ClosingEntries previous;
        if (m_previousMonth > 0) {
            previous = closingEntries(m_previousStart, m_previousEnd);
            if (m_firstPeriod)
                m_previousTotals = {previous.debitsToEquity, previous.creditsToEquity};
        }
        m_previousTotals = {std::abs(m_previousTotals.debits), std::abs(m_previousTotals.credits)};
        m_run.writer().escreve(RJ005, {{QStringLiteral("DT_INI"), p.start}, {QStringLiteral("DT_FIN"), p.end}});

        stopOnBlankAccount();
        balanceSheet(p);

        // The result the closing carried to equity: a credit surplus is a profit.
        const Totals totals{period.debitsToEquity, period.creditsToEquity};
        const bool compared = m_previousMonth > 0;
        m_run.writer().escreve(RJ150, {{QStringLiteral("NU_ORDEM"), m_run.writer().linhas(QStringLiteral("J150")) + 1},
                                       {QStringLiteral("COD_AGL"), m_resultCode},
                                       {QStringLiteral("IND_COD_AGL"), QStringLiteral("T")},
                                       {QStringLiteral("NIVEL"), 1},
                                       {QStringLiteral("COD_AGL_SUP"), QString()},
                                       {QStringLiteral("DESCR_COD_AGL"), QStringLiteral("Resultado do Periodo")},
                                       {QStringLiteral("VL_CTA_INI"), compared ? resultAmount(m_previousTotals) : QString()},
                                       {QStringLiteral("IND_DC_INI"), compared ? resultSide(m_previousTotals) : QString()},
                                       {QStringLiteral("VL_CTA_FIN"), resultAmount(totals)},
                                       {QStringLiteral("IND_DC_FIN"), resultSide(totals)},
                                       {QStringLiteral("IND_GRP_DRE"), QStringLiteral("R")},
                                       {QStringLiteral("LONGO"), m_longJ150}});
        m_firstPeriod = false;
        m_previousTotals = totals;

        const EcdIncomeGroups groups = ecdIncomeGroups(m_chart, true);
        incomeGroup(groups.revenue, false, p, period, compared ? &previous : nullptr, nullptr);
        incomeGroup(groups.expense, true, p, period, compared ? &previous : nullptr, nullptr);
        equityChanges(p);
    }

    void periodBefore2018(const EcdStatementPeriod &p)
    {
        m_run.writer().escreve(RJ005, {{QStringLiteral("DT_INI"), p.start}, {QStringLiteral("DT_FIN"), p.end}});
        if (m_g == EcdGeneration::Ecd2015)
            m_revenueTotal = m_expenseTotal = 0;
        balanceSheet(p);
        const ClosingEntries period =
            m_g == EcdGeneration::Ecd2015 ? closingEntries(p.start, p.end) : ClosingEntries{};
        const EcdIncomeGroups groups = ecdIncomeGroups(m_chart, m_g == EcdGeneration::Ecd2015);
        incomeGroup(groups.revenue, false, p, period, nullptr, &m_revenueTotal);
        incomeGroup(groups.expense, true, p, period, nullptr, &m_expenseTotal);
        if (m_g == EcdGeneration::Ecd2015) {
            oldResultLine();
            equityChanges(p);
        }
    }

    // J210: the four equity columns at the start and the end of the period,
    // read from the bookkeeping year's balances as the printed statement
    // reads them.
    void equityChanges(const EcdStatementPeriod &p)
    {
        if (!m_run.inputs().dmpl)
            return;
        if (!m_equityRead)
            readEquity();
        const EcdEquityMonths months = ecdEquityMonths(p.firstMonth, p.lastMonth);
        const EquityLayout layout = equityLayout(m_equityChart);
        EquityAmounts opening{}, closing{};
        for (size_t i = layout.first; i < layout.end; ++i) {
            const EquityAccount &a = m_equityChart[i];
            const auto b = m_equityBalances.constFind(a.code.trimmed());
            if (b == m_equityBalances.constEnd())
                continue;
            const double start = b->sAnt[size_t(months.opening - 1)];
            const double firstEnd = b->sAtu[size_t(months.firstEnd - 1)], end = b->sAtu[size_t(months.closing - 1)];
            if (start != 0) {
                const EquityAmounts row = equitySpread(layout.columnCodes, a, start, false);
                for (size_t c = 0; c < 4; ++c)
                    opening[c] = roundCents(opening[c] + row[c]);
            }
            if (firstEnd != 0 || end != 0) {
                const EquityAmounts row = equitySpread(layout.columnCodes, a, end, true);
                for (size_t c = 0; c < 4; ++c)
                    closing[c] = roundCents(closing[c] + row[c]);
            }
        }
        for (size_t c = 0; c < 4; ++c) {
            // A column the chart has no account for has no line: its code would be empty.
            if (layout.columnCodes[c].trimmed().isEmpty() || (opening[c] == 0 && closing[c] == 0))
                continue;
            m_run.writer().escreve(RJ210, {{QStringLiteral("COD_AGL"), layout.columnCodes[c]},
                                           {QStringLiteral("DESCR_COD_AGL"), QLatin1String(EquityColumnTitles[c])},
                                           {QStringLiteral("VL_CTA"), ecdAmount(std::abs(closing[c]))},
                                           {QStringLiteral("IND_DC_CTA"), closing[c] < 0 ? QStringLiteral("D") : QStringLiteral("C")},
                                           {QStringLiteral("VL_CTA_INI"), ecdAmount(std::abs(opening[c]))},
                                           {QStringLiteral("IND_DC_CTA_INI"), opening[c] < 0 ? QStringLiteral("D") : QStringLiteral("C")}});
        }
    }

    // The whole chart and the balances of the bookkeeping form's year.
    void readEquity()
    {
        m_equityRead = true;
        Query q(m_run.dm()->DB_Main, m_run.dm()->Tran_Main);
        q.setSql(QStringLiteral("select N_CONTA, TITULO, GRAU from C_PLANO where COD_EMP = :emp order by N_CONTA"));
        q.setParam(QStringLiteral("emp"), m_company);
        for (q.open(); !q.eof(); q.next())
            m_equityChart.push_back({q.asString(QStringLiteral("N_CONTA")), q.asString(QStringLiteral("TITULO")),
                                     q.asInteger(QStringLiteral("GRAU"))});
        QStringList columns;
        for (const char *c : {"S_ANT", "S_ATU"})
            for (int m = 1; m <= 12; ++m)
                columns << QStringLiteral("%1_%2").arg(QLatin1String(c), two(m));
        Query b(m_run.dm()->DB_Main, m_run.dm()->Tran_Main);
        b.setSql(QStringLiteral("select N_CONTA, ") + columns.join(QStringLiteral(", "))
                 + QStringLiteral(" from C_PLANOAUX where COD_EMP = :emp and ANO = :ano"));
        b.setParam(QStringLiteral("emp"), m_company);
        b.setParam(QStringLiteral("ano"), m_run.bookkeeping().year.trimmed().toInt());
        for (b.open(); !b.eof(); b.next()) {
            EcdStatementAccount &row = m_equityBalances[b.asString(QStringLiteral("N_CONTA")).trimmed()];
            for (int m = 0; m < 12; ++m) {
                row.sAnt[size_t(m)] = b.asDouble(QStringLiteral("S_ANT_") + two(m + 1));
                row.sAtu[size_t(m)] = b.asDouble(QStringLiteral("S_ATU_") + two(m + 1));
            }
        }
    }

    // The result line of the layouts before 2018, under the last synthetic
    // account handled.
    void oldResultLine()
    {
        double result = roundCents(m_revenueTotal - m_expenseTotal);
        if (result == 0)
            return;
        QString side = QStringLiteral("P");
        if (result < 0) {
            result = -result;
            side = QStringLiteral("N");
        }
        const QString regime = m_run.dm()->OS_Empresas->field(QStringLiteral("COD_TRIB"))->asString().trimmed();
        const bool profitRegime = regime == QLatin1String("S") || regime == QLatin1String("P")
            || regime == QLatin1String("R") || regime == QLatin1String("Y");
        const bool profit = side == QLatin1String("P");
        const QString title = profitRegime
            ? (profit ? QStringLiteral("LUCRO LIQUIDO OPERACIONAL") : QStringLiteral("PREJUIZO LIQUIDO OPERACIONAL"))
            : (profit ? QStringLiteral("SUPERAVIT OPERACIONAL") : QStringLiteral("DEFICT OPERACIONAL"));
        m_run.writer().escreve(RJ150_6, {{QStringLiteral("COD_AGL"), m_lastHandled},
                                         {QStringLiteral("NIVEL"), QStringLiteral("1")},
                                         {QStringLiteral("DESCR_COD_AGL"), title},
                                         {QStringLiteral("VL_CTA"), ecdAmount(result)},
                                         {QStringLiteral("IND_VL"), side},
                                         {QStringLiteral("LONGO"), m_longJ150}});
    }

    EcdRun &m_run;
    EcdGeneration m_g;
    int m_maxGrade;
    int m_formGrade;
    int m_company;
    bool m_longJ150 = false;
    EcdStatementChart m_chart;
    QString m_resultCode;
    QString m_lastHandled;
    int m_previousMonth = 0;
    QString m_previousStart, m_previousEnd;
    bool m_firstPeriod = true;
    Totals m_previousTotals;
    double m_revenueTotal = 0, m_expenseTotal = 0;
    bool m_equityRead = false;
    std::vector<EquityAccount> m_equityChart;
    QHash<QString, EcdStatementAccount> m_equityBalances;
};

} // namespace

int ecdGroupDigit(const EcdStatementAccount &row)
{
    return row.account.isEmpty() ? -1 : row.account.at(0).digitValue();
}

size_t ecdWalkEnd(const EcdStatementChart &chart, size_t i)
{
    const QString own = dotless(chart[i].account);
    size_t end = i + 1;
    while (end < chart.size() && dotless(chart[end].account).startsWith(own))
        ++end;
    return end;
}

int ecdParent(const EcdStatementChart &chart, size_t i)
{
    if (chart[i].grade <= 1)
        return -1;
    for (size_t j = i; j-- > 0;)
        if (chart[j].grade == chart[i].grade - 1)
            return int(j);
    return -1;
}

EcdIncomeGroups ecdIncomeGroups(const EcdStatementChart &chart, bool byCode)
{
    EcdIncomeGroups g;
    const auto byTitle = [&](const char *start) {
        for (size_t i = 0; i < chart.size(); ++i)
            if (isTop(chart[i]) && chart[i].title.left(3).toUpper() == QLatin1String(start))
                return int(i);
        return -1;
    };
    const auto withCode = [&](const char *code) {
        for (size_t i = 0; i < chart.size(); ++i)
            if (isTop(chart[i]) && PreparaSefip(chart[i].account) == QLatin1String(code))
                return int(i);
        return -1;
    };
    g.revenue = byTitle("REC");
    g.expense = byTitle("DES");
    if (!byCode)
        return g;
    if (g.revenue < 0) {
        g.revenue = withCode("4");
        if (g.revenue >= 0 && g.revenue == g.expense)
            g.revenue = withCode("3");
    }
    if (g.expense < 0) {
        g.expense = withCode("3");
        if (g.expense >= 0 && g.expense == g.revenue)
            g.expense = withCode("4");
    }
    if (g.revenue == g.expense)
        g.expense = -1;
    return g;
}

QString ecdResultCode(const EcdStatementChart &chart)
{
    for (const char *code : {"4", "5", "6", "7", "8", "9", "0"}) {
        bool taken = false;
        for (const EcdStatementAccount &row : chart)
            taken = taken || row.account == QLatin1String(code);
        if (!taken)
            return QLatin1String(code);
    }
    return QStringLiteral("0");
}

int ecdClosingMonth(const QString &lot)
{
    const QString t = lot.trimmed();
    if (t.size() != 3 || t.at(0) != QLatin1Char('F') || !t.at(1).isDigit() || !t.at(2).isDigit())
        return 0;
    const int month = t.mid(1, 2).toInt();
    return month >= 1 && month <= 12 ? month : 0;
}

std::vector<EcdStatementPeriod> ecdStatementPeriods(const QString &periodStart, const QString &periodEnd,
                                                    const QStringList &lots)
{
    std::vector<EcdStatementPeriod> periods;
    const QString startYear = periodStart.mid(6, 4), endYear = periodEnd.mid(6, 4);
    int first = periodStart.mid(3, 2).toInt();
    QList<int> months;
    for (const QString &lot : lots)
        if (const int m = ecdClosingMonth(lot); m > 0 && !months.contains(m))
            months << m;
    std::sort(months.begin(), months.end());
    for (int last : months) {
        // A lot of a month before the period's first would end it before it starts.
        if (last < first)
            continue;
        const QString mm = two(last);
        periods.push_back({first, last, QStringLiteral("01/") + two(first) + QLatin1Char('/') + startYear,
                           UltimoDia(QStringLiteral("01/") + mm + QLatin1Char('/') + endYear) + QLatin1Char('/') + mm
                               + QLatin1Char('/') + startYear});
        if (last >= 12)
            break;
        first = last + 1;
    }
    return periods;
}

EcdResultSides ecdResultSides(bool expenseGroup, const QString &indicator)
{
    if (expenseGroup || indicator == QLatin1String("D"))
        return {QStringLiteral("D"), QStringLiteral("D")};
    if (indicator == QLatin1String("N"))
        return {QStringLiteral("D"), QStringLiteral("R")};
    return {QStringLiteral("C"), QStringLiteral("R")};
}

QString ecdAmount(double value)
{
    return kx::sped::valorPadrao(value);
}

QString ecdPaddedAmount(double value)
{
    return TiraPontos(FormatFloat(QStringLiteral("000000.00"), value)).trimmed();
}

EcdEquityMonths ecdEquityMonths(int firstMonth, int lastMonth)
{
    switch (lastMonth) {
    case 3:
        return {1, 1, 3};
    case 6:
        return {4, 4, 6};
    case 9:
        return {7, 7, 9};
    case 12:
        return firstMonth == 1 ? EcdEquityMonths{1, 1, 12} : EcdEquityMonths{10, 10, 12};
    default:
        return {firstMonth, firstMonth, lastMonth};
    }
}

QString ecdBlankAccountMessage(const QString &account)
{
    return QStringLiteral("Conta em branco ") + account + QStringLiteral("\r\n\r\nVá no plano de contas e exclua e gere novamente");
}

void writeEcdBlockJ(EcdRun &run)
{
    BlockJ(run).write();
}

} // namespace kx::bookkeeping
