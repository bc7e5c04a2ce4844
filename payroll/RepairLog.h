#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class Database;
class Transaction;

namespace kx::payroll {

// The repairs that the personnel form makes to office-wide rows when it
// opens, each remembered once made (table O_REPARO), so that a later change
// by the office is never undone by the next opening.
class RepairLog
{
public:
    RepairLog(Database *database, Transaction *transaction, QVariant user);

    bool done(const QString &key) const;
    void mark(const QString &key);

    // Runs the repair when it was never made and remembers it; the repair
    // itself decides whether the row needs a change.
    void once(const QString &key, const std::function<void()> &repair);

private:
    Database *m_database;
    Transaction *m_transaction;
    QVariant m_user;
};

} // namespace kx::payroll
