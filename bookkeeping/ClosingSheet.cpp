#include "bookkeeping/ClosingSheet.h"

#include "bookkeeping/ChartAccountCodes.h"
#include "bookkeeping/Savepoint.h"
#include "common/TextRoutines.h"
#include "data/TabTxtI.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

#include <algorithm>

namespace kx::bookkeeping {

ProposedPages proposePages(const PageCounters &c)
{
    auto positive = [](int n) { return n > 0 ? n : 0; };
    ProposedPages p;
    p.statementProposed = c.journal > 0;
    p.statement = c.journal + 1;
    p.balanceSheet = positive(c.journal) + positive(c.statement);
    p.letter = p.balanceSheet + positive(c.balanceSheet);
    return p;
}

int letterPageCount(int page, const PageCounters &c)
{
    int count = page;
    if (c.journal > 0)
        count -= c.journal;
    if (c.statement > 0)
        count -= c.statement;
    return count;
}

int defaultFinalMonth(const QDate &endOfActivity, int year)
{
    return endOfActivity.isValid() && endOfActivity.year() == year ? endOfActivity.month() : 12;
}

QString monthText(int month)
{
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

PeriodMonths periodMonths(ClosingPeriod period, const QDate &today, const QDate &endOfActivity, int year,
                          bool leaving)
{
    PeriodMonths p;
    switch (period) {
    case ClosingPeriod::Annual:
        p = {1, leaving ? 12 : defaultFinalMonth(endOfActivity, year), 1, {}};
        break;
    case ClosingPeriod::Quarter1: p = {1, 3, 1, {}}; break;
    case ClosingPeriod::Quarter2: p = {4, 6, 2, {}}; break;
    case ClosingPeriod::Quarter3: p = {7, 9, 3, {}}; break;
    case ClosingPeriod::Quarter4: p = {10, 12, 4, {}}; break;
    case ClosingPeriod::Monthly: {
        // Until the middle of a month the month being closed is the one before.
        const int month = today.addDays(-15).month();
        p = {month, month, 0, QStringLiteral("F") + monthText(month)};
        break;
    }
    }
    return p;
}

QDate periodEnd(int year, int finalMonth)
{
    const QDate after = QDate(year, finalMonth, 15).addDays(30);
    return after.addDays(-after.day());
}

namespace {

std::vector<ChartLine> chartLines(Query &q)
{
    q.open();
    std::vector<ChartLine> lines;
    for (; !q.eof(); q.next())
        lines.push_back({q.asString(QStringLiteral("N_CONTA")).trimmed(), q.asString(QStringLiteral("TITULO")),
                         q.asInteger(QStringLiteral("GRAU"))});
    return lines;
}

} // namespace

std::vector<ChartLine> readChart(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, TITULO, GRAU from C_PLANO where COD_EMP = :emp order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    return chartLines(q);
}

QString resultAccountItem(const ChartLine &account)
{
    // The code as the chart stores it, 20 wide: the closing and NATIVI take
    // the first 20 characters of the item.
    return account.code.trimmed().leftJustified(20) + QStringLiteral("   ") + account.title;
}

ResultAccounts resultAccountCandidates(const std::vector<ChartLine> &chart, const QString &storedAccount)
{
    ResultAccounts r;
    const int n = int(chart.size());
    if (n == 0)
        return r;
    // The walk stays inside the chart: a short chart gives a short list.
    auto grade = [&](int i) { return chart[size_t(std::clamp(i, 0, n - 1))].grade; };
    int i = std::min(1, n - 1);
    while (i < n - 1 && grade(i) != 1)
        ++i;
    i = std::min(i + 1, n - 1);
    while (i < n - 1 && grade(i) != 1)
        ++i;
    while (i > 0 && grade(i) != 2)
        --i;
    i = std::max(i - 1, 0);
    while (i > 0 && grade(i) != 2)
        --i;
    int end = i;
    while (end < n && (end == i || grade(end) != 1)) {
        r.items << resultAccountItem(chart[size_t(end)]);
        ++end;
    }
    const int last = std::max(end - 1, 0);
    int current = last;
    const QString stored = storedAccount.trimmed();
    if (!stored.isEmpty()) {
        const auto it = std::find_if(chart.begin(), chart.end(),
                                     [&](const ChartLine &a) { return a.code.trimmed() == stored; });
        if (it != chart.end())
            current = int(it - chart.begin());
    }
    r.current = resultAccountItem(chart[size_t(current)]);
    return r;
}

ResultGroups resultGroups(const std::vector<ChartLine> &chart, const QString &mask)
{
    const QString code = kx::chart::maskedText(QStringLiteral("4"), mask).trimmed();
    ResultGroups g;
    for (const ChartLine &a : chart) {
        if (a.code.trimmed() != code)
            continue;
        if (a.title.trimmed().toUpper().left(4) == QLatin1String("RECE"))
            g = {QStringLiteral("4"), QStringLiteral("3")};
        break;
    }
    return g;
}

bool chartFollowsLaw11638(const std::vector<ChartLine> &chart)
{
    for (const ChartLine &a : chart) {
        if (PreparaSefip(a.code).trimmed().startsWith(QLatin1Char('2')))
            return false;
        if (PreparaSefip(a.title).trimmed().toUpper() == QLatin1String("NAO CIRCULANTE"))
            return true;
    }
    return false;
}

std::vector<ChartLine> resultAccounts(const Ledger &ledger, int highestGrade)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select n_conta, titulo, grau from C_PLANO where cod_emp = :emp and n_conta >= '3' "
                            "and n_conta < '5' and grau < :grau order by n_conta"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("grau"), highestGrade);
    return chartLines(q);
}

QStringList allocatedAccounts(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select R_CONTA from C_DR_CONTAS where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.open();
    QStringList codes;
    for (; !q.eof(); q.next())
        codes << q.asString(QStringLiteral("R_CONTA")).trimmed();
    return codes;
}

QString missingAllocations(const std::vector<ChartLine> &results, int penultimateGrade,
                           const QStringList &allocated)
{
    QString missing;
    for (const ChartLine &a : results)
        if (a.grade == penultimateGrade && !allocated.contains(a.code.trimmed()))
            missing += QLatin1Char('\r') + a.code + QLatin1Char('-') + a.title;
    return missing;
}

QString missingAllocationWarning(const QString &missing)
{
    return QStringLiteral("Inclua as Contas Alocadas ao Item que faltam na aba Alocação: ") + missing;
}

int seedIncomeStatement(const Ledger &ledger, const QStringList &standardTables, const QVariant &user)
{
    using namespace kx::tabtxt;
    int items = 0;
    // Another desk seeding the company at the same moment: its items stand.
    inSavepointRetriedOnKey(ledger.database, ledger.transaction, QStringLiteral("KX_DR_ITENS"), [&] {
        items = 0;
        Query count(ledger.database, ledger.transaction);
        count.setSql(QStringLiteral("select count(*) from C_DR_ITENS where COD_EMP = :emp"));
        count.setParam(QStringLiteral("emp"), ledger.company);
        count.open();
        if (count.value(0).toInt() > 0)
            return;
        count.close();

        const struct { const char *section; const char *sql; } tables[] = {
            {"C_DR_Itens", "insert into C_DR_ITENS (COD_EMP, CODEM, TITULO, COD_USUARIO) values (:emp, :a, :b, :usu)"},
            {"C_DR_CONTAS", "insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA, COD_USUARIO) values (:emp, :a, :b, :usu)"}};
        for (const auto &t : tables) {
            const QString name = QString::fromLatin1(t.section);
            const Layout *layout = layoutOf(name);
            const QString second = name.compare(QLatin1String("C_DR_Itens"), Qt::CaseInsensitive) == 0
                                       ? QStringLiteral("titulo")
                                       : QStringLiteral("r_conta");
            for (const QString &line : sectionLines(standardTables, name, NameMatch::Exact)) {
                const QVariantMap row = parseRecord(line, *layout);
                Query ins(ledger.database, ledger.transaction);
                ins.setSql(QString::fromLatin1(t.sql));
                ins.setParam(QStringLiteral("emp"), ledger.company);
                ins.setParam(QStringLiteral("a"), row.value(QStringLiteral("codem")));
                ins.setParam(QStringLiteral("b"), row.value(second));
                ins.setParam(QStringLiteral("usu"), user);
                ins.exec();
                if (second == QLatin1String("titulo"))
                    ++items;
            }
        }
    });
    ledger.transaction->commitRetaining();
    return items;
}

int journalBookNumber(const Ledger &ledger, const QVariant &user)
{
    const int previous = ledger.year - 1;
    int number = 1;
    // Another desk adding the December row at the same moment: its row stands.
    inSavepointRetriedOnKey(ledger.database, ledger.transaction, QStringLiteral("KX_ACM_MES"), [&] {
        Query q(ledger.database, ledger.transaction);
        q.setSql(QStringLiteral("select DIARIO_ORDEM from O_ACM_MES where COD_EMP = :emp and DATAA between :ini "
                                "and :fim order by DATAA"));
        q.setParam(QStringLiteral("emp"), ledger.company);
        q.setParam(QStringLiteral("ini"), QDateTime(QDate(previous, 2, 1), QTime(0, 0)));
        q.setParam(QStringLiteral("fim"), QDateTime(QDate(previous, 12, 31), QTime(0, 0)));
        q.open();
        if (!q.eof()) {
            const int order = q.isNull(QStringLiteral("DIARIO_ORDEM")) ? 0 : q.asInteger(QStringLiteral("DIARIO_ORDEM"));
            number = order > 0 ? order + 1 : 1;
            return;
        }
        q.close();
        Query ins(ledger.database, ledger.transaction);
        ins.setSql(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, COD_USUARIO) values (:emp, :dataa, :usu)"));
        ins.setParam(QStringLiteral("emp"), ledger.company);
        ins.setParam(QStringLiteral("dataa"), QDateTime(QDate(previous, 12, 31), QTime(0, 0)));
        ins.setParam(QStringLiteral("usu"), user);
        ins.exec();
        number = 1;
    });
    ledger.transaction->commitRetaining();
    return number;
}

void deleteItemAccounts(const Ledger &ledger, const QString &item)
{
    Query del(ledger.database, ledger.transaction);
    del.setSql(QStringLiteral("delete from C_DR_CONTAS where COD_EMP = :emp and CODEM = :codem"));
    del.setParam(QStringLiteral("emp"), ledger.company);
    del.setParam(QStringLiteral("codem"), item);
    del.exec();
}

} // namespace kx::bookkeeping
