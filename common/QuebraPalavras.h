#pragma once

#include <QString>
#include <QStringList>

// A paragraph word-wrapped at `width`: words kept whole, one blank between
// them; a word longer than the line is cut. An empty paragraph gives one
// empty line.
QStringList QuebraPalavras(const QString &paragraph, int width);
