#pragma once

#include "bookkeeping/StatementSignature.h"

#include <QDate>
#include <QString>

#include <functional>

namespace kx::print {
class TextPrintJob;
}

// What the text statements of a closed period share while they print: the
// job and its current line, the margin, the page number the next header
// prints, the period and the company they head their pages with.
namespace kx::bookkeeping {

// The company's heading data (O_EMPRESA).
struct StatementCompany
{
    QString name;       // RAZAO_SOCIAL
    QString cnpj;       // CPF_CNPJ
    QString stateRegistration; // INSCRICAO_ESTADUAL
    QString registry;   // RJUNTA
    QString registryPlace; // LOCALREG
    QDate registryDate; // DTJUNTA
    QString street, number, complement, district, city, state, zip;
};

struct StatementPrint
{
    explicit StatementPrint(kx::print::TextPrintJob &printJob)
        : job(printJob)
    {
    }

    kx::print::TextPrintJob &job;
    int line = 1;
    QString margin = QString(10, QLatin1Char(' '));
    int page = 2;       // printed by the next header, which adds 1
    int firstPage = 2;  // the first page of every copy ("Número Próxima Página :")
    bool comparative = false; // report mode "S"

    int year = 0;
    int firstMonth = 1, finalMonth = 12;
    QDate periodEnd; // the last day of the final month, or the end of activities
    QString firstMonthName, finalMonthName;
    bool digitalFile = false; // the digital book's copy carries no page number
    bool address = true;      // "Imprime Endereço da Demonstração e do Balanço ?"
    StatementCompany company;

    // Places a text at the current line from `column`; the line stays.
    void place(int column, const QString &text, bool red = false);
    // Places margin + text at column 1 and moves to the next line.
    void put(const QString &text = QString());
};

// An amount as the statements print it: thousands dots, two decimals, cut
// to 18 characters and right-aligned in 18.
QString statementAmount(double value);

// A title padded with blanks or cut to `width`.
QString statementTitle(const QString &title, int width);

// An amount of a balance: |value| as statementAmount, then " D" for a debit
// (positive) or " C" for a credit.
QString signedStatementAmount(double value);

// Pieces of the statements' page headers.
// A new page unless the page is the first of the copy; the header goes on
// from line 3. True on the first page.
bool startStatementPage(StatementPrint &p);
// The title padded or cut to `width`, then the page number unless the copy is
// the digital book's.
void printStatementTitle(StatementPrint &p, const QString &title, int width);
// "ENCERRADO EM ..." / "ENCERRADO NO PERIODO DE ..." for the period.
QString statementPeriod(const StatementPrint &p);
// Company name, CNPJ and state registration, registry; on the first page
// the address when asked for.
void printStatementCompany(StatementPrint &p, bool first);
// The comparatives' column heading at column 61: the year, `gap` blanks, the
// year before, then `after`.
void printStatementYears(StatementPrint &p, int gap, const QString &after = QString());

// The page header of the income statement and of its comparative: a new
// page unless it is the first of the copy, from line 3; adds 1 to the page.
void printIncomeStatementHeader(StatementPrint &p);

// Each copy on a page of its own, numbered from the first page again, by
// `copy`. Returns the page number after the last one printed.
int printStatementCopies(StatementPrint &p, int copies, const std::function<void()> &copy);

// The signature block at the statement's current line.
void printStatementSignature(StatementPrint &p, const SignatureInput &in);

} // namespace kx::bookkeeping
