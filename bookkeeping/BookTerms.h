#pragma once

#include "bookkeeping/StatementSignature.h"
#include "bookkeeping/SupplierBalanceList.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace kx::print {
class TextPrintJob;
}

// The opening and closing terms of the books a company files, and the
// authentication term of the digital journal: one page of 88 lines at 12
// characters per inch, signed by the partners and the office's accountant.
namespace kx::bookkeeping {

// A: the digital journal's authentication term; B: the general books;
// C: the fiscal books.
enum class TermLayout { A, B, C };

struct TermBook
{
    QString item; // as the form lists it
    QString name; // printed on the term
    TermLayout layout;
};

// The twelve books in the order of the form's list.
const QVector<TermBook> &termBooks();
inline constexpr int TermJournal = 0;
inline constexpr int TermLedger = 1;
inline constexpr int TermInventory = 8;
inline constexpr int TermEmployees = 9;
// No book chosen prints as a general book.
TermLayout termLayout(int book);
// The fiscal books, whose closing term may name the last entry.
inline bool isFiscalTermBook(int book) { return book > 2; }

// How the registration number is worded, and the start and form of the term
// that go with it: a commercial registry (numbers beginning "32" or "33")
// or a notary's office.
struct RegistryWording
{
    QString wording; // Edit4
    int start = 0;   // RadioGroup4
    int form = 0;    // RadioGroup3
};
RegistryWording registryWording(const QString &rjunta);
inline const QString TermDateWording = QStringLiteral("DATA DO ARQUIVAMENTO DOS ATOS CONSTITUTIVOS: ");

// The journal's last page: the pages of the journal, the income statement
// and the balance sheet last printed, each only when above zero.
int journalLastPage(const QVariant &journal, const QVariant &incomeStatement, const QVariant &balanceSheet);
// The journal's book as filed: the opening term is page 1, the journal and
// its statements run to their last page, the closing term is the page after
// it. Its own page, which is also the book's page count; 0 while nothing
// was printed.
int closingTermPage(int journalLastPage);

// The last page in words as the form shows it beside the box: no leading
// connective, no currency.
QString lastPageWords(double page);
// A count as the terms print it: in words, upper case, without the leading
// connective of counts below one thousand; feminine for pages.
QString termWords(double count, bool masculine = false);

// The three lines of further declarations the form offers for a year.
QStringList termExtraLines(const QString &year);

struct TermCompany
{
    PartyRecord party;
    QString municipalRegistration; // INSCRICAO_MUNICIPAL
    QString registration;          // RJUNTA
    QString registrationDate;      // DTJUNTA, dd/mm/yyyy or empty
};

// What the form's boxes hold when "Imprimir / Visualizar" is pressed.
struct TermInput
{
    int book = -1; // index in termBooks(), -1 none
    bool closing = false;
    QString startText; // chosen item of " Inicio do Termo"
    QString formText;  // chosen item of " Forma do Termo"
    QString year;      // the term's year box
    QString bookYear;  // the year of the period lines
    QString bookName;  // "Nome do Livro :"
    QString openingDate, closingDate; // dd/mm/yyyy
    QString lastEntry; // "Último lancamento efetuado em :", as shown
    QString order, first, last;
    QString registryWording, dateWording; // Edit4, Edit5
    bool digitalFile = false;              // no page-number line
    bool extraLines = false;               // the declaration lines below
    QStringList extra;
    TermCompany company;
    QList<Signer> partners; // in their order, signing or not
    Accountant accountant;
};

// Every box the print converts, checked before anything is printed; throws
// BookFieldError naming the box.
void checkTermInput(const TermInput &in);

// The job's page: 88 lines of 96 columns, 8 lines and 12 characters per
// inch, accents folded.
void setUpTermJob(kx::print::TextPrintJob &job);

// Checks the input, opens the job and places the term; signatures that do
// not fit go on to a new page from line 9.
void writeTerm(kx::print::TextPrintJob &job, const TermInput &in);

// "TA.PDF" for an opening term, "TE.PDF" for a closing one.
QString termPdfName(bool closing);

} // namespace kx::bookkeeping
