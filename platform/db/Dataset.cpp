#include "platform/db/Dataset.h"

#include "platform/db/Database.h"
#include "platform/db/DatasetRegistry.h"
#include "platform/db/DatasetRows.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <ibase.h>

#include <QHash>
#include <QPointer>
#include <cmath>
#include <cstring>
#include <map>

#include <sys/mman.h>

using kxdb::Column;

namespace {

constexpr int kJulianOffset = 2400001;
constexpr unsigned char kNull = 0, kValue = 1, kInline = 2;

// Fetched rows live in blocks that grow with the dataset; a row is a compact
// record of its columns (text without padding), so a grid over thousands of
// rows stays small. Touching fresh memory page by page can cost more than
// reading the rows, so mid-sized blocks are mapped with their pages present
// and the largest ones ask for huge pages (one mapping per 2 MB, not per 4 kB).
class RowArena
{
public:
    RowArena() = default;
    RowArena(const RowArena &) = delete;
    RowArena &operator=(const RowArena &) = delete;
    ~RowArena() { clear(); }

    const unsigned char *add(const std::vector<unsigned char> &bytes)
    {
        const size_t n = bytes.size();
        if (m_blocks.empty() || m_used + n > m_size) {
            m_next = std::min(m_next * 2, kMaxBlock);
            allocate(std::max(m_next, n));
        }
        unsigned char *p = m_blocks.back().data + m_used;
        std::memcpy(p, bytes.data(), n);
        m_used += n;
        return p;
    }
    void clear()
    {
        for (const Block &b : m_blocks) {
            if (b.mapped)
                ::munmap(b.data, b.size);
            else
                delete[] b.data;
        }
        m_blocks.clear();
        m_used = m_size = 0;
        m_next = kMinBlock;
    }

private:
    struct Block
    {
        unsigned char *data;
        size_t size;
        bool mapped;
    };
    static constexpr size_t kMinBlock = 8 * 1024;
    static constexpr size_t kMaxBlock = 4 * 1024 * 1024;
    static constexpr size_t kHugePage = 2 * 1024 * 1024;

    void allocate(size_t size)
    {
        Block b{nullptr, size, false};
        if (size % kHugePage == 0) {
            // Aligned to a huge page: map one more, give back what is outside.
            void *p = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p != MAP_FAILED) {
                auto *raw = static_cast<unsigned char *>(p);
                const size_t head = (kHugePage - reinterpret_cast<uintptr_t>(raw) % kHugePage) % kHugePage;
                if (head)
                    ::munmap(raw, head);
                if (kHugePage - head)
                    ::munmap(raw + head + size, kHugePage - head);
                b.data = raw + head;
                b.mapped = true;
                ::madvise(b.data, size, MADV_HUGEPAGE);
            }
        } else if (size >= 256 * 1024) {
            void *p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            if (p != MAP_FAILED) {
                b.data = static_cast<unsigned char *>(p);
                b.mapped = true;
            }
        }
        if (!b.data)
            b.data = new unsigned char[size];
        m_blocks.push_back(b);
        m_used = 0;
        m_size = size;
    }

    std::vector<Block> m_blocks;
    size_t m_used = 0;
    size_t m_size = 0;
    size_t m_next = kMinBlock;
};

template <typename T> void put(std::vector<unsigned char> &out, T v)
{
    const size_t at = out.size();
    out.resize(at + sizeof v);
    std::memcpy(out.data() + at, &v, sizeof v);
}

void putBytes(std::vector<unsigned char> &out, const char *data, quint32 len)
{
    put<quint32>(out, len);
    out.insert(out.end(), data, data + len);
}

template <typename T> T get(const unsigned char *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

bool isText(unsigned t)
{
    return t == SQL_TEXT || t == SQL_VARYING;
}

size_t fixedSize(unsigned type)
{
    switch (type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
    case SQL_TIMESTAMP:
    case SQL_BLOB: return 8;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: return 4;
    case SQL_BOOLEAN: return 1;
    default: return 0;
    }
}

// Position of a column's tag within a compact row.
const unsigned char *columnAt(const std::vector<Column> &cols, const unsigned char *row, int index)
{
    const unsigned char *p = row;
    for (int i = 0; i < index; ++i) {
        const unsigned char tag = *p++;
        if (tag == kNull)
            continue;
        if (tag == kInline || isText(cols[i].type))
            p += 4 + get<quint32>(p);
        else
            p += fixedSize(cols[i].type);
    }
    return p;
}

// One column of a fetched message, in the compact row form.
void appendRaw(std::vector<unsigned char> &out, const Column &c, const unsigned char *msg)
{
    if (get<short>(msg + c.nullOffset)) {
        out.push_back(kNull);
        return;
    }
    const unsigned char *p = msg + c.offset;
    switch (c.type) {
    case SQL_TEXT: {
        quint32 len = c.length;
        while (len > 0 && p[len - 1] == ' ')
            --len;
        out.push_back(kValue);
        putBytes(out, reinterpret_cast<const char *>(p), len);
        break;
    }
    case SQL_VARYING:
        out.push_back(kValue);
        putBytes(out, reinterpret_cast<const char *>(p + 2), get<unsigned short>(p));
        break;
    case SQL_SHORT:
        out.push_back(kValue);
        put<qint64>(out, get<short>(p));
        break;
    case SQL_LONG:
        out.push_back(kValue);
        put<qint64>(out, get<ISC_LONG>(p));
        break;
    case SQL_INT64:
        out.push_back(kValue);
        put<qint64>(out, get<ISC_INT64>(p));
        break;
    case SQL_FLOAT:
        out.push_back(kValue);
        put<double>(out, get<float>(p));
        break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
    case SQL_TIMESTAMP:
    case SQL_BLOB:
        out.push_back(kValue);
        out.insert(out.end(), p, p + 8);
        break;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        out.push_back(kValue);
        out.insert(out.end(), p, p + 4);
        break;
    case SQL_BOOLEAN:
        out.push_back(kValue);
        out.push_back(*p ? 1 : 0);
        break;
    default:
        out.push_back(kNull);
    }
}

// One column of a value held in memory (an edited or inserted row), in the
// compact row form: text of a CHAR without its padding, numbers at the
// column's scale, so that equal values encode alike.
void appendValue(std::vector<unsigned char> &out, const Column &c, const QVariant &v)
{
    if (v.isNull()) {
        out.push_back(kNull);
        return;
    }
    const double factor = c.scale < 0 ? std::pow(10.0, -c.scale) : 1.0;
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING: {
        QByteArray t = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        if (c.type == SQL_TEXT)
            while (t.endsWith(' '))
                t.chop(1);
        out.push_back(kValue);
        putBytes(out, t.constData(), quint32(t.size()));
        break;
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        out.push_back(kValue);
        put<qint64>(out, c.scale < 0 ? qint64(std::llround(v.toDouble() * factor))
                                     : (v.typeId() == QMetaType::Double ? qint64(std::llround(v.toDouble()))
                                                                       : v.toLongLong()));
        break;
    case SQL_FLOAT:
        out.push_back(kValue);
        put<double>(out, double(float(v.toDouble())));
        break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        out.push_back(kValue);
        put<double>(out, v.toDouble());
        break;
    case SQL_TYPE_DATE: {
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        out.push_back(kValue);
        put<ISC_DATE>(out, ISC_DATE(d.toJulianDay() - kJulianOffset));
        break;
    }
    case SQL_TYPE_TIME:
        out.push_back(kValue);
        put<ISC_TIME>(out, ISC_TIME(v.toTime().msecsSinceStartOfDay()) * 10);
        break;
    case SQL_TIMESTAMP: {
        const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        out.push_back(kValue);
        put<ISC_DATE>(out, ISC_DATE(dt.date().toJulianDay() - kJulianOffset));
        put<ISC_TIME>(out, ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10);
        break;
    }
    case SQL_BOOLEAN:
        out.push_back(kValue);
        out.push_back(v.toBool() ? 1 : 0);
        break;
    case SQL_BLOB: {
        const QByteArray t = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        out.push_back(kInline);
        putBytes(out, t.constData(), quint32(t.size()));
        break;
    }
    default:
        out.push_back(kNull);
    }
}

QString textOf(const Column &c, const unsigned char *data, int len)
{
    const unsigned cs = c.charSet & 0xFF;
    if (cs == 0 || cs == 1)
        return QString::fromLatin1(reinterpret_cast<const char *>(data), len);
    return QString::fromUtf8(reinterpret_cast<const char *>(data), len);
}

bool isEditing(Dataset::State s)
{
    return s == Dataset::State::Edit || s == Dataset::State::Insert;
}

QString quoted(const QString &name)
{
    return kxdb::quotedName(name);
}

bool isStringLike(FieldType t)
{
    return t == FieldType::String || t == FieldType::Memo;
}

} // namespace

struct Dataset::Private : kxdb::Client
{
    struct Rec
    {
        const unsigned char *data; // nullptr for a row being inserted
        qint64 id;
    };

    Dataset *q = nullptr;
    Transaction *transaction = nullptr;
    QString selectSql;
    QStringList paramNames;
    QHash<QString, QVariant> params;
    QString table;
    QStringList keyFields;
    std::vector<std::unique_ptr<Field>> fields;
    // Changes whenever a field is added, dropped or renamed.
    quint64 fieldsVersion = 0;
    bool declared = false;
    QString genColumn;
    QString genName;
    std::vector<std::pair<QPointer<QObject>, EditorFlush>> editors;

    kxdb::Statement select;
    std::vector<Column> columns;
    // What the fields were bound to last (see boundAsBefore).
    struct
    {
        quint64 version = ~quint64(0);
        QStringList columns;
    } bound;
    // Where the columns of rows read beforehand were found, for the same names.
    QStringList rowNames, rowColumns;
    std::vector<int> rowFrom;
    RowArena arena;
    std::vector<unsigned char> scratch;
    std::vector<Rec> recs;
    qint64 nextId = 1;
    int cur = -1;
    bool bof = true;
    bool eof = true;
    bool fetchedAll = true;
    bool open = false;
    // Forward-only reading: the one row in recs is the select's current
    // message, read in place and replaced by the next fetch.
    bool forwardOnly = false;
    int rowsRead = 0;
    State state = State::Inactive;
    int insertedFrom = -1;

    std::vector<QVariant> editCols; // current row's columns while editing
    std::vector<QVariant> origCols; // the same as they were read, while editing a stored row
    std::vector<QVariant> extras;   // per field: unbound data values while editing
    std::vector<char> extrasSet;    // per field: an unbound value was assigned
    std::vector<QVariant> calcValues;
    bool calcDirty = true;
    bool inCalc = false;
    std::vector<QVariant> *calcTarget = nullptr;
    int viewRow = -1; // row read by valueAt(), -1 for the current one

    kxdb::Statement insertStmt;
    // Updates and deletes differ by the columns they write and compare.
    std::map<QString, std::unique_ptr<kxdb::Statement>> writers;
    std::vector<int> writeFields;
    std::vector<int> keyFieldIdx;

    void connectionClosing() override
    {
        closeData(false);
        freeWriters();
    }
    void transactionEnding(Transaction *t) override
    {
        if (open && t == activeTransactionOrNull())
            closeData(false);
    }

    Transaction *activeTransactionOrNull() const
    {
        return transaction ? transaction : (boundDatabase() ? boundDatabase()->defaultTransaction() : nullptr);
    }
    Transaction *activeTransaction() const
    {
        Transaction *t = activeTransactionOrNull();
        if (!t)
            throw DbError(QStringLiteral("%1: nenhuma transação associada").arg(q->name()));
        return t;
    }

    void freeWriters()
    {
        insertStmt.free();
        writers.clear();
        writeFields.clear();
        keyFieldIdx.clear();
    }

    void refuseMoving() const
    {
        if (forwardOnly)
            throw DbError(
                QStringLiteral("%1: leitura só para a frente; não volta nem salta registros").arg(q->name()));
    }
    void refuseEditing() const
    {
        if (forwardOnly)
            throw DbError(
                QStringLiteral("%1: leitura só para a frente; não permite alterar registros").arg(q->name()));
    }

    void checkActive() const
    {
        if (!open)
            throw DbError(QStringLiteral("%1: o conjunto de dados está fechado").arg(q->name()));
    }

    int fieldIndex(const QString &name) const
    {
        // Callers name a field per row; most spell it as declared, which
        // needs no case folding.
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i]->m_name == name)
                return int(i);
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i]->m_name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    void setState(State s)
    {
        if (state == s)
            return;
        state = s;
        emit q->stateChanged(s);
    }

    // --- rows -------------------------------------------------------------

    const unsigned char *encodeMessage(const unsigned char *msg)
    {
        scratch.clear();
        for (const Column &c : columns)
            appendRaw(scratch, c, msg);
        return arena.add(scratch);
    }

    const unsigned char *encodeValues(const std::vector<QVariant> &values)
    {
        scratch.clear();
        for (size_t i = 0; i < columns.size(); ++i)
            appendValue(scratch, columns[i], values[i]);
        return arena.add(scratch);
    }

    QVariant decodeColumn(const unsigned char *row, int index) const
    {
        const Column &c = columns[size_t(index)];
        const unsigned char *p = columnAt(columns, row, index);
        const unsigned char tag = *p++;
        if (tag == kNull)
            return QVariant();
        if (tag == kInline) {
            const quint32 len = get<quint32>(p);
            const QByteArray b(reinterpret_cast<const char *>(p + 4), qsizetype(len));
            return c.subType == 1 ? QVariant(QString::fromUtf8(b)) : QVariant(b);
        }
        const double factor = c.scale < 0 ? std::pow(10.0, -c.scale) : 1.0;
        switch (c.type) {
        case SQL_TEXT: {
            QString s = textOf(c, p + 4, int(get<quint32>(p)));
            // CHAR keeps its blank padding to its declared length.
            if (s.size() < c.size)
                s += QString(c.size - s.size(), QLatin1Char(' '));
            return s;
        }
        case SQL_VARYING: return textOf(c, p + 4, int(get<quint32>(p)));
        case SQL_SHORT:
        case SQL_LONG: {
            const qint64 v = get<qint64>(p);
            return c.scale < 0 ? QVariant(double(v) / factor) : QVariant(int(v));
        }
        case SQL_INT64: {
            const qint64 v = get<qint64>(p);
            return c.scale < 0 ? QVariant(double(v) / factor) : QVariant(qlonglong(v));
        }
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT: return get<double>(p);
        case SQL_TYPE_DATE: return QDate::fromJulianDay(get<ISC_DATE>(p) + kJulianOffset);
        case SQL_TYPE_TIME: return QTime::fromMSecsSinceStartOfDay(int(get<ISC_TIME>(p) / 10));
        case SQL_TIMESTAMP: return kxdb::localTimestamp(get<ISC_DATE>(p), get<ISC_TIME>(p + 4));
        case SQL_BOOLEAN: return bool(*p);
        case SQL_BLOB: {
            Transaction *t = activeTransactionOrNull();
            if (!t || !t->isActive())
                throw DbError(QStringLiteral("%1: transação não está ativa").arg(q->name()));
            return kxdb::Statement::readBlob(boundDatabase()->attachment(), t->handle(), get<ISC_QUAD>(p),
                                             c.subType == 1);
        }
        default: return QVariant();
        }
    }

    int fetch(int count)
    {
        if (fetchedAll || !open)
            return 0;
        if (forwardOnly)
            return fetchForward();
        const int first = int(recs.size());
        int got = 0;
        while (got < count) {
            if (!select.fetch()) {
                fetchedAll = true;
                break;
            }
            recs.push_back({encodeMessage(select.row()), nextId++});
            ++got;
        }
        if (got > 0 && state != State::Inactive)
            emit q->rowsFetched(first, got);
        return got;
    }

    int fetchForward()
    {
        if (!select.fetch()) {
            fetchedAll = true;
            return 0;
        }
        if (recs.empty())
            recs.push_back({nullptr, 0});
        recs.front().id = nextId++;
        ++rowsRead;
        return 1;
    }

    void fetchAll()
    {
        while (!fetchedAll)
            fetch(1000);
    }

    // Makes row available, fetching as needed; false when beyond the end.
    bool ensureRow(int row)
    {
        while (row >= int(recs.size()) && !fetchedAll)
            fetch(std::max(1000, row + 1 - int(recs.size())));
        return row >= 0 && row < int(recs.size());
    }

    // --- values -----------------------------------------------------------

    int readRow() const
    {
        return viewRow >= 0 ? viewRow : cur;
    }

    void ensureCalc()
    {
        if (!calcDirty || inCalc)
            return;
        calcDirty = false;
        calcValues.assign(fields.size(), QVariant());
        if (!q->onCalcFields || cur < 0 || cur >= int(recs.size()))
            return;
        inCalc = true;
        calcTarget = &calcValues;
        try {
            q->onCalcFields(*q);
        } catch (...) {
            inCalc = false;
            calcTarget = nullptr;
            throw;
        }
        inCalc = false;
        calcTarget = nullptr;
    }

    QVariant lookupValue(const Field *f)
    {
        Dataset *other = f->m_lookupDataset;
        if (!other || !other->isOpen())
            return QVariant();
        QVariantList keys;
        for (const QString &k : f->m_keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int fi = fieldIndex(k.trimmed());
            if (fi < 0)
                throw DbError(QStringLiteral("Campo %1 não encontrado").arg(k.trimmed()));
            keys << value(fields[size_t(fi)].get());
        }
        return other->lookup(f->m_lookupKeyFields, keys, f->m_lookupResultField);
    }

    QVariant value(const Field *f)
    {
        const int row = readRow();
        switch (f->m_kind) {
        case Field::Kind::Calculated:
            if (inCalc && calcTarget)
                return (*calcTarget)[size_t(f->m_index)];
            if (viewRow >= 0 && viewRow != cur)
                return QVariant();
            ensureCalc();
            return calcValues.empty() ? QVariant() : calcValues[size_t(f->m_index)];
        case Field::Kind::Lookup: return lookupValue(f);
        case Field::Kind::Data: break;
        }
        const bool editingRow = row == cur && isEditing(state);
        if (f->m_column < 0)
            return editingRow ? extras[size_t(f->m_index)] : QVariant();
        if (editingRow)
            return editCols[size_t(f->m_column)];
        if (forwardOnly)
            return row == cur ? select.value(f->m_column) : QVariant();
        if (row < 0 || row >= int(recs.size()) || !recs[size_t(row)].data)
            return QVariant();
        return decodeColumn(recs[size_t(row)].data, f->m_column);
    }

    QVariant valueAt(int row, int fieldIdx)
    {
        const Field *f = fields.at(size_t(fieldIdx)).get();
        if (row == cur)
            return value(f);
        if (!ensureRow(row))
            return QVariant();
        const int saved = viewRow;
        viewRow = row;
        QVariant result;
        try {
            if (f->m_kind == Field::Kind::Calculated) {
                std::vector<QVariant> temp(fields.size());
                if (q->onCalcFields) {
                    const bool savedIn = inCalc;
                    std::vector<QVariant> *savedTarget = calcTarget;
                    inCalc = true;
                    calcTarget = &temp;
                    try {
                        q->onCalcFields(*q);
                    } catch (...) {
                        inCalc = savedIn;
                        calcTarget = savedTarget;
                        throw;
                    }
                    inCalc = savedIn;
                    calcTarget = savedTarget;
                }
                result = temp[size_t(fieldIdx)];
            } else {
                result = value(f);
            }
        } catch (...) {
            viewRow = saved;
            throw;
        }
        viewRow = saved;
        return result;
    }

    QVariant coerce(const Field *f, const QVariant &v) const
    {
        if (v.isNull() || v.typeId() != QMetaType::QString || isStringLike(f->m_type) || f->m_type == FieldType::Unknown
            || f->m_type == FieldType::Blob)
            return v;
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        bool ok = false;
        QVariant out;
        switch (f->m_type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            out = s.toLongLong(&ok);
            break;
        case FieldType::Float:
        case FieldType::Double:
        case FieldType::Numeric: {
            QString t = s;
            if (t.contains(QLatin1Char(','))) {
                t.remove(QLatin1Char('.'));
                t.replace(QLatin1Char(','), QLatin1Char('.'));
            }
            out = t.toDouble(&ok);
            break;
        }
        case FieldType::Date: {
            const QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
            ok = d.isValid();
            out = d;
            if (!ok) {
                const QDate iso = QDate::fromString(s, Qt::ISODate);
                ok = iso.isValid();
                out = iso;
            }
            break;
        }
        case FieldType::DateTime: {
            QDateTime dt = QDateTime::fromString(s, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
            if (!dt.isValid())
                dt = QDate::fromString(s, QStringLiteral("dd/MM/yyyy")).startOfDay();
            ok = dt.isValid();
            out = dt;
            break;
        }
        case FieldType::Time: {
            QTime t = QTime::fromString(s, QStringLiteral("hh:mm:ss"));
            if (!t.isValid())
                t = QTime::fromString(s, QStringLiteral("hh:mm"));
            ok = t.isValid();
            out = t;
            break;
        }
        default: return v;
        }
        if (!ok)
            throw DbError(QStringLiteral("'%1' não é um valor válido para o campo %2").arg(s, f->displayLabel()));
        return out;
    }

    void setValue(Field *f, const QVariant &v)
    {
        if (f->m_kind == Field::Kind::Calculated) {
            if (!inCalc || !calcTarget)
                throw DbError(
                    QStringLiteral("Campo calculado %1 só pode receber valor no cálculo").arg(f->displayLabel()));
            (*calcTarget)[size_t(f->m_index)] = v;
            return;
        }
        if (f->m_kind == Field::Kind::Lookup)
            throw DbError(QStringLiteral("Campo %1 não pode ser modificado").arg(f->displayLabel()));
        refuseEditing();
        if (!open || !isEditing(state))
            throw DbError(QStringLiteral("%1: o conjunto de dados não está em modo de edição ou inclusão").arg(q->name()));
        if (f->m_readOnly)
            throw DbError(QStringLiteral("Campo %1 não pode ser modificado").arg(f->displayLabel()));
        const QVariant value = coerce(f, v);
        if (f->m_column >= 0)
            editCols[size_t(f->m_column)] = value;
        else {
            extras[size_t(f->m_index)] = value;
            extrasSet[size_t(f->m_index)] = 1;
        }
        calcDirty = true;
        emit q->rowChanged(cur);
    }

    // --- opening and closing --------------------------------------------

    void bindFields()
    {
        if (!declared) {
            bool same = fields.size() == columns.size();
            for (size_t i = 0; same && i < columns.size(); ++i)
                same = fields[i]->m_name == columns[i].name && fields[i]->m_type == columns[i].fieldType;
            if (!same) {
                fields.clear();
                for (size_t i = 0; i < columns.size(); ++i) {
                    auto f = std::unique_ptr<Field>(new Field);
                    f->m_dataset = q;
                    f->m_index = int(i);
                    f->m_name = columns[i].name;
                    f->m_type = columns[i].fieldType;
                    f->m_size = columns[i].size;
                    f->m_scale = -columns[i].scale;
                    fields.push_back(std::move(f));
                }
                ++fieldsVersion;
                freeWriters();
            }
        }
        if (boundAsBefore())
            return;
        for (auto &f : fields) {
            if (f->m_kind != Field::Kind::Data)
                continue;
            f->m_column = -1;
            for (size_t i = 0; i < columns.size(); ++i) {
                if (columns[i].name.compare(f->m_name, Qt::CaseInsensitive) == 0) {
                    f->m_column = int(i);
                    if (f->m_type == FieldType::Unknown)
                        f->m_type = columns[i].fieldType;
                    break;
                }
            }
        }
        bound.version = fieldsVersion;
        bound.columns.clear();
        for (const Column &c : columns)
            bound.columns << c.name;
    }

    // The same fields over columns of the same names: their columns are those
    // found before. A dataset reopened on the same select for each of many
    // rows skips matching every name again.
    bool boundAsBefore() const
    {
        if (bound.version != fieldsVersion || qsizetype(columns.size()) != bound.columns.size())
            return false;
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name != bound.columns[qsizetype(i)])
                return false;
        return true;
    }

    // The database the select runs on; refused without one or without a select.
    Database *databaseForSelect()
    {
        Database *db = boundDatabase();
        if (!db)
            throw DbError(QStringLiteral("%1: nenhum banco de dados associado").arg(q->name()));
        if (selectSql.trimmed().isEmpty())
            throw DbError(QStringLiteral("%1: comando de seleção não informado").arg(q->name()));
        return db;
    }

    void openData()
    {
        if (open)
            return;
        Database *db = databaseForSelect();
        Transaction *t = activeTransaction();
        select.prepare(db, t, selectSql);
        for (int i = 0; i < select.paramNames().size(); ++i)
            select.setParam(i, params.value(select.paramNames()[i]));
        columns = select.columns();
        bindFields();
        select.openCursor(t);
        open = true;
        fetchedAll = false;
        recs.clear();
        cur = -1;
        try {
            fetch(1);
        } catch (...) {
            closeData(false);
            throw;
        }
        showOpened();
    }

    // The first row made current and the open announced, however the rows came.
    void showOpened()
    {
        cur = recs.empty() ? -1 : 0;
        bof = true;
        eof = recs.empty();
        calcDirty = true;
        extras.assign(fields.size(), QVariant());
        setState(State::Browse);
        emit q->opened();
        emit q->currentChanged(cur);
        if (q->afterOpen)
            q->afterOpen(*q);
        if (q->afterScroll)
            q->afterScroll(*q);
    }

    void openWithRowsData(const QStringList &names, const QList<QVariantList> &rows)
    {
        if (open)
            return;
        Database *db = databaseForSelect();
        select.prepare(db, activeTransaction(), selectSql);
        columns = select.columns();
        bindFields();
        if (names != rowNames || bound.columns != rowColumns) {
            rowFrom.assign(columns.size(), -1);
            for (size_t i = 0; i < columns.size(); ++i)
                for (int k = 0; k < names.size(); ++k)
                    if (names[k].compare(columns[i].name, Qt::CaseInsensitive) == 0) {
                        rowFrom[i] = k;
                        break;
                    }
            rowNames = names;
            rowColumns = bound.columns;
        }
        const std::vector<int> &from = rowFrom;
        open = true;
        fetchedAll = true;
        recs.clear();
        std::vector<QVariant> values(columns.size());
        try {
            for (const QVariantList &row : rows) {
                for (size_t i = 0; i < columns.size(); ++i)
                    values[i] = from[i] >= 0 && from[i] < row.size() ? row[from[i]] : QVariant();
                recs.push_back({encodeValues(values), nextId++});
            }
        } catch (...) {
            closeData(false);
            throw;
        }
        showOpened();
    }

    void closeData(bool events)
    {
        if (!open)
            return;
        if (events && q->beforeClose)
            q->beforeClose(*q);
        select.free();
        open = false;
        recs.clear();
        rowsRead = 0;
        arena.clear();
        cur = -1;
        bof = eof = true;
        fetchedAll = true;
        editCols.clear();
        origCols.clear();
        calcValues.clear();
        calcDirty = true;
        setState(State::Inactive);
        emit q->closed();
    }

    // --- moving -----------------------------------------------------------

    void scrolled()
    {
        calcDirty = true;
        emit q->currentChanged(cur);
        if (q->afterScroll)
            q->afterScroll(*q);
    }

    void moveTo(int row)
    {
        q->checkBrowseMode();
        if (!ensureRow(row))
            return;
        cur = row;
        bof = false;
        eof = false;
        scrolled();
    }

    int findRow(const QString &fieldList, const QVariantList &values, LocateOptions options)
    {
        const QStringList names = fieldList.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (names.size() != values.size())
            throw DbError(QStringLiteral("%1: número de valores diferente do número de campos").arg(q->name()));
        std::vector<int> idx;
        for (const QString &n : names) {
            const int i = fieldIndex(n.trimmed());
            if (i < 0)
                throw DbError(QStringLiteral("Campo %1 não encontrado").arg(n.trimmed()));
            idx.push_back(i);
        }
        for (int row = 0; ensureRow(row); ++row) {
            bool match = true;
            for (size_t k = 0; match && k < idx.size(); ++k)
                match = sameValue(fields[size_t(idx[k])].get(), valueAt(row, idx[k]), values[int(k)], options);
            if (match)
                return row;
        }
        return -1;
    }

    static bool sameValue(const Field *f, const QVariant &a, const QVariant &b, LocateOptions options)
    {
        if (b.isNull())
            return a.isNull();
        if (a.isNull())
            return false;
        if (isStringLike(f->m_type) || b.typeId() == QMetaType::QString) {
            QString sa = a.toString(), sb = b.toString();
            while (sa.endsWith(QLatin1Char(' ')))
                sa.chop(1);
            if (!(options & PartialKey))
                while (sb.endsWith(QLatin1Char(' ')))
                    sb.chop(1);
            const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            if (options & PartialKey)
                return sa.startsWith(sb, cs);
            return sa.compare(sb, cs) == 0;
        }
        switch (f->m_type) {
        case FieldType::Date: return a.toDate() == (b.typeId() == QMetaType::QDateTime ? b.toDateTime().date() : b.toDate());
        case FieldType::DateTime: return a.toDateTime() == (b.typeId() == QMetaType::QDate ? b.toDate().startOfDay() : b.toDateTime());
        case FieldType::Time: return a.toTime() == b.toTime();
        case FieldType::Float:
        case FieldType::Double:
        case FieldType::Numeric: {
            const double x = a.toDouble(), y = b.toDouble();
            return std::fabs(x - y) <= 1e-9 * std::max(1.0, std::fabs(x));
        }
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            if (b.typeId() == QMetaType::Double)
                return double(a.toLongLong()) == b.toDouble();
            return a.toLongLong() == b.toLongLong();
        default: return a == b;
        }
    }

    // --- writing ----------------------------------------------------------

    void prepareWriters()
    {
        if (!writeFields.empty() || insertStmt.isPrepared())
            return;
        Database *db = boundDatabase();
        if (table.isEmpty())
            throw DbError(QStringLiteral("%1: tabela não informada").arg(q->name()));
        const QStringList tableCols = db->tableColumns(table);
        if (tableCols.isEmpty())
            throw DbError(QStringLiteral("Tabela %1 não encontrada no banco de dados").arg(table));
        for (size_t i = 0; i < fields.size(); ++i) {
            const Field *f = fields[i].get();
            if (f->m_kind == Field::Kind::Data && !f->m_readOnly && tableCols.contains(f->m_name.toUpper()))
                writeFields.push_back(int(i));
        }
        QStringList keys = keyFields.isEmpty() ? db->primaryKey(table) : keyFields;
        keyFieldIdx.clear();
        for (const QString &k : std::as_const(keys)) {
            const int i = fieldIndex(k);
            if (i < 0 || fields[size_t(i)]->m_kind != Field::Kind::Data)
                throw DbError(QStringLiteral("%1: campo chave %2 não está entre os campos").arg(q->name(), k));
            keyFieldIdx.push_back(i);
        }
    }

    QString keyCondition(int firstParam) const
    {
        QStringList parts;
        for (size_t k = 0; k < keyFieldIdx.size(); ++k)
            parts << QStringLiteral("%1 = :K%2").arg(quoted(fields[size_t(keyFieldIdx[k])]->m_name)).arg(firstParam + int(k));
        return parts.join(QLatin1String(" and "));
    }

    void requireKey() const
    {
        if (keyFieldIdx.empty())
            throw DbError(QStringLiteral("Tabela %1 não tem chave para localizar o registro").arg(table));
    }

    // Old key values: those of the row as it was read or last posted.
    QVariantList oldKeys() const
    {
        QVariantList out;
        const Rec &r = recs[size_t(cur)];
        for (int fi : keyFieldIdx) {
            const Field *f = fields[size_t(fi)].get();
            if (f->m_column < 0 || !r.data)
                throw DbError(QStringLiteral("%1: campo chave %2 não está na seleção").arg(q->name(), f->m_name));
            out << const_cast<Private *>(this)->decodeColumn(r.data, f->m_column);
        }
        return out;
    }

    void writeInsert()
    {
        if (!insertStmt.isPrepared()) {
            QStringList cols, vals;
            for (size_t i = 0; i < writeFields.size(); ++i) {
                cols << quoted(fields[size_t(writeFields[i])]->m_name);
                vals << QStringLiteral(":P%1").arg(i);
            }
            insertStmt.prepare(boundDatabase(), activeTransaction(),
                               QStringLiteral("insert into %1 (%2) values (%3)")
                                   .arg(quoted(table), cols.join(QLatin1String(", ")), vals.join(QLatin1String(", "))));
        }
        for (size_t i = 0; i < writeFields.size(); ++i)
            insertStmt.setParam(int(i), value(fields[size_t(writeFields[i])].get()));
        insertStmt.execute(activeTransaction());
    }

    using Params = std::vector<std::pair<QString, QVariant>>;

    kxdb::Statement &writer(const QString &sql)
    {
        auto it = writers.find(sql);
        if (it == writers.end()) {
            if (writers.size() >= 32)
                writers.clear();
            auto st = std::make_unique<kxdb::Statement>();
            st->prepare(boundDatabase(), activeTransaction(), sql);
            it = writers.emplace(sql, std::move(st)).first;
        }
        return *it->second;
    }

    void run(kxdb::Statement &st, const QVariantList &keys, const Params &values)
    {
        for (int k = 0; k < keys.size(); ++k)
            st.setParam(st.paramIndex(QStringLiteral("K%1").arg(k)), keys[k]);
        for (const auto &[name, v] : values)
            st.setParam(st.paramIndex(name), v);
        st.execute(activeTransaction());
    }

    // Select column col is the table's own column under its own name (not an
    // expression, another table's column or a renamed one): what the row
    // holds there is what the table held.
    bool isTableColumn(int col) const
    {
        const Column &c = columns[size_t(col)];
        return !c.origin.isEmpty() && c.relation.compare(table, Qt::CaseInsensitive) == 0
            && c.origin.compare(c.name, Qt::CaseInsensitive) == 0;
    }

    bool columnChanged(int col) const
    {
        std::vector<unsigned char> was, now;
        appendValue(was, columns[size_t(col)], origCols[size_t(col)]);
        appendValue(now, columns[size_t(col)], editCols[size_t(col)]);
        return was != now;
    }

    // The column still holds what the row was read with, a null as a null.
    // Times are held to the millisecond while the table keeps a tenth of one,
    // so they match within that millisecond. Floating-point values come back
    // to the server in the same binary form they were read in, so they match
    // exactly; blobs are compared by content on the server.
    QString unchangedCondition(const QString &column, int col, const QVariant &was, Params &values) const
    {
        const unsigned type = columns[size_t(col)].type;
        const QString n = QString::number(values.size());
        if (type != SQL_TIMESTAMP && type != SQL_TYPE_TIME) {
            values.emplace_back(QLatin1Char('O') + n, was);
            return QStringLiteral("%1 is not distinct from :O%2").arg(column, n);
        }
        if (was.isNull())
            return column + QLatin1String(" is null");
        QVariant from = was, to;
        if (type == SQL_TIMESTAMP) {
            const QDateTime t = was.typeId() == QMetaType::QDate ? was.toDate().startOfDay() : was.toDateTime();
            from = QDateTime(t.date(), t.time(), Qt::UTC);
            to = from.toDateTime().addMSecs(1);
        } else if (was.toTime() < QTime(23, 59, 59, 999)) {
            to = was.toTime().addMSecs(1);
        }
        values.emplace_back(QLatin1Char('L') + n, from);
        if (to.isNull())
            return QStringLiteral("%1 >= :L%2").arg(column, n);
        values.emplace_back(QLatin1Char('H') + n, to);
        return QStringLiteral("%1 >= :L%2 and %1 < :H%2").arg(column, n);
    }

    // Nothing was written: the row is either gone or no longer as it was read.
    [[noreturn]] void throwConflict(const QVariantList &keys)
    {
        kxdb::Statement &st =
            writer(QStringLiteral("select count(*) from %1 where %2").arg(quoted(table), keyCondition(0)));
        run(st, keys, {});
        throw RecordConflict(st.value(0).toLongLong() > 0 ? RecordConflict::Kind::Changed
                                                          : RecordConflict::Kind::Deleted);
    }

    // Writes only the columns the user changed, and only while the table still
    // holds the values they had when read: another desk's save of other
    // columns stays, and one of the same columns is reported, not overwritten.
    // The same statement returns the row as stored, which the dataset then
    // holds, so that the next edit compares against it.
    void writeUpdate()
    {
        requireKey();
        const QVariantList keys = oldKeys();
        QStringList sets, where{keyCondition(0)};
        Params values;
        for (int fi : writeFields) {
            const Field *f = fields[size_t(fi)].get();
            const int col = f->m_column;
            if (col >= 0 ? !columnChanged(col) : !extrasSet[size_t(fi)])
                continue;
            const QString column = quoted(f->m_name);
            const QString p = QStringLiteral("P%1").arg(values.size());
            sets << QStringLiteral("%1 = :%2").arg(column, p);
            values.emplace_back(p, value(f));
            if (col >= 0 && isTableColumn(col))
                where << unchangedCondition(column, col, origCols[size_t(col)], values);
        }
        if (sets.isEmpty()) {
            recs[size_t(cur)].data = encodeValues(editCols);
            return;
        }
        QStringList back;
        std::vector<int> backAt(columns.size(), -1);
        for (size_t i = 0; i < columns.size(); ++i) {
            if (isTableColumn(int(i))) {
                backAt[i] = back.size();
                back << quoted(columns[i].origin);
            }
        }
        back << QStringLiteral("1"); // null when no row was written
        kxdb::Statement &st = writer(QStringLiteral("update %1 set %2 where %3 returning %4")
                                         .arg(quoted(table), sets.join(QLatin1String(", ")),
                                              where.join(QLatin1String(" and ")), back.join(QLatin1String(", "))));
        run(st, keys, values);
        if (st.value(back.size() - 1).isNull())
            throwConflict(keys);
        scratch.clear();
        for (size_t i = 0; i < columns.size(); ++i) {
            const Column &c = columns[i];
            const Column *stored = backAt[i] < 0 ? nullptr : &st.columns()[size_t(backAt[i])];
            if (stored && stored->type == c.type && stored->subType == c.subType && stored->scale == c.scale
                && stored->charSet == c.charSet)
                appendRaw(scratch, *stored, st.row());
            else
                appendValue(scratch, c, editCols[i]);
        }
        recs[size_t(cur)].data = arena.add(scratch);
    }

    // Deletes the row only while it is as it was read; a row changed or
    // deleted meanwhile by another desk is reported.
    void writeDelete()
    {
        requireKey();
        const QVariantList keys = oldKeys();
        QStringList where{keyCondition(0)};
        Params values;
        const Rec &r = recs[size_t(cur)];
        for (int fi : writeFields) {
            const Field *f = fields[size_t(fi)].get();
            if (f->m_column >= 0 && isTableColumn(f->m_column)
                && std::find(keyFieldIdx.begin(), keyFieldIdx.end(), fi) == keyFieldIdx.end())
                where << unchangedCondition(quoted(f->m_name), f->m_column, decodeColumn(r.data, f->m_column), values);
        }
        kxdb::Statement &st = writer(QStringLiteral("delete from %1 where %2 returning 1")
                                         .arg(quoted(table), where.join(QLatin1String(" and "))));
        run(st, keys, values);
        if (st.value(0).isNull())
            throwConflict(keys);
    }

    QVariant nextGeneratorValue()
    {
        return qlonglong(boundDatabase()->generatorValue(genName, activeTransaction()));
    }

    void startInsert(int pos)
    {
        checkActive();
        if (q->beforeInsert) {
            try {
                q->beforeInsert(*q);
            } catch (const Abort &) {
                return;
            }
        }
        pos = std::clamp(pos, 0, int(recs.size()));
        insertedFrom = cur;
        emit q->rowAboutToBeInserted(pos);
        recs.insert(recs.begin() + pos, Rec{nullptr, nextId++});
        cur = pos;
        editCols.assign(columns.size(), QVariant());
        extras.assign(fields.size(), QVariant());
        extrasSet.assign(fields.size(), 0);
        bof = eof = false;
        calcDirty = true;
        setState(State::Insert);
        emit q->rowInserted(pos);
        emit q->currentChanged(cur);
        try {
            if (!genColumn.isEmpty()) {
                // Drawn before the after-insert handler; a cancel leaves a gap.
                const QVariant id = nextGeneratorValue();
                Field *f = q->findField(genColumn);
                if (!f)
                    throw DbError(QStringLiteral("%1: campo %2 do gerador não existe").arg(q->name(), genColumn));
                setValue(f, id);
            }
            if (q->afterInsert)
                q->afterInsert(*q);
        } catch (const Abort &) {
            cancelInsert();
        } catch (...) {
            cancelInsert();
            throw;
        }
    }

    void cancelInsert()
    {
        const int row = cur;
        emit q->rowAboutToBeRemoved(row);
        recs.erase(recs.begin() + row);
        editCols.clear();
        setState(State::Browse);
        emit q->rowRemoved(row);
        cur = recs.empty() ? -1 : std::clamp(insertedFrom, 0, int(recs.size()) - 1);
        eof = recs.empty();
        bof = recs.empty();
        calcDirty = true;
        emit q->currentChanged(cur);
    }
};

Dataset::Dataset(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    DatasetRegistry::add(this);
}

Dataset::Dataset(Database *database, Transaction *transaction, const QString &name, QObject *parent)
    : Dataset(parent)
{
    setObjectName(name);
    d->bindDatabase(database);
    d->transaction = transaction;
}

void Dataset::setForwardOnly()
{
    d->forwardOnly = true;
}

Dataset::~Dataset()
{
    DatasetRegistry::remove(this);
    d->closeData(false);
    d->freeWriters();
}

void Dataset::setDatabase(Database *database)
{
    close();
    d->freeWriters();
    d->bindDatabase(database);
}

Database *Dataset::database() const
{
    return d->boundDatabase();
}

void Dataset::setTransaction(Transaction *transaction)
{
    close();
    d->transaction = transaction;
}

Transaction *Dataset::transaction() const
{
    return d->activeTransactionOrNull();
}

void Dataset::setSelectSql(const QString &sql)
{
    if (d->open)
        throw DbError(QStringLiteral("%1: feche o conjunto de dados antes de trocar a seleção").arg(name()));
    if (sql == d->selectSql && !sql.isEmpty()) {
        // its parameters' names are those found before; their values are let go
        for (QVariant &v : d->params)
            v = QVariant();
        return;
    }
    d->params.clear();
    d->selectSql = sql;
    QStringList positions;
    kxdb::translateParams(sql, positions);
    d->paramNames.clear();
    for (const QString &p : std::as_const(positions))
        if (!d->paramNames.contains(p))
            d->paramNames << p;
}

QString Dataset::selectSql() const
{
    return d->selectSql;
}

QStringList Dataset::paramNames() const
{
    return d->paramNames;
}

void Dataset::setParam(const QString &name, const QVariant &value)
{
    const QString key = name.toUpper();
    if (!d->paramNames.contains(key))
        throw DbError(QStringLiteral("Parâmetro %1 não existe na seleção de %2").arg(name, this->name()));
    d->params.insert(key, value);
}

void Dataset::setParams(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setParam(it.key(), it.value());
}

QVariant Dataset::param(const QString &name) const
{
    return d->params.value(name.toUpper());
}

void Dataset::setTableName(const QString &table)
{
    d->table = table.toUpper();
    d->freeWriters();
}

QString Dataset::tableName() const
{
    return d->table;
}

void Dataset::setKeyFields(const QStringList &columns)
{
    d->keyFields.clear();
    for (const QString &c : columns)
        d->keyFields << c.toUpper();
    d->freeWriters();
}

QStringList Dataset::keyFields() const
{
    return d->keyFields;
}

Field *Dataset::addField(const QString &name, FieldType type, int size, bool required)
{
    if (d->open)
        throw DbError(QStringLiteral("%1: feche o conjunto de dados antes de declarar campos").arg(this->name()));
    if (!d->declared)
        d->fields.clear();
    d->declared = true;
    if (findField(name))
        throw DbError(QStringLiteral("Campo %1 declarado duas vezes em %2").arg(name, this->name()));
    auto *f = new Field;
    d->fields.emplace_back(f);
    f->m_dataset = this;
    f->m_index = int(d->fields.size()) - 1;
    f->m_name = name.toUpper();
    f->m_type = type;
    f->m_size = size;
    f->m_required = required;
    f->m_declared = true;
    ++d->fieldsVersion;
    d->freeWriters();
    return f;
}

Field *Dataset::addCalculatedField(const QString &name, FieldType type, int size)
{
    Field *f = addField(name, type, size, false);
    f->m_name = name;
    ++d->fieldsVersion;
    f->m_kind = Field::Kind::Calculated;
    return f;
}

Field *Dataset::addLookupField(const QString &name, Dataset *lookupDataset, const QString &keyFields,
                               const QString &lookupKeyFields, const QString &resultField, FieldType type, int size)
{
    Field *f = addField(name, type, size, false);
    f->m_name = name;
    ++d->fieldsVersion;
    f->m_kind = Field::Kind::Lookup;
    f->m_lookupDataset = lookupDataset;
    f->m_keyFields = keyFields;
    f->m_lookupKeyFields = lookupKeyFields;
    f->m_lookupResultField = resultField;
    return f;
}

void Dataset::setGeneratorField(const QString &column, const QString &generator)
{
    d->genColumn = column.toUpper();
    d->genName = generator.toUpper();
}

QString Dataset::generatorField() const
{
    return d->genColumn;
}

QString Dataset::generatorName() const
{
    return d->genName;
}

int Dataset::fieldCount() const
{
    return int(d->fields.size());
}

Field *Dataset::fieldAt(int index) const
{
    return d->fields.at(size_t(index)).get();
}

Field *Dataset::findField(const QString &name) const
{
    const int i = d->fieldIndex(name);
    return i < 0 ? nullptr : d->fields[size_t(i)].get();
}

Field *Dataset::field(const QString &name) const
{
    Field *f = findField(name);
    if (!f)
        throw DbError(QStringLiteral("%1: campo %2 não encontrado").arg(this->name(), name));
    return f;
}

void Dataset::open()
{
    d->openData();
}

void Dataset::close()
{
    if (!d->open)
        return;
    if (isEditing(d->state))
        cancel();
    d->closeData(true);
}

bool Dataset::isOpen() const
{
    return d->open;
}

void Dataset::refresh()
{
    d->checkActive();
    d->refuseMoving();
    checkBrowseMode();
    QVariantList keys;
    QString keyNames;
    try {
        d->prepareWriters();
        if (d->cur >= 0 && !d->keyFieldIdx.empty()) {
            keys = d->oldKeys();
            for (int fi : d->keyFieldIdx)
                keyNames += (keyNames.isEmpty() ? QString() : QStringLiteral(";")) + d->fields[size_t(fi)]->m_name;
        }
    } catch (const DbError &) {
        keys.clear(); // no table or key: reopen on the first row
    }
    const int oldRow = d->cur;
    d->closeData(false);
    d->openData();
    if (!keys.isEmpty()) {
        const int row = d->findRow(keyNames, keys, NoOptions);
        if (row >= 0 && row != d->cur)
            d->moveTo(row);
    } else if (oldRow > 0) {
        d->moveTo(std::min(oldRow, std::max(0, int(d->recs.size()) - 1)));
    }
}

Dataset::State Dataset::state() const
{
    return d->state;
}

void Dataset::first()
{
    d->checkActive();
    checkBrowseMode();
    if (d->forwardOnly && (d->rowsRead > 1 || (d->rowsRead == 1 && d->fetchedAll)))
        d->refuseMoving();
    d->ensureRow(0);
    d->cur = d->recs.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->recs.empty();
    d->scrolled();
}

void Dataset::next()
{
    d->checkActive();
    checkBrowseMode();
    if (d->forwardOnly) {
        if (d->fetch(1) == 0) {
            d->eof = true;
            return;
        }
        d->bof = false;
        d->eof = false;
        d->scrolled();
    } else if (d->ensureRow(d->cur + 1)) {
        ++d->cur;
        d->bof = false;
        d->eof = false;
        d->scrolled();
    } else {
        d->eof = true;
    }
}

void Dataset::prior()
{
    d->checkActive();
    d->refuseMoving();
    checkBrowseMode();
    if (d->cur > 0) {
        --d->cur;
        d->bof = false;
        d->eof = false;
        d->scrolled();
    } else {
        d->bof = true;
    }
}

void Dataset::last()
{
    d->checkActive();
    d->refuseMoving();
    checkBrowseMode();
    d->fetchAll();
    d->cur = int(d->recs.size()) - 1;
    d->eof = true;
    d->bof = d->recs.empty();
    d->scrolled();
}

bool Dataset::eof() const
{
    return !d->open || d->eof;
}

bool Dataset::bof() const
{
    return !d->open || d->bof;
}

bool Dataset::isEmpty() const
{
    return !d->open || d->recs.empty();
}

bool Dataset::hasCurrentRow() const
{
    return d->open && d->cur >= 0 && d->cur < int(d->recs.size());
}

int Dataset::recordCount()
{
    if (!d->open)
        return 0;
    d->refuseMoving();
    d->fetchAll();
    return int(d->recs.size());
}

int Dataset::fetchedCount() const
{
    return int(d->recs.size());
}

bool Dataset::allFetched() const
{
    return d->fetchedAll;
}

int Dataset::fetchMore(int count)
{
    d->refuseMoving();
    return d->fetch(count);
}

int Dataset::recNo() const
{
    if (d->forwardOnly)
        return d->open && !d->eof ? d->rowsRead : 0;
    return d->open ? d->cur + 1 : 0;
}

void Dataset::setRecNo(int recNo)
{
    d->checkActive();
    d->refuseMoving();
    d->moveTo(recNo - 1);
}

bool Dataset::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    d->checkActive();
    d->refuseMoving();
    checkBrowseMode();
    const int row = d->findRow(fields, values, options);
    if (row < 0)
        return false;
    d->moveTo(row);
    return true;
}

QVariant Dataset::lookup(const QString &fields, const QVariantList &values, const QString &resultFields)
{
    if (!d->open)
        return QVariant();
    d->refuseMoving();
    const int row = d->findRow(fields, values, NoOptions);
    if (row < 0)
        return QVariant();
    const QStringList names = resultFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVariantList out;
    for (const QString &n : names) {
        const int fi = d->fieldIndex(n.trimmed());
        if (fi < 0)
            throw DbError(QStringLiteral("%1: campo %2 não encontrado").arg(name(), n.trimmed()));
        out << d->valueAt(row, fi);
    }
    return out.size() == 1 ? out.front() : QVariant(out);
}

Dataset::Bookmark Dataset::bookmark() const
{
    if (!d->open || d->cur < 0)
        return 0;
    return d->recs[size_t(d->cur)].id;
}

bool Dataset::bookmarkValid(Bookmark bookmark) const
{
    if (!d->open || bookmark <= 0)
        return false;
    for (const auto &r : d->recs)
        if (r.id == bookmark)
            return true;
    return false;
}

void Dataset::gotoBookmark(Bookmark bookmark)
{
    d->checkActive();
    d->refuseMoving();
    for (size_t i = 0; i < d->recs.size(); ++i) {
        if (d->recs[i].id == bookmark) {
            d->moveTo(int(i));
            return;
        }
    }
    throw DbError(QStringLiteral("%1: registro não encontrado").arg(name()));
}

void Dataset::edit()
{
    d->checkActive();
    d->refuseEditing();
    if (isEditing(d->state))
        return;
    if (d->recs.empty()) {
        append();
        return;
    }
    if (beforeEdit) {
        try {
            beforeEdit(*this);
        } catch (const Abort &) {
            return;
        }
    }
    const auto &r = d->recs[size_t(d->cur)];
    d->editCols.resize(d->columns.size());
    for (size_t i = 0; i < d->columns.size(); ++i)
        d->editCols[i] = d->decodeColumn(r.data, int(i));
    d->origCols = d->editCols;
    d->extras.assign(d->fields.size(), QVariant());
    d->extrasSet.assign(d->fields.size(), 0);
    d->setState(State::Edit);
}

void Dataset::append()
{
    d->checkActive();
    d->refuseEditing();
    checkBrowseMode();
    d->fetchAll(); // the new row goes after every row, not after the rows read so far
    d->startInsert(int(d->recs.size()));
}

void Dataset::insert()
{
    d->checkActive();
    d->refuseEditing();
    checkBrowseMode();
    d->startInsert(d->cur < 0 ? 0 : d->cur);
}

void Dataset::post()
{
    d->checkActive();
    if (!isEditing(d->state))
        return;
    if (!updateRecord())
        throw Abort();
    if (beforePost) {
        try {
            beforePost(*this);
        } catch (const Abort &) {
            return;
        }
    }
    for (const auto &f : d->fields) {
        if (f->m_kind != Field::Kind::Data || !f->m_required)
            continue;
        const QVariant v = d->value(f.get());
        if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
            throw DbError(QStringLiteral("Campo %1 deve ter um valor").arg(f->displayLabel()));
    }
    // The open cursor could otherwise return the written row a second time.
    d->fetchAll();
    d->prepareWriters();
    if (d->state == State::Insert) {
        d->writeInsert();
        d->recs[size_t(d->cur)].data = d->encodeValues(d->editCols);
    } else {
        d->writeUpdate();
    }
    d->editCols.clear();
    d->origCols.clear();
    d->calcDirty = true;
    d->setState(State::Browse);
    emit rowChanged(d->cur);
    if (afterPost)
        afterPost(*this);
}

void Dataset::addEditor(QObject *editor, EditorFlush flush)
{
    removeEditor(editor);
    d->editors.emplace_back(editor, std::move(flush));
}

void Dataset::removeEditor(QObject *editor)
{
    std::erase_if(d->editors, [editor](const auto &e) { return e.first.isNull() || e.first == editor; });
}

bool Dataset::updateRecord()
{
    // A flush may post another dataset or close a control; work on a copy.
    const auto editors = d->editors;
    for (const auto &[editor, flush] : editors)
        if (editor && !flush())
            return false;
    return true;
}

void Dataset::cancel()
{
    if (!d->open || !isEditing(d->state))
        return;
    if (d->state == State::Insert) {
        d->cancelInsert();
    } else {
        d->editCols.clear();
        d->origCols.clear();
        d->calcDirty = true;
        d->setState(State::Browse);
        emit rowChanged(d->cur);
    }
    if (afterCancel)
        afterCancel(*this);
}

void Dataset::remove()
{
    d->checkActive();
    d->refuseEditing();
    if (d->state == State::Insert) {
        cancel();
        return;
    }
    if (d->state == State::Edit)
        cancel();
    if (d->recs.empty() || d->cur < 0)
        throw DbError(QStringLiteral("%1: não há registro para excluir").arg(name()));
    if (beforeDelete) {
        try {
            beforeDelete(*this);
        } catch (const Abort &) {
            return;
        }
    }
    d->prepareWriters();
    d->writeDelete();
    const int row = d->cur;
    emit rowAboutToBeRemoved(row);
    d->recs.erase(d->recs.begin() + row);
    emit rowRemoved(row);
    if (row >= int(d->recs.size()))
        d->fetch(1);
    d->cur = d->recs.empty() ? -1 : std::min(row, int(d->recs.size()) - 1);
    d->eof = d->recs.empty() || (row >= int(d->recs.size()));
    d->bof = d->cur <= 0;
    d->calcDirty = true;
    if (afterDelete)
        afterDelete(*this);
    d->scrolled();
}

void Dataset::checkBrowseMode()
{
    if (d->open && isEditing(d->state))
        post();
}

QVariant Dataset::valueAt(int row, int fieldIndex)
{
    if (!d->open)
        return QVariant();
    if (d->forwardOnly) {
        if (row != d->rowsRead - 1 || d->eof)
            d->refuseMoving();
        row = d->cur;
    }
    return d->valueAt(row, fieldIndex);
}

QString Dataset::displayTextAt(int row, int fieldIndex)
{
    const Field *f = fieldAt(fieldIndex);
    const QVariant value = valueAt(row, fieldIndex);
    QString format = f->displayFormat();
    // Grids and lists show an amount with its cents ("250,00", not "250"); a
    // rate or a quantity with finer digits keeps them, nothing is rounded away.
    const bool floating = f->dataType() == FieldType::Float || f->dataType() == FieldType::Double
        || (f->dataType() == FieldType::Unknown && value.typeId() == QMetaType::Double);
    if (format.isEmpty() && floating)
        format = QStringLiteral("#,##0.00####");
    return Field::formatValue(value, f->dataType(), format);
}

QVariant Dataset::fieldValue(const Field *field) const
{
    return d->value(field);
}

void Dataset::setFieldValue(Field *field, const QVariant &value)
{
    d->setValue(field, value);
}

class DatasetClient
{
public:
    static void openWithRows(Dataset &dataset, const QStringList &columns, const QList<QVariantList> &rows)
    {
        dataset.d->openWithRowsData(columns, rows);
    }
};

void openWithRows(Dataset &dataset, const QStringList &columns, const QList<QVariantList> &rows)
{
    DatasetClient::openWithRows(dataset, columns, rows);
}
