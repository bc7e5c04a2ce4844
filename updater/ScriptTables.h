#pragma once

#include "data/SchemaCatalog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The table blocks of a DDL script in the shipped layout: a header
// "CREATE TABLE name" (or "RECREATE TABLE name" in older applied copies), the
// line opening the element list, one element per line, and a line starting
// with ");". Other blocks are not read here.
namespace kx::schema {

struct TableElement
{
    enum class Kind { Column, Constraint };
    Kind kind = Kind::Column;
    QString name;       // the column's or the constraint's name, upper case
    QString text;       // the element trimmed, without the comma that ends it
    QString normalized; // text with blanks collapsed, for comparisons
};

struct TableBlock
{
    QString name;          // upper case
    QStringList lines;     // header to the closing line, as in the script
    QList<TableElement> elements;

    QList<TableElement> columns() const;
    QList<TableElement> constraints() const;
    const TableElement *column(const QString &name) const;
    // The statement that creates the table: the header cut to 52 characters
    // and the following lines, joined with CR LF.
    QString createStatement() const;
};

// The name a header line declares, or empty when the line is no table header.
QString tableHeaderName(const QString &line);

QList<TableBlock> parseTableBlocks(const QStringList &scriptLines);
const TableBlock *findTable(const QList<TableBlock> &tables, const QString &name);

// One element line of a table block.
TableElement parseElement(const QString &line);

// The type of a column element ("COD_EMP INTEGER NOT NULL").
ColumnType columnTypeOf(const TableElement &column);

// Canonical spelling of a type text ("CHAR(     1)" -> "CHAR(1)", "INT" ->
// "INTEGER", "NUMERIC(9)" -> "NUMERIC(9,0)").
QString normalizeType(const QString &typeText);

// The first word of a text (up to the first blank).
QString firstWord(const QString &text);

// Why a structure script cannot be applied as it stands (empty, not text,
// a statement cut short, a table block without its closing line, no table
// at all), or empty when it reads as a whole script.
QString scriptFault(const QStringList &scriptLines);

// The tables of existingTables that the script does not create, upper case.
QStringList tablesMissingFrom(const QList<TableBlock> &tables, const QStringList &existingTables);

} // namespace kx::schema
