#pragma once

#include "updater/lookup/LookupFiles.h"

#include <QString>
#include <QStringList>

#include <functional>

class Database;

namespace kx::lookup {

// Replaces the rows of a lookup table with those of its sections (or, for a
// table with a merge key, writes them over the rows of the same key), inside
// one transaction of its own: a refused row leaves the previous content in place.
// Every value is bound as a parameter.
void replaceTable(Database *database, const QString &table, const QList<LookupSection> &sections);

// Appends the payroll items of the standard-tables file (section P_Ptrd of
// TABTXTI.TXT) whose code P_PTRD lacks, in one transaction; an item already
// there is the office's and stays as it is. Returns the codes appended.
QStringList addMissingPayrollItems(Database *database, const QString &tabtxtiPath);

// Reloads the lookup tables listed in TabTxtV.txt from TabTxtD.txt, both in
// the program folder. The updater reloads only the tables whose stamp differs
// from the one in tabtxtc.txt; the main program's table refresh reloads all.
class LookupImport
{
public:
    static inline const QString ShippedStamps = QStringLiteral("TabTxtV.txt");
    static inline const QString AppliedStamps = QStringLiteral("tabtxtc.txt");
    static inline const QString DataFile = QStringLiteral("TabTxtD.txt");
    static inline const QString LayoutWorkFile = QStringLiteral("TabTxtA.txt");
    static inline const QString StandardTables = QStringLiteral("TABTXTI.TXT");

    enum class Scope { ChangedStamps, AllTables };

    LookupImport(Database *database, const QString &programFolder);

    void setProgress(std::function<void(int position, int maximum)> progress) { m_progress = std::move(progress); }
    void setStatus(std::function<void(const QString &)> status) { m_status = std::move(status); }

    // Throws LookupError for a missing or malformed file and DbError for a row
    // the database refuses; tables reloaded before stay reloaded. Ends by
    // appending the standard payroll items the database lacks, when the
    // standard-tables file is in the folder.
    void run(Scope scope);

    // The tables reloaded by the last run, in order.
    const QStringList &reloaded() const { return m_reloaded; }

private:
    QString path(const QString &name) const;

    Database *m_database;
    QString m_folder;
    std::function<void(int, int)> m_progress;
    std::function<void(const QString &)> m_status;
    QStringList m_reloaded;
};

} // namespace kx::lookup
