#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every text file the system reads and writes.
// Qt ships no codec for it, so the table is our own.
namespace kx::win1252 {

// Characters with no Windows-1252 byte become '?'.
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

// The code page byte of a character, or -1 when it has none.
int byteOf(QChar ch);

// True when every character of the text has a Windows-1252 byte.
bool canEncode(const QString &text);

} // namespace kx::win1252
