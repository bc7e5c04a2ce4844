#include "bookkeeping/JournalCorrections.h"

#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/Savepoint.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QSet>

namespace kx::bookkeeping {

namespace {

QVariant rounded(const QVariant &value)
{
    return value.isNull() ? value : QVariant(roundCents(value.toDouble()));
}

} // namespace

JournalCorrections::JournalCorrections(const Ledger &ledger)
    : m_ledger(ledger)
{
}

int JournalCorrections::transfer(const QString &origin, const QString &destination)
{
    const QString from = origin.trimmed();
    const ChartAccount to = findAccount(m_ledger, destination);
    if (!to.found || to.grade != highestGrade(m_ledger))
        throw DbError(EntryMaintenance::notAnalyticMessage());
    if (from == to.code)
        return 0;
    int moved = 0;
    inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_ALTERA"), [&] {
        const QString inYear = QStringLiteral(" where COD_EMP = :emp and DATAL between :ini and :fim and ");
        auto bind = [&](Query &q) {
            q.setParam(QStringLiteral("emp"), m_ledger.company);
            q.setParam(QStringLiteral("ini"), QDateTime(m_ledger.yearStart(), QTime(0, 0)));
            q.setParam(QStringLiteral("fim"), QDateTime(m_ledger.yearEnd(), QTime(23, 59, 59)));
            q.setParam(QStringLiteral("de"), from);
            q.setParam(QStringLiteral("para"), to.code);
        };
        Query rows(m_ledger.database, m_ledger.transaction);
        rows.setSql(QStringLiteral("update C_LANCAMENTOS set N_CONTA = :para, ID_PLANO = :plano") + inYear
                    + QStringLiteral("N_CONTA = :de"));
        bind(rows);
        rows.setParam(QStringLiteral("plano"), to.idPlano);
        rows.exec();
        moved = int(rows.rowsAffected());
        Query sides(m_ledger.database, m_ledger.transaction);
        sides.setSql(QStringLiteral("update C_LANCAMENTOS set CPARTI = :para") + inYear + QStringLiteral("CPARTI = :de"));
        bind(sides);
        sides.exec();
        if (moved > 0) {
            TouchedMonths touched;
            touched.add(from, 0);
            touched.add(to.code, 0);
            MonthlyBalances(m_ledger).recompute(touched);
        }
    });
    m_ledger.transaction->commitRetaining();
    return moved;
}

int JournalCorrections::roundAmounts()
{
    int changed = 0;
    inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_ALTERA"), [&] {
        Query q(m_ledger.database, m_ledger.transaction);
        q.setSql(QStringLiteral("select ID, N_CONTA, DATAL, VR_DEBITO, VR_CREDITO from C_LANCAMENTOS "
                                "where COD_EMP = :emp and DATAL between :ini and :fim order by DATAL, N_LANCE"));
        q.setParam(QStringLiteral("emp"), m_ledger.company);
        q.setParam(QStringLiteral("ini"), QDateTime(m_ledger.yearStart(), QTime(0, 0)));
        q.setParam(QStringLiteral("fim"), QDateTime(m_ledger.yearEnd(), QTime(23, 59, 59)));
        Query up(m_ledger.database, m_ledger.transaction);
        up.setSql(QStringLiteral("update C_LANCAMENTOS set VR_DEBITO = :deb, VR_CREDITO = :cre where ID = :id"));
        TouchedMonths touched;
        for (q.open(); !q.eof(); q.next()) {
            const QVariant deb = q.value(QStringLiteral("VR_DEBITO")), cre = q.value(QStringLiteral("VR_CREDITO"));
            const QVariant newDeb = rounded(deb), newCre = rounded(cre);
            if (newDeb == deb && newCre == cre)
                continue;
            up.setParam(QStringLiteral("deb"), newDeb);
            up.setParam(QStringLiteral("cre"), newCre);
            up.setParam(QStringLiteral("id"), q.value(QStringLiteral("ID")));
            up.exec();
            ++changed;
            touched.add(q.asString(QStringLiteral("N_CONTA")), q.asDate(QStringLiteral("DATAL")).month());
        }
        q.close();
        MonthlyBalances(m_ledger).recompute(touched);
    });
    m_ledger.transaction->commitRetaining();
    return changed;
}

int JournalCorrections::swapCashSides(const QList<QDate> &days)
{
    int swapped = 0;
    QSet<QDate> done; // a day listed under several lots is worked once
    inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_ALTERA"), [&] {
        TouchedMonths touched;
        Query up(m_ledger.database, m_ledger.transaction);
        up.setSql(QStringLiteral("update C_LANCAMENTOS set VR_DEBITO = :deb, VR_CREDITO = :cre where ID = :id"));
        auto write = [&](const QVariant &id, const QVariant &debit, const QVariant &credit) {
            up.setParam(QStringLiteral("deb"), debit);
            up.setParam(QStringLiteral("cre"), credit);
            up.setParam(QStringLiteral("id"), id);
            up.exec();
        };
        for (const QDate &day : days) {
            if (!day.isValid() || day.year() != m_ledger.year || done.contains(day))
                continue;
            done.insert(day);
            struct Row { QVariant id; QString account, title; double debit, credit; };
            QList<Row> rows;
            Query q(m_ledger.database, m_ledger.transaction);
            q.setSql(QStringLiteral(
                "select L.ID, L.N_CONTA, P.TITULO, L.VR_DEBITO, L.VR_CREDITO from C_LANCAMENTOS L "
                "left outer join C_PLANO P on P.COD_EMP = L.COD_EMP and P.N_CONTA = L.N_CONTA "
                "where L.COD_EMP = :emp and L.DATAL = :dia order by L.DATAL, L.N_LANCE"));
            q.setParam(QStringLiteral("emp"), m_ledger.company);
            q.setParam(QStringLiteral("dia"), QDateTime(day, QTime(0, 0)));
            for (q.open(); !q.eof(); q.next())
                rows << Row{q.value(QStringLiteral("ID")), q.asString(QStringLiteral("N_CONTA")).trimmed(),
                            q.asString(QStringLiteral("TITULO")).trimmed().toUpper(),
                            amount(q.value(QStringLiteral("VR_DEBITO"))), amount(q.value(QStringLiteral("VR_CREDITO")))};
            for (int i = 0; i + 1 < rows.size(); ++i) {
                const Row &cash = rows[i];
                const Row &other = rows[i + 1];
                if (!cash.title.startsWith(QLatin1String("CAIXA")) || cash.debit <= 0 || cash.credit != 0)
                    continue;
                // Only a true pair swaps: the next row credits the same amount on another account.
                if (other.account == cash.account || other.debit != 0 || !sameAmount(other.credit, cash.debit))
                    continue;
                write(cash.id, QVariant(), cash.debit);
                write(other.id, other.credit, QVariant());
                touched.add(cash.account, day.month());
                touched.add(other.account, day.month());
                ++swapped;
                ++i;
            }
        }
        MonthlyBalances(m_ledger).recompute(touched);
    });
    m_ledger.transaction->commitRetaining();
    return swapped;
}

} // namespace kx::bookkeeping
