#pragma once

// The books fixture uses the fiscal form's edits without including them.
#include <QLineEdit>

#include "tests/fiscal/livros_fixture.h"

// A golden file of the state declaration's outputs.
inline QByteArray goldenDief(const char *nome)
{
    return leArquivo(QStringLiteral(KORDEX_FIXTURES_DIR "/fiscal/") + QLatin1String(nome));
}
