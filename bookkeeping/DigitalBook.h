#pragma once

#include "platform/print/PdfJoin.h"

#include <QString>
#include <QStringList>

// The digital book: the PDF copies of a year's books, in the company's
// digital-book folder, joined in the order the registry expects into the
// one file it receives.
namespace kx::bookkeeping {

inline constexpr int DigitalBookBoxes = 10;

inline const QString MsgNenhumArquivo = QStringLiteral("É necessário escolher pelo menos 1 arquivo para juntar");

// "AD_" + the company in 5 digits + "_" + the year.
QString digitalBookName(int company, int year);
// The name typed, with ".PDF" unless it already ends so (any case).
QString digitalBookFileName(const QString &typed);

// Puts a file name into the first empty box of the first nine, or into the
// tenth, replacing what it holds.
void addToDigitalBook(QStringList &boxes, const QString &fileName);

// The legend of the codes of the books' PDF files.
QStringList digitalBookLegend();

// Joins the files named in the boxes, in their order, read from and written
// into the folder. The first box must name a file.
kx::print::PdfJoinResult joinDigitalBook(const QString &folder, const QStringList &boxes, const QString &typedName);

} // namespace kx::bookkeeping
