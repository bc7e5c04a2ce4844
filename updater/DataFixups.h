#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class Transaction;

namespace kx::updater {

// A correction of rows that earlier versions of the program left behind,
// applied once per database: O_AJUSTE records the ones done, so that rows
// the office writes afterwards are never touched again.
struct DataFixup
{
    QString name;
    // The table it corrects: a database whose script has none gets nothing.
    QString table;
    std::function<void(Database *, Transaction *)> apply;
};

const QList<DataFixup> &dataFixups();

// Applies the fix-ups not yet recorded and records them; the caller
// commits. Returns the names applied. Without O_AJUSTE in the structure
// nothing can be recorded, so nothing is applied.
QStringList applyDataFixups(Database *db, Transaction *tr, const QList<DataFixup> &fixups = dataFixups());

} // namespace kx::updater
