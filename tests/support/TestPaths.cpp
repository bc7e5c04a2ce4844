#include "tests/support/TestPaths.h"

namespace kx::test {
QString sourceDir() { return QStringLiteral(KORDEX_SOURCE_DIR); }
QString fixturesDir() { return QStringLiteral(KORDEX_SOURCE_DIR "/tests/fixtures"); }
QString programDir() { return QStringLiteral(KORDEX_PROGRAM_DIR); }
}
