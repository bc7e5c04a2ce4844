#pragma once

#include <QString>

#include <functional>

namespace kx::print {

class TextPrintJob;

// Runs a text report of a form on a job for the default printer, saves it to
// Editor.txt in the program folder and shows the preview. `write` sets the page up and places the text; `afterSave` (PDF
// copies) runs before the preview. Printing and database failures are shown;
// false then, and nothing after the failure runs.
bool previewTextReport(const QString &title, const std::function<void(kx::print::TextPrintJob &)> &write,
                       const std::function<void(kx::print::TextPrintJob &)> &afterSave = {});
// The same, straight to the printer when preview is false.
bool runTextReport(const QString &title, bool preview, const std::function<void(kx::print::TextPrintJob &)> &write,
                   const std::function<void(kx::print::TextPrintJob &)> &afterSave = {});

} // namespace kx::print
