#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TDM;

// The journal of the digital journal (ECD): entries I200 and their lines
// I250, rebuilt from the journal rows, which carry no entry header.
namespace kx::bookkeeping {

class EcdRun;

struct JournalRow
{
    QString account;
    QString costCentre;
    double debit = 0;
    double credit = 0;
    QString history;
    int number = 0; // N_LANCE
    QDate date;
    int lot = 0;    // LOTED
    QString origin; // LOTE: "F01" to "F12" close the year

    bool isDebit() const { return debit > 0; }
};

struct JournalEntry
{
    std::vector<JournalRow> rows;
    double debits = 0;
    double credits = 0;
    bool balanced = false;
};

// Splits journal rows, taken in query order, into entries: an entry closes
// at the first row after which its debits and credits agree to the cent; an
// entry that never agrees closes with its lot (or, not kept to the lot, with
// the rows).
class JournalEntrySplitter
{
public:
    explicit JournalEntrySplitter(bool keepToLot)
        : m_keepToLot(keepToLot)
    {
    }
    // The entries the row closes, in order (none, one or two).
    std::vector<JournalEntry> add(const JournalRow &row);
    // The entry still open at the end of the rows.
    std::optional<JournalEntry> finish();

private:
    bool m_keepToLot;
    JournalEntry m_open;
};

// A description as one line: each line break one blank, trimmed.
QString ecdHistory(const QString &text);

// The error line of a row written with no description.
QString ecdBlankHistoryError(const JournalRow &row, const QString &amount);

// The period's journal rows in the journal's order, cut into entries: rows on
// accounts missing from the chart are left out, and they and the entries
// that never balance go to the error list.
struct EcdJournalPass
{
    TDM *dm = nullptr;
    int company = 0;
    QDate start, end;
    bool keepToLot = false;
    std::function<void(int done, int total)> progress;
    std::function<void(const QString &)> error;
};
void splitEcdJournal(const EcdJournalPass &pass, const std::function<void(const JournalEntry &)> &entry);

// Writes I200 and I250 of the period's journal.
void writeEcdEntries(EcdRun &run);

} // namespace kx::bookkeeping
