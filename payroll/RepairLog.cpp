#include "payroll/RepairLog.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"

namespace kx::payroll {

RepairLog::RepairLog(Database *database, Transaction *transaction, QVariant user)
    : m_database(database)
    , m_transaction(transaction)
    , m_user(std::move(user))
{
}

bool RepairLog::done(const QString &key) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select 1 from O_REPARO where CHAVE = :chave"));
    q.setParam(QStringLiteral("chave"), key);
    q.open();
    return !q.eof();
}

void RepairLog::mark(const QString &key)
{
    // Another desk opening at the same moment may have marked it already.
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("update or insert into O_REPARO (CHAVE, DATA, COD_USUARIO) values (:chave, :data, :usuario) "
                            "matching (CHAVE)"));
    q.setParam(QStringLiteral("chave"), key);
    q.setParam(QStringLiteral("data"), kx::clock::now());
    q.setParam(QStringLiteral("usuario"), m_user);
    q.exec();
    m_transaction->commitRetaining();
}

void RepairLog::once(const QString &key, const std::function<void()> &repair)
{
    if (done(key))
        return;
    repair();
    mark(key);
}

} // namespace kx::payroll
