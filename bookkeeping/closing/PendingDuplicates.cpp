#include "bookkeeping/closing/PendingDuplicates.h"

#include "platform/db/Query.h"

#include <QDateTime>

namespace kx::integration {

using kx::bookkeeping::Ledger;

PendingDuplicates::PendingDuplicates(const Ledger &ledger)
    : m_ledger(ledger)
{
}

PendingDuplicates::~PendingDuplicates() = default;

QString PendingDuplicates::storedDoc(const QString &number)
{
    return number.trimmed().left(8);
}

QList<qint64> &PendingDuplicates::waiting(const QString &account, const QString &doc)
{
    auto at = m_orphans.find(account);
    if (at == m_orphans.end()) {
        // Read once per account: the source is the only writer of its rows
        // while the run holds the company's numbering.
        QHash<QString, QList<qint64>> rows;
        Query q(m_ledger.database, m_ledger.transaction);
        q.setSql(QStringLiteral("select C.ID, C.DOC from C_CONC C where C.COD_EMP = :emp and C.N_CONTA = :conta "
                                "and not exists (select 1 from C_LANCAMENTOS L where L.ID = C.ID_LANCA) "
                                "order by C.DOC, C.DATAV, C.ID"));
        q.setParam(QStringLiteral("emp"), m_ledger.company);
        q.setParam(QStringLiteral("conta"), account);
        for (q.open(); !q.eof(); q.next())
            rows[q.asString(QStringLiteral("DOC")).trimmed()] << q.asLargeInt(QStringLiteral("ID"));
        at = m_orphans.insert(account, rows);
    }
    return (*at)[doc];
}

void PendingDuplicates::start(const QString &account, const QList<Instalment> &instalments)
{
    m_account = account.trimmed();
    m_updating = false;
    for (const Instalment &i : instalments)
        if (!waiting(m_account, storedDoc(i.number)).isEmpty())
            m_updating = true;
}

void PendingDuplicates::record(const Instalment &instalment, qint64 journalId, const QDate &fallbackDue)
{
    const QString doc = storedDoc(instalment.number);
    const QDate due = instalment.due.isValid() ? instalment.due : fallbackDue;
    auto prepared = [this](std::unique_ptr<Query> &q, const QString &sql) -> Query & {
        if (!q) {
            q = std::make_unique<Query>(m_ledger.database, m_ledger.transaction);
            q->setSql(sql);
        }
        return *q;
    };
    Query *statement = nullptr;
    if (m_updating) {
        QList<qint64> &rows = waiting(m_account, doc);
        if (rows.isEmpty())
            return;
        statement = &prepared(m_update, QStringLiteral("update C_CONC set DOC = :doc, DATAV = :datav, VALOR = :valor, "
                                                       "N_CONTA = :conta, ID_LANCA = :lanca where ID = :id"));
        statement->setParam(QStringLiteral("id"), rows.takeFirst());
    } else {
        statement = &prepared(m_insert, QStringLiteral("insert into C_CONC (ID, COD_EMP, DOC, DATAV, VALOR, N_CONTA, "
                                                       "ID_LANCA) values (gen_id(GEN_C_CONC, 1), :emp, :doc, :datav, "
                                                       ":valor, :conta, :lanca)"));
        statement->setParam(QStringLiteral("emp"), m_ledger.company);
    }
    Query &q = *statement;
    q.setParam(QStringLiteral("doc"), doc);
    q.setParam(QStringLiteral("datav"), QDateTime(due, QTime(0, 0)));
    q.setParam(QStringLiteral("valor"), kx::bookkeeping::roundCents(instalment.value));
    q.setParam(QStringLiteral("conta"), m_account);
    q.setParam(QStringLiteral("lanca"), journalId);
    q.exec();
}

} // namespace kx::integration
