#pragma once

#include <QString>

#include <functional>

namespace kx::print {

class TextPrintJob;

// The page of a text report: a line counter that runs down the page, the
// header every page starts with, the page number and the page breaks. The
// reports place their lines through it instead of counting lines themselves.
class TextPageLayout
{
public:
    using Header = std::function<void(TextPageLayout &)>;

    // The job's geometry (lines per page, columns) is set before start().
    explicit TextPageLayout(TextPrintJob &job);

    TextPrintJob &job() { return m_job; }

    // The line a page's counter starts at; the header writes from there.
    void setTopLine(int line) { m_topLine = line; }
    int topLine() const { return m_topLine; }
    // The last line lines are placed on; a line placed past it goes to a new
    // page under the header. Unset, the page's last line.
    void setLastLine(int line) { m_lastLine = line; }
    int lastLine() const;
    // Written on every page, the first included, from the top line on.
    void setHeader(Header header) { m_header = std::move(header); }
    void setFirstPage(int number) { m_firstPage = number; }

    // Opens the job and writes the first page's header from the top line, or
    // from `line` when the first page starts elsewhere.
    void start();
    void start(int line);
    // Another copy of the report in the same job: a new page, numbered again
    // from the first page and under the first page's header.
    void startCopy();

    // The number of the current page, and as the headers print it: left
    // padded with zeros to `digits`, never cut.
    int page() const { return m_page; }
    bool firstPage() const { return m_page == m_firstPage; }
    QString pageNumber(int digits = 4) const;

    int line() const { return m_line; }
    void setLine(int line) { m_line = line; }
    void skip(int lines = 1) { m_line += lines; }

    // Places a text on the current line from `column`; the line stays.
    void place(int column, const QString &text, bool bold = false);
    // Places a text from column 1 and moves to the next line.
    void put(const QString &text, bool bold = false);

    // Ends the page: the next one starts at the top line under the header.
    // Before start() it starts the report, so that reports whose every
    // section begins a page ask for a page the same way each time.
    void newPage();
    bool started() const { return m_started; }
    // A new page when the counter is past `line` (the reports' own limits
    // below the last line, as "more than 60 lines used").
    bool newPageIfPast(int line);
    // A new page when the counter would be past the last line after `lines`
    // more lines: blocks that must not be split.
    bool keepTogether(int lines);

private:
    void writeHeader();

    TextPrintJob &m_job;
    Header m_header;
    int m_topLine = 1;
    int m_lastLine = 0;
    int m_firstPage = 1;
    int m_page = 1;
    int m_line = 1;
    bool m_inHeader = false;
    bool m_started = false;
};

} // namespace kx::print
