#include "platform/print/PdfJoin.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <gtest/gtest.h>

using namespace kx::print;

namespace {

// A PDF with one page of each size, in order.
void makePdf(const QString &path, const QList<QPageSize::PageSizeId> &sizes)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(sizes.first()));
    QPainter painter(&writer);
    for (int i = 0; i < sizes.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(QPageSize(sizes[i]));
            writer.newPage();
        }
        painter.drawText(100, 100, QStringLiteral("página %1").arg(i + 1));
    }
}

// The width of each page's media box, in points, read back with the library.
QList<int> pageWidths(const QString &path)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    QList<int> widths;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle box = page.getAttribute("/MediaBox", false);
        widths << qRound(box.getArrayItem(2).getNumericValue() - box.getArrayItem(0).getNumericValue());
    }
    return widths;
}

int width(QPageSize::PageSizeId id)
{
    return QPageSize(id).sizePoints().width();
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PdfJoinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        makePdf(file("TA.PDF"), {QPageSize::A4});
        makePdf(file("DI DO ANO.PDF"), {QPageSize::A5, QPageSize::A6, QPageSize::Letter});
        makePdf(file("TE.PDF"), {QPageSize::A3});
    }

    QString file(const char *name) const { return QDir(dir.path()).filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PdfJoinTest, PagesFollowTheOrderOfTheFilesWhateverTheirNames)
{
    const PdfJoinResult r = joinPdfFiles({file("TA.PDF"), file("DI DO ANO.PDF"), file("TE.PDF")}, file("AD.PDF"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(pdfPageCount(file("AD.PDF")), 5);
    EXPECT_EQ(pageWidths(file("AD.PDF")), (QList<int>{width(QPageSize::A4), width(QPageSize::A5), width(QPageSize::A6),
                                                       width(QPageSize::Letter), width(QPageSize::A3)}));

    // Another order, and a file taken twice.
    ASSERT_TRUE(joinPdfFiles({file("TE.PDF"), file("TA.PDF"), file("TE.PDF")}, file("AD.PDF")).ok);
    EXPECT_EQ(pageWidths(file("AD.PDF")),
              (QList<int>{width(QPageSize::A3), width(QPageSize::A4), width(QPageSize::A3)}));
}

TEST_F(PdfJoinTest, AMissingOrDamagedFileIsNamedAndNothingIsWritten)
{
    QFile damaged(file("DR.PDF"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytes(file("TA.PDF")).left(300));
    damaged.close();
    QFile text(file("BL.PDF"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("isto nao e um pdf\n");
    text.close();

    const struct { const char *input; const char *message; } cases[] = {
        {"RZ.PDF", "O arquivo \"RZ.PDF\" não foi encontrado"},
        {"DR.PDF", "O arquivo \"DR.PDF\" não é um PDF válido ou está danificado"},
        {"BL.PDF", "O arquivo \"BL.PDF\" não é um PDF válido ou está danificado"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        const PdfJoinResult fresh = joinPdfFiles({file("TA.PDF"), file(c.input)}, file("NOVO.PDF"));
        EXPECT_FALSE(fresh.ok);
        EXPECT_EQ(fresh.file, file(c.input));
        EXPECT_EQ(fresh.message, QString::fromUtf8(c.message));
        EXPECT_FALSE(QFile::exists(file("NOVO.PDF")));

        // An earlier joined file stays as it was.
        const QByteArray before = bytes(file("TE.PDF"));
        const PdfJoinResult over = joinPdfFiles({file(c.input), file("TA.PDF")}, file("TE.PDF"));
        EXPECT_FALSE(over.ok);
        EXPECT_EQ(bytes(file("TE.PDF")), before);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5); // no temporary file left
}

TEST_F(PdfJoinTest, AnOutputThatCannotBeWrittenIsNamed)
{
    const QString output = file("SEM PASTA/AD.PDF");
    const PdfJoinResult r = joinPdfFiles({file("TA.PDF")}, output);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.file, output);
    EXPECT_TRUE(r.message.contains(output));
    EXPECT_EQ(pdfPageCount(file("NADA.PDF")), -1);
}
