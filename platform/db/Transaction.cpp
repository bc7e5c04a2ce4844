#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <ibase.h>

using namespace Firebird;

namespace {

// The seconds of a "lock_timeout=N" line, 0 when N is not a number above 0.
int lockTimeout(const QString &line)
{
    bool ok = false;
    const int seconds = line.mid(line.indexOf(QLatin1Char('=')) + 1).toInt(&ok);
    return ok && seconds > 0 ? seconds : 0;
}

} // namespace

Transaction::Transaction(Database *database, QObject *parent)
    : QObject(parent)
{
    setDatabase(database);
}

Transaction::~Transaction()
{
    if (m_handle) {
        try {
            end(m_defaultAction == Action::Commit || m_defaultAction == Action::CommitRetaining);
        } catch (...) {
        }
    }
    if (m_database)
        m_database->detachTransaction(this);
}

void Transaction::setDatabase(Database *database)
{
    if (m_database == database)
        return;
    if (m_handle)
        throw DbError(QStringLiteral("Não é possível trocar o banco de dados de uma transação ativa"));
    if (m_database)
        m_database->detachTransaction(this);
    m_database = database;
    if (m_database)
        m_database->attachTransaction(this);
}

void Transaction::setParams(const QStringList &lines)
{
    m_params.clear();
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            m_params << line.trimmed().toLower();
}

void Transaction::start()
{
    if (m_handle)
        throw DbError(QStringLiteral("Transação já está ativa"));
    if (!m_database || !m_database->isOpen())
        throw DbError(QStringLiteral("Banco de dados não está conectado"));
    kxdb::Status st;
    IXpbBuilder *tpb = kxdb::master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
    try {
        for (const QString &p : std::as_const(m_params)) {
            if (p == QLatin1String("read_committed"))
                tpb->insertTag(&st, isc_tpb_read_committed);
            else if (p == QLatin1String("rec_version"))
                tpb->insertTag(&st, isc_tpb_rec_version);
            else if (p == QLatin1String("no_rec_version"))
                tpb->insertTag(&st, isc_tpb_no_rec_version);
            else if (p == QLatin1String("nowait"))
                tpb->insertTag(&st, isc_tpb_nowait);
            else if (p == QLatin1String("wait"))
                tpb->insertTag(&st, isc_tpb_wait);
            else if (p == QLatin1String("concurrency"))
                tpb->insertTag(&st, isc_tpb_concurrency);
            else if (p == QLatin1String("consistency"))
                tpb->insertTag(&st, isc_tpb_consistency);
            else if (p == QLatin1String("read"))
                tpb->insertTag(&st, isc_tpb_read);
            else if (p == QLatin1String("write"))
                tpb->insertTag(&st, isc_tpb_write);
            else if (p.startsWith(QLatin1String("lock_timeout=")) && lockTimeout(p) > 0)
                tpb->insertInt(&st, isc_tpb_lock_timeout, lockTimeout(p));
            else
                throw DbError(QStringLiteral("Parâmetro de transação desconhecido: %1").arg(p));
        }
        m_handle = m_database->attachment()->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        tpb->dispose();
    } catch (...) {
        tpb->dispose();
        throw;
    }
}

void Transaction::ensureActive()
{
    if (!m_handle)
        start();
}

void Transaction::commit()
{
    end(true);
}

void Transaction::rollback()
{
    end(false);
}

void Transaction::end(bool commitWork)
{
    if (!m_handle)
        throw DbError(QStringLiteral("Transação não está ativa"));
    emit aboutToEnd();
    if (m_database)
        for (kxdb::Client *c : std::vector<kxdb::Client *>(m_database->m_clients))
            c->transactionEnding(this);
    kxdb::Status st;
    if (commitWork)
        m_handle->commit(&st); // releases the handle on success; on failure it stays active
    else
        m_handle->rollback(&st);
    m_handle = nullptr;
}

void Transaction::commitRetaining()
{
    if (!m_handle)
        throw DbError(QStringLiteral("Transação não está ativa"));
    kxdb::Status st;
    m_handle->commitRetaining(&st);
}

void Transaction::rollbackRetaining()
{
    if (!m_handle)
        throw DbError(QStringLiteral("Transação não está ativa"));
    kxdb::Status st;
    m_handle->rollbackRetaining(&st);
}

void Transaction::forget()
{
    if (m_handle)
        m_handle->release();
    m_handle = nullptr;
}
