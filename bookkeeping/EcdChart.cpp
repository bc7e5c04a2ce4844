#include "bookkeeping/EcdChart.h"

#include "bookkeeping/EcdFile.h"
#include "bookkeeping/Ledger.h"
#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <cmath>

namespace kx::bookkeeping {

using kx::sped::Campo;
using kx::sped::Forma;
using kx::sped::Registro;
using kx::sped::Valores;

namespace {

using ecd::lit;
using ecd::val;

bool withPlan(const Valores &v)
{
    return v.contains(QStringLiteral("COD_PLAN_REF"));
}

const Registro RI050Chart{QStringLiteral("I050"),
                     {val("DT_ALT", Forma::Data), val("COD_NAT"), val("IND_CTA"), val("NIVEL", Forma::Contagem),
                      val("COD_CTA", Forma::Aparado), val("COD_CTA_SUP", Forma::Aparado), val("CTA", Forma::Aparado)}};
const Registro RI051Chart{QStringLiteral("I051"),
                     {val("COD_PLAN_REF", Forma::ComoGravado, withPlan), lit(""), val("COD_CTA_REF", Forma::Aparado)}};
const Registro RI052Chart{QStringLiteral("I052"), {lit(""), val("COD_AGL", Forma::Aparado)}};
const Registro RI100Chart{QStringLiteral("I100"),
                     {val("DT_ALT", Forma::Data), val("COD_CCUS", Forma::Aparado), val("CCUS", Forma::Aparado)}};
const Registro RI150Chart{QStringLiteral("I150"), {val("DT_INI", Forma::Data), val("DT_FIN", Forma::Data)}};
const Registro RI155Chart{QStringLiteral("I155"),
                     {val("COD_CTA", Forma::Aparado), lit(""), val("VL_SLD_INI"), val("IND_DC_INI"), val("VL_DEB"),
                      val("VL_CRED"), val("VL_SLD_FIN"), val("IND_DC_FIN")}};

QString twoChart(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The chart's accounts as the run walks them: the account list of the form
// (accounts with a balance row in the year), or the whole chart in 2014.
class AccountSource
{
public:
    AccountSource(EcdRun &run)
        : m_list(run.generation() == EcdGeneration::Ecd2014 ? nullptr : run.accounts())
        , m_chart(run.dm()->DB_Main, run.dm()->Tran_Main)
    {
        if (run.generation() == EcdGeneration::Ecd2014) {
            Query count(run.dm()->DB_Main, run.dm()->Tran_Main);
            count.setSql(QStringLiteral("select count(*) as N from C_PLANO where COD_EMP = :emp"));
            count.setParam(QStringLiteral("emp"), run.bookkeeping().company);
            count.open();
            m_total = count.asInteger(QStringLiteral("N"));
            m_chart.setSql(QStringLiteral("select N_CONTA, TITULO, GRAU, COD_CTA_REF from C_PLANO "
                                          "where COD_EMP = :emp order by N_CONTA"));
            m_chart.setParam(QStringLiteral("emp"), run.bookkeeping().company);
            m_chart.open();
            m_fromChart = true;
        } else if (m_list && m_list->isOpen()) {
            m_total = m_list->recordCount();
            m_list->first();
        } else {
            m_list = nullptr;
        }
    }

    int total() const { return m_total; }
    bool eof() const { return m_fromChart ? m_chart.eof() : !m_list || m_list->eof(); }
    void next()
    {
        if (m_fromChart)
            m_chart.next();
        else
            m_list->next();
    }
    QString text(const char *column) const
    {
        const QString name = QLatin1String(column);
        return m_fromChart ? m_chart.asString(name) : m_list->field(name)->asString();
    }
    int grade() const
    {
        return m_fromChart ? m_chart.asInteger(QStringLiteral("GRAU"))
                           : m_list->field(QStringLiteral("GRAU"))->asInteger();
    }

private:
    Dataset *m_list;
    Query m_chart;
    bool m_fromChart = false;
    int m_total = 0;
};

void accounts(EcdRun &run)
{
    const int highest = run.chartHighestGrade();
    const EcdGeneration g = run.generation();
    const QString form = run.inputs().bookForm;
    const bool aggregates = g == EcdGeneration::Ecd2014 || form == QLatin1String("G") || form == QLatin1String("R")
        || form == QLatin1String("B");
    // The plan's code left the record in the 2019 layout.
    const bool withPlanCode = g != EcdGeneration::Ecd2018 || run.inputs().periodEnd.mid(6, 4).toInt() < 2019;
    const QString plan = g == EcdGeneration::Ecd2014 ? QStringLiteral("20") : run.inputs().referentialChart;

    EcdNature nature;
    EcdChartWalk walk(highest);
    AccountSource rows(run);
    int done = 0;
    run.progress(0, rows.total());
    for (; !rows.eof(); rows.next()) {
        run.progress(++done, rows.total());
        const QString account = rows.text("N_CONTA").trimmed();
        const QString title = rows.text("TITULO").trimmed();
        const int grade = rows.grade();
        const EcdChartLinks links = walk.next({account, grade});
        run.writer().escreve(RI050Chart, {{QStringLiteral("DT_ALT"), run.inputs().periodStart},
                                     {QStringLiteral("COD_NAT"), nature.code(account, title)},
                                     {QStringLiteral("IND_CTA"), grade == highest ? QStringLiteral("A") : QStringLiteral("S")},
                                     {QStringLiteral("NIVEL"), grade},
                                     {QStringLiteral("COD_CTA"), account},
                                     {QStringLiteral("COD_CTA_SUP"), links.superior},
                                     {QStringLiteral("CTA"), title}});
        if (grade < 1)
            run.error(account + QStringLiteral(" - Grau inválido"));
        if (title.isEmpty())
            run.error(account + QStringLiteral(" - Conta com título em branco"));
        if (grade != highest)
            continue;
        const QString referential = rows.text("COD_CTA_REF").trimmed();
        if (!referential.isEmpty()) {
            Valores v{{QStringLiteral("COD_CTA_REF"), referential}};
            if (withPlanCode)
                v.insert(QStringLiteral("COD_PLAN_REF"), plan);
            run.writer().escreve(RI051Chart, v);
        }
        if (aggregates)
            run.writer().escreve(RI052Chart, {{QStringLiteral("COD_AGL"), links.aggregation}});
    }
}

void costCentres(EcdRun &run)
{
    Query q(run.dm()->DB_Main, run.dm()->Tran_Main);
    q.setSql(QStringLiteral("select COD_CCUSTO, DESCRICAO from O_CCUSTO where COD_EMP = :emp order by COD_CCUSTO"));
    q.setParam(QStringLiteral("emp"), run.bookkeeping().company);
    for (q.open(); !q.eof(); q.next())
        run.writer().escreve(RI100Chart, {{QStringLiteral("DT_ALT"), run.inputs().periodStart},
                                     {QStringLiteral("COD_CCUS"), q.asString(QStringLiteral("COD_CCUSTO"))},
                                     {QStringLiteral("CCUS"), q.asString(QStringLiteral("DESCRICAO"))}});
}

void balances(EcdRun &run)
{
    bool ok = false;
    const int year = run.inputs().periodEnd.mid(6, 4).toInt(&ok);
    if (!ok)
        throw EConvertError(("'" + run.inputs().periodEnd.mid(6, 4) + "' não é um valor inteiro válido").toStdString());
    for (const EcdMonth &m : ecdMonths(run.inputs().periodStart, run.inputs().periodEnd)) {
        const QString mm = twoChart(m.month);
        // Column names from the month number alone.
        Query q(run.dm()->DB_Main, run.dm()->Tran_Main);
        q.setSql(QStringLiteral("select a.N_CONTA, a.S_ANT_%1 as S_ANT, a.V_DEB_%1 as V_DEB, a.V_CRE_%1 as V_CRE, "
                                "a.S_ATU_%1 as S_ATU, p.N_CONTA as NO_PLANO from C_PLANOAUX a "
                                "left join C_PLANO p on p.COD_EMP = a.COD_EMP and p.N_CONTA = a.N_CONTA "
                                "where a.COD_EMP = :emp and a.ANO = :vanoc and (a.S_ANT_%1 <> 0 or a.V_DEB_%1 <> 0 "
                                "or a.V_CRE_%1 <> 0 or a.S_ATU_%1 <> 0) order by a.N_CONTA")
                     .arg(mm));
        q.setParam(QStringLiteral("emp"), run.bookkeeping().company);
        q.setParam(QStringLiteral("vanoc"), year);
        q.open();
        if (q.eof())
            continue;
        run.writer().escreve(RI150Chart, {{QStringLiteral("DT_INI"), m.firstDay}, {QStringLiteral("DT_FIN"), m.lastDay}});
        for (; !q.eof(); q.next()) {
            const QString account = q.asString(QStringLiteral("N_CONTA")).trimmed();
            const double start = q.asDouble(QStringLiteral("S_ANT")), debits = q.asDouble(QStringLiteral("V_DEB")),
                         credits = q.asDouble(QStringLiteral("V_CRE")), end = q.asDouble(QStringLiteral("S_ATU"));
            if (q.isNull(QStringLiteral("NO_PLANO"))) {
                // Left out of the file, but never silently: the month no longer adds up.
                run.error(ecdMissingBalanceError(account, m.lastDay, end));
                continue;
            }
            if (!ecdBalanceWritten(account, start, debits, credits, end))
                continue;
            run.writer().escreve(RI155Chart, {{QStringLiteral("COD_CTA"), account},
                                         {QStringLiteral("VL_SLD_INI"), ecdBalanceAmount(start)},
                                         {QStringLiteral("IND_DC_INI"), ecdDebitCredit(start)},
                                         {QStringLiteral("VL_DEB"), ecdBalanceAmount(debits)},
                                         {QStringLiteral("VL_CRED"), ecdBalanceAmount(credits)},
                                         {QStringLiteral("VL_SLD_FIN"), ecdBalanceAmount(end)},
                                         {QStringLiteral("IND_DC_FIN"), ecdDebitCredit(end)}});
        }
    }
}

} // namespace

int ecdChartHighestGrade(TDM *dm, int company)
{
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select max(GRAU) as ULT from C_PLANO where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), company);
    q.open();
    const int highest = q.eof() ? 0 : q.asInteger(QStringLiteral("ULT"));
    return highest > 0 ? highest : 5;
}

QString ecdMissingBalanceError(const QString &account, const QString &lastDay, double end)
{
    return account + QStringLiteral(" - Conta do saldo não existe no plano de contas: ") + lastDay
        + QStringLiteral(" saldo final ") + kx::sped::valorPadrao(end);
}

QString EcdNature::code(const QString &account, const QString &title)
{
    const QChar first = account.trimmed().isEmpty() ? QChar() : account.trimmed().at(0);
    if (first == QLatin1Char('1'))
        return QStringLiteral("01");
    if (first == QLatin1Char('2')) {
        if (title.trimmed().left(6).toUpper() == QLatin1String("PATRIM")) {
            m_equity = account;
            return QStringLiteral("03");
        }
        return m_equity.isEmpty() ? QStringLiteral("02") : QStringLiteral("03");
    }
    if (first == QLatin1Char('3') || first == QLatin1Char('4'))
        return QStringLiteral("04");
    return QStringLiteral("09");
}

EcdChartLinks EcdChartWalk::next(const EcdChartRow &row)
{
    while (!m_open.empty() && m_open.back().grade >= row.grade)
        m_open.pop_back();
    EcdChartLinks links;
    if (row.grade >= 2 && !m_open.empty())
        links.superior = m_open.back().account;
    links.aggregation = m_aggregation;
    m_open.push_back(row);
    if (row.grade == m_highestGrade - 1)
        m_aggregation = row.account;
    return links;
}

std::vector<EcdMonth> ecdMonths(const QString &periodStart, const QString &periodEnd)
{
    std::vector<EcdMonth> months;
    const QString year = periodStart.mid(6, 4);
    const int last = periodEnd.mid(3, 2).toInt();
    for (int m = periodStart.mid(3, 2).toInt(); m >= 1 && m <= last && m <= 12; ++m) {
        const QString tail = QLatin1Char('/') + twoChart(m) + QLatin1Char('/') + year;
        const QString first = QStringLiteral("01") + tail;
        months.push_back({m, first, UltimoDia(first) + tail});
    }
    return months;
}

bool ecdSameAmount(double a, double b)
{
    if (a == b)
        return true;
    // Below 1e12 rounding to the cent moves an amount by less than 0.006.
    if (std::abs(a - b) > 0.02 && std::abs(a) < 1e12 && std::abs(b) < 1e12)
        return false;
    return sameAmount(a, b);
}

bool ecdBalanceWritten(const QString &account, double start, double debits, double credits, double end)
{
    const QString code = account.trimmed();
    if (code.endsWith(QLatin1Char('.')) || code.endsWith(QLatin1Char('-')))
        return false;
    return !(ecdSameAmount(start, 0) && ecdSameAmount(debits, 0) && ecdSameAmount(credits, 0) && ecdSameAmount(end, 0));
}

QString ecdBalanceAmount(double value)
{
    return ecdSameAmount(value, 0) ? QStringLiteral("0") : kx::sped::valorPadrao(std::abs(value));
}

QString ecdDebitCredit(double value)
{
    return value < 0 && !ecdSameAmount(value, 0) ? QStringLiteral("C") : QStringLiteral("D");
}

void writeEcdChartAndBalances(EcdRun &run)
{
    accounts(run);
    costCentres(run);
    balances(run);
}

} // namespace kx::bookkeeping
