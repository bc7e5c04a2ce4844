#include "platform/print/TextPrintJob.h"

#include "platform/print/Printer.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringEncoder>

namespace kx::print {

namespace {

// Epson ESC/P codes.
constexpr char ESC = '\x1b';
const QByteArray kInit = QByteArray() + ESC + '@';
const QByteArray kEightLpi = QByteArray() + ESC + '0';
const QByteArray kSixLpi = QByteArray() + ESC + '2';
const QByteArray kBoldOn = QByteArray() + ESC + 'E';
const QByteArray kBoldOff = QByteArray() + ESC + 'F';
const QByteArray kPica = QByteArray() + ESC + 'P';  // 10 cpi
const QByteArray kElite = QByteArray() + ESC + 'M'; // 12 cpi
constexpr char kCondensedOn = '\x0f';               // 10 -> 17, 12 -> 20 cpi
constexpr char kCondensedOff = '\x12';
constexpr char kFormFeed = '\x0c';

QByteArray pitchCodes(int cpi)
{
    switch (cpi) {
    case 10: return kPica + kCondensedOff;
    case 12: return kElite + kCondensedOff;
    case 17: return kPica + kCondensedOn;
    default: return kElite + kCondensedOn; // 20
    }
}

// Characters the code page lacks become '?', never dropped, so columns hold.
QByteArray encodeIn(const char *codec, const QString &text)
{
    QStringEncoder encoder(codec);
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        QByteArray b = encoder.encode(QStringView(&c, 1));
        if (encoder.hasError() || b.size() != 1) {
            encoder = QStringEncoder(codec);
            out += '?';
        } else {
            out += b;
        }
    }
    return out;
}

QString cellsText(const QVector<TextCell> &cells)
{
    QString s;
    s.reserve(cells.size());
    for (const TextCell &c : cells)
        s += c.ch;
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// The page's cells with its rules drawn in characters where nothing was printed.
QVector<QVector<TextCell>> cellsWithRules(const TextPage &page)
{
    QVector<QVector<TextCell>> lines = page.lines;
    auto mark = [&lines](int line, int column, QChar ch) {
        QVector<TextCell> &cells = lines[line - 1];
        if (cells.size() < column)
            cells.resize(column);
        TextCell &cell = cells[column - 1];
        if (cell.ch == QLatin1Char(' '))
            cell.ch = ch;
        else if ((cell.ch == QLatin1Char('-') && ch == QLatin1Char('|'))
                 || (cell.ch == QLatin1Char('|') && ch == QLatin1Char('-')))
            cell.ch = QLatin1Char('+');
    };
    // Ends and crossings become "+": draw every rule, then mark the ends.
    for (const TextRule &r : page.rules)
        for (int i = r.from; i <= r.to; ++i)
            r.horizontal ? mark(r.at, i, QLatin1Char('-')) : mark(i, r.at, QLatin1Char('|'));
    for (const TextRule &r : page.rules) {
        for (int end : {r.from, r.to}) {
            QVector<TextCell> &cells = r.horizontal ? lines[r.at - 1] : lines[end - 1];
            TextCell &cell = cells[(r.horizontal ? end : r.at) - 1];
            if (cell.ch == QLatin1Char('-') || cell.ch == QLatin1Char('|'))
                cell.ch = QLatin1Char('+');
        }
    }
    return lines;
}

constexpr double kUnitsPerInch = 720.0; // painting units: 1/720 inch
constexpr double kMarginInches = 0.25;

} // namespace

QString foldAccents(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == 0x00AA) { out += QLatin1Char('a'); continue; }             // ª
        if (u == 0x00BA || u == 0x00B0) { out += QLatin1Char('o'); continue; } // º °
        if (u < 0x80) { out += c; continue; }
        const QString d = QString(c).normalized(QString::NormalizationForm_D);
        if (d.size() > 1 && d.at(0).unicode() < 0x80) {
            QString base;
            for (QChar x : d)
                if (x.category() != QChar::Mark_NonSpacing)
                    base += x;
            out += base;
        } else {
            out += c;
        }
    }
    return out;
}

TextPrintJob::TextPrintJob() = default;

void TextPrintJob::setLinesPerPage(int lines)
{
    if (lines < 1)
        throw PrintError(QStringLiteral("Quantidade de linhas por página inválida: %1").arg(lines));
    m_linesPerPage = lines;
}

void TextPrintJob::setColumns(int columns)
{
    if (columns < 1)
        throw PrintError(QStringLiteral("Quantidade de colunas inválida: %1").arg(columns));
    m_columns = columns;
}

void TextPrintJob::setLinesPerInch(int lpi)
{
    if (lpi != 6 && lpi != 8)
        throw PrintError(QStringLiteral("Linhas por polegada inválidas: %1 (6 ou 8)").arg(lpi));
    m_linesPerInch = lpi;
}

void TextPrintJob::setCharsPerInch(int cpi)
{
    if (cpi != 10 && cpi != 12 && cpi != 17 && cpi != 20)
        throw PrintError(QStringLiteral("Caracteres por polegada inválidos: %1 (10, 12, 17 ou 20)").arg(cpi));
    m_charsPerInch = cpi;
    if (m_open && !m_pages.isEmpty()) {
        TextPage &current = m_pages.last();
        bool empty = true;
        for (const auto &line : current.lines)
            if (!line.isEmpty()) { empty = false; break; }
        if (empty)
            current.charsPerInch = cpi;
    }
}

void TextPrintJob::setCopies(int copies)
{
    m_copies = copies < 1 ? 1 : copies;
}

TextPage TextPrintJob::makePage() const
{
    TextPage page;
    page.charsPerInch = m_charsPerInch;
    page.lines.resize(m_linesPerPage);
    return page;
}

void TextPrintJob::open()
{
    m_pages.clear();
    m_pages.append(makePage());
    m_open = true;
}

void TextPrintJob::requireOpen() const
{
    if (m_pages.isEmpty())
        throw PrintError(QStringLiteral("O relatório não foi aberto"));
}

QString TextPrintJob::outputText(const QString &text) const
{
    return m_foldAccents ? kx::print::foldAccents(text) : text;
}

void TextPrintJob::requireWritable() const
{
    if (!m_open)
        throw PrintError(QStringLiteral("O relatório não foi aberto"));
}

void TextPrintJob::checkLine(int line) const
{
    if (line < 1 || line > m_linesPerPage)
        throw PrintError(QStringLiteral("Linha %1 fora da página (1 a %2)").arg(line).arg(m_linesPerPage));
}

void TextPrintJob::checkColumn(int column) const
{
    if (column < 1 || column > m_columns)
        throw PrintError(QStringLiteral("Coluna %1 fora da página (1 a %2)").arg(column).arg(m_columns));
}

void TextPrintJob::print(int line, int column, const QString &text, bool bold, Ink ink)
{
    requireWritable();
    checkLine(line);
    checkColumn(column);

    const QString out = outputText(text);
    QVector<TextCell> &cells = m_pages.last().lines[line - 1];
    const int end = column - 1 + out.size();
    if (cells.size() < end)
        cells.resize(end);
    for (int i = 0; i < out.size(); ++i) {
        QChar c = out.at(i);
        // Control characters would move the print head; keep the grid intact.
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
        cells[column - 1 + i] = TextCell{c, bold, ink};
    }
}

void TextPrintJob::horizontalRule(int line, int fromColumn, int toColumn)
{
    requireWritable();
    checkLine(line);
    checkColumn(fromColumn);
    checkColumn(toColumn);
    m_pages.last().rules.append(TextRule{true, line, std::min(fromColumn, toColumn), std::max(fromColumn, toColumn)});
}

void TextPrintJob::verticalRule(int column, int fromLine, int toLine)
{
    requireWritable();
    checkColumn(column);
    checkLine(fromLine);
    checkLine(toLine);
    m_pages.last().rules.append(TextRule{false, column, std::min(fromLine, toLine), std::max(fromLine, toLine)});
}

void TextPrintJob::box(int topLine, int leftColumn, int bottomLine, int rightColumn)
{
    checkLine(topLine);
    checkLine(bottomLine);
    checkColumn(leftColumn);
    checkColumn(rightColumn);
    horizontalRule(topLine, leftColumn, rightColumn);
    horizontalRule(bottomLine, leftColumn, rightColumn);
    verticalRule(leftColumn, topLine, bottomLine);
    verticalRule(rightColumn, topLine, bottomLine);
}

void TextPrintJob::newPage()
{
    requireWritable();
    m_pages.append(makePage());
}

QString TextPrintJob::lineText(int page, int line) const
{
    return cellsText(m_pages.at(page - 1).lines.at(line - 1));
}

QString TextPrintJob::plainText() const
{
    QString out;
    for (int p = 0; p < m_pages.size(); ++p) {
        const auto &lines = m_pages.at(p).lines;
        int count = lines.size();
        if (!m_fillLastPage && p == m_pages.size() - 1) {
            while (count > 1 && cellsText(lines.at(count - 1)).isEmpty())
                --count;
        }
        for (int i = 0; i < count; ++i) {
            out += cellsText(lines.at(i));
            out += QLatin1String("\r\n");
        }
    }
    return out;
}

QByteArray TextPrintJob::plainTextBytes() const
{
    return encodeIn("windows-1252", plainText());
}

void TextPrintJob::saveText(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(plainTextBytes()) < 0 || !file.commit())
        throw PrintError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(path));
}

QByteArray TextPrintJob::epsonBytes() const
{
    requireOpen();
    QByteArray out = kInit;
    out += m_linesPerInch == 8 ? kEightLpi : kSixLpi;
    if (m_linesPerPage <= 127)
        out += QByteArray() + ESC + 'C' + char(m_linesPerPage);

    int pitch = 0;
    for (int copy = 0; copy < m_copies; ++copy) {
        for (const TextPage &page : m_pages) {
            if (page.charsPerInch != pitch) {
                out += pitchCodes(page.charsPerInch);
                pitch = page.charsPerInch;
            }
            const QVector<QVector<TextCell>> lines = cellsWithRules(page);
            int last = lines.size() - 1;
            while (last >= 0 && cellsText(lines.at(last)).isEmpty())
                --last;
            for (int i = 0; i <= last; ++i) {
                const auto &cells = lines.at(i);
                int used = cells.size();
                while (used > 0 && cells.at(used - 1).ch == QLatin1Char(' '))
                    --used;
                bool bold = false;
                QString run;
                auto flush = [&] {
                    out += encodeIn("IBM850", run);
                    run.clear();
                };
                for (int c = 0; c < used; ++c) {
                    const TextCell &cell = cells.at(c);
                    const bool cellBold = cell.bold && cell.ch != QLatin1Char(' ');
                    if (cellBold != bold && cell.ch != QLatin1Char(' ')) {
                        flush();
                        out += cellBold ? kBoldOn : kBoldOff;
                        bold = cellBold;
                    }
                    run += cell.ch;
                }
                flush();
                if (bold)
                    out += kBoldOff;
                out += "\r\n";
            }
            out += kFormFeed;
        }
    }
    return out;
}

void TextPrintJob::paintPage(int index, QPainter &painter) const
{
    const TextPage &page = m_pages.at(index);
    const double lineHeight = kUnitsPerInch / m_linesPerInch;
    const double cellWidth = kUnitsPerInch / page.charsPerInch;
    const double margin = kMarginInches * kUnitsPerInch;

    painter.save();
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(int(std::min(lineHeight * 0.85, cellWidth / 0.61)));
    font.setHintingPreference(QFont::PreferNoHinting);
    QFont boldFont = font;
    boldFont.setBold(true);
    // Runs are squeezed or stretched so that every glyph fills exactly one
    // cell, which keeps the columns in line and the text whole for readers.
    const QString probe(100, QLatin1Char('M'));
    const double stretch = cellWidth / (QFontMetricsF(font).horizontalAdvance(probe) / probe.size());
    const double boldStretch = cellWidth / (QFontMetricsF(boldFont).horizontalAdvance(probe) / probe.size());
    const QChar blank = QLatin1Char(' ');
    for (int l = 0; l < page.lines.size(); ++l) {
        const auto &cells = page.lines.at(l);
        const double baseline = margin + l * lineHeight + lineHeight * 0.8;
        int c = 0;
        while (c < cells.size()) {
            if (cells.at(c).ch == blank) {
                ++c;
                continue;
            }
            const int start = c;
            const TextCell &first = cells.at(c);
            QString run;
            // A run ends at a change of style or at two blanks in a row.
            while (c < cells.size() && cells.at(c).bold == first.bold && cells.at(c).ink == first.ink
                   && !(cells.at(c).ch == blank && (c + 1 >= cells.size() || cells.at(c + 1).ch == blank))) {
                run += cells.at(c).ch;
                ++c;
            }
            painter.save();
            painter.setFont(first.bold ? boldFont : font);
            painter.setPen(first.ink == Ink::Red ? Qt::red : Qt::black);
            painter.translate(margin + start * cellWidth, baseline);
            painter.scale(first.bold ? boldStretch : stretch, 1);
            painter.drawText(QPointF(0, 0), run);
            painter.restore();
        }
    }
    painter.setPen(QPen(Qt::black, 6));
    auto columnX = [&](int column) { return margin + (column - 0.5) * cellWidth; };
    auto lineY = [&](int line) { return margin + (line - 0.5) * lineHeight; };
    for (const TextRule &r : page.rules) {
        if (r.horizontal)
            painter.drawLine(QPointF(columnX(r.from), lineY(r.at)), QPointF(columnX(r.to), lineY(r.at)));
        else
            painter.drawLine(QPointF(columnX(r.at), lineY(r.from)), QPointF(columnX(r.at), lineY(r.to)));
    }
    painter.restore();
}

void TextPrintJob::paint(QPagedPaintDevice *device) const
{
    requireOpen();
    QPainter painter;
    if (!painter.begin(device))
        throw PrintError(QStringLiteral("Não foi possível iniciar a impressão"));
    painter.setRenderHint(QPainter::TextAntialiasing);

    const double lineHeight = kUnitsPerInch / m_linesPerInch;
    const double margin = kMarginInches * kUnitsPerInch;
    for (int p = 0; p < m_pages.size(); ++p) {
        if (p > 0)
            device->newPage();
        // A printer's page, A4 among them, may be narrower than the job's:
        // shrink to fit and centre across.
        const double pageW = m_columns * kUnitsPerInch / m_pages.at(p).charsPerInch + 2 * margin;
        const double pageH = m_linesPerPage * lineHeight + 2 * margin;
        const double dpiX = device->logicalDpiX();
        const double dpiY = device->logicalDpiY();
        const double scale = std::min({1.0, device->width() / (pageW / kUnitsPerInch * dpiX),
                                       device->height() / (pageH / kUnitsPerInch * dpiY)});
        const double width = pageW / kUnitsPerInch * dpiX * scale;
        painter.resetTransform();
        painter.translate(std::max(0.0, (device->width() - width) / 2), 0);
        painter.scale(dpiX / kUnitsPerInch * scale, dpiY / kUnitsPerInch * scale);
        paintPage(p, painter);
    }
    painter.end();
}

void TextPrintJob::savePdf(const QString &path) const
{
    requireOpen();
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(300);
    writer.setTitle(m_title);
    writer.setCreator(QStringLiteral("Kordex"));
    paint(&writer);
}

void TextPrintJob::close()
{
    requireOpen();
    m_open = false;
    if (m_preview)
        showPreview(*this);
    else if (m_mode == PrinterMode::EpsonText)
        sendRaw(m_port, epsonBytes(), m_title);
    else
        printGraphic(*this);
}

} // namespace kx::print
