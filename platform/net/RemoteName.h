#pragma once

#include <QString>

namespace kx::net {

// A name that came from elsewhere (a server listing, an archive entry)
// reduced to a plain file name: folders of either separator dropped.
// Empty when nothing safe remains (".", "..", control characters).
QString plainFileName(const QString &name);

// True when the text may travel in a protocol command line (no CR, LF or NUL).
bool isSafeCommandArgument(const QString &text);

// Shell-style wildcard ('*', '?'), case-insensitive as the server folders are
// named by Windows users ("Retorno*.TXT").
bool matchesWildcard(const QString &name, const QString &pattern);

// The file a line of a detailed folder listing names: the Unix form
// ("-rw-r--r-- 1 owner group 1234 Dec 15 10:00 name") and the Windows one
// ("12-15-26  10:00AM  1234 name"); any other line is taken whole. Empty for
// the Unix "total" line.
QString listedName(const QString &line);

} // namespace kx::net
