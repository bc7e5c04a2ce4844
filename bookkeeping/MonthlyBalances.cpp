#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/Savepoint.h"

#include "platform/db/Query.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace kx::bookkeeping {

namespace {

QString mmMonthly(int month0)
{
    return QStringLiteral("%1").arg(month0 + 1, 2, 10, QLatin1Char('0'));
}

QDateTime dayStartMonthly(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

QDateTime dayEndMonthly(const QDate &d)
{
    return QDateTime(d, QTime(23, 59, 59));
}

// The columns of one row in a fixed order: S_ANT, V_DEB, V_CRE, S_ATU per
// month, then the X_ twins.
QStringList figureColumns(bool withSnapshot)
{
    QStringList cols;
    for (const char *p : {"S_ANT_", "V_DEB_", "V_CRE_", "S_ATU_"})
        for (int m = 0; m < 12; ++m)
            cols << QString::fromLatin1(p) + mmMonthly(m);
    if (withSnapshot)
        for (const char *p : {"X_ANT_", "X_DEB_", "X_CRE_", "X_ATU_"})
            for (int m = 0; m < 12; ++m)
                cols << QString::fromLatin1(p) + mmMonthly(m);
    return cols;
}

std::array<double, 12> *figures(BalanceRow &row, int group)
{
    std::array<double, 12> *groups[] = {&row.sAnt, &row.vDeb, &row.vCre, &row.sAtu,
                                        &row.xAnt, &row.xDeb, &row.xCre, &row.xAtu};
    return groups[group];
}

void readRow(const Query &q, BalanceRow &row)
{
    row.id = q.asLargeInt(QStringLiteral("ID"));
    const QStringList cols = figureColumns(true);
    for (int i = 0; i < cols.size(); ++i)
        (*figures(row, i / 12))[i % 12] = amount(q.value(cols[i]));
}

// The UPDATE of a row's figures, prepared once for every row a rebuild writes.
class RowWriter
{
public:
    RowWriter(const Ledger &ledger, bool snapshot)
        : m_query(ledger.database, ledger.transaction)
    {
        const QStringList cols = figureColumns(snapshot);
        QStringList sets;
        for (int i = 0; i < cols.size(); ++i) {
            m_names << QStringLiteral("p%1").arg(i);
            sets << cols[i] + QStringLiteral(" = :") + m_names.last();
        }
        m_query.setSql(QStringLiteral("update C_PLANOAUX set ") + sets.join(QStringLiteral(", "))
                       + QStringLiteral(" where ID = :id"));
    }

    void write(const BalanceRow &row)
    {
        BalanceRow copy = row;
        for (int i = 0; i < m_names.size(); ++i)
            m_query.setParam(m_names[i], (*figures(copy, i / 12))[i % 12]);
        m_query.setParam(QStringLiteral("id"), row.id);
        m_query.exec();
    }

private:
    Query m_query;
    QStringList m_names;
};

// The row already holds these figures: S_ANT, V_DEB, V_CRE and S_ATU of every
// month, none of them null.
bool holds(const BalanceRow &stored, bool hasNull, const BalanceRow &row)
{
    return !hasNull && stored.sAnt == row.sAnt && stored.vDeb == row.vDeb && stored.vCre == row.vCre
           && stored.sAtu == row.sAtu;
}

QString selectRows()
{
    return QStringLiteral("select ID, N_CONTA, ") + figureColumns(true).join(QStringLiteral(", "))
           + QStringLiteral(" from C_PLANOAUX where COD_EMP = :emp and ANO = :ano");
}

} // namespace

void TouchedMonths::add(const QString &account, int month)
{
    const QPair<QString, int> key(account.trimmed(), month);
    if (!m_list.contains(key))
        m_list << key;
}

MonthlyBalances::MonthlyBalances(const Ledger &ledger)
    : m_ledger(ledger)
{
}

void MonthlyBalances::chain(BalanceRow &row, double opening)
{
    double carry = roundCents(opening);
    for (int m = 0; m < 12; ++m) {
        row.sAnt[m] = carry;
        row.sAtu[m] = roundCents(row.vDeb[m] + carry - row.vCre[m]);
        carry = row.sAtu[m];
    }
}

bool MonthlyBalances::read(const QString &account, BalanceRow &row) const
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(selectRows() + QStringLiteral(" and N_CONTA = :conta order by ID"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("ano"), m_ledger.year);
    q.setParam(QStringLiteral("conta"), account.trimmed());
    q.open();
    if (q.eof())
        return false;
    readRow(q, row);
    return true;
}

qint64 MonthlyBalances::ensureRow(const QString &account, BalanceRow &row)
{
    if (read(account, row))
        return row.id;
    row = BalanceRow();
    const ChartAccount chart = findAccount(m_ledger, account);
    Query id(m_ledger.database, m_ledger.transaction);
    id.setSql(QStringLiteral("select gen_id(GEN_C_PLANOAUX, 1) from RDB$DATABASE"));
    id.open();
    row.id = id.asLargeInt(id.fieldName(0));
    Query ins(m_ledger.database, m_ledger.transaction);
    ins.setSql(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO) "
                              "values (:id, :emp, :conta, :ano, :plano)"));
    ins.setParam(QStringLiteral("id"), row.id);
    ins.setParam(QStringLiteral("emp"), m_ledger.company);
    ins.setParam(QStringLiteral("conta"), account.trimmed());
    ins.setParam(QStringLiteral("ano"), m_ledger.year);
    ins.setParam(QStringLiteral("plano"), chart.idPlano);
    ins.exec();
    return row.id;
}

void MonthlyBalances::write(const BalanceRow &row, bool snapshot)
{
    RowWriter(m_ledger, snapshot).write(row);
}

void MonthlyBalances::recompute(const QString &account, const QDate &date, Closing closing, int finalMonth)
{
    int firstMonth = 1, lastMonth = 12;
    QDate from = m_ledger.yearStart(), to = m_ledger.yearEnd();
    if (date != wholeYear()) {
        firstMonth = lastMonth = date.month();
        from = QDate(date.year(), date.month(), 1);
        to = QDate(date.year(), date.month(), date.daysInMonth());
    }

    BalanceRow row;
    bool found = read(account, row);
    if (!found) {
        // Two desks posting the account's first entries of the year at once
        // would each create its row: the first to take the company creates
        // it, the other waits and then finds it.
        holdCompany(m_ledger);
        found = read(account, row);
    }
    if (found) {
        for (int m = firstMonth - 1; m < lastMonth; ++m)
            row.vDeb[m] = row.vCre[m] = 0;
    } else {
        ensureRow(account, row);
    }

    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select extract(month from DATAL) as M, sum(coalesce(VR_DEBITO, 0)) as D, "
                            "sum(coalesce(VR_CREDITO, 0)) as C from C_LANCAMENTOS "
                            "where COD_EMP = :emp and N_CONTA = :conta and DATAL between :ini and :fim "
                            "group by 1"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("conta"), account.trimmed());
    q.setParam(QStringLiteral("ini"), dayStartMonthly(from));
    q.setParam(QStringLiteral("fim"), dayEndMonthly(to));
    for (q.open(); !q.eof(); q.next()) {
        const int m = q.asInteger(QStringLiteral("M")) - 1;
        row.vDeb[m] += q.asDouble(QStringLiteral("D"));
        row.vCre[m] += q.asDouble(QStringLiteral("C"));
        if (closing != Closing::None) {
            row.xDeb[m] = row.vDeb[m];
            row.xCre[m] = row.vCre[m];
        }
    }
    q.close();

    double carry = roundCents(row.sAnt[0]);
    for (int m = 0; m < 12; ++m) {
        if (closing == Closing::Posting && m + 1 == finalMonth) {
            row.xAnt[m] = row.sAnt[m];
            row.xAtu[m] = row.sAtu[m];
        }
        row.sAnt[m] = carry;
        row.sAtu[m] = roundCents(row.vDeb[m] + carry - row.vCre[m]);
        if (closing == Closing::Deleting) {
            row.xAnt[m] = row.sAnt[m];
            row.xAtu[m] = row.sAtu[m];
        }
        carry = row.sAtu[m];
    }
    write(row, closing != Closing::None);
}

void MonthlyBalances::recompute(const TouchedMonths &touched, Closing closing, int finalMonth)
{
    for (const auto &[account, month] : touched.list())
        recompute(account, month == 0 ? wholeYear() : QDate(m_ledger.year, month, 1), closing, finalMonth);
}

bool MonthlyBalances::rebuild(const RebuildCallbacks &callbacks)
{
    const int hg = highestGrade(m_ledger);
    QHash<QString, int> grades; // chart code -> grade
    QStringList chartOrder;
    auto loadChart = [&] {
        grades.clear();
        chartOrder.clear();
        Query c(m_ledger.database, m_ledger.transaction);
        c.setSql(QStringLiteral("select N_CONTA, GRAU from C_PLANO where COD_EMP = :emp order by N_CONTA"));
        c.setParam(QStringLiteral("emp"), m_ledger.company);
        for (c.open(); !c.eof(); c.next()) {
            const QString code = c.asString(QStringLiteral("N_CONTA")).trimmed();
            grades.insert(code, c.asInteger(QStringLiteral("GRAU")));
            chartOrder << code;
        }
    };
    loadChart();

    // Clearing: one row per account of the chart, with no sums. What each
    // row holds is kept: a row that comes out the same is not written again,
    // which spares a record version and the row's lock on every account the
    // entries did not change.
    QMap<QString, BalanceRow> rows;
    QHash<QString, BalanceRow> stored;
    QSet<QString> withNulls;
    {
        const QStringList figureNames = figureColumns(false);
        QList<qint64> drop;
        Query q(m_ledger.database, m_ledger.transaction);
        q.setSql(selectRows() + QStringLiteral(" order by N_CONTA, ID"));
        q.setParam(QStringLiteral("emp"), m_ledger.company);
        q.setParam(QStringLiteral("ano"), m_ledger.year);
        for (q.open(); !q.eof(); q.next()) {
            const QString code = q.asString(QStringLiteral("N_CONTA")).trimmed();
            if (!grades.contains(code) || rows.contains(code)) {
                drop << q.asLargeInt(QStringLiteral("ID"));
                continue;
            }
            BalanceRow row;
            readRow(q, row);
            stored.insert(code, row);
            for (const QString &column : figureNames)
                if (q.isNull(column)) {
                    withNulls.insert(code);
                    break;
                }
            row.vDeb.fill(0);
            row.vCre.fill(0);
            rows.insert(code, row);
        }
        q.close();
        Query del(m_ledger.database, m_ledger.transaction);
        del.setSql(QStringLiteral("delete from C_PLANOAUX where ID = :id"));
        for (qint64 id : drop) {
            del.setParam(QStringLiteral("id"), id);
            del.exec();
        }
    }

    // The sums of the year, per account and month.
    struct Sums { std::array<double, 12> deb{}, cre{}; };
    QMap<QString, Sums> sums;
    {
        Query q(m_ledger.database, m_ledger.transaction);
        q.setSql(QStringLiteral("select N_CONTA, extract(month from DATAL) as M, sum(coalesce(VR_DEBITO, 0)) as D, "
                                "sum(coalesce(VR_CREDITO, 0)) as C from C_LANCAMENTOS "
                                "where COD_EMP = :emp and DATAL between :ini and :fim group by 1, 2 order by 1, 2"));
        q.setParam(QStringLiteral("emp"), m_ledger.company);
        q.setParam(QStringLiteral("ini"), dayStartMonthly(m_ledger.yearStart()));
        q.setParam(QStringLiteral("fim"), dayEndMonthly(m_ledger.yearEnd()));
        for (q.open(); !q.eof(); q.next()) {
            Sums &s = sums[q.asString(QStringLiteral("N_CONTA")).trimmed()];
            const int m = q.asInteger(QStringLiteral("M")) - 1;
            s.deb[m] += q.asDouble(QStringLiteral("D"));
            s.cre[m] += q.asDouble(QStringLiteral("C"));
        }
    }

    bool created = false;
    QSet<QString> refused;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const QString code = it.key();
        if (!grades.contains(code)) {
            if (callbacks.createMissingAccount && callbacks.createMissingAccount(code)) {
                Query ins(m_ledger.database, m_ledger.transaction);
                ins.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, ID_PLANO) "
                                          "values (:emp, :conta, :grau, gen_id(GEN_C_PLANO, 1))"));
                ins.setParam(QStringLiteral("emp"), m_ledger.company);
                ins.setParam(QStringLiteral("conta"), code);
                ins.setParam(QStringLiteral("grau"), hg);
                ins.exec();
                grades.insert(code, hg);
                created = true;
            } else {
                // Only this year's rows: the other years' balances stay.
                Query del(m_ledger.database, m_ledger.transaction);
                del.setSql(QStringLiteral("delete from C_PLANOAUX where COD_EMP = :emp and ANO = :ano "
                                          "and N_CONTA = :conta"));
                del.setParam(QStringLiteral("emp"), m_ledger.company);
                del.setParam(QStringLiteral("ano"), m_ledger.year);
                del.setParam(QStringLiteral("conta"), code);
                del.exec();
                refused.insert(code);
                continue;
            }
        }
        if (grades.value(code) != hg) {
            if (callbacks.entryOnSyntheticAccount) {
                Query e(m_ledger.database, m_ledger.transaction);
                e.setSql(QStringLiteral("select DATAL from C_LANCAMENTOS where COD_EMP = :emp and N_CONTA = :conta "
                                        "and DATAL between :ini and :fim order by DATAL"));
                e.setParam(QStringLiteral("emp"), m_ledger.company);
                e.setParam(QStringLiteral("conta"), code);
                e.setParam(QStringLiteral("ini"), dayStartMonthly(m_ledger.yearStart()));
                e.setParam(QStringLiteral("fim"), dayEndMonthly(m_ledger.yearEnd()));
                for (e.open(); !e.eof(); e.next())
                    callbacks.entryOnSyntheticAccount(e.asDate(QStringLiteral("DATAL")), code);
            }
            continue;
        }
        BalanceRow &row = rows[code];
        if (row.id == 0)
            ensureRow(code, row);
        for (int m = 0; m < 12; ++m) {
            row.vDeb[m] += it->deb[m];
            row.vCre[m] += it->cre[m];
        }
    }

    if (!created) {
        for (const QString &code : std::as_const(chartOrder)) {
            BalanceRow &row = rows[code];
            if (row.id == 0)
                ensureRow(code, row);
            const bool analytic = grades.value(code) == hg;
            if (!analytic) {
                row.vDeb.fill(0);
                row.vCre.fill(0);
            }
            chain(row, analytic ? row.sAnt[0] : 0.0);
        }
    }
    RowWriter writer(m_ledger, false);
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const auto was = stored.constFind(it.key());
        if (it->id != 0 && (was == stored.cend() || !holds(*was, withNulls.contains(it.key()), *it)))
            writer.write(*it);
    }
    return !created;
}

void MonthlyBalances::renumber()
{
    struct Entry { qint64 id; QVariant deb, cre; };
    std::vector<Entry> entries;
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select ID, VR_DEBITO, VR_CREDITO from C_LANCAMENTOS where COD_EMP = :emp "
                            "and DATAL between :ini and :fim order by DATAL, LOTE, N_LANCE"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("ini"), dayStartMonthly(m_ledger.yearStart()));
    q.setParam(QStringLiteral("fim"), dayEndMonthly(m_ledger.yearEnd()));
    for (q.open(); !q.eof(); q.next())
        entries.push_back({q.asLargeInt(QStringLiteral("ID")), q.value(QStringLiteral("VR_DEBITO")),
                           q.value(QStringLiteral("VR_CREDITO"))});
    q.close();
    Query up(m_ledger.database, m_ledger.transaction);
    up.setSql(QStringLiteral("update C_LANCAMENTOS set N_LANCE = :n, VR_DEBITO = :d, VR_CREDITO = :c where ID = :id"));
    int counter = 0;
    for (const Entry &e : entries) {
        const double d = amount(e.deb), c = amount(e.cre);
        up.setParam(QStringLiteral("n"), ++counter);
        up.setParam(QStringLiteral("d"), d > 0 ? roundCents(d) : 0.0);
        up.setParam(QStringLiteral("c"), c > 0 ? roundCents(c) : 0.0);
        up.setParam(QStringLiteral("id"), e.id);
        up.exec();
    }
}

int MonthlyBalances::carryDecember()
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral(
        "update C_PLANOAUX A set A.S_ANT_01 = (select first 1 P.S_ATU_12 from C_PLANOAUX P where P.COD_EMP = "
        "A.COD_EMP and P.N_CONTA = A.N_CONTA and P.ANO = :ant order by P.ID) where A.COD_EMP = :emp and A.ANO = :ano "
        "and exists (select 1 from C_PLANOAUX P where P.COD_EMP = A.COD_EMP and P.N_CONTA = A.N_CONTA and P.ANO = :ant)"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("ano"), m_ledger.year);
    q.setParam(QStringLiteral("ant"), m_ledger.year - 1);
    q.exec();
    return int(q.rowsAffected());
}

} // namespace kx::bookkeeping
