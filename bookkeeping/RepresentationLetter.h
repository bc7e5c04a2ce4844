#pragma once

#include "bookkeeping/StatementSignature.h"

#include <QDate>
#include <QString>

namespace kx::print {
class TextPrintJob;
}

// The management representation letter of the closing period.
namespace kx::bookkeeping {

struct LetterInput
{
    QString auditor;       // "Nome do auditor :"
    QString auditorAddress;
    int page = 1;
    bool digitalFile = false; // the PDF of the digital book carries no page number
    QString officeName;       // RAZAO_SOCIAL of the parameters row
    SignatureInput signature; // its periodEnd and finalMonthName date the letter
};

// Page geometry of the letter: 66 lines, 96 columns, 6 lpi, 12 cpi.
void setUpLetterJob(kx::print::TextPrintJob &job);

// Opens the job and places the letter; returns the number of its last page
// (every page carries its number, as the first does).
int writeRepresentationLetter(kx::print::TextPrintJob &job, const LetterInput &in);

// The folder of the company's digital book for a year, under the program folder.
QString digitalBookFolder(const QString &programFolder, int company, int year);

} // namespace kx::bookkeeping
