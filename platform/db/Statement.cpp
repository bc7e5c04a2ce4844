#include "platform/db/Statement.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <ibase.h>

#include <QDateTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>

using namespace Firebird;

namespace kxdb {

namespace {
constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;
constexpr int kJulianOffset = 2400001; // ISC dates count days from 17/11/1858

int bytesPerChar(unsigned charSet)
{
    switch (charSet & 0xFF) {
    case 3: return 3; // UNICODE_FSS
    case kCharsetUtf8: return 4;
    default: return 1;
    }
}

QString textOf(const char *data, int len, unsigned charSet)
{
    if ((charSet & 0xFF) == kCharsetNone || (charSet & 0xFF) == kCharsetOctets)
        return QString::fromLatin1(data, len);
    return QString::fromUtf8(data, len);
}

template <typename T> T load(const unsigned char *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T> void store(unsigned char *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// Statements kept prepared per connection while a reuse scope is open,
// oldest first. Connections of other threads have pools of their own, so
// the lock only guards the map.
struct Pool
{
    int scopes = 0;
    std::deque<std::pair<QString, Statement::Kept>> free;
};
constexpr size_t kPoolSize = 128;
std::mutex poolMutex;
std::unordered_map<const Database *, Pool> pools;

void discard(Statement::Kept &k)
{
    Status st;
    try {
        k.stmt->free(&st);
    } catch (const DbError &) {
        k.stmt->release();
    }
    for (IMessageMetadata *m : {k.inMeta, k.outMeta})
        if (m)
            m->release();
}

bool pooling(const Database *database)
{
    std::lock_guard lock(poolMutex);
    const auto p = pools.find(database);
    return p != pools.end() && p->second.scopes > 0;
}

bool takePooled(const Database *database, const QString &sql, Statement::Kept &k)
{
    std::lock_guard lock(poolMutex);
    const auto p = pools.find(database);
    if (p == pools.end())
        return false;
    auto &free = p->second.free;
    for (auto it = free.rbegin(); it != free.rend(); ++it)
        if (it->first == sql) {
            k = std::move(it->second);
            free.erase(std::next(it).base());
            return true;
        }
    return false;
}

bool reusable(unsigned type)
{
    switch (type) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd:
    case isc_info_sql_stmt_insert:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete:
    case isc_info_sql_stmt_exec_procedure:
    case isc_info_sql_stmt_savepoint:
        return true;
    default:
        return false;
    }
}

void keepPooled(const Database *database, const QString &sql, Statement::Kept &&k)
{
    std::optional<Statement::Kept> evicted;
    {
        std::lock_guard lock(poolMutex);
        auto &free = pools[database].free;
        free.emplace_back(sql, std::move(k));
        if (free.size() > kPoolSize) {
            evicted = std::move(free.front().second);
            free.pop_front();
        }
    }
    if (evicted)
        discard(*evicted);
}

bool isDml(const QString &sql)
{
    int i = 0;
    const int n = sql.size();
    while (i < n) {
        if (sql[i].isSpace()) {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    int j = i;
    while (j < n && sql[j].isLetter())
        ++j;
    const QString word = sql.mid(i, j - i).toUpper();
    if (word == QLatin1String("EXECUTE")) {
        // EXECUTE BLOCK carries its own PSQL, where ":x" names a variable.
        const QString rest = sql.mid(j).trimmed().toUpper();
        return rest.startsWith(QLatin1String("PROCEDURE"));
    }
    static const QStringList dml{QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                 QStringLiteral("DELETE"), QStringLiteral("MERGE"), QStringLiteral("WITH"),
                                 QStringLiteral("UPSERT")};
    return dml.contains(word);
}
} // namespace

IMaster *master()
{
    static IMaster *m = fb_get_master_interface();
    return m;
}

Status::Status()
    : BaseStatusWrapper(master()->getStatus())
{
}

Status::~Status()
{
    status->dispose();
}

void Status::checkException(Status *s)
{
    if (s->dirty && (s->getState() & IStatus::STATE_ERRORS))
        throw errorFromStatus(s->status);
}

DbError errorFromStatus(const IStatus *status)
{
    const ISC_STATUS *vec = reinterpret_cast<const ISC_STATUS *>(status->getErrors());
    QStringList lines;
    char buf[1024];
    const ISC_STATUS *p = vec;
    while (fb_interpret(buf, sizeof buf, &p))
        lines << QString::fromUtf8(buf);
    const int sqlCode = isc_sqlcode(vec);
    std::vector<long> codes;
    for (const ISC_STATUS *q = vec; *q != isc_arg_end;) {
        const ISC_STATUS arg = *q++;
        if (arg == isc_arg_gds)
            codes.push_back(long(*q));
        q += (arg == isc_arg_cstring) ? 2 : 1;
    }
    return DbError(lines.join(QLatin1Char('\n')), sqlCode, std::move(codes));
}

Client::~Client()
{
    bindDatabase(nullptr);
}

void Client::bindDatabase(Database *database)
{
    if (m_database == database)
        return;
    if (m_database)
        m_database->detachClient(this);
    m_database = database;
    if (m_database)
        m_database->attachClient(this);
}

FieldType fieldTypeOf(unsigned sqlType, int subType, int scale)
{
    switch (sqlType & ~1u) {
    case SQL_TEXT:
    case SQL_VARYING: return FieldType::String;
    case SQL_SHORT: return scale < 0 ? FieldType::Numeric : FieldType::SmallInt;
    case SQL_LONG: return scale < 0 ? FieldType::Numeric : FieldType::Integer;
    case SQL_INT64: return scale < 0 ? FieldType::Numeric : FieldType::BigInt;
    case SQL_FLOAT: return FieldType::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return FieldType::Double;
    case SQL_TYPE_DATE: return FieldType::Date;
    case SQL_TYPE_TIME: return FieldType::Time;
    case SQL_TIMESTAMP: return FieldType::DateTime;
    case SQL_BLOB: return subType == 1 ? FieldType::Memo : FieldType::Blob;
    case SQL_BOOLEAN: return FieldType::SmallInt;
    default: return FieldType::Unknown;
    }
}

QString quotedName(const QString &name)
{
    // a name already in capitals, as the writers of every row ask for, is only enclosed
    const bool pronto = std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.unicode() < 0x80 && c != QLatin1Char('"') && !(c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    });
    if (pronto) {
        QString q;
        q.reserve(name.size() + 2);
        q.append(QLatin1Char('"')).append(name).append(QLatin1Char('"'));
        return q;
    }
    QString n = name.toUpper();
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString translateParams(const QString &sql, QStringList &positions)
{
    positions.clear();
    if (!isDml(sql))
        return sql;
    QString out;
    out.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = sql.indexOf(c, i + 1); // a doubled quote just reopens
            const int stop = end < 0 ? n : end + 1;
            out += sql.mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int end = sql.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
            out += sql.mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            int end = sql.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            out += sql.mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char(':') && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_') || sql[j] == QLatin1Char('$')))
                ++j;
            positions << sql.mid(i + 1, j - i - 1).toUpper();
            out += QLatin1Char('?');
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

void beginReuse(Database *database)
{
    std::lock_guard lock(poolMutex);
    ++pools[database].scopes;
}

void endReuse(Database *database)
{
    {
        std::lock_guard lock(poolMutex);
        const auto p = pools.find(database);
        if (p == pools.end() || --p->second.scopes > 0)
            return;
    }
    dropPooled(database);
    std::lock_guard lock(poolMutex);
    const auto p = pools.find(database);
    if (p != pools.end() && p->second.scopes <= 0 && p->second.free.empty())
        pools.erase(p);
}

void dropPooled(Database *database)
{
    std::deque<std::pair<QString, Statement::Kept>> free;
    {
        std::lock_guard lock(poolMutex);
        const auto p = pools.find(database);
        if (p == pools.end())
            return;
        free.swap(p->second.free);
    }
    for (auto &[sql, k] : free)
        discard(k);
}

Statement::~Statement()
{
    try {
        free();
    } catch (...) {
    }
}

void Statement::free()
{
    closeCursor();
    if (m_stmt) {
        const bool kept = reusable(m_type) && m_database && m_database->isOpen() && pooling(m_database);
        if (kept) {
            keepPooled(m_database, m_sql,
                       {m_stmt, m_inMeta, m_outMeta, std::move(m_stmtSlots), std::move(m_columns),
                        std::move(m_positions), std::move(m_names), std::move(m_slotParam), m_type, m_outCount,
                        m_out.size()});
            m_inMeta = m_outMeta = nullptr;
        } else {
            try {
                m_stmt->free(&m_status);
            } catch (const DbError &) {
                m_stmt->release();
            }
        }
        m_stmt = nullptr;
    }
    for (IMessageMetadata **m : {&m_outMeta, &m_inMeta, &m_inMsgMeta}) {
        if (*m)
            (*m)->release();
        *m = nullptr;
    }
    m_stmtSlots.clear();
    m_sentSlots.clear();
    m_slotParam.clear();
    m_columns.clear();
    m_hasRow = false;
    m_database = nullptr;
    m_transaction = nullptr;
}

void Statement::clearParams()
{
    for (QVariant &v : m_values)
        v = QVariant();
}

int Statement::paramIndex(const QString &name) const
{
    return m_names.indexOf(name.toUpper());
}

void Statement::prepare(Database *database, Transaction *transaction, const QString &sql)
{
    free();
    if (!database || !database->isOpen())
        throw DbError(QStringLiteral("Banco de dados não está conectado"));
    if (!transaction)
        throw DbError(QStringLiteral("Nenhuma transação associada ao comando"));
    transaction->ensureActive();

    if (Kept k; takePooled(database, sql, k)) {
        m_stmt = k.stmt;
        m_inMeta = k.inMeta;
        m_outMeta = k.outMeta;
        m_stmtSlots = std::move(k.stmtSlots);
        m_columns = std::move(k.columns);
        m_positions = std::move(k.positions);
        m_names = std::move(k.names);
        m_slotParam = std::move(k.slotParam);
        m_type = k.type;
        m_outCount = k.outCount;
        m_out.assign(k.outLength, 0);
        m_values.assign(m_names.size(), QVariant());
        m_sql = sql;
        m_database = database;
        m_transaction = transaction;
        return;
    }

    const QString text = translateParams(sql, m_positions);
    m_names.clear();
    m_slotParam.clear();
    for (const QString &p : std::as_const(m_positions)) {
        int at = m_names.indexOf(p);
        if (at < 0) {
            at = int(m_names.size());
            m_names << p;
        }
        m_slotParam.push_back(at);
    }
    m_values.assign(m_names.size(), QVariant());

    const QByteArray utf8 = text.toUtf8();
    m_stmt = database->attachment()->prepare(&m_status, transaction->handle(), unsigned(utf8.size()), utf8.constData(),
                                             SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
    m_sql = sql;
    m_database = database;
    m_transaction = transaction;
    m_type = m_stmt->getType(&m_status);
    m_inMeta = m_stmt->getInputMetadata(&m_status);
    m_outMeta = m_stmt->getOutputMetadata(&m_status);
    if (m_inMeta->getCount(&m_status) != unsigned(m_positions.size())) {
        free();
        throw DbError(QStringLiteral("Parâmetros do comando devem ser nomeados (:nome)"));
    }
    m_stmtSlots.resize(m_positions.size());
    for (unsigned i = 0; i < m_stmtSlots.size(); ++i)
        m_stmtSlots[i] = {m_inMeta->getType(&m_status, i) & ~1u, m_inMeta->getLength(&m_status, i),
                          m_inMeta->getSubType(&m_status, i), m_inMeta->getCharSet(&m_status, i),
                          m_inMeta->getScale(&m_status, i)};
    const unsigned count = m_outMeta->getCount(&m_status);
    m_outCount = count;
    m_columns.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        Column &c = m_columns[i];
        c.name = QString::fromUtf8(m_outMeta->getAlias(&m_status, i));
        c.relation = QString::fromUtf8(m_outMeta->getRelation(&m_status, i));
        c.origin = QString::fromUtf8(m_outMeta->getField(&m_status, i));
        c.type = m_outMeta->getType(&m_status, i) & ~1u;
        c.subType = m_outMeta->getSubType(&m_status, i);
        c.scale = m_outMeta->getScale(&m_status, i);
        c.length = m_outMeta->getLength(&m_status, i);
        c.charSet = m_outMeta->getCharSet(&m_status, i);
        c.offset = m_outMeta->getOffset(&m_status, i);
        c.nullOffset = m_outMeta->getNullOffset(&m_status, i);
        c.fieldType = fieldTypeOf(c.type, c.subType, c.scale);
        if (c.type == SQL_TEXT || c.type == SQL_VARYING)
            c.size = int(c.length) / bytesPerChar(c.charSet);
    }
    m_out.assign(m_outMeta->getMessageLength(&m_status), 0);
}

bool Statement::hasCursor() const
{
    return m_stmt && (m_stmt->getFlags(const_cast<Status *>(&m_status)) & IStatement::FLAG_HAS_CURSOR);
}

bool Statement::isSelect() const
{
    return m_type == isc_info_sql_stmt_select || m_type == isc_info_sql_stmt_select_for_upd;
}

int Statement::columnIndex(const QString &name) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void Statement::buildInput(Transaction *transaction)
{
    const int n = int(m_slotParam.size());
    if (n == 0)
        return;
    m_slots.resize(size_t(n));
    m_texts.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const QVariant &v = m_values[size_t(m_slotParam[size_t(i)])];
        Slot s = m_stmtSlots[size_t(i)];
        const unsigned stType = s.type;
        if (v.isNull()) {
            // only the null flag is sent: the type sent last for the slot (or
            // the statement's own) spares building the message's layout again
            if (m_sentSlots.size() == size_t(n))
                s = m_sentSlots[size_t(i)];
        } else if (stType == SQL_BLOB) {
            s.length = sizeof(ISC_QUAD);
            m_texts[i] = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
                if (stType == SQL_BOOLEAN) {
                    s = {SQL_BOOLEAN, 1, 0, 0, 0};
                    break;
                }
                [[fallthrough]];
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                s = {SQL_INT64, 8, 0, 0, 0};
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                s = {SQL_DOUBLE, 8, 0, 0, 0};
                break;
            case QMetaType::QDate:
                s = {SQL_TYPE_DATE, 4, 0, 0, 0};
                break;
            case QMetaType::QTime:
                s = {SQL_TYPE_TIME, 4, 0, 0, 0};
                break;
            case QMetaType::QDateTime:
                s = {SQL_TIMESTAMP, 8, 0, 0, 0};
                break;
            case QMetaType::QByteArray:
                m_texts[i] = v.toByteArray();
                s = {SQL_VARYING, unsigned(std::max<qsizetype>(m_texts[i].size(), 1)), 0, kCharsetNone, 0};
                break;
            default: {
                m_texts[i] = v.toString().toUtf8();
                // Never shorter than the value: an overlong value must reach
                // the server whole and fail there, not be cut here.
                unsigned len = unsigned(m_texts[i].size());
                len = (len + 63) & ~63u;
                if (stType == SQL_TEXT || stType == SQL_VARYING)
                    len = std::max(len, s.length);
                s = {SQL_VARYING, std::max(len, 1u), 0, kCharsetUtf8, 0};
                break;
            }
            }
        }
        m_slots[size_t(i)] = s;
    }

    if (!m_inMsgMeta || m_slots != m_sentSlots) {
        IMetadataBuilder *builder = master()->getMetadataBuilder(&m_status, unsigned(n));
        try {
            for (int i = 0; i < n; ++i) {
                const Slot &s = m_slots[size_t(i)];
                builder->setType(&m_status, i, s.type | 1u);
                builder->setSubType(&m_status, i, s.subType);
                builder->setLength(&m_status, i, s.length);
                builder->setCharSet(&m_status, i, s.charSet);
                builder->setScale(&m_status, i, s.scale);
            }
            IMessageMetadata *meta = builder->getMetadata(&m_status);
            builder->release();
            builder = nullptr;
            if (m_inMsgMeta)
                m_inMsgMeta->release();
            m_inMsgMeta = meta;
        } catch (...) {
            if (builder)
                builder->release();
            throw;
        }
        m_inColumns.assign(n, Column());
        for (int i = 0; i < n; ++i) {
            m_inColumns[i].offset = m_inMsgMeta->getOffset(&m_status, i);
            m_inColumns[i].nullOffset = m_inMsgMeta->getNullOffset(&m_status, i);
        }
        m_in.assign(m_inMsgMeta->getMessageLength(&m_status), 0);
        m_sentSlots = m_slots;
    }

    unsigned char *buf = m_in.data();
    for (int i = 0; i < n; ++i) {
        const QVariant &v = m_values[size_t(m_slotParam[size_t(i)])];
        unsigned char *p = buf + m_inColumns[i].offset;
        store<short>(buf + m_inColumns[i].nullOffset, v.isNull() ? -1 : 0);
        if (v.isNull())
            continue;
        switch (m_slots[size_t(i)].type) {
        case SQL_BOOLEAN: *p = v.toBool() ? 1 : 0; break;
        case SQL_INT64: store<qint64>(p, v.toLongLong()); break;
        case SQL_DOUBLE: store<double>(p, v.toDouble()); break;
        case SQL_TYPE_DATE: store<ISC_DATE>(p, ISC_DATE(v.toDate().toJulianDay() - kJulianOffset)); break;
        case SQL_TYPE_TIME: store<ISC_TIME>(p, ISC_TIME(v.toTime().msecsSinceStartOfDay()) * 10); break;
        case SQL_TIMESTAMP: {
            const QDateTime dt = v.toDateTime();
            store<ISC_DATE>(p, ISC_DATE(dt.date().toJulianDay() - kJulianOffset));
            store<ISC_TIME>(p + 4, ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10);
            break;
        }
        case SQL_VARYING: {
            const QByteArray &t = m_texts[i];
            store<unsigned short>(p, static_cast<unsigned short>(t.size()));
            std::memcpy(p + 2, t.constData(), size_t(t.size()));
            break;
        }
        case SQL_BLOB: {
            ISC_QUAD id{};
            IBlob *blob = m_database->attachment()->createBlob(&m_status, transaction->handle(), &id, 0, nullptr);
            try {
                const QByteArray &t = m_texts[i];
                for (qsizetype off = 0; off < t.size(); off += 32768) {
                    const unsigned len = unsigned(std::min<qsizetype>(32768, t.size() - off));
                    blob->putSegment(&m_status, len, t.constData() + off);
                }
                blob->close(&m_status);
            } catch (...) {
                blob->release();
                throw;
            }
            store<ISC_QUAD>(p, id);
            break;
        }
        default:
            break;
        }
    }
}

void Statement::execute(Transaction *transaction)
{
    transaction->ensureActive();
    // a pooled statement may name what the DDL changes
    if (m_type == isc_info_sql_stmt_ddl)
        dropPooled(m_database);
    buildInput(transaction);
    const bool hasOut = m_outCount > 0;
    m_hasRow = false;
    m_affected = 0;
    m_affectedKnown = true;
    m_stmt->execute(&m_status, transaction->handle(), m_inMsgMeta, m_inMsgMeta ? m_in.data() : nullptr,
                    hasOut ? m_outMeta : nullptr, hasOut ? m_out.data() : nullptr);
    m_hasRow = hasOut;
    m_transaction = transaction;
    switch (m_type) {
    case isc_info_sql_stmt_insert:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete:
    case isc_info_sql_stmt_exec_procedure:
        m_affectedKnown = false;
        break;
    default:
        break;
    }
}

qint64 Statement::affectedRows() const
{
    if (!m_affectedKnown && m_stmt) {
        m_affected = qint64(m_stmt->getAffectedRecords(const_cast<Status *>(&m_status)));
        m_affectedKnown = true;
    }
    return m_affected;
}

void Statement::openCursor(Transaction *transaction)
{
    closeCursor();
    transaction->ensureActive();
    buildInput(transaction);
    m_transaction = transaction;
    m_cursor = m_stmt->openCursor(&m_status, transaction->handle(), m_inMsgMeta, m_inMsgMeta ? m_in.data() : nullptr,
                                  m_outMeta, 0);
}

bool Statement::fetch()
{
    if (!m_cursor) {
        m_hasRow = false;
        return false;
    }
    if (m_cursor->fetchNext(&m_status, m_out.data()) == IStatus::RESULT_OK) {
        m_hasRow = true;
        return true;
    }
    m_hasRow = false;
    closeCursor();
    return false;
}

void Statement::closeCursor()
{
    if (!m_cursor)
        return;
    try {
        m_cursor->close(&m_status);
    } catch (const DbError &) {
        m_cursor->release();
    }
    m_cursor = nullptr;
}

QVariant Statement::value(int column) const
{
    if (!m_hasRow || column < 0 || column >= int(m_columns.size()))
        return QVariant();
    return decode(m_columns[column], m_out.data(), m_database->attachment(),
                  m_transaction ? m_transaction->handle() : nullptr);
}

QVariant Statement::readBlob(IAttachment *att, ITransaction *tra, ISC_QUAD id, bool text)
{
    if (!att || !tra)
        throw DbError(QStringLiteral("Transação não está ativa para ler o campo"));
    Status st;
    IBlob *blob = att->openBlob(&st, tra, &id, 0, nullptr);
    QByteArray data;
    try {
        char buf[32768];
        for (;;) {
            unsigned got = 0;
            const int r = blob->getSegment(&st, sizeof buf, buf, &got);
            if (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)
                break;
            data.append(buf, got);
        }
        blob->close(&st);
    } catch (...) {
        blob->release();
        throw;
    }
    if (text)
        return QString::fromUtf8(data);
    return data;
}

QDateTime localTimestamp(ISC_DATE date, ISC_TIME time)
{
    // Building a local date-time asks the C library for the zone's offset,
    // and with TZ unset it looks at the zone's file again on every call; the
    // rows of a run carry the same few instants over and over.
    struct Kept
    {
        bool used = false;
        ISC_DATE date = 0;
        ISC_TIME time = 0;
        QDateTime value;
    };
    thread_local std::array<Kept, 16> kept;
    Kept &k = kept[(quint32(date) * 31u + time / 10000u) % kept.size()];
    if (!k.used || k.date != date || k.time != time) {
        k.value = QDateTime(QDate::fromJulianDay(date + kJulianOffset), QTime::fromMSecsSinceStartOfDay(int(time / 10)));
        k.used = true;
        k.date = date;
        k.time = time;
    }
    return k.value;
}

QVariant Statement::decode(const Column &c, const unsigned char *msg, IAttachment *att, ITransaction *tra)
{
    if (load<short>(msg + c.nullOffset))
        return QVariant();
    const unsigned char *p = msg + c.offset;
    const double factor = c.scale < 0 ? std::pow(10.0, -c.scale) : 1.0;
    switch (c.type) {
    case SQL_TEXT: {
        QString s = textOf(reinterpret_cast<const char *>(p), int(c.length), c.charSet);
        // CHAR(n) arrives padded to n times the bytes per character.
        if (s.size() > c.size && c.size > 0)
            s.truncate(c.size);
        return s;
    }
    case SQL_VARYING:
        return textOf(reinterpret_cast<const char *>(p + 2), load<unsigned short>(p), c.charSet);
    case SQL_SHORT:
        return c.scale < 0 ? QVariant(load<short>(p) / factor) : QVariant(int(load<short>(p)));
    case SQL_LONG:
        return c.scale < 0 ? QVariant(load<ISC_LONG>(p) / factor) : QVariant(int(load<ISC_LONG>(p)));
    case SQL_INT64:
        return c.scale < 0 ? QVariant(double(load<ISC_INT64>(p)) / factor) : QVariant(qlonglong(load<ISC_INT64>(p)));
    case SQL_FLOAT: return double(load<float>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return load<double>(p);
    case SQL_TYPE_DATE: return QDate::fromJulianDay(load<ISC_DATE>(p) + kJulianOffset);
    case SQL_TYPE_TIME: return QTime::fromMSecsSinceStartOfDay(int(load<ISC_TIME>(p) / 10));
    case SQL_TIMESTAMP: return localTimestamp(load<ISC_DATE>(p), load<ISC_TIME>(p + 4));
    case SQL_BOOLEAN: return bool(*p);
    case SQL_BLOB: return readBlob(att, tra, load<ISC_QUAD>(p), c.subType == 1);
    default: return QVariant();
    }
}

} // namespace kxdb
