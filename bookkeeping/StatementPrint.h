#pragma once

#include "bookkeeping/StatementSignature.h"

#include <QDate>
#include <QString>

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

// The page header of the income statement and of its comparative: a new
// page unless it is the first of the copy, from line 3; adds 1 to the page.
void printIncomeStatementHeader(StatementPrint &p);

// The signature block at the statement's current line.
void printStatementSignature(StatementPrint &p, const SignatureInput &in);

} // namespace kx::bookkeeping
