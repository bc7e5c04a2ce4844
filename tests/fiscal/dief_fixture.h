#pragma once

// The books fixture uses the fiscal form's edits without including them.
#include <QLineEdit>
#include "tests/support/TestPaths.h"

#include "tests/fiscal/livros_fixture.h"

// A golden file of the state declaration's outputs.
inline QByteArray goldenDief(const char *nome)
{
    return leArquivo((kx::test::fixturesDir() + QStringLiteral("/fiscal/")) + QLatin1String(nome));
}
