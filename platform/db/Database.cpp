#include "platform/db/Database.h"

#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <ibase.h>

#include <algorithm>

using namespace Firebird;

Database::Database(QObject *parent)
    : QObject(parent)
{
}

Database::~Database()
{
    try {
        close();
    } catch (...) {
    }
    for (kxdb::Client *c : std::vector<kxdb::Client *>(m_clients))
        c->bindDatabase(nullptr);
    for (Transaction *t : std::vector<Transaction *>(m_transactions))
        t->m_database = nullptr;
}

void Database::setDatabaseName(const QString &location)
{
    if (isOpen())
        throw DbError(QStringLiteral("Feche a conexão antes de trocar o nome do banco de dados"));
    m_location = location;
}

void Database::setParams(const QStringList &lines)
{
    for (const QString &line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("user_name"))
            m_user = value;
        else if (key == QLatin1String("password"))
            m_password = value;
    }
}

namespace {
IXpbBuilder *connectionParams(kxdb::Status &st, const QString &user, const QString &password)
{
    IXpbBuilder *dpb = kxdb::master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    try {
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        if (!user.isEmpty())
            dpb->insertString(&st, isc_dpb_user_name, user.toUtf8().constData());
        if (!password.isEmpty())
            dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
    } catch (...) {
        dpb->dispose();
        throw;
    }
    return dpb;
}

// Runs fn with a provider and the connection parameters, releasing both after.
template <typename Fn> void withProvider(const QString &user, const QString &password, Fn &&fn)
{
    kxdb::Status st;
    IXpbBuilder *dpb = connectionParams(st, user, password);
    IProvider *provider = kxdb::master()->getDispatcher();
    try {
        fn(st, dpb, provider);
    } catch (...) {
        dpb->dispose();
        provider->release();
        throw;
    }
    dpb->dispose();
    provider->release();
}
// A short attachment that only creates or sets something ends here.
void detachOrRelease(kxdb::Status &st, IAttachment *att)
{
    try {
        att->detach(&st);
    } catch (const DbError &) {
        att->release();
        throw;
    }
}
} // namespace

void Database::open()
{
    if (isOpen())
        return;
    if (m_location.trimmed().isEmpty())
        throw DbError(QStringLiteral("Nome do banco de dados não informado"));
    withProvider(m_user, m_password, [this](kxdb::Status &st, IXpbBuilder *dpb, IProvider *provider) {
        const QByteArray path = m_location.toUtf8();
        m_attachment = provider->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    });
    emit opened();
}

void Database::close()
{
    if (!isOpen())
        return;
    emit aboutToClose();
    for (kxdb::Client *c : std::vector<kxdb::Client *>(m_clients))
        c->connectionClosing();
    for (Transaction *t : std::vector<Transaction *>(m_transactions)) {
        if (!t->isActive())
            continue;
        const Transaction::Action a = t->defaultAction();
        try {
            t->end(a == Transaction::Action::Commit || a == Transaction::Action::CommitRetaining);
        } catch (const DbError &) {
            try {
                t->end(false);
            } catch (const DbError &) {
                t->forget();
            }
        }
    }
    m_tables.clear();
    m_generators.clear();
    kxdb::dropPooled(this);
    kxdb::Status st;
    IAttachment *att = m_attachment;
    m_attachment = nullptr;
    try {
        att->detach(&st);
    } catch (const DbError &) {
        att->release();
    }
}

void Database::createDatabase(const QString &location, const QString &user, const QString &password, int pageSize,
                              const QString &defaultCharset)
{
    withProvider(user, password, [&](kxdb::Status &st, IXpbBuilder *dpb, IProvider *provider) {
        dpb->insertInt(&st, isc_dpb_page_size, pageSize);
        if (!defaultCharset.isEmpty())
            dpb->insertString(&st, isc_dpb_set_db_charset, defaultCharset.toUtf8().constData());
        const QByteArray path = location.toUtf8();
        IAttachment *att = provider->createDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        detachOrRelease(st, att);
    });
}

void Database::setForcedWrites(const QString &location, const QString &user, const QString &password, bool on)
{
    withProvider(user, password, [&](kxdb::Status &st, IXpbBuilder *dpb, IProvider *provider) {
        dpb->insertInt(&st, isc_dpb_force_write, on ? 1 : 0);
        const QByteArray path = location.toUtf8();
        IAttachment *att = provider->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        detachOrRelease(st, att);
    });
}

const kxdb::TableInfo &Database::tableInfo(const QString &table)
{
    const QString key = table.toUpper();
    auto it = m_tables.constFind(key);
    if (it != m_tables.constEnd())
        return **it;
    if (!isOpen())
        throw DbError(QStringLiteral("Banco de dados não está conectado"));
    // A short read-only transaction of its own, so reading the dictionary
    // never touches the program's transaction.
    Transaction reader(this);
    reader.setParams({QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait"),
                      QStringLiteral("read")});
    auto info = std::make_shared<kxdb::TableInfo>();
    {
        Query q(this, &reader);
        q.setSql(QStringLiteral("select trim(rf.rdb$field_name) as name, f.rdb$computed_blr as computed "
                                "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                                "where rf.rdb$relation_name = :tab order by rf.rdb$field_position"));
        q.setParam(QStringLiteral("tab"), key);
        for (q.open(); !q.eof(); q.next()) {
            if (q.isNull(QStringLiteral("computed")))
                info->columns << q.asString(QStringLiteral("name"));
            else
                info->computed << q.asString(QStringLiteral("name"));
        }
        q.setSql(QStringLiteral("select trim(s.rdb$field_name) as name from rdb$relation_constraints rc "
                                "join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
                                "where rc.rdb$relation_name = :tab and rc.rdb$constraint_type = 'PRIMARY KEY' "
                                "order by s.rdb$field_position"));
        q.setParam(QStringLiteral("tab"), key);
        for (q.open(); !q.eof(); q.next())
            info->primaryKey << q.asString(QStringLiteral("name"));
    }
    reader.commit();
    m_tables.insert(key, info);
    return *info;
}

qint64 Database::generatorValue(const QString &generator, Transaction *transaction)
{
    constexpr qint64 kMaxBlock = 1024;
    GeneratorBlock &block = m_generators[generator.toUpper()];
    if (block.next > block.last) {
        const qint64 size = block.size == 0 ? 1 : std::min(block.size * 2, kMaxBlock);
        Query q(this, transaction);
        q.setSql(QStringLiteral("select gen_id(%1, cast(:n as bigint)) from rdb$database").arg(kxdb::quotedName(generator)));
        q.setParam(QStringLiteral("n"), size);
        q.open();
        const qint64 last = q.value(0).toLongLong();
        block = {last - size + 1, last, size};
    }
    return block.next++;
}

QStringList Database::tableColumns(const QString &table)
{
    return tableInfo(table).columns;
}

QStringList Database::primaryKey(const QString &table)
{
    return tableInfo(table).primaryKey;
}

void Database::attachClient(kxdb::Client *client)
{
    m_clients.push_back(client);
}

void Database::detachClient(kxdb::Client *client)
{
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client), m_clients.end());
}

void Database::attachTransaction(Transaction *transaction)
{
    m_transactions.push_back(transaction);
}

void Database::detachTransaction(Transaction *transaction)
{
    m_transactions.erase(std::remove(m_transactions.begin(), m_transactions.end(), transaction), m_transactions.end());
}
