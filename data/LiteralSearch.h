#pragma once

#include <QString>
#include <QVariantMap>

// The search boxes: a code, or part of a name taken literally.
namespace kx::data {

inline const QString MsgNadaEncontrado = QStringLiteral("Nada foi encontrado para esta condição de pesquisa.");

// A piece of a where clause with the values it names.
struct SqlCondition
{
    QString sql;
    QVariantMap params;
};

// `column` holds `text` anywhere, in any case; every character of the text
// counts as itself ('%' and '_' too). A text no row can hold (wider than any
// text column, or with a character outside the database's code page) gives a
// condition that finds nothing, never a database error.
SqlCondition containsText(const QString &column, const QString &param, const QString &text);
// `column` is exactly `text` (a typed code), with the same guard.
SqlCondition equalsText(const QString &column, const QString &param, const QString &text);

// What a search box holds, trimmed. Digits only make a code (too many of them
// give the largest code); anything else, a "3M" or a "12.345" included, is
// part of a name.
struct SearchKey
{
    enum class Kind { Empty, Code, Name };
    Kind kind = Kind::Empty;
    qint64 code = 0;
    QString text;
};
SearchKey searchKey(const QString &typed);

// `codeColumn` = the code, or `nameColumn` containing the text, as the box
// says; an empty box gives an empty condition. A code beyond the column's
// integer range finds nothing.
SqlCondition codeOrName(const QString &codeColumn, const QString &nameColumn, const QString &typed);

// The company search: code, or part of the company name.
SqlCondition companyCodeOrName(const QString &typed);

} // namespace kx::data
