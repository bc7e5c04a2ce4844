#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// Reader of the standard-tables files shipped in the program folder
// (TABTXTI.TXT and the chart templates): sections of fixed-column lines in
// Windows-1252, each ended by a '*' line. Every module that loads a table
// from these files goes through here.
namespace kx::tabtxt {

// A line that can't be converted, or a file that can't be opened.
class TabTxtError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum class NameMatch { Exact, IgnoreCase };
// TABTXTI.TXT ends a section at a line beginning with '*'; the templates at
// a line ending with '*'.
enum class EndMark { FirstChar, LastChar };

struct Section
{
    QString name;       // as written in the file, trimmed
    QStringList lines;  // the data lines, without their line ends
};

// Lines of a file in the program folder's code page. Raises TabTxtError
// when the file can't be read; nothing is loaded then.
QStringList readLines(const QString &path);

// Path of a shipped file in the program folder.
QString shippedFile(const QString &name);

// Told lines read × 100 / line count for each line read outside the wanted
// sections; the data lines of a wanted section don't move it.
using Seeking = std::function<void(int percent)>;

// Sections whose header (cols 1-20, trimmed) matches one of the wanted names.
std::vector<Section> scan(const QStringList &lines, const QStringList &wanted,
                          NameMatch match, EndMark end = EndMark::FirstChar,
                          const Seeking &seeking = {});
// The first section of that name; empty lines when the file has none.
QStringList sectionLines(const QStringList &lines, const QString &name,
                         NameMatch match, EndMark end = EndMark::FirstChar,
                         const Seeking &seeking = {});

// Trimmed text of cols from-to (1-based); empty past the line's end.
QString field(const QString &line, int from, int to);

enum class FieldKind {
    Text,         // stored as trimmed text
    OptText,      // blank leaves the column null
    Number,       // decimal comma; blank is an error
    OptNumber,    // blank leaves the column null
    Integer,      // whole number; blank is an error
    OptPositive,  // number stored only when above zero
    Cnpj,         // 14 digits stored with the separators
    Cep,          // 8 digits stored with a hyphen after the 5th
    Phone27,      // 7 digits stored as "(27) 999-9999"
};

struct ColumnSlice
{
    const char *column;
    int from;
    int to;
    FieldKind kind;
};

using Layout = std::vector<ColumnSlice>;

// The fixed layout of a section of TABTXTI.TXT or of a template, by its
// name (case ignored); nullptr for a name no reader knows. `templateRead`
// selects the optional fields of the template import.
const Layout *layoutOf(const QString &section, bool templateRead = false);

// Column name → value of one data line; null columns are left out.
// Raises TabTxtError on a blank required field or a bad number.
QVariantMap parseRecord(const QString &line, const Layout &layout);

// One row of the referential chart, whose section is ';'-separated.
struct PlanoRefRow
{
    QString codCtaRef;
    QString descrCtaRef;
    QDate dtIniVal;
    std::optional<QDate> dtFinVal;
};

// Rows of the C_PLANO_REF section: the header is exactly "C_PLANO_REF", the
// section ends at "*" or at an empty line.
std::vector<PlanoRefRow> readPlanoRef(const QStringList &lines);

} // namespace kx::tabtxt
