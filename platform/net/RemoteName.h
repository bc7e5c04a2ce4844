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

} // namespace kx::net
