#include "platform/report/ReportDocument.h"
#include "platform/report/MemoHeight.h"

#include "platform/report/Barcode.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDelivery.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace kx::report {

namespace {

QFont qfont(const ReportFont &f)
{
    QFont font(f.family);
    font.setPixelSize(std::max(1, f.height));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

QString num(double v)
{
    return QString::number(v, 'g', 10);
}

QString alignName(TextAlign a)
{
    switch (a) {
    case TextAlign::Right: return QStringLiteral("right");
    case TextAlign::Center: return QStringLiteral("center");
    case TextAlign::Justify: return QStringLiteral("justify");
    default: return QStringLiteral("left");
    }
}

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString pos(const QRectF &r)
{
    return num(r.x()) + QLatin1Char(',') + num(r.y());
}

QString size(const QRectF &r)
{
    return num(r.width()) + QLatin1Char('x') + num(r.height());
}

QStringList splitWords(const QString &s)
{
    return s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Greedy wrap at the width; a word wider than the width stands alone.
QVector<QStringList> wrap(const QString &paragraph, const QFontMetricsF &fm, double width)
{
    QVector<QStringList> lines;
    QStringList current;
    for (const QString &word : splitWords(paragraph)) {
        QStringList trial = current;
        trial << word;
        if (!current.isEmpty() && fm.horizontalAdvance(trial.join(QLatin1Char(' '))) > width) {
            lines << current;
            current = QStringList{word};
        } else {
            current = trial;
        }
    }
    lines << current;
    return lines;
}

void drawMemo(QPainter &p, const ReportElement &e)
{
    const QFont font = qfont(e.font);
    p.setFont(font);
    const QFontMetricsF fm(font);
    double y = e.rect.top() + fm.ascent();
    for (const QString &paragraph : e.lines) {
        const QVector<QStringList> wrapped = wrap(paragraph, fm, e.rect.width());
        for (int i = 0; i < wrapped.size(); ++i) {
            const QStringList &words = wrapped.at(i);
            const QString text = words.join(QLatin1Char(' '));
            const double w = fm.horizontalAdvance(text);
            const bool lastOfParagraph = i == wrapped.size() - 1;
            if (e.align == TextAlign::Justify && !lastOfParagraph && words.size() > 1) {
                double wordsWidth = 0;
                for (const QString &word : words)
                    wordsWidth += fm.horizontalAdvance(word);
                const double gap = (e.rect.width() - wordsWidth) / (words.size() - 1);
                double x = e.rect.left();
                for (const QString &word : words) {
                    p.drawText(QPointF(x, y), word);
                    x += fm.horizontalAdvance(word) + gap;
                }
            } else {
                double x = e.rect.left();
                if (e.align == TextAlign::Right)
                    x = e.rect.right() - w;
                else if (e.align == TextAlign::Center)
                    x = e.rect.left() + (e.rect.width() - w) / 2;
                p.drawText(QPointF(x, y), text);
            }
            y += fm.lineSpacing();
        }
    }
}

void drawElement(QPainter &p, const ReportElement &e)
{
    switch (e.kind) {
    case ReportElement::Text: {
        const QFont font = qfont(e.font);
        p.setFont(font);
        p.setPen(e.color);
        const QFontMetricsF fm(font);
        const double w = fm.horizontalAdvance(e.text);
        double x = e.rect.x();
        if (e.align == TextAlign::Right)
            x -= w;
        else if (e.align == TextAlign::Center)
            x -= w / 2;
        p.drawText(QPointF(x, e.rect.y() + fm.ascent()), e.text);
        break;
    }
    case ReportElement::VerticalText: {
        const QFont font = qfont(e.font);
        p.save();
        p.setFont(font);
        p.setPen(e.color);
        p.translate(e.rect.left(), e.rect.bottom());
        p.rotate(-90);
        p.drawText(QPointF(0, QFontMetricsF(font).ascent()), e.text);
        p.restore();
        break;
    }
    case ReportElement::Memo:
        p.setPen(e.color);
        drawMemo(p, e);
        break;
    case ReportElement::Box:
        p.setPen(QPen(e.color, e.penWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(e.rect);
        break;
    case ReportElement::Line: {
        QPen pen(e.color, e.penWidth);
        if (e.dotted)
            pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawLine(e.rect.topLeft(), e.rect.bottomRight());
        break;
    }
    case ReportElement::Fill:
        p.fillRect(e.rect, e.color);
        break;
    case ReportElement::Image:
        if (!e.image.isNull())
            p.drawImage(e.rect, e.image);
        break;
    case ReportElement::Barcode: {
        if (e.modules.empty())
            break;
        const double mw = e.rect.width() / e.modules.size();
        size_t i = 0;
        while (i < e.modules.size()) {
            if (!e.modules[i]) { ++i; continue; }
            size_t j = i;
            while (j < e.modules.size() && e.modules[j])
                ++j;
            p.fillRect(QRectF(e.rect.left() + i * mw, e.rect.top(), (j - i) * mw, e.rect.height()), Qt::black);
            i = j;
        }
        break;
    }
    }
}

} // namespace

ReportDocument::ReportDocument(QSizeF pageSize)
    : m_pageSize(pageSize)
{
}

int ReportDocument::newPage()
{
    m_pages.append(ReportPage{});
    return m_pages.size();
}

ReportPage &ReportDocument::current()
{
    if (m_pages.isEmpty())
        throw ReportError(QStringLiteral("O relatório não tem página aberta"));
    return m_pages.last();
}

ReportElement &ReportDocument::add(ReportElement::Kind kind, const QRectF &rect)
{
    ReportPage &page = current();
    ReportElement e;
    e.kind = kind;
    e.rect = rect;
    page.elements.append(e);
    return page.elements.last();
}

void ReportDocument::text(double x, double y, const QString &text, const ReportFont &font, TextAlign align)
{
    ReportElement &e = add(ReportElement::Text, place(QRectF(x, y, 0, font.height)));
    e.text = text;
    e.font = font;
    e.align = align;
}

void ReportDocument::verticalText(const QRectF &rect, const QString &text, const ReportFont &font)
{
    ReportElement &e = add(ReportElement::VerticalText, place(rect));
    e.text = text;
    e.font = font;
}

void ReportDocument::memo(const QRectF &rect, const QStringList &lines, const ReportFont &font, TextAlign align)
{
    ReportElement &e = add(ReportElement::Memo, place(rect));
    e.lines = lines;
    e.font = font;
    e.align = align;
}

void ReportDocument::box(const QRectF &rect, double penWidth, const QColor &color)
{
    ReportElement &e = add(ReportElement::Box, place(rect));
    e.penWidth = penWidth;
    e.color = color;
}

void ReportDocument::line(QPointF from, QPointF to, double penWidth, bool dotted)
{
    ReportElement &e = add(ReportElement::Line, QRectF(from + m_origin, to + m_origin));
    e.penWidth = penWidth;
    e.dotted = dotted;
}

void ReportDocument::fill(const QRectF &rect, const QColor &color)
{
    add(ReportElement::Fill, place(rect)).color = color;
}

void ReportDocument::image(const QRectF &rect, const QImage &image)
{
    add(ReportElement::Image, place(rect)).image = image;
}

void ReportDocument::barcodeI25(double x, double y, double height, const QString &digits, double moduleWidth)
{
    const BarcodeModules code = encodeInterleaved2of5(digits);
    ReportElement &e = add(ReportElement::Barcode, place(QRectF(x, y, code.modules.size() * moduleWidth, height)));
    e.text = digits;
    e.modules = code.modules;
    e.error = code.error;
}

QString ReportDocument::pageDump(int number) const
{
    QString out = QStringLiteral("page %1\n").arg(number);
    for (const ReportElement &e : page(number).elements) {
        switch (e.kind) {
        case ReportElement::Text:
            out += QStringLiteral("text %1 %2%3 %4").arg(pos(e.rect), alignName(e.align),
                                                          e.font.bold ? QStringLiteral(" bold") : QString(), quoted(e.text));
            break;
        case ReportElement::VerticalText:
            out += QStringLiteral("vtext %1 %2 %3").arg(pos(e.rect), size(e.rect), quoted(e.text));
            break;
        case ReportElement::Memo: {
            QStringList q;
            for (const QString &l : e.lines)
                q << quoted(l);
            out += QStringLiteral("memo %1 %2 %3 %4").arg(pos(e.rect), size(e.rect), alignName(e.align), q.join(QLatin1Char(' ')));
            break;
        }
        case ReportElement::Box:
            out += QStringLiteral("box %1 %2").arg(pos(e.rect), size(e.rect));
            break;
        case ReportElement::Line:
            out += QStringLiteral("line %1 %2,%3%4").arg(pos(e.rect), num(e.rect.right()), num(e.rect.bottom()),
                                                         e.dotted ? QStringLiteral(" dotted") : QString());
            break;
        case ReportElement::Fill:
            out += QStringLiteral("fill %1 %2 %3").arg(pos(e.rect), size(e.rect), e.color.name());
            break;
        case ReportElement::Image:
            out += QStringLiteral("image %1 %2").arg(pos(e.rect), size(e.rect));
            break;
        case ReportElement::Barcode:
            out += QStringLiteral("barcode %1 %2 %3").arg(pos(e.rect), size(e.rect), quoted(e.text));
            if (!e.error.isEmpty())
                out += QStringLiteral(" error: ") + e.error;
            break;
        }
        out += QLatin1Char('\n');
    }
    return out;
}

QString ReportDocument::dump() const
{
    QString out;
    for (int i = 1; i <= pageCount(); ++i)
        out += pageDump(i);
    return out;
}

QStringList ReportDocument::pageTexts(int number) const
{
    QStringList out;
    for (const ReportElement &e : page(number).elements) {
        if (e.kind == ReportElement::Text || e.kind == ReportElement::VerticalText)
            out << e.text;
        else if (e.kind == ReportElement::Memo)
            out << e.lines;
    }
    return out;
}

void ReportDocument::paintPage(int number, QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ReportElement &e : page(number).elements)
        drawElement(painter, e);
    painter.restore();
}

void ReportDocument::render(QPagedPaintDevice *device) const
{
    QPainter painter;
    if (!painter.begin(device))
        throw ReportError(QStringLiteral("Não foi possível iniciar a impressão do relatório"));
    const double sx = device->logicalDpiX() / 96.0;
    const double sy = device->logicalDpiY() / 96.0;
    // A printer's printable area may be smaller than the page: shrink to fit.
    const double fit = std::min({1.0, device->width() / (m_pageSize.width() * sx),
                                 device->height() / (m_pageSize.height() * sy)});
    for (int i = 1; i <= pageCount(); ++i) {
        if (i > 1)
            device->newPage();
        painter.resetTransform();
        painter.scale(sx * fit, sy * fit);
        paintPage(i, painter);
    }
    painter.end();
}

void ReportDocument::savePdf(const QString &path, const QString &title) const
{
    if (pageCount() == 0)
        throw ReportError(QStringLiteral("O relatório não tem páginas"));
    // Written beside the file and renamed over it once complete: a failure
    // leaves the file as it was.
    const bool written = kx::ui::writeBeside(path, [this, &title](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kordex"));
        const QPageSize pageSize(QSizeF(m_pageSize.width() / 96.0, m_pageSize.height() / 96.0), QPageSize::Inch,
                                 QString(), QPageSize::FuzzyMatch);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        render(&writer);
        return true;
    });
    if (!written)
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(path)));
}

QImage ReportDocument::pageImage(int number, double dpi) const
{
    const double s = dpi / 96.0;
    QImage img(int(m_pageSize.width() * s + 0.5), int(m_pageSize.height() * s + 0.5), QImage::Format_RGB32);
    img.setDotsPerMeterX(int(dpi / 0.0254));
    img.setDotsPerMeterY(int(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(s, s);
    paintPage(number, painter);
    painter.end();
    return img;
}

bool ReportDocument::preview(const QString &caption) const
{
    return kx::ui::dialogs().preview(caption, [this](QPrinter *printer) { render(printer); });
}

double memoHeight(const QStringList &lines, const ReportFont &font, double width)
{
    const QFontMetricsF fm(qfont(font));
    int count = 0;
    for (const QString &paragraph : lines)
        count += wrap(paragraph, fm, width).size();
    return count * fm.lineSpacing();
}

QString withPdfExtension(const QString &path)
{
    return path.right(4).toUpper() == QLatin1String(".PDF") ? path : path + QStringLiteral(".PDF");
}

QString saveAsPdf(const ReportDocument &doc, const QString &proposed, const QString &filter, const QString &title)
{
    const QString folder = QFileInfo(QString(proposed).replace(QLatin1Char('\\'), QLatin1Char('/'))).path();
    const QString start = QDir(folder).exists() ? proposed : QFileInfo(proposed).fileName().section(QLatin1Char('\\'), -1);
    const QString path = kx::ui::chooseDeliveryFile(QString(), start, filter, withPdfExtension);
    if (path.isEmpty())
        return {};
    doc.savePdf(path, title);
    return path;
}

} // namespace kx::report
