#pragma once


#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

// Readers of the lookup-table files shipped with each version: the stamp files
// (TabTxtV.txt, tabtxtc.txt) and the data file (TabTxtD.txt), shared by the
// updater and the main program's table refresh. Nothing here
// touches the database; the loader turns the rows into inserts.
namespace kx::lookup {

// A file that cannot be read, or a section whose layout or values are wrong.
class LookupError : public std::runtime_error
{
public:
    explicit LookupError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The text lines of a Windows-1252 file, without terminators.
QStringList readTextLines(const QString &path);

struct TableStamp
{
    QString table;
    QString stamp;
};

// Stamp file: name in columns 1-20, stamp in 21-30, both trimmed.
QList<TableStamp> parseStamps(const QStringList &lines);
QList<TableStamp> readStamps(const QString &path);

// The stamp of a table in a stamp list (the last line naming it counts);
// empty when the table is not listed.
QString stampOf(const QList<TableStamp> &stamps, const QString &table);

struct ColumnSpec
{
    QString name;
    int start = 0;  // first column of the value in a row, from 1
    int length = 0;
    QChar type;     // 'N' number, 'D' date dd/mm/yyyy, anything else text
};

// The layout of a generic section header: from column 21 entries
// NAME(sss,lll,t) separated by ";", read up to column 599.
QList<ColumnSpec> parseColumnSpecs(const QString &headerLine);

// The work-file text of a layout: per column the name in 20 characters, then
// start, length and type each left-aligned in 10, lines ending in CR LF.
QString columnSpecsText(const QList<ColumnSpec> &specs);

enum class SectionFormat { Generic, Cnae, Rubrica };
SectionFormat formatOf(const QString &table);

// The key by which a table's shipped rows are written over the rows there,
// for tables that also hold what the office typed (O_IM by ANO, MES): no row
// is deleted and columns the file does not name are kept. Empty for the
// tables a reload replaces whole.
QStringList mergeKeyOf(const QString &table);

// For a catalogue the office extends with rows of its own (T_AIDF, the
// document species and series), the columns by which a shipped row is
// recognised: a row is appended, numbered after the highest key, only when
// no row has the same values there; nothing is changed or deleted. Empty
// for the other tables.
QStringList appendKeyOf(const QString &table);
// The numbered key column of such a catalogue.
QString numberedKeyOf(const QString &table);

// One row to insert: the columns it names and their values (a null QVariant
// is Null; numbers are qlonglong or double, dates QDate, the rest QString).
struct LookupRow
{
    QStringList columns;
    QVariantList values;
    int line = 0; // line number in the data file, from 1
};

struct LookupSection
{
    QString table;
    int headerLine = 0;       // from 1
    QList<ColumnSpec> specs;  // the header's layout (generic sections only)
    QList<LookupRow> rows;
};

// The data file's lines, searched for the sections of one table at a time.
class LookupDataFile
{
public:
    LookupDataFile() = default;
    explicit LookupDataFile(QStringList lines) : m_lines(std::move(lines)) {}
    static LookupDataFile read(const QString &path);

    // Every section of the table, in file order (a later section of the same
    // table replaces what an earlier one loaded). Bad values raise LookupError
    // naming the line.
    QList<LookupSection> sectionsOf(const QString &table) const;

private:
    LookupSection readGeneric(const QString &table, int &index) const;
    LookupSection readCnae(const QString &table, int &index) const;
    LookupSection readRubrica(const QString &table, int &index) const;

    QStringList m_lines;
};

// The name a header line gives (columns 1-20, trimmed).
QString sectionName(const QString &line);

// A table or column name that can go into a statement as it is.
bool isPlainIdentifier(const QString &name);

} // namespace kx::lookup
