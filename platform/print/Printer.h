#pragma once

#include "platform/print/TextPrintJob.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Where text jobs go: the default printer's mode, the port of kordex_imp.txt,
// raw bytes to a device, a file or a printer queue, and the preview.
namespace kx::print {

// Epson text mode for the dot-matrix models ("EPSON F..." and "EPSON L...",
// any case; printer queues write "_" for the blank); every other printer is
// driven graphically.
PrinterMode printerModeFor(const QString &printerName);
// A few documents drive every printer whose name starts with "EPSON" (any
// case) in text mode.
bool isEpsonPrinter(const QString &printerName);

// The system's default printer name; tests put their own name in place
// (an empty function restores the system's).
QString defaultPrinterName();
using PrinterNameSource = std::function<QString()>;
PrinterNameSource setDefaultPrinterNameSource(PrinterNameSource source);

// The job goes to the default printer: its mode from the printer's name, its
// port the printer's queue.
void useDefaultPrinter(TextPrintJob &job);

// The port named by kordex_imp.txt in the folder given: its first line,
// trimmed; empty when the file is missing.
QString readPrinterPort(const QString &programFolder);

// How a port is reached.
struct PortTarget
{
    enum Kind { File, Queue } kind = File;
    QString name; // the path for File, the queue name for Queue
};
// "LPTn" is the n-th parallel port device, a path is written to directly, a
// Windows share path "\\host\queue" and any other name are printer queues.
PortTarget portTarget(const QString &port);

// Sends the bytes unchanged: written to the device or file, or handed to the
// queue by the raw print command. Throws PrintError on failure.
void sendRaw(const QString &port, const QByteArray &bytes, const QString &title = {});

// The program that prints raw to a queue, run with arguments, never a shell:
// program -d QUEUE -o raw [-t TITLE], the bytes on its standard input.
// Tests replace it; an empty name restores "lp".
QString setRawPrintProgram(const QString &program);

// Shows a finished job. The default asks the dialog service for a print
// preview; an empty function restores it.
using TextPreviewHandler = std::function<void(const TextPrintJob &)>;
TextPreviewHandler setTextPreviewHandler(TextPreviewHandler handler);
void showPreview(const TextPrintJob &job);

// Prints a finished job without preview on the default printer.
void printGraphic(const TextPrintJob &job);

} // namespace kx::print
