#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

// The ECD form's documents from RTF templates: a tag of the template
// ("<#titulo>", "<#data formato=dd/mm/yyyy>") gives way to the form's
// values; the notes of the book pass through it from 2018 on.
namespace kx::bookkeeping {

struct EcdDocumentValues
{
    QString title, user, email;
    QString contactDate; // "dd/mm/yyyy hh:nn" as typed
};

// The text of one tag: "titulo", "usuario", "email", "data" (with its
// "formato" picture, else the date as typed); any other name, capitals
// included, gives nothing. EConvertError for a date that can't be read.
QString ecdTagText(const QString &name, const QHash<QString, QString> &params, const EcdDocumentValues &values);
QString ecdProduce(const QString &templateText, const EcdDocumentValues &values);

// The generated document's path: the folder (a separator added when it
// ends without one), the moment "yyyymmddhhnnsszzz", "_", the title, ".rtf".
QString ecdDocumentName(const QString &folder, const QString &title, const QDateTime &moment);

// Fills the template into the output folder, replacing a file of the same
// name; the path written. EInOutError when the template can't be read or
// the document can't be written, EConvertError for an unreadable date.
QString ecdGenerateDocument(const QString &templatePath, const QString &folder, const EcdDocumentValues &values,
                            const QDateTime &moment);

// A text as lines, without the empty one after a last line break.
QStringList ecdTextLines(const QString &text);

// The lines of a J800 or J801 document as the book carries them, through
// the program folder's richedit2.rtf and richedit.rtf (left in place):
// from 2018 (`values` given) with its tags replaced; before, as saved.
QStringList ecdAttachedDocument(const QString &rtf, const EcdDocumentValues *values);

} // namespace kx::bookkeeping
