#include "data/SchemaCatalog.h"

#include "platform/db/Query.h"

namespace kx::schema {

bool SchemaCatalog::exists(const QString &sql, const QString &a, const QString &b) const
{
    Query q(m_database, m_transaction);
    q.setSql(sql);
    q.setParam(QStringLiteral("a"), a.toUpper());
    if (!b.isNull())
        q.setParam(QStringLiteral("b"), b.toUpper());
    q.open();
    return !q.eof();
}

bool SchemaCatalog::tableExists(const QString &table) const
{
    return exists(QStringLiteral("select 1 from rdb$relations where rdb$relation_name = :a"), table);
}

QStringList SchemaCatalog::tables() const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select trim(rdb$relation_name) from rdb$relations"
                            " where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null"
                            " order by rdb$relation_name"));
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.value(0).toString();
    return out;
}

QList<DbColumn> SchemaCatalog::columns(const QString &table) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral(
        "select trim(rf.rdb$field_name) as name, f.rdb$field_type as ftype,"
        " coalesce(f.rdb$field_sub_type, 0) as subtype, coalesce(f.rdb$field_length, 0) as flen,"
        " coalesce(f.rdb$character_length, 0) as clen, coalesce(f.rdb$field_precision, 0) as prec,"
        " coalesce(f.rdb$field_scale, 0) as scale,"
        " coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0) as notnull"
        " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
        " where rf.rdb$relation_name = :t order by rf.rdb$field_position"));
    q.setParam(QStringLiteral("t"), table.toUpper());
    QList<DbColumn> out;
    for (q.open(); !q.eof(); q.next()) {
        DbColumn c;
        c.name = q.asString(QStringLiteral("NAME"));
        c.type.type = typeText(q.asInteger(QStringLiteral("FTYPE")), q.asInteger(QStringLiteral("SUBTYPE")),
                               q.asInteger(QStringLiteral("FLEN")), q.asInteger(QStringLiteral("CLEN")),
                               q.asInteger(QStringLiteral("PREC")), q.asInteger(QStringLiteral("SCALE")));
        c.type.notNull = q.asInteger(QStringLiteral("NOTNULL")) != 0;
        out << c;
    }
    return out;
}

std::optional<DbColumn> SchemaCatalog::column(const QString &table, const QString &name) const
{
    for (const DbColumn &c : columns(table)) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return std::nullopt;
}

bool SchemaCatalog::constraintExists(const QString &table, const QString &name) const
{
    return exists(QStringLiteral("select 1 from rdb$relation_constraints"
                                 " where rdb$relation_name = :a and rdb$constraint_name = :b"),
                  table, name);
}

QString SchemaCatalog::primaryKeyName(const QString &table) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select trim(rdb$constraint_name) as name from rdb$relation_constraints"
                            " where rdb$relation_name = :t and rdb$constraint_type = 'PRIMARY KEY'"));
    q.setParam(QStringLiteral("t"), table.toUpper());
    q.open();
    return q.eof() ? QString() : q.asString(QStringLiteral("NAME"));
}

bool SchemaCatalog::generatorExists(const QString &name) const
{
    return exists(QStringLiteral("select 1 from rdb$generators where rdb$generator_name = :a"), name);
}

bool SchemaCatalog::indexExists(const QString &name) const
{
    return exists(QStringLiteral("select 1 from rdb$indices where rdb$index_name = :a"), name);
}

QString SchemaCatalog::typeText(int fieldType, int subType, int length, int charLength, int precision, int scale)
{
    const auto exact = [&](const QString &plain) {
        if (subType == 0 && scale == 0)
            return plain;
        return QStringLiteral("%1(%2,%3)")
            .arg(subType == 2 ? QStringLiteral("DECIMAL") : QStringLiteral("NUMERIC"))
            .arg(precision)
            .arg(-scale);
    };
    switch (fieldType) {
    case 7: return exact(QStringLiteral("SMALLINT"));
    case 8: return exact(QStringLiteral("INTEGER"));
    case 16: return exact(QStringLiteral("BIGINT"));
    case 10: return QStringLiteral("FLOAT");
    case 27: return QStringLiteral("DOUBLE PRECISION");
    case 12: return QStringLiteral("DATE");
    case 13: return QStringLiteral("TIME");
    case 35: return QStringLiteral("TIMESTAMP");
    case 23: return QStringLiteral("BOOLEAN");
    case 14: return QStringLiteral("CHAR(%1)").arg(charLength > 0 ? charLength : length);
    case 37: return QStringLiteral("VARCHAR(%1)").arg(charLength > 0 ? charLength : length);
    case 261: return QStringLiteral("BLOB SUB_TYPE %1").arg(subType);
    default: return QStringLiteral("TYPE%1").arg(fieldType);
    }
}

} // namespace kx::schema
