#pragma once

#include <QString>

class QTextDocument;

// A rich edit's text as an RTF document in the Windows-1252 code page:
// paragraphs, bold, italic, underline and the font size; characters of the
// code page above 127 as \'xx, any other as \uN?. One RTF line for each
// paragraph, the lines separated by CR LF.
QString rtfFromDocument(const QTextDocument &document);

