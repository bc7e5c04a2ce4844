#pragma once

#include "bookkeeping/Ledger.h"
#include "data/ConsultaSql.h"
#include "data/ContaContabilBusca.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace kx::print { class TextPrintJob; }

namespace kx::bookkeeping {

using kx::data::accountSearchMask;
using kx::data::accountSearchQuery;

// The company columns that choose the entry account edits' masks.
struct AccountMaskFlags
{
    QString mcred, mdvreduz, mdvconta, mascara; // MCRED, MDVREDUZ, MDVCONTA, MASCARA
};

// The mask an entry account edit has once `key` is pressed. Only while the
// edit's flag is "N" (the account is being typed afresh) does a key change
// it: a digit gives the code mask, any other key none; otherwise `current`.
QString entryAccountMask(const QString &flag, QChar key, const QString &current, const AccountMaskFlags &company);

// Where the caret goes in a description taken from a standard one: between
// its first two consecutive blanks (the point left to be filled in), else
// after its last character; never beyond position 199.
int fillInPoint(const QString &description);

// The description as stored from the lot tab: its first 199 characters,
// runs of blanks and line breaks cut to the first of them, on one line.
QString normalizedDescription(const QString &text);


// One standard description of manual lots (C_HISTORICO, lot "NNN").
struct StandardEntry
{
    QString code;
    QString historico;
    QString debit;  // CONTAD
    QString credit; // CONTAC
};

enum class StandardSearch {
    Description, // codes containing the text, and descriptions too unless it is a three-character code with a digit
    Entry,       // the code equal to the text, or descriptions containing it
};


// The selection of the company's standard descriptions of manual lots
// matching the text (every one for an empty text), by lot code and code;
// parameters "emp", "cod" and "hist".
kx::data::ConsultaSql standardEntriesQuery(int company, const QString &text, StandardSearch how);

QList<StandardEntry> findStandardEntries(const Ledger &ledger, const QString &text, StandardSearch how);

// A pending duplicate picked for payment in the lot being typed, as the
// hidden list keeps it: the account code (20 characters), the document from
// character 22, then its due date and value.
QString settlementLine(const QString &account, const QString &doc, const QDate &due, double value);

struct Settlement
{
    QString account;
    QString doc;
};

// The settlements of the hidden list, up to its first blank line.
QList<Settlement> settlementsOf(const QString &lines);

// The blank sheet on which entries are written by hand before they are
// typed: 88 lines of 96 columns, 38 writing rows, the office's name on top.
void writeEntrySheet(kx::print::TextPrintJob &job, const QString &office);

} // namespace kx::bookkeeping
