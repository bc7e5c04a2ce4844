#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Database;
class Transaction;

// The Receita Federal's referential charts, one table for the whole office
// (C_PLANO_REF), rebuilt from the files shipped in the program folder, and
// the standard mapping of TABTXTI.TXT that allocates a template chart.
namespace kx::bookkeeping {

struct ReferentialAccount
{
    QString trib; // "R", "P" or "I"
    QString code;
    QString description;

    bool operator==(const ReferentialAccount &) const = default;
};

struct ReferentialFile
{
    const char *name;
    const char *trib;
};
// C_PLREF_REAL.TXT, C_PLREF_PRES.TXT and C_PLREF_IMIS.TXT, in reading order.
const std::vector<ReferentialFile> &referentialFiles();

// A line "code|description|anything": the code and the description as they
// stand, cut to the columns' widths; nothing for a line without two bars.
std::optional<ReferentialAccount> parseReferentialLine(const QString &line, const QString &trib);

struct ReloadResult
{
    enum class Status {
        Replaced,   // the table now holds the files' rows
        Unchanged,  // it held them already
        Missing,    // a file could not be read: the table was left as it was
        HeldElsewhere // another desk is rewriting it: left to that desk
    };
    Status status = Status::Unchanged;
    QStringList missing; // the files that could not be read
    int rows = 0;        // rows the files hold
};

// Reads the three files from the folder and, only when all were read,
// replaces the table's rows in one go, committed (retaining) on the
// transaction given. Work of this desk not yet committed stays as it was
// when the rows are left alone.
ReloadResult reloadReferentialChart(Database *database, Transaction *transaction, const QString &folder);

QString missingReferentialFilesMessage(const QStringList &files);

// A line of the standard mapping.
struct StandardMapping
{
    QString letter;  // the regime's letter
    QString account; // N_CONTA as stored, 20 characters
    QString code;    // referential code
};
// Every section C_PLANOREF_PADRAO of the standard-tables file's lines, in
// file order, each as its lines.
std::vector<std::vector<StandardMapping>> standardMappingSections(const QStringList &lines);

} // namespace kx::bookkeeping
