#include "platform/print/Printer.h"

#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

namespace kx::print {

namespace {

PrinterNameSource &nameSource()
{
    static PrinterNameSource source;
    return source;
}

QString &rawProgram()
{
    static QString program = QStringLiteral("lp");
    return program;
}

TextPreviewHandler &previewHandler()
{
    static TextPreviewHandler handler;
    return handler;
}

} // namespace

PrinterMode printerModeFor(const QString &printerName)
{
    const QString head = printerName.left(7).toUpper().replace(QLatin1Char('_'), QLatin1Char(' '));
    if (head == QLatin1String("EPSON F") || head == QLatin1String("EPSON L"))
        return PrinterMode::EpsonText;
    return PrinterMode::Graphic;
}

bool isEpsonPrinter(const QString &printerName)
{
    return printerName.left(5).toUpper() == QLatin1String("EPSON");
}

QString defaultPrinterName()
{
    if (nameSource())
        return nameSource()();
    return QPrinterInfo::defaultPrinterName();
}

PrinterNameSource setDefaultPrinterNameSource(PrinterNameSource source)
{
    PrinterNameSource previous = std::move(nameSource());
    nameSource() = std::move(source);
    return previous;
}

void useDefaultPrinter(TextPrintJob &job)
{
    const QString name = defaultPrinterName();
    job.setMode(printerModeFor(name));
    job.setPort(name);
}

QString readPrinterPort(const QString &programFolder)
{
    QFile file(QDir(programFolder).filePath(QStringLiteral("kordex_imp.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readLine()).trimmed();
}

PortTarget portTarget(const QString &port)
{
    const QString name = port.trimmed();
    static const QRegularExpression lpt(QStringLiteral("^LPT([1-9])$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto m = lpt.match(name);
    if (m.hasMatch())
        return {PortTarget::File, QStringLiteral("/dev/lp%1").arg(m.captured(1).toInt() - 1)};
    if (name.startsWith(QLatin1String("\\\\"))) {
        const QStringList parts = name.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
        return {PortTarget::Queue, parts.isEmpty() ? QString() : parts.last()};
    }
    if (name.startsWith(QLatin1Char('/')))
        return {PortTarget::File, name};
    return {PortTarget::Queue, name};
}

void sendRaw(const QString &port, const QByteArray &bytes, const QString &title)
{
    const PortTarget target = portTarget(port);
    if (target.name.isEmpty())
        throw PrintError(QStringLiteral("Porta da impressora não definida"));

    if (target.kind == PortTarget::File) {
        QFile file(target.name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            throw PrintError(QStringLiteral("Não foi possível imprimir em %1: %2").arg(target.name, file.errorString()));
        return;
    }

    QStringList args{QStringLiteral("-d"), target.name, QStringLiteral("-o"), QStringLiteral("raw")};
    if (!title.isEmpty())
        args << QStringLiteral("-t") << title;
    QProcess process;
    process.start(rawProgram(), args);
    if (!process.waitForStarted())
        throw PrintError(QStringLiteral("Não foi possível executar %1").arg(rawProgram()));
    process.write(bytes);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw PrintError(QStringLiteral("A impressora %1 recusou a impressão: %2")
                             .arg(target.name, QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
}

QString setRawPrintProgram(const QString &program)
{
    QString previous = rawProgram();
    rawProgram() = program.isEmpty() ? QStringLiteral("lp") : program;
    return previous;
}

TextPreviewHandler setTextPreviewHandler(TextPreviewHandler handler)
{
    TextPreviewHandler previous = std::move(previewHandler());
    previewHandler() = std::move(handler);
    return previous;
}

void showPreview(const TextPrintJob &job)
{
    if (previewHandler()) {
        previewHandler()(job);
        return;
    }
    kx::ui::dialogs().preview(job.title(), [&job](QPrinter *printer) { job.paint(printer); });
}

void printGraphic(const TextPrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString name = defaultPrinterName();
    if (!name.isEmpty())
        printer.setPrinterName(name);
    if (!printer.isValid())
        throw PrintError(QStringLiteral("Nenhuma impressora disponível"));
    printer.setDocName(job.title());
    printer.setCopyCount(job.copies());
    job.paint(&printer);
}

} // namespace kx::print
