#pragma once

#include <QString>

// The checkout's folders are known only to this library, not to each test's
// objects: a second checkout then compiles no test again.
namespace kx::test {
QString sourceDir();   // root of the sources
QString fixturesDir(); // tests/fixtures
QString programDir();  // where the program and its shipped files are built
}
