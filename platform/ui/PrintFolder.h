#pragma once

#include <QString>

#include <functional>

namespace kx::ui {

// The folder the program keeps the documents of the work at hand in (the
// working company's); empty when there is none.
using PrintFolderProvider = std::function<QString()>;

// Installs the provider (an empty one: no folder); returns the previous one.
PrintFolderProvider setPrintFolderProvider(PrintFolderProvider provider);

// A short file name for a printed document of that title: its last part
// after " - ", without "Impressão do", accents or signs, ".pdf" added.
QString shortPdfName(const QString &title);

// The PDF a print of that title is proposed to go to: the short name in the
// provider's folder, which is made when missing; empty without a folder.
QString proposedPdfFile(const QString &title);

} // namespace kx::ui
