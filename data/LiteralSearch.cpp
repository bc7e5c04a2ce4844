#include "data/LiteralSearch.h"

#include "common/Win1252.h"

#include <algorithm>
#include <limits>

namespace kx::data {

namespace {

// The parameter is cast to a text as wide as the widest column, so that a long
// search reaches the comparison instead of failing at the column's width.
constexpr int SearchWidth = 8000;

SqlCondition nothing()
{
    return {QStringLiteral("1 = 0"), {}};
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// `column op text`, or nothing found for a text no column can hold.
SqlCondition compare(const QString &column, const QString &op, const QString &param, const QString &text)
{
    if (text.size() > SearchWidth || !kx::win1252::canEncode(text))
        return nothing();
    return {column + op + QStringLiteral("cast(:") + param + QStringLiteral(" as varchar(")
                + QString::number(SearchWidth) + QStringLiteral("))"),
            {{param, text}}};
}

} // namespace

SqlCondition containsText(const QString &column, const QString &param, const QString &text)
{
    // CONTAINING has no wildcards and ignores case by the database's own rule
    // for the code page, accented letters included.
    return compare(column, QStringLiteral(" containing "), param, text);
}

SqlCondition equalsText(const QString &column, const QString &param, const QString &text)
{
    return compare(column, QStringLiteral(" = "), param, text);
}

SearchKey searchKey(const QString &typed)
{
    SearchKey key;
    key.text = typed.trimmed();
    if (key.text.isEmpty())
        return key;
    key.kind = SearchKey::Kind::Name;
    if (std::all_of(key.text.cbegin(), key.text.cend(), isAsciiDigit)) {
        bool ok = false;
        key.kind = SearchKey::Kind::Code;
        key.code = key.text.toLongLong(&ok);
        if (!ok)
            key.code = std::numeric_limits<qint64>::max();
    }
    return key;
}

SqlCondition codeOrName(const QString &codeColumn, const QString &nameColumn, const QString &typed)
{
    const SearchKey key = searchKey(typed);
    switch (key.kind) {
    case SearchKey::Kind::Empty:
        return {};
    case SearchKey::Kind::Code:
        if (key.code > std::numeric_limits<qint32>::max())
            return nothing();
        return {codeColumn + QStringLiteral(" = :pesquisa"), {{QStringLiteral("pesquisa"), int(key.code)}}};
    case SearchKey::Kind::Name:
        break;
    }
    return containsText(nameColumn, QStringLiteral("pesquisa"), key.text);
}

SqlCondition companyCodeOrName(const QString &typed)
{
    return codeOrName(QStringLiteral("cod_emp"), QStringLiteral("razao_social"), typed);
}

} // namespace kx::data
