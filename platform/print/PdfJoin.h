#pragma once

#include <QString>
#include <QStringList>

namespace kx::print {

// What a join ended with: on failure the file at fault (an input, or the
// output) and the reason, in the user's words.
struct PdfJoinResult
{
    bool ok = false;
    QString file;
    QString message;
};

// Joins the pages of the PDF files, in the order given, into one PDF file.
// Nothing is written unless every input was read: the output is written
// whole or not at all, and an earlier file of that name stays until the new
// one replaces it.
PdfJoinResult joinPdfFiles(const QStringList &inputs, const QString &output);

// The number of pages of a PDF file; -1 when it cannot be read.
int pdfPageCount(const QString &path);

} // namespace kx::print
