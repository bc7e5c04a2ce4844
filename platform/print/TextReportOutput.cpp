#include "platform/print/TextReportOutput.h"

#include "platform/db/DbError.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"

namespace kx::print {

bool previewTextReport(const QString &title, const std::function<void(kx::print::TextPrintJob &)> &write,
                       const std::function<void(kx::print::TextPrintJob &)> &afterSave)
{
    return runTextReport(title, true, write, afterSave);
}

bool runTextReport(const QString &title, bool preview, const std::function<void(kx::print::TextPrintJob &)> &write,
                   const std::function<void(kx::print::TextPrintJob &)> &afterSave)
{
    using kx::ui::dialogs;
    using kx::ui::MessageKind;
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setTitle(title);
        job.setPreview(preview);
        write(job);
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
        if (afterSave)
            afterSave(job);
        job.close();
        return true;
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    return false;
}

} // namespace kx::print
