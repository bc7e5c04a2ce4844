#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <stdexcept>

class QPagedPaintDevice;
class QPainter;

// The text job of the dot-matrix reports: pages of a fixed number of lines and
// columns on which the reports place texts at (line, column), then hand the
// result over as plain text, PDF, raw Epson bytes or a preview. Reports run
// their pages (header, line counter, page number, breaks) through
// TextPageLayout.
namespace kx::print {

// Refused placements, unwritable files, printers that cannot be reached.
class PrintError : public std::runtime_error
{
public:
    explicit PrintError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

enum class PrinterMode { EpsonText, Graphic };

// Red is for graphic output (contra balances, losses); dot-matrix printers
// print it black. One byte, so that a cell takes four: a year's journal holds
// millions of them.
enum class Ink : quint8 { Black, Red };

struct TextCell
{
    QChar ch = QLatin1Char(' ');
    bool bold = false;
    Ink ink = Ink::Black;
};
static_assert(sizeof(TextCell) == 4);

// A rule through the middle of a line (horizontal) or of a column (vertical).
struct TextRule
{
    bool horizontal = true;
    int at = 1;   // the line of a horizontal rule, the column of a vertical one
    int from = 1; // first and last column (horizontal) or line (vertical)
    int to = 1;
};

struct TextPage
{
    int charsPerInch = 12;
    QVector<QVector<TextCell>> lines; // one entry per page line, cells as placed
    QVector<TextRule> rules;
};

class TextPrintJob
{
public:
    TextPrintJob();

    // Page geometry and pitch. Lines per inch: 6 or 8; characters per inch:
    // 10, 12, 17 or 20. A pitch set while the current page is still empty
    // applies to it; otherwise from the next page on.
    void setLinesPerPage(int lines);
    void setColumns(int columns);
    void setLinesPerInch(int lpi);
    void setCharsPerInch(int cpi);
    int linesPerPage() const { return m_linesPerPage; }
    int columns() const { return m_columns; }
    int linesPerInch() const { return m_linesPerInch; }
    int charsPerInch() const { return m_charsPerInch; }

    // Printers without accented letters get them folded; the parameters row
    // decides, the caller passes its answer here.
    void setFoldAccents(bool fold) { m_foldAccents = fold; }
    bool foldAccents() const { return m_foldAccents; }

    // Copies apply to what goes to the printer, not to the saved text or PDF.
    void setCopies(int copies);
    int copies() const { return m_copies; }

    void setTitle(const QString &title) { m_title = title; }
    QString title() const { return m_title; }

    void setMode(PrinterMode mode) { m_mode = mode; }
    PrinterMode mode() const { return m_mode; }

    // The device, file or printer queue that receives the raw bytes.
    void setPort(const QString &port) { m_port = port; }
    QString port() const { return m_port; }

    void setPreview(bool preview) { m_preview = preview; }
    bool preview() const { return m_preview; }

    // Starts a fresh job with one empty page.
    void open();
    bool isOpen() const { return m_open; }

    // Places a text from (line, column), both counted from 1, overwriting what
    // was there. A start outside the page is refused; a text that starts inside
    // and runs past the last column is kept whole.
    void print(int line, int column, const QString &text, bool bold = false, Ink ink = Ink::Black);
    void printBold(int line, int column, const QString &text) { print(line, column, text, true); }

    // Frames of the books: drawn in graphic output and PDF, made of "-", "|"
    // and "+" in the blank cells of the Epson output, absent from the plain
    // text. Positions outside the page are refused.
    void horizontalRule(int line, int fromColumn, int toColumn);
    void verticalRule(int column, int fromLine, int toLine);
    void box(int topLine, int leftColumn, int bottomLine, int rightColumn);

    void newPage();

    int pageCount() const { return m_pages.size(); }
    int currentPage() const { return m_pages.size(); }
    const TextPage &page(int index) const { return m_pages.at(index); }

    // A page line as text, trailing blanks removed (page and line from 1).
    QString lineText(int page, int line) const;

    // Every page, one text line per page line (so each page holds exactly the
    // page length of lines), trailing blanks removed, CR LF after each line.
    // Unfilled, the last page ends at its last line that holds text (one empty
    // line when it holds none), as the personnel documents hand their text on.
    QString plainText() const;
    void setFillLastPage(bool fill) { m_fillLastPage = fill; }
    bool fillLastPage() const { return m_fillLastPage; }

    // plainText() in Windows-1252, the encoding of Editor.txt.
    QByteArray plainTextBytes() const;
    void saveText(const QString &path) const;

    // The raw stream for an Epson dot-matrix printer, all copies.
    QByteArray epsonBytes() const;

    // Draws the pages in a monospaced font, one device page per job page,
    // shrunk to fit and centred across.
    void paint(QPagedPaintDevice *device) const;
    // One page on a painter whose unit is 1/720 inch, margins included.
    void paintPage(int index, QPainter &painter) const;
    // Each job page on an A4 page.
    void savePdf(const QString &path) const;

    // Ends the job: the preview when asked for, otherwise straight to the
    // printer (raw bytes to the port in Epson mode, the default printer in
    // graphic mode).
    void close();

    // The text as it goes out: folded when the job folds accents.
    QString outputText(const QString &text) const;

private:
    void requireOpen() const;     // pages to output
    void requireWritable() const; // open for placing
    void checkLine(int line) const;
    void checkColumn(int column) const;
    TextPage makePage() const;

    int m_linesPerPage = 66;
    int m_columns = 80;
    int m_linesPerInch = 6;
    int m_charsPerInch = 10;
    bool m_foldAccents = true;
    int m_copies = 1;
    QString m_title;
    PrinterMode m_mode = PrinterMode::Graphic;
    QString m_port;
    bool m_preview = true;
    bool m_fillLastPage = true;
    bool m_open = false;
    QVector<TextPage> m_pages;
};

// Accented letters to their plain ones, ordinals and the degree sign to
// letters: what a printer without an accented character set can print.
QString foldAccents(const QString &text);

} // namespace kx::print
