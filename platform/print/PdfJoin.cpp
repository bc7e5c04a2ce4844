#include "platform/print/PdfJoin.h"

#include <QFileInfo>
#include <QSaveFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <vector>

namespace kx::print {

namespace {

// A damaged file is refused rather than pieced together: the registry would
// receive a book with pages missing.
std::unique_ptr<QPDF> readPdf(const QString &path)
{
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    pdf->setAttemptRecovery(false);
    pdf->processFile(QFile::encodeName(path).constData());
    return pdf;
}

PdfJoinResult failure(const QString &path, const QString &message)
{
    return {false, path, message};
}

} // namespace

PdfJoinResult joinPdfFiles(const QStringList &inputs, const QString &output)
{
    if (inputs.isEmpty())
        return failure(output, QStringLiteral("Nenhum arquivo para juntar"));
    QPDF joined;
    joined.emptyPDF();
    QPDFPageDocumentHelper pages(joined);
    // The pages copied stay tied to their files until the output is written.
    std::vector<std::unique_ptr<QPDF>> sources;
    for (const QString &input : inputs) {
        const QString name = QFileInfo(input).fileName();
        if (!QFileInfo(input).isFile())
            return failure(input, QStringLiteral("O arquivo \"%1\" não foi encontrado").arg(name));
        try {
            auto source = readPdf(input);
            for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(*source).getAllPages())
                pages.addPage(page, false);
            sources.push_back(std::move(source));
        } catch (const std::exception &) {
            return failure(input, QStringLiteral("O arquivo \"%1\" não é um PDF válido ou está danificado").arg(name));
        }
    }

    std::shared_ptr<Buffer> bytes;
    try {
        QPDFWriter writer(joined);
        writer.setOutputMemory();
        writer.write();
        bytes = writer.getBufferSharedPointer();
    } catch (const std::exception &) {
        return failure(output, QStringLiteral("Não foi possível juntar os arquivos em \"%1\"")
                                   .arg(QFileInfo(output).fileName()));
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(bytes->getBuffer()), qint64(bytes->getSize()))
               != qint64(bytes->getSize())
        || !file.commit())
        return failure(output, QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(output));
    return {true, output, QString()};
}

int pdfPageCount(const QString &path)
{
    try {
        auto pdf = readPdf(path);
        return int(QPDFPageDocumentHelper(*pdf).getAllPages().size());
    } catch (const std::exception &) {
        return -1;
    }
}

} // namespace kx::print
