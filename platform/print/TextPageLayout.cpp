#include "platform/print/TextPageLayout.h"

#include "platform/print/TextPrintJob.h"

namespace kx::print {

TextPageLayout::TextPageLayout(TextPrintJob &job)
    : m_job(job)
{
}

int TextPageLayout::lastLine() const
{
    return m_lastLine > 0 ? m_lastLine : m_job.linesPerPage();
}

void TextPageLayout::start()
{
    start(m_topLine);
}

void TextPageLayout::start(int line)
{
    m_job.open();
    m_started = true;
    m_page = m_firstPage;
    m_line = line;
    writeHeader();
}

void TextPageLayout::startCopy()
{
    if (!m_started) {
        start();
        return;
    }
    m_job.newPage();
    m_page = m_firstPage;
    m_line = m_topLine;
    writeHeader();
}

QString TextPageLayout::pageNumber(int digits) const
{
    return QString::number(m_page).rightJustified(digits, QLatin1Char('0'));
}

void TextPageLayout::writeHeader()
{
    if (!m_header)
        return;
    // A header is never broken: it would start a page inside itself.
    m_inHeader = true;
    try {
        m_header(*this);
    } catch (...) {
        m_inHeader = false;
        throw;
    }
    m_inHeader = false;
}

void TextPageLayout::place(int column, const QString &text, bool bold)
{
    if (!m_inHeader && m_line > lastLine())
        newPage();
    m_job.print(m_line, column, text, bold);
}

void TextPageLayout::put(const QString &text, bool bold)
{
    place(1, text, bold);
    ++m_line;
}

void TextPageLayout::newPage()
{
    if (!m_started) {
        start();
        return;
    }
    m_job.newPage();
    ++m_page;
    m_line = m_topLine;
    writeHeader();
}

bool TextPageLayout::newPageIfPast(int line)
{
    if (m_line <= line)
        return false;
    newPage();
    return true;
}

bool TextPageLayout::keepTogether(int lines)
{
    if (m_line + lines <= lastLine())
        return false;
    newPage();
    return true;
}

} // namespace kx::print
