#include "platform/print/Printer.h"
#include "tests/support/TestPaths.h"
#include "platform/print/TextPrintJob.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace kx::print;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

TextPrintJob smallJob(int lines, int columns, int lpi = 6, int cpi = 10, bool fold = true)
{
    TextPrintJob job;
    job.setLinesPerPage(lines);
    job.setColumns(columns);
    job.setLinesPerInch(lpi);
    job.setCharsPerInch(cpi);
    job.setFoldAccents(fold);
    job.open();
    return job;
}

} // namespace

// The job of the golden file: two pages of 6 lines by 30 columns, folded
// accents, an overprint, bold text, the last column and a text that runs past it.
TEST(TextPrintJob, PlainTextMatchesGoldenFile)
{
    TextPrintJob job = smallJob(6, 30, 8, 12, true);
    job.print(1, 1, QStringLiteral("LISTA DE EMPRESAS"));
    job.print(1, 25, QStringLiteral("Pág 1"));
    job.print(3, 8, QStringLiteral("AÇÃO ºª"));
    job.print(3, 1, QStringLiteral("Cod"));
    job.print(3, 2, QStringLiteral("X"));
    job.printBold(6, 5, QStringLiteral("fim"));
    job.newPage();
    job.print(2, 30, QStringLiteral("Z"));
    job.print(4, 28, QStringLiteral("overrun"));

    const QByteArray golden = readAll((kx::test::fixturesDir() + QStringLiteral("/print/two_pages.txt")));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(job.plainTextBytes(), golden);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Editor.txt"));
    job.saveText(path);
    EXPECT_EQ(readAll(path), golden);
    EXPECT_EQ(job.pageCount(), 2);
    EXPECT_TRUE(job.page(0).lines[5][4].bold);
}

TEST(TextPrintJob, UnfilledLastPageEndsAtItsLastLineOfText)
{
    const struct {
        const char *name;
        std::function<void(TextPrintJob &)> write;
        QString filled, unfilled;
    } cases[] = {
        {"nothing printed", [](TextPrintJob &) {}, QStringLiteral("\r\n\r\n\r\n\r\n"), QStringLiteral("\r\n")},
        {"text on line 2", [](TextPrintJob &j) { j.print(2, 1, QStringLiteral("a")); },
         QStringLiteral("\r\na\r\n\r\n\r\n"), QStringLiteral("\r\na\r\n")},
        {"blank text on line 3", [](TextPrintJob &j) { j.print(3, 1, QStringLiteral("   ")); },
         QStringLiteral("\r\n\r\n\r\n\r\n"), QStringLiteral("\r\n")},
        // only the last page is shortened; an empty last page is one line
        {"new page after the text",
         [](TextPrintJob &j) {
             j.print(1, 2, QStringLiteral("b"));
             j.newPage();
         },
         QStringLiteral(" b\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"), QStringLiteral(" b\r\n\r\n\r\n\r\n\r\n")},
    };
    for (const auto &c : cases) {
        TextPrintJob job = smallJob(4, 10);
        c.write(job);
        EXPECT_EQ(job.plainText(), c.filled) << c.name;
        job.setFillLastPage(false);
        EXPECT_EQ(job.plainText(), c.unfilled) << c.name;
    }
}

TEST(TextPrintJob, UnfoldedTextIsWrittenInWindows1252)
{
    TextPrintJob job = smallJob(1, 20, 6, 10, false);
    job.print(1, 1, QStringLiteral("Ação nº 5 €"));
    EXPECT_EQ(job.plainTextBytes(), QByteArray("A\xe7\xe3o n\xba 5 \x80\r\n"));
}

TEST(TextPrintJob, FoldAccentsTable)
{
    const struct { const char *in; const char *out; } cases[] = {
        {"ÀÁÂÃÇÉÊÍÓÔÕÚ", "AAAACEEIOOOU"},
        {"àáâãçéêíóôõú", "aaaaceeiooou"},
        {"ÈÌÒÙÜÑ", "EIOUUN"},
        {"1º 2ª 30°", "1o 2a 30o"},
        {"plain $&<>;|", "plain $&<>;|"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(foldAccents(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(TextPrintJob, PositionOutsideThePageIsRefused)
{
    const struct { int line; int column; bool refused; } cases[] = {
        {1, 1, false}, {10, 40, false}, {0, 1, true}, {1, 0, true},
        {11, 1, true}, {1, 41, true}, {-3, 5, true},
    };
    for (const auto &c : cases) {
        TextPrintJob job = smallJob(10, 40);
        if (c.refused) {
            EXPECT_THROW(job.print(c.line, c.column, QStringLiteral("x")), PrintError) << c.line << "," << c.column;
            EXPECT_EQ(job.plainText(), QString(QStringLiteral("\r\n")).repeated(10)); // nothing placed
        } else {
            EXPECT_NO_THROW(job.print(c.line, c.column, QStringLiteral("x")));
            EXPECT_EQ(job.lineText(1, c.line), QString(c.column - 1, QLatin1Char(' ')) + QLatin1Char('x'));
        }
    }
}

TEST(TextPrintJob, RefusesWorkOnAJobNotOpen)
{
    TextPrintJob job;
    EXPECT_THROW(job.print(1, 1, QStringLiteral("x")), PrintError);
    EXPECT_THROW(job.newPage(), PrintError);
    EXPECT_THROW(job.epsonBytes(), PrintError);
    EXPECT_THROW(job.setLinesPerInch(7), PrintError);
    EXPECT_THROW(job.setCharsPerInch(15), PrintError);
}

TEST(TextPrintJob, PrinterModeFromTheDefaultPrinterName)
{
    const struct { const char *name; PrinterMode mode; } cases[] = {
        {"EPSON FX-890", PrinterMode::EpsonText},
        {"EPSON LX-300", PrinterMode::EpsonText},
        {"Epson LQ-570", PrinterMode::EpsonText},
        {"EPSON_FX-2190", PrinterMode::EpsonText},
        {"epson lx-350", PrinterMode::EpsonText},
        {"EPSON Stylus", PrinterMode::Graphic},
        {"HP LaserJet", PrinterMode::Graphic},
        {"EPSON", PrinterMode::Graphic},
        {"", PrinterMode::Graphic},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        auto previous = setDefaultPrinterNameSource([name] { return name; });
        EXPECT_EQ(defaultPrinterName(), name);
        EXPECT_EQ(printerModeFor(defaultPrinterName()), c.mode) << c.name;
        TextPrintJob job;
        job.setMode(c.mode == PrinterMode::Graphic ? PrinterMode::EpsonText : PrinterMode::Graphic);
        useDefaultPrinter(job);
        EXPECT_EQ(job.mode(), c.mode) << c.name;
        EXPECT_EQ(job.port(), name);
        setDefaultPrinterNameSource(previous);
    }
}

// Bytes by hand from the Epson ESC/P codes: ESC @ init, ESC 0 / ESC 2 line
// spacing, ESC C n page length, ESC P / ESC M pitch, SI / DC2 condensed,
// ESC E / ESC F bold, CR LF, FF.
TEST(TextPrintJob, EpsonBytesOfASmallJob)
{
    const struct { int lpi; int cpi; int copies; bool bold; QByteArray expected; } cases[] = {
        {6, 10, 1, false, QByteArray("\x1b@" "\x1b" "2" "\x1b" "C\x03" "\x1bP\x12" "  AB\r\nC\r\n\x0c")},
        {8, 12, 1, false, QByteArray("\x1b@" "\x1b" "0" "\x1b" "C\x03" "\x1bM\x12" "  AB\r\nC\r\n\x0c")},
        {8, 17, 1, true, QByteArray("\x1b@" "\x1b" "0" "\x1b" "C\x03" "\x1bP\x0f" "  AB\r\n\x1b" "EC\x1b" "F\r\n\x0c")},
        {6, 20, 2, false, QByteArray("\x1b@" "\x1b" "2" "\x1b" "C\x03" "\x1bM\x0f" "  AB\r\nC\r\n\x0c"
                                     "  AB\r\nC\r\n\x0c")},
    };
    for (const auto &c : cases) {
        TextPrintJob job = smallJob(3, 10, c.lpi, c.cpi);
        job.setCopies(c.copies);
        job.print(1, 3, QStringLiteral("AB"));
        job.print(2, 1, QStringLiteral("C"), c.bold);
        EXPECT_EQ(job.epsonBytes().toHex(' ').toStdString(), c.expected.toHex(' ').toStdString()) << c.lpi << "/" << c.cpi;
    }
}

TEST(TextPrintJob, EpsonBytesSwitchBoldWithinALineAndPitchBetweenPages)
{
    TextPrintJob job = smallJob(2, 20, 6, 20, false);
    job.print(1, 1, QStringLiteral("ab"));
    job.printBold(1, 4, QStringLiteral("CD"));
    job.print(1, 7, QStringLiteral("é"));
    job.newPage();
    job.setCharsPerInch(12); // empty page: takes the new pitch
    job.print(2, 2, QStringLiteral("z"));
    const QByteArray expected("\x1b@" "\x1b" "2" "\x1b" "C\x02" "\x1bM\x0f"
                              "ab \x1b" "ECD \x1b" "F\x82\r\n\x0c"
                              "\x1bM\x12" "\r\n z\r\n\x0c");
    EXPECT_EQ(job.epsonBytes().toHex(' ').toStdString(), expected.toHex(' ').toStdString());
}

TEST(TextPrintJob, PortTargets)
{
    const struct { const char *port; PortTarget::Kind kind; const char *name; } cases[] = {
        {"LPT1", PortTarget::File, "/dev/lp0"},
        {" lpt2 ", PortTarget::File, "/dev/lp1"},
        {"\\\\SERVIDOR\\EPSONFX", PortTarget::Queue, "EPSONFX"},
        {"/dev/usb/lp0", PortTarget::File, "/dev/usb/lp0"},
        {"Epson_LX300", PortTarget::Queue, "Epson_LX300"},
    };
    for (const auto &c : cases) {
        const PortTarget t = portTarget(QString::fromUtf8(c.port));
        EXPECT_EQ(t.kind, c.kind) << c.port;
        EXPECT_EQ(t.name, QString::fromUtf8(c.name)) << c.port;
    }
}

TEST(TextPrintJob, PortFileIsReadTrimmed)
{
    QTemporaryDir dir;
    EXPECT_EQ(readPrinterPort(dir.path()), QString());
    QFile f(dir.filePath(QStringLiteral("kordex_imp.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("  \\\\PC2\\EPSON  ");
    f.close();
    EXPECT_EQ(readPrinterPort(dir.path()), QStringLiteral("\\\\PC2\\EPSON"));
}

TEST(TextPrintJob, ClosingWithoutPreviewSendsEpsonBytesToAFilePort)
{
    QTemporaryDir dir;
    TextPrintJob job = smallJob(4, 20);
    job.setMode(PrinterMode::EpsonText);
    job.setPreview(false);
    job.setPort(dir.filePath(QStringLiteral("port.prn")));
    job.print(2, 3, QStringLiteral("Olá"));
    job.close();
    EXPECT_FALSE(job.isOpen());
    EXPECT_EQ(readAll(job.port()), job.epsonBytes());
    EXPECT_TRUE(readAll(job.port()).contains("Ola\r\n"));
}

TEST(TextPrintJob, RawBytesToAQueueGoThroughTheProgramWithArguments)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("fake-lp"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n"
                "d=$(dirname \"$0\")\n"
                "printf '%s\\n' \"$@\" > \"$d/args\"\n"
                "cat > \"$d/data\"\n"
                "[ \"$2\" = broken ] && { echo 'fila parada' >&2; exit 3; }\n"
                "exit 0\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    const QString previous = setRawPrintProgram(script);
    const QByteArray bytes("\x1b@abc\x0c", 6);

    sendRaw(QStringLiteral("\\\\PC2\\FX890"), bytes, QStringLiteral("Lista; rm -rf"));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("data"))), bytes);
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("args"))), QByteArray("-d\nFX890\n-o\nraw\n-t\nLista; rm -rf\n"));

    try {
        sendRaw(QStringLiteral("broken"), bytes);
        ADD_FAILURE() << "a failing queue must be reported";
    } catch (const PrintError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("fila parada"))) << e.what();
    }
    EXPECT_THROW(sendRaw(QStringLiteral("  "), bytes), PrintError);
    EXPECT_THROW(sendRaw(dir.filePath(QStringLiteral("no/such/folder/port")), bytes), PrintError);
    setRawPrintProgram(previous);
}

TEST(TextPrintJob, ClosingWithPreviewHandsTheJobToThePreview)
{
    int shown = 0;
    QString seen;
    auto previous = setTextPreviewHandler([&](const TextPrintJob &job) {
        ++shown;
        seen = job.lineText(1, 1);
    });
    TextPrintJob job = smallJob(2, 20);
    job.setMode(PrinterMode::EpsonText);
    job.setPort(QStringLiteral("/nonexistent/port")); // must not be touched
    job.print(1, 1, QStringLiteral("prévia"));
    job.close();
    setTextPreviewHandler(previous);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(seen, QStringLiteral("previa"));
}

TEST(TextPrintJob, PdfHoldsTheTextOfEveryPage)
{
    QTemporaryDir dir;
    TextPrintJob job = smallJob(66, 160, 8, 20, false);
    job.print(1, 1, QStringLiteral("FOLHA DE PAGAMENTO"));
    job.printBold(10, 120, QStringLiteral("Ação Contábil"));
    job.newPage();
    job.print(66, 1, QStringLiteral("Segunda página"));
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    job.savePdf(pdf);

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("FOLHA DE PAGAMENTO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ação Contábil"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Segunda página"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2); // one form feed per page

    EXPECT_THROW(job.savePdf(dir.filePath(QStringLiteral("missing/dir/x.pdf"))), PrintError);
}

TEST(TextPrintJob, RulesAreCharactersInEpsonOutputAndAbsentFromPlainText)
{
    TextPrintJob job = smallJob(3, 10);
    job.box(1, 1, 3, 7);
    job.verticalRule(4, 1, 3);
    job.print(2, 2, QStringLiteral("ab"));
    const QByteArray expected("\x1b@" "\x1b" "2" "\x1b" "C\x03" "\x1bP\x12"
                              "+--+--+\r\n|ab|  |\r\n+--+--+\r\n\x0c");
    EXPECT_EQ(job.epsonBytes().toStdString(), expected.toStdString());
    EXPECT_EQ(job.plainText(), QStringLiteral("\r\n ab\r\n\r\n"));

    const struct { int at; int from; int to; } horizontal[] = {{0, 1, 5}, {4, 1, 5}, {1, 0, 5}, {1, 1, 11}};
    for (const auto &o : horizontal)
        EXPECT_THROW(job.horizontalRule(o.at, o.from, o.to), PrintError) << o.at << " " << o.from << " " << o.to;
    const struct { int at; int from; int to; } vertical[] = {{0, 1, 3}, {11, 1, 3}, {1, 0, 3}, {1, 1, 4}};
    for (const auto &o : vertical)
        EXPECT_THROW(job.verticalRule(o.at, o.from, o.to), PrintError) << o.at << " " << o.from << " " << o.to;
    EXPECT_THROW(job.box(1, 1, 4, 5), PrintError);
    EXPECT_EQ(job.page(0).rules.size(), 5); // the refused ones added nothing
}

// At 72 dpi a unit of the painter is 1/720 inch: 10 units a pixel. Page of
// 4 lines at 6 lpi (12 pixels a line) and 10 columns at 10 cpi (7.2 pixels a
// column), after a margin of 18 pixels.
TEST(TextPrintJob, GraphicOutputDrawsRulesAndRedText)
{
    TextPrintJob job = smallJob(4, 10);
    job.horizontalRule(2, 1, 10);
    job.print(4, 1, QStringLiteral("MMMMM"), true, Ink::Red);
    QImage img(int(18 * 2 + 7.2 * 10), 18 * 2 + 12 * 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(0.1, 0.1);
    job.paintPage(0, painter);
    painter.end();

    const int ruleY = 18 + 12 + 6; // middle of line 2
    EXPECT_LT(qGray(img.pixel(50, ruleY)), 128);
    EXPECT_EQ(img.pixel(50, ruleY - 4), qRgb(255, 255, 255));
    int red = 0;
    for (int y = 18 + 36; y < 18 + 48; ++y)
        for (int x = 18; x < 18 + 36; ++x) {
            const QRgb p = img.pixel(x, y);
            red += (qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100) ? 1 : 0;
        }
    EXPECT_GT(red, 10);
}

// Whatever the job's geometry, its PDF pages are A4 (595 x 842 points) with
// the text whole on them.
TEST(TextPrintJob, PdfPagesAreA4)
{
    const struct { int lines; int columns; int lpi; int cpi; } cases[] = {
        {66, 96, 6, 12}, {88, 160, 8, 20}, {66, 80, 6, 10}, {12, 40, 6, 10},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        TextPrintJob job = smallJob(c.lines, c.columns, c.lpi, c.cpi, false);
        const QString last = QStringLiteral("FIM%1").arg(c.columns);
        job.print(1, 1, QStringLiteral("INICIO"));
        job.print(c.lines, c.columns - last.size() + 1, last);
        job.newPage();
        job.print(1, 1, QStringLiteral("PAGINA2"));
        const QString pdf = dir.filePath(QStringLiteral("a4_%1.pdf").arg(c.columns));
        job.savePdf(pdf);

        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("2"), pdf});
        ASSERT_TRUE(info.waitForFinished(30000));
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpression size(QStringLiteral("size: +([0-9.]+) x ([0-9.]+) pts \\(A4\\)"));
        int pages = 0;
        for (auto it = size.globalMatch(out); it.hasNext(); ++pages) {
            const QRegularExpressionMatch m = it.next();
            EXPECT_NEAR(m.captured(1).toDouble(), 595.28, 0.5);
            EXPECT_NEAR(m.captured(2).toDouble(), 841.89, 0.5);
        }
        EXPECT_EQ(pages, 2) << out.toStdString();

        // Every word lies inside the page, the last column's included.
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString &w : {QStringLiteral("INICIO"), last, QStringLiteral("PAGINA2")}) {
            const QRegularExpression box(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                                        "yMax=\"([0-9.]+)\">%1<").arg(w));
            const QRegularExpressionMatch m = box.match(words);
            ASSERT_TRUE(m.hasMatch()) << c.columns << " " << w.toStdString() << words.toStdString();
            EXPECT_GT(m.captured(1).toDouble(), 0) << w.toStdString();
            EXPECT_LT(m.captured(3).toDouble(), 595.28) << w.toStdString();
            EXPECT_LT(m.captured(4).toDouble(), 841.89) << w.toStdString();
        }
    }
}
