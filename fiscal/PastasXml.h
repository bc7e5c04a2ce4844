#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The folders where a company's NF-e and CT-e XML files wait to be imported,
// and the moves that fill them, without widgets.
namespace kx::fiscal {

// NFE_XML/ccccc/yyyy_mm/Entrada (or Saida) under the program folder: the
// company code left-padded with zeros to five, the month of the period end.
QString pastaXml(const QString &pastaPrograma, int codEmp, const QDate &fimPeriodo, bool entrada);

// NFE_XML under the program folder, where the XML downloader leaves its files.
QString pastaCaptura(const QString &pastaPrograma);

// The message of a copy that failed.
QString erroAoCopiar(const QString &origem, const QString &destino);

// Copies over an existing target only once the new copy is whole, so that a
// failed copy leaves the old file in place. False when it failed.
bool copiaSubstituindo(const QString &origem, const QString &destino);

// Moves every "*.xml" file of origem into destino, in the order the file
// system gives them. A file whose name is already in destino, or that can't
// be copied, stays where it is; the messages of those, one each.
QStringList moveXml(const QString &origem, const QString &destino);

} // namespace kx::fiscal
