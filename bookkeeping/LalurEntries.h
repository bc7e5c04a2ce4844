#pragma once

#include "bookkeeping/LalurChart.h"
#include "data/ConsultaSql.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// The LALUR entries of a company (C_LANCAL) and the text aids of their edit
// page, without widgets.
namespace kx::bookkeeping::lalur {

struct LalurEntry
{
    int id = 0;        // 0 before the first save
    QDate data;
    QString contaA, contaBDb, contaBCr; // empty when not set
    QVariant nLance;   // null when the entry names no bookkeeping entry
    QString historico;
    double valor = 0.0;
};

// The edit page's typed fields.
struct EntryInput
{
    QString dayMonth;  // "DD/MM"
    int year = 0;      // the bookkeeping form's year
    QString historico; // the memo
    QString number;    // the bookkeeping entry number as typed
    double valor = 0.0;
};

// The entry with the typed fields applied over `base` (the row being saved):
// the date of that day and month of the year, the description trimmed, the
// number only when it is above 0 (else the base's number stays). Raises
// LalurError with the save message on a date or a number that is not valid.
LalurEntry applyInput(const LalurEntry &base, const EntryInput &input);

// Where the caret goes after a standard description was appended to the
// memo: after the first blank of its first double blank, else after the
// blank that ends the text; at most 199.
int descriptionCaret(const QString &memo);

// The memo after a taken standard description: a new line with it and one blank.
QString withDescription(const QString &memo, const QString &description);

// The company's standard descriptions of manual lots that a typed text finds:
// a text starting with a digit, the codes containing it; any other, the
// descriptions or codes containing it, in any case. Every one for an empty
// text; by lot and code.
kx::data::ConsultaSql standardDescriptions(int company, const QString &typed);

// The selects the LALUR tab and its forms keep CS_Planol and CS_Lancal on:
// the company's chart in code order, and its entries of the year by date.
kx::data::ConsultaSql chartQuery(int company);
kx::data::ConsultaSql entriesQuery(int company, int year);

class LalurEntries
{
public:
    explicit LalurEntries(const Ledger &ledger);

    // A new entry: its ID from the generator, so desks adding at once never
    // share one; commits retaining and returns the ID.
    int insert(const LalurEntry &entry, int user);
    // The entry read as `asRead`, rewritten; raises LalurError when another
    // desk changed or deleted it since, storing nothing.
    void update(const LalurEntry &entry, const LalurEntry &asRead);
    void remove(int id);

    LalurEntry read(int id) const; // id 0 when there is none

    static const QString SaveFailed;
    static const QString ChangedElsewhere;

private:
    Ledger m_ledger;
};

} // namespace kx::bookkeeping::lalur
