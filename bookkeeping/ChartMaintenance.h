#pragma once

#include "bookkeeping/Ledger.h"

#include <QString>

#include <optional>

// Writes of the chart tab: an account saved from the account dialog, the
// transfer of an account's entries to its check-digit twin, and the deletion
// of an account with its balances and, when asked, its entries.
namespace kx::chart {

struct AccountSave
{
    bool inclusion = true;
    QString oldCode;               // alteration: N_CONTA as stored before
    QString code;                  // N_CONTA as shown by the dialog
    QString title;                 // blank keeps the stored title
    QString reduz;                 // blank stores four blanks
    int grade = 0;
    std::optional<double> opening; // S_ANT_01 of the year; none keeps it
    int user = 0;                  // COD_USUARIO stamp, 0 for none

    // Alteration: the account as the dialog read it. Another desk's change
    // of any of these since then refuses the save (RecordConflict).
    struct AsRead
    {
        QString title;
        QString reduz;
        int grade = 0;
        double opening = 0; // S_ANT_01 of the year; 0 without a balance row
    };
    std::optional<AsRead> asRead;
};

class ChartMaintenance
{
public:
    explicit ChartMaintenance(const kx::bookkeeping::Ledger &ledger);

    // Saves the account and its balance row of the working year, then
    // recomputes that year and commits retaining. A changed code is carried
    // over to the entries (account and counterpart), their pending
    // duplicates, the standard descriptions and the balance rows of every
    // year. Throws DbError (RecordConflict when the account is no longer as
    // asRead holds it); nothing of the save is left then.
    void save(const AccountSave &account);

    // Entries of the company booked on the account.
    int entryCount(const QString &code) const;

    // Moves the account's entries, and counterparts naming it, to the target.
    void transferEntries(const QString &code, const QString &target);

    // Deletes the account, its balance rows of every year and, with
    // `withEntries`, its entries (each logged as confirmed) and their pending
    // duplicates; commits retaining. Refuses an account that still has
    // entries when `withEntries` is false.
    void deleteAccount(const QString &code, bool withEntries, const QString &logPath);

private:
    kx::bookkeeping::Ledger m_ledger;
};

} // namespace kx::chart
