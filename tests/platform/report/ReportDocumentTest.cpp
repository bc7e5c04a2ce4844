#include "platform/report/Barcode.h"
#include "platform/report/ReportDocument.h"
#include "tests/support/DeliveryFiles.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kx::report;

namespace {

bool dark(const QImage &img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 128;
}

// The dark pixels' bounding box inside an area of the image.
QRect inkBox(const QImage &img, const QRect &area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(img, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

QString decodeWithZbar(const QImage &img)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("code.png"));
    if (!img.save(png))
        return QStringLiteral("(not saved)");
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png});
    if (!p.waitForFinished(30000))
        return QStringLiteral("(timeout)");
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(ReportBarcode, Interleaved2of5DecodesBackToItsDigits)
{
    const char *codes[] = {
        "23791234500000150009876543210987654321098765",
        "52601815908301661318609139099603082462819482",
        "00000000000000000000000000000000000000000000",
    };
    for (const char *code : codes) {
        const QString digits = QString::fromLatin1(code);
        ReportDocument doc;
        doc.newPage();
        doc.barcodeI25(63, 982, 49, digits);
        const QImage page = doc.pageImage(1, 300);
        // The strip around the code is enough for the reader, and quicker.
        EXPECT_EQ(decodeWithZbar(page.copy(0, 950 * 300 / 96, page.width(), 120 * 300 / 96)), digits);
    }
}

// Start pattern narrow bar, narrow space, narrow bar, narrow space; stop
// pattern wide bar, narrow space, narrow bar; each digit two wide and three
// narrow elements at 3:1.
TEST(ReportBarcode, Interleaved2of5Structure)
{
    const BarcodeModules code = encodeInterleaved2of5(QStringLiteral("1234"));
    ASSERT_TRUE(code.error.isEmpty()) << code.error.toStdString();
    std::string bits;
    for (bool m : code.modules)
        bits += m ? '1' : '0';
    EXPECT_EQ(bits.size(), 4u + 4 * 9 + 5);
    EXPECT_EQ(bits.substr(0, 4), "1010");
    EXPECT_EQ(bits.substr(bits.size() - 5), "11101");
}

TEST(ReportBarcode, DataThatCannotBeEncodedDrawsNothing)
{
    ReportDocument doc;
    doc.newPage();
    doc.barcodeI25(63, 100, 49, QStringLiteral("12A4"));
    EXPECT_TRUE(doc.pageDump(1).contains(QStringLiteral("error:"))) << doc.pageDump(1).toStdString();
    const QImage img = doc.pageImage(1, 96);
    EXPECT_TRUE(inkBox(img, QRect(0, 90, 794, 70)).isNull());
}

TEST(ReportDocument, ShapesAndImagesLandWherePlaced)
{
    ReportDocument doc;
    doc.newPage();
    doc.fill(QRectF(100, 100, 50, 20), QColor(225, 225, 225));
    doc.box(QRectF(200, 100, 50, 20));
    doc.line(QPointF(10, 300), QPointF(310, 300), 1, true);
    doc.line(QPointF(10, 320), QPointF(310, 320));
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    doc.image(QRectF(400, 100, 40, 40), red);
    const QImage img = doc.pageImage(1, 96);

    EXPECT_EQ(img.pixel(125, 110), qRgb(225, 225, 225));
    EXPECT_TRUE(dark(img, 200, 110));
    EXPECT_TRUE(dark(img, 225, 100));
    EXPECT_FALSE(dark(img, 225, 110)); // a box is not filled
    EXPECT_EQ(img.pixel(420, 120), qRgb(255, 0, 0));
    int dotted = 0, solid = 0;
    for (int x = 20; x < 300; ++x) {
        dotted += dark(img, x, 300) ? 1 : 0;
        solid += dark(img, x, 320) ? 1 : 0;
    }
    EXPECT_EQ(solid, 280);
    EXPECT_GT(dotted, 50);
    EXPECT_LT(dotted, 230);
}

TEST(ReportDocument, TextAlignmentAndTurnedText)
{
    const struct { TextAlign align; int x; } cases[] = {
        {TextAlign::Left, 300}, {TextAlign::Right, 500}, {TextAlign::Center, 400},
    };
    ReportFont font;
    font.height = 20;
    for (const auto &c : cases) {
        ReportDocument doc;
        doc.newPage();
        doc.text(c.x, 200, QStringLiteral("VALOR COBRADO"), font, c.align);
        const QRect ink = inkBox(doc.pageImage(1, 96), QRect(0, 190, 794, 40));
        ASSERT_FALSE(ink.isNull());
        const int anchor = c.align == TextAlign::Left ? ink.left()
                         : c.align == TextAlign::Right ? ink.right() : ink.center().x();
        EXPECT_NEAR(anchor, c.x, 3) << int(c.align);
        EXPECT_GE(ink.top(), 200);
        EXPECT_LE(ink.bottom(), 222);
    }

    ReportDocument doc;
    doc.newPage();
    doc.verticalText(QRectF(100, 300, 30, 300), QStringLiteral("AUTENTICAÇÃO MECÂNICA"), font);
    const QRect ink = inkBox(doc.pageImage(1, 96), QRect(90, 290, 60, 320));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), 4 * ink.width());
    EXPECT_LE(ink.bottom(), 600);
    EXPECT_GE(ink.left(), 100);
}

TEST(ReportDocument, JustifiedMemoReachesTheRightEdge)
{
    ReportFont font;
    font.height = 14;
    QFont qf(font.family);
    qf.setPixelSize(font.height);
    const QFontMetricsF fm(qf);
    // Room for three words and most of a fourth: a left-aligned first line
    // stops well short of the edge.
    const double width = fm.horizontalAdvance(QStringLiteral("aaaa bbbb cccc ")) + 0.8 * fm.horizontalAdvance(QStringLiteral("dddd"));
    const QStringList text{QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk")};
    const QRectF rect(100, 100, width, 200);
    const int right = int(rect.right());

    int ends[2];
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Justify};
    for (int i = 0; i < 2; ++i) {
        ReportDocument doc;
        doc.newPage();
        doc.memo(rect, text, font, aligns[i]);
        ends[i] = inkBox(doc.pageImage(1, 96), QRect(90, 100, 600, int(fm.height()))).right();
    }
    EXPECT_LT(ends[0], right - fm.horizontalAdvance(QStringLiteral("dd")));
    EXPECT_NEAR(ends[1], right, 3);
}

TEST(ReportDocument, DumpFollowsTheOriginAndNeedsAPage)
{
    ReportDocument doc;
    EXPECT_THROW(doc.text(0, 0, QStringLiteral("x")), ReportError);
    doc.newPage();
    doc.setOrigin(QPointF(10, 20));
    doc.box(QRectF(1, 2, 3, 4));
    doc.text(5, 5, QStringLiteral("Vencimento"), {}, TextAlign::Right);
    doc.memo(QRectF(0, 0, 100, 30), {QStringLiteral("a"), QStringLiteral("b")}, {}, TextAlign::Justify);
    doc.line(QPointF(0, 0), QPointF(50, 0), 1, true);
    doc.setOrigin(QPointF());
    doc.fill(QRectF(0, 0, 5, 5), QColor(225, 225, 225));
    EXPECT_EQ(doc.dump(), QStringLiteral("page 1\n"
                                         "box 11,22 3x4\n"
                                         "text 15,25 right \"Vencimento\"\n"
                                         "memo 10,20 100x30 justify \"a\" \"b\"\n"
                                         "line 10,20 60,20 dotted\n"
                                         "fill 0,0 5x5 #e1e1e1\n"));
}

// A PDF saved over last month's file asks first, with ".PDF" already on
// the name; declined, or failing half way (a full disk), the old file stays
// byte for byte; confirmed, the new document replaces it.
TEST(ReportDocument, PdfSavedOverAnExistingFileAsksAndNeverLosesIt)
{
    ReportDocument doc;
    for (int p = 0; p < 5; ++p) {
        doc.newPage();
        for (int i = 0; i < 40; ++i)
            doc.text(10, 20 + i * 20, QStringLiteral("Recibo de férias nº %1 linha %2").arg(p).arg(i));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RECIBO.PDF"));
    const QByteArray old("%PDF-1.4 mes passado");
    ASSERT_TRUE(kx::test::writeBytes(path, old));
    const auto readAll = [&] { return kx::test::readBytes(path); };
    kx::test::ScriptedDialogs dialogs;
    dialogs.file(dir.filePath(QStringLiteral("RECIBO"))).answer(kx::ui::Button::No);
    EXPECT_EQ(saveAsPdf(doc, QStringLiteral("RECIBO.PDF"), QStringLiteral("PDF (*.PDF)|*.PDF")), QString());
    EXPECT_EQ(readAll(), old);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(1).text, QStringLiteral("O arquivo %1 já existe. Deseja substituí-lo?").arg(path));

    dialogs.file(path).answer(kx::ui::Button::Yes);
    {
        kx::test::FileSizeLimit disk(2048);
        EXPECT_THROW(saveAsPdf(doc, QStringLiteral("RECIBO.PDF"), QStringLiteral("PDF (*.PDF)|*.PDF")), ReportError);
    }
    EXPECT_EQ(readAll(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("RECIBO.PDF")});

    dialogs.file(path).answer(kx::ui::Button::Yes);
    EXPECT_EQ(saveAsPdf(doc, QStringLiteral("RECIBO.PDF"), QStringLiteral("PDF (*.PDF)|*.PDF")), path);
    EXPECT_TRUE(readAll().startsWith("%PDF-"));
    EXPECT_GT(readAll().size(), 2048);
}
