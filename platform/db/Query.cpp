#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QHash>

struct Query::Private : kxdb::Client
{
    kxdb::Statement stmt;
    Transaction *transaction = nullptr;
    QString sql;
    QStringList names;
    QHash<QString, QVariant> values;
    bool prepared = false; // stmt holds the current text
    bool open = false;
    bool eof = true;

    void connectionClosing() override
    {
        stmt.free();
        prepared = false;
        open = false;
        eof = true;
    }
    void transactionEnding(Transaction *t) override
    {
        if (t == stmt.transaction()) {
            stmt.closeCursor();
            open = false;
            eof = true;
        }
    }

    Transaction *activeTransaction() const
    {
        Transaction *t = transaction ? transaction : (boundDatabase() ? boundDatabase()->defaultTransaction() : nullptr);
        if (!t)
            throw DbError(QStringLiteral("Nenhuma transação associada à consulta"));
        return t;
    }

    void prepare()
    {
        if (!boundDatabase())
            throw DbError(QStringLiteral("Nenhum banco de dados associado à consulta"));
        if (!prepared || stmt.database() != boundDatabase()) {
            stmt.prepare(boundDatabase(), activeTransaction(), sql);
            prepared = true;
        }
        for (int i = 0; i < stmt.paramNames().size(); ++i)
            stmt.setParam(i, values.value(stmt.paramNames()[i]));
    }

    int column(const QString &name) const
    {
        const int i = stmt.columnIndex(name);
        if (i < 0)
            throw DbError(QStringLiteral("Campo %1 não encontrado").arg(name));
        return i;
    }
};

Query::Query(Database *database, Transaction *transaction)
    : d(std::make_unique<Private>())
{
    d->bindDatabase(database);
    d->transaction = transaction;
}

Query::~Query() = default;

void Query::setDatabase(Database *database)
{
    close();
    d->stmt.free();
    d->prepared = false;
    d->bindDatabase(database);
}

Database *Query::database() const
{
    return d->boundDatabase();
}

void Query::setTransaction(Transaction *transaction)
{
    close();
    d->transaction = transaction;
}

Transaction *Query::transaction() const
{
    return d->transaction ? d->transaction : (database() ? database()->defaultTransaction() : nullptr);
}

void Query::setSql(const QString &sql)
{
    close();
    d->stmt.free();
    d->prepared = false;
    if (sql == d->sql && !sql.isEmpty()) {
        // its parameters' names are those found before; their values are let go
        for (QVariant &v : d->values)
            v = QVariant();
        return;
    }
    d->values.clear();
    d->sql = sql;
    QStringList positions;
    kxdb::translateParams(sql, positions);
    d->names.clear();
    for (const QString &p : std::as_const(positions))
        if (!d->names.contains(p))
            d->names << p;
}

QString Query::sql() const
{
    return d->sql;
}

QStringList Query::paramNames() const
{
    return d->names;
}

void Query::setParam(const QString &name, const QVariant &value)
{
    const QString key = name.toUpper();
    if (!d->names.contains(key))
        throw DbError(QStringLiteral("Parâmetro %1 não existe no comando").arg(name));
    d->values.insert(key, value);
}

void Query::setParams(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setParam(it.key(), it.value());
}

QVariant Query::param(const QString &name) const
{
    return d->values.value(name.toUpper());
}

void Query::open()
{
    close();
    d->prepare();
    if (!d->stmt.isSelect() && !d->stmt.hasCursor())
        throw DbError(QStringLiteral("O comando não é uma consulta (use exec)"));
    d->stmt.openCursor(d->activeTransaction());
    d->open = true;
    d->eof = !d->stmt.fetch();
}

bool Query::next()
{
    if (!d->open || d->eof)
        return false;
    d->eof = !d->stmt.fetch();
    return !d->eof;
}

bool Query::eof() const
{
    return d->eof;
}

bool Query::isOpen() const
{
    return d->open;
}

void Query::close()
{
    d->stmt.closeCursor();
    d->open = false;
    d->eof = true;
}

void Query::exec()
{
    close();
    d->prepare();
    if (d->stmt.isSelect()) {
        open();
        return;
    }
    d->stmt.execute(d->activeTransaction());
}

qint64 Query::rowsAffected() const
{
    return d->stmt.affectedRows();
}

int Query::fieldCount() const
{
    return int(d->stmt.columns().size());
}

QString Query::fieldName(int index) const
{
    return d->stmt.columns().at(size_t(index)).name;
}

int Query::fieldIndex(const QString &name) const
{
    return d->stmt.columnIndex(name);
}

QVariant Query::value(int index) const
{
    return d->stmt.value(index);
}

QVariant Query::value(const QString &name) const
{
    return d->stmt.value(d->column(name));
}

bool Query::isNull(const QString &name) const
{
    return value(name).isNull();
}

QString Query::asString(const QString &name) const
{
    return value(name).toString();
}

int Query::asInteger(const QString &name) const
{
    return value(name).toInt();
}

qint64 Query::asLargeInt(const QString &name) const
{
    return value(name).toLongLong();
}

double Query::asDouble(const QString &name) const
{
    return value(name).toDouble();
}

QDate Query::asDate(const QString &name) const
{
    const QVariant v = value(name);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QDateTime Query::asDateTime(const QString &name) const
{
    const QVariant v = value(name);
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}
