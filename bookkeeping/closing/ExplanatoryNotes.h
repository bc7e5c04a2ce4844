#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/StatementSignature.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kx::print {
class TextPrintJob;
}

// The explanatory notes of a company's year: fifteen texts of paragraphs
// kept in the company's O_ACM_MES row of the period, the first five proposed
// from the company register, printed on a text page with the signatures, and
// kept once more as one text for the digital bookkeeping file.
namespace kx::bookkeeping {

constexpr int NoteCount = 15;
constexpr int NoteMaxLength = 3000;   // NE1 .. NE15
constexpr int EcdNotesMaxLength = 8000; // NOTA_EXPLICATIVA
// A printed note line is 10 blanks and at most this much text: 96 columns.
constexpr int NoteWidth = 86;

struct NotesPeriod
{
    QDate first;
    QDate last; // 31/12, or the end of activities in the year
};

// The year's period; a filled end of activities ends it on that day and
// month of the year.
NotesPeriod notesPeriod(int year, const QDate &endOfActivities);

QString registryText(const QString &rjunta);
QString taxRegimeText(const QString &codTrib);

struct NotesPartner
{
    QString name;   // NOME_SOCIO
    double percent = 0; // PERC_CAPITAL
};

// What the proposed notes say of the company (O_EMPRESA and its tables).
struct NotesCompany
{
    QString name, nature, street, number, complement, district, city, state, zip, cnpj, activity;
    QDate founded;      // DATAF
    QString registry;   // RJUNTA
    QDate registryDate; // DTJUNTA
    QDate ended;        // DEATI
    double capital = 0; // CAPITAL, 0 when empty
    QString taxRegime;  // COD_TRIB
    QList<NotesPartner> partners;
};

NotesCompany notesCompany(const Ledger &ledger);

// Notes 1 to 5 as proposed for a company; the lines of a note are joined
// with "\n".
QStringList proposedNotes(const NotesCompany &company);

// The page the notes start on: after the journal, the income statement and
// the balance sheet, each counted only when above 0.
int notesFirstPage(const QVariant &journal, const QVariant &incomeStatement, const QVariant &balanceSheet);

// A note's lines as printed: its paragraphs word-wrapped at `width`, up to
// its first empty line.
QStringList noteLines(const QString &text, int width = NoteWidth);

// The notes as one text for the digital bookkeeping file: every printed
// line after 10 blanks, each ended by a line break, blank notes left out.
QString ecdNotesText(const QStringList &notes);

// The refusal of a note longer than its column; empty when every note fits.
QString notesTooLong(const QStringList &notes);

struct NotesPage
{
    int firstPage = 0;
    bool digitalFile = false; // no page number
    NotesPeriod period;
    int year = 0;
    QDate issued;
    SignatureInput signers; // city, state, partners and accountant
};

// The one page: the heading, the notes, the place and date, the signing
// partners and the accountant. Notes that do not fit go on on a new page.
void printNotes(kx::print::TextPrintJob &job, const QStringList &notes, const NotesPage &page);

// The company's O_ACM_MES rows the notes live in.
class NotesRows
{
public:
    explicit NotesRows(const Ledger &ledger);

    // The row of the period's last month, made (committed) when missing;
    // its fifteen notes, "" for an empty one.
    QStringList load(const NotesPeriod &period);
    QDate rowDate() const { return m_row.date(); }

    // Writes the notes changed since load() into the loaded row and commits.
    // Nothing is written when a note is too long, or when another desk saved
    // one of those notes meanwhile: the message is returned instead.
    QString save(const QStringList &notes);

    // The notes' text into the December row of the year before `year`
    // (made when missing), replacing what it held; the message when too long.
    QString saveEcd(const QStringList &notes, int year);

private:
    // The first row of the company within the dates; one dated `made` when
    // there is none.
    QDateTime monthRow(const QDate &from, const QDate &to, const QDate &made);

    Ledger m_ledger;
    QDateTime m_row;
    QStringList m_loaded; // the notes as load() read them
};

} // namespace kx::bookkeeping
